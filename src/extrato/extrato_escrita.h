#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "extrato/extrato_registros.h"

// Extract texts written as the register writes them, for the tool that
// makes example extracts and for tests.

namespace quv {

// A record line: `tipo` at position 1 and each value at its field, cut or
// filled with blanks to the field's width (counts filled with zeros in
// front); fields without a value are blank. The line ends at the last field.
std::string LinhaExtrato(char tipo, std::span<const CampoExtrato> campos,
                         const std::map<std::string, std::string>& valores);

// The text of the lines ended by `fimLinha`, the last one followed by its
// CRC (CRCExtrato) right-aligned in five characters.
std::string FechaTextoExtrato(std::vector<std::string> linhas,
                              std::string_view fimLinha = "\r\n");

}  // namespace quv
