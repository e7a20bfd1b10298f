#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "declaration/layout/layout.h"

// Reading a declaration file into its lines with memory bounded by the
// largest valid file: each line is kept only as far as a record can reach,
// and a file beyond the bound is refused before (or while) it is read.

namespace quv {

// A file holds at most 99,999 numbered records and record Z, each of at
// most 240 characters followed by CR LF.
inline constexpr std::size_t kMaximoLinhas = 100000;
inline constexpr std::uintmax_t kTamanhoMaximoArquivo =
    kMaximoLinhas * (kTamanhoAtual + 2);

// Why a declaration file cannot be analysed.
inline constexpr const char* kErroLeitura =
    "Erro de leitura no disco. Análise cancelada."_cp;
inline constexpr const char* kArquivoVazio =
    "Arquivo vazio. Análise cancelada."_cp;
inline constexpr const char* kForaDoPadrao =
    "Arquivo fora do padrão DOVRA. Análise cancelada."_cp;

enum class SituacaoLeitura {
  Lida,      // two lines or more
  Ilegivel,  // the file could not be read
  Excedida,  // larger than kTamanhoMaximoArquivo or more than kMaximoLinhas
             // lines that are not blank
  Vazia,     // no line that is not blank
  UmaLinha,  // a single line that is not blank
};

// A declaration file as read: its lines that are not blank and the record
// length they call for. `mensagem` is the text that refuses the file for
// every situation but Lida.
struct LeituraDeclaracao {
  SituacaoLeitura situacao = SituacaoLeitura::Lida;
  std::string mensagem;
  std::vector<std::string> linhas;
  std::size_t tamanhoRegistro = kTamanhoAntigo;

  bool Lida() const { return situacao == SituacaoLeitura::Lida; }
  // Every line is in `linhas`, however few: the file was neither unreadable
  // nor too large.
  bool Completa() const {
    return situacao != SituacaoLeitura::Ilegivel &&
           situacao != SituacaoLeitura::Excedida;
  }
};

// Reads the lines (ended by CR, LF or CR LF) of the stream that are not
// blank (blanks and control characters only); blank lines are dropped. A
// line is kept up to 240 characters, or up to its first non-blank character
// when that lies further, which is all that fitting it to a record length
// looks at. The record length is DecideTamanhoRegistro's.
LeituraDeclaracao LeDeclaracao(std::istream& entrada);

// The same from a file or a stream (a pipe); a regular file larger than
// the bound is refused by its size, before anything is read.
LeituraDeclaracao LeArquivoDeclaracao(const std::string& caminho);

}  // namespace quv
