#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The zip archive of a backup: written from files under chosen member
// names, and extracted into one folder by the members' base names.

namespace quv {

// Largest uncompressed member accepted when extracting (1 GiB), and the
// most members an archive may hold; larger archives are refused as broken.
inline constexpr std::uint64_t kMaiorMembroZip = std::uint64_t{1} << 30;
inline constexpr std::int64_t kMaisMembrosZip = 100;

// A file to store and the name it takes in the archive (no folder).
struct MembroZip {
  std::string nome;
  std::filesystem::path arquivo;
};

// Writes the members into a new archive at `destino`, replacing a file of
// that name only once the archive is complete: it is written under a
// temporary name in the same folder and then renamed. False, with the
// reason in `erro` and `destino` untouched, when anything fails.
bool GravaZip(const std::filesystem::path& destino,
              const std::vector<MembroZip>& membros, std::string& erro);

// Extracts every file member of the archive into `pasta`, under the part of
// its name after the last "/" or "\" (a folder or ".." in a name never
// leads outside `pasta`; names that end up empty, "." or ".." are skipped).
// False, with the reason in `erro`, when the file is not a zip archive, a
// member is damaged, or the archive passes the limits above.
bool ExtraiZip(const std::filesystem::path& origem,
               const std::filesystem::path& pasta, std::string& erro);

// The part of a member name after its last "/" or "\"; empty for names
// that would not stay inside the extraction folder.
std::string NomeBaseMembro(const std::string& nome);

}  // namespace quv
