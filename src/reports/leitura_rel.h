#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "reports/linhas_relatorio.h"
#include "rules/referencias.h"

// The records of a declaration as the loaders of the report tables read
// them: an establishment from record B, an employee from record C or X,
// with the numbers a report converts checked first.

namespace quv {

// Upper-case first character of the line, or a blank for an empty line.
char TipoDoRegistro(std::string_view linha);

// Positions 3 to 16 of the line, as written.
std::string_view IdentificadorDoRegistro(std::string_view linha);

// The structure message naming the line (from 1) and the field that is not
// a number.
std::string MensagemEstrutura(std::size_t numeroLinha, const char* campo);

// Why the numbers of the record a report converts are not numbers (empty
// when they are): the first-day count of B, the pay of C and X, the
// corrected month of X when not blank.
std::string ConfereNumeros(std::string_view linha, std::size_t tamanho,
                           std::size_t numeroLinha);

// The establishment of a record B: fields trimmed, identifier zero-filled,
// the first-day count without leading zeros and the CNAE the key of
// TABCNAE20 when the former class followed by the CNAE is one, else the
// former class (the declared CNAE in the current layout).
EstabRel EstabelecimentoRel(std::string_view linha, std::size_t tamanho,
                            const Referencias& referencias);

// The employee of a record C or X, normalised as the analyser reads it:
// schooling of two digits, the former CBO as zeros, the name without
// accents; update code and corrected month filled for X.
MovimentoRel MovimentoDoRegistro(std::string_view linha, std::size_t tamanho);

}  // namespace quv
