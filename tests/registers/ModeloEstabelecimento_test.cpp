/*
 * Drives the establishment register model the way its window would, against a temporary database
 * and a scripted interaction double, for the competence of February 2010. Each test builds the
 * model and types values field by field through Entra, Define and Sai. It then checks the state,
 * the enabled buttons, the messages and focus left in interacao, and the rows written to
 * QUVESTABCAD and QUVESTABESTQ. The helpers build on one another: Identifica picks the type and
 * leaves the identifier, PreencheNovo tabs through every other field, and Inclui adds Grava.
 * Answers to questions must be queued in interacao.respostas before the call that asks them.
 */
#include "registers/ModeloEstabelecimento.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "data/totais_estabelecimento.h"
#include "interacao_teste.h"
#include "registers/quvconestab.h"

namespace quv {
namespace {

using C = CampoEstab;
namespace ce = componente_estab;

// Competence as yyyymm; stock rows saved by these tests carry this value in COMPETENCIA.
constexpr int kCompetencia = 201002;
constexpr const char* kPadaria = "Padaria São João"_cp;
const char kCNPJ[] = "11222333000181";
// Differs from kCNPJ only in its last two digits; used as a second establishment, not the
// declarant's.
const char kOutroCNPJ[] = "11222333000262";
// Exact text expected on a refused deletion; \r separates the lines, as in the model's other
// messages.
const std::string kMensagemExclusao =
    "Exclusão inválida. Já foram incluídas movimentações\rpara este "_cp
    "estabelecimento.";

// The establishment register on a fresh database, in February 2010.
class CadastroEstab : public ::testing::Test {
 protected:
  // Opening in the constructor means every test starts with a model waiting for an identifier,
  // before anything was typed.
  CadastroEstab() { Abre(); }

  // Replaces any earlier model; the database in base keeps whatever was already saved.
  ModeloEstabelecimento& Abre() {
    modelo = std::make_unique<ModeloEstabelecimento>(
        base.banco(), base.dados().referencias(), interacao, kCompetencia);
    return *modelo;
  }

  // Types the identifier and goes on to the company name.
  bool Identifica(const std::string& identificador,
                  const std::string& tipo = "1") {
    // The type must be chosen before typing, because it decides the padding: type "1" with
    // "122233000167" becomes "00122233000167", while a twelve-digit type "2" stays as typed.
    modelo->EscolheTipo(tipo);
    modelo->Entra(C::medidentificador);
    EXPECT_TRUE(modelo->Define(C::medidentificador, identificador));
    // Leaving towards the company name is what triggers identification; leaving towards "&Fechar",
    // a type button or help does not.
    return teste::Mostra(
        modelo->Sai(C::medidentificador, NomeCampo(C::edrazaosocial)),
        interacao);
  }

  // Types a field and tabs to the next one; false when it was refused.
  bool Digita(C campo, const std::string& texto) {
    modelo->Entra(campo);
    EXPECT_TRUE(modelo->Define(campo, texto)) << texto;
    // The next field is the next enumerator, so CampoEstab must follow the tab order;
    // edprimeirodia is the last field and leaves towards the kRgpEncerra group instead.
    auto seguinte = static_cast<C>(static_cast<int>(campo) + 1);
    return teste::Mostra(
        modelo->Sai(campo, campo == C::edprimeirodia ? ce::kRgpEncerra
                                                     : NomeCampo(seguinte)),
        interacao);
  }

  // Every field of a new establishment, accepted.
  void PreencheNovo(const std::string& primeiroDia = "5",
                    const std::string& cnae = "4711302") {
    // Order matters, since each field is checked when leaving towards the next. The mixed-case
    // values exercise normalisation: the name is upper-cased with its accents removed, the UF is
    // upper-cased, the DDD is padded to "0011" and the e-mail is lower-cased.
    const std::pair<C, std::string> valores[] = {
        {C::edrazaosocial, kPadaria},
        {C::edendereco, "Rua A, 100"},
        {C::edbairro, "Centro"},
        {C::medcep, "01001-000"},
        {C::meduf, "sp"},
        {C::medDDD, "11"},
        {C::medtelefone, "3333-4444"},
        {C::edemail, "Loja@Padaria.com.br"},
        {C::dbeCNAE, cnae},
        {C::rgpPorte, "1"},
        {C::edprimeirodia, primeiroDia},
    };
    // On a refusal, the failure output shows the field and the last message, whose first three
    // characters are the message number.
    for (const auto& [campo, texto] : valores)
      ASSERT_TRUE(Digita(campo, texto))
          << NomeCampo(campo) << ": "
          << (interacao.mensagens.empty() ? "" : interacao.mensagens.back());
  }

