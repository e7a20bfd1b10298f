#pragma once

#include <cstdint>
#include <string>

// A user's database for measuring the program's start: a complete
// declarant, the establishments with their stock of the month and many
// movements of the competência in force, all with valid codes.

namespace quv::bench {

struct ParametrosBaseInicio {
  long movimentos = 100000;
  long estabelecimentos = 200;
  std::int64_t competencia = 201103;  // aaaamm, also the declarant's
};

// Creates the database of `pasta` through the data module, fills it and
// closes it again, as a user's last session left it. Answers an empty text,
// or why the database could not be made.
std::string CriaBaseInicio(const std::string& pasta,
                           const ParametrosBaseInicio& parametros);

}  // namespace quv::bench
