#pragma once

#include <string>

namespace quv {

// An establishment whose activity code is an old CNAE 1.x class.
struct PedidoReclassificacao {
  std::string tipoTexto;  // "CNPJ" or "CEI"
  std::string identificadorFormatado;
  std::string razaoSocial;
  std::string tipoIdentificador;  // "1" or "2"
  std::string identificador;      // 14 digits
  std::string cnaeAntigo;         // five digits
};

}  // namespace quv