  // primeiroDia becomes ESTOQUEINICIAL of the new stock row; after Grava the model is back in
  // Identificacao.
  void Inclui(const std::string& identificador, const std::string& tipo = "1",
              const std::string& primeiroDia = "5") {
    ASSERT_TRUE(Identifica(identificador, tipo));
    ASSERT_EQ(modelo->Estado(), EstadoEstab::Novo);
    PreencheNovo(primeiroDia);
    ASSERT_TRUE(teste::Mostra(modelo->Grava(), interacao))
        << interacao.mensagens.back();
  }

  // Reads the first column of the first row as text; "<nenhuma>" when no row comes back, so a
  // missing row never matches an expected value.
  std::string Coluna(const std::string& sql) {
    Comando consulta(base.banco(), sql);
    return consulta.Proxima() ? consulta.Texto(0) : "<nenhuma>";
  }

  // -1 when Escalar yields no value, which keeps a failed query apart from a count of zero.
  std::int64_t Conta(const std::string& sql) {
    return base.banco().Escalar(sql).value_or(-1);
  }

  // Writes the movement row directly, with NUMREG set to the row count plus one, so repeated calls
  // number 1, 2, 3. The stored totals are not touched, which is why EstoqueNuncaNegativo calls
  // RecontaTotaisEstab afterwards.
  void Movimento(const char* tipoMov) {
    base.banco().Executa(
        "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
        "IDENTIFICADOR, PISPASEP, TIPOMOV) VALUES "
        "((SELECT COUNT(*) + 1 FROM QUVMOVCAD), ?, '1', ?, '12345678901', ?)",
        {std::int64_t{kCompetencia}, std::string(kCNPJ), std::string(tipoMov)});
  }

