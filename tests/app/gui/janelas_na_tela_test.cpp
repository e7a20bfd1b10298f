/*
 * Opens every window of the program over a new database and checks, with tela::ConfereCabe, that
 * each fits the supported screen. The fixture pins today's date to 10/03/2011, loads the system
 * parameters from the new database and loads the file lookup from the correto_atual.M03 fixture.
 * It also sets the respondedor's outras to reject any dialog it is handed. The single test then
 * holds a list of named makers and, one at a time, builds each window, shows it and checks it.
 * Every window is destroyed before the next one opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TTelaApresentacao.h"
#include "app/TfrmSobre.h"
#include "app/inicio.h"
#include "backup/gui/TfrmCopiaSeguranca.h"
#include "base/relogio.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/gui/TAnalise.h"
#include "declaration/gui/TConfirmaContato.h"
#include "declaration/gui/TConsArq.h"
#include "declaration/gui/TDadosAutor.h"
#include "declaration/gui/TDadosRegA.h"
#include "declaration/gui/TLocSequencia.h"
#include "declaration/gui/TMostraErro.h"
#include "declaration/gui/TMostraRegB.h"
#include "declaration/gui/TPendencias.h"
#include "declaration/gui/TTelaPrimDia.h"
#include "declaration/gui/TUnifica.h"
#include "declaration/gui/TfrmReclassificacao.h"
#include "declaration/gui/janelas_teste.h"
#include "extrato/gui/TArqExtrato.h"
#include "gui/TfrmSelDir.h"
#include "gui/interacao_qt.h"
#include "gui/tela_teste.h"
#include "params/configuracao.h"
#include "params/gui/TDataHoje.h"
#include "params/gui/Tquvmsgapresentacao.h"
#include "params/gui/Ttelaparametros.h"
#include "params/parametros_sistema.h"
#include "registers/gui/TConsCod.h"
#include "registers/gui/TConsDV.h"
#include "registers/gui/TQuvCadEstab.h"
#include "registers/gui/TQuvConEstab.h"
#include "registers/gui/TQuvConPISPASEP.h"
#include "registers/gui/TfrmCadAcerto.h"
#include "registers/gui/TfrmCadMov.h"
#include "registers/gui/TfrmConsCBOnaoPermitido.h"
#include "registers/gui/interacao_janelas.h"
#include "reports/gui/TMontaRel.h"
#include "reports/gui/TSelRelAdmDes.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/gui/render_teste.h"

// Every window of the program opened as it opens for the user, over a new
// database, on the smallest screen the program supports: each fits it with
// every command in sight. Some windows size themselves from the screen, so
// the test needs a screen of that size: ctest runs it on one
// (JanelasNaTela800x600), and elsewhere it is skipped.

namespace {

using Janela = std::unique_ptr<QWidget>;

// What the windows are opened over.
class JanelasNaTela : public ::testing::Test {
 protected:
  // SetUp runs after the constructor, so the date is already pinned even when the test is skipped.
  // The destructor still clears it.
  void SetUp() override {
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (tela->geometry().size() != kTelaSuportada)
      GTEST_SKIP() << "needs an 800x600 screen: QT_QPA_PLATFORM="
                      "offscreen:configfile=tests/fixtures/tela_800x600.json";
  }

  // With the date pinned, windows that show or use today's date see the same 10/03/2011 in every
  // run, matching the 201103 month used throughout.
  JanelasNaTela() {
    quv::DefineHoje(quv::Data{10, 3, 2011});
    parametros = quv::CarregaParametros(base.dados().banco());
    // A failed load marks the test failed, but construction goes on, and TLocSequencia and
    // TConsArq are then built from whatever was loaded.
    EXPECT_TRUE(consulta.CarregaConsulta(Fixture("correto_atual.M03")));
    // The static_cast assumes every modal handed to outras is a QDialog.
    respondedor.outras = [](QWidget* janela) {
      static_cast<QDialog*>(janela)->reject();
    };
  }
  // Leaves the clock unpinned again, so later tests do not inherit 10/03/2011.
  ~JanelasNaTela() override { quv::DefineHoje(std::nullopt); }

  // The path is resolved from this source file's folder, so the test does not depend on the
  // directory it is run from.
  static std::string Fixture(const char* nome) {
    return (std::filesystem::path(__FILE__).parent_path() /
            "../../fixtures/analise" / nome)
        .string();
  }

  // Each call builds a new code lookup from the database tables and the parameters, so every
  // window that takes one gets its own.
  ConsultaCodigoQt Consulta() {
    return ConsultaNasTabelas(base.dados(), parametros);
  }

  // Shows the window as the program does and checks it.
  void Confere(const char* nome, QWidget& janela) {
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela)) << nome;
    QApplication::processEvents();
    tela::ConfereCabe(janela, nome);
  }

  // Members are initialized in declaration order. consulta, declared last, may use base.dados()
  // and interacao because both are built before it. parametros is filled in the constructor body,
  // after base exists.
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  quv::ParametrosSistema parametros;
  quv::Configuracao configuracao;
  InteracaoQt interacao;
  quv::ModeloConsultaArquivo consulta{
      base.dados().referencias(), {"201103", "545,00"}, interacao};
};

TEST_F(JanelasNaTela, CadaJanelaCabeComSeusComandos) {
  quv::TDataMod& dados = base.dados();
  // Month and date fields agree with the pinned 10/03/2011 and with the values given to consulta.
  const quv::MesDoCadastro mes{"201103", "032011", "545,00", "10/03/2011"};
  const quv::Emissao emissao{"10/03/2011", "4.06"};
  quv::ModeloConEstab estabelecimentos(dados.banco(), 201103, "1");
  quv::ModeloSelRelAdmDes selecao(quv::TipoRel::PisZerado, {});
  // A two-page report, so the viewer has page controls to lay out.
  const quv::Relatorio relatorio = quv::teste::RelatorioDePaginas(2);
  quv::ModeloReclassificacao reclassificacao(
      dados.banco(), dados.referencias(), interacao,
      {"CNPJ", "11.222.333/0001-81", "EMPRESA MODELO LTDA", "1",
       "11222333000181", "52124"});
  const quv::DadosRegB regB{"OBRA MODELO LTDA",
                            "RUA DAS FLORES 100",
                            "CENTRO",
                            "01001000",
                            "SP",
                            "00012",
                            2,
                            6};
  const quv::DadosPrimeiroDia primeiroDia{"CNPJ",
                                          "11.222.333/0001-81",
                                          "Primeiro dia em 03/2011:",
                                          "12",
                                          "EMPRESA MODELO LTDA",
                                          "RUA DAS FLORES 100",
                                          "CENTRO",
                                          "01001000",
                                          "SP"};
  quv::CabecalhoErros cabecalho;
  cabecalho.titulo = "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA";
  const std::vector<quv::LinhaErro> erros = {
      {"C", "00003", "00001", "CNPJ: 11.222.333/0001-81", "12000000013",
       "064 - PIS/PASEP invalido"}};
  quv::ConsultaCodigo cbo;
  cbo.tabela = "TABCBO2000";
  cbo.colunaCodigo = "C_CODI";
  cbo.colunaDescricao = "C_DESC";
  cbo.mascara = "999999;0;_";
  cbo.titulo = "Consulta CBO";
  cbo.legendaCodigo = "CBO";

  // Makers build a window only when the loop calls them. Each window therefore exists alone on
  // screen while it is measured.
  const std::vector<std::pair<const char*, std::function<Janela()>>> janelas = {
      {"TTelaApresentacao",
       [&] {
         // Its checks of the first activation are done with; it opens
         // maximized, here on the supported screen.
         auto janela = std::make_unique<TTelaApresentacao>(dados, configuracao);
         // The first activation is run directly before showing, and the window is resized to the
         // maximum size it gets on the screen.
         janela->PrimeiraAtivacao();
         janela->resize(TamanhoMaximoJanela(janela.get()));
         return janela;
       }},
      {"TfrmSobre",
       [&] {
         return std::make_unique<TfrmSobre>("4.06", "https://exemplo.br/a",
                                            "https://exemplo.br/b");
       }},
      {"TArqExtrato",
       [&] { return std::make_unique<TArqExtrato>(dados.banco()); }},
      {"TfrmCopiaSeguranca Gerar",
       [&] {
         return std::make_unique<TfrmCopiaSeguranca>(ModoCopia::Gerar, dados,
                                                     parametros);
       }},
      {"TfrmCopiaSeguranca Restaurar",
       [&] {
         return std::make_unique<TfrmCopiaSeguranca>(ModoCopia::Restaurar,
                                                     dados, parametros);
       }},
      {"Ttelaparametros",
       [&] {
         return std::make_unique<Ttelaparametros>(dados, configuracao,
                                                  parametros, Consulta());
       }},
      {"TDataHoje",
       [&] { return std::make_unique<TDataHoje>(dados, parametros); }},
      {"Tquvmsgapresentacao",
       [&] { return std::make_unique<Tquvmsgapresentacao>(configuracao); }},
      {"TQuvCadEstab",
       [&] {
         return std::make_unique<TQuvCadEstab>(dados, 201103, Consulta(),
                                               nullptr);
       }},
      {"TfrmCadMov",
       [&] { return std::make_unique<TfrmCadMov>(dados, mes, Consulta()); }},
      {"TfrmCadAcerto",
       [&] { return std::make_unique<TfrmCadAcerto>(dados, mes, Consulta()); }},
      {"TQuvConEstab",
       [&] { return std::make_unique<TQuvConEstab>(estabelecimentos); }},
      {"TQuvConPISPASEP",
       [&] {
         // Two default rows, so the list is not empty when measured.
         return std::make_unique<TQuvConPISPASEP>(
             std::vector<quv::LinhaMovimento>(2));
       }},
      {"TConsCodDesc",
       [&] {
         auto janela = std::make_unique<TConsCodDesc>(dados.banco(), emissao);
         janela->DefineParametros(cbo);
         return janela;
       }},
      {"TConsDV",
       [&] {
         return std::make_unique<TConsDV>(
             quv::RotuloDV::PISPASEP, "Verificar PIS/PASEP",
             "999.99999.99-9;0;_", dados.referencias());
       }},
      {"TfrmConsCBOnaoPermitido",
       [&] {
         return std::make_unique<TfrmConsCBOnaoPermitido>(dados.referencias());
       }},
      {"TLocSequencia",
       [&] {
         // The sequence finder covers the loaded file's lines, from 0 to the last one consulta
         // reports.
         return std::make_unique<TLocSequencia>(consulta.Linhas(), 0,
                                                consulta.Ultimo());
       }},
      {"TConsArq",
       [&] { return std::make_unique<TConsArq>(consulta, nullptr, nullptr); }},
      {"TAnalise", [&] { return std::make_unique<TAnalise>(); }},
      {"TUnifica",
       [&] {
         // An empty AcoesUnificacao is passed, so no action is attached while the window is
         // measured.
         return std::make_unique<TUnifica>(dados, parametros, AcoesUnificacao{},
                                           Consulta());
       }},
      {"TPendencias",
       [&] {
         return std::make_unique<TPendencias>(dados, parametros, nullptr);
       }},
      {"TConfirmaContato",
       [&] {
         return std::make_unique<TConfirmaContato>(
             240, "Confirma Contato", "Confirme.", quv::BlocoContato{},
             dados.referencias(), interacao);
       }},
      {"TDadosRegA",
       [&] {
         return std::make_unique<TDadosRegA>("Confirma Dados do Registro \"A\"",
                                             "Confira.", quv::BlocoDeclarante{},
                                             dados.referencias(), interacao);
       }},
      {"TDadosAutor",
       [&] {
         return std::make_unique<TDadosAutor>(quv::Declarante{},
                                              quv::RegistroA{});
       }},
      {"TDadosContato",
       [&] {
         return std::make_unique<TDadosContato>(240, quv::Declarante{},
                                                quv::RegistroZ{});
       }},
      {"TMostraRegB", [&] { return std::make_unique<TMostraRegB>(regB); }},
      {"TTelaPrimDia",
       [&] {
         return std::make_unique<TTelaPrimDia>(primeiroDia, dados.referencias(),
                                               interacao);
       }},
      {"TMostraErro",
       [&] {
         return std::make_unique<TMostraErro>(cabecalho, erros, emissao);
       }},
      {"TMostraEstabNCad",
       [&] {
         return std::make_unique<TMostraEstabNCad>("Cadastre-os.", erros,
                                                   emissao);
       }},
      {"TMostraCaso6",
       [&] {
         return std::make_unique<TMostraCaso6>(
             cabecalho, std::vector<quv::LinhaOcorrencia>(1), emissao);
       }},
      {"TMostraConfirmacao",
       [&] {
         // Uses the first of the confirmation list definitions.
         return std::make_unique<TMostraConfirmacao>(
             quv::DefinicaoListasConfirmacao()[0]);
       }},
      {"TfrmReclassificacao",
       [&] { return std::make_unique<TfrmReclassificacao>(reclassificacao); }},
      {"TfrmSelDir",
       [&] {
         // An empty caption, opened on the temporary database folder.
         return std::make_unique<TfrmSelDir>(
             "", QString::fromStdString(base.pasta().string()));
       }},
      {"TMontaRel", [&] { return std::make_unique<TMontaRel>(); }},
      {"TSelRelAdmDes",
       [&] { return std::make_unique<TSelRelAdmDes>(selecao); }},
      {"TVisualizaRelatorio",
       [&] { return std::make_unique<TVisualizaRelatorio>(relatorio); }},
  };
  // The name goes into every failure message, so a failing window can be identified in the output.
  for (const auto& [nome, abre] : janelas) {
    Janela janela = abre();
    Confere(nome, *janela);
  }
}

}  // namespace
