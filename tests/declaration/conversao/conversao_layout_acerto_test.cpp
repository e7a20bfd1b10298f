/*
 * Tests for ConverteLayoutAcerto, which takes correction files made of a record A followed by X
 * records and rebuilds them with a B record per establishment, using the registration and stock
 * tables of a temporary database. The fixture fills the declarant row in QuvD00 and registers two
 * establishments, only one of them with stock. Each test builds its input with ArquivoAntigo,
 * converts it through Converte, and checks the resulting situation and lines. It also checks what
 * the test interaction recorded: messages, first-day prompts and unregistered establishments.
 */
#include "declaration/conversao/conversao_layout_acerto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/banco_teste.h"
#include "data/linha_tabela.h"
#include "data/sequencia.h"
#include "declaration/layout/layout.h"
#include "interacao_teste.h"

using quv::operator""_cp;

namespace quv {
namespace {

// Registered with a stock row for the target month; the stock row drives the first-day prompt.
const std::string kCadastrada = "44555666000177";
// Registered without a stock row, so any X record naming it makes the conversion refuse.
const std::string kSemEstoque = "11222333000181";
// Never registered, so it is listed as unregistered.
const std::string kDesconhecida = "33444555000166";
// Target competence as month then year; the first test expects it in record A and "04/2011" in the
// first-day legend.
constexpr char kVigente[] = "042011";
// Expected sole message when an X record points at kSemEstoque; it names both tables and the
// formatted identifier.
constexpr const char* kSemEstoqueRecusado =
    "Inconsistência de dados nas tabelas: QUVESTABESTQ e QUVESTABCAD.\r"
    "Estabelecimento CNPJ: 11.222.333/0001-81."_cp;

// Builds a complete X record where only the identifier and PIS vary; tests then override single
// fields to see how each is carried over.
RegistroMovimento Acerto(const std::string& identificador,
                         const std::string& pis) {
  RegistroMovimento m;
  m.tipoRegistro = "X";
  m.tipoIdentificador = "1";
  m.identificador = identificador;
  // The conversion renumbers sequences, so this value never reaches the output (the first test
  // expects 00003 and 00004).
  m.sequencia = "00002";
  m.pisPasep = pis;
  m.sexo = "1";
  m.nascimento = "15071980";
  m.instrucao = "7";
  m.enchimento = "123";
  m.remuneracao = "00150000";
  m.horas = "44";
  m.admissao = "01032010";
  m.tipoMovimento = "10";
  m.diaDesligamento = "00";
  m.nome = "JOSE DA SILVA";
  m.ctps = "00012345";
  m.serieCtps = "0001";
  m.atualizacao = "2";
  m.competenciaAcerto = "032010";
  m.racaCor = "0";
  m.deficiencia = "2";
  m.cbo = "252105";
  m.aprendiz = "2";
  m.ufCtps = "SP";
  m.tipoDeficiencia = "0";
  return m;
}

// An older correction file: record A, then records X with no record B.
std::vector<std::string> ArquivoAntigo(
    const std::vector<RegistroMovimento>& acertos,
    std::size_t tamanho = kTamanhoAntigo) {
  // Record A carries the declarant identifier also set in QuvD00; CEP and extension are left empty
  // here, and the first test expects them filled from the database.
  RegistroA a;
  a.campo2 = "2";
  a.campo3a9 = "0000000";
  a.competencia = "032010";
  a.indicador = "1";
  a.sequencia = "00001";
  a.tipoIdentificador = "1";
  a.identificador = "99888777000166";
  // Record A comes first, then each X in the given order; tamanho picks the record width for both.
  std::vector<std::string> linhas{MontaRegistroA(a, tamanho)};
  for (const auto& x : acertos) linhas.push_back(MontaMovimento(x, tamanho));
  return linhas;
}

struct ConversaoTeste : ::testing::Test {
  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;

  ConversaoTeste() {
    // The five-digit CEP and empty extension let the first test see them widened to "01001000" and
    // "00000" in record A.
    base.banco().Executa(
        "UPDATE QuvD00 SET TpIdent = '1', Identificador = '99888777000166', "
        "RazaoSoc = 'AUTORIZADO LTDA', Endereco = 'RUA DAS FLORES 10', "
        "Cep = '01001', Uf = 'SP', DDD = '11', Telefone = '32345678', "
        "Ramal = ''");
    Cadastra(kCadastrada, true);
    Cadastra(kSemEstoque, false);
  }

