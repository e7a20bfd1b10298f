#pragma once

#include <memory>
#include <string>

#include "data/QuvDataModule.h"

namespace quv::cli {

// Opens the data module of the folder; on failure writes the reason and
// answers null.
std::unique_ptr<TDataMod> AbreDados(const std::string& pasta);

}  // namespace quv::cli
