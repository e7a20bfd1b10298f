// The complete movement list of a declaration of 99,999 numbered records,
// end to end as "quvcli relatorio movimentacao --pdf" runs it: the file
// loaded into the report tables, the pages laid out and written to a PDF
// one at a time. Measured against the floor of piso_relatorio.h, with the
// time to the first page of the preview and the peak memory.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/progresso.h"
#include "bench/gerador_dovra.h"
#include "bench/piso_relatorio.h"
#include "data/QuvDataModule.h"
#include "reports/gui/renderizador.h"
#include "reports/paginas_em_montagem.h"
#include "reports/relatorios_declaracao.h"

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point desde) {
  return std::chrono::duration<double>(Relogio::now() - desde).count();
}

double PicoMemoriaMB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;
}

// The most movements whose file still numbers at most 99,999 records.
quv::bench::ParametrosGerador Parametros() {
  quv::bench::ParametrosGerador parametros;
  parametros.comAvisos = false;
  parametros.comErros = false;
  parametros.movimentos = quv::bench::kMaximoRegistrosNumerados;
  while (quv::bench::RegistrosNumerados(parametros) >
         quv::bench::kMaximoRegistrosNumerados)
    --parametros.movimentos;
  return parametros;
}

// Counts pages and frees them.
class ContaPaginas : public quv::DestinoPaginas {
 public:
  void Recebe(quv::Pagina) override { ++paginas; }
  long paginas = 0;
};

// Keeps the texts of every page, for the floor's PDF.
class TextosDasPaginas : public quv::DestinoPaginas {
 public:
  void Recebe(quv::Pagina pagina) override {
    quv::bench::TextosDePagina textos;
    for (const quv::Item& item : pagina.itens)
      if (item.tipo == quv::TipoItem::Texto)
        textos.push_back({item.caixa.x, item.caixa.y, item.texto});
    paginas.push_back(std::move(textos));
  }
  std::vector<quv::bench::TextosDePagina> paginas;
};

// The reports of the output one after the other.
void MontaTodos(const quv::SaidaRel& saida, quv::DestinoPaginas& destino) {
  for (const quv::RelatorioAMontar& relatorio : saida.relatorios)
    relatorio.monta(destino);
}

// The floor: the file's lines read, loaded raw into SQLite, and the page
// texts written by the minimal PDF writer.
double Piso(const fs::path& pasta, const fs::path& arquivo,
            const std::vector<quv::bench::TextosDePagina>& textos) {
  const Relogio::time_point inicio = Relogio::now();
  std::ifstream entrada(arquivo, std::ios::binary);
  std::vector<std::string> linhas;
  for (std::string linha; std::getline(entrada, linha);)
    linhas.push_back(std::move(linha));
  if (quv::bench::CargaCrua((pasta / "piso.sqlite3").string(), linhas) < 0 ||
      !quv::bench::PdfCru((pasta / "piso.pdf").string(), textos))
    std::fprintf(stderr, "o piso falhou\n");
  return Segundos(inicio);
}

}  // namespace

int main() {
  const fs::path pasta =
      fs::temp_directory_path() / ("quvfluxo-" + std::to_string(getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const fs::path arquivo = pasta / "dovra.txt";
  {
    std::ofstream saida(arquivo, std::ios::binary);
    saida << quv::bench::TextoArquivo(quv::bench::GeraDovra(Parametros()));
  }
  const double picoAntes = PicoMemoriaMB();

  quv::TDataMod dados((pasta / "dados").string());
  quv::ProgressoMudo progresso;
  quv::ContextoRel contexto{dados.banco(), dados.referencias(), progresso};
  quv::PedidoRel pedido;
  pedido.relatorio = quv::RelatorioMov::Movimentacao;
  Relogio::time_point inicio = Relogio::now();
  const quv::SaidaRel saida = quv::RelatorioDeArquivo(
      contexto, arquivo.string(), pedido, {"15/04/2011", "4.06"});
  const double carga = Segundos(inicio);
  if (saida.situacao != quv::SituacaoRel::Impresso) {
    std::fprintf(stderr, "relatório recusado: %s\n", saida.mensagem.c_str());
    return 1;
  }

  inicio = Relogio::now();
  ContaPaginas contadas;
  MontaTodos(saida, contadas);
  const double montagem = Segundos(inicio);

  inicio = Relogio::now();
  const std::string falha = quv::GravaPDFNoDestino(
      saida.relatorios.front().titulo,
      [&saida](quv::DestinoPaginas& destino) { MontaTodos(saida, destino); },
      (pasta / "movimentacao.pdf").string());
  const double pdf = Segundos(inicio);
  if (!falha.empty()) std::fprintf(stderr, "PDF: %s\n", falha.c_str());
  const double pico = PicoMemoriaMB();

  inicio = Relogio::now();
  double primeiraPagina = 0;
  {
    quv::MontagemEmSegundoPlano previa(saida.relatorios.front());
    previa.Paginas().Espera(1);
    primeiraPagina = Segundos(inicio);
  }

  TextosDasPaginas textos;
  MontaTodos(saida, textos);
  const double piso = Piso(pasta, arquivo, textos.paginas);
  const double total = carga + pdf;
  std::printf(
      "paginas %ld | carga %.2f s | montagem %.2f s | montagem+PDF "
      "%.2f s | total %.2f s\n"
      "piso (SQLite cru + PDF minimo) %.2f s | razao %.2fx | razao so "
      "carga+montagem %.2fx\n"
      "primeira pagina da previa %.3f s | pico de memoria %.0f MB (%.0f MB "
      "com o arquivo gerado)\n",
      contadas.paginas, carga, montagem, pdf, total, piso, total / piso,
      (carga + montagem) / piso, primeiraPagina, pico, picoAntes);
  fs::remove_all(pasta);
  return 0;
}
