#pragma once

#include <string>

#include "base/progresso.h"
#include "data/banco.h"

// The imports of the five tables of the older generation, each from its
// ".DB" file in `pasta` (the name matched without regard to case). Each
// shows its label and advances the bar per record; a table without records
// imports nothing and succeeds. Each answers false when its file is refused
// or a row cannot be written, keeping the rows written before, and tells in
// `falha` (Windows-1252) which table failed and why.

namespace quv {

// Updates the single QuvD00 row with each record in turn (CpfResponsavel
// null) and answers in `versao` the Versao of the last one. When that
// version is blank nothing is written.
bool ImpQUVD00(Banco& banco, const std::string& pasta, std::string& versao,
               Progresso& progresso, std::string& falha);

// Inserts the establishments into QUVESTABCAD.
bool ImpQUVESTABCAD(Banco& banco, const std::string& pasta,
                    Progresso& progresso, std::string& falha);

// Inserts the monthly stocks into QUVESTABESTQ.
bool ImpQUVESTABESTQ(Banco& banco, const std::string& pasta,
                     Progresso& progresso, std::string& falha);

// Inserts the movements into QUVMOVCAD; the file holds Cbo2000 only from
// version 207 on (before it the column is written empty). False when
// `versao` is not a number.
bool ImpQUVMOVCAD(Banco& banco, const std::string& pasta,
                  const std::string& versao, Progresso& progresso,
                  std::string& falha);

// Inserts the corrections into QUVCADACERTO, with the same version rule
// for Cbo2000.
bool ImpQUVCADACERTO(Banco& banco, const std::string& pasta,
                     const std::string& versao, Progresso& progresso,
                     std::string& falha);

}  // namespace quv
