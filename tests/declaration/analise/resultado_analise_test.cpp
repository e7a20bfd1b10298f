/*
 * Tests ConcluiAnalise over a state the fixture builds for a three-record file (A, B, C), with
 * counts and a declarant already set. Depending on the state, it shows the errors, walks the
 * warning lists and stock occurrences, or confirms the contact. After that it appends record Z
 * with a CRC control code, asks to save into a chosen folder and fills the receipt. InteracaoTeste
 * scripts every answer, folder and choice and records what was shown. Today is fixed at
 * 15/12/2009, so file names are stable.
 */
#include "declaration/analise/resultado_analise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "data/banco.h"
#include "data/banco_teste.h"
#include "declaration/analise/gravadores.h"
#include "interacao_teste.h"
#include "rules/codigos.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

const std::string kCnpj = "11222333000181";

// A line of the record length with the values at their 1-based positions.
std::string Linha(std::size_t tamanho,
                  std::vector<std::pair<std::size_t, std::string>> campos) {
  // Starts blank-filled; a value running past the end lengthens the line, so each value must fit.
  std::string linha(tamanho, ' ');
  for (const auto& [posicao, valor] : campos)
    linha.replace(posicao - 1, valor.size(), valor);
  return linha;
}

std::string RegistroA(std::size_t tamanho) {
  // Position 112 packs CEP 01001000, UF SP, DDD 0011 and phone 32345678, which the receipt shows
  // formatted; the five characters at 134 are where an edited extension is written right-aligned.
  return Linha(tamanho, {{1, tamanho == 240 ? "AL2009" : "A10000000"},
                         {10, "032011"},
                         {16, "100001"},
                         {22, "1" + kCnpj},
                         {37, "EMPRESA MODELO LTDA"},
                         {72, "RUA DAS FLORES 100"},
                         {112, "01001000SP001132345678"},
                         {134, "00000"},
                         {139, "0000100001"}});
}

std::vector<std::string> Arquivo(std::size_t tamanho) {
  // Records A, B and C in that order; the tests expect three analysed lines and the error
  // sequences 00001 and 00003 for A and C.
  return {RegistroA(tamanho), Linha(tamanho, {{1, "B1" + kCnpj + "00002"}}),
          Linha(tamanho, {{1, "C1" + kCnpj + "0000310011444777"}})};
}

// CRC-16/XMODEM, bit by bit.
std::uint16_t Crc(const std::string& dados, std::uint16_t crc) {
  // Seeded with the previous result, so calls chain over several lines; line ends are never fed
  // in.
  for (unsigned char c : dados) {
    crc ^= static_cast<std::uint16_t>(c << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                           : static_cast<std::uint16_t>(crc << 1);
  }
  return crc;
}

std::string LeBytes(const fs::path& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  // Binary mode keeps CR LF as written, so the end-of-line checks below see the exact bytes.
  return {std::istreambuf_iterator<char>(entrada),
          std::istreambuf_iterator<char>()};
}

// The saved file split at CR LF; fails on a bare LF or a missing last end.
std::vector<std::string> LinhasGravadas(const fs::path& caminho) {
  std::string bytes = LeBytes(caminho);
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos;
       inicio = fim + 2)
    linhas.push_back(bytes.substr(inicio, fim - inicio));
  // The loop stops at the last CR LF; anything after it means an unterminated last line. An empty
  // file yields no lines and passes.
  EXPECT_EQ(inicio, bytes.size()) << "the last line has no CR LF";
  // A lone CR or LF left inside a line means the file mixed line ends.
  for (const std::string& linha : linhas)
    EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos);
  return linhas;
}

std::set<std::string> NomesNaPasta(const fs::path& pasta) {
  std::set<std::string> nomes;
  // Lists names only, without recursing, to prove that no other file, such as a leftover temporary
  // one, was left in the folder.
  for (const auto& entrada : fs::directory_iterator(pasta))
    nomes.insert(entrada.path().filename().string());
  return nomes;
}

// The accented parts are built with _cp to match the dialog text byte for byte; "\r" breaks the
// lines inside a dialog.
const char* const kPerguntaGrava =
    "O arquivo foi analisado, está correto\re necessita ser gravado.\r"_cp
    "Grava Arquivo? ";
