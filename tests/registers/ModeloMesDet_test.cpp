/*
 * Tests the monthly movement and correction register model with the clock fixed on 5 March 2010
 * and competence 201003. Each test inserts an establishment with a chosen initial stock and opens
 * the model as a Movimento or an Acerto register. It identifies the CNPJ and then includes,
 * changes or deletes employee rows. The checks cover the stock totals read back by teste::Totais
 * as admissions/dismissals/final stock, the questions asked, the messages and the focus. Cases
 * whose starting database differs build their own BaseTemporaria, InteracaoTeste and model inside
 * the loop, so no state passes from one case to the next.
 */
#include "registers/ModeloMesDet.h"

#include <gtest/gtest.h>

#include <map>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "data/banco_teste.h"
#include "interacao_teste.h"
#include "registers/cadastro_teste.h"

namespace quv {
namespace {

using C = CampoMov;
using Valores = std::map<CampoMov, std::string>;

const char* const kCNPJ = "11222333000181";
// Competence as yyyymm; parametros gives the same month as "201003" and "032010".
constexpr int kMarco2010 = 201003;

// An admission of the month that every rule accepts.
Valores Admissao(const std::string& pis) {
  // Type 10 admitted on 01/03/2010, inside the competence, with a salary well above the minimum
  // wage set in parametros.
  return {{C::medPISPASEP, pis},
          {C::edNome, "JOSE DA SILVA"},
          {C::medTipoMov, "10"},
          {C::rgSexo, "1"},
          {C::medNascimento, "15061980"},
          {C::medCBO, "411005"},
          {C::medInstrucao, "07"},
          {C::edSalario, "1.500,00"},
          {C::medHoras, "44"},
          {C::medAdmissao, "01032010"},
          {C::medCTPS, "12345"},
          {C::medSerieCTPS, "A1"},
          {C::medUFCTPS, "SP"},
          {C::medRacaCor, "2"},
          {C::rgDeficiencia, "2"},
          {C::rgAprendiz, "2"}};
}

// A dismissal on the 10th of the month of an employee admitted in 2008.
Valores Desligamento(const std::string& pis) {
  // Type 31 with the dismissal day set; the admission moves to 2008 so it comes before the
  // dismissal.
  Valores valores = Admissao(pis);
  valores[C::medTipoMov] = "31";
  valores[C::medDiaDesl] = "10";
  valores[C::medAdmissao] = "01022008";
  return valores;
}

// A correction of February 2010 adding an admission.
Valores Acerto(const std::string& pis) {
  // The correction's competence is typed as mmyyyy, "022010", with the admission inside that
  // month; it is saved as 201002.
  Valores valores = Admissao(pis);
  valores[C::medAdmissao] = "01022010";
  valores[C::medCompetencia] = "022010";
  valores[C::rgAtualizacao] = "2";
  return valores;
}

class CadastroMesDet : public ::testing::Test {
 protected:
  CadastroMesDet() {
    // Fixing today's date keeps checks that depend on the date reproducible, such as ages and
    // competences later than the current one.
    DefineHoje(Data{5, 3, 2010});
    parametros.DataSistema = "05/03/2010";
    parametros.Competencia = "201003";
    parametros.CompetenciaMesAno = "032010";
    // Half of this wage, 255,00, is the limit used by AprendizComMeioSalario.
    parametros.SalarioMinimo = "510,00";
    // Two distinct employees, built by teste::PISValido from the digits given.
    pisA = teste::PISValido("1204567890");
    pisB = teste::PISValido("1205678901");
  }
  // Restores the real clock so the fixed date does not leak into other tests.
  ~CadastroMesDet() override { DefineHoje(std::nullopt); }

  void Estabelecimento(std::int64_t estoque,
                       const std::string& alteracao = "1") {
    teste::InsereEstabelecimento(base.banco(), "1", kCNPJ, kMarco2010, estoque,
                                 alteracao);
  }

  // Replaces any earlier model and identifies the CNPJ typed with its mask; rows already saved in
  // base remain.
  ModeloMesDet& Abre(TipoCadastro tipo) {
    modelo = std::make_unique<ModeloMesDet>(
        tipo, base.banco(), base.dados().referencias(), parametros, interacao);
    EXPECT_TRUE(modelo->DefineIdentificador("11.222.333/0001-81"));
    EXPECT_TRUE(teste::Mostra(modelo->Identifica(), interacao)) << Mensagens();
    return *modelo;
  }

  // Includes one row with the values: true when saved.
  bool Inclui(const Valores& valores) {
    // Incluir is needed only from Consulta; after a save the model stays in Inclusao, so
    // consecutive calls go straight to the fields.
    if (modelo->Estado() == EstadoMesDet::Consulta) {
      EXPECT_TRUE(modelo->Incluir());
    }
    for (const auto& [campo, texto] : valores)
      EXPECT_TRUE(modelo->Define(campo, texto)) << NomeCampo(campo);
    // Checked before saving, so a missing mandatory value fails here instead of inside Grava.
    EXPECT_TRUE(modelo->GravarHabilitado());
    return teste::Mostra(modelo->Grava(), interacao);
  }

