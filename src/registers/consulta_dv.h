#pragma once

#include <string>

#include "base/interacao.h"
#include "rules/referencias.h"

// What "&Consultar" of the check-digit tool does with the typed number:
// normalise it as the field shows it, run the label's rule and say the
// answer. Shared by the window and quvcli.

namespace quv {

enum class RotuloDV { CNPJ, CEI, CPF, PISPASEP, CEP };

struct ResultadoDV {
  bool consultado = false;  // false: nothing typed, nothing happens
  std::string campo;        // the number as the field shows it afterwards
  int codigo = 0;           // the rule's answer
  TipoMensagem tipo = TipoMensagem::Informacao;
  std::string resposta;  // the message box text
};

ResultadoDV ConsultaDV(RotuloDV rotulo, const std::string& texto,
                       const Referencias& referencias);

// The label as the window shows it ("CNPJ", "CEI", "CPF", "PIS/PASEP",
// "CEP").
std::string TextoRotulo(RotuloDV rotulo);

}  // namespace quv
