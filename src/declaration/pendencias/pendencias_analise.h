#pragma once

#include <string>
#include <vector>

#include "declaration/pendencias/interacao_pendencias.h"
#include "declaration/pendencias/pendencias.h"
#include "rules/referencias.h"

// The items of one run of the generator and the analyser: what each
// refusal, error, warning list and stock occurrence means for the user.

namespace quv {

// The generator's refusal as an item: of the establishment it names, on
// the movement it names, or of the whole file.
Pendencia PendenciaDaGeracao(const ResultadoGeracao& resultado);

// The establishment the analyser asked to reclassify.
Pendencia PendenciaDaReclassificacao(const PedidoReclassificacao& pedido);

// What the analysis of `linhas` (as generated, before the analysis)
// showed: its errors, the entries of its confirmation lists, its stock
// occurrences and the contact the saving would confirm.
std::vector<Pendencia> PendenciasDaAnalise(
    const std::vector<std::string>& linhas,
    const InteracaoPendencias& interacao, const Referencias& referencias);

}  // namespace quv
