#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "declaration/layout.h"

// Reading a declaration file into its lines with memory bounded by the
// largest valid file: each line is kept only as far as a record can reach,
// and a file beyond the bound is refused before (or while) it is read.

namespace quv {

// A file holds at most 99,999 numbered records and record Z, each of at
// most 240 characters followed by CR LF.
inline constexpr std::size_t kMaximoLinhas = 100000;
inline constexpr std::uintmax_t kTamanhoMaximoArquivo =
    kMaximoLinhas * (kTamanhoAtual + 2);

enum class LeituraArquivo {
  Lida,
  Falha,     // the file could not be read
  Excedida,  // larger than kTamanhoMaximoArquivo or more than kMaximoLinhas
             // lines that are not blank
};

// Reads the lines (ended by CR, LF or CR LF) of the stream that are not
// blank (blanks and control characters only); blank lines are dropped. A
// line is kept up to 240 characters, or up to its first non-blank character
// when that lies further, which is all that fitting it to a record length
// looks at.
LeituraArquivo LeLinhasDeclaracao(std::istream& entrada,
                                  std::vector<std::string>& linhas);

// The same from a file or a stream (a pipe); a regular file larger than
// the bound is refused by its size, before anything is read.
LeituraArquivo LeArquivoDeclaracao(const std::string& caminho,
                                   std::vector<std::string>& linhas);

}  // namespace quv
