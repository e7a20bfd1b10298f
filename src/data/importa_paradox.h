#pragma once

#include <string>

#include "base/progresso.h"
#include "data/QuvDataModule.h"

// Import of the five working tables of an installation of the program's
// older generation, read from their Paradox ".DB" files.

namespace quv {

enum class ModoImportacaoParadox {
  Acrescentando,  // older data found beside the database: nothing emptied
  Substituindo,   // restore of an older archive: the four working tables
                  // of establishments, stocks, movements and corrections
                  // are emptied first
};

// Imports QUVD00, QUVESTABCAD, QUVESTABESTQ, QUVMOVCAD and QUVCADACERTO
// from the ".DB" files of `pasta`; true when all five succeed. Rows written
// before a failure stay (callers decide what to show). On failure `falha`
// names the table and the reason (Windows-1252).
bool ImportaParadox(TDataMod& dados, const std::string& pasta,
                    ModoImportacaoParadox modo, Progresso& progresso,
                    std::string& falha);

// The import above, for a caller that shows a message of its own.
bool ImportaParadox(TDataMod& dados, const std::string& pasta,
                    ModoImportacaoParadox modo, Progresso& progresso);

}  // namespace quv
