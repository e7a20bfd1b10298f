#pragma once

#include <string>
#include <vector>

// The record search of the file viewer ("Localiza Registro") without its
// widgets: a sequence number, an establishment identifier or a PIS/PASEP
// looked up among the lines of the file in hand. Texts are Windows-1252.

namespace quv {

enum class ModoBusca { Sequencia, Identificador, PISPASEP };

struct Localizacao {
  bool achou = false;
  int indice = 0;         // line to show when found
  std::string mensagem;   // error message otherwise
  bool invalido = false;  // the typed value was refused, not looked for
};

// The field's text on leaving it: trimmed and filled with "0" on the left
// to 5 digits (sequence), 14 (CNPJ, type "1"), 12 (CEI, type "2") or 11
// (PIS/PASEP); a blank text stays blank.
std::string CompletaBusca(ModoBusca modo, const std::string& tipo,
                          const std::string& texto);

// "&Ok": the index of the line to show for the typed `texto`, searching
// from the first line when `doInicio`, else from the line after `atual`,
// up to `ultimo` (the last record line).
Localizacao LocalizaRegistro(const std::vector<std::string>& linhas, int atual,
                             int ultimo, ModoBusca modo,
                             const std::string& tipo, const std::string& texto,
                             bool doInicio);

}  // namespace quv
