#include "declaration/analise/avalia_estoque.h"

#include <algorithm>
#include <optional>

namespace quv {

namespace {

bool AntesDe(const EstoqueDoMes& a, const EstoqueDoMes& b) {
  return a.competencia < b.competencia;
}

// Keeps the month in force of the establishment beside its other months
// and answers the final stock of the earlier file to compare, if any. The
// establishment keeps its earliest month and the one after it; the month
// in force replaces one of the same competência, and a later month than
// the earliest drops the earliest. A file older than both months is not
// kept.
std::optional<std::int64_t> GuardaMes(std::vector<EstoqueDoMes>& meses,
                                      EstoqueDoMes vigente, bool& guardado) {
  std::optional<std::int64_t> finalAnterior;
  guardado = true;
  if (!meses.empty()) {
    if (meses[0].competencia == vigente.competencia) {
      meses.erase(meses.begin());
    } else {
      finalAnterior = meses[0].final;
      if (meses.size() > 1) {
        if (meses[1].competencia == vigente.competencia)
          meses.erase(meses.begin() + 1);
        else if (meses[1].competencia < vigente.competencia)
          meses.erase(meses.begin());
        else
          guardado = false;
      }
    }
  }
  if (guardado)
    meses.insert(std::upper_bound(meses.begin(), meses.end(), vigente, AntesDe),
                 vigente);
  return finalAnterior;
}

}  // namespace

std::vector<int> AvaliaEstoque(HistoricoEstoque& historico,
                               int competenciaVigente, std::int64_t s,
                               std::string_view tipo,
                               std::string_view identificador, std::int64_t d,
                               std::int64_t a) {
  // A final stock below zero, already an error, leaves no stock for the
  // next month.
  const EstoqueDoMes vigente{competenciaVigente,
                             std::max<std::int64_t>(0, s + a - d)};
  bool guardado = false;
  const std::optional<std::int64_t> finalAnterior =
      GuardaMes(historico.Meses(tipo, identificador), vigente, guardado);
  std::vector<int> ocorrencias;
  if (guardado && finalAnterior && *finalAnterior != s)
    ocorrencias.push_back(500);
  if (s == 0 && (a > 50 || d > 50)) ocorrencias.push_back(501);
  if (s > 0 && a > 0 && d > 0 &&
      (a > 2 * s || (d > 2 * s && (a > 100 || d > 100))))
    ocorrencias.push_back(502);
  if (s > 1500) ocorrencias.push_back(503);
  return ocorrencias;
}

}  // namespace quv