  // Declared before modelo, so the database and the interaction double are destroyed after the
  // model that was built with them.
  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;
  std::unique_ptr<ModeloEstabelecimento> modelo;
};

TEST_F(CadastroEstab, FormasDoIdentificador) {
  struct Caso {
    const char* tipo;
    const char* digitado;
    bool aceito;
    // The identifier field's text after leaving, showing the padding applied even when the value
    // is refused.
    const char* campoDepois;
  } casos[] = {
      {"1", kCNPJ, true, kCNPJ},
      {"1", "122233000167", true, "00122233000167"},
      {"2", "123456789010", true, "123456789010"},
      {"2", "23456789010", false, "023456789010"},
      {"1", "11222333000182", false, "11222333000182"},
      {"1", "", false, ""},
  };
  for (const auto& caso : casos) {
    // Resetting the model and clearing the log give each case an empty window and no leftover
    // messages.
    modelo->Reinicia();
    interacao.Limpa();
    EXPECT_EQ(Identifica(caso.digitado, caso.tipo), caso.aceito)
        << caso.digitado;
    EXPECT_EQ(modelo->Texto(C::medidentificador), caso.campoDepois);
    EXPECT_EQ(modelo->Estado(),
              caso.aceito ? EstadoEstab::Novo : EstadoEstab::Identificacao);
    // A refusal shows exactly one message and gives the focus back to the identifier.
    EXPECT_EQ(interacao.mensagens.size(), caso.aceito ? 0u : 1u);
    if (!caso.aceito) {
      EXPECT_EQ(interacao.focos.back(), "medidentificador") << caso.digitado;
    }
  }
  // Leaving towards "&Fechar" or a type button identifies nothing.
  modelo->Reinicia();
  interacao.Limpa();
  // None of these destinations validates, so even the empty identifier left by Reinicia raises no
  // message.
  for (const char* destino : {ce::kBtnFechar, ce::kRdbCEI, ce::kBtnAjuda})
    EXPECT_TRUE(
        teste::Mostra(modelo->Sai(C::medidentificador, destino), interacao));
  EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(CadastroEstab, CEIGuardadoComZerosNaFrente) {
  // A CEI is saved padded to fourteen digits with "00" in front, and found again when typed with
  // its twelve digits.
  Inclui("123456789010", "2");
  EXPECT_EQ(Coluna("SELECT IDENTIFICADOR FROM QUVESTABCAD"), "00123456789010");
  EXPECT_EQ(Coluna("SELECT TIPOIDENTIFICADOR FROM QUVESTABESTQ"), "2");
  ModeloConEstab lista(base.banco(), kCompetencia, "2");
  ASSERT_EQ(lista.Linhas().size(), 1u);
  EXPECT_EQ(lista.IdentificadorExibido(0), "0012.345.678.901-0");
  ASSERT_TRUE(Identifica("123456789010", "2"));
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Consulta);
}

TEST_F(CadastroEstab, InclusaoGravaCadastroEEstoque) {
  ASSERT_TRUE(Identifica(kCNPJ));
  // "&Gravar" stays disabled until every field PreencheNovo types has a value.
  EXPECT_FALSE(modelo->GravarHabilitado());
  PreencheNovo();
  EXPECT_TRUE(modelo->GravarHabilitado());
  EXPECT_EQ(modelo->Texto(C::edrazaosocial), "PADARIA SAO JOAO");
  EXPECT_EQ(modelo->Texto(C::medDDD), "0011");
  EXPECT_EQ(modelo->Texto(C::edemail), "loja@padaria.com.br");
  ASSERT_TRUE(teste::Mostra(modelo->Grava(), interacao));
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Identificacao);
  EXPECT_TRUE(modelo->Texto(C::edrazaosocial).empty());
  EXPECT_EQ(Coluna("SELECT RAZAOSOCIAL || '|' || ENDERECO || '|' || BAIRRO || "
                   "'|' || CEP || '|' || UF || '|' || DDD || '|' || TELEFONE "
                   "|| '|' || CNAE || '|' || MICROEMPRESA FROM QUVESTABCAD"),
            "PADARIA SAO JOAO|RUA A, 100|CENTRO|01001000|SP|0011|33334444|"
            "4711302|1");
  // The new stock row keeps 5 from the first day, zero admissions and dismissals, PRIMEIRADECLA 2
  // and ALTERACAO 1 for a new establishment.
  EXPECT_EQ(Coluna("SELECT COMPETENCIA || '|' || ESTOQUEINICIAL || '|' || "
                   "TOTALADM || '|' || TOTALDESL || '|' || PRIMEIRADECLA || "
                   "'|' || ALTERACAO FROM QUVESTABESTQ"),
            "201002|5|0|0|2|1");

  ASSERT_TRUE(Identifica(kCNPJ));
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Consulta);
  EXPECT_TRUE(modelo->MostraTotais());
  EXPECT_EQ(modelo->Texto(C::edemail), "loja@padaria.com.br");
  // In Consulta only change, delete and cancel are offered; save and close are not.
  for (const char* botao : {ce::kBtnAlterar, ce::kBtnExcluir, ce::kBtnCancelar})
    EXPECT_TRUE(modelo->Habilitado(botao)) << botao;
  for (const char* botao : {ce::kBtnGravar, ce::kBtnFechar})
    EXPECT_FALSE(modelo->Habilitado(botao)) << botao;
}