  std::string Mensagens() const {
    std::string todas;
    for (const auto& m : interacao.mensagens) todas += m + "\n";
    return todas;
  }

  std::string Totais() {
    return teste::Totais(base.banco(), kMarco2010, kCNPJ);
  }

  std::int64_t Linhas(const char* tabela) {
    // Dereferences the result without checking, so it must only be given an existing table.
    return *base.banco().Escalar(std::string("SELECT COUNT(*) FROM ") + tabela);
  }

  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao{true};
  MesDoCadastro parametros;
  std::unique_ptr<ModeloMesDet> modelo;
  std::string pisA, pisB;
};

TEST_F(CadastroMesDet, IdentificacaoRecusaOQueNaoServe) {
  struct Caso {
    const char* nome;
    std::int64_t estoque;  // -1: no stock row
    TipoCadastro tipo;
    const char* digitado;
    bool aceito;
    const char* mensagem;
  };
  // Without a stock row for the month a movement register is refused, but a correction register is
  // not. An unknown CNPJ and a wrong last digit are refused too; for the last one only the count
  // of messages is checked, not the text.
  const Caso casos[] = {
      {"sem estoque no mes", -1, TipoCadastro::Movimento, kCNPJ, false,
       "Erro no controle de estoque deste Estabelecimento."},
      {"acerto dispensa o estoque", -1, TipoCadastro::Acerto, kCNPJ, true, ""},
      {"nao cadastrado", 3, TipoCadastro::Movimento, "11444777000161", false,
       "Estabelecimento não cadastrado."},
      {"digito errado", 3, TipoCadastro::Movimento, "11222333000182", false,
       ""},
  };
  for (const Caso& caso : casos) {
    // A fresh database per case, because the presence of the stock row is what varies.
    teste::BaseTemporaria outra;
    teste::InsereEstabelecimento(outra.banco(), "1", kCNPJ, kMarco2010,
                                 caso.estoque);
    teste::InteracaoTeste respostas;
    ModeloMesDet m(caso.tipo, outra.banco(), outra.dados().referencias(),
                   parametros, respostas);
    ASSERT_TRUE(m.DefineIdentificador(caso.digitado));
    // Leaving the identifier towards "&Incluir" is what triggers identification here.
    EXPECT_EQ(teste::Mostra(m.SaiIdentificador(mesdet::kBtnIncluir), respostas),
              caso.aceito)
        << caso.nome;
    EXPECT_EQ(m.Estado(), caso.aceito ? EstadoMesDet::Consulta
                                      : EstadoMesDet::Identificacao);
    if (!caso.aceito) {
      ASSERT_EQ(respostas.mensagens.size(), 1u) << caso.nome;
      if (*caso.mensagem) {
        EXPECT_EQ(respostas.mensagens[0], Utf8ParaCp1252(caso.mensagem))
            << caso.nome;
      }
      EXPECT_EQ(respostas.focos.back(), mesdet::kMedIdentificador);
    }
  }
}

// A CEI is typed with its twelve digits and found with "00" in front.
TEST_F(CadastroMesDet, CEIDigitadoComDozeDigitos) {
  const std::string cei = teste::CEIValido("12345678901");
  // The CEI is stored with "00" in front, while the user types only its twelve digits.
  teste::InsereEstabelecimento(base.banco(), "2", "00" + cei, kMarco2010, 1);
  ModeloMesDet m(TipoCadastro::Movimento, base.banco(),
                 base.dados().referencias(), parametros, interacao);
  m.EscolheTipo("2");
  EXPECT_EQ(m.Mestre().MascaraIdentificador(), "99999.99999-99;0;_");
  // Thirteen digits do not fit the CEI field and are refused as typed.
  EXPECT_FALSE(m.DefineIdentificador("1" + cei));
  ASSERT_TRUE(m.DefineIdentificador(cei.substr(0, 5) + "." + cei.substr(5, 5) +
                                    "-" + cei.substr(10)));
  EXPECT_TRUE(teste::Mostra(m.SaiIdentificador(mesdet::kGrid), interacao))
      << Mensagens();
  EXPECT_EQ(m.Mestre().Estabelecimento()->estoqueFinal, 1);
  ASSERT_EQ(m.Mestre().Estabelecimentos().size(), 1u);
  EXPECT_EQ(m.Mestre().Estabelecimentos()[0].identificador, "00" + cei);
  // Leaving towards a type button or "&Fechar" does not identify.
  m.EntraIdentificador();
  // Leaving towards "&Fechar" returns false and leaves the model waiting for an identifier.
  EXPECT_FALSE(
      teste::Mostra(m.SaiIdentificador(mesdet::kBtnFechar), interacao));
  EXPECT_EQ(m.Estado(), EstadoMesDet::Identificacao);
}

TEST_F(CadastroMesDet, AutorizadoComparaTipoEIdentificador) {
  Estabelecimento(3);
  struct Caso {
    const char* tipo;
    const char* identificador;
    bool autorizado;
  };
  // Authorisation needs both the type and the identifier of QuvD00 to match; either one alone is
  // not enough.
  for (const Caso& caso : {Caso{"1", kCNPJ, true}, Caso{"2", kCNPJ, false},
                           Caso{"1", "11444777000161", false}}) {
    base.banco().Executa(
        "UPDATE QuvD00 SET TpIdent = ?, Identificador = ?",
        {std::string(caso.tipo), std::string(caso.identificador)});
    Abre(TipoCadastro::Movimento);
    EXPECT_EQ(modelo->Mestre().Estabelecimento()->autorizado, caso.autorizado)
        << caso.tipo << " " << caso.identificador;
  }
}

TEST_F(CadastroMesDet, CadaGravacaoEExclusaoRecontaOsTotais) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  EXPECT_FALSE(modelo->Habilitado(mesdet::kBtnAlterar));
  ASSERT_TRUE(Inclui(Admissao(pisA))) << Mensagens();
  EXPECT_EQ(modelo->Estado(), EstadoMesDet::Inclusao);
  // Initial stock 2 plus the admission gives a final stock of 3, and the model rereads it after
  // each save.
  EXPECT_EQ(modelo->Mestre().Estabelecimento()->estoqueFinal, 3);
  ASSERT_TRUE(Inclui(Desligamento(pisB))) << Mensagens();
  // One admission and one dismissal: 2 + 1 - 1 = 2.
  EXPECT_EQ(Totais(), "1/1/2");

