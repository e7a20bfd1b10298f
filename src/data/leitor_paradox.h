#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// Reader of the Paradox ".DB" tables left by the program's older
// generation: the numbers of the header, the data blocks one after another
// and, in each record, the fields the caller names. It never reads past the
// file and refuses a header whose numbers do not fit the file.

namespace quv {

enum class TipoCampoParadox {
  Texto,     // n bytes of Windows-1252 text, ending at the first zero byte
  Numero,    // a 4-byte long integer holding a value of 0 or more
  DataHora,  // an 8-byte date-time, skipped
};

// One field of a record, with its width in the file.
struct CampoParadox {
  TipoCampoParadox tipo;
  std::size_t largura;
};

// A text field of `largura` bytes.
CampoParadox CampoTexto(std::size_t largura);
// A 4-byte number field.
CampoParadox CampoNumero();
// An 8-byte date-time field, skipped.
CampoParadox CampoDataHora();

// A field read: text (Windows-1252 bytes) for a text field, the number for
// a number field, nothing for a skipped date-time.
using ValorParadox = std::variant<std::monostate, std::string, std::int64_t>;

// A record: one value for each field asked for, in the same order.
using RegistroParadox = std::vector<ValorParadox>;

// The records of a table, or the reason the table was refused.
struct LeituraParadox {
  std::vector<RegistroParadox> registros;
  std::string erro;  // empty when the table was read

  bool Lida() const { return erro.empty(); }
};

// Reads every record of the table file with the fields given, which follow
// the 4-byte row number that opens each record. A missing or unreadable
// file, a truncated one or a header whose numbers do not fit the file give
// an error and no records; a table without records reads as empty.
LeituraParadox LeTabelaParadox(const std::string& arquivo,
                               const std::vector<CampoParadox>& campos);

}  // namespace quv
