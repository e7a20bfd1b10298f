#pragma once

#include <memory>
#include <string>

#include "data/banco.h"
#include "data/pastas_abertas.h"
#include "rules/historico_estoque.h"
#include "rules/referencias.h"

// The data module: the one database of the program, created with its
// reference tables on first use, and the reference tables of the rules. It is
// connected on construction, closed by FechaBase and reconnected by
// AbreBase (abertura.h), which also upgrades a database of an older version.

namespace quv {

// The data folder: `explicita` when given (--dados), else QUV_DADOS, else
// the user's data folder of an installed program (PastaDadosUsuario), else
// the program's folder followed by "Tabelas".
std::string PastaDados(const std::string& explicita = {});

// Name of the database file inside the data folder; no mask of the older
// generation's files (*.DB, *.PX, *.?G?) matches it.
inline constexpr const char* kArquivoBanco = "quv.sqlite3";

class TDataMod {
 public:
  // Connects to the database of the folder (Conecta). Throws ErroBanco.
  explicit TDataMod(const std::string& pasta);

  // Connects when not connected, creating the folder and, for a missing
  // or empty database file, the schema at the program's version with its
  // reference data. A database at the program's version is then completed
  // (Completa); one of another version is left as it is, for AbreBase. Throws
  // ErroBanco.
  void Conecta();

  // Closes the connection; banco() fails until the next Conecta.
  void Desconecta();

  bool Conectada() const { return banco_ != nullptr; }

  // Creates the tables, indexes and TABELAS rows of the catalogue that are
  // missing, reloads the reference tables when the shipped data is newer,
  // and sets a blank DataCad to today. Throws ErroBanco.
  void Completa();

  // Whether Completa ran since the last connection.
  bool Completada() const { return completada_; }

  // Whether the last connection found an empty (0-byte) database file and
  // created a new database in it.
  bool Recriada() const { return recriada_; }

  // The connection; throws ErroBanco when the database is closed.
  Banco& banco();
  // The reference tables of the rules, from the data compiled into the
  // program (ReferenciasEmbutidas); the same rows the database holds.
  const Referencias& referencias() const;
  // The establishments' stock seen by the analyses since the connection.
  HistoricoEstoque& historicoEstoque() { return historicoEstoque_; }
  const std::string& pasta() const { return pasta_; }

  // Notes a check of the database (VerificaBase) and its outcome.
  void RegistraVerificacao(bool integra);
  // How many checks ran on this module, and whether the last found a
  // defect.
  int Verificacoes() const { return verificacoes_; }
  bool Danificada() const { return danificada_; }

 private:
  std::string pasta_;
  PastaAberta aberta_;  // the folder's files protected from the outputs
  std::unique_ptr<Banco> banco_;
  HistoricoEstoque historicoEstoque_;
  bool completada_ = false;
  bool recriada_ = false;
  int verificacoes_ = 0;
  bool danificada_ = false;
};

// Creates every table and index of the catalogue that is missing, the rows
// of TABELAS and the single declarant row of a new database.
void CriaEsquema(Banco& banco);

// Sets QuvD00.DataCad, the last day the program was used, to today when it
// is blank.
void MarcaDataCadastro(Banco& banco);

}  // namespace quv
