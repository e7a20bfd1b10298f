#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/TTelaApresentacao.h"
#include "app/TfrmQUVSplash.h"
#include "app/inicio.h"
#include "base/cp1252.h"
#include "bench/base_inicio.h"
#include "data/QuvDataModule.h"
#include "data/abertura.h"
#include "gui/interacao_qt.h"
#include "params/configuracao.h"
#include "params/gui/TDataHoje.h"
#include "reclass/cbo_desativados.h"

// How long the desktop program takes from opening the data module of a
// database with 100,000 movements to its first modal window, the date
// window of the first activation, and how that time splits into steps.

namespace {

using Relogio = std::chrono::steady_clock;

// The competência of the measured database (its ParametrosBaseInicio default).
constexpr std::int64_t kCompetencia = 201103;

// A day inside the competência's declaration period and before the newer
// version is announced, so the first modal window is the date window.
constexpr const char* kHoje = "15/04/2011";

// The measured database in a temporary folder, made once for every
// benchmark; `erro` tells why it could not be made.
struct BaseMedida {
  BaseMedida() {
    erro = pasta.isValid() ? quv::bench::CriaBaseInicio(
                                 Caminho(), {.competencia = kCompetencia})
                           : std::string("pasta temporária indisponível");
  }
  std::string Caminho() const { return pasta.path().toStdString(); }

  QTemporaryDir pasta;
  std::string erro;
};

const BaseMedida& Base() {
  static const BaseMedida base;
  return base;
}

// Seconds since the previous lap.
class Cronometro {
 public:
  double Ate(Relogio::time_point fim) {
    const double segundos = std::chrono::duration<double>(fim - marco_).count();
    marco_ = fim;
    return segundos;
  }
  double Volta() { return Ate(Relogio::now()); }

 private:
  Relogio::time_point marco_ = Relogio::now();
};

// Seconds of each step of one start-up.
struct Etapas {
  double dataMod = 0;   // TDataMod: connection and catalogue
  double abreBase = 0;  // integrity check, reindex, scratch tables
  double janela = 0;    // older tables, settings, the main window built
  double ativacao = 0;  // window shown up to the date window (CBO scan)
  double Total() const { return dataMod + abreBase + janela + ativacao; }
};

// Shows the window maximised as the program does and waits for its first
// modal window. The date window is rejected, which closes the main window
// and its database, and the moment it was seen is answered; any other modal
// window is rejected too and named in `erro`.
std::optional<Relogio::time_point> AguardaDataHoje(TTelaApresentacao& janela,
                                                   std::string& erro) {
  std::optional<Relogio::time_point> visto;
  QEventLoop laco;
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    const auto agora = Relogio::now();
    vigia.stop();
    if (qobject_cast<TDataHoje*>(modal) != nullptr)
      visto = agora;
    else
      erro = "janela inesperada: " + modal->objectName().toStdString() + " \"" +
             modal->windowTitle().toStdString() + "\"";
    if (auto* dialogo = qobject_cast<QDialog*>(modal))
      dialogo->reject();
    else
      modal->close();
    laco.quit();
  });
  QTimer::singleShot(std::chrono::minutes(2), &laco, [&] {
    erro = "a janela de data não apareceu";
    laco.quit();
  });
  vigia.start();
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  laco.exec();
  return visto;
}

// One start-up as the program makes it on the folder, with the time of its
// steps; answers an empty text, or what went wrong. The lock and the splash
// come before the clock starts, as in the program.
std::string Inicia(const std::string& pasta, Etapas& etapas) {
  quv::TravaPasta trava(pasta, quv::UsoPasta::Programa);
  if (!trava.Obtida()) return "outra cópia tem a trava da pasta";
  auto splash = std::make_unique<TfrmQUVSplash>();
  splash->show();
  QApplication::processEvents();

  Cronometro cronometro;
  InteracaoQt interacao;
  std::unique_ptr<quv::TDataMod> dados;
  try {
    dados = std::make_unique<quv::TDataMod>(pasta);
  } catch (const quv::ErroBanco& falha) {
    return falha.what();
  }
  etapas.dataMod = cronometro.Volta();
  std::string motivo;
  if (!quv::AbreBase(*dados, interacao, motivo))
    return "AbreBase: " + quv::Cp1252ParaUtf8(motivo);
  etapas.abreBase = cronometro.Volta();
  if (!quv::RecuperaBaseAnterior(*dados, interacao))
    return "RecuperaBaseAnterior falhou";
  const quv::Configuracao configuracao = quv::CarregaConfiguracao();
  TTelaApresentacao janela(*dados, configuracao);
  splash.reset();
  etapas.janela = cronometro.Volta();
  std::string erro;
  const auto visto = AguardaDataHoje(janela, erro);
  if (visto) etapas.ativacao = cronometro.Ate(*visto);
  return erro;
}

// The whole start-up, each iteration a new data module on the same folder;
// the counters give the average milliseconds of each step.
void BM_Inicio(benchmark::State& estado) {
  if (!Base().erro.empty()) {
    estado.SkipWithError(Base().erro.c_str());
    return;
  }
  Etapas soma;
  for (auto _ : estado) {
    Etapas etapas;
    const std::string erro = Inicia(Base().Caminho(), etapas);
    if (!erro.empty()) {
      estado.SkipWithError(erro.c_str());
      return;
    }
    estado.SetIterationTime(etapas.Total());
    soma.dataMod += etapas.dataMod;
    soma.abreBase += etapas.abreBase;
    soma.janela += etapas.janela;
    soma.ativacao += etapas.ativacao;
  }
  const auto media = benchmark::Counter::kAvgIterations;
  estado.counters["TDataMod_ms"] = {1000 * soma.dataMod, media};
  estado.counters["AbreBase_ms"] = {1000 * soma.abreBase, media};
  estado.counters["janela_ms"] = {1000 * soma.janela, media};
  estado.counters["ativacao_ms"] = {1000 * soma.ativacao, media};
}
BENCHMARK(BM_Inicio)->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMillisecond);

// The scan of the first activation alone: converting deactivated CBO codes
// over the month's movements, which holds none of them.
void BM_ConverteCBODesativados(benchmark::State& estado) {
  if (!Base().erro.empty()) {
    estado.SkipWithError(Base().erro.c_str());
    return;
  }
  quv::TDataMod dados(Base().Caminho());
  estado.counters["movimentos"] = static_cast<double>(
      dados.banco()
          .Escalar("SELECT COUNT(*) FROM QUVMOVCAD WHERE COMPETENCIA = ?",
                   {kCompetencia})
          .value_or(0));
  for (auto _ : estado) {
    const auto alteradas = quv::ConverteCBODesativados(
        dados.banco(), std::to_string(kCompetencia));
    if (alteradas != 0) {
      estado.SkipWithError("a conversão alterou movimentos");
      return;
    }
  }
}
BENCHMARK(BM_ConverteCBODesativados)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The widgets need the application before any benchmark runs; without a
// platform chosen by the environment the windows are drawn offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QUV_HOJE", kHoje);
  QApplication aplicacao(argc, argv);
  aplicacao.setApplicationName("QUV Windows");
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
