/*
 * Reads and writes QUVESTABCNAE rows keyed by establishment type, identifier and old CNAE class.
 * Every value arrives in Windows-1252 and is converted to UTF-8 before binding, and results are
 * converted back, so the stored text stays UTF-8.
 */
#include "reclass/QuvReclassificacao.h"

#include "base/cp1252.h"
#include "data/sequencia.h"

namespace quv {

std::optional<std::string> BuscaReclassificacao(
    Banco& banco, const std::string& tipo, const std::string& identificador,
    const std::string& cnae11) {
  Comando consulta(banco,
                   "SELECT CNAE20 FROM QUVESTABCNAE WHERE "
                   "TIPOIDENTIFICADORESTAB = ? AND IDENTIFICADORESTAB = ? AND "
                   "CNAE11 = ? ORDER BY NUMREG LIMIT 1");
  consulta.Liga(1, Cp1252ParaUtf8(tipo))
      .Liga(2, Cp1252ParaUtf8(identificador))
      .Liga(3, Cp1252ParaUtf8(cnae11));
  // When several rows match, the lowest NUMREG wins.
  if (!consulta.Proxima()) return std::nullopt;
  return Utf8ParaCp1252(consulta.Texto(0));
}

void ApagaPrimeiraReclassificacao(Banco& banco, const std::string& tipo,
                                  const std::string& identificador) {
  // The subquery picks the establishment's lowest-numbered row, whatever its old class. When there
  // is none, NUMREG = NULL matches nothing, and no row is deleted.
  banco.Executa(
      "DELETE FROM QUVESTABCNAE WHERE NUMREG = (SELECT NUMREG FROM "
      "QUVESTABCNAE WHERE TIPOIDENTIFICADORESTAB = ? AND "
      "IDENTIFICADORESTAB = ? ORDER BY NUMREG LIMIT 1)",
      {Cp1252ParaUtf8(tipo), Cp1252ParaUtf8(identificador)});
}

void GravaReclassificacao(Banco& banco, const std::string& tipo,
                          const std::string& identificador,
                          const std::string& cnae11,
                          const std::string& cnae20) {
  Transacao transacao(banco);
  banco.Executa(
      "UPDATE QUVESTABCNAE SET CNAE20 = ? WHERE TIPOIDENTIFICADORESTAB = ? "
      "AND IDENTIFICADORESTAB = ? AND CNAE11 = ?",
      {Cp1252ParaUtf8(cnae20), Cp1252ParaUtf8(tipo),
       Cp1252ParaUtf8(identificador), Cp1252ParaUtf8(cnae11)});
  // The update runs first; only when it touched no row is a new row inserted, numbered by
  // ProximoNumReg. A repeated save therefore overwrites the existing row.
  if (banco.LinhasAlteradas() == 0)
    banco.Executa(
        "INSERT INTO QUVESTABCNAE (NUMREG, TIPOIDENTIFICADORESTAB, "
        "IDENTIFICADORESTAB, CNAE11, CNAE20) VALUES (?, ?, ?, ?, ?)",
        {ProximoNumReg(banco, "TABESTABCNAE"), Cp1252ParaUtf8(tipo),
         Cp1252ParaUtf8(identificador), Cp1252ParaUtf8(cnae11),
         Cp1252ParaUtf8(cnae20)});
  // Confirma is reached only after both statements have run without throwing.
  transacao.Confirma();
}

}  // namespace quv