  ASSERT_TRUE(modelo->Cancelar());
  ASSERT_EQ(modelo->Mestre().Lista().size(), 2u);
  EXPECT_TRUE(modelo->Habilitado(mesdet::kBtnExcluir));
  // The totals after deleting show that row 1 is the dismissal: 1/0/3.
  modelo->Seleciona(1);
  interacao.respostas = {true};
  EXPECT_TRUE(modelo->Excluir());
  EXPECT_EQ(interacao.perguntas.back(), "Confirma exclusão?"_cp);
  EXPECT_EQ(Totais(), "1/0/3");
  ASSERT_EQ(modelo->Mestre().Lista().size(), 1u);

  interacao.respostas = {false};
  // Refusing the confirmation keeps the remaining row.
  EXPECT_FALSE(modelo->Excluir());
  EXPECT_EQ(Linhas("QUVMOVCAD"), 1);
}

// Columns left null by an older import do not stop a change or a deletion:
// the row is found by its NUMREG.
TEST_F(CadastroMesDet, AlteraEExcluiPeloNumReg) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  ASSERT_TRUE(Inclui(Admissao(pisA)));
  // Emptying columns the row was saved with proves that changes and deletions do not match on
  // them.
  base.banco().Executa("UPDATE QUVMOVCAD SET CPF = NULL, CEP = NULL");
  ASSERT_TRUE(modelo->Cancelar());
  ASSERT_TRUE(modelo->Alterar());
  // During a change the PIS/PASEP is locked; it identifies the employee.
  EXPECT_FALSE(modelo->CampoHabilitado(C::medPISPASEP));
  EXPECT_TRUE(modelo->Define(C::edNome, "JOSE DOS SANTOS"));
  ASSERT_TRUE(teste::Mostra(modelo->Grava(), interacao)) << Mensagens();
  EXPECT_EQ(modelo->Estado(), EstadoMesDet::Consulta);
  ASSERT_EQ(modelo->Mestre().Lista().size(), 1u);
  EXPECT_EQ(modelo->Mestre().Lista()[0][C::edNome], "JOSE DOS SANTOS");
  EXPECT_TRUE(modelo->Excluir());
  EXPECT_EQ(Linhas("QUVMOVCAD"), 0);
  EXPECT_EQ(Totais(), "0/0/2");
}

// Final stock never goes below zero: a dismissal without stock is refused
// on leaving the type and again at "&Gravar" (the exit can be skipped by
// moving back), and so is an admission changed into a dismissal.
TEST_F(CadastroMesDet, DesligamentoSemEstoqueRecusado) {
  struct Caso {
    std::int64_t estoque;
    bool aceito;
  };
  // Stock 0 minus a dismissal would be -1, so it is refused with 112 at both checks; stock 1 gives
  // 0 and is saved as 0/1/0.
  for (const Caso& caso : {Caso{0, false}, Caso{1, true}}) {
    teste::BaseTemporaria outra;
    teste::InsereEstabelecimento(outra.banco(), "1", kCNPJ, kMarco2010,
                                 caso.estoque);
    teste::InteracaoTeste respostas(true);
    ModeloMesDet m(TipoCadastro::Movimento, outra.banco(),
                   outra.dados().referencias(), parametros, respostas);
    m.DefineIdentificador(kCNPJ);
    ASSERT_TRUE(teste::Mostra(m.Identifica(), respostas));
    ASSERT_TRUE(m.Incluir());
    for (const auto& [campo, texto] : Desligamento(pisA))
      m.Define(campo, texto);
    // Leaving the type towards the dismissal day is the first check; Grava repeats it for the case
    // where the user moved back instead.
    EXPECT_EQ(teste::Mostra(m.Sai(C::medTipoMov, NomeCampo(C::medDiaDesl)),
                            respostas),
              caso.aceito);
    EXPECT_EQ(teste::Mostra(m.Grava(), respostas), caso.aceito);
    if (!caso.aceito) {
      EXPECT_EQ(respostas.mensagens.back().substr(0, 3), "112");
      EXPECT_EQ(respostas.focos.back(), NomeCampo(C::medTipoMov));
    }
    EXPECT_EQ(teste::Totais(outra.banco(), kMarco2010, kCNPJ),
              caso.aceito ? "0/1/0" : "0/0/0");
  }
}

