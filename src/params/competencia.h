#pragma once

#include <string>

#include "base/interacao.h"
#include "data/banco.h"
#include "params/parametros_sistema.h"
#include "params/tipo_cadastro.h"

// The month guard every register runs before opening, and the month change
// that carries each establishment's employee stock into a new month.
// Competências are "aaaamm" texts.

namespace quv {

// How ExisteCompetencia compares the stored months with the given one.
enum class OperadorCompetencia { Igual, MaiorOuIgual, Maior };

// Whether the competência may be worked on, measured against
// CompetenciaVigente and CompetenciaAnterior of the parameters: the month in
// force (or a later one) always, creating its stock rows when it has none;
// the previous month while no later month has stock rows. Refusals are
// shown as information messages and answer false.
bool LiberaCompetencia(Banco& banco, const ParametrosSistema& parametros,
                       const std::string& competencia, TipoCadastro tipo,
                       Interacao& interacao);

// Whether QUVESTABESTQ has a row whose COMPETENCIA compares to the given
// one by the operator; false also when the query fails.
bool ExisteCompetencia(Banco& banco, const std::string& competencia,
                       OperadorCompetencia operador);

// The month change: every stock row of the latest stored month, except
// establishments that ended their activities in it, gets a row in the
// competência with initial stock = final stock, no totals, PRIMEIRADECLA
// "2" and ALTERACAO "1". All rows are written in one transaction; on a
// database error nothing is written, the error message is shown and the
// answer is false.
bool TrocaCompetencia(Banco& banco, const std::string& competencia,
                      Interacao& interacao);

}  // namespace quv