const char* const kPerguntaRecibo =
    "Imprime o RECIBO DE GERAÇÃO DO DOVRA?\rCaso sua declaração "_cp
    "seja encaminhada via internet\rnão é necessário a impressão."_cp;

class ResultadoAnaliseTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saves go here; tests that must not save check that it stays empty.
    destino = base.pasta() / "destino";
    fs::create_directories(destino);
    // The ACERTO file name is built from this date, giving A152009.M12.
    DefineHoje(Data{15, 12, 2009});
    NovaInteracao();
  }

  // A fresh script: a question or folder choice without an answer fails
  // the test, and the contact dialog keeps the program's data.
  void NovaInteracao() {
    // Assigned in place, so the member keeps being the object the fixture's contexto was built
    // from, while queues left by an earlier loop round are dropped.
    interacao = teste::InteracaoTeste{};
    interacao.exigeRespostas = true;
    interacao.escolhaPadrao = EscolhaDados::Aplicativo;
  }
  // Clears the fixed date so later tests see the real clock.
  void TearDown() override { DefineHoje(std::nullopt); }

  // The lines as the analysis left them.
  std::vector<std::string> Analisadas() const { return analisadas.Textos(); }

  // The analysis state of `linhas`, with the counts of a file of one
  // establishment and one movement and a declarant with a contact.
  EstadoAnalise& Estado(std::size_t tamanho, TipoArquivoDeclaracao tipo =
                                                 TipoArquivoDeclaracao::Dovra) {
    // The state works on this copy; `linhas` stays as written, and Analisadas shows any record Z
    // appended or replaced.
    analisadas = LinhasArquivo(linhas);
    // Each call drops the previous state, so a test can conclude again on a fresh one; it must be
    // called before Conclui.
    estado.reset(new EstadoAnalise{contexto, analisadas, tamanho});
    estado->tipo = tipo;
    estado->estabelecimentos = 1;
    estado->movimentos = 1;
    Declarante& d = estado->declarante;
    d.contato = "MARIA DA SILVA";
    d.email = "maria@empresa.com.br";
    d.cpfResponsavel = "11144477735";
    d.versao = "406";
    // The contact and email are also copied into the state, which is what a record Z in the file
    // is compared with.
    estado->contato = d.contato;
    estado->email = d.email;
    return *estado;
  }

  // Concludes with the lists of the state's warnings, as the analysis
  // makes them before.
  ResultadoAnalise Conclui() {
    ResultadoAnalise resultado;
    // Moves the warnings out, so they must be set before this call; the state's list is not read
    // again afterwards.
    resultado.avisos = ListasConfirmacao(std::move(estado->avisos));
    ConcluiAnalise(*estado, resultado);
    return resultado;
  }

  // Scripts a save into `destino` that declines the receipt.
  void RoteiroGravacao() {
    // First answer: save; second: decline the receipt. The folder ends with a slash, as a chosen
    // folder is given.
    interacao.respostas = {true, false};
    interacao.pastas = {destino.string() + "/"};
  }

  void Executa(const std::string& sql) { base.banco().Executa(sql); }

  // A warning of a record C as the analysis writes it.
  static LinhaAviso Aviso(const std::string& categoria, const std::string& pis,
                          const std::string& nome,
                          const std::string& sequencia) {
    LinhaAviso aviso;
    aviso.categoria = categoria;
    // Only these fields are set; the others stay at their defaults.
    aviso.tipoRegistro = "C";
    aviso.pisPasep = pis;
    aviso.nome = nome;
    aviso.sequencia = sequencia;
    return aviso;
  }

  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;
  // Declared after base and interacao because members initialise in declaration order and it is
  // built from both.
  ContextoAnalise contexto{base.dados(), interacao, "032011", "545,00"};
  // The lines of the file; the state analyses a copy of them.
  std::vector<std::string> linhas;
  LinhasArquivo analisadas;
  std::unique_ptr<EstadoAnalise> estado;
  fs::path destino;
};

