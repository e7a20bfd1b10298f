#include "reclass/cbo_desativados.h"

#include <utility>
#include <vector>

#include "base/texto.h"

namespace quv {

namespace {

using Par = std::pair<std::string, std::string>;

std::vector<Par> ParesDesativados(Banco& banco) {
  Comando consulta(
      banco, "SELECT C.CODANTIGO, C.CODATUAL FROM TABCBO2000DESATIVADO C");
  std::vector<Par> pares;
  while (consulta.Proxima())
    pares.emplace_back(consulta.Texto(0), consulta.Texto(1));
  return pares;
}

// Runs one update of a conversion and answers the rows it changed.
std::int64_t Converte(Banco& banco, const char* sql, const Par& par,
                      std::int64_t competencia) {
  banco.Executa(sql, {par.second, par.first, competencia});
  return banco.LinhasAlteradas();
}

// Whether any row of the month still holds a deactivated code: one look
// into the occupation index (QUVMOVCADI2, QUVACERTOCADI3, which compare
// without case) per deactivated code, so that a start-up with nothing to
// convert costs the same however many movements the registers hold.
bool HaDesativados(Banco& banco, std::int64_t competencia) {
  Comando consulta(
      banco,
      "SELECT EXISTS (SELECT 1 FROM QUVMOVCAD WHERE COMPETENCIA = ? AND "
      "Cbo2000 COLLATE NOCASE IN (SELECT CODANTIGO FROM "
      "TABCBO2000DESATIVADO)) OR EXISTS (SELECT 1 FROM QUVCADACERTO WHERE "
      "COMPTDECL = ? AND Cbo2000 COLLATE NOCASE IN (SELECT CODANTIGO FROM "
      "TABCBO2000DESATIVADO))");
  consulta.Liga(1, competencia).Liga(2, competencia);
  return consulta.Proxima() && consulta.Inteiro(0) != 0;
}

}  // namespace

std::optional<std::int64_t> ConverteCBODesativados(
    Banco& banco, const std::string& competencia) {
  std::int64_t c = NumeroOuMenosUm(competencia);
  if (c < 0) return 0;
  try {
    if (!HaDesativados(banco, c)) return 0;
    Transacao transacao(banco);
    std::int64_t alteradas = 0;
    for (const Par& par : ParesDesativados(banco)) {
      alteradas += Converte(banco,
                            "UPDATE QUVMOVCAD SET Cbo2000 = ? WHERE "
                            "Cbo2000 = ? AND COMPETENCIA = ?",
                            par, c);
      alteradas += Converte(banco,
                            "UPDATE QUVCADACERTO SET Cbo2000 = ? WHERE "
                            "Cbo2000 = ? AND COMPTDECL = ?",
                            par, c);
    }
    transacao.Confirma();
    return alteradas;
  } catch (const ErroBanco&) {
    return std::nullopt;
  }
}

}  // namespace quv
