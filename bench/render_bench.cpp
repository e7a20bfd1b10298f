/*
 * Benchmarks writing report PDFs. One benchmark writes a 10,000-error list through GravaPDF. The
 * other writes a dense movement list through the real EscritorPdf and through PisoPdf, a minimal
 * writer of the same pages, and compares CPU time per page. Both reports are built once in
 * function-local statics, so their layout is never timed. Output files go to the temporary
 * directory under names carrying the process id, and each benchmark removes them when it ends.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/escritor_pdf.h"
#include "reports/grava_pdf.h"
#include "reports/relatorio_erro.h"
#include "reports/relatorios_movimento.h"

using quv::operator""_cp;

namespace {

namespace fs = std::filesystem;

constexpr int kErros = 10000;
constexpr const char* kTitulo =
    "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - COMPETÊNCIA: 03/2011"_cp;

// The error list of a file with ten thousand errors, with the longest texts
// the analyser records.
const quv::Relatorio& ListaDeErros() {
  // Built on the first call and reused by every iteration and run.
  static const quv::Relatorio relatorio = [] {
    quv::CabecalhoErros cabecalho;
    cabecalho.titulo = kTitulo;
    cabecalho.identificacao = "CNPJ: 11.222.333/0001-81";
    cabecalho.razaoSocial = "EMPRESA MODELO DE COMERCIO E SERVICOS LTDA";
    cabecalho.contato = "MARIA DE SOUZA";
    std::vector<quv::LinhaErro> erros;
    for (int i = 1; i <= kErros; ++i) {
      char numero[8];
      std::snprintf(numero, sizeof numero, "%05d", i);
      erros.push_back({"C", numero, numero,
                       "CNPJ: 11.222.333/0001-81  PIS/PASEP: 123.45678.91-9",
                       "JOSE DA SILVA SAURO",
                       "125 - NOME DO EMPREGADO INVALIDO: CONTEM CARACTERES "
                       "NAO PERMITIDOS OU BRANCOS"});
    }
    return quv::TRelErro(cabecalho, erros, {"05/04/2011", "406"});
  }();
  return relatorio;
}

std::string Destino(const char* nome) {
  // The process id and the suffix keep concurrent runs, and the two writers of one benchmark, on
  // separate files.
  return (fs::temp_directory_path() /
          ("quvrender-" + std::to_string(getpid()) + nome + ".pdf"))
      .string();
}

void BM_ListaDeErrosPdf(benchmark::State& estado) {
  const quv::Relatorio& relatorio = ListaDeErros();
  const std::string pdf = Destino("");
  for (auto _ : estado) {
    // The same file is overwritten in each iteration; the byte count below is of the last write.
    if (!quv::GravaPDF(relatorio, pdf)) {
      estado.SkipWithError("PDF não gravado");
      return;
    }
  }
  estado.counters["paginas"] = static_cast<double>(relatorio.paginas.size());
  estado.counters["bytes"] = static_cast<double>(fs::file_size(pdf));
  fs::remove(pdf);
}
BENCHMARK(BM_ListaDeErrosPdf)->Unit(benchmark::kMillisecond);

// The complete movement list of 2,000 movements of 40 establishments: the
// densest pages of the movement reports, to measure the cost per page.
const quv::Relatorio& ListaDeMovimentos() {
  static const quv::Relatorio relatorio = [] {
    static const quv::Referencias referencias;
    quv::DadosRel dados;
    for (int e = 0; e < 40; ++e) {
      quv::EstabRel estab;
      estab.tipo = "1";
      // Forty identifiers, 11222333000100 to 11222333000139, each with 50 movements, 2,000 in all;
      // the PIS numbers repeat in every establishment.
      estab.identificador = std::to_string(11222333000100 + e);
      estab.razaoSocial = "EMPRESA MODELO DE COMERCIO E SERVICOS LTDA";
      estab.microEmp = "1";
      dados.estabelecimentos.push_back(estab);
      for (int m = 0; m < 50; ++m) {
        quv::MovimentoRel mov;
        mov.tipo = estab.tipo;
        mov.identificador = estab.identificador;
        mov.pisPasep = std::to_string(12000000000 + m);
        mov.nome = "JOSE DA SILVA SAURO PEREIRA DE ALBUQUERQUE";
        mov.remuneracao = "00385172";
        mov.nascimento = "01011990";
        mov.admissao = "01032011";
        mov.cbo2000 = "411005";
        dados.movimentos.push_back(mov);
      }
    }
    return quv::TRelGerMov(dados, quv::OrdemMovimentos::Numerica,
                           {referencias, {"05/04/2011", "406"}, "LISTA", ""});
  }();
  return relatorio;
}

// The least a PDF writer does with the same pages: one text operator per
// text in a standard font nobody embeds, a path per line or frame, each
// page's content deflated as the real writer's is, and the file's skeleton.
class PisoPdf {
 public:
  // The font is the first object, so the pages refer to it as 1 0 R.
  explicit PisoPdf(const std::string& caminho) : arquivo_(caminho) {
    arquivo_ << "%PDF-1.4\n";
    Objeto(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
        "/Encoding /WinAnsiEncoding >>");
  }

  void Recebe(const quv::Pagina& pagina) {
    texto_.clear();
    for (const quv::Item& item : pagina.itens) Escreve(item);
    // compressBound sizes the buffer for the worst case; compress then lowers tamanho to the bytes
    // actually produced, which become /Length.
    uLongf tamanho = compressBound(texto_.size());
    comprimido_.resize(tamanho);
    compress(reinterpret_cast<Bytef*>(comprimido_.data()), &tamanho,
             reinterpret_cast<const Bytef*>(texto_.data()), texto_.size());
    arquivo_ << ++objetos_ << " 0 obj\n<< /Length " << tamanho
             << " /Filter /FlateDecode >>\nstream\n";
    arquivo_.write(comprimido_.data(), static_cast<std::streamsize>(tamanho));
    arquivo_ << "\nendstream\nendobj\n";
    conteudos_.push_back(objetos_);
  }

  void Conclui() {
    // Page objects follow the contents, and the page tree takes the next number. With 3 pages:
    // font 1, contents 2 to 4, pages 5 to 7, tree 8 and catalog 9.
    const int paginas = objetos_ + static_cast<int>(conteudos_.size()) + 1;
    std::string kids;
    for (int conteudo : conteudos_) {
      Objeto("<< /Type /Page /Parent " + std::to_string(paginas) +
             " 0 R /MediaBox [0 0 595.28 841.89] /Resources << /Font << "
             "/F1 1 0 R >> >> /Contents " +
             std::to_string(conteudo) + " 0 R >>");
      kids += std::to_string(objetos_) + " 0 R ";
    }
    Objeto("<< /Type /Pages /Kids [" + kids + "] /Count " +
           std::to_string(conteudos_.size()) + " >>");
    Objeto("<< /Type /Catalog /Pages " + std::to_string(paginas) + " 0 R >>");
    // The catalog is the last object written, so objetos_ is its number.
    arquivo_ << "trailer\n<< /Root " << objetos_ << " 0 R >>\n%%EOF\n";
  }

 private:
  void Objeto(const std::string& corpo) {
    arquivo_ << ++objetos_ << " 0 obj\n" << corpo << "\nendobj\n";
  }

  void Numero(double valor) {
    char numero[32];
    // Fixed notation with two decimals, then a separating space.
    const auto fim = std::to_chars(numero, numero + sizeof numero, valor,
                                   std::chars_format::fixed, 2);
    texto_.append(numero, fim.ptr);
    texto_ += ' ';
  }

  void Escreve(const quv::Item& item) {
    constexpr double k = 72.0 / 25.4;
    const quv::Caixa& c = item.caixa;
    switch (item.tipo) {
      case quv::TipoItem::Texto:
        texto_ += "BT /F1 ";
        Numero(item.fonte.pontos);
        texto_ += "Tf ";
        Numero(c.x * k);
        // Text sits on the box's bottom edge and PDF counts up from the bottom: a box at 10 mm
        // with a height of 4 mm gives 841.89 - 14 × 2.835 ≈ 802.20.
        Numero(841.89 - (c.y + c.altura) * k);
        texto_ += "Td (" + item.texto + ") Tj ET\n";
        break;
      case quv::TipoItem::Linha:
      case quv::TipoItem::Moldura:
        // Lines and frames alike become one stroked segment from the box's top-left corner to its
        // opposite corner.
        Numero(c.x * k);
        Numero(841.89 - c.y * k);
        texto_ += "m ";
        Numero((c.x + c.largura) * k);
        Numero(841.89 - (c.y + c.altura) * k);
        texto_ += "l S\n";
        break;
      case quv::TipoItem::Imagem:
        // Images add nothing to the floor's content.
        break;
    }
  }

  std::ofstream arquivo_;
  std::string texto_;
  std::string comprimido_;
  std::vector<int> conteudos_;
  int objetos_ = 0;
};

// Counts CPU time rather than wall time, so time the process spends blocked is not counted.
double SegundosDeCpu() {
  timespec agora{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
  return static_cast<double>(agora.tv_sec) +
         static_cast<double>(agora.tv_nsec) / 1e9;
}

// The movement list written by the real writer and by the floor, one after
// the other in each iteration: CPU milliseconds per page of each and their
// ratio, which should stay at most 2.
void BM_PaginaDensaContraPiso(benchmark::State& estado) {
  const quv::Relatorio& relatorio = ListaDeMovimentos();
  const std::string real = Destino("-real");
  const std::string piso = Destino("-piso");
  double segundosReal = 0;
  double segundosPiso = 0;
  for (auto _ : estado) {
    // The layout hands its pages over; copying them is no writer's work.
    std::vector<quv::Pagina> paginas = relatorio.paginas;
    // The clock starts after the copy, so only the writer's work is timed.
    double inicio = SegundosDeCpu();
    quv::EscritorPdf escritor(real, relatorio.titulo);
    for (quv::Pagina& pagina : paginas) escritor.Recebe(std::move(pagina));
    if (!escritor.Conclui()) {
      estado.SkipWithError("PDF não gravado");
      return;
    }
    segundosReal += SegundosDeCpu() - inicio;
    inicio = SegundosDeCpu();
    // The floor writes the report's own pages, which were left untouched because the real writer
    // received moved copies.
    PisoPdf minimo(piso);
    for (const quv::Pagina& pagina : relatorio.paginas) minimo.Recebe(pagina);
    minimo.Conclui();
    segundosPiso += SegundosDeCpu() - inicio;
  }
  // Pages written by each writer across all iterations, the divisor of both per-page figures.
  const double paginas = static_cast<double>(relatorio.paginas.size()) *
                         static_cast<double>(estado.iterations());
  estado.counters["paginas"] = static_cast<double>(relatorio.paginas.size());
  estado.counters["itens_pagina"] =
      static_cast<double>(relatorio.paginas[1].itens.size());
  estado.counters["ms_pagina_real"] = segundosReal * 1000 / paginas;
  estado.counters["ms_pagina_piso"] = segundosPiso * 1000 / paginas;
  // Ratio of total CPU seconds, real writer over floor.
  estado.counters["razao"] = segundosReal / segundosPiso;
  fs::remove(real);
  fs::remove(piso);
}
BENCHMARK(BM_PaginaDensaContraPiso)->Unit(benchmark::kMillisecond);

}  // namespace
