/*
 * Tests the unification window TUnifica as a user drives it. Unificacao supplies a fresh database,
 * parameters with the competence set to March 2011, and AcoesUnificacao callbacks: choosing a file
 * pops the next path from a queue, and analysis records the text of each result line instead of
 * showing it. A Respondedor answers message boxes, and in the two-file test its handler for other
 * modal windows clicks btnConfirmar on the establishment confirmation. The tests cover the
 * quantity gate on Unificar, a successful two-file run, and a refused file that leaves the window
 * open.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "declaration/gui/TUnifica.h"
#include "declaration/gui/janelas_teste.h"
#include "declaration/unificacao/interacao_unificacao.h"
#include "params/parametros_sistema.h"

// The unification window driven as a user drives it: the quantity typed,
// Enter, each file chosen in turn, the repeated establishment confirmed.

namespace {

using janelas::Ativa;
using janelas::Filho;
using janelas::Respondedor;

// Resolved from the folder of this source file as given by `__FILE__`, not from the working
// directory.
QString Fixture(const char* nome) {
  return QString::fromStdString((std::filesystem::path(__FILE__).parent_path() /
                                 "../../fixtures/analise" / nome)
                                    .string());
}

struct Unificacao {
  janelas::BaseJanelas base;
  quv::ParametrosSistema parametros =
      quv::CarregaParametros(base.dados().banco());
  std::vector<QString> arquivos;  // chosen in turn
  std::vector<std::vector<std::string>> analisadas;

  // Overrides the competence loaded from the database, so every run works on March 2011.
  Unificacao() { parametros.CompetenciaMesAno = "032011"; }

  AcoesUnificacao Acoes() {
    AcoesUnificacao acoes;
    // Returns false once the queue is empty; otherwise hands out the front path and removes it, so
    // files come out in the order listed.
    acoes.seleciona = [this](QString& arquivo) {
      if (arquivos.empty()) return false;
      arquivo = arquivos.front();
      arquivos.erase(arquivos.begin());
      return true;
    };
    acoes.analisa = [this](quv::ResultadoUnificacao& resultado) {
      // Appends one vector of line texts per analysis, so its size counts how many analyses ran.
      analisadas.push_back(resultado.linhas.Textos());
    };
    return acoes;
  }
};

// Types into the quantity field after a click at its right end, where a
// user clicks a masked field.
void DigitaQuantidade(TUnifica& janela, const QString& texto) {
  auto* campo = Filho<QLineEdit>(janela, "edQtdArquivos");
  // The click lands 3 pixels inside the right edge, then End makes sure the cursor is at the end
  // whatever the mask did with the click.
  QTest::mouseClick(campo, Qt::LeftButton, {},
                    QPoint(campo->width() - 3, campo->height() / 2));
  QTest::keyClick(campo, Qt::Key_End);
  // Two Backspaces clear what the previous call typed, since the quantities tried have at most two
  // digits.
  for (int i = 0; i < 2; ++i) QTest::keyClick(campo, Qt::Key_Backspace);
  QTest::keyClicks(campo, texto);
}

TEST(JanelaUnifica, UnificarSoComDoisArquivosOuMais) {
  Unificacao u;
  TUnifica janela(u.base.dados(), u.parametros, u.Acoes(), {});
  janela.show();
  Ativa(janela);
  EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Unificação de Arquivos"));
  auto* unificar = Filho<QPushButton>(janela, "btnUnificar");
  struct Caso {
    const char* quantidade;
    bool habilitado;
  };
  // Unificar depends on the value, not the length: "01" is still one file and stays disabled,
  // while "2" and "99" enable it.
  for (const Caso& caso : {Caso{"", false}, Caso{"1", false}, Caso{"01", false},
                           Caso{"2", true}, Caso{"99", true}}) {
    DigitaQuantidade(janela, QString::fromLatin1(caso.quantidade));
    EXPECT_EQ(unificar->isEnabled(), caso.habilitado) << caso.quantidade;
  }
  // Enter with a quantity of 1 does nothing.
  DigitaQuantidade(janela, "1");
  QTest::keyClick(Filho<QLineEdit>(janela, "edQtdArquivos"), Qt::Key_Return);
  EXPECT_TRUE(janela.isVisible());
  EXPECT_TRUE(u.analisadas.empty());
}

TEST(JanelaUnifica, DoisArquivosDoMesmoEstabelecimentoVaoParaAnalise) {
  Unificacao u;
  // The same fixture twice gives two files of one establishment, which brings up the MostraRegB
  // confirmation once.
  u.arquivos = {Fixture("correto_atual.M03"), Fixture("correto_atual.M03")};
  Respondedor respondedor;
  std::vector<QString> confirmados;
  // An ASSERT inside the handler only returns from the lambda, so a missing button is reported but
  // the test continues.
  respondedor.outras = [&confirmados](QWidget* janela) {
    confirmados.push_back(janela->objectName());
    auto* confirmar = janela->findChild<QPushButton*>("btnConfirmar");
    ASSERT_NE(confirmar, nullptr);
    QTest::mouseClick(confirmar, Qt::LeftButton);
  };
  TUnifica janela(u.base.dados(), u.parametros, u.Acoes(), {});
  janela.show();
  Ativa(janela);
  DigitaQuantidade(janela, "2");
  QTest::keyClick(Filho<QLineEdit>(janela, "edQtdArquivos"), Qt::Key_Return);

  // Enter with a quantity of 2 runs the whole unification and accepts the dialog.
  EXPECT_EQ(janela.result(), QDialog::Accepted);
  ASSERT_EQ(u.analisadas.size(), 1u);
  std::string tipos;
  // The first character of each analysed line gives the record types, so "ABC" means one A, one B
  // and one movement line.
  for (const std::string& linha : u.analisadas[0]) tipos += linha[0];
  EXPECT_EQ(tipos, "ABC");
  EXPECT_EQ(confirmados, std::vector<QString>{"MostraRegB"});
  // Each file was asked for, and the analysis was asked before it ran.
  ASSERT_EQ(respondedor.caixas.size(), 3u);
  EXPECT_EQ(respondedor.caixas[1].texto,
            QString::fromUtf8(
                "Selecione o 2º arquivo \npara prosseguir com a Unificação."));
  EXPECT_EQ(respondedor.caixas[1].titulo, QString::fromUtf8("Atenção"));
  EXPECT_EQ(respondedor.caixas[2].texto.left(29),
            QString::fromUtf8("Os arquivos foram UNIFICADOS."));
  // The sequence label shows the last of the two files chosen, and four records were counted.
  EXPECT_EQ(Filho<QLabel>(janela, "lblSequencia")->text(), "02/02");
  EXPECT_EQ(Filho<QLabel>(janela, "lblTotRegistros")->text(), "4");
}

TEST(JanelaUnifica, ArquivoRecusadoDeixaAJanelaAbertaParaOutraTentativa) {
  Unificacao u;
  // Only one file is queued; the refusal comes before a second file is asked for.
  u.arquivos = {Fixture("sem_a.M03")};
  Respondedor respondedor;
  TUnifica janela(u.base.dados(), u.parametros, u.Acoes(), {});
  janela.show();
  Ativa(janela);
  DigitaQuantidade(janela, "2");
  QTest::mouseClick(Filho<QPushButton>(janela, "btnUnificar"), Qt::LeftButton);

  EXPECT_TRUE(janela.isVisible());
  EXPECT_TRUE(u.analisadas.empty());
  // Unificar stays enabled for another attempt, and the second box recorded is the error.
  EXPECT_TRUE(Filho<QPushButton>(janela, "btnUnificar")->isEnabled());
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_EQ(respondedor.caixas[1].titulo, "Erro");
  EXPECT_TRUE(respondedor.caixas[1].texto.contains(
      QString::fromUtf8("Registro \"A\" não é o primeiro no arquivo.")));
}

}  // namespace