TEST_F(CadastroEstab, CamposCriticadosSoAoAvancar) {
  ASSERT_TRUE(Identifica(kCNPJ));
  ASSERT_TRUE(Digita(C::edrazaosocial, "Padaria"));
  // The CEP is set without Entra, and the checks below show that it is only criticised when
  // leaving forward.
  modelo->Define(C::medcep, "10000100");
  for (const char* destino :
       {"edendereco", "edbairro", ce::kBtnCancelar, ce::kBtnAjuda})
    EXPECT_TRUE(teste::Mostra(modelo->Sai(C::medcep, destino), interacao))
        << destino;
  EXPECT_TRUE(interacao.mensagens.empty());
  // Leaving towards the next field, meduf, refuses the CEP with message 036 and keeps the focus on
  // it.
  EXPECT_FALSE(teste::Mostra(modelo->Sai(C::medcep, "meduf"), interacao));
  EXPECT_EQ(interacao.mensagens.back().substr(0, 3), "036");
  EXPECT_EQ(interacao.focos.back(), "medcep");

  struct Caso {
    C campo;
    const char* texto;
    const char* codigo;  // "" when accepted
  } casos[] = {
      {C::edemail, "a b@c.com", "201"}, {C::edemail, "ab@c", "194"},
      {C::medtelefone, "123", "163"},   {C::rgpPorte, "5", "135"},
      {C::edprimeirodia, "", ""},
  };
  // Each case is refused with its three-digit message number, except the empty first day, which is
  // accepted and stored as "0".
  for (const auto& caso : casos) {
    interacao.Limpa();
    std::string achado = Digita(caso.campo, caso.texto)
                             ? ""
                             : interacao.mensagens.back().substr(0, 3);
    EXPECT_EQ(achado, caso.codigo) << caso.texto;
  }
  EXPECT_EQ(modelo->Texto(C::edprimeirodia), "0");
}

// A refusal names the field, the message's number and the text shown; a
// question answered No refuses its field with nothing to show.
TEST_F(CadastroEstab, RecusaTrazCampoNumeroETexto) {
  Inclui(kCNPJ);
  ASSERT_TRUE(Identifica(kCNPJ));
  modelo->Altera();
  modelo->Define(C::medcep, "10000100");
  // Sai alone only returns the refusal; interacao stays empty until teste::Mostra passes it on.
  Aceite cep = modelo->Sai(C::medcep, "meduf");
  ASSERT_FALSE(cep);
  EXPECT_EQ(cep.Recusado().campo, "medcep");
  EXPECT_EQ(cep.Recusado().mensagem, 36);
  EXPECT_EQ(cep.Recusado().texto.substr(0, 6), "036 - ");
  EXPECT_TRUE(interacao.mensagens.empty()) << "the window shows it";

  modelo->Define(C::medcep, "01001000");
  modelo->Define(C::edprimeirodia, "7");
  // The first day changed from 5 to 7 asks a question at Grava; answering No refuses the field
  // with message 0 and no text.
  interacao.respostas = {false};
  Aceite primeiroDia = modelo->Grava();
  ASSERT_FALSE(primeiroDia);
  EXPECT_EQ(primeiroDia.Recusado().campo, "edprimeirodia");
  EXPECT_EQ(primeiroDia.Recusado().mensagem, 0);
  EXPECT_EQ(primeiroDia.Recusado().texto, "");
}

// An empty DDD or phone passes field by field and is caught only at Grava, with 046 or 049 and the
// focus on the empty one.
TEST_F(CadastroEstab, DDDETelefoneJuntosAoGravar) {
  struct Caso {
    const char* ddd;
    const char* telefone;
    const char* codigo;
    const char* foco;
  } casos[] = {
      {"", "33334444", "046", "medDDD"},
      {"11", "", "049", "medtelefone"},
  };
  for (const auto& caso : casos) {
    modelo->Reinicia();
    ASSERT_TRUE(Identifica(kCNPJ));
    PreencheNovo();
    modelo->Define(C::medDDD, caso.ddd);
    modelo->Define(C::medtelefone, caso.telefone);
    interacao.Limpa();
    EXPECT_FALSE(teste::Mostra(modelo->Grava(), interacao));
    EXPECT_EQ(interacao.mensagens.back().substr(0, 3), caso.codigo);
    EXPECT_EQ(interacao.focos.back(), caso.foco);
  }
  // Neither refused save wrote an establishment.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM QUVESTABCAD"), 0);
}

