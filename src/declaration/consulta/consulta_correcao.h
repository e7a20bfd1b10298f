#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "declaration/consulta/ModeloConsultaArquivo.h"

// Corrections of a declaration file's fields given all at once, as quvcli
// does, made through the file viewer's model so that each value passes the
// rule a user typing it in the window meets. Texts are Windows-1252.

namespace quv {

// One correction: the record's sequence number (its line in the file), the
// field's quvcli or component name and the value as typed.
struct CorrecaoCampo {
  std::string sequencia;
  std::string campo;
  std::string valor;
};

enum class SituacaoCorrecao {
  Corrigido,
  RegistroNaoEncontrado,  // no record of that sequence, or the closing Z
  SomenteLeitura,         // a line that is not A, B, C or X
  CampoDesconhecido,      // no field of that name in the record's panel
  CampoFechado,           // the field cannot be typed in this record
  ValorNaoAceito,         // the field does not take the value as typed
  Recusado,               // the field's rule refused it (message shown)
};

struct ResultadoCorrecao {
  SituacaoCorrecao situacao = SituacaoCorrecao::Corrigido;
  std::size_t indice = 0;  // the correction that stopped the others
  CampoConsulta campo{};   // its field, once found
  std::string mensagem;    // why the record was not found
};

// Finds every record and field first; then, record by record in the order
// first named, types the values in tab order (the last value of a field
// given twice), leaves each field forward so its rule runs with the
// record's other values already corrected, and writes the record back. The
// first failure stops; a refusal's message goes through the model's
// interaction. The lines corrected are the model's.
ResultadoCorrecao CorrigeCampos(ModeloConsultaArquivo& modelo,
                                const std::vector<CorrecaoCampo>& correcoes);

}  // namespace quv
