#pragma once

#include <string>

#include "data/banco.h"

// The declarant and contact person of the single QuvD00 row, as texts in
// Windows-1252.

namespace quv {

struct Declarante {
  std::string tpIdent;
  std::string identificador;
  std::string razaoSoc;
  std::string endereco;
  std::string cep;
  std::string uf;
  std::string ddd;
  std::string telefone;
  std::string ramal;
  std::string contato;
  std::string email;
  std::string cpfResponsavel;
  std::string salario;
  std::string versao;
  std::string competencia;  // AAAAMM, empty when not set
};

Declarante LeDeclarante(Banco& banco);

}  // namespace quv