// What "&Gravar" writes in ALTERACAO after each path through the window.
TEST_F(CadastroEstab, CodigoDeAlteracao) {
  struct Caso {
    const char* nome;
    // armazenado is forced into ALTERACAO before "&Alterar"; empty means the establishment is
    // included in this case. The table traces the rules: a new one writes 1, or 3 when closing is
    // answered Yes; a stored 1 becomes 2 after any change, even just passing through the question;
    // a stored 3 stays 3 unless reopening is answered No, which writes 2.
    const char* armazenado;  // "" for a new establishment
    std::function<void(ModeloEstabelecimento&)> passos;
    const char* gravado;
  } casos[] = {
      {"nova", "", [](ModeloEstabelecimento&) {}, "1"},
      {"nova encerrando", "",
       [](ModeloEstabelecimento& m) { m.RespondeEncerra(true); }, "3"},
      {"nova passando pela pergunta", "",
       [](ModeloEstabelecimento& m) { m.EntraEncerra(); }, "1"},
      {"alterada", "1",
       [](ModeloEstabelecimento& m) { m.Define(C::medtelefone, "33335555"); },
       "2"},
      {"alterada passando pela pergunta", "1",
       [](ModeloEstabelecimento& m) { m.EntraEncerra(); }, "2"},
      {"alterada e encerrando", "1",
       [](ModeloEstabelecimento& m) { m.RespondeEncerra(true); }, "3"},
      {"encerrando alterada", "3", [](ModeloEstabelecimento&) {}, "3"},
      {"encerrando passando pela pergunta", "3",
       [](ModeloEstabelecimento& m) { m.EntraEncerra(); }, "3"},
      {"encerrando reaberta", "3",
       [](ModeloEstabelecimento& m) { m.RespondeEncerra(false); }, "2"},
  };
  for (const auto& caso : casos) {
    // Both tables are emptied so each case's Inclui finds no earlier establishment with this CNPJ.
    base.banco().Executa("DELETE FROM QUVESTABCAD");
    base.banco().Executa("DELETE FROM QUVESTABESTQ");
    modelo->Reinicia();
    if (*caso.armazenado) {
      Inclui(kCNPJ);
      // The stored code is forced after the inclusion and before re-identifying, so the model
      // reads it as the state being changed.
      base.banco().Executa("UPDATE QUVESTABESTQ SET ALTERACAO = ?",
                           {std::string(caso.armazenado)});
      ASSERT_TRUE(Identifica(kCNPJ));
      modelo->Altera();
      ASSERT_EQ(modelo->Estado(), EstadoEstab::Alteracao);
    } else {
      ASSERT_TRUE(Identifica(kCNPJ));
      PreencheNovo();
    }
    caso.passos(*modelo);
    ASSERT_TRUE(teste::Mostra(modelo->Grava(), interacao)) << caso.nome;
    EXPECT_EQ(Coluna("SELECT ALTERACAO FROM QUVESTABESTQ"), caso.gravado)
        << caso.nome;
  }
}

TEST_F(CadastroEstab, ExclusaoRecusadaComMovimentosOuAcertos) {
  struct Caso {
    const char* nome;
    const char* preparo;
    // Only the establishment with no movement, no stored total and no correction row may be
    // deleted, even with the confirmation answered Yes.
    bool excluido;
  } casos[] = {
      {"sem movimento", "", true},
      {"uma admissão", "mov10", false},
      {"um desligamento", "mov31", false},
      {"total guardado", "UPDATE QUVESTABESTQ SET TOTALDESL = 1", false},
      {"um acerto",
       "INSERT INTO QUVCADACERTO (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
       "IDENTIFICADOR) VALUES (1, 200912, '1', '11222333000181')",
       false},
  };
  for (const auto& caso : casos) {
    for (const char* tabela :
         {"QUVESTABCAD", "QUVESTABESTQ", "QUVMOVCAD", "QUVCADACERTO"})
      base.banco().Executa(std::string("DELETE FROM ") + tabela);
    modelo->Reinicia();
    Inclui(kCNPJ);
    std::string preparo = caso.preparo;
    // "movNN" means a movement of type NN written through Movimento; any other non-empty text is
    // run as SQL.
    if (preparo.rfind("mov", 0) == 0)
      Movimento(preparo.substr(3).c_str());
    else if (!preparo.empty())
      base.banco().Executa(preparo);
    ASSERT_TRUE(Identifica(kCNPJ));
    interacao.Limpa();
    interacao.respostas = {true};
    EXPECT_EQ(modelo->Exclui(), caso.excluido) << caso.nome;
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QUVESTABCAD"), caso.excluido ? 0 : 1)
        << caso.nome;
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QUVESTABESTQ"), caso.excluido ? 0 : 1)
        << caso.nome;
    if (!caso.excluido) {
      // A blocked deletion shows only the refusal text, and nothing else.
      EXPECT_EQ(interacao.mensagens,
                std::vector<std::string>{kMensagemExclusao})
          << caso.nome;
    }
  }
}

