#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "registers/campos_movimento.h"

// How a spreadsheet cell becomes what a field of the movement register is
// typed with, and how a stored field is written back as a cell. Dates are
// read as dd/mm/aaaa, d/m/aaaa, aaaa-mm-dd or ddmmaaaa and written as
// dd/mm/aaaa; the choice fields take their number or their word
// ("Masculino", "Sim", "Inclusão"); digits a spreadsheet stripped of their
// leading zeros get them back. Texts are Windows-1252.

namespace quv {

// The cell as the field is typed with; nullopt when a choice field gets a
// word it does not know. The field's own check judges the rest.
std::optional<std::string> TextoDaCelula(CampoMov campo,
                                         std::string_view celula);

// The field's stored text as the export writes it.
std::string CelulaDoCampo(CampoMov campo, const std::string& texto);

// "1:CNPJ", "2:CEI", or the number alone (14 digits a CNPJ, 12 a CEI), with
// or without its mask; false when none of these.
bool EstabelecimentoDaCelula(std::string_view celula, std::string& tipo,
                             std::string& identificador);

// The establishment as the export writes it ("1:11222333000181").
std::string CelulaDoEstabelecimento(const std::string& tipo,
                                    const std::string& identificador);

// "mm/aaaa", "mmaaaa" or "aaaa-mm" as aaaamm, or nullopt.
std::optional<int> CompetenciaDaCelula(std::string_view celula);

}  // namespace quv
