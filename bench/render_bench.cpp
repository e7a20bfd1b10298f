#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/gui/renderizador.h"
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

std::string Destino() {
  return (fs::temp_directory_path() /
          ("quvrender-" + std::to_string(getpid()) + ".pdf"))
      .string();
}

void Conta(benchmark::State& estado, const std::string& pdf) {
  estado.counters["paginas"] =
      static_cast<double>(ListaDeErros().paginas.size());
  estado.counters["bytes"] = static_cast<double>(fs::file_size(pdf));
  fs::remove(pdf);
}

// As quvcli writes it: the offscreen application is created for the call.
void BM_ListaDeErrosPdfSemJanela(benchmark::State& estado) {
  const quv::Relatorio& relatorio = ListaDeErros();
  const std::string pdf = Destino();
  for (auto _ : estado) {
    if (!quv::GravaPDFSemJanela(relatorio, pdf)) {
      estado.SkipWithError("PDF não gravado");
      return;
    }
  }
  Conta(estado, pdf);
}
BENCHMARK(BM_ListaDeErrosPdfSemJanela)->Unit(benchmark::kMillisecond);

// As the desktop program writes it, with its application already running.
void BM_ListaDeErrosPdf(benchmark::State& estado) {
  char programa[] = "quvrenderbench";
  char opcao[] = "-platform";
  char plataforma[] = "offscreen";
  char* argumentos[] = {programa, opcao, plataforma, nullptr};
  int quantidade = 3;
  QGuiApplication aplicacao(quantidade, argumentos);
  const quv::Relatorio& relatorio = ListaDeErros();
  const std::string pdf = Destino();
  for (auto _ : estado) {
    if (!quv::GravaPDF(relatorio, pdf)) {
      estado.SkipWithError("PDF não gravado");
      return;
    }
  }
  Conta(estado, pdf);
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

// Writing the movement list as PDF; the counter gives the cost per page.
void BM_ListaDeMovimentosPdfSemJanela(benchmark::State& estado) {
  const quv::Relatorio& relatorio = ListaDeMovimentos();
  const std::string pdf = Destino();
  for (auto _ : estado) {
    if (!quv::GravaPDFSemJanela(relatorio, pdf)) {
      estado.SkipWithError("PDF não gravado");
      return;
    }
  }
  const double paginas = static_cast<double>(relatorio.paginas.size());
  estado.counters["paginas"] = paginas;
  estado.counters["por_pagina"] = benchmark::Counter(
      paginas, benchmark::Counter::kIsIterationInvariantRate |
                   benchmark::Counter::kInvert);
  fs::remove(pdf);
}
BENCHMARK(BM_ListaDeMovimentosPdfSemJanela)->Unit(benchmark::kMillisecond);

}  // namespace