// The admission first raises stock 0 to 1. Changing it into a dismissal would give 0 - 1 = -1, so
// it is refused and the totals stay 1/0/1. With stock 1 the result is 1 - 1 = 0, giving 0/1/0.
TEST_F(CadastroMesDet, AdmissaoTrocadaPorDesligamentoPrecisaDeEstoque) {
  struct Caso {
    std::int64_t estoque;
    bool aceito;
  };
  for (const Caso& caso : {Caso{0, false}, Caso{1, true}}) {
    teste::BaseTemporaria outra;
    teste::InsereEstabelecimento(outra.banco(), "1", kCNPJ, kMarco2010,
                                 caso.estoque);
    teste::InteracaoTeste respostas(true);
    ModeloMesDet m(TipoCadastro::Movimento, outra.banco(),
                   outra.dados().referencias(), parametros, respostas);
    m.DefineIdentificador(kCNPJ);
    ASSERT_TRUE(teste::Mostra(m.Identifica(), respostas));
    ASSERT_TRUE(m.Incluir());
    for (const auto& [campo, texto] : Admissao(pisA)) m.Define(campo, texto);
    ASSERT_TRUE(teste::Mostra(m.Grava(), respostas));
    ASSERT_TRUE(m.Cancelar());
    ASSERT_TRUE(m.Alterar());
    m.Define(C::medTipoMov, "31");
    m.Define(C::medDiaDesl, "10");
    m.Define(C::medAdmissao, "01022008");
    EXPECT_EQ(teste::Mostra(m.Grava(), respostas), caso.aceito) << caso.estoque;
    std::string esperado = caso.aceito ? "0/1/0" : "1/0/1";
    EXPECT_EQ(teste::Totais(outra.banco(), kMarco2010, kCNPJ), esperado);
  }
}

TEST_F(CadastroMesDet, SalarioGuardadoComoDigitado) {
  struct Caso {
    const char* digitado;
    const char* guardado;  // "" when refused
    const char* mensagem;
  };
  // Input is stored as Brazilian currency text with a thousands dot and two decimals: "1500.5"
  // reads the dot as the decimal point and becomes "1.500,50", above 999.999,99 is refused, and
  // three decimals are refused.
  const Caso casos[] = {
      {"1500", "1.500,00", ""},
      {"1500,5", "1.500,50", ""},
      {"1.500,00", "1.500,00", ""},
      {"1500.5", "1.500,50", ""},
      {"999999,99", "999.999,99", ""},
      {"1000000", "", "Este valor não pode ser maior que R$ 999.999,99."},
      {"1,234", "",
       "Informe o salário com no máximo duas casas decimais, "
       "como 1.518,00."},
  };
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  for (const Caso& caso : casos) {
    interacao.Limpa();
    // Only the first case starts from Consulta; after a save the model is already in Inclusao and
    // Incluir may return false.
    ASSERT_TRUE(modelo->Incluir() ||
                modelo->Estado() == EstadoMesDet::Inclusao);
    for (const auto& [campo, texto] : Admissao(pisA))
      modelo->Define(campo, texto);
    ASSERT_TRUE(modelo->Define(C::edSalario, caso.digitado)) << caso.digitado;
    bool aceito = teste::Mostra(
        modelo->Sai(C::edSalario, NomeCampo(C::medHoras)), interacao);
    EXPECT_EQ(aceito, *caso.guardado != 0) << caso.digitado;
    if (!aceito) {
      EXPECT_EQ(interacao.mensagens.back(), Utf8ParaCp1252(caso.mensagem));
      continue;
    }
    EXPECT_EQ(modelo->Texto(C::edSalario), caso.guardado);
    // Answers queued for any confirmations the save may ask.
    interacao.respostas = {true, true, true};
    ASSERT_TRUE(teste::Mostra(modelo->Grava(), interacao)) << Mensagens();
    Comando gravado(base.banco(),
                    "SELECT REMUNERACAO FROM QUVMOVCAD ORDER BY NUMREG DESC");
    ASSERT_TRUE(gravado.Proxima());
    EXPECT_EQ(gravado.Texto(0), caso.guardado);
  }
}

