#pragma once

#include <string>
#include <vector>

// A generator of large, valid DOVRA files for measurements: many
// establishments, a mix of admission and dismissal types, and on request a
// few records that the analyser lists for confirmation or reports as errors.

namespace quv::bench {

struct ParametrosGerador {
  long movimentos = 1000;
  long movimentosPorEstabelecimento = 50;
  std::string competenciaMesAno = "032011";  // MMAAAA
  bool comAvisos = true;  // about 1% pay below the minimum wage, 1% old CBO
  bool comErros = true;   // about 0.1% PIS/PASEP with a wrong check digit
};

// Sequence numbers the file would use: record A, one record B per group of
// movements and the records C. A valid file numbers at most 99,999.
long RegistrosNumerados(const ParametrosGerador& parametros);
inline constexpr long kMaximoRegistrosNumerados = 99999;

// The lines (current layout, without line ends) of a file with record A,
// the records B with their records C, and record Z. Dates fit a clock set
// to the month after the competência.
std::vector<std::string> GeraDovra(const ParametrosGerador& parametros);

// The file's contents: every line followed by CR LF.
std::string TextoArquivo(const std::vector<std::string>& linhas);

}  // namespace quv::bench
