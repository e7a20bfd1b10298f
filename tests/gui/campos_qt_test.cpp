#include "gui/campos_qt.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/digitacao.h"

// The field helpers: values of masked fields, and typing in a masked field
// however it got the focus.

namespace {

using digitacao::Foco;

// A value put into a masked field comes back as it was, blanks kept in
// place; separators are only shown.
TEST(CamposQt, CamposComMascara) {
  struct Caso {
    const char* mascara;
    const char* valor;
    const char* lido;
  } casos[] = {
      {"99.999-999;0;_", "01001000", "01001000"},
      {"999.999.999-99;0;_", "123 56", "123 56"},
      {">ll;0;_", "sp", "SP"},
      {"9999.9999;0;_", "", ""},
  };
  for (const Caso& caso : casos) {
    QLineEdit campo;
    DefineMascara(&campo, caso.mascara);
    DefineValor(&campo, caso.valor);
    EXPECT_EQ(ValorCampo(&campo), caso.lido) << caso.mascara;
  }
}

// A window of three fields: a plain one, then two masked ones, the first
// moving on at Enter.
class Janela : public QWidget {
 public:
  Janela() {
    auto* layout = new QVBoxLayout(this);
    for (QLineEdit* campo : {&antes, &cep, &ddd}) layout->addWidget(campo);
    DefineMascara(&cep, "99.999-999;0;_");
    DefineMascara(&ddd, "9999;0;_");
    EnterAvanca(&antes);
    resize(300, 120);
    show();
    QApplication::setActiveWindow(this);
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
  }
  QLineEdit antes, cep, ddd;
};

TEST(CamposQt, DigitacaoComecaNaPrimeiraVagaComoQuerQueOCampoSejaFocado) {
  for (Foco foco : {Foco::Clique, Foco::Tab, Foco::Enter}) {
    Janela janela;
    digitacao::Digita(&janela.cep, foco, "01001000");
    EXPECT_EQ(ValorCampo(&janela.cep), "01001000") << int(foco);
    EXPECT_TRUE(janela.cep.hasFocus()) << int(foco);
  }
}

TEST(CamposQt, FocoDoProgramaEmCampoVazioDigitaDoInicio) {
  Janela janela;
  janela.ddd.setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(&janela.ddd, "11");
  EXPECT_EQ(ValorCampo(&janela.ddd), "11");
}

// A click right of a partly typed value continues after it; a click inside
// the typed text puts the cursor there; a full field taken by Tab is typed
// over.
TEST(CamposQt, CliqueDepoisDoTextoContinuaEDentroFicaOndeClicou) {
  Janela janela;
  digitacao::Digita(&janela.cep, Foco::Clique, "010");
  janela.antes.setFocus(Qt::MouseFocusReason);
  digitacao::Digita(&janela.cep, Foco::Clique, "01000");
  EXPECT_EQ(ValorCampo(&janela.cep), "01001000");

  janela.antes.setFocus(Qt::MouseFocusReason);
  digitacao::Digita(&janela.cep, Foco::Tab, "20000000");
  EXPECT_EQ(ValorCampo(&janela.cep), "20000000");

  QTest::mouseClick(&janela.cep, Qt::LeftButton, Qt::NoModifier,
                    QPoint(2, janela.cep.height() / 2));
  EXPECT_EQ(janela.cep.cursorPosition(), 0);
}

// A double click at the right end of an empty field selects its last
// group of blanks; typing still starts at the first place.
TEST(CamposQt, DuploCliqueNoCampoVazioDigitaDoInicio) {
  Janela janela;
  const QPoint fim(janela.cep.width() - 3, janela.cep.height() / 2);
  QTest::mouseClick(&janela.cep, Qt::LeftButton, Qt::NoModifier, fim);
  QTest::mouseDClick(&janela.cep, Qt::LeftButton, Qt::NoModifier, fim);
  QTest::mouseRelease(&janela.cep, Qt::LeftButton, Qt::NoModifier, fim);
  QTest::keyClicks(&janela.cep, "01001000");
  EXPECT_EQ(ValorCampo(&janela.cep), "01001000");
}

// A masked field laid out at its preferred size shows its whole value.
TEST(CamposQt, CampoComMascaraMostraOValorInteiro) {
  const std::pair<const char*, const char*> casos[] = {
      {"99.999.999/9999-99;0;_", "11222333000181"},
      {"9999.999.999.999-9;0;_", "1234567890123"},
      {"999.999.999-99;0;_", "98765432100"},
      {">ll;0;_", "WW"},
  };
  for (const auto& [mascara, valor] : casos) {
    QWidget janela;
    auto* campo = new QLineEdit;
    auto* layout = new QHBoxLayout(&janela);
    layout->addWidget(campo);
    layout->addStretch();
    DefineMascara(campo, mascara);
    janela.show();
    QApplication::setActiveWindow(&janela);
    digitacao::Digita(campo, Foco::Clique, valor);
    EXPECT_TRUE(digitacao::MostraTudo(campo)) << mascara;
  }
}

TEST(CamposQt, SomenteLeituraELargura) {
  QLineEdit campo("/tmp/backup.quv");
  MostraSomenteLeitura(&campo);
  EXPECT_TRUE(campo.isReadOnly());
  EXPECT_EQ(campo.palette().color(QPalette::Base),
            campo.palette().color(QPalette::Window));
  LarguraParaCaracteres(&campo, 40);
  EXPECT_GE(campo.minimumWidth(),
            campo.fontMetrics().horizontalAdvance(QString(40, 'N')));
}

}  // namespace
