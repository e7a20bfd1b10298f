#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quv {

// Reads ";"-separated text with a header line and standard quoting; answers
// the data rows (the header is skipped). Blank lines are ignored.
std::vector<std::vector<std::string>> LeCSV(std::string_view texto);

}  // namespace quv
