#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The program's temporary files and folders: private to one run, named so
// that no file of the user takes their names, removed on every path, and
// removed at the next start (LimpaProvisorios) when a kill left them.

namespace quv {

// The start of the names of the temporary folders.
inline constexpr std::string_view kPrefixoPastaProvisoria = "quv-provisorio-";

// A new folder in `pasta`, named "quv-provisorio-" and six random
// characters, open to its owner only and removed with its contents on
// destruction. While it exists, the cleaning of another run leaves it
// alone. Throws std::filesystem::filesystem_error when it cannot be made.
class PastaProvisoria {
 public:
  explicit PastaProvisoria(const std::filesystem::path& pasta);
  ~PastaProvisoria();
  PastaProvisoria(const PastaProvisoria&) = delete;
  PastaProvisoria& operator=(const PastaProvisoria&) = delete;

  const std::filesystem::path& caminho() const { return caminho_; }

 private:
  std::filesystem::path caminho_;
  int trava_ = -1;  // the folder, open and locked while it is in use
};

// A new file beside `destino`, named "." + its name + ".quvtmp-" and eight
// random characters, open for writing. Its name is recorded in `registro`
// before the file is made, so the next start removes it when a kill left
// it. Confirma puts it in place of `destino`; otherwise the destructor
// removes it. Throws std::filesystem::filesystem_error when it cannot be
// made.
class ArquivoProvisorio {
 public:
  ArquivoProvisorio(const std::filesystem::path& destino,
                    const PastaProvisoria& registro);
  ~ArquivoProvisorio();
  ArquivoProvisorio(const ArquivoProvisorio&) = delete;
  ArquivoProvisorio& operator=(const ArquivoProvisorio&) = delete;

  // Appends bytes (kept in a buffer and written in blocks); false, with
  // the reason in `erro()`, once a write failed.
  bool Escreve(std::string_view bytes);

  // Appends the contents of the file `origem`; false, with the reason in
  // `erro()`, when reading or writing failed.
  bool CopiaDe(const std::filesystem::path& origem);

  // Writes what is buffered, flushes the file to the disk, closes it and
  // renames it over the destination; false, with the reason in `erro()`,
  // when any step failed (the file is then removed by the destructor).
  bool Confirma();

  const std::filesystem::path& caminho() const { return caminho_; }
  const std::error_code& erro() const { return erro_; }

 private:
  bool Descarrega();

  std::filesystem::path destino_;
  std::filesystem::path caminho_;
  std::filesystem::path anotacao_;  // the record of the name in `registro`
  int descritor_ = -1;
  std::string pendente_;
  std::error_code erro_;
  bool confirmado_ = false;
};

// Removes what runs that ended without cleaning up (a kill, a power cut)
// left: the temporary folders of `pastaDados` no running program holds and
// the temporary files they recorded. Only names of the patterns above are
// touched; errors are ignored.
void LimpaProvisorios(const std::filesystem::path& pastaDados);

}  // namespace quv