TEST_F(CadastroEstab, ExclusaoNegadaNaoApaga) {
  Inclui(kCNPJ);
  ASSERT_TRUE(Identifica(kCNPJ));
  interacao.respostas = {false};
  // Answering No to the confirmation keeps both rows and leaves the model in Consulta.
  EXPECT_FALSE(modelo->Exclui());
  EXPECT_EQ(interacao.perguntas,
            std::vector<std::string>{"Confirma exclusão?"_cp});
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM QUVESTABCAD"), 1);
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Consulta);
}

// The first day plus the month's admissions minus its dismissals never
// falls below zero, at the field's exit as at the save.
TEST_F(CadastroEstab, EstoqueNuncaNegativo) {
  // With a first day of 9, one admission and five dismissals, the final stock is 9 + 1 - 5 = 5
  // once RecontaTotaisEstab has recounted the rows Movimento wrote.
  Inclui(kCNPJ, "1", "9");
  Movimento("10");
  for (int i = 0; i < 5; ++i) Movimento("31");
  RecontaTotaisEstab(base.banco(), kCompetencia, "1", kCNPJ);
  ASSERT_TRUE(Identifica(kCNPJ));
  EXPECT_EQ(modelo->EstoqueFinal(), 5);
  modelo->Altera();
  struct Caso {
    const char* primeiroDia;
    bool aceito;
  } casos[] = {{"3", false}, {"4", true}, {"10", true}, {"0", false}};
  for (const auto& caso : casos) {
    interacao.Limpa();
    EXPECT_EQ(Digita(C::edprimeirodia, caso.primeiroDia), caso.aceito)
        << caso.primeiroDia;
    if (!caso.aceito) {
      EXPECT_EQ(interacao.mensagens.back().substr(0, 3), "112");
    }
  }
  modelo->Define(C::edprimeirodia, "3");
  // The Yes answers the first-day question, and the save still fails on the same stock rule,
  // leaving 9 stored.
  interacao.respostas = {true};
  EXPECT_FALSE(teste::Mostra(modelo->Grava(), interacao));
  EXPECT_EQ(interacao.mensagens.back().substr(0, 3), "112");
  EXPECT_EQ(Coluna("SELECT ESTOQUEINICIAL FROM QUVESTABESTQ"), "9");
}

TEST_F(CadastroEstab, PrimeiroDiaAlteradoPergunta) {
  Inclui(kCNPJ);
  ASSERT_TRUE(Identifica(kCNPJ));
  modelo->Altera();
  modelo->Define(C::edprimeirodia, "7");
  // No restores the stored first day, 5, puts the focus back on the field and leaves ALTERACAO at
  // 1.
  interacao.respostas = {false};
  EXPECT_FALSE(teste::Mostra(modelo->Grava(), interacao));
  EXPECT_EQ(modelo->Texto(C::edprimeirodia), "5");
  EXPECT_EQ(interacao.focos.back(), "edprimeirodia");
  EXPECT_EQ(Coluna("SELECT ALTERACAO FROM QUVESTABESTQ"), "1");

  modelo->Define(C::edprimeirodia, "7");
  interacao.respostas = {true};
  EXPECT_TRUE(teste::Mostra(modelo->Grava(), interacao));
  // The concatenation reads first day 7 followed by ALTERACAO 2.
  EXPECT_EQ(Coluna("SELECT ESTOQUEINICIAL || ALTERACAO FROM QUVESTABESTQ"),
            "72");
}