  void Cadastra(const std::string& identificador, bool comEstoque) {
    Banco& banco = base.banco();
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
                 {"MICROEMPRESA", "1"}});
    // The stock row is dated 201104, the month of kVigente; its initial stock of 7 does not reach
    // record B, whose first-day number comes from the interaction callback.
    if (comEstoque)
      InsereLinha(banco, "QUVESTABESTQ",
                  {{"NUMREG", ProximoNumReg(banco, "QUVESTABESTQ")},
                   {"COMPETENCIA", std::int64_t{201104}},
                   {"TIPOIDENTIFICADOR", "1"},
                   {"IDENTIFICADOR", identificador},
                   {"ESTOQUEINICIAL", std::int64_t{7}},
                   {"TOTALADM", std::int64_t{0}},
                   {"TOTALDESL", std::int64_t{0}},
                   {"PRIMEIRADECLA", "2"},
                   {"ALTERACAO", "1"}});
  }

  ConversaoLayout Converte(const std::vector<std::string>& linhas) {
    return ConverteLayoutAcerto(base.dados(), linhas, kVigente, interacao);
  }
};

TEST_F(ConversaoTeste, ArquivoAntigoGanhaRegistroBDoCadastro) {
  RegistroMovimento x1 = Acerto(kCadastrada, "10000000001");
  RegistroMovimento x2 = Acerto(kCadastrada, "10000000002");
  x2.cbo = "000000";
  interacao.primeiroDia = [](DadosPrimeiroDia& dados) {
    dados.numero = "00009";
    return true;
  };
  // The X records are given as x2, x1, but the output holds PIS ...01 before ...02, so the
  // converter orders them.
  ConversaoLayout r = Converte(ArquivoAntigo({x2, x1}));

  ASSERT_EQ(r.situacao, ConversaoLayout::Situacao::Convertido);
  EXPECT_EQ(r.tamanho, kTamanhoAntigo);
  ASSERT_EQ(r.linhas.size(), 4u);
  ASSERT_EQ(interacao.primeirosDias.size(), 1u);
  EXPECT_EQ(interacao.primeirosDias[0].legendaNumero,
            "Primeiro dia em 04/2011:");
  RegistroA a = LeRegistroA(r.linhas[0], kTamanhoAntigo);
  EXPECT_EQ(r.linhas[0].substr(0, 9), "A20000000");
  EXPECT_EQ(a.competencia, kVigente);
  EXPECT_EQ(a.identificador, "99888777000166");
  EXPECT_EQ(a.cep, "01001000");
  EXPECT_EQ(a.ramal, "00000");
  // Totals read as one establishment and two movements.
  EXPECT_EQ(a.totalEstabelecimentos + a.totalMovimentos, "0000100002");
  RegistroB b = LeRegistroB(r.linhas[1], kTamanhoAntigo);
  EXPECT_EQ(b.sequencia, "00002");
  EXPECT_EQ(b.identificador, kCadastrada);
  EXPECT_EQ(b.estoqueInicial, "00009");
  EXPECT_EQ(b.razaoSocial.substr(0, 13), "CADASTRADA SA");
  RegistroMovimento lido1 = LeMovimento(r.linhas[2], kTamanhoAntigo);
  RegistroMovimento lido2 = LeMovimento(r.linhas[3], kTamanhoAntigo);
  // Renumbering follows line order: A is 00001, B is 00002, and the X records are 00003 and 00004.
  EXPECT_EQ(lido1.pisPasep + lido1.sequencia, "1000000000100003");
  EXPECT_EQ(lido2.pisPasep + lido2.sequencia, "1000000000200004");
  // Fields are normalized on the way: filler "123" is padded to "00123", race "0" becomes "9" and
  // a CBO of zeros becomes blanks.
  EXPECT_EQ(lido1.enchimento, "00123");
  EXPECT_EQ(lido1.racaCor, "9");
  EXPECT_EQ(lido2.cbo, "      ");
  EXPECT_EQ(lido1.competenciaAcerto + lido1.atualizacao, "0320102");
  for (const auto& linha : r.linhas) EXPECT_EQ(linha.size(), kTamanhoAntigo);
}

