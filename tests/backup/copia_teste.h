#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/banco.h"

// Data and archives for the backup and restore tests.

namespace quv::teste {

// Every row of the six archived tables, each as the SQL literals of its
// catalogue columns (so NULL, numbers and texts compare exactly), in key
// order; the columns named "TABELA.COLUNA" in `ignoradas` are left out.
using RetratoTabelas = std::map<std::string, std::vector<std::string>>;
RetratoTabelas Retrata(Banco& banco,
                       const std::set<std::string>& ignoradas = {});

// Fills the six tables with rows holding NULLs, accented texts and numbers.
void PreencheTabelas(Banco& banco);

// Changes rows of every archived table, as a month of work would.
void AlteraTabelas(Banco& banco);

// Writes the six members of the tables of the database file into `pasta`.
void GravaMembros(const std::filesystem::path& arquivoBanco,
                  const std::filesystem::path& pasta);

// Writes an archive of the six tables of the database file, as the backup
// does.
void GravaCopiaDe(const std::filesystem::path& arquivoBanco,
                  const std::filesystem::path& destino);

// Writes an archive holding every file of `pasta` under its own name.
void GravaZipDaPasta(const std::filesystem::path& pasta,
                     const std::filesystem::path& destino);

// The member names of a zip archive, in archive order.
std::vector<std::string> MembrosDoZip(const std::filesystem::path& arquivo);

// Whether the folder holds a temporary folder of the program.
bool TemProvisorio(const std::filesystem::path& pasta);

// Writes a file with the given bytes.
void EscreveArquivo(const std::filesystem::path& arquivo,
                    const std::string& bytes);

// Reads a whole file.
std::string LeArquivo(const std::filesystem::path& arquivo);

}  // namespace quv::teste
