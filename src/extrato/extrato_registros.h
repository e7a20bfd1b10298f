#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The records of the register's extract text: where each field lies in its
// line (positions from 1) and the column of the extract table it fills.
// The reader and the writer of extract texts both go by these tables.

namespace quv {

struct CampoExtrato {
  const char* coluna;
  std::size_t inicio;  // from 1
  std::size_t largura;
  bool contagem;  // a whole number, stored in an integer column
};

// Record M, the authorised party (TabAutorExtrato).
std::span<const CampoExtrato> CamposAutorExtrato();
// Position of the layout flag of the N records that follow an M record.
inline constexpr std::size_t kPosicaoLayoutExtrato = 66;

// Record N, an establishment (TabEstabExtrato), in the long layout (layout
// flag "0" or "1") or the short one.
std::span<const CampoExtrato> CamposEstabExtrato(bool longo);

// Record O, the DOVRA totals of an establishment (TabDovraExtrato).
std::span<const CampoExtrato> CamposDovraExtrato();

// Record P, the corrections of one month of an establishment
// (TabAcertoExtrato).
std::span<const CampoExtrato> CamposAcertoExtrato();

// The field of a line: the characters that lie within it, so empty past
// the line's end.
std::string_view CampoDaLinha(std::string_view linha,
                              const CampoExtrato& campo);

// The lines of an extract text, ended by CR LF, LF or CR; line ends are
// not part of a line and a text ending in a line end has no empty line
// after it. Empty lines count in neither the CRC nor the tables, so only
// an empty first or last line is kept: a text of endless line ends costs
// no memory per line.
std::vector<std::string_view> LinhasExtrato(std::string_view texto);

// The CRC of the text's lines as the register writes it: the decimal
// CRC-16 of the bytes of every line but line ends, the last line without
// its last five characters.
std::string CRCExtrato(const std::vector<std::string_view>& linhas);

}  // namespace quv
