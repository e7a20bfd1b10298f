/*
 * Tests ConverteDovraParaAcerto, which rewrites an analysed DOVRA file so that its movements
 * become records X. Conversao wires a temporary database, a scripted InteracaoTeste, the analysis
 * context holding the competência in force, and the EstadoAnalise over the file's lines; Executa
 * runs the conversion and copies the lines back. Expected lines are rebuilt with the layout's
 * Monta functions from the same structs, so each test states only the fields the conversion
 * changes. The stopping cases check the message given and that the lines come back untouched.
 */
#include "declaration/conversao/conversao_acerto.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "data/linha_tabela.h"
#include "data/sequencia.h"
#include "declaration/analise/tabelas_analise.h"
#include "declaration/layout/layout.h"
#include "interacao_teste.h"

namespace quv {
namespace {

// The converted record A takes this competência, the first-day caption shows it as 04/2011, and
// register stock is taken from the row for 201104.
const std::string kVigente = "042011";  // competência in force
// Given in year-month order; records C become X with the correction competência 032011, its
// month-year form.
const std::string kCompetenciaArquivo = "201103";
const std::string kE1 = "11222333000181";
const std::string kE2 = "11444777000161";
const std::string kE3 = "33000167000101";
// Never has a record B in the files; only Cadastra puts it in the register.
const std::string kCadastrada = "44555666000177";
// In neither a file's records B nor the register.
const std::string kDesconhecida = "55666777000188";

const char* const kSemRegistros =
    "Não existe(m) registro(s) a ser(em) convertido(s). "_cp
    "Análise cancelada."_cp;
const char* const kCancelada = "Conversão de Arquivo CANCELADA."_cp;
const char* const kInconsistencia =
    "Inconsistê"_cp
    "ncia de dados nas tabelas: QUVESTABESTQ e QUVESTABCAD.";
const char* const kNaoCadastrados =
    "Para converter as informações  para o novo layout do arquivo de acerto, é necessário "_cp
    "cadastrar os Estabelecimentos abaixo no módulo \"Gerador - Cadastro de Estabelecimentos\"."_cp;

// The totals of "00009" do not match the lines, so the converted A must hold a recount; the old
// layout also needs campo2 and campo3a9.
RegistroA Autorizado(std::size_t tamanho) {
  RegistroA a;
  if (tamanho == kTamanhoAntigo) {
    a.campo2 = "1";
    a.campo3a9 = "0000000";
  }
  a.competencia = "032011";
  a.indicador = "1";
  a.sequencia = "00001";
  a.tipoIdentificador = "1";
  a.identificador = "99888777000166";
  a.razaoSocial = "AUTORIZADO LTDA";
  a.endereco = "RUA DAS FLORES 10";
  a.cep = "01001000";
  a.uf = "SP";
  a.ddd = "0011";
  a.telefone = "32345678";
  a.ramal = "00000";
  a.totalEstabelecimentos = "00009";
  a.totalMovimentos = "00009";
  return a;
}

RegistroB Estabelecimento(const std::string& identificador,
                          const std::string& razaoSocial,
                          const std::string& primeiroDia) {
  RegistroB b;
  b.tipoIdentificador = "1";
  b.identificador = identificador;
  // Every record gets the same fixed sequence; the conversion renumbers, so each expectation
  // passes its own.
  b.sequencia = "00002";
  b.primeiraDeclaracao = "2";
  b.alteracao = "1";
  b.cep = "01310100";
  b.razaoSocial = razaoSocial;
  b.endereco = "AV PAULISTA 1000";
  b.bairro = "BELA VISTA";
  b.uf = "SP";
  b.estoqueInicial = primeiroDia;
  b.porte = "3";
  b.cnae = "6201501";
  b.ddd = "0011";
  b.telefone = "33334444";
  b.email = "CONTATO@EMPRESA.COM.BR";
  return b;
}

RegistroMovimento Movimento(const std::string& tipoRegistro,
                            const std::string& identificador,
                            const std::string& pis) {
  RegistroMovimento m;
  m.tipoRegistro = tipoRegistro;
  m.tipoIdentificador = "1";
  m.identificador = identificador;
  m.sequencia = "00003";
  m.pisPasep = pis;
  m.sexo = "1";
  m.nascimento = "15071980";
  m.instrucao = "07";
  m.remuneracao = "00150000";
  m.horas = "44";
  m.admissao = "01032011";
  m.tipoMovimento = "10";
  m.diaDesligamento = "00";
  m.nome = "JOSE DA SILVA";
  m.ctps = "00012345";
  m.serieCtps = "0001";
  m.racaCor = "2";
  m.deficiencia = "2";
  m.cbo = "252105";
  m.aprendiz = "2";
  m.ufCtps = "SP";
  m.tipoDeficiencia = "0";
  m.cpf = "12345678909";
  m.cep = "01310100";
  return m;
}

// The record X a movement becomes, at its place in the converted file.
std::string AcertoEsperado(RegistroMovimento m, const std::string& sequencia) {
  // A C becomes a correction of the file's competência with update code "2"; a record X keeps its
  // own code and competência.
  if (m.tipoRegistro == "C") {
    m.atualizacao = "2";
    m.competenciaAcerto = "032011";
  }
  m.tipoRegistro = "X";
  m.sequencia = sequencia;
  // The two values these tests expect to be rewritten: race "0" becomes "9", and a CBO of all
  // zeros is written blank.
  if (m.racaCor == "0") m.racaCor = "9";
  if (m.cbo == "000000") m.cbo = "";
  return MontaMovimento(m, kTamanhoAtual);
}

std::string RegistroBEsperado(RegistroB b, const std::string& sequencia,
                              std::size_t tamanho = kTamanhoAtual) {
  b.sequencia = sequencia;
  return MontaRegistroB(b, tamanho);
}

std::string LinhaZ() {
  RegistroZ z;
  z.contato = "MARIA";
  z.email = "MARIA$EMPRESA.COM.BR";
  z.cpf = "12345678909";
  z.origem = "1";
  z.versao = "406";
  z.controle = "12345";
  return MontaRegistroZ(z, kTamanhoAtual);
}

// A scripted analysis of the given lines over a fresh database.
struct Conversao {
  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;
  // Members are built in declaration order, so base and interacao exist before contexto, and
  // contexto and analisadas before estado.
  ContextoAnalise contexto{base.dados(), interacao, kVigente, "545,00"};
  LinhasArquivo analisadas;
  EstadoAnalise estado{contexto, analisadas, kTamanhoAtual};
  std::vector<std::string> linhas;  // as the conversion left them