// The whole save is one transaction: a recount that fails leaves nothing
// written, numbering included.
TEST_F(CadastroEstab, FalhaNaRecontagemDesfazTudo) {
  // Numbering counters kept in TABELAS for the establishment tables, captured so the test can show
  // that a failed save does not advance them.
  std::string numeracao = Coluna(
      "SELECT group_concat(VALOR) FROM TABELAS WHERE TABELA LIKE 'QUVESTAB%'");
  ASSERT_TRUE(Identifica(kCNPJ));
  PreencheNovo();
  // Renaming the movement-type table makes the recount inside Grava fail after the establishment
  // rows would have been written.
  base.banco().Executa("ALTER TABLE TABTIPOMOV RENAME TO TABTIPOMOV_X");
  EXPECT_FALSE(teste::Mostra(modelo->Grava(), interacao));
  EXPECT_EQ(interacao.tipos.back(), TipoMensagem::Erro);
  EXPECT_NE(interacao.mensagens.back().find("Nada foi gravado"),
            std::string::npos);
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Novo);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM QUVESTABCAD"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM QUVESTABESTQ"), 0);
  EXPECT_EQ(Coluna("SELECT group_concat(VALOR) FROM TABELAS WHERE TABELA "
                   "LIKE 'QUVESTAB%'"),
            numeracao);
}

TEST_F(CadastroEstab, Reativacao) {
  // The establishment was closed (ALTERACAO 3) in 12/2009 with an initial stock of 4 and 4
  // dismissals, so identifying it in 02/2010 asks about reactivating it.
  base.banco().Executa(
      "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
      "RAZAOSOCIAL, ENDERECO, CEP, UF, CNAE, MICROEMPRESA) VALUES "
      "(1, '1', ?, 'PADARIA', 'RUA A, 1', '01001000', 'SP', '4711302', '2')",
      {std::string(kCNPJ)});
  base.banco().Executa(
      "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
      "ALTERACAO) VALUES (1, 200912, '1', ?, 4, 0, 4, '1', '3')",
      {std::string(kCNPJ)});
  // Refusing reactivation refuses the identification and writes no row for the new competence.
  interacao.respostas = {false};
  EXPECT_FALSE(Identifica(kCNPJ));
  ASSERT_EQ(interacao.perguntas.size(), 1u);
  EXPECT_EQ(interacao.perguntas[0],
            "Este estabelecimento encerrou suas\ratividades na competência "
            "12/2009.\rDeseja reativar este estabelecimento ?"_cp);
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Identificacao);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM QUVESTABESTQ"), 1);

  interacao.respostas = {true};
  ASSERT_TRUE(Identifica(kCNPJ));
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Consulta);
  EXPECT_EQ(modelo->Encerra(), std::optional<bool>(false));
  EXPECT_EQ(modelo->Texto(C::edprimeirodia), "0");
  // Reactivation writes a 201002 row with stock, admissions and dismissals at 0, PRIMEIRADECLA 2
  // and ALTERACAO 1, read together as "00021".
  EXPECT_EQ(Coluna("SELECT ESTOQUEINICIAL || TOTALADM || TOTALDESL || "
                   "PRIMEIRADECLA || ALTERACAO FROM QUVESTABESTQ WHERE "
                   "COMPETENCIA = 201002"),
            "00021");
}

TEST_F(CadastroEstab, EstabelecimentoDoDeclarante) {
  // Makes kCNPJ the declarant's own establishment in QuvD00.
  base.banco().Executa(
      "UPDATE QuvD00 SET TpIdent = '1', Identificador = ?, RazaoSoc = "
      "'MERCADO DO DECLARANTE', Endereco = 'RUA B, 2', Cep = '01001000', "
      "Uf = 'SP'",
      {std::string(kCNPJ)});
  ASSERT_TRUE(Identifica(kCNPJ));
  // Identifying the declarant's establishment marks it authorised and fills the company name and
  // UF from QuvD00.
  EXPECT_TRUE(modelo->Autorizado());
  EXPECT_EQ(modelo->Texto(C::edrazaosocial), "MERCADO DO DECLARANTE");
  EXPECT_EQ(modelo->Texto(C::meduf), "SP");
  PreencheNovo();
  ASSERT_TRUE(teste::Mostra(modelo->Grava(), interacao));
  // Saving it also writes the typed name and address back to QuvD00.
  EXPECT_EQ(Coluna("SELECT RazaoSoc || '|' || Endereco FROM QuvD00"),
            "PADARIA SAO JOAO|RUA A, 100");

  modelo->Reinicia();
  ASSERT_TRUE(Identifica(kOutroCNPJ));
  // Any other CNPJ is not authorised and starts with empty fields.
  EXPECT_FALSE(modelo->Autorizado());
  EXPECT_TRUE(modelo->Texto(C::edrazaosocial).empty());
}