TEST_F(ResultadoAnaliseTeste, ErrosMostradosENadaGravadoMesmoComAvisos) {
  const struct {
    TipoArquivoDeclaracao tipo;
    const char* titulo;
  } casos[] = {
      {TipoArquivoDeclaracao::Dovra,
       "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - COMPETÊNCIA: 03/2011"_cp},
      {TipoArquivoDeclaracao::Acerto,
       "ERRO(S) ENCONTRADO(S) NO ARQUIVO ACERTO - COMPETÊNCIA: 03/2011"_cp},
  };
  for (const auto& caso : casos) {
    linhas = Arquivo(240);
    NovaInteracao();
    EstadoAnalise& e = Estado(240, caso.tipo);
    // A warning is present, yet with errors no list is shown, as checked below.
    e.avisos = {Aviso("H", "", "", "00003")};
    // Written out of the window's order.
    e.erros = {{"C", "00003", "00001", "", "X", "b"},
               {"A", "00001", "00002", "", "Y", "a"}};
    // The header shows the declarant's email in lower case, not this upper-case copy.
    e.email = "MARIA@EMPRESA.COM.BR";
    ResultadoAnalise resultado = Conclui();
    EXPECT_EQ(resultado.situacao, SituacaoAnalise::ComErros);
    EXPECT_EQ(resultado.competencia, "03/2011");
    // Three lines: no record Z is added when there are errors.
    EXPECT_EQ(resultado.linhas, 3);
    ASSERT_EQ(interacao.cabecalhos.size(), 1u);
    const CabecalhoErros& c = interacao.cabecalhos[0];
    EXPECT_EQ(c.titulo, caso.titulo);
    EXPECT_EQ(c.identificacao, "CNPJ: 11.222.333/0001-81");
    EXPECT_EQ(c.razaoSocial, "EMPRESA MODELO LTDA");
    EXPECT_EQ(c.cep, "01001-000");
    EXPECT_EQ(c.totalMovimentos, "00001");
    EXPECT_EQ(c.contato, "MARIA DA SILVA");
    EXPECT_EQ(c.email, "maria@empresa.com.br");
    ASSERT_EQ(interacao.erros.size(), 2u);
    // Shown sorted by sequence: 00001 before 00003.
    EXPECT_EQ(interacao.erros[0].sequencia, "00001");
    EXPECT_EQ(interacao.erros[1].sequencia, "00003");
    EXPECT_TRUE(interacao.listas.empty());
    EXPECT_TRUE(interacao.perguntas.empty());
    EXPECT_EQ(Analisadas().size(), 3u);
    EXPECT_TRUE(fs::is_empty(destino));
  }
}

// The lists made from the warnings as written are those read back from the
// table, also where Windows-1252 and UTF-8 order two texts apart ("\x80" is
// the euro sign, after "\xe9" in UTF-8).
TEST_F(ResultadoAnaliseTeste, ListasDosAvisosComoAsDaTabela) {
  linhas = Arquivo(240);
  EstadoAnalise& e = Estado(240);
  for (const LinhaAviso& aviso :
       {Aviso("H", "300", "SEGUNDO", "00005"), Aviso("S", "200", "A", "00004"),
        Aviso("H", "\x80", "EURO", "00006"), Aviso("H", "\xe9", "E", "00007"),
        Aviso("H", "100", "PRIMEIRO", "00003"),
        Aviso("H", "100", "REPETIDO", "00002")})
    GravaAviso(e, aviso);
  // Flushes what GravaAviso queued, so the table is read back complete.
  EscreveAvisos(e);
  auto nomes = [](const std::vector<ListaConfirmacao>& listas) {
    std::vector<std::string> saida;
    for (const ListaConfirmacao& lista : listas)
      for (const LinhaAviso& linha : lista.linhas)
        saida.push_back(lista.categoria + ":" + linha.nome);
    return saida;
  };
  const std::vector<std::string> daTabela =
      nomes(LeListasConfirmacao(base.banco()));
  EXPECT_EQ(nomes(ListasConfirmacao(e.avisos)), daTabela);
  // H comes before S in the lists' fixed order. Within H, "100" sorts before "300", and UTF-8 puts
  // é (C3 A9) before the euro sign (E2 82 AC), although 0x80 precedes 0xE9 in Windows-1252.
  EXPECT_EQ(daTabela,
            (std::vector<std::string>{"H:PRIMEIRO", "H:REPETIDO", "H:SEGUNDO",
                                      "H:E", "H:EURO", "S:A"}));
}