  // The constructor's initializer for estado replaces the default member initializer, so the size
  // given here is the one the analysis uses.
  explicit Conversao(const std::vector<std::string>& inicial,
                     std::size_t tamanho = kTamanhoAtual)
      : analisadas(inicial),
        estado{contexto, analisadas, tamanho},
        linhas(inicial) {}

  bool Executa() {
    const bool convertida =
        ConverteDovraParaAcerto(estado, kCompetenciaArquivo);
    // Copied on failure too, so the stopping tests can check that the lines stayed as they came.
    linhas = analisadas.Textos();
    return convertida;
  }

  // The establishment in the register with a stock row (competência,
  // initial stock) for each pair given.
  void Cadastra(const std::string& identificador,
                std::vector<std::pair<int, int>> estoques) {
    Banco& banco = base.banco();
    // DDD "21" is expected back as "0021", and MICROEMPRESA "1" as porte "1", in the record B
    // built from this row.
    InsereLinha(banco, "QUVESTABCAD",
                {{"NUMREG", ProximoNumReg(banco, "QUVESTABCAD")},
                 {"TIPOIDENTIFICADOR", "1"},
                 {"IDENTIFICADOR", identificador},
                 {"RAZAOSOCIAL", "CADASTRADA SA"},
                 {"ENDERECO", "RUA B 2"},
                 {"BAIRRO", "CENTRO"},
                 {"CEP", "20040002"},
                 {"UF", "RJ"},
                 {"CNAE", "4711301"},
                 {"MICROEMPRESA", "1"},
                 {"DDD", "21"},
                 {"TELEFONE", "22223333"},
                 {"EMAIL", "a@b.com"}});
    // One stock row per pair; PRIMEIRADECLA "1" and ALTERACAO "2" match the codes of the expected
    // record B.
    for (auto [competencia, estoque] : estoques)
      InsereLinha(banco, "QUVESTABESTQ",
                  {{"NUMREG", ProximoNumReg(banco, "QUVESTABESTQ")},
                   {"COMPETENCIA", std::int64_t{competencia}},
                   {"TIPOIDENTIFICADOR", "1"},
                   {"IDENTIFICADOR", identificador},
                   {"ESTOQUEINICIAL", std::int64_t{estoque}},
                   {"TOTALADM", std::int64_t{0}},
                   {"TOTALDESL", std::int64_t{0}},
                   {"PRIMEIRADECLA", "1"},
                   {"ALTERACAO", "2"}});
  }
};

TEST(ConversaoAcerto, EstabelecimentosDoArquivoViramRegistrosBEAcertos) {
  RegistroA a = Autorizado(kTamanhoAtual);
  RegistroB e1 = Estabelecimento(kE1, "EMPRESA UM LTDA", "00012");
  RegistroB e2 = Estabelecimento(kE2, "EMPRESA DOIS LTDA", "00005");
  RegistroB e3 = Estabelecimento(kE3, "EMPRESA TRES LTDA", "00030");
  RegistroMovimento c1 = Movimento("C", kE1, "10000000001");
  c1.racaCor = "0";
  RegistroMovimento c2 = Movimento("C", kE1, "10000000002");
  c2.tipoMovimento = "31";
  c2.cbo = "000000";
  RegistroMovimento c3 = Movimento("C", kE2, "20000000001");
  RegistroMovimento x1 = Movimento("X", kE2, "20000000002");
  x1.atualizacao = "1";
  x1.competenciaAcerto = "122010";
  std::string linhaA = MontaRegistroA(a, kTamanhoAtual);
  // Bytes 150 to 154 of record A are spoiled; the expected A is rebuilt from the struct, so they
  // must not survive.
  linhaA.replace(150, 5, "LIXO!");
  Conversao conversao(
      {linhaA, MontaRegistroB(e1, kTamanhoAtual),
       MontaMovimento(c1, kTamanhoAtual), MontaMovimento(c2, kTamanhoAtual),
       MontaRegistroB(e2, kTamanhoAtual), MontaMovimento(c3, kTamanhoAtual),
       MontaMovimento(x1, kTamanhoAtual), MontaRegistroB(e3, kTamanhoAtual),
       LinhaZ()});
  // A correction left from an earlier use of the table must not come back.
  InsereLinha(conversao.base.banco(), "TabAuxAcerto",
              {{"NUMREG", std::int64_t{99}},
               {"Tipo", "1"},
               {"Identificador", kDesconhecida}});
  // Edits only the first establishment and confirms every dialog, so the second keeps the data
  // shown.
  conversao.interacao.primeiroDia = [](DadosPrimeiroDia& dados) {
    if (dados.razaoSocial == "EMPRESA UM LTDA") {
      dados.numero = "00015";
      dados.razaoSocial = "NOVA RAZAO";
    }
    return true;
  };

  ASSERT_TRUE(conversao.Executa());

  // Recounted: three records B (e1, e2, e3) and four movements (c1, c2, c3, x1).
  a.competencia = kVigente;
  a.totalEstabelecimentos = "00003";
  a.totalMovimentos = "00004";
  RegistroB e1Confirmado = e1;
  e1Confirmado.estoqueInicial = "00015";
  e1Confirmado.razaoSocial = "NOVA RAZAO";
  // Sequences are renumbered by position from 00002 to 00008; e3 has no movement but stays as a
  // record B, and Z passes through as built.
  std::vector<std::string> esperadas = {
      MontaRegistroA(a, kTamanhoAtual),
      RegistroBEsperado(e1Confirmado, "00002"),
      AcertoEsperado(c1, "00003"),
      AcertoEsperado(c2, "00004"),
      RegistroBEsperado(e2, "00005"),
      AcertoEsperado(c3, "00006"),
      AcertoEsperado(x1, "00007"),
      RegistroBEsperado(e3, "00008"),
      LinhaZ()};
  ASSERT_EQ(conversao.linhas.size(), esperadas.size());
  for (std::size_t i = 0; i < esperadas.size(); ++i)
    EXPECT_EQ(conversao.linhas[i], esperadas[i]) << "linha " << i;

  // Only the establishments with corrections are confirmed, with the
  // file's data and the competência in force.
  ASSERT_EQ(conversao.interacao.primeirosDias.size(), 2u);
  const DadosPrimeiroDia& primeiro = conversao.interacao.primeirosDias[0];
  EXPECT_EQ(primeiro.tipoTexto, "CNPJ");
  EXPECT_EQ(primeiro.identificadorExibido, "11.222.333/0001-81");
  EXPECT_EQ(primeiro.legendaNumero, "Primeiro dia em 04/2011:");
  // The dialog shows the file's initial stock before the callback changes it to 00015.
  EXPECT_EQ(primeiro.numero, "00012");
  EXPECT_EQ(primeiro.endereco, "AV PAULISTA 1000");
  EXPECT_EQ(primeiro.bairro, "BELA VISTA");
  EXPECT_EQ(primeiro.cep, "01310100");
  EXPECT_EQ(primeiro.uf, "SP");
  EXPECT_EQ(conversao.interacao.primeirosDias[1].razaoSocial,
            "EMPRESA DOIS LTDA");
  EXPECT_TRUE(conversao.interacao.mensagens.empty());
  ASSERT_FALSE(conversao.interacao.paineis.empty());
  EXPECT_EQ(conversao.interacao.paineis.front().status,
            "AGUARDE - Convertendo arquivo");
  // The panel counts all nine input lines, A and Z included.
  EXPECT_EQ(conversao.interacao.paineis.front().totalRegistros, "9");
  EXPECT_EQ(conversao.interacao.paineis.front().maximo, 9);
}

// Bytes that Windows-1252 leaves without a character, and accented
// letters, come out of the tables as they went in.
TEST(ConversaoAcerto, BytesSemCaractereEAcentosAtravessamAsTabelas) {
  const std::string estranho =
      "1122\x81\x8D\x8F\x90\x9D"
      "00181";
  // The identifier and both names carry the bytes under test.
  RegistroB e1 = Estabelecimento(estranho, "JOS\xC9 CONCEI\xC7\xC3O", "00012");
  RegistroMovimento c1 = Movimento("C", estranho, "10000000001");
  c1.nome = "ANT\xD4NIO \x81";
  Conversao conversao({MontaRegistroA(Autorizado(kTamanhoAtual), kTamanhoAtual),
                       MontaRegistroB(e1, kTamanhoAtual),
                       MontaMovimento(c1, kTamanhoAtual)});

  ASSERT_TRUE(conversao.Executa());

  ASSERT_EQ(conversao.linhas.size(), 3u);
  e1.razaoSocial = "JOSE CONCEICAO";  // record B loses its accents on reading
  EXPECT_EQ(conversao.linhas[1], RegistroBEsperado(e1, "00002"));
  // Unlike record B, the expected X keeps the movement's name byte for byte.
  EXPECT_EQ(conversao.linhas[2], AcertoEsperado(c1, "00003"));
}

TEST(ConversaoAcerto, EstabelecimentoSoNoCadastroTemRegistroBDoCadastro) {
  RegistroB e1 = Estabelecimento(kE1, "EMPRESA UM LTDA", "00012");
  RegistroMovimento c1 = Movimento("C", kE1, "10000000001");
  RegistroMovimento x1 = Movimento("X", kCadastrada, "40000000001");
  x1.atualizacao = "3";
  x1.competenciaAcerto = "012011";
  std::vector<std::string> linhas = {
      MontaRegistroA(Autorizado(kTamanhoAtual), kTamanhoAtual),
      MontaRegistroB(e1, kTamanhoAtual), MontaMovimento(c1, kTamanhoAtual),
      MontaMovimento(x1, kTamanhoAtual)};
  Conversao conversao(linhas);
  // Of the two stock rows, only the one for 201104, the competência in force, may be used, giving
  // an initial stock of 00007 rather than 99.
  conversao.Cadastra(kCadastrada, {{201103, 99}, {201104, 7}});

  ASSERT_TRUE(conversao.Executa());

  RegistroB cadastro;
  cadastro.tipoIdentificador = "1";
  cadastro.identificador = kCadastrada;
  // The register's establishment is inserted just before its record X, taking sequence 00004 and
  // pushing the X to 00005.
  cadastro.sequencia = "00004";
  cadastro.primeiraDeclaracao = "1";
  cadastro.alteracao = "2";
  cadastro.cep = "20040002";
  cadastro.razaoSocial = "CADASTRADA SA";
  cadastro.endereco = "RUA B 2";
  cadastro.bairro = "CENTRO";
  cadastro.uf = "RJ";
  cadastro.estoqueInicial = "00007";
  cadastro.porte = "1";
  cadastro.cnae = "4711301";
  cadastro.ddd = "0021";
  cadastro.telefone = "22223333";
  cadastro.email = "a@b.com";
  // Five lines: the file's four plus the record B from the register.
  ASSERT_EQ(conversao.linhas.size(), 5u);
  EXPECT_EQ(conversao.linhas[3], MontaRegistroB(cadastro, kTamanhoAtual));
  EXPECT_EQ(conversao.linhas[4], AcertoEsperado(x1, "00005"));
  // Read as two five-digit counts: two records B (e1 and the register's) and two movements (c1 and
  // x1).
  EXPECT_EQ(conversao.linhas[0].substr(138, 10), "0000200002");
  ASSERT_EQ(conversao.interacao.primeirosDias.size(), 2u);
  EXPECT_EQ(conversao.interacao.primeirosDias[1].razaoSocial, "CADASTRADA SA");
  // The register's establishment is also confirmed, with the caption of the competência in force.
  EXPECT_EQ(conversao.interacao.primeirosDias[1].legendaNumero,
            "Primeiro dia em 04/2011:");
}

TEST(ConversaoAcerto, CadastroSemEstoqueDaCompetenciaInterrompe) {
  std::vector<std::string> linhas = {
      MontaRegistroA(Autorizado(kTamanhoAtual), kTamanhoAtual),
      MontaRegistroB(Estabelecimento(kE1, "EMPRESA UM LTDA", "00012"),
                     kTamanhoAtual),
      MontaMovimento(Movimento("X", kCadastrada, "40000000001"),
                     kTamanhoAtual)};
  Conversao conversao(linhas);
  // Stock exists only for 201103 and none for the competência in force, 201104, so the conversion
  // stops.
  conversao.Cadastra(kCadastrada, {{201103, 7}});

  EXPECT_FALSE(conversao.Executa());
  // The identifier follows a carriage return and is formatted as a CNPJ.
  EXPECT_EQ(conversao.interacao.mensagens,
            std::vector<std::string>{std::string(kInconsistencia) +
                                     "\rEstabelecimento CNPJ: "
                                     "44.555.666/0001-77."});
  EXPECT_EQ(conversao.linhas, linhas);
}

TEST(ConversaoAcerto, EstabelecimentoDesconhecidoListaErro206) {
  std::vector<std::string> linhas = {
      MontaRegistroA(Autorizado(kTamanhoAtual), kTamanhoAtual),
      MontaRegistroB(Estabelecimento(kE1, "EMPRESA UM LTDA", "00012"),
                     kTamanhoAtual),
      MontaMovimento(Movimento("C", kE1, "10000000001"), kTamanhoAtual),
      MontaMovimento(Movimento("X", kDesconhecida, "50000000001"),
                     kTamanhoAtual),
      MontaMovimento(Movimento("X", kDesconhecida, "50000000002"),
                     kTamanhoAtual)};
  Conversao conversao(linhas);

  // Both records X name the same unknown establishment, yet only one error is listed, at the first
  // of them (sequence 00004), with identifier type "1" before the identifier as its content.
  EXPECT_FALSE(conversao.Executa());
  EXPECT_EQ(conversao.interacao.textoNaoCadastrados, kNaoCadastrados);
  ASSERT_EQ(conversao.interacao.naoCadastrados.size(), 1u);
  const LinhaErro& erro = conversao.interacao.naoCadastrados[0];
  EXPECT_EQ(erro.registro, "X");
  EXPECT_EQ(erro.sequencia, "00004");
  EXPECT_EQ(erro.identificacao, "CNPJ: 55.666.777/0001-88");
  EXPECT_EQ(erro.conteudo, "1" + kDesconhecida);
  EXPECT_EQ(erro.mensagem.substr(0, 6), "206 - ");
  // The same single error is also stored in the database, where LeErros finds it.
  EXPECT_EQ(LeErros(conversao.base.banco()).size(), 1u);
  EXPECT_TRUE(conversao.interacao.mensagens.empty());
  // The stop text goes to the state and the not-registered list, and no message box is shown.
  EXPECT_EQ(conversao.estado.mensagemParada, kNaoCadastrados);
  EXPECT_EQ(conversao.linhas, linhas);
}

TEST(ConversaoAcerto, CancelarPrimeiroDiaInterrompe) {
  std::vector<std::string> linhas = {
      MontaRegistroA(Autorizado(kTamanhoAtual), kTamanhoAtual),
      MontaRegistroB(Estabelecimento(kE1, "EMPRESA UM LTDA", "00012"),
                     kTamanhoAtual),
      MontaMovimento(Movimento("C", kE1, "10000000001"), kTamanhoAtual)};
  Conversao conversao(linhas);
  // Refusing the dialog for the only establishment with movements cancels the whole conversion.
  conversao.interacao.primeiroDia = [](DadosPrimeiroDia&) { return false; };

  EXPECT_FALSE(conversao.Executa());
  EXPECT_EQ(conversao.interacao.mensagens,
            std::vector<std::string>{kCancelada});
  EXPECT_EQ(conversao.estado.mensagemParada, kCancelada);
  EXPECT_TRUE(conversao.interacao.naoCadastrados.empty());
  EXPECT_EQ(conversao.linhas, linhas);
}

TEST(ConversaoAcerto, ArquivoSemMovimentosNaoEConvertido) {
  std::vector<std::string> linhas = {
      MontaRegistroA(Autorizado(kTamanhoAtual), kTamanhoAtual),
      MontaRegistroB(Estabelecimento(kE1, "EMPRESA UM LTDA", "00012"),
                     kTamanhoAtual),
      LinhaZ()};
  Conversao conversao(linhas);

  // Only A, B and Z: with no movement to convert, it stops before any first-day dialog.
  EXPECT_FALSE(conversao.Executa());
  EXPECT_EQ(conversao.interacao.mensagens,
            std::vector<std::string>{kSemRegistros});
  // The message is shown as an error.
  EXPECT_EQ(conversao.interacao.tipos,
            std::vector<TipoMensagem>{TipoMensagem::Erro});
  EXPECT_EQ(conversao.estado.mensagemParada, kSemRegistros);
  EXPECT_TRUE(conversao.interacao.primeirosDias.empty());
  EXPECT_EQ(conversao.linhas, linhas);
}

TEST(ConversaoAcerto, LayoutAntigoConservaOTamanhoDoArquivo) {
  RegistroA a = Autorizado(kTamanhoAntigo);
  RegistroB e1 = Estabelecimento(kE1, "EMPRESA UM LTDA", "00012");
  e1.classeAntiga = "62015";
  // Old-layout record B: a five-digit classeAntiga with a two-character CNAE, and no DDD,
  // telephone or e-mail.
  e1.cnae = "01";
  e1.ddd = e1.telefone = e1.email = "";
  RegistroMovimento c1 = Movimento("C", kE1, "10000000001");
  c1.instrucao = "7";
  c1.enchimento = "00000";
  c1.cpf = c1.cep = "";
  Conversao conversao(
      {MontaRegistroA(a, kTamanhoAntigo), MontaRegistroB(e1, kTamanhoAntigo),
       MontaMovimento(c1, kTamanhoAntigo)},
      kTamanhoAntigo);

  ASSERT_TRUE(conversao.Executa());

  a.competencia = kVigente;
  a.totalEstabelecimentos = "00001";
  a.totalMovimentos = "00001";
  // Set by hand rather than through AcertoEsperado, which always builds at the current size; no
  // race or CBO rewrite applies to these values.
  c1.tipoRegistro = "X";
  c1.sequencia = "00003";
  c1.atualizacao = "2";
  c1.competenciaAcerto = "032011";
  EXPECT_EQ(
      conversao.linhas,
      (std::vector<std::string>{MontaRegistroA(a, kTamanhoAntigo),
                                RegistroBEsperado(e1, "00002", kTamanhoAntigo),
                                MontaMovimento(c1, kTamanhoAntigo)}));
}

}  // namespace
}  // namespace quv