// Stock 5: an admission, a dismissal on the 2nd and a type 20 readmission on the 3rd form a
// consistent sequence and raise no notice.
TEST_F(CadastroMesDet, AlternanciaAvisaEGravaMesmoAssim) {
  Estabelecimento(5);
  Abre(TipoCadastro::Movimento);
  ASSERT_TRUE(Inclui(Admissao(pisA)));
  Valores desligamento = Desligamento(pisA);
  desligamento[C::medDiaDesl] = "02";
  ASSERT_TRUE(Inclui(desligamento));
  Valores readmissao = Admissao(pisA);
  readmissao[C::medTipoMov] = "20";
  readmissao[C::medAdmissao] = "03032010";
  ASSERT_TRUE(Inclui(readmissao)) << Mensagens();
  EXPECT_TRUE(interacao.tipos.empty()) << Mensagens();

  // Repeating the readmission for the same PIS/PASEP is inconsistent: it shows one notice of type
  // Atencao but is still saved.
  ASSERT_TRUE(Inclui(readmissao));
  ASSERT_EQ(interacao.tipos.size(), 1u);
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Atencao);
  EXPECT_EQ(interacao.mensagens[0].rfind(
                "Inconsistência de Movimentações para este PIS/PASEP."_cp, 0),
            0u);
  EXPECT_EQ(Linhas("QUVMOVCAD"), 4);
  // Three admissions (10, 20, 20) and one dismissal: 5 + 3 - 1 = 7.
  EXPECT_EQ(Totais(), "3/1/7");
}

// Below half the minimum wage with 13 hours or more: accepted silently for
// an apprentice, asked about for anyone else.
TEST_F(CadastroMesDet, AprendizComMeioSalario) {
  struct Caso {
    const char* aprendiz;
    bool pergunta;
  };
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  for (const Caso& caso : {Caso{"1", false}, Caso{"2", true}}) {
    interacao.Limpa();
    Valores valores = Admissao(pisA);
    // Born in 1992, the employee earns 200, below half of 510,00 (255,00), and works 20 hours, at
    // least the 13 that trigger the check.
    valores[C::medNascimento] = "01021992";
    valores[C::edSalario] = "200";
    valores[C::medHoras] = "20";
    valores[C::rgAprendiz] = caso.aprendiz;
    // Yes to every question, so the non-apprentice's row is still saved and only the question
    // asked tells the two cases apart.
    interacao.respostas = {true, true, true};
    EXPECT_TRUE(Inclui(valores)) << Mensagens();
    bool perguntou = false;
    for (const auto& p : interacao.perguntas)
      perguntou |= p ==
                   "Salário Mensal menor que 1/2 salário mínimo.\r"
                   "Confirma ?"_cp;
    EXPECT_EQ(perguntou, caso.pergunta) << caso.aprendiz;
  }
}

TEST_F(CadastroMesDet, IdadeAcimaDe80PerguntaNaGravacao) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  Valores valores = Admissao(pisA);
  // An employee born in 1925 is over 80 on the fixed date of 5 March 2010.
  valores[C::medNascimento] = "01011925";
  ASSERT_TRUE(modelo->Incluir());
  for (const auto& [campo, texto] : valores) modelo->Define(campo, texto);
  // The age is not questioned when leaving the birth date, only at Grava.
  EXPECT_TRUE(teste::Mostra(modelo->Sai(C::medNascimento, NomeCampo(C::medCBO)),
                            interacao));
  EXPECT_TRUE(interacao.perguntas.empty());
  interacao.respostas = {false};
  // Answering No refuses the save, puts the focus back on the birth date and writes no row.
  EXPECT_FALSE(teste::Mostra(modelo->Grava(), interacao));
  EXPECT_EQ(interacao.perguntas.back(),
            "Empregado com idade superior a 80 anos.\rConfirma ?");
  EXPECT_EQ(interacao.focos.back(), NomeCampo(C::medNascimento));
  EXPECT_EQ(Linhas("QUVMOVCAD"), 0);
}