// A file of the current layout keeps what only that layout holds.
TEST_F(ConversaoTeste, LayoutAtualGuardaInstrucaoCpfECep) {
  RegistroMovimento x = Acerto(kCadastrada, "10000000001");
  x.instrucao = "11";
  x.enchimento = "0000";
  x.cpf = "12345678909";
  x.cep = "01310100";
  ConversaoLayout r = Converte(ArquivoAntigo({x}, kTamanhoAtual));

  // With the current width the fields that only this layout holds survive the conversion, and
  // record A carries that layout's mark at offset 1.
  ASSERT_EQ(r.situacao, ConversaoLayout::Situacao::Convertido);
  EXPECT_EQ(r.tamanho, kTamanhoAtual);
  ASSERT_EQ(r.linhas.size(), 3u);
  EXPECT_EQ(r.linhas[0].substr(1, 5), "L2009");
  RegistroMovimento lido = LeMovimento(r.linhas[2], kTamanhoAtual);
  EXPECT_EQ(lido.instrucao + lido.cpf + lido.cep, "111234567890901310100");
}

TEST_F(ConversaoTeste, Recusas) {
  struct Caso {
    const char* nome;
    std::vector<std::string> linhas;
    ConversaoLayout::Situacao situacao;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"vazio", {}, ConversaoLayout::Situacao::Recusado, kArquivoInvalido},
      {"sem acertos", ArquivoAntigo({}), ConversaoLayout::Situacao::Recusado,
       "Nenhum Registro encontrado."},
      {"cadastro sem estoque",
       ArquivoAntigo({Acerto(kSemEstoque, "10000000001")}),
       ConversaoLayout::Situacao::Recusado, kSemEstoqueRecusado},
  };
  // Messages are cleared per case because the fixture's interaction is shared by all cases; each
  // refusal must leave exactly one message and no lines.
  for (const Caso& caso : casos) {
    interacao.mensagens.clear();
    ConversaoLayout r = Converte(caso.linhas);
    EXPECT_EQ(r.situacao, caso.situacao) << caso.nome;
    EXPECT_EQ(interacao.mensagens, std::vector<std::string>{caso.mensagem})
        << caso.nome;
    EXPECT_TRUE(r.linhas.empty()) << caso.nome;
  }
}

TEST_F(ConversaoTeste, EstabelecimentoNaoCadastradoEhListado) {
  ConversaoLayout r =
      Converte(ArquivoAntigo({Acerto(kCadastrada, "10000000001"),
                              Acerto(kDesconhecida, "10000000002")}));

  // One unknown establishment stops the whole conversion even though the other is registered.
  EXPECT_EQ(r.situacao, ConversaoLayout::Situacao::NaoCadastrados);
  EXPECT_TRUE(r.linhas.empty());
  ASSERT_EQ(interacao.naoCadastrados.size(), 1u);
  EXPECT_EQ(interacao.naoCadastrados[0].conteudo, "1" + kDesconhecida);
  // The sequence is that of the offending input line: A is 1 and the two X records are 2 and 3.
  EXPECT_EQ(interacao.naoCadastrados[0].sequencia, "00003");
  EXPECT_EQ(interacao.naoCadastrados[0].mensagem.substr(0, 3), "206");
}

TEST_F(ConversaoTeste, CancelarOPrimeiroDiaNaoConverte) {
  // A callback returning false cancels with no lines and no message, unlike a refusal.
  interacao.primeiroDia = [](DadosPrimeiroDia&) { return false; };
  ConversaoLayout r = Converte(ArquivoAntigo({Acerto(kCadastrada, "1")}));

  EXPECT_EQ(r.situacao, ConversaoLayout::Situacao::Cancelado);
  EXPECT_TRUE(r.linhas.empty());
  EXPECT_TRUE(interacao.mensagens.empty());
}

}  // namespace
}  // namespace quv
