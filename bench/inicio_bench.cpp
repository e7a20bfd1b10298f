#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLocale>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "app/TTelaApresentacao.h"
#include "app/TfrmQUVSplash.h"
#include "app/inicio.h"
#include "base/cp1252.h"
#include "bench/base_inicio.h"
#include "data/QuvDataModule.h"
#include "data/abertura_pasta.h"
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

// CPU seconds this process has used.
double SegundosDeCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// Seconds of each step of one start-up, and its CPU seconds.
struct Etapas {
  double abertura = 0;  // the folder's lock, mark and database
  double janela = 0;    // settings, the main window built
  double ativacao = 0;  // window shown up to the date window (CBO scan)
  double cpu = 0;
  double Total() const { return abertura + janela + ativacao; }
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
// steps; answers an empty text, or what went wrong. The splash comes before
// the clock starts, as in the program.
std::string Inicia(const std::string& pasta, Etapas& etapas) {
  auto splash = std::make_unique<TfrmQUVSplash>();
  splash->show();
  QApplication::processEvents();

  const double cpu = SegundosDeCpu();
  Cronometro cronometro;
  InteracaoQt interacao;
  quv::PedidoAbertura pedido;
  pedido.uso = quv::UsoPasta::Programa;
  quv::PastaDeDados abertura = quv::AbrePastaDeDados(pasta, pedido, interacao);
  if (!abertura.Aberta())
    return "AbrePastaDeDados: " + quv::Cp1252ParaUtf8(abertura.motivo);
  etapas.abertura = cronometro.Volta();
  const quv::Configuracao configuracao = quv::CarregaConfiguracao();
  TTelaApresentacao janela(*abertura.dados, configuracao);
  splash.reset();
  etapas.janela = cronometro.Volta();
  std::string erro;
  const auto visto = AguardaDataHoje(janela, erro);
  if (visto) etapas.ativacao = cronometro.Ate(*visto);
  etapas.cpu = SegundosDeCpu() - cpu;
  return erro;
}

// The floor: a bare main window shown maximised, up to its first idle
// moment; answers its CPU seconds.
double JanelaVazia() {
  const double cpu = SegundosDeCpu();
  QMainWindow janela;
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  QEventLoop laco;
  QTimer::singleShot(0, &laco, &QEventLoop::quit);
  laco.exec();
  return SegundosDeCpu() - cpu;
}

// The whole start-up, each iteration a new data module on the same folder;
// the counters give the average milliseconds of each step, the CPU
// milliseconds of the start and of a bare main window, and their ratio.
void BM_Inicio(benchmark::State& estado) {
  if (!Base().erro.empty()) {
    estado.SkipWithError(Base().erro.c_str());
    return;
  }
  Etapas soma;
  double piso = 0;
  for (auto _ : estado) {
    piso += JanelaVazia();
    Etapas etapas;
    const std::string erro = Inicia(Base().Caminho(), etapas);
    if (!erro.empty()) {
      estado.SkipWithError(erro.c_str());
      return;
    }
    estado.SetIterationTime(etapas.Total());
    soma.abertura += etapas.abertura;
    soma.janela += etapas.janela;
    soma.ativacao += etapas.ativacao;
    soma.cpu += etapas.cpu;
  }
  const auto media = benchmark::Counter::kAvgIterations;
  estado.counters["abertura_ms"] = {1000 * soma.abertura, media};
  estado.counters["janela_ms"] = {1000 * soma.janela, media};
  estado.counters["ativacao_ms"] = {1000 * soma.ativacao, media};
  estado.counters["cpu_ms"] = {1000 * soma.cpu, media};
  estado.counters["piso_cpu_ms"] = {1000 * piso, media};
  estado.counters["razao"] = piso > 0 ? soma.cpu / piso : 0;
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