// "&Novo Registro" copies the employee's data from the earlier row and
// locks it; the correction register leaves the CEP to be typed.
TEST_F(CadastroMesDet, NovoRegistroCopiaETravaOsDadosPessoais) {
  struct Caso {
    TipoCadastro tipo;
    bool copiaCEP;
  };
  for (const Caso& caso : {Caso{TipoCadastro::Movimento, true},
                           Caso{TipoCadastro::Acerto, false}}) {
    teste::BaseTemporaria outra;
    teste::InsereEstabelecimento(outra.banco(), "1", kCNPJ, kMarco2010, 3);
    teste::InteracaoTeste respostas(true);
    ModeloMesDet m(caso.tipo, outra.banco(), outra.dados().referencias(),
                   parametros, respostas);
    m.DefineIdentificador(kCNPJ);
    ASSERT_TRUE(teste::Mostra(m.Identifica(), respostas));
    ASSERT_TRUE(m.Incluir());
    Valores valores =
        caso.tipo == TipoCadastro::Acerto ? Acerto(pisA) : Admissao(pisA);
    valores[C::medCPF] = "11144477735";
    valores[C::medCEP] = "01001000";
    for (const auto& [campo, texto] : valores) m.Define(campo, texto);
    ASSERT_TRUE(teste::Mostra(m.Grava(), respostas))
        << respostas.mensagens.size();

    std::size_t listados = 0;
    // The lookup callback receives the earlier rows of the PIS/PASEP; returning true accepts
    // copying their data.
    m.DefineConsultaPIS([&](const std::vector<LinhaMovimento>& linhas) {
      listados = linhas.size();
      return true;
    });
    m.Define(C::medPISPASEP, pisA);
    ASSERT_TRUE(
        teste::Mostra(m.Sai(C::medPISPASEP, NomeCampo(C::medCPF)), respostas));
    EXPECT_EQ(listados, 1u);
    // The personal fields are copied, locked and disabled; in the correction register the CEP is
    // neither copied nor locked.
    for (C campo : {C::medCPF, C::edNome, C::rgSexo, C::medNascimento,
                    C::medRacaCor, C::medCEP}) {
      bool copiado = campo != C::medCEP || caso.copiaCEP;
      EXPECT_EQ(m.Travado(campo), copiado) << NomeCampo(campo);
      EXPECT_EQ(m.CampoHabilitado(campo), !copiado) << NomeCampo(campo);
      EXPECT_EQ(m.Texto(campo), copiado ? valores[campo] : "")
          << NomeCampo(campo);
    }
    EXPECT_FALSE(m.CampoHabilitado(C::medPISPASEP));

    // Cancelling the lookup sends the focus back to the PIS/PASEP.
    ASSERT_TRUE(m.Cancelar());
    ASSERT_TRUE(m.Incluir());
    // A callback returning false refuses the PIS/PASEP, sends the focus back to it and locks
    // nothing.
    m.DefineConsultaPIS(
        [](const std::vector<LinhaMovimento>&) { return false; });
    m.Define(C::medPISPASEP, pisA);
    EXPECT_FALSE(
        teste::Mostra(m.Sai(C::medPISPASEP, NomeCampo(C::medCPF)), respostas));
    EXPECT_EQ(respostas.focos.back(), NomeCampo(C::medPISPASEP));
    EXPECT_FALSE(m.Travado(C::edNome));
  }
}

TEST_F(CadastroMesDet, PISZeradoEPrimeiroEmpregoSoNoMovimento) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  ASSERT_TRUE(modelo->Incluir());
  modelo->Define(C::medPISPASEP, "0");
  ASSERT_TRUE(teste::Mostra(modelo->Sai(C::medPISPASEP, NomeCampo(C::medCPF)),
                            interacao));
  // A PIS/PASEP of "0" is padded to eleven zeros. In the movement register it forces type 10 and
  // disables both the type and the dismissal day.
  EXPECT_EQ(modelo->Texto(C::medPISPASEP), "00000000000");
  EXPECT_EQ(modelo->Texto(C::medTipoMov), "10");
  EXPECT_FALSE(modelo->CampoHabilitado(C::medTipoMov));
  EXPECT_FALSE(modelo->CampoHabilitado(C::medDiaDesl));

  Abre(TipoCadastro::Acerto);
  ASSERT_TRUE(modelo->Incluir());
  modelo->Define(C::medPISPASEP, "00000000000");
  EXPECT_FALSE(teste::Mostra(modelo->Sai(C::medPISPASEP, NomeCampo(C::medCPF)),
                             interacao));
  // The correction register refuses the all-zero PIS/PASEP with 065.
  EXPECT_EQ(interacao.mensagens.back().substr(0, 3), "065");
}

TEST_F(CadastroMesDet, CompetenciaDoAcertoDesde1993) {
  struct Caso {
    const char* digitado;
    bool aceito;
    const char* mensagem;
  };
  // The two competences later than 03/2010 are refused, 12/1992 is below 1993, empty gives 010 and
  // the short "0210" gives 012. Only the cases with a message check its start.
  const Caso casos[] = {
      {"122010", false, ""},
      {"122020", false, ""},
      {"121992", false, "A Competência não pode ser menor que 1993."},
      {"011993", true, ""},
      {"022010", true, ""},
      {"", false, "010"},
      {"0210", false, "012"},
  };
  Estabelecimento(2);
  Abre(TipoCadastro::Acerto);
  ASSERT_TRUE(modelo->Incluir());
  for (const Caso& caso : casos) {
    interacao.Limpa();
    modelo->Define(C::medCompetencia, caso.digitado);
    EXPECT_EQ(
        teste::Mostra(modelo->Sai(C::medCompetencia, NomeCampo(C::medTipoMov)),
                      interacao),
        caso.aceito)
        << caso.digitado;
    if (!caso.aceito && *caso.mensagem) {
      ASSERT_FALSE(interacao.mensagens.empty());
      EXPECT_EQ(
          interacao.mensagens.back().rfind(Utf8ParaCp1252(caso.mensagem), 0),
          0u)
          << interacao.mensagens.back();
    }
  }
}