// The CNAE remembered at "&Alterar" asks about a change of activity of
// that establishment only: the reset forgets it.
TEST_F(CadastroEstab, CorrespondenciaDoCnae) {
  Inclui(kCNPJ);
  ASSERT_TRUE(Identifica(kCNPJ));
  modelo->Altera();
  struct Caso {
    const char* cnae;
    bool resposta;
    bool perguntou;
    bool aceito;
  } casos[] = {
      {"4711301", false, false, true},
      {"4712100", false, true, false},
      {"4712100", true, true, true},
  };
  for (const auto& caso : casos) {
    interacao.Limpa();
    interacao.respostas = {caso.resposta};
    EXPECT_EQ(Digita(C::dbeCNAE, caso.cnae), caso.aceito) << caso.cnae;
    EXPECT_EQ(interacao.perguntas.size(), caso.perguntou ? 1u : 0u);
    if (caso.perguntou) {
      EXPECT_EQ(interacao.titulosPergunta.back(), "Atenção"_cp);
    }
  }
  // The Yes confirms the cancel, whose reset must forget the remembered CNAE, so the new
  // establishment below is asked nothing.
  interacao.respostas = {true};
  ASSERT_TRUE(modelo->Cancela());
  ASSERT_TRUE(Identifica(kOutroCNPJ));
  interacao.Limpa();
  PreencheNovo("5", "0111301");
  EXPECT_TRUE(interacao.perguntas.empty());
}

TEST_F(CadastroEstab, CancelarSoPerguntaDepoisDeMudanca) {
  // With nothing identified there is nothing to cancel, and no question is asked.
  EXPECT_FALSE(modelo->Cancela());
  ASSERT_TRUE(Identifica(kCNPJ));
  interacao.respostas = {false};
  EXPECT_FALSE(modelo->Cancela());
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Novo);
  interacao.respostas = {true};
  EXPECT_TRUE(modelo->Cancela());
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Identificacao);
  // The cancel question is asked only after an identification; confirming it returns to
  // Identificacao with the focus on the identifier.
  EXPECT_EQ(interacao.perguntas.back(),
            "Deseja realmente cancelar a operação ?"_cp);
  EXPECT_EQ(modelo->TomaFoco(), "medidentificador");
}

TEST_F(CadastroEstab, ConsultaListaPorRazaoSocial) {
  Inclui(kOutroCNPJ);
  ASSERT_TRUE(Identifica(kCNPJ));
  // Saved second but named "ARMAZEM", so it comes first in the list, which is ordered by company
  // name.
  PreencheNovo();
  modelo->Define(C::edrazaosocial, "ARMAZEM");
  ASSERT_TRUE(teste::Mostra(modelo->Grava(), interacao));
  modelo->Entra(C::medidentificador);
  EXPECT_TRUE(modelo->ConsultaEstabHabilitada());
  ModeloConEstab lista(base.banco(), kCompetencia, "1");
  ASSERT_EQ(lista.Linhas().size(), 2u);
  EXPECT_EQ(lista.Linhas()[0].razaoSocial, "ARMAZEM");
  EXPECT_EQ(lista.IdentificadorExibido(0), "11.222.333/0001-81");
  // A list is limited to its identifier type; no CEI was saved.
  EXPECT_TRUE(ModeloConEstab(base.banco(), kCompetencia, "2").Linhas().empty());

  // Choosing from the list identifies that establishment directly, enters Consulta and disables
  // the lookup.
  ASSERT_TRUE(teste::Mostra(
      modelo->EscolheEstabelecimento(lista.Identificador(0)), interacao));
  EXPECT_EQ(modelo->Estado(), EstadoEstab::Consulta);
  EXPECT_EQ(modelo->Texto(C::edrazaosocial), "ARMAZEM");
  EXPECT_FALSE(modelo->ConsultaEstabHabilitada());
}

}  // namespace
}  // namespace quv