// Warnings written several to a statement and the rest one by one are
// read back whole and in order, non-ASCII ones among them.
TEST_F(ResultadoAnaliseTeste, MuitosAvisosGravadosEmOrdem) {
  linhas = Arquivo(240);
  EstadoAnalise& e = Estado(240);
  std::vector<std::string> escritos;
  for (int i = 0; i < 37; ++i) {
    const std::string nome =
        (i % 10 == 3 ? "JOS\xc9 " : "NOME ") + std::to_string(i);
    GravaAviso(e, Aviso(i % 2 ? "H" : "S", std::to_string(900 - i), nome,
                        std::to_string(i)));
    // Converted because the table is read back as UTF-8 text.
    escritos.push_back(Cp1252ParaUtf8(nome));
  }
  EscreveAvisos(e);
  // Numbered in the order written.
  std::vector<std::string> lidos;
  Comando consulta(base.banco(),
                   "SELECT NOME FROM QuvPisZerado ORDER BY NUMREG");
  while (consulta.Proxima()) lidos.push_back(consulta.Texto(0));
  EXPECT_EQ(lidos, escritos);
}

TEST_F(ResultadoAnaliseTeste, ListasNaOrdemPuladasAsVaziasECancelarInterrompe) {
  linhas = Arquivo(240);
  // S is written first, yet H is shown first; the other categories have no lines and are skipped,
  // so only two lists appear.
  Estado(240).avisos = {Aviso("S", "200", "CRIANCA", "00004"),
                        Aviso("H", "300", "SEGUNDO", "00005"),
                        Aviso("H", "100", "PRIMEIRO", "00003")};
  // Confirms the H list and cancels the S list, which ends the conclusion as interrupted.
  interacao.confirmacoes = {true, false};
  ResultadoAnalise resultado = Conclui();
  EXPECT_EQ(resultado.situacao, SituacaoAnalise::Interrompido);
  ASSERT_EQ(interacao.listas.size(), 2u);
  const ListaConfirmacao& h = interacao.listas[0];
  EXPECT_EQ(h.categoria, "H");
  EXPECT_EQ(h.titulo,
            "RELAÇÃO DE EMPREGADOS COM SALÁRIO MENSAL MENOR QUE 1/2 "_cp
            "SALÁRIO MÍNIMO"_cp);
  EXPECT_EQ(h.colunas,
            (std::vector<std::string>{"TIPOREG", "PISPASEP", "NOME",
                                      "REMUNERACAO", "SEQUENCIA", "HORATRAB"}));
  ASSERT_EQ(h.linhas.size(), 2u);
  EXPECT_EQ(h.linhas[0].nome, "PRIMEIRO");
  EXPECT_EQ(h.linhas[1].nome, "SEGUNDO");
  EXPECT_EQ(interacao.listas[1].categoria, "S");
  // Cancelling stops before the contact dialog and the save question, and no record Z is appended.
  EXPECT_TRUE(interacao.blocos.empty());
  EXPECT_TRUE(interacao.perguntas.empty());
  EXPECT_EQ(Analisadas().size(), 3u);
}

TEST_F(ResultadoAnaliseTeste, OcorrenciasDeEstoqueConfirmadasOuCanceladas) {
  Executa(
      "INSERT INTO QuvCaso6 (NUMREG, Tipo, Identificador, RazaoSoc, "
      "Ocorrencia) VALUES (1, 'CNPJ', '11.222.333/0001-81', 'EMPRESA', "
      "'503 - x')");
  for (bool confirma : {false, true}) {
    linhas = Arquivo(240);
    NovaInteracao();
    Estado(240);
    interacao.confirmaCaso6 = confirma;
    // The contact is declined, so both rounds end interrupted; the contact dialog is shown only
    // when the occurrences are confirmed.
    interacao.confirmaContato = false;
    ResultadoAnalise resultado = Conclui();
    ASSERT_EQ(interacao.caso6.size(), 1u);
    EXPECT_EQ(interacao.caso6[0][0].ocorrencia, "503 - x");
    EXPECT_EQ(resultado.situacao, SituacaoAnalise::Interrompido);
    EXPECT_EQ(interacao.blocos.size(), confirma ? 1u : 0u);
  }
}