TEST_F(CadastroMesDet, AdmissaoDepoisDaCompetenciaDoAcerto) {
  Estabelecimento(2);
  Abre(TipoCadastro::Acerto);
  ASSERT_TRUE(modelo->Incluir());
  for (const auto& [campo, texto] : Acerto(pisA)) modelo->Define(campo, texto);
  modelo->Define(C::medAdmissao, "01032010");
  // Admitted in 03/2010 for a correction of 02/2010, the employee is refused when leaving the
  // date.
  EXPECT_FALSE(teste::Mostra(modelo->Sai(C::medAdmissao, NomeCampo(C::medCTPS)),
                             interacao));
  EXPECT_EQ(interacao.mensagens.back(),
            "A Data de Admissão não pode ser maior que a Competência do "
            "ACERTO"_cp);
}

// A saved correction marks the establishment's month as changed, never
// undoing a closing.
TEST_F(CadastroMesDet, AcertoMarcaOEstabelecimentoAlterado) {
  struct Caso {
    const char* antes;
    const char* depois;
  };
  // A saved correction turns 1 into 2, keeps 2, and leaves a closed 3 alone.
  for (const Caso& caso : {Caso{"1", "2"}, Caso{"2", "2"}, Caso{"3", "3"}}) {
    teste::BaseTemporaria outra;
    teste::InsereEstabelecimento(outra.banco(), "1", kCNPJ, kMarco2010, 3,
                                 caso.antes);
    teste::InteracaoTeste respostas(true);
    ModeloMesDet m(TipoCadastro::Acerto, outra.banco(),
                   outra.dados().referencias(), parametros, respostas);
    m.DefineIdentificador(kCNPJ);
    ASSERT_TRUE(teste::Mostra(m.Identifica(), respostas));
    ASSERT_TRUE(m.Incluir());
    for (const auto& [campo, texto] : Acerto(pisA)) m.Define(campo, texto);
    ASSERT_TRUE(teste::Mostra(m.Grava(), respostas))
        << (respostas.mensagens.empty() ? "" : respostas.mensagens.back());
    Comando c(outra.banco(),
              "SELECT E.ALTERACAO, A.COMPETENCIA, A.COMPTDECL FROM "
              "QUVESTABESTQ E, QUVCADACERTO A");
    ASSERT_TRUE(c.Proxima());
    EXPECT_EQ(c.Texto(0), caso.depois) << caso.antes;
    // The correction row keeps its own competence, 201002, and the declared one, 201003, in
    // COMPTDECL.
    EXPECT_EQ(c.Inteiro(1), 201002);
    EXPECT_EQ(c.Inteiro(2), kMarco2010);
    // A correction does not enter the month's totals: stock 3 with no admissions or dismissals.
    EXPECT_EQ(teste::Totais(outra.banco(), kMarco2010, kCNPJ), "0/0/3");
  }
}

TEST_F(CadastroMesDet, AcertosDeOutraCompetenciaDeclaradaNaoSaoListados) {
  Estabelecimento(2);
  Abre(TipoCadastro::Acerto);
  ASSERT_TRUE(Inclui(Acerto(pisA)));
  ASSERT_TRUE(modelo->Cancelar());
  EXPECT_EQ(modelo->Mestre().Lista().size(), 1u);
  EXPECT_EQ(modelo->Mestre().Lista()[0].CompetenciaMesAno(), "02/2010");
  // Moving the correction to another declared competence and reordering, which reloads the list,
  // hides it.
  base.banco().Executa("UPDATE QUVCADACERTO SET COMPTDECL = 201002");
  modelo->Ordena(ColunaLista::Competencia);
  EXPECT_TRUE(modelo->Mestre().Lista().empty());
  interacao.respostas = {true};
  // With no row listed, nothing is deleted even when the confirmation is Yes.
  EXPECT_FALSE(modelo->Excluir());
}

TEST_F(CadastroMesDet, ListaOrdenadaPelasColunas) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  Valores primeiro = Admissao(pisA);
  primeiro[C::edNome] = "BRUNO COSTA";
  Valores segundo = Admissao(pisB);
  segundo[C::edNome] = "ANA LIMA";
  segundo[C::medAdmissao] = "02032010";
  ASSERT_TRUE(Inclui(primeiro));
  ASSERT_TRUE(Inclui(segundo));
  ASSERT_TRUE(modelo->Cancelar());
  auto nomes = [&] {
    std::string lista;
    for (const auto& linha : modelo->Mestre().Lista())
      lista += linha[C::edNome] + ";";
    return lista;
  };
  // The default list is by name ascending, although BRUNO was saved first and admitted earlier.
  EXPECT_EQ(nomes(), "ANA LIMA;BRUNO COSTA;");
  // Ordering by a column reverses the order when it is already sorted that way: name becomes
  // descending. Admission date is ascending the first time and descending on the repeat.
  modelo->Ordena(ColunaLista::Nome);
  EXPECT_EQ(nomes(), "BRUNO COSTA;ANA LIMA;");
  modelo->Ordena(ColunaLista::DataAdmissao);
  EXPECT_EQ(nomes(), "BRUNO COSTA;ANA LIMA;");
  modelo->Ordena(ColunaLista::DataAdmissao);
  EXPECT_EQ(nomes(), "ANA LIMA;BRUNO COSTA;");
}

