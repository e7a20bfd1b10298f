/*
 * Tests ImportaMovimentos over a temporary database. Each test builds a semicolon-separated text
 * from a fixed header and rows made by Linha, then reads it with LeTabelaCSV and maps the header
 * to columns. It then imports into the establishment of 03/2010, with the clock set to 05/03/2010,
 * and checks the ResultadoImportacao counters and occurrences, the movements listed back and the
 * establishment totals. The fixture's tabela and pedido persist across Importa calls within a
 * test, so a mode or choice set before one call holds for every later call.
 */
#include "registers/importacao_movimentos.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "data/banco_teste.h"
#include "registers/cadastro_teste.h"
#include "registers/tabela_movimentos.h"

namespace quv {
namespace {

const char* const kCNPJ = "11222333000181";
constexpr int kMarco2010 = 201003;

const char* const kCabecalho =
    "Estabelecimento;PIS;Nome;Tipo de movimentação;Dia do desligamento;Sexo;"
    "Data de nascimento;CBO;Grau de instrução;Salário;Horas;Admissão;CTPS;"
    "Série;UF;Raça/cor;Deficiência;Aprendiz";

// One row of the file: an admission of the month, or a dismissal on the
// 10th of someone admitted in 2008.
std::string Linha(const std::string& pis, const std::string& nome,
                  bool desligamento = false,
                  const std::string& salario = "1.500,00") {
  // The establishment field is 18 characters, 19 with its ';'. Tests cut it with substr(19), or
  // keep the ';' with substr(18). A dismissal fills type 31 and day 10, while an admission fills
  // type 10 and leaves the day empty.
  return std::string("11.222.333/0001-81;") + pis + ";" + nome + ";" +
         (desligamento ? "31;10" : "10;") + ";Masculino;15/06/1980;411005;7;" +
         salario + ";44;" + (desligamento ? "01/02/2008" : "01/03/2010") +
         ";12345;A1;SP;2;Não;Não";
}

class ImportacaoMovimentos : public ::testing::Test {
 protected:
  ImportacaoMovimentos() {
    DefineHoje(Data{5, 3, 2010});
    mes = {"201003", "032010", "510,00", "05/03/2010"};
    // Three distinct PIS numbers completed with a valid check digit, so a row fails only where a
    // test breaks it on purpose.
    pisA = teste::PISValido("1204567890");
    pisB = teste::PISValido("1205678901");
    pisC = teste::PISValido("1206789012");
    teste::InsereEstabelecimento(base.banco(), "1", kCNPJ, kMarco2010, 1);
  }
  ~ImportacaoMovimentos() override { DefineHoje(std::nullopt); }

  ResultadoImportacao Importa(
      const std::vector<std::string>& linhas,
      GravacaoImportacao gravacao = GravacaoImportacao::Grava,
      std::string cabecalho = kCabecalho) {
    std::string texto = std::string(cabecalho) + "\n";
    for (const auto& linha : linhas) texto += linha + "\n";
    EXPECT_EQ(LeTabelaCSV(texto, kMaximoLinhasImportacao, tabela), "");
    pedido.tabela = &tabela;
    // The columns are remapped from each call's header, so a test may change the header between
    // calls while pedido keeps its mode, establishment and choices.
    pedido.colunas = MapeiaCabecalho(pedido.tipo, tabela.cabecalho);
    return ImportaMovimentos(base.banco(), base.dados().referencias(), mes,
                             pedido, gravacao);
  }

  // Counts the stored Movimento records of establishment type 1, kCNPJ, 03/2010; a simulated
  // import leaves this at zero.
  std::size_t Movimentos() {
    return ListaMovimentos(base.banco(), TipoCadastro::Movimento,
                           {"1", kCNPJ, "", kMarco2010})
        .size();
  }

  std::string Totais() {
    return teste::Totais(base.banco(), kMarco2010, kCNPJ);
  }

  // Joins the error and one "line [column=value] rule message" line per occurrence. This serves as
  // failure detail and as the text EntradaRuimERecusadaSemGravar searches.
  static std::string Ocorrencias(const ResultadoImportacao& resultado) {
    std::string texto = resultado.erro;
    for (const auto& o : resultado.ocorrencias)
      texto += std::to_string(o.linha) + " [" + o.coluna + "=" + o.valor +
               "] " + std::to_string(o.regra) + " " + o.mensagem + "\n";
    return texto;
  }