TEST_F(ResultadoAnaliseTeste, ArquivoAtualGravadoComRegistroZEControle) {
  linhas = Arquivo(240);
  Estado(240).origemGerador = true;
  interacao.editaContato = [](BlocoContato& bloco) {
    bloco.email = "novo@empresa.com.br";
    bloco.ramal = "12";
  };
  // Save, then print the receipt.
  interacao.respostas = {true, true};
  interacao.pastas = {destino.string() + "/"};
  ResultadoAnalise resultado = Conclui();
  ASSERT_EQ(resultado.situacao, SituacaoAnalise::Correto);

  EXPECT_EQ(interacao.tituloContato, "Confirma Contato");
  EXPECT_EQ(interacao.mensagemContato,
            "Para a impressão do RECIBO DE GERAÇÃO, é necessário "_cp
            "confirmar/informar os dados do Responsável para contato."_cp);
  const BlocoContato& dado = interacao.blocos.at(0);
  EXPECT_EQ(dado.contato, "MARIA DA SILVA");
  // The CEP, UF and DDD come from record A; the CPF comes from the declarant.
  EXPECT_EQ(dado.cep, "01001000");
  EXPECT_EQ(dado.uf, "SP");
  EXPECT_EQ(dado.ddd, "0011");
  EXPECT_EQ(dado.cpf, "11144477735");
  EXPECT_EQ(interacao.perguntas,
            (std::vector<std::string>{kPerguntaGrava, kPerguntaRecibo}));
  EXPECT_EQ(interacao.titulosPasta,
            (std::vector<std::string>{
                "Selecione o Diretório destino do arquivo DVRA2011.M03"_cp}));

  const fs::path arquivo = destino / "DVRA2011.M03";
  EXPECT_EQ(resultado.gravado, arquivo.string());
  EXPECT_EQ(NomesNaPasta(destino), std::set<std::string>{"DVRA2011.M03"});
  std::vector<std::string> gravadas = LinhasGravadas(arquivo);
  ASSERT_EQ(gravadas.size(), 4u);
  // The saved file is the analysed lines with record Z appended as the fourth line.
  EXPECT_EQ(gravadas, Analisadas());
  for (const std::string& linha : gravadas) EXPECT_EQ(linha.size(), 240u);
  std::string esperadoA = RegistroA(240);
  // The extension 12 typed in the dialog is written right-aligned into record A at positions 134
  // to 138.
  esperadoA.replace(133, 5, "   12");
  EXPECT_EQ(gravadas[0], esperadoA);
  EXPECT_EQ(gravadas[1], Arquivo(240)[1]);

  const std::string& z = gravadas[3];
  // Record Z layout: Z, the contact in 40 columns, the email in 50 with "@" as "$" in upper case,
  // 7 blanks, the CPF in 11, blanks, the origin ("2" with origemGerador), version 406, and a
  // 5-column control.
  EXPECT_EQ(z.substr(0, 41), "ZMARIA DA SILVA" + std::string(26, ' '));
  EXPECT_EQ(z.substr(41, 50), "NOVO$EMPRESA.COM.BR" + std::string(31, ' '));
  EXPECT_EQ(z.substr(91, 7), std::string(7, ' '));
  EXPECT_EQ(z.substr(98, 11), "11144477735");
  EXPECT_EQ(z.substr(109, 122), std::string(122, ' '));
  EXPECT_EQ(z.substr(231, 4), "2406");
  std::uint16_t crc = 0;
  // The CRC runs over the three records and the first 235 characters of Z, without line ends; for
  // example, a result of 4660 is written " 4660".
  for (int i = 0; i < 3; ++i) crc = Crc(gravadas[i], crc);
  crc = Crc(z.substr(0, 235), crc);
  std::string controle = std::to_string(crc);
  EXPECT_EQ(z.substr(235), std::string(5 - controle.size(), ' ') + controle);
  EXPECT_EQ(resultado.codigoControle.value_or(-1), crc);

  ASSERT_TRUE(resultado.recibo.has_value());
  const DadosRecibo& r = *resultado.recibo;
  EXPECT_EQ(r.tipoArquivo, "ARQUIVO DOVRA");
  EXPECT_EQ(r.autorizado, "CNPJ: 11.222.333/0001-81");
  EXPECT_EQ(r.razaoSocial, "EMPRESA MODELO LTDA");
  EXPECT_EQ(r.endereco, "RUA DAS FLORES 100");
  EXPECT_EQ(r.uf, "SP");
  EXPECT_EQ(r.cep, "01001-000");
  EXPECT_EQ(r.ddd, "0011");
  EXPECT_EQ(r.telefone, "3234-5678");
  EXPECT_EQ(r.ramal, "12");
  EXPECT_EQ(r.contato, "MARIA DA SILVA");
  EXPECT_EQ(r.email, "novo@empresa.com.br");
  EXPECT_EQ(r.totalEstabelecimentos, 1);
  EXPECT_EQ(r.totalMovimentos, 1);
  // Counts records A to C without Z, while resultado.linhas counts four.
  EXPECT_EQ(r.totalRegistros, 3);
  EXPECT_EQ(r.codigoControle, crc);
  EXPECT_EQ(r.competencia, "03/2011");
  EXPECT_EQ(r.textoCompetencia, "MARÇO DE 2011"_cp);
  EXPECT_EQ(r.codigoEtiqueta, CodigoBase36("1", kCnpj));
  EXPECT_EQ(r.codigoEtiqueta.size(), 8u);
  EXPECT_TRUE(resultado.reciboPedido);
  EXPECT_EQ(resultado.linhas, 4);
  EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(ResultadoAnaliseTeste, ArquivoAntigoSemRegistroZGanhaCpfZerado) {
  linhas = Arquivo(150);
  Estado(150);
  RoteiroGravacao();
  ResultadoAnalise resultado = Conclui();
  ASSERT_EQ(resultado.situacao, SituacaoAnalise::Correto);
  // No CPF is known, so the dialog shows it empty and Z gets eleven zeros.
  EXPECT_EQ(interacao.blocos.at(0).cpf, "");
  EXPECT_FALSE(resultado.reciboPedido);
  std::vector<std::string> gravadas = LinhasGravadas(destino / "DVRA2011.M03");
  ASSERT_EQ(gravadas.size(), 4u);
  for (const std::string& linha : gravadas) EXPECT_EQ(linha.size(), 150u);
  EXPECT_EQ(gravadas[0].substr(0, 9), "A10000000");
  const std::string& z = gravadas[3];
  EXPECT_EQ(z.substr(98, 11), "00000000000");
  EXPECT_EQ(z.substr(109, 32), std::string(32, ' '));
  // Origin "1" because origemGerador is left false; the control takes positions 146 to 150 of the
  // 150-column line.
  EXPECT_EQ(z.substr(141, 4), "1406");
  std::uint16_t crc = 0;
  for (int i = 0; i < 3; ++i) crc = Crc(gravadas[i], crc);
  crc = Crc(z.substr(0, 145), crc);
  std::string controle = std::to_string(crc);
  EXPECT_EQ(z.substr(145), std::string(5 - controle.size(), ' ') + controle);
}

TEST_F(ResultadoAnaliseTeste, RegistroZDoArquivoComparadoComOContato) {
  // Record Z of the file: its contact, "$" for "@", its CPF, origin "2".
  const std::string zIgual = Linha(240, {{1, "ZMARIA DA SILVA"},
                                         {42, "MARIA$EMPRESA.COM.BR"},
                                         {99, "11144477735"},
                                         {232, "2406"}});
  const std::string zOutro = Linha(240, {{1, "ZJOSE PEREIRA"},
                                         {42, "JOSE$EMPRESA.COM.BR"},
                                         {99, "11144477735"},
                                         {232, "1406"}});
  const struct {
    std::string z;
    std::string origem;
    EscolhaDados escolha;
    int dialogos;
    const char* contato;  // given to the confirmation; null: stopped
  } casos[] = {
      {zIgual, "2", EscolhaDados::Cancela, 0, "MARIA DA SILVA"},
      {zOutro, "1", EscolhaDados::Aplicativo, 1, "MARIA DA SILVA"},
      {zOutro, "1", EscolhaDados::Arquivo, 1, "JOSE PEREIRA"},
      {zOutro, "1", EscolhaDados::Cancela, 1, nullptr},
  };
  for (const auto& caso : casos) {
    linhas = Arquivo(240);
    linhas.push_back(caso.z);
    NovaInteracao();
    EstadoAnalise& e = Estado(240);
    // Tells the state the file already has Z and which origin it read.
    e.temRegistroZ = true;
    e.origemLida = caso.origem;
    interacao.escolhasContato = {caso.escolha};
    // The only answer declines saving, so no folder or receipt is asked.
    interacao.respostas = {false};
    ResultadoAnalise resultado = Conclui();
    EXPECT_EQ(interacao.dadosContato, caso.dialogos);
    if (caso.contato == nullptr) {
      EXPECT_EQ(resultado.situacao, SituacaoAnalise::Interrompido);
      EXPECT_TRUE(interacao.blocos.empty());
      // Cancelling leaves the file's own Z unchanged as the last line.
      EXPECT_EQ(Analisadas().back(), caso.z);
      continue;
    }
    // Declining to save is no interruption and saves nothing.
    EXPECT_EQ(resultado.situacao, SituacaoAnalise::Correto);
    EXPECT_TRUE(resultado.gravado.empty());
    EXPECT_FALSE(resultado.recibo.has_value());
    EXPECT_TRUE(interacao.titulosPasta.empty());
    EXPECT_EQ(interacao.blocos.at(0).contato, caso.contato);
    // Four lines: the existing Z is replaced, not a second one added.
    ASSERT_EQ(Analisadas().size(), 4u);
    EXPECT_EQ(Analisadas()[3].substr(1, 40).find(caso.contato), 0u);
    // The origin read from the file is kept in the rewritten Z.
    EXPECT_EQ(Analisadas()[3].substr(231, 1), caso.origem);
    EXPECT_TRUE(fs::is_empty(destino));
  }
}

TEST_F(ResultadoAnaliseTeste, NomeDoArquivoAcertoPelaDataDeHoje) {
  linhas = Arquivo(240);
  Estado(240, TipoArquivoDeclaracao::Acerto);
  RoteiroGravacao();
  ResultadoAnalise resultado = Conclui();
  ASSERT_EQ(resultado.situacao, SituacaoAnalise::Correto);
  // An ACERTO file name uses today's date: A, day 15, year 2009, .M and month 12.
  EXPECT_EQ(fs::path(resultado.gravado).filename().string(), "A152009.M12");
  EXPECT_EQ(resultado.recibo->tipoArquivo, "ARQUIVO ACERTO");
}

TEST_F(ResultadoAnaliseTeste,
       ArquivoJaExistentePerguntaESubstituiOuEscolheOutra) {
  const fs::path outra = base.pasta() / "outra";
  fs::create_directories(outra);
  std::ofstream(destino / "DVRA2011.M03") << "antigo";
  linhas = Arquivo(240);
  Estado(240);
  // Save; do not replace the existing file, which leads to a second folder choice; then no
  // receipt.
  interacao.respostas = {true, false, false};
  interacao.pastas = {destino.string() + "/", outra.string() + "/"};
  ResultadoAnalise resultado = Conclui();
  ASSERT_EQ(resultado.situacao, SituacaoAnalise::Correto);
  EXPECT_EQ(interacao.perguntas,
            (std::vector<std::string>{
                kPerguntaGrava, "Arquivo já existe.\rDeseja substituir ?"_cp,
                kPerguntaRecibo}));
  // Declining to replace leaves the old file byte for byte.
  EXPECT_EQ(LeBytes(destino / "DVRA2011.M03"), "antigo");
  EXPECT_EQ(LinhasGravadas(outra / "DVRA2011.M03").size(), 4u);

  // Saving again over the file of the other folder replaces it.
  linhas = Arquivo(240);
  Estado(240);
  NovaInteracao();
  // Save, replace the existing file, no receipt.
  interacao.respostas = {true, true, false};
  interacao.pastas = {outra.string() + "/"};
  resultado = Conclui();
  ASSERT_EQ(resultado.situacao, SituacaoAnalise::Correto);
  // Only one file remains, so replacing leaves no temporary copy behind.
  EXPECT_EQ(NomesNaPasta(outra), std::set<std::string>{"DVRA2011.M03"});
  EXPECT_EQ(LinhasGravadas(outra / "DVRA2011.M03"), Analisadas());
}

TEST_F(ResultadoAnaliseTeste, FalhaAoGravarInterrompeSemDeixarArquivo) {
  // A missing folder, and a folder where a directory holds the file's name.
  fs::create_directories(destino / "DVRA2011.M03");
  const struct {
    std::string pasta;
    std::deque<bool> respostas;
  } casos[] = {
      {(base.pasta() / "nao-existe").string() + "/", {true}},
      {destino.string() + "/", {true, true}},
  };
  for (const auto& caso : casos) {
    linhas = Arquivo(240);
    NovaInteracao();
    Estado(240);
    interacao.respostas = caso.respostas;
    interacao.pastas = {caso.pasta};
    ResultadoAnalise resultado = Conclui();
    EXPECT_EQ(resultado.situacao, SituacaoAnalise::Interrompido);
    EXPECT_TRUE(resultado.gravado.empty());
    EXPECT_FALSE(resultado.recibo.has_value());
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.tipos[0], TipoMensagem::Erro);
    EXPECT_EQ(interacao.mensagens[0], resultado.mensagem);
    EXPECT_NE(resultado.mensagem.find("DVRA2011.M03"), std::string::npos);
    // The failed write removed nothing and left no partial file.
    EXPECT_EQ(NomesNaPasta(destino), std::set<std::string>{"DVRA2011.M03"});
    EXPECT_TRUE(fs::is_empty(destino / "DVRA2011.M03"));
  }
}

