/*
 * Checks that underlined Alt letters are never shared by two visible commands in a window or in
 * one level of a menu. Repetidas groups texts by QKeySequence::mnemonic and reports each letter
 * used more than once. TextosDaJanela gathers the commands a window owns itself, and ConfereMenus
 * walks the menu tree, checking each level separately. The fixture's Janelas builds the list of
 * makers. The test loads the file model first, because the "consulta arquivo" maker dereferences
 * it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/TTelaApresentacao.h"
#include "app/TfrmSobre.h"
#include "app/gui/janela_principal_teste.h"
#include "backup/gui/TfrmCopiaSeguranca.h"
#include "declaration/gui/TAnalise.h"
#include "declaration/gui/TConfirmaContato.h"
#include "declaration/gui/TConsArq.h"
#include "declaration/gui/TDadosRegA.h"
#include "declaration/gui/TLocSequencia.h"
#include "declaration/gui/TMostraErro.h"
#include "declaration/gui/TMostraRegB.h"
#include "declaration/gui/TTelaPrimDia.h"
#include "declaration/gui/janelas_teste.h"
#include "extrato/gui/TArqExtrato.h"
#include "gui/TfrmSelDir.h"
#include "gui/interacao_qt.h"
#include "params/gui/TDataHoje.h"
#include "params/gui/Tquvmsgapresentacao.h"
#include "params/gui/Ttelaparametros.h"
#include "registers/gui/TConsCod.h"
#include "registers/gui/TConsDV.h"
#include "registers/gui/TQuvCadEstab.h"
#include "registers/gui/TQuvConPISPASEP.h"
#include "registers/gui/TfrmCadAcerto.h"
#include "registers/gui/TfrmCadMov.h"
#include "registers/gui/TfrmConsCBOnaoPermitido.h"
#include "registers/gui/interacao_janelas.h"
#include "reports/gui/TMontaRel.h"
#include "reports/gui/TSelRelAdmDes.h"

// Alt and a letter reach one command only: in every window the program
// opens, and in every menu of the main window, no two visible commands
// share their underlined letter.

namespace {

// The commands of a menu or a window, by the text that gives their letter.
using Textos = std::vector<QString>;

// The texts that share a letter, as "letter: text, text; ..."; empty when
// every letter is used once.
std::string Repetidas(const Textos& textos) {
  // The map is sorted by letter, so the report has a stable order. For example, {"&Salvar",
  // "&Sair", "&Abrir"} gives "Alt+S: &Salvar, &Sair".
  std::map<QString, QStringList> porLetra;
  for (const QString& texto : textos) {
    const QKeySequence atalho = QKeySequence::mnemonic(texto);
    // Texts with no underlined letter produce an empty sequence and are left out.
    if (!atalho.isEmpty()) porLetra[atalho.toString()] << texto;
  }
  QStringList repetidas;
  for (const auto& [letra, usos] : porLetra)
    if (usos.size() > 1) repetidas << letra + ": " + usos.join(", ");
  return repetidas.join("; ").toStdString();
}

// Hidden actions and separators are dropped, since Alt cannot reach them.
Textos TextosDasAcoes(const QList<QAction*>& acoes) {
  Textos textos;
  for (QAction* acao : acoes)
    if (acao->isVisible() && !acao->isSeparator())
      textos.push_back(acao->text());
  return textos;
}

// Every menu under `acoes`, each checked on its own.
void ConfereMenus(const QString& onde, const QList<QAction*>& acoes) {
  // Letters compete only within the open menu, so each level is compared on its own, and submenus
  // are checked recursively under a path such as "principal > Arquivo".
  EXPECT_EQ(Repetidas(TextosDasAcoes(acoes)), "") << onde.toStdString();
  for (QAction* acao : acoes)
    if (acao->menu() != nullptr)
      ConfereMenus(onde + " > " + acao->text(), acao->menu()->actions());
}

// The texts of the window's own visible commands: buttons, group titles,
// labels that lead to a field, tabs, and the items of its menu bar.
Textos TextosDaJanela(QWidget& janela) {
  Textos textos;
  for (QWidget* controle : janela.findChildren<QWidget*>()) {
    // Controls belonging to another top-level window are skipped. So are controls hidden relative
    // to this window, which isVisibleTo decides even though the window itself is never shown.
    if (controle->window() != &janela || !controle->isVisibleTo(&janela))
      continue;
    if (auto* botao = qobject_cast<QAbstractButton*>(controle))
      textos.push_back(botao->text());
    else if (auto* grupo = qobject_cast<QGroupBox*>(controle))
      textos.push_back(grupo->title());
    else if (auto* rotulo = qobject_cast<QLabel*>(controle);
             rotulo && rotulo->buddy())
      textos.push_back(rotulo->text());
    else if (auto* abas = qobject_cast<QTabBar*>(controle))
      for (int i = 0; i < abas->count(); ++i)
        textos.push_back(abas->tabText(i));
  }
  // The menu bar's top titles share Alt with the window's controls, so they join the same list.
  // Their submenus are checked through ConfereMenus.
  if (auto* principal = qobject_cast<QMainWindow*>(&janela))
    for (const QString& texto : TextosDasAcoes(principal->menuBar()->actions()))
      textos.push_back(texto);
  return textos;
}

quv::BlocoContato Contato() {
  quv::BlocoContato bloco;
  bloco.contato = "MARIA";
  bloco.cep = "01001000";
  bloco.uf = "SP";
  return bloco;
}

using Abre = std::function<std::unique_ptr<QWidget>()>;

class Mnemonicos : public ::testing::Test {
 protected:
  // base is declared before parametros, so the database exists when the parameters are loaded from
  // it.
  Mnemonicos() : parametros(quv::CarregaParametros(base.dados->banco())) {}

  // Every window the program opens that a test can build on its own.
  std::vector<std::pair<const char*, Abre>> Janelas() {
    // Values are copied into the makers, which outlive this function.
    quv::TDataMod* dados = base.dados.get();
    // Pointers are copied into the makers, which outlive this function. Makers that use members
    // also capture this.
    const quv::Referencias* refs =
        &janelas::DadosCompartilhados().referencias();
    const quv::MesDoCadastro mes{"201103", "032011", "545,00", "13/12/2026"};
    // Stub lookups that always answer false, so no window needs real code tables to open.
    auto consulta = [](const quv::ConsultaCodigo&, std::string&, QWidget*) {
      return false;
    };
    auto escolhe = [](const std::string&, std::string&, QWidget*) {
      return false;
    };
    const quv::Emissao emissao{"13/12/2026", "4.06"};
    return {
        {"principal",
         [=, this] {
           return std::make_unique<TTelaApresentacao>(*dados, configuracao);
         }},
        {"parametros",
         [=, this] {
           return std::make_unique<Ttelaparametros>(*dados, configuracao,
                                                    parametros, consulta);
         }},
        {"data de hoje",
         [=, this] { return std::make_unique<TDataHoje>(*dados, parametros); }},
        {"apresentacao",
         [=, this] {
           return std::make_unique<Tquvmsgapresentacao>(configuracao);
         }},
        {"estabelecimentos",
         [=] {
           return std::make_unique<TQuvCadEstab>(*dados, 201103, consulta,
                                                 escolhe);
         }},
        {"movimentos",
         [=] { return std::make_unique<TfrmCadMov>(*dados, mes, consulta); }},
        {"acertos",
         [=] {
           return std::make_unique<TfrmCadAcerto>(*dados, mes, consulta);
         }},
        {"verificar codigo",
         [=] {
           // The check window is set to the CBO table and shows the codes not permitted.
           auto janela = std::make_unique<TConsCod>(dados->banco());
           janela->DefineParametros(
               quv::ConsultaDeVerificacao(quv::TabelaConsulta::Cbo));
           janela->MostraNaoPermitidos(*refs);
           return janela;
         }},
        {"escolha de codigo",
         [=] {
           auto janela =
               std::make_unique<TConsCodDesc>(dados->banco(), emissao);
           janela->DefineParametros(quv::ConsultaDeUF(""));
           return janela;
         }},
        {"cbo nao permitidos",
         [=] { return std::make_unique<TfrmConsCBOnaoPermitido>(*refs); }},
        {"digito verificador",
         [=] {
           return std::make_unique<TConsDV>(quv::RotuloDV::CPF, "Verificar CPF",
                                            "999.999.999-99;0;_", *refs);
         }},
        {"localiza registro",
         [=, this] { return std::make_unique<TLocSequencia>(linhas, 0, 4); }},
        {"pis/pasep ja informado",
         [=] {
           return std::make_unique<TQuvConPISPASEP>(
               std::vector<quv::LinhaMovimento>{});
         }},
        {"contato",
         [=, this] {
           return std::make_unique<TConfirmaContato>(
               240, "Contato", "Confirme.", Contato(), *refs, caixas);
         }},
        {"declarante",
         [=, this] {
           quv::BlocoDeclarante bloco;
           bloco.tipo = "1";
           bloco.contato = Contato();
           return std::make_unique<TDadosRegA>("Declarante", "Confirme.", bloco,
                                               *refs, caixas);
         }},
        {"primeiro dia",
         [=, this] {
           quv::DadosPrimeiroDia dias{"CNPJ",
                                      "11.222.333/0001-81",
                                      "Primeiro dia em 03/2011:",
                                      "12",
                                      "EMPRESA",
                                      "RUA A 1",
                                      "CENTRO",
                                      "",
                                      "SP"};
           return std::make_unique<TTelaPrimDia>(dias, *refs, caixas);
         }},
        {"registro B",
         [=] {
           quv::DadosRegB dadosB{"EMPRESA", "RUA A 1", "CENTRO", "01001000",
                                 "SP",      "",        1,        0};
           return std::make_unique<TMostraRegB>(dadosB);
         }},
        {"analise", [] { return std::make_unique<TAnalise>(); }},
        {"erros",
         [=] {
           return std::make_unique<TMostraErro>(
               quv::CabecalhoErros{}, std::vector<quv::LinhaErro>{}, emissao);
         }},
        {"consulta arquivo",
         [=, this] {
           // modeloArquivo is dereferenced only when this maker runs, so the test must set it
           // before calling the makers.
           return std::make_unique<TConsArq>(
               *modeloArquivo, nullptr,
               [](const std::vector<std::string>&, const std::string&) {});
         }},
        {"selecao de estabelecimentos",
         [=, this] { return std::make_unique<TSelRelAdmDes>(selecao); }},
        {"montagem de relatorio", [] { return std::make_unique<TMontaRel>(); }},
        {"extrato",
         [=] { return std::make_unique<TArqExtrato>(dados->banco()); }},
        {"copia: gerar",
         [=, this] {
           return std::make_unique<TfrmCopiaSeguranca>(ModoCopia::Gerar, *dados,
                                                       parametros);
         }},
        {"copia: restaurar",
         [=, this] {
           return std::make_unique<TfrmCopiaSeguranca>(ModoCopia::Restaurar,
                                                       *dados, parametros);
         }},
        {"pasta", [] { return std::make_unique<TfrmSelDir>("Pasta", "/tmp"); }},
        {"sobre", [] { return std::make_unique<TfrmSobre>("4.06", "a", "b"); }},
    };
  }

  quv::teste::BaseTemporaria base;
  quv::Configuracao configuracao;
  quv::ParametrosSistema parametros;
  InteracaoQt caixas;
  janelas::Respondedor respondedor;
  // Five blank lines, one for each index from 0 to 4 given to the sequence finder.
  std::vector<std::string> linhas =
      std::vector<std::string>(5, std::string(240, ' '));
  quv::ModeloSelRelAdmDes selecao{quv::TipoRel::Admitidos, {}};
  // Null until the test loads a file into it.
  std::unique_ptr<quv::ModeloConsultaArquivo> modeloArquivo;
};

TEST_F(Mnemonicos, CadaComandoTemSuaLetra) {
  const quv::Referencias& refs = janelas::DadosCompartilhados().referencias();
  modeloArquivo = std::make_unique<quv::ModeloConsultaArquivo>(
      refs, quv::ParametrosConsulta{"201103", "545,00"}, caixas);
  // Stops the test if the fixture cannot be loaded, before any maker dereferences the model.
  ASSERT_TRUE(modeloArquivo->CarregaConsulta(
      (std::filesystem::path(__FILE__).parent_path() /
       "../../fixtures/analise/correto_atual.M03")
          .string()));
  // Each window is built, checked and destroyed within one pass.
  for (const auto& [nome, abre] : Janelas()) {
    std::unique_ptr<QWidget> janela = abre();
    EXPECT_EQ(Repetidas(TextosDaJanela(*janela)), "") << nome;
    // Only the main window has menus to walk. Its menu-bar titles were already compared with the
    // window's controls above.
    if (auto* principal = qobject_cast<QMainWindow*>(janela.get()))
      ConfereMenus(nome, principal->menuBar()->actions());
  }
}

}  // namespace
