#pragma once

#include "declaration/analise/analise_estado.h"
#include "reports/documento.h"
#include "reports/relatorio_cabecalho.h"

// The generation receipt of a saved declaration file.

namespace quv {

// The receipt: the kind of file, the declarant and contact, the totals
// (the corrections and zero PIS/PASEP lines greyed out when 0), the check
// value, the label model to stick on the delivery, the box for the
// receiving office's stamp and the notice about the extract. One page.
Relatorio TQrRecibo(const DadosRecibo& recibo, const Emissao& emissao);

}  // namespace quv
