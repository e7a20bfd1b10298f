#pragma once

// The modules quvcli loads when first needed.

namespace quv {

// The entry `entrada` of the module `nome`, found beside the program in the
// build folder, else where an installed program keeps it; null when the
// module cannot be loaded or lacks the entry.
void* EntradaDoModulo(const char* nome, const char* entrada);

}  // namespace quv
