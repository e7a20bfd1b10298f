#pragma once

#include <optional>
#include <string>

#include "rules/interacao.h"
#include "rules/referencias.h"

// The code check of the main window ("Verificar Códigos"): one code of the
// CBO 2002, CNAE 2.0 or UF table and its description.

namespace quv {

enum class TabelaConsulta { Cbo, Cnae, Uf };

// "cbo", "cnae" or "uf" (any case) to its table.
std::optional<TabelaConsulta> TabelaDeConsulta(const std::string& nome);

// The word of the "not found" message: "CBO2000", "CNAE" or "UF".
std::string LegendaCodigo(TabelaConsulta tabela);

// The description of an exact code, or nullopt when the table has no such
// code. CNAE codes flagged "1" are never listed, so they are not found.
std::optional<std::string> DescricaoDoCodigo(TabelaConsulta tabela,
                                             const std::string& codigo,
                                             const Referencias& referencias);

// The UF lookup of the dialogs' UF fields: the chooser over TABUF, with
// its caption, labels and printed title, starting at `inicio`.
ConsultaCodigo ConsultaDeUF(const std::string& inicio);

}  // namespace quv
