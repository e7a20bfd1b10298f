#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/banco.h"
#include "data/consultas.h"

// The "Consulta Estabelecimento" picker without its widgets: the
// establishments of one identifier type that have a stock row in the
// competência in force, by company name. Texts are Windows-1252.

namespace quv {

class ModeloConEstab {
 public:
  // Reads the list; throws ErroBanco.
  ModeloConEstab(Banco& banco, int competencia, const std::string& tipo);

  // Over a list read elsewhere (the corrections' establishments).
  ModeloConEstab(std::string tipo, std::vector<EstabelecimentoLista> linhas)
      : tipo_(std::move(tipo)), linhas_(std::move(linhas)) {}

  const std::vector<EstabelecimentoLista>& Linhas() const { return linhas_; }

  // The "Identificador" column: the 14 stored characters under the mask
  // of the type ("99.999.999/9999-99" or "9999.999.999.999-9").
  std::string IdentificadorExibido(std::size_t linha) const;

  // The stored identifier of a row, which the register's identifier field
  // takes.
  const std::string& Identificador(std::size_t linha) const {
    return linhas_.at(linha).identificador;
  }

 private:
  std::string tipo_;
  std::vector<EstabelecimentoLista> linhas_;
};

}  // namespace quv
