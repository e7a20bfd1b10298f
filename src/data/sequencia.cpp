/*
 * Hands out NUMREG values from each table's counter row in TABELAS, either one statement per
 * number or in memory with a single write-back.
 */
#include "data/sequencia.h"

#include <utility>

#include "base/texto.h"
#include "data/catalogo.h"
#include "data/tabelas_trabalho.h"

namespace quv {

std::int64_t ProximoNumReg(Banco& banco, const std::string& tabela) {
  // RETURNING gives the new value minus one: VALOR 5 is stored as 7, and 6 is answered.
  Comando& comando = banco.Preparado(
      "UPDATE TABELAS SET VALOR = VALOR + 2 WHERE TABELA = ? "
      "RETURNING VALOR - 1");
  comando.Liga(1, tabela);
  if (!comando.Proxima()) throw ErroBanco("Tabela sem numeração: " + tabela);
  std::int64_t numero = comando.Inteiro(0);
  comando.Executa();
  return numero;
}

NumeracaoEmLote::NumeracaoEmLote(Banco& banco, std::string tabela)
    : banco_(banco), tabela_(std::move(tabela)) {}

std::int64_t NumeracaoEmLote::Proximo() {
  if (!valor_) {
    valor_ =
        banco_.Escalar("SELECT VALOR FROM TABELAS WHERE TABELA = ?", {tabela_});
    if (!valor_) throw ErroBanco("Tabela sem numeração: " + tabela_);
  }
  *valor_ += 2;
  return *valor_ - 1;
}

void NumeracaoEmLote::Guarda() {
  if (!valor_) return;
  banco_.Executa("UPDATE TABELAS SET VALOR = ? WHERE TABELA = ?",
                 {*valor_, tabela_});
}

bool LimpaTabela(Banco& banco, const std::string& tabela) {
  const TabelaCatalogo* entrada = BuscaTabela(tabela);
  if (entrada == nullptr) return false;
  try {
    GaranteTabelaTrabalho(banco, *entrada);
    banco.Executa("DELETE FROM \"" + entrada->nome + "\"");
    // The name is upper-cased because TABELAS keys its rows that way.
    banco.Executa("UPDATE TABELAS SET VALOR = 1 WHERE TABELA = ?",
                  {Maiusculas(tabela)});
  } catch (const ErroBanco&) {
    return false;
  }
  return true;
}

}  // namespace quv