TEST_F(ResultadoAnaliseTeste, CancelarEscolhasInterrompeSemGravar) {
  const struct {
    bool confirmaContato;
    std::deque<bool> respostas;
    std::deque<std::string> pastas;
  } casos[] = {
      {false, {}, {}},
      {true, {true}, {""}},
  };
  for (const auto& caso : casos) {
    linhas = Arquivo(240);
    NovaInteracao();
    Estado(240);
    interacao.confirmaContato = caso.confirmaContato;
    interacao.respostas = caso.respostas;
    interacao.pastas = caso.pastas;
    ResultadoAnalise resultado = Conclui();
    EXPECT_EQ(resultado.situacao, SituacaoAnalise::Interrompido);
    EXPECT_TRUE(resultado.gravado.empty());
    EXPECT_TRUE(resultado.mensagem.empty());
    EXPECT_TRUE(fs::is_empty(destino));
  }
}

TEST_F(ResultadoAnaliseTeste, DefinicaoDasListasUsaColunasDaTabela) {
  std::set<std::string> colunas;
  Comando consulta(base.banco(), "SELECT name FROM pragma_table_info(?1)");
  consulta.Liga(1, "QuvPisZerado");
  while (consulta.Proxima()) colunas.insert(consulta.Texto(0));
  std::string ordem;
  for (const ListaConfirmacao& lista : DefinicaoListasConfirmacao()) {
    ordem += lista.categoria;
    EXPECT_FALSE(lista.colunas.empty());
    for (const std::string& coluna : lista.colunas)
      EXPECT_TRUE(colunas.count(coluna)) << lista.categoria << " " << coluna;
  }
  // This is the display order, which is why H lists come before S lists in the tests above.
  EXPECT_EQ(ordem, "PCHBDGNMOQSTUVY");
  EXPECT_EQ(DefinicaoListasConfirmacao()[5].titulo,
            "CONFIRMA SALÁRIO MENSAL INFORMADO SUPERIOR A MÉDIA?"_cp);
  EXPECT_EQ(DefinicaoListasConfirmacao()[7].titulo,
            "CONFIRMA A EXISTÊNCIA DE ALVARÁ AUTORIZANDO MENOR DE 16 "_cp
            "ANOS DE IDADE?");
}

TEST_F(ResultadoAnaliseTeste, PerguntaConversaoMostraAsDuasCompetencias) {
  interacao.respostas = {false, true};
  // The question shows both competences as MM/YYYY, and the call returns the scripted answer.
  EXPECT_FALSE(PerguntaConversao(interacao, "122010", "032011"));
  EXPECT_TRUE(PerguntaConversao(interacao, "122010", "032011"));
  EXPECT_EQ(interacao.perguntas[0],
            "A competência do arquivo selecionado\ré anterior a do "_cp
            "processamento.\r\rCompetência do Processamento: 03/2011\r"_cp
            "Competência no Arquivo............: 12/2010\r\r"_cp
            "Converte arquivo DOVRA para ACERTO?");
}

}  // namespace
}  // namespace quv
