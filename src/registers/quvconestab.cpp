/*
 * Holds the establishments offered in the picker and shows each stored identifier under the mask
 * of its type.
 */
#include "registers/quvconestab.h"

#include "rules/mascaras.h"

namespace quv {

ModeloConEstab::ModeloConEstab(Banco& banco, int competencia,
                               const std::string& tipo)
    : tipo_(tipo), linhas_(QRYESTABCAD(banco, competencia, tipo)) {}

std::string ModeloConEstab::IdentificadorExibido(std::size_t linha) const {
  // Type "2" uses the CEI mask and any other type the CNPJ mask; an index past the list throws
  // from at().
  return AplicaMascara(Identificador(linha), tipo_ == "2"
                                                 ? "9999.999.999.999-9"
                                                 : "99.999.999/9999-99");
}

}  // namespace quv
