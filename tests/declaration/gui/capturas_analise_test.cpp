/*
 * Runs the analyser three times over fixture files against a temporary BaseJanelas database, with
 * today's date pinned by DefineHoje before each run and released after it. A Respondedor answers
 * the message boxes and passes every other modal window to its `outras` handler, which the test
 * swaps between runs. The window names seen are compared in order, so a change in which dialogs
 * the analyser opens fails the test.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "base/relogio.h"
#include "declaration/gui/InteracaoAnaliseQt.h"
#include "declaration/gui/janelas_teste.h"

// Screenshots of an analysis with errors, taken only when QUV_CAPTURAS names
// a folder and the program runs on an X server (Xvfb): the whole screen
// with the analysis window and the error list in front, and the analysis
// window alone.

namespace {

namespace fs = std::filesystem;

TEST(CapturasAnalise, AnaliseComErros) {
  QString pasta = qEnvironmentVariable("QUV_CAPTURAS");
  // The external `import` command captures the X root window, so pictures can only be taken on the
  // xcb platform.
  if (pasta.isEmpty() || QGuiApplication::platformName() != "xcb")
    GTEST_SKIP() << "QUV_CAPTURAS e um servidor X pedem as capturas";
  janelas::BaseJanelas base;
  // Fills the application's declarant in QuvD00; the second run replaces its name and contact so
  // that it differs from the file.
  base.dados().banco().Executa(
      "UPDATE QuvD00 SET TpIdent = '1', Identificador = '11222333000181', "
      "RazaoSoc = 'EMPRESA MODELO LTDA', Endereco = 'RUA DAS FLORES 100', "
      "Cep = '01001000', Uf = 'SP', DDD = '0011', Telefone = '32223333', "
      "Ramal = '00000', Competencia = 201103, Salario = '545,00'");
  // Matches the first system parameter, 15/04/2011; it is cleared after each run so the fixed date
  // does not leak into later tests.
  quv::DefineHoje(quv::Data{15, 4, 2011});
  quv::ParametrosSistema parametros{"15/04/2011", "4.06",   "201103", "032011",
                                    "545,00",     "201104", "201103"};
  janelas::Respondedor respondedor;
  bool capturou = false;
  // `capturou` limits the pictures to the first error list. Every window, that one included, is
  // rejected so the analysis can go on.
  respondedor.outras = [&](QWidget* modal) {
    if (modal->objectName() == "MostraErro" && !capturou) {
      capturou = true;
      // Gives the window time to paint before the external capture.
      QTest::qWait(300);
      QProcess::execute("import",
                        {"-window", "root", pasta + "/analise_erros.png"});
      modal->parentWidget()->grab().save(pasta + "/analise.png");
      modal->grab().save(pasta + "/lista_erros.png");
    }
    static_cast<QDialog*>(modal)->reject();
  };
  // Three parents up from this file's folder, tests/declaration/gui, is tests, so the fixture is
  // tests/fixtures/analise/erro_pis.M03.
  fs::path arquivo =
      fs::path(__FILE__).parent_path().parent_path().parent_path() /
      "fixtures" / "analise" / "erro_pis.M03";
  quv::ResultadoAnalise resultado = ExecutaAnalisador(
      base.dados(), parametros, arquivo.string(), {}, nullptr);
  quv::DefineHoje(std::nullopt);
  EXPECT_EQ(resultado.situacao, quv::SituacaoAnalise::ComErros);
  EXPECT_TRUE(capturou);

  // A declarant that differs from record A, then the contact confirmation.
  base.dados().banco().Executa(
      "UPDATE QuvD00 SET RazaoSoc = 'OUTRA EMPRESA LTDA', Contato = 'PEDRO', "
      "E_Mail = 'pedro@outra.com.br'");
  std::vector<QString> vistas;
  respondedor.outras = [&](QWidget* modal) {
    QString nome = modal->objectName();
    if (std::find(vistas.begin(), vistas.end(), nome) == vistas.end()) {
      vistas.push_back(nome);
      QTest::qWait(200);
      modal->grab().save(pasta + "/" + nome + ".png");
    }
    // A window with btnArquivo takes the file's side; any other window is rejected.
    if (auto* arquivo = modal->findChild<QPushButton*>("btnArquivo"))
      arquivo->click();
    else
      static_cast<QDialog*>(modal)->reject();
  };
  arquivo = arquivo.parent_path() / "correto_atual.M03";
  quv::DefineHoje(quv::Data{15, 4, 2011});
  ExecutaAnalisador(base.dados(), parametros, arquivo.string(), {}, nullptr);
  quv::DefineHoje(std::nullopt);
  EXPECT_EQ(vistas, (std::vector<QString>{"DadosAutor", "DadosContato",
                                          "ConfirmaContato"}));

  // An old CNAE class: the reclassification window, then cancelled.
  vistas.clear();
  arquivo = arquivo.parent_path() / "cnae_antigo.M03";
  quv::DefineHoje(quv::Data{15, 4, 2011});
  ExecutaAnalisador(base.dados(), parametros, arquivo.string(), {}, nullptr);
  quv::DefineHoje(std::nullopt);
  EXPECT_EQ(vistas, (std::vector<QString>{"DadosAutor", "frmReclassificacao"}));
}

}  // namespace
