#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Every file the program writes to a path a user names (PDFs, lists,
// receipts, saved declarations, backups) passes one guard, so no such path
// can replace what the program keeps, and is written whole or not at all.

namespace quv {

// Writes the whole content of a file to the path it is given; false when
// the writer knows it failed.
using EscritorArquivo = std::function<bool(const std::filesystem::path&)>;

// Checks the file a writer left; false when it is not whole.
using ConferenciaArquivo = std::function<bool(const std::filesystem::path&)>;

// The refusal (Windows-1252) of a destination that must not be written:
// one of the program's own files, through any path or link (in every data
// folder this process has open, the database and the files SQLite keeps
// beside it, the lock and the temporary folders; the settings file), a
// folder, something that is not a regular file, or a path whose folder
// does not exist; "" when it may be written. `por` names what would
// replace the file ("pela Cópia de Segurança"), or is empty.
std::string RecusaDestino(const std::filesystem::path& destino,
                          const std::string& por = {});

// The part of RecusaDestino that protects the program's own files: the
// refusal when `destino` is one of them, else "".
std::string RecusaArquivoDoPrograma(const std::filesystem::path& destino,
                                    const std::string& por = {});

// Writes a file the user named: after RecusaDestino, `escreve` writes a
// temporary file beside the destination (beside the file a link points
// to), `confere` checks it when given, and it is flushed to the disk and
// renamed over the destination. Any failure removes the temporary file and
// keeps the earlier file of that name. Answers "" when written, else the
// message (Windows-1252) saying what failed. A kill leaves only the
// temporary file, which the next start on the first open data folder (or
// on the destination's folder, when none is open) removes.
std::string GravaArquivoUsuario(const std::filesystem::path& destino,
                                const EscritorArquivo& escreve,
                                const ConferenciaArquivo& confere = nullptr);

// Whether a file ends as a complete PDF does, with "%%EOF" in its last
// bytes.
bool PdfCompleto(const std::filesystem::path& caminho);

}  // namespace quv
