/*
 * Runs the quvcli "analisar" command on DOVRA fixtures and on files built in place, then checks
 * its exit status, its JSON or text report and the bytes of any file it saves. The small helpers
 * read and write raw bytes, split lines on CR LF and recompute the CRC-16/XMODEM control code
 * without using the program's own table. Across the tests, status 0 goes with "correto", 1 with
 * "com_erros", 2 with "interrompido", 3 with bad usage or an unreadable file, and 4 with an
 * unexpected database failure. Analisa adds the fixed competência, minimum wage and day, so
 * results do not depend on the machine's date.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/quvcli_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::BaseSemAcesso;
using teste::BaseTemporaria;
using teste::RodaQuvcli;
using teste::SaidaCli;

// Builds the path of a fixture under the "analise" folder of the QUV_FIXTURES directory.
std::string Fixture(const std::string& nome) {
  return std::string(QUV_FIXTURES) + "/analise/" + nome;
}

// Reads in binary mode so the CR LF pairs reach the caller unchanged; the whole stream buffer is
// copied into one string.
std::string LeBytes(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

// Writes in binary mode so no line end is translated; the temporary stream is closed at the end of
// this statement, so the file is complete before the caller runs quvcli on it.
void GravaBytes(const fs::path& arquivo, const std::string& bytes) {
  std::ofstream(arquivo, std::ios::binary) << bytes;
}

// "quvcli analisar" on the fixtures' day, competência and minimum wage.
SaidaCli Analisa(const BaseTemporaria& base, std::vector<std::string> args) {
  // The arguments come by value, so the caller's vector is left as it was; the subcommand must
  // come first.
  args.insert(args.begin(), "analisar");
  // The fixed options go after the caller's own, so every call carries 03/2011 and 545,00 even
  // when the caller passes none.
  for (const char* fixo : {"--competencia", "032011", "--salario", "545,00"})
    args.push_back(fixo);
  // QUV_HOJE fixes the program's "today" for the run.
  return RodaQuvcli(base, args, {{"QUV_HOJE", "15/04/2011"}});
}

// CRC-16/XMODEM, bit by bit, independent of the program's table.
uint16_t Crc16Xmodem(const std::string& bytes) {
  // The initial value is zero, the polynomial is 0x1021, bits are taken from the highest down and
  // nothing is reflected or XORed at the end.
  uint16_t crc = 0;
  for (unsigned char c : bytes) {
    // The byte is moved into the high half of the 16-bit register before its eight shifts; the
    // shift happens in int, so the cast keeps only 16 bits.
    crc ^= static_cast<uint16_t>(c << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = crc & 0x8000 ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                         : static_cast<uint16_t>(crc << 1);
  }
  return crc;
}

// Splits on CR LF only, so a lone CR or LF stays inside a line. A final CR LF adds no empty line,
// because the loop stops once inicio reaches the size: "A\r\nB\r\n" gives {"A","B"}, "A\r\nB" also
// gives {"A","B"}, and an empty string gives no lines.
std::vector<std::string> LinhasCrLf(const std::string& bytes) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  while (inicio < bytes.size()) {
    std::size_t fim = bytes.find("\r\n", inicio);
    if (fim == std::string::npos) {
      linhas.push_back(bytes.substr(inicio));
      break;
    }
    linhas.push_back(bytes.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return linhas;
}

// One run of the table: the fixture, extra options, the expected status, and pieces that must all
// appear somewhere in the JSON output.
struct CasoAnalise {
  std::string arquivo;
  std::vector<std::string> opcoes;
  int status;
  std::vector<std::string> trechos;  // pieces of the JSON object
};

// Adjacent raw literals with no comma between them join into a single piece, so a field sequence
// such as the erro_pis error object must appear whole and in that order.
TEST(QuvcliAnalisar, SituacoesDasFixtures) {
  const std::vector<CasoAnalise> casos = {
      {"correto_atual.M03",
       {},
       0,
       {R"("situacao":"correto","mensagem":null,"tipo":"DOVRA","tamanho_registro":240,"competencia":"03/2011")",
        R"("totais":{"linhas":4,"estabelecimentos":1,"movimentos":1,"acertos_em_dovra":0,"pis_zerados":0})",
        R"("erros":[],"avisos":[],"ocorrencias":[],"estabelecimentos_a_cadastrar":[],"gravado":null,"codigo_controle":null})"}},
      {"correto_antigo.M03",
       {},
       0,
       {R"("situacao":"correto")", R"("tamanho_registro":150)"}},
      {"erro_pis.M03",
       {},
       1,
       {R"("situacao":"com_erros","mensagem":null)",
        R"("erros":[{"registro":"C","sequencia":"00003","recno":"00001",)"
        R"("identificacao":"CNPJ: 11.222.333/0001-81  PIS/PASEP: 120.00000.02-1",)"
        R"("conteudo":"12000000021","codigo":"064",)"
        R"("mensagem":"064 - PIS/PASEP com dígito verificador inválido"}])"}},
      {"vazio.M03",
       {},
       2,
       {R"("situacao":"interrompido","mensagem":"Arquivo vazio. Análise cancelada.")",
        R"("competencia":"03/2011")"}},
      {"uma_linha.M03",
       {},
       2,
       {R"("mensagem":"Arquivo fora do padrão DOVRA. Análise cancelada.")"}},
      {"segunda_x.M03",
       {},
       2,
       {R"("mensagem":"Este arquivo foi gerado por uma versão antiga do QUV.\n)"}},
      {"sem_a.M03",
       {},
       2,
       {R"(Análise cancelada.\n\nRegistro \"A\" não é o primeiro no arquivo.")"}},
      {"posterior.M04",
       {},
       2,
       {R"("mensagem":"009 - Competência ou admissão incompatível)"}},
      {"anterior.M02",
       {},
       2,
       {R"("mensagem":"O arquivo DOVRA é de competência anterior)",
        "use --converter"}},
      {"anterior.M02",
       {"--converter"},
       0,
       {R"("situacao":"correto")", R"("tipo":"ACERTO")"}},
      {"anterior_sem_movimentos.M02",
       {"--converter"},
       2,
       {R"("mensagem":"Não existe(m) registro(s) a ser(em) convertido(s). Análise cancelada.")"}},
      {"anterior_nao_cadastrado.M02",
       {"--converter"},
       2,
       {R"("mensagem":"Para converter as informações  para o novo layout do arquivo de acerto, é necessário cadastrar os Estabelecimentos abaixo)",
        R"("estabelecimentos_a_cadastrar":[{"sequencia":"00003","identificacao":"CNPJ: 55.666.777/0001-88"}])"}},
      {"aviso_cbo.M03",
       {},
       2,
       {R"("mensagem":"Lista cancelada: RELAÇÃO DE EMPREGADOS COM CBO DESATIVADO (JÁ CONVERTIDO))",
        R"("avisos":[{"categoria":"B")"}},
      {"aviso_cbo.M03",
       {"--aceitar-avisos"},
       0,
       {R"("avisos":[{"categoria":"B","tipo_registro":"C","sequencia":"00003",)"
        R"("pispasep":"120.00000.03-9","nome":"ANA LIMA","cbodesativado":"214275",)"
        R"("cbo":"214005","desccbo":"ENGENHEIRO AMBIENTAL"}])"}},
      {"caso6.M03",
       {},
       2,
       {R"("mensagem":"Ocorrências do Caso 6 canceladas)",
        R"("ocorrencias":[{"codigo":"503","tipo":"CNPJ",)"
        R"("identificador":"11.222.333/0001-81","razao_social":"EMPRESA MODELO LTDA",)"
        R"("ocorrencia":"503 - Verifique: estoque no 1º dia superior a 1.500 empregados"}])"}},
      {"caso6.M03", {"--aceitar-avisos"}, 0, {R"("situacao":"correto")"}},
      {"cnae_antigo.M03",
       {},
       2,
       {"declara a classe CNAE 1.1 52116; use --reclassificar "
        "52116=SUBCLASSE"}},
      {"cnae_antigo.M03",
       {"--reclassificar", "52116=4711302"},
       0,
       {R"("situacao":"correto")"}},
      {"cnae_antigo.M03",
       {"--reclassificar", "52116=4711399"},
       2,
       {R"("mensagem":"Código CNAE 4711399 recusado para a classe 52116: 0)"}},
      // 4712100 is a valid subclass that the old class 52116 does not map
      // to: refused unless confirmed.
      {"cnae_antigo.M03",
       {"--reclassificar", "52116=4712100"},
       2,
       {R"("mensagem":"O código CNAE 4712100 não corresponde à classe CNAE 1.1 52116; use --confirmar-correspondencia)"}},
      {"cnae_antigo.M03",
       {"--reclassificar", "52116=4712100", "--confirmar-correspondencia"},
       0,
       {R"("situacao":"correto")"}},
  };
  // Each case builds its own BaseSemAcesso inside the loop.
  for (const auto& caso : casos) {
    BaseSemAcesso base;
    std::vector<std::string> args = {Fixture(caso.arquivo), "--json"};
    args.insert(args.end(), caso.opcoes.begin(), caso.opcoes.end());
    SaidaCli r = Analisa(base, args);
    std::string nome = caso.arquivo;
    // The label names the fixture and its options, because several cases share a fixture.
    for (const auto& opcao : caso.opcoes) nome += " " + opcao;
    EXPECT_EQ(r.status, caso.status) << nome << "\n" << r.saida << r.erro;
    // ASSERT stops the whole test at the first case whose output is not a JSON object opening with
    // the "arquivo" key.
    ASSERT_TRUE(r.saida.starts_with("{\"arquivo\":")) << nome << r.saida;
    EXPECT_TRUE(r.saida.ends_with("}\n")) << nome;
    // Pieces are found by substring search, so they need not be whole fields and their order in
    // the table does not matter.
    for (const auto& trecho : caso.trechos)
      EXPECT_NE(r.saida.find(trecho), std::string::npos)
          << nome << "\nfalta: " << trecho << "\nem: " << r.saida;
  }
}

// Saves both layouts: the 240-character file and the 150-character one keep their own record
// width, and record Z ends in the control code.
TEST(QuvcliAnalisar, GravaComRegistroZECodigoDeControle) {
  struct Caso {
    std::string arquivo;
    std::size_t tamanho;
    std::string cpfResponsavel;  // positions 99 to 109 of record Z
  };
  // Checks the helper against the standard check value before trusting it for the saved file.
  ASSERT_EQ(Crc16Xmodem("123456789"), 0x31C3);  // the algorithm's check value
  for (const Caso& caso : {Caso{"correto_atual.M03", 240, "98765432100"},
                           Caso{"correto_antigo.M03", 150, "00000000000"}}) {
    BaseSemAcesso base;
    fs::path pasta = base.pasta() / "destino";
    fs::create_directory(pasta);
    SaidaCli r = Analisa(
        base, {Fixture(caso.arquivo), "--json", "--gravar", pasta.string()});
    ASSERT_EQ(r.status, 0) << r.saida << r.erro;
    // The saved name is fixed for competência 03/2011 whichever fixture was read.
    fs::path salvo = pasta / "DVRA2011.M03";
    EXPECT_NE(r.saida.find("\"gravado\":\"" + salvo.string() + "\""),
              std::string::npos)
        << r.saida;

    std::string bytes = LeBytes(salvo);
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    std::vector<std::string> linhas = LinhasCrLf(bytes);
    // Four records, and no line may hold a stray CR or LF, since a stray one would show up as a
    // longer line.
    ASSERT_EQ(linhas.size(), 4u);
    for (const auto& linha : linhas) {
      EXPECT_EQ(linha.size(), caso.tamanho);
      EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos);
    }
    const std::string& z = linhas[3];
    EXPECT_EQ(z.substr(0, 15), "ZMARIA DE SOUZA");
    EXPECT_EQ(z.substr(41, 20), "MARIA$EMPRESA.COM.BR");
    EXPECT_EQ(z.substr(98, 11), caso.cpfResponsavel);
    EXPECT_EQ(z[caso.tamanho - 9], '1');  // origin: not made by the program

    // The code covers records A, B and C and the part of Z before its last five characters, with
    // no line ends between them.
    std::string coberto =
        linhas[0] + linhas[1] + linhas[2] + z.substr(0, caso.tamanho - 5);
    char esperado[8];
    // The control code fills the last five characters of Z as an unsigned decimal padded with
    // spaces on the left; 65535 is at most five digits, so eight bytes hold it and the terminating
    // zero.
    std::snprintf(esperado, sizeof esperado, "%5u", Crc16Xmodem(coberto));
    EXPECT_EQ(z.substr(caso.tamanho - 5), esperado);
    // The same number, unpadded, must close the JSON object as the value of codigo_controle.
    EXPECT_NE(r.saida.find("\"codigo_controle\":" +
                           std::to_string(Crc16Xmodem(coberto)) + "}"),
              std::string::npos);

    // The same file again: kept without --substituir, replaced with it.
    GravaBytes(salvo, "anterior");
    // With the file already present and no --substituir, the run stops with status 2, reports
    // nothing saved and leaves "anterior" on disk.
    r = Analisa(base,
                {Fixture(caso.arquivo), "--json", "--gravar", pasta.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(
        r.saida.find("\"mensagem\":\"O arquivo DVRA2011.M03 já existe em " +
                     pasta.string() +
                     "/; use --substituir para "
                     "substituí-lo.\""),
        std::string::npos)
        << r.saida;
    EXPECT_NE(r.saida.find("\"gravado\":null,\"codigo_controle\":null"),
              std::string::npos);
    EXPECT_EQ(LeBytes(salvo), "anterior");
    // Without --json and with --substituir, the file is rewritten byte for byte as before, so the
    // saved output does not change from one run to the next.
    r = Analisa(base, {Fixture(caso.arquivo), "--gravar", pasta.string(),
                       "--substituir"});
    EXPECT_EQ(r.status, 0) << r.saida;
    EXPECT_EQ(LeBytes(salvo), bytes);
  }
}

// The declarant and contact options choose between the file and QuvD00.
TEST(QuvcliAnalisar, AutorEContatoDoAplicativoOuDoArquivo) {
  BaseSemAcesso base;
  // Fills the declarant table with a second company and contact, so each source can be told apart
  // in the saved records.
  base.banco().Executa(
      "UPDATE QuvD00 SET TpIdent = ?, Identificador = ?, RazaoSoc = ?, "
      "Endereco = ?, Cep = ?, Uf = ?, DDD = ?, Telefone = ?, Ramal = ?, "
      "Contato = ?, E_Mail = ?, CpfResponsavel = ?",
      {std::string("1"), std::string("11222333000181"),
       std::string("OUTRA EMPRESA LTDA"), std::string("AVENIDA PAULISTA 900"),
       std::string("01001000"), std::string("SP"), std::string("0011"),
       std::string("32224444"), std::string("00000"),
       std::string("PEDRO ALVES"), std::string("pedro@outra.com.br"),
       std::string("98765432100")});
  struct Caso {
    std::vector<std::string> opcoes;
    std::string razaoSocial;  // positions 37 to 54 of record A
    std::string contato;      // positions 2 to 15 of record Z
  };
  // The default takes both from the file; "--autor aplicativo" changes only record A and
  // "--contato aplicativo" changes only record Z, padded to 14 characters. The file's company name
  // is cut to 18 characters.
  const std::vector<Caso> casos = {
      {{}, "EMPRESA MODELO LTD", "MARIA DE SOUZA"},
      {{"--autor", "aplicativo"}, "OUTRA EMPRESA LTDA", "MARIA DE SOUZA"},
      {{"--contato", "aplicativo", "--autor", "arquivo"},
       "EMPRESA MODELO LTD",
       "PEDRO ALVES   "},
  };
  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  for (const auto& caso : casos) {
    // All three cases save to the same folder, so --substituir is needed from the second case on.
    std::vector<std::string> args = {Fixture("correto_atual.M03"), "--gravar",
                                     pasta.string(), "--substituir"};
    args.insert(args.end(), caso.opcoes.begin(), caso.opcoes.end());
    SaidaCli r = Analisa(base, args);
    ASSERT_EQ(r.status, 0) << r.saida << r.erro;
    std::vector<std::string> linhas =
        LinhasCrLf(LeBytes(pasta / "DVRA2011.M03"));
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0].substr(36, 18), caso.razaoSocial);
    EXPECT_EQ(linhas[3].substr(1, 14), caso.contato);
  }
}

// Line ends of any kind, and inputs that are no declaration at all, end in
// a result and never in a crash.
TEST(QuvcliAnalisar, FinsDeLinhaEEntradasQueNaoSaoDeclaracoes) {
  BaseSemAcesso base;
  const std::string crlf = LeBytes(Fixture("correto_atual.M03"));
  // Rebuilds the fixture with another line end after every record, including the last.
  auto troca = [&](const std::string& fim) {
    std::string texto;
    for (const auto& linha : LinhasCrLf(crlf)) texto += linha + fim;
    return texto;
  };
  std::string binario;
  // 37 is odd, so i*37 mod 256 goes through all 256 byte values in each block of 256; the 4096
  // bytes hold each value 16 times.
  for (int i = 0; i < 4096; ++i) binario += static_cast<char>((i * 37) % 256);
  std::string alto;
  // The 128 bytes from 0x80 to 0xFF, added to each line of the "acentos" case.
  for (int i = 0x80; i < 0x100; ++i) alto += static_cast<char>(i);
  struct Caso {
    std::string nome;
    std::string bytes;
    std::vector<int> status;
  };
  const std::vector<Caso> casos = {
      {"lf", troca("\n"), {0}},
      {"cr", troca("\r"), {0}},
      {"sem_fim", crlf.substr(0, crlf.size() - 2), {0}},
      {"binario", binario, {1, 2}},
      {"nulos", std::string(1000, '\0'), {2}},
      {"nulos_no_meio",
       crlf.substr(0, 300) + std::string(50, '\0') + crlf.substr(300),
       {1, 2}},
      {"megabytes", "A" + std::string(3 << 20, 'L') + "\r\nB\r\n", {1, 2}},
      // More lines than records a file may number: refused as it is read.
      {"linhas_demais",
       std::string(200001, '\n') +
           [] {
             // After 200001 empty lines, 100001 "C" records, so the line count goes past the limit
             // whatever empty lines count for.
             std::string c;
             for (int i = 0; i < 100001; ++i) c += "C\n";
             return c;
           }(),
       {2}},
      {"acentos", "AL2009" + alto + "\r\nB" + alto + "\r\nC" + alto, {1, 2}},
  };
  // Cases that may end as either errors or an interruption list both statuses; all that is
  // required is one of them and a JSON object.
  for (const auto& caso : casos) {
    fs::path arquivo = base.pasta() / (caso.nome + ".M03");
    GravaBytes(arquivo, caso.bytes);
    SaidaCli r = Analisa(base, {arquivo.string(), "--json"});
    EXPECT_NE(std::find(caso.status.begin(), caso.status.end(), r.status),
              caso.status.end())
        << caso.nome << " " << r.status << "\n"
        << r.saida << r.erro;
    EXPECT_TRUE(r.saida.starts_with("{") && r.saida.ends_with("}\n"))
        << caso.nome;
  }
}

// Converting a DOVRA file into an ACERTO file passes its records through
// the database: bytes Windows-1252 leaves undefined come back as they
// were, in an identifier (then refused by its check) as in a name (then
// saved).
TEST(QuvcliAnalisar, ConversaoConservaBytesSemCaractere) {
  BaseSemAcesso base;
  const std::string original = LeBytes(Fixture("anterior.M02"));
  // The start of the first C record, just past the CR LF that ends the line before it.
  const std::size_t registroC = original.find("\r\nC") + 2;
  std::string noIdentificador = original;
  for (std::size_t linha : {original.find("\r\nB") + 2, registroC})
    noIdentificador.replace(linha + 4, 3, "\x81\x8D\x9D");
  std::string noNome = original;
  // The replacement is 13 bytes like the span it overwrites, so the record keeps its width.
  noNome.replace(registroC + 69, 13, "JO\xC3O \x81\x8F\x90SILVA");
  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  for (const auto& [nome, bytes] :
       {std::pair{"identificador", noIdentificador}, {"nome", noNome}}) {
    // The pair is deduced with a const char* first member, hence the std::string conversions on
    // nome.
    fs::path arquivo = base.pasta() / (std::string(nome) + ".M02");
    GravaBytes(arquivo, bytes);
    SaidaCli r = Analisa(base, {arquivo.string(), "--converter", "--json",
                                "--gravar", pasta.string(), "--substituir"});
    // A changed identifier fails its check with code 022 and status 1, so the case ends there with
    // nothing to read back.
    if (std::string(nome) == "identificador") {
      EXPECT_EQ(r.status, 1) << r.saida << r.erro;
      EXPECT_NE(r.saida.find("\"codigo\":\"022\""), std::string::npos)
          << r.saida;
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.saida << r.erro;
    std::vector<std::string> linhas =
        LinhasCrLf(LeBytes(*fs::directory_iterator(pasta)));
    ASSERT_GE(linhas.size(), 3u);
    // The name's own rule makes the accented letter plain.
    EXPECT_EQ(linhas[2].substr(69, 13), "JOAO \x81\x8F\x90SILVA");
  }
}

// A failure nothing expected (here a table that refuses every row) ends
// the command with the database's message and status 4, never with an
// abort.
TEST(QuvcliAnalisar, ErroInesperadoTerminaComMensagem) {
  // The trigger lets the database reject the update of the TABAUXACERTO row when its value grows.
  BaseSemAcesso base;
  // The scratch tables live on quvcli's own connection; the numbers it
  // draws for the corrections are in the file.
  base.banco().Executa(
      "CREATE TRIGGER recusa BEFORE UPDATE ON TABELAS "
      "WHEN NEW.TABELA = 'TABAUXACERTO' AND NEW.VALOR > OLD.VALOR "
      "BEGIN SELECT RAISE(ABORT, 'recusada'); END");
  // Converting an older file needs that update, so the run reaches the failure.
  SaidaCli r = Analisa(base, {Fixture("anterior.M02"), "--converter"});
  EXPECT_EQ(r.status, 4) << r.saida << r.erro;
  // rfind with position 0 only matches at the start, so this checks that the error text begins
  // with that prefix.
  EXPECT_EQ(r.erro.rfind("Erro inesperado na base de dados em ", 0), 0u)
      << r.erro;
  // The trigger's own text must not reach standard error.
  EXPECT_EQ(r.erro.find("recusada"), std::string::npos) << r.erro;
}

// A file larger than the largest valid one stops with the structure
// message before it is read (this one has no data on disk).
TEST(QuvcliAnalisar, ArquivoMaiorQueQualquerDeclaracaoEhRecusado) {
  BaseSemAcesso base;
  fs::path arquivo = base.pasta() / "grande.M03";
  // Creates an empty file; resize_file then makes it 24,200,001 bytes, one byte beyond 100000
  // lines of 242 bytes (the 240-character record plus CR LF), without writing any data.
  std::ofstream{arquivo}.close();
  fs::resize_file(arquivo, std::uintmax_t{100000} * 242 + 1);
  SaidaCli r = Analisa(base, {arquivo.string(), "--json"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.saida.find("\"mensagem\":\"Arquivo fora do padrão DOVRA. "
                         "Análise cancelada.\""),
            std::string::npos)
      << r.saida;
}

// Texts reach the JSON escaped: the path's quote and backslash, a control
// character inside a field.
TEST(QuvcliAnalisar, JsonEscapaAspasBarrasEControles) {
  BaseSemAcesso base;
  std::string bytes = LeBytes(Fixture("correto_atual.M03"));
  // The PIS/PASEP field begins 21 bytes into the first C record.
  std::size_t pis = bytes.find("\r\nC") + 2 + 21;
  // Puts control byte 0x01 in the sixth character of the PIS/PASEP, which also makes the field
  // fail its check (status 1).
  bytes[pis + 5] = '\x01';
  fs::path arquivo = base.pasta() / "a\"b\\c.M03";
  GravaBytes(arquivo, bytes);
  SaidaCli r = Analisa(base, {arquivo.string(), "--json"});
  EXPECT_EQ(r.status, 1) << r.saida;
  // The file name holds a quote and a backslash; in the JSON they must appear as \" and \\.
  EXPECT_NE(r.saida.find("a\\\"b\\\\c.M03\""), std::string::npos) << r.saida;
  EXPECT_NE(r.saida.find("\"conteudo\":\"12000\\u000100012\""),
            std::string::npos)
      << r.saida;
}

// The contact confirmation is answered as shown; its checks still refuse,
// and the message tells which options fill the refused field.
TEST(QuvcliAnalisar, ContatoRecusadoNaConfirmacaoInterrompe) {
  BaseSemAcesso base;
  std::string bytes = LeBytes(Fixture("correto_atual.M03"));
  // The contact name follows the "Z" that starts the record.
  std::size_t contato = bytes.find("ZMARIA DE SOUZA") + 1;
  // Leaves a single name padded with spaces to the same 14 characters.
  bytes.replace(contato, 14, "MARIA         ");
  fs::path arquivo = base.pasta() / "contato.M03";
  GravaBytes(arquivo, bytes);
  SaidaCli r = Analisa(base, {arquivo.string(), "--json"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.saida.find("\"mensagem\":\"Dados do responsável para contato "
                         "recusados: 197 - Nome do contato incompleto: "
                         "informe nome e sobrenome.\\nInforme --responsavel "
                         "NOME ou grave-o no declarante com quvcli parametros "
                         "--contato NOME."),
            std::string::npos)
      << r.saida;
}

// A file without record Z on a new data folder: the contact comes from the
// options, checked by the dialog's rules; without them the analysis stops
// naming the options.
TEST(QuvcliAnalisar, ContatoDasOpcoesNumaPastaNova) {
  BaseSemAcesso base;
  const std::string semZ = Fixture("sem_z.M03");
  // With no Z record and no contact options, the run stops and the message names each option that
  // can fill the contact.
  SaidaCli r = Analisa(base, {semZ});
  EXPECT_EQ(r.status, 2) << r.saida;
  for (const char* trecho :
       {"133 - Nome do responsável para contato não informado.",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text.
        "Informe --responsavel NOME ou grave-o no declarante com quvcli "
        "parametros --contato NOME.",
        "--email-responsavel", "--cpf-responsavel", "--ramal-responsavel"})
    EXPECT_NE(r.saida.find(trecho), std::string::npos) << trecho << r.saida;

  const std::vector<std::string> responsavel = {
      "--responsavel",       "José de Souza",
      "--email-responsavel", "jose@empresa.com.br",
      "--cpf-responsavel",   "987.654.321-00",
      "--ramal-responsavel", "123"};
  // Copies only the name pair from responsavel, right after the file, next to an e-mail with no
  // domain, so only the e-mail is refused.
  std::vector<std::string> args = {semZ, "--email-responsavel", "jose"};
  args.insert(args.begin() + 1, responsavel.begin(), responsavel.begin() + 2);
  r = Analisa(base, args);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.saida.find("Informe --email-responsavel E ou grave-o no "
                         "declarante com quvcli parametros --email E."),
            std::string::npos)
      << r.saida;

  // With all four options the analysis is correct (status 0) without saving.
  args = {semZ};
  args.insert(args.end(), responsavel.begin(), responsavel.end());
  r = Analisa(base, args);
  EXPECT_EQ(r.status, 0) << r.saida;

  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  // The destination folder is new, so --gravar works without --substituir.
  args.insert(args.end(), {"--gravar", pasta.string()});
  r = Analisa(base, args);
  ASSERT_EQ(r.status, 0) << r.saida;
  std::vector<std::string> linhas = LinhasCrLf(LeBytes(pasta / "DVRA2011.M03"));
  ASSERT_EQ(linhas.size(), 4u);
  // Record A carries the extension right-aligned in five characters.
  EXPECT_EQ(linhas[0].substr(133, 5), "  123");  // the extension
  const std::string& z = linhas[3];
  // The saved Z record holds the name in upper case without its accent, the e-mail in upper case
  // with "$" for "@", and the CPF as 11 digits without punctuation.
  EXPECT_EQ(z.substr(0, 15), "ZJOSE DE SOUZA ");
  EXPECT_EQ(z.substr(41, 19), "JOSE$EMPRESA.COM.BR");
  EXPECT_EQ(z.substr(98, 11), "98765432100");
}

TEST(QuvcliAnalisar, RelatorioLegivel) {
  BaseSemAcesso base;
  // Without --json the report is plain text, and the error listing follows the fixed layout
  // checked below.
  SaidaCli r = Analisa(base, {Fixture("erro_pis.M03")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.saida.find("Situação: com_erros\n"), std::string::npos);
  EXPECT_NE(
      r.saida.find(
          "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - COMPETÊNCIA: 03/2011\n"
          "Total de Erros no Arquivo: 00001\n"
          "  Registro C  Seqüência 00003  CNPJ: 11.222.333/0001-81  "
          "PIS/PASEP: 120.00000.02-1\n"
          "    Conteúdo do Campo: 12000000021\n"
          "    064 - PIS/PASEP com dígito verificador inválido\n"),
      std::string::npos)
      << r.saida;

  // An unaccepted warning list interrupts with status 2, and the list is still printed as a table
  // with "|" between columns.
  r = Analisa(base, {Fixture("aviso_cbo.M03")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(
      r.saida.find("RELAÇÃO DE EMPREGADOS COM CBO DESATIVADO (JÁ CONVERTIDO)\n"
                   "  Tipo de Registro | PIS/PASEP | Nome do Empregado | CBO "
                   "Desativado | CBO 2000 | Descrição CBO | Seqüência\n"
                   "  C | 120.00000.03-9 | ANA LIMA | 214275 | 214005 | "
                   "ENGENHEIRO AMBIENTAL | 00003\n"),
      std::string::npos)
      << r.saida;
}

TEST(QuvcliAnalisar, UsoErradoOuArquivoIlegivelSaemComTres) {
  BaseSemAcesso base;
  fs::path pasta = base.pasta() / "pasta.M03";
  fs::create_directory(pasta);
  const std::string ok = Fixture("correto_atual.M03");
  // Analisa still adds the fixed competência and wage, so the empty case runs with options but no
  // file.
  const std::vector<std::vector<std::string>> errados = {
      {},
      {ok, ok},
      {(base.pasta() / "nao_existe.M03").string()},
      {pasta.string()},
      {ok + "/dentro"},
      {ok, "--autor", "outro"},
      {ok, "--contato", "ambos"},
      {ok, "--competencia", "132011"},
      {ok, "--competencia", "3/2011"},
      {ok, "--salario", "R$ 545"},
      {ok, "--salario", "1,000"},
      {ok, "--salario", "0"},
      {ok, "--cpf-responsavel", "987.654.321-0X"},
      {ok, "--uf-responsavel", "S1"},
      {ok, "--ddd-responsavel", "123456"},
      {ok, "--responsavel", std::string(41, 'A')},
      {ok, "--responsavel", "MARIA\nSOUZA"},
      {ok, "--email-responsavel", "maria@x.com\x01"},
      {ok, "--responsavel", "MARIA \xE2\x9C\x93 SOUZA"},
      {ok, "--confirmar-correspondencia=sim"},
      {ok, "--reclassificar", "52116"},
      {ok, "--reclassificar", "52116=471130"},
      {ok, "--gravar", (base.pasta() / "nao_existe").string()},
      {ok, "--substituir"},
      {ok, "--desconhecida"},
      {ok, "--json=sim"},
  };
  for (const auto& args : errados) {
    SaidaCli r = Analisa(base, args);
    std::string nome;
    for (const auto& arg : args) nome += arg + " ";
    EXPECT_EQ(r.status, 3) << nome << r.saida;
    // A usage error writes nothing on standard output.
    EXPECT_TRUE(r.saida.empty()) << nome;
    EXPECT_NE(r.erro, "") << nome;
    // The first newline must be the last character, so the message is exactly one line; an empty
    // message would also pass this, since size()-1 then wraps to npos, which is why the line
    // before checks it.
    EXPECT_EQ(r.erro.find('\n'), r.erro.size() - 1) << nome << r.erro;
  }
  // Without the options, a new database has no competência in force.
  SaidaCli r = RodaQuvcli(base, {"analisar", ok}, {{"QUV_HOJE", "15/04/2011"}});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.erro.find("--competencia"), std::string::npos);
  // The superuser can read a file without permissions, so this case only runs for other users.
  if (geteuid() != 0) {
    fs::path fechado = base.pasta() / "fechado.M03";
    GravaBytes(fechado, LeBytes(ok));
    fs::permissions(fechado, fs::perms::none);
    EXPECT_EQ(Analisa(base, {fechado.string()}).status, 3);
  }
}

}  // namespace
}  // namespace quv
