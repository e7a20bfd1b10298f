#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/membros_zip.h"

// The zip archive of a backup: written from files under chosen member
// names, and read back member by member, only the members asked for.

namespace quv {

// Most uncompressed bytes a restore takes from an archive (1 GiB): several
// times a large database of real use (100,000 movements take about 25 MB),
// so a small archive that inflates to a huge size is refused before it
// fills the disk.
inline constexpr std::uint64_t kLimiteExtracao = std::uint64_t{1} << 30;

// A file to store and the name it takes in the archive (no folder).
struct MembroZip {
  std::string nome;
  std::filesystem::path arquivo;
};

// Writes the members into a new archive at `destino`, replacing a file of
// that name; libzip writes it beside `destino` under a name of its own and
// renames it at the end. False, with the reason in `erro`, when anything
// fails.
bool GravaZip(const std::filesystem::path& destino,
              const std::vector<MembroZip>& membros, std::string& erro);

// The names of the archive's members, in archive order; false, with the
// reason in `erro`, when the file is not a zip archive or holds more than
// kMaisMembrosZip members.
bool ListaMembrosZip(const std::filesystem::path& origem,
                     std::vector<std::string>& nomes, std::string& erro);

// Extracts into `pasta` the members whose base name (NomeBaseMembro) is one
// of `escolhidos`, compared without regard to ASCII case, each under the
// chosen spelling; other members are never read. False, with the reason
// in `erro`, when the file is not a zip archive, two members share a chosen
// name, a member is damaged or differs from its declared size, or the
// chosen members together pass `limite` uncompressed bytes (checked on the
// declared sizes before anything is written and on the bytes as they are
// inflated).
bool ExtraiMembrosZip(const std::filesystem::path& origem,
                      const std::vector<std::string>& escolhidos,
                      const std::filesystem::path& pasta, std::uint64_t limite,
                      std::string& erro);

}  // namespace quv
