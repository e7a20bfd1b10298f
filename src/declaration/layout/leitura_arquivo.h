#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/literal_cp1252.h"
#include "declaration/layout/layout.h"

// Reading a declaration file into its lines with memory bounded by the
// largest valid file: the file is read whole into one buffer and its lines
// are views into it; a file beyond the bound is refused before (or while)
// it is read.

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

// A declaration file as read: its lines that are not blank, as views into
// `conteudo` (whole, without their line ends), and the record length they
// call for. `mensagem` is the text that refuses the file for every
// situation but Lida. The views stay valid while the reading, or the
// buffer moved out of it, lives.
struct LeituraDeclaracao {
  SituacaoLeitura situacao = SituacaoLeitura::Lida;
  std::string mensagem;
  std::unique_ptr<char[]> conteudo;
  std::vector<std::string_view> linhas;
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
// blank (blanks and control characters only); blank lines are dropped. The
// record length is DecideTamanhoRegistro's.
LeituraDeclaracao LeDeclaracao(std::istream& entrada);

// The same from a file or a stream (a pipe); a regular file larger than
// the bound is refused by its size, before anything is read.
LeituraDeclaracao LeArquivoDeclaracao(const std::string& caminho);

// The lines read as texts of their own, for the readers that change them
// freely: each kept up to 240 characters, or up to its first non-blank
// character when that lies further, which is all that fitting it to a
// record length looks at.
std::vector<std::string> TextosDasLinhas(const LeituraDeclaracao& leitura);

}  // namespace quv
