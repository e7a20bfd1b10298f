/*
 * The test opens, one case at a time, each window with a masked field, optionally clicks a button
 * in it, focuses the field by click, Tab or Enter through the digitacao helpers, types keys and
 * compares the field's value with the expected one. Each case builds its window through its own
 * factory, so every iteration starts from a fresh window. The objects handed to the windows are
 * static or taken from DadosCompartilhados, so they outlive every case. A Respondedor per case
 * records message boxes, and any box counts as a failure.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "declaration/gui/TConfirmaContato.h"
#include "declaration/gui/TDadosRegA.h"
#include "declaration/gui/TLocSequencia.h"
#include "declaration/gui/TMostraRegB.h"
#include "declaration/gui/TTelaPrimDia.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/campos_qt.h"
#include "gui/digitacao.h"
#include "gui/interacao_qt.h"
#include "params/gui/Ttelaparametros.h"
#include "registers/gui/TConsCod.h"
#include "registers/gui/TConsDV.h"
#include "registers/gui/interacao_janelas.h"
#include "rules/consulta_codigo.h"

// Every window with a masked field takes what the user types there, however
// the field got the focus: the digits land in the first blank places.

namespace {

using digitacao::Foco;
using janelas::DadosCompartilhados;

// A contact block with every field filled, shared by the contact and declarant windows.
quv::BlocoContato Contato() {
  quv::BlocoContato bloco;
  bloco.contato = "MARIA DE SOUZA";
  bloco.cep = "01001000";
  bloco.uf = "SP";
  bloco.ddd = "11";
  bloco.telefone = "32223333";
  bloco.email = "maria@empresa.com.br";
  return bloco;
}

// One case: `abre` builds the window, `campo` is the object name of the field to type in,
// `digitado` the keys pressed and `lido` what ValorCampo must return.
struct Caso {
  const char* nome;
  std::function<std::unique_ptr<QWidget>()> abre;
  const char* preparo;  // button pressed first, or empty
  const char* campo;
  Foco foco;
  const char* digitado;
  const char* lido;
};

TEST(MascarasJanelas, DigitacaoChegaAoCampo) {
  static InteracaoQt caixas;
  static quv::Configuracao configuracao;
  static quv::ParametrosSistema parametros;
  // Five lines of 240 blanks for the locate-record window; being static, it can be used by the
  // lambda that captures nothing.
  static const std::vector<std::string> linhas(5, std::string(240, ' '));
  const quv::Referencias& referencias = DadosCompartilhados().referencias();
  auto contato = [&] {
    return std::make_unique<TConfirmaContato>(240, "Confirma", "Confirme.",
                                              Contato(), referencias, caixas);
  };
  // Returns a factory instead of a window; `identificador` is captured by value because the
  // factory runs after this call has returned.
  auto declarante = [&](const char* identificador) {
    return [&referencias, identificador] {
      quv::BlocoDeclarante bloco;
      bloco.tipo = "1";
      bloco.identificador = identificador;
      bloco.razaoSocial = "EMPRESA MODELO LTDA";
      bloco.endereco = "RUA A 100";
      bloco.contato = Contato();
      return std::make_unique<TDadosRegA>("Declarante", "Confirme.", bloco,
                                          referencias, caixas);
    };
  };
  auto primeiroDia = [&] {
    quv::DadosPrimeiroDia dados{"CNPJ",
                                "11.222.333/0001-81",
                                "Primeiro dia em 03/2011:",
                                "12",
                                "EMPRESA MODELO LTDA",
                                "RUA A 100",
                                "CENTRO",
                                "",
                                "SP"};
    return std::make_unique<TTelaPrimDia>(dados, referencias, caixas);
  };
  auto codigo = [&] {
    auto janela = std::make_unique<TConsCod>(DadosCompartilhados().banco());
    janela->DefineParametros(quv::ConsultaDeUF(""));
    return janela;
  };
  // The code lookup types lower case and expects upper case, so it also covers a mask that
  // converts letters; the Tab and Enter cases reach the field from the control before it.
  const Caso casos[] = {
      {"contato: ramal", contato, "BtnAltera", "medramal", Foco::Clique, "123",
       "123"},
      {"contato: cpf no foco do Alterar", contato, "BtnAltera", "medCPF",
       Foco::Clique, "11144477735", "11144477735"},
      {"contato: telefone cheio por Tab", contato, "BtnAltera", "medtelefone",
       Foco::Tab, "33334444", "33334444"},
      {"declarante: identificador por Tab", declarante(""), "BtnAltera",
       "medidentificador", Foco::Tab, "11222333000181", "11222333000181"},
      {"primeiro dia: cep por Enter", primeiroDia, "btnAlterar", "MEdCep",
       Foco::Enter, "01001000", "01001000"},
      {"registro B: primeiro dia",
       [] {
         quv::DadosRegB dados{"EMPRESA", "RUA A 1", "CENTRO", "01001000",
                              "SP",      "",        1,        0};
         return std::make_unique<TMostraRegB>(dados);
       },
       "btnAlterar", "EdPriDia", Foco::Clique, "7", "7"},
      {"parametros: competencia",
       [&] {
         return std::make_unique<Ttelaparametros>(DadosCompartilhados(),
                                                  configuracao, parametros,
                                                  ConsultaCodigoQt{});
       },
       "", "medcompetencia", Foco::Clique, "032011", "032011"},
      {"consulta de codigo", codigo, "", "meCodigo", Foco::Clique, "sp", "SP"},
      {"digito verificador",
       [&] {
         return std::make_unique<TConsDV>(quv::RotuloDV::CPF, "Verificar CPF",
                                          "999.999.999-99;0;_", referencias);
       },
       "", "meCodigo", Foco::Clique, "111444777", "111444777"},
      {"localiza registro",
       [] { return std::make_unique<TLocSequencia>(linhas, 0, 4); }, "",
       "meInforme", Foco::Clique, "3", "3"},
  };
  for (const Caso& caso : casos) {
    janelas::Respondedor respondedor;
    std::unique_ptr<QWidget> janela = caso.abre();
    janela->show();
    janelas::Ativa(*janela);
    // An empty `preparo` means no button is pressed; otherwise the named push button is clicked
    // before the field is looked up.
    if (*caso.preparo)
      janelas::Filho<QPushButton>(*janela, caso.preparo)->click();
    auto* campo = janelas::Filho<QLineEdit>(*janela, caso.campo);
    // ASSERT stops the whole test, since typing into a missing field would dereference null.
    ASSERT_NE(campo, nullptr) << caso.nome;
    digitacao::Digita(campo, caso.foco, caso.digitado);
    EXPECT_TRUE(campo->hasFocus()) << caso.nome;
    EXPECT_EQ(ValorCampo(campo), caso.lido) << caso.nome;
    // Checked last, so a box raised by the typing itself, not only by opening the window, fails
    // the case.
    EXPECT_TRUE(respondedor.caixas.empty()) << caso.nome;
  }
}

}  // namespace