TEST_F(CadastroMesDet, GravarHabilitadoSoComOsCamposObrigatorios) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  ASSERT_TRUE(modelo->Incluir());
  for (const auto& [campo, texto] : Admissao(pisA))
    modelo->Define(campo, texto);
  EXPECT_TRUE(modelo->Habilitado(mesdet::kBtnGravar));
  EXPECT_FALSE(modelo->Habilitado(mesdet::kBtnFechar));
  EXPECT_FALSE(modelo->CampoHabilitado(C::medDiaDesl));
  // The dismissal day is enabled and required only for type 31.
  modelo->Define(C::medTipoMov, "31");
  EXPECT_TRUE(modelo->CampoHabilitado(C::medDiaDesl));
  EXPECT_FALSE(modelo->GravarHabilitado());
  modelo->Define(C::medDiaDesl, "10");
  EXPECT_TRUE(modelo->GravarHabilitado());
  // Deficiency "1" makes the deficiency type required; switching back to "2" clears it.
  modelo->Define(C::rgDeficiencia, "1");
  EXPECT_FALSE(modelo->GravarHabilitado());
  modelo->Define(C::medTipoDeficiencia, "2");
  EXPECT_TRUE(modelo->GravarHabilitado());
  modelo->Define(C::rgDeficiencia, "2");
  EXPECT_EQ(modelo->Texto(C::medTipoDeficiencia), "");
  modelo->Define(C::edNome, "");
  EXPECT_FALSE(modelo->Habilitado(mesdet::kBtnGravar));
}

TEST_F(CadastroMesDet, ConsultaDoTipoLevaAoDiaDoDesligamento) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  ASSERT_TRUE(modelo->Incluir());
  // The lookup opens TABTIPOMOV; the chosen "31" fills the field and moves the focus to the
  // dismissal day, the field that type makes required.
  interacao.codigoEscolhido = "31";
  ASSERT_TRUE(modelo->Consulta(C::medTipoMov));
  EXPECT_EQ(interacao.consultas.back().tabela, "TABTIPOMOV");
  EXPECT_EQ(modelo->Texto(C::medTipoMov), "31");
  EXPECT_EQ(modelo->TomaFoco(), NomeCampo(C::medDiaDesl));
  EXPECT_EQ(modelo->Descricao(C::medTipoMov), "DISPENSA SEM JUSTA CAUSA");
}

TEST_F(CadastroMesDet, CancelarPerguntaQuandoAlterado) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  ASSERT_TRUE(modelo->Incluir());
  modelo->Define(C::edNome, "JOSE");
  // After a change, cancelling asks first: No keeps the row open with the focus on the PIS/PASEP,
  // and Yes returns to Consulta.
  interacao.respostas = {false};
  EXPECT_FALSE(modelo->Cancelar());
  EXPECT_EQ(modelo->TomaFoco(), NomeCampo(C::medPISPASEP));
  interacao.respostas = {true};
  EXPECT_TRUE(modelo->Cancelar());
  EXPECT_EQ(modelo->Estado(), EstadoMesDet::Consulta);
}

// A failed read of the earlier rows of a PIS/PASEP is told and keeps the
// focus on the field instead of taking the employee for a new one.
TEST_F(CadastroMesDet, FalhaAoLerOsRegistrosDoPISRecusaOCampo) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  ASSERT_TRUE(modelo->Incluir());
  // Renaming the movement table makes reading the earlier rows of the PIS/PASEP fail.
  base.banco().Executa("ALTER TABLE QUVMOVCAD RENAME TO QUVMOVCAD_X");
  modelo->Define(C::medPISPASEP, pisA);
  EXPECT_FALSE(teste::Mostra(modelo->Sai(C::medPISPASEP, NomeCampo(C::medCPF)),
                             interacao));
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0], kErroBancoMesDet);
  EXPECT_EQ(interacao.focos.back(), NomeCampo(C::medPISPASEP));
  // The failure shows the database error and leaves the field enabled, instead of treating the
  // employee as new.
  EXPECT_TRUE(modelo->CampoHabilitado(C::medPISPASEP));
}

// A row saved whose establishment totals cannot be read back stays saved,
// and the user is told the totals on screen may be out of date.
TEST_F(CadastroMesDet, FalhaAoRelerOsTotaisDepoisDeGravarEAvisada) {
  Estabelecimento(2);
  Abre(TipoCadastro::Movimento);
  // Renaming QuvD00 after identification lets the save succeed while the reread of the totals that
  // follows it fails.
  base.banco().Executa("ALTER TABLE QuvD00 RENAME TO QuvD00_X");
  EXPECT_TRUE(Inclui(Admissao(pisA)));
  EXPECT_EQ(Linhas("QUVMOVCAD"), 1);
  // The row and the recounted totals are written all the same: 2 + 1 = 3.
  EXPECT_EQ(Totais(), "1/0/3");
  ASSERT_EQ(interacao.mensagens.size(), 1u) << Mensagens();
  EXPECT_EQ(interacao.mensagens[0], kErroReleituraTotais);
}

}  // namespace
}  // namespace quv
