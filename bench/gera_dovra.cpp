/*
 * Command-line tool that reads N, the output path and the options into ParametrosGerador. It
 * refuses counts whose sequence numbers would not fit, then writes the generator's lines, each
 * ended with CR LF, to the file. Exit code 3 means bad usage or too many records, and 1 means the
 * write failed.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/gerador_dovra.h"

// quvgeradovra: writes a valid DOVRA file of N movements for measurements.

namespace {

int Uso() {
  std::cerr << "Uso: quvgeradovra N ARQUIVO [--competencia MMAAAA] "
               "[--por-estabelecimento N] [--sem-avisos] [--sem-erros]\n";
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Uso();
  quv::bench::ParametrosGerador parametros;
  // atol gives 0 for non-numeric text, and the check after the option loop rejects that as usage.
  parametros.movimentos = std::atol(argv[1]);
  const std::string arquivo = argv[2];
  for (int i = 3; i < argc; ++i) {
    std::string opcao = argv[i];
    if (opcao == "--sem-avisos") {
      parametros.comAvisos = false;
    } else if (opcao == "--sem-erros") {
      parametros.comErros = false;
    } else if (opcao == "--competencia" && i + 1 < argc &&
               std::strlen(argv[i + 1]) == 6) {
      parametros.competenciaMesAno = argv[++i];
    } else if (opcao == "--por-estabelecimento" && i + 1 < argc) {
      parametros.movimentosPorEstabelecimento = std::atol(argv[++i]);
    } else {
      return Uso();
    }
  }
  if (parametros.movimentos <= 0) return Uso();
  const long numerados = quv::bench::RegistrosNumerados(parametros);
  // For example, 99,000 movements at the default 50 per establishment give 1 + 1,980 + 99,000 =
  // 100,981 numbered records, so the tool refuses them.
  if (numerados > quv::bench::kMaximoRegistrosNumerados) {
    std::cerr << parametros.movimentos << " movimentos dariam " << numerados
              << " registros numerados (A, B e C), e um arquivo válido tem "
                 "no máximo "
              << quv::bench::kMaximoRegistrosNumerados
              << ": a sequência passaria de cinco dígitos. Use menos "
                 "movimentos ou mais movimentos por estabelecimento.\n";
    return 3;
  }
  std::ofstream saida(arquivo, std::ios::binary);
  saida << quv::bench::TextoArquivo(quv::bench::GeraDovra(parametros));
  if (!saida) {
    std::cerr << "Não foi possível gravar " << arquivo << "\n";
    return 1;
  }
  return 0;
}
