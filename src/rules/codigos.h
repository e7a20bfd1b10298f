#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Codes computed from data: the base-36 code of an establishment, the
// current code of a deactivated CBO and the kind of a declaration file.

namespace quv {

class Referencias;

// Eight-character base-36 code of an establishment: "0" + characters 1-12
// of a CNPJ (`tipo` "1") or "1" + characters 3-13 of a CEI (`tipo` "2"),
// zero-filled to 13 decimal digits. Empty when `tipo` is neither or those
// characters are not digits.
std::string CodigoBase36(std::string_view tipo, std::string_view identificador);

// The current code of a deactivated CBO 2002 code, trimmed and zero-filled
// to six characters; any other code comes back unchanged.
std::string ConverteCBO(std::string_view codigo,
                        const Referencias& referencias);

// "C" when any line starts with "C" or "c", else "X" when any starts with
// "X" or "x", else "C": whether a file holds movements or corrections only.
std::string TipoArquivo(const std::vector<std::string>& linhas);

}  // namespace quv
