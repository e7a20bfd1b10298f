#pragma once

#include <cstddef>

// The floor the analyser is measured against: a declaration file read and
// cut into its fields in plain C, with no check of any kind.

namespace quv::bench {

// Reads the file, splits it into lines at LF (dropping a CR before it) and
// cuts every field of each line's record type (current layout) into a span.
// Answers a sum over the spans' bytes, so that no work can be skipped; 0
// when the file cannot be read.
std::size_t LeituraCrua(const char* caminho);

}  // namespace quv::bench
