#pragma once

#include <filesystem>

// Where quvcli finds the modules it loads when first needed.

namespace quv {

// The module beside the program in the build folder, else where an
// installed program keeps it; both found from the program's own folder.
std::filesystem::path CaminhoModulo(const char* nome);

}  // namespace quv
