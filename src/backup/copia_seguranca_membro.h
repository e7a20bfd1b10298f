#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/banco.h"
#include "data/catalogo.h"

// An archive member of a backup read as data only: a one-table SQLite
// database opened read-only, whose shape is checked before any row is
// read. Nothing its schema defines (views, triggers, defaults, generated
// columns, indexes) is ever run: rows are read by a plain scan of the
// table's stored columns.

namespace quv {

class MembroCopia {
 public:
  // Opens the member file read-only and checks that its schema holds the
  // table `tabela` (the name compared without regard to case), indexes of
  // it and nothing else. Throws ErroBanco otherwise.
  MembroCopia(const std::filesystem::path& arquivo, const std::string& tabela);

  // The number in Versao, a stored column, of the one row of a declarant
  // member. Throws ErroBanco when it cannot be read or the table does not
  // hold exactly one row.
  int Versao();

  // Checks that the table's stored columns are exactly those of `esperada`
  // (names compared without regard to case), each of the catalogue's SQL
  // type and without a default, and that its only generated columns are
  // calculated columns of `esperada`. Throws ErroBanco otherwise.
  void ConfereColunas(const TabelaCatalogo& esperada);

  // Passes each row to `recebe` as the values of the stored columns of
  // `esperada`, in its order. Throws ErroBanco for a value of a kind the
  // column cannot hold (a blob outside a bytes column, a number in a text
  // one).
  void LeLinhas(const TabelaCatalogo& esperada,
                const std::function<void(const std::vector<Valor>&)>& recebe);

 private:
  void ConfereEsquema();
  // Whether the table has the column as a stored (not generated) one.
  bool Guardada(const std::string& coluna);

  Banco banco_;
  std::string tabela_;
};

}  // namespace quv
