#include "gui/teclado_qt.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/digitacao.h"
#include "gui/navegador_teste.h"

// The keys of every window: Enter presses the focused button whatever the
// kind of window, Enter in a field still moves on, F1 opens the help of the
// focused field or of its window.

namespace {

using digitacao::Foco;

// A window holding, in tab order, a field that moves on at Enter, a push
// button and a tool button; a dialog also has a default button. Counts the
// clicks of each button.
struct Janela {
  explicit Janela(std::unique_ptr<QWidget> tipo) : janela(std::move(tipo)) {
    QWidget* corpo = janela.get();
    if (auto* principal = qobject_cast<QMainWindow*>(corpo)) {
      corpo = new QWidget;
      principal->setCentralWidget(corpo);
    }
    auto* layout = new QVBoxLayout(corpo);
    campo = new QLineEdit;
    EnterAvanca(campo);
    botao = BotaoComando("&Gravar", "btnGravar");
    ferramenta = new QToolButton;
    ferramenta->setText("...");
    ferramenta->setFocusPolicy(Qt::StrongFocus);
    padrao = BotaoComando("&Ok", "btnOk");
    padrao->setDefault(true);
    padrao->setVisible(qobject_cast<QDialog*>(corpo) != nullptr);
    for (QWidget* controle :
         std::initializer_list<QWidget*>{campo, botao, ferramenta, padrao})
      layout->addWidget(controle);
    QObject::connect(botao, &QPushButton::clicked, [this] { ++cliques[0]; });
    QObject::connect(ferramenta, &QToolButton::clicked,
                     [this] { ++cliques[1]; });
    QObject::connect(padrao, &QPushButton::clicked, [this] { ++cliques[2]; });
    janela->show();
    QApplication::setActiveWindow(janela.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
  }

  void Tecla(Qt::Key tecla) {
    QTest::keyClick(QApplication::focusWidget(), tecla);
  }

  std::unique_ptr<QWidget> janela;
  QLineEdit* campo;
  QPushButton* botao;
  QToolButton* ferramenta;
  QPushButton* padrao;
  int cliques[3] = {0, 0, 0};
};

TEST(Teclado, EnterPressionaOBotaoFocadoEmQualquerJanela) {
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>
      tipos[] = {
          {"QWidget", [] { return std::make_unique<QWidget>(); }},
          {"QMainWindow", [] { return std::make_unique<QMainWindow>(); }},
          {"QDialog", [] { return std::make_unique<QDialog>(); }},
      };
  for (const auto& [nome, cria] : tipos) {
    Janela janela(cria());
    digitacao::Digita(janela.campo, Foco::Clique, "abc");
    janela.Tecla(Qt::Key_Return);  // the field moves on, pressing nothing
    EXPECT_TRUE(janela.botao->hasFocus()) << nome;
    EXPECT_EQ(janela.cliques[0] + janela.cliques[2], 0) << nome;
    janela.Tecla(Qt::Key_Return);
    EXPECT_EQ(janela.cliques[0], 1) << nome;
    janela.Tecla(Qt::Key_Tab);
    ASSERT_TRUE(janela.ferramenta->hasFocus()) << nome;
    janela.Tecla(Qt::Key_Enter);  // the keypad's Enter alike
    EXPECT_EQ(janela.cliques[1], 1) << nome;
    EXPECT_EQ(janela.cliques[2], 0) << nome << ": not the default button";
  }
}

// F1 opens the focused field's own topic; elsewhere the window's, be it
// given to the window or known by its help button; a window with neither
// opens its owner's.
TEST(Teclado, F1AbreOTopicoDoCampoOuDaJanela) {
  NavegadorTeste navegador;
  QDialog janela;
  auto* layout = new QVBoxLayout(&janela);
  auto* proprio = new QLineEdit;
  auto* comum = new QLineEdit;
  auto* ajuda = BotaoComando("&Ajuda", "btnAjuda");
  DefineAjuda(proprio, kAjudaDeclarante);
  LigaAjuda(ajuda, kAjudaLocalizar);
  for (QWidget* controle :
       std::initializer_list<QWidget*>{proprio, comum, ajuda})
    layout->addWidget(controle);
  janela.show();
  QApplication::setActiveWindow(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

  digitacao::Foca(proprio, Foco::Clique);
  QTest::keyClick(proprio, Qt::Key_F1);
  digitacao::Foca(comum, Foco::Tab);
  QTest::keyClick(comum, Qt::Key_F1);
  EXPECT_EQ(navegador.paginas,
            (QStringList{"declarante.html", "localizar.html"}));

  QWidget principal;
  DefineAjuda(&principal, kAjudaPrincipal);
  QDialog filha(&principal);
  auto* campo = new QLineEdit(&filha);
  filha.show();
  QApplication::setActiveWindow(&filha);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&filha));
  digitacao::Foca(campo, Foco::Clique);
  QTest::keyClick(campo, Qt::Key_F1);
  EXPECT_EQ(navegador.paginas.value(2), "principal.html");
}

}  // namespace

// The catcher of pages is a QObject declared in a header of the tests.
#include "moc_navegador_teste.cpp"  // NOLINT(bugprone-suspicious-include)
