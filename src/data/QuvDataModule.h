#pragma once

#include <memory>
#include <string>

#include "data/banco.h"
#include "rules/referencias.h"

// The data module: the one database of the program, created with its
// reference tables on first use, and the reference tables in memory.

namespace quv {

// The data folder: `explicita` when given (--dados), else QUV_DADOS, else
// the program's folder followed by "Tabelas".
std::string PastaDados(const std::string& explicita = {});

// Name of the database file inside the data folder.
inline constexpr const char* kArquivoBanco = "quv.sqlite3";

class TDataMod {
 public:
  // Opens the database of the folder, creating the folder, the schema, the
  // declarant row and the reference tables when missing, and reloading the
  // reference tables when the shipped data is newer. Throws ErroBanco.
  explicit TDataMod(const std::string& pasta);

  Banco& banco() { return *banco_; }
  const Referencias& referencias() const { return referencias_; }
  const std::string& pasta() const { return pasta_; }

  // Reads the reference tables into memory again.
  void RecarregaReferencias();

 private:
  std::string pasta_;
  std::unique_ptr<Banco> banco_;
  Referencias referencias_;
};

// Creates every table and index of the catalogue that is missing, the rows
// of TABELAS and the single declarant row of a new database.
void CriaEsquema(Banco& banco);

}  // namespace quv
