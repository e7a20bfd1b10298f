#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What every reader of an outside zip archive shares: the bound on its
// members, the base name a member is known by and the reading of one
// member into memory.

namespace quv {

// Most members an archive may hold; larger ones are refused as broken.
inline constexpr std::int64_t kMaisMembrosZip = 100;

// The part of a member name after its last "/" or "\"; empty for names
// that would not stay inside the extraction folder.
std::string NomeBaseMembro(const std::string& nome);

enum class LeituraMembro {
  Lido,
  Ausente,   // no member has the base name
  Recusado,  // not a zip archive, too many members, the name held twice, an
             // encrypted, damaged or unsupported member, or one whose size is
             // missing, above the limit or other than declared
};

// Reads into `conteudo` the one member of the archive file whose base name
// is `nome`, compared without regard to ASCII case; nothing is written to
// disk and no other member is read. The declared size is checked against
// `limite` before reading and the bytes against the declared size as they
// come.
LeituraMembro LeMembroZip(const std::filesystem::path& origem,
                          const std::string& nome, std::uint64_t limite,
                          std::string& conteudo);

}  // namespace quv