  teste::BaseTemporaria base;
  MesDoCadastro mes;
  TabelaCSV tabela;
  PedidoImportacao pedido;
  std::string pisA, pisB, pisC;
};

TEST_F(ImportacaoMovimentos, ImportaTudoNumaTransacaoERecontaOsTotais) {
  auto resultado =
      Importa({Linha(pisA, "Ana Souza"), Linha(pisB, "Bia Lima", true),
               Linha(pisC, "Caio Reis")});
  EXPECT_EQ(resultado.importadas, 3u) << Ocorrencias(resultado);
  EXPECT_TRUE(resultado.gravado);
  EXPECT_EQ(Movimentos(), 3u);
  EXPECT_EQ(Totais(), "2/1/2");
}

TEST_F(ImportacaoMovimentos, SimulacaoNaoGravaNada) {
  auto resultado =
      Importa({Linha(pisA, "Ana Souza")}, GravacaoImportacao::Simula);
  EXPECT_EQ(resultado.importadas, 1u) << Ocorrencias(resultado);
  EXPECT_FALSE(resultado.gravado);
  EXPECT_EQ(Movimentos(), 0u);
  // Simulation still validates and counts the row, but the totals stay as the fixture left them.
  EXPECT_EQ(Totais(), "0/0/1");
}

TEST_F(ImportacaoMovimentos, RecusaComLinhaColunaValorERegra) {
  // Bumps the last digit, wrapping 9 to 0, so the PIS differs from the one PISValido returned.
  std::string pisErrado = pisB;
  pisErrado.back() =
      pisErrado.back() == '9' ? '0' : static_cast<char>(pisErrado.back() + 1);
  auto resultado =
      Importa({Linha(pisA, "Ana Souza"), Linha(pisErrado, "Bia Lima"),
               Linha(pisC, "Caio Reis", false, "abc")});
  // In the default mode one refused row keeps the whole file out, so the valid first row is not
  // written either.
  EXPECT_EQ(resultado.recusadas, 2u);
  EXPECT_FALSE(resultado.gravado);
  EXPECT_EQ(Movimentos(), 0u) << "uma recusa e nada é gravado";
  ASSERT_EQ(resultado.ocorrencias.size(), 2u) << Ocorrencias(resultado);
  const auto& pis = resultado.ocorrencias[0];
  EXPECT_EQ(pis.linha, 3u);
  EXPECT_EQ(pis.coluna, "PIS");
  EXPECT_EQ(pis.valor, pisErrado);
  EXPECT_GT(pis.regra, 0);
  EXPECT_FALSE(pis.mensagem.empty());
  EXPECT_EQ(resultado.ocorrencias[1].linha, 4u);
  EXPECT_EQ(resultado.ocorrencias[1].coluna, "Salário"_cp);
}

TEST_F(ImportacaoMovimentos, LinhasCorretasSaoGravadasComAsRecusadasDeFora) {
  // LinhasCorretas writes the valid rows and leaves out the refused one, here the row with the
  // three-digit PIS.
  pedido.modo = ModoImportacao::LinhasCorretas;
  auto resultado =
      Importa({Linha(pisA, "Ana Souza"), Linha("123", "Bia Lima")});
  EXPECT_EQ(resultado.importadas, 1u);
  EXPECT_EQ(resultado.recusadas, 1u);
  EXPECT_TRUE(resultado.gravado);
  EXPECT_EQ(Movimentos(), 1u);
  EXPECT_EQ(Totais(), "1/0/2");
}

TEST_F(ImportacaoMovimentos, ControleDeEstoqueVeAsLinhasAnteriores) {
  pedido.modo = ModoImportacao::LinhasCorretas;
  auto resultado =
      Importa({Linha(pisA, "Ana Souza", true), Linha(pisB, "Bia Lima", true),
               Linha(pisC, "Caio Reis")});
  EXPECT_EQ(resultado.importadas, 2u) << Ocorrencias(resultado);
  ASSERT_EQ(resultado.recusadas, 1u);
  EXPECT_EQ(resultado.ocorrencias[0].linha, 3u);
  EXPECT_EQ(Totais(), "1/1/1");
}

// A second run with the same row counts it in jaCadastradas while the new row is imported, leaving
// two movements.
TEST_F(ImportacaoMovimentos, LinhaJaImportadaNaoEntraDeNovo) {
  ASSERT_TRUE(Importa({Linha(pisA, "Ana Souza")}).gravado);
  auto resultado = Importa({Linha(pisA, "Ana Souza"), Linha(pisB, "Bia Lima")});
  EXPECT_EQ(resultado.jaCadastradas, 1u);
  EXPECT_EQ(resultado.importadas, 1u) << Ocorrencias(resultado);
  EXPECT_EQ(Movimentos(), 2u);
  EXPECT_EQ(Totais(), "2/0/3");
}

// A salary of 90.000,00 is refused by default with a message about the question. Setting
// salarioForaDoEsperado in pedido makes the next call accept it.
TEST_F(ImportacaoMovimentos, PerguntasRespondidasPelasEscolhas) {
  const std::string salarioAlto = "90.000,00";
  auto recusado = Importa({Linha(pisA, "Ana Souza", false, salarioAlto)});
  ASSERT_EQ(recusado.recusadas, 1u);
  EXPECT_NE(recusado.ocorrencias[0].mensagem.find("Pergunta respondida"),
            std::string::npos)
      << Ocorrencias(recusado);
  pedido.escolhas.salarioForaDoEsperado = true;
  EXPECT_EQ(Importa({Linha(pisA, "Ana Souza", false, salarioAlto)}).importadas,
            1u);
}

// An admission and a dismissal of one PIS: with novoRegistroMesmoPIS off the second row is
// refused. Simulating that case keeps the database empty for the real run with the choice on.
TEST_F(ImportacaoMovimentos, MesmoPISSoComNovoRegistroEscolhido) {
  const std::vector<std::string> linhas = {Linha(pisA, "Ana Souza"),
                                           Linha(pisA, "Ana Souza", true)};
  pedido.escolhas.novoRegistroMesmoPIS = false;
  auto recusado = Importa(linhas, GravacaoImportacao::Simula);
  ASSERT_EQ(recusado.recusadas, 1u);
  EXPECT_EQ(recusado.ocorrencias[0].mensagem, kPISJaCadastrado);
  pedido.escolhas.novoRegistroMesmoPIS = true;
  EXPECT_EQ(Importa(linhas).importadas, 2u);
}

TEST_F(ImportacaoMovimentos, EntradaRuimERecusadaSemGravar) {
  struct Caso {
    const char* nome;
    std::string cabecalho;
    std::vector<std::string> linhas;
    const char* trecho;
  };
  const std::string outraComp = std::string(kCabecalho) + ";Competência";
  const Caso casos[] = {
      {"cabeçalho sem coluna conhecida", "Foo;Bar", {"1;2"}, "Nenhuma coluna"},
      {"falta campo obrigatório",
       "Estabelecimento;PIS;Nome",
       {"11222333000181;1;A"},
       "Faltam colunas"},
      {"linha repetida",
       kCabecalho,
       {Linha(pisA, "Ana Souza"), Linha(pisA, "Ana Souza")},
       "igual à linha 2"_cp},
      {"outra competência",
       outraComp,
       {Linha(pisA, "Ana Souza") + ";04/2010"},
       "outra competência"_cp},
      {"estabelecimento inválido",
       kCabecalho,
       {"99;" + Linha(pisA, "Ana Souza").substr(19)},
       "Estabelecimento inválido"_cp},
      {"colunas demais",
       kCabecalho,
       {Linha(pisA, "Ana Souza") + ";extra"},
       "mais colunas"},
      {"estabelecimento não cadastrado",
       kCabecalho,
       {"22333444000181" + Linha(pisA, "Ana Souza").substr(18)},
       ""},
  };
  for (const auto& caso : casos) {
    auto resultado =
        Importa(caso.linhas, GravacaoImportacao::Grava, caso.cabecalho);
    EXPECT_FALSE(resultado.gravado) << caso.nome;
    // find of an empty excerpt returns 0, so the unregistered-establishment case passes this check
    // whatever the text says.
    EXPECT_NE(Ocorrencias(resultado).find(caso.trecho), std::string::npos)
        << caso.nome << ": " << Ocorrencias(resultado);
    EXPECT_TRUE(resultado.recusadas > 0 || !resultado.erro.empty())
        << caso.nome;
  }
  // Every case ran against the same database, so zero here shows that no case wrote a movement.
  EXPECT_EQ(Movimentos(), 0u);
}

TEST_F(ImportacaoMovimentos, EstabelecimentoEscolhidoParaOArquivoInteiro) {
  // Dropping the first 16 characters removes "Estabelecimento;" from the header, and substr(19)
  // drops the matching field from the row. The establishment then comes only from pedido.
  std::string semColuna = std::string(kCabecalho).substr(16);
  pedido.tipoEstabelecimento = "1";
  pedido.identificadorEstabelecimento = kCNPJ;
  auto resultado = Importa({Linha(pisA, "Ana Souza").substr(19)},
                           GravacaoImportacao::Grava, semColuna);
  EXPECT_EQ(resultado.importadas, 1u) << Ocorrencias(resultado);
}

TEST_F(ImportacaoMovimentos, AcertoComSeusCampos) {
  // Acerto rows take the extra Atualização and Competência columns, and the admission date is
  // moved into 02/2010, the row's competence.
  pedido.tipo = TipoCadastro::Acerto;
  std::string cabecalho = std::string(kCabecalho) + ";Atualização;Competência";
  std::string linha = Linha(pisA, "Ana Souza");
  linha.replace(linha.find("01/03/2010"), 10, "01/02/2010");
  auto resultado = Importa({linha + ";Inclusão;02/2010"},
                           GravacaoImportacao::Grava, cabecalho);
  EXPECT_EQ(resultado.importadas, 1u) << Ocorrencias(resultado);
  auto acertos = ListaMovimentos(base.banco(), TipoCadastro::Acerto,
                                 {"1", kCNPJ, "", kMarco2010});
  ASSERT_EQ(acertos.size(), 1u);
  // "Inclusão" is expected to be stored as "2". The row keeps competence 201002 though it is
  // listed under the 201003 establishment key.
  EXPECT_EQ(acertos[0][CampoMov::rgAtualizacao], "2");
  EXPECT_EQ(acertos[0].competencia, 201002);
  EXPECT_EQ(Importa({linha + ";Inclusão;02/2010"}, GravacaoImportacao::Grava,
                    cabecalho)
                .jaCadastradas,
            1u);
}

}  // namespace
}  // namespace quv
