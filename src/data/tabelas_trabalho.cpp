#include "data/tabelas_trabalho.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/texto.h"

namespace quv {

namespace {

// The table with the indexes some query reads. The report tables'
// movements and corrections are written in bulk and read in the order they
// were written, or by establishment (QUVMOVRELI3), and the analyser's
// errors and warnings are read by record and by category, never by their
// row number, which the analysis draws one by one; the rest of their
// indexes would only slow every load.
TabelaCatalogo SoIndicesLidos(const TabelaCatalogo& tabela) {
  static const std::set<std::string> kSemLeitor = {
      "QUVMOVRELI1",    "QUVMOVRELI2",      "QUVMOVRELI4",
      "TABAUXACERTOI1", "TABAUXACERTOI2",   "TABAUXACERTOI3",
      "TABAUXACERTOI4", "TabPisRemuIndex1", "TabErroIndex1"};
  TabelaCatalogo lidos = tabela;
  std::erase_if(lidos.indices, [](const Indice& indice) {
    return kSemLeitor.count(indice.nome) > 0;
  });
  return lidos;
}

bool ExisteTemporaria(Banco& banco, const std::string& nome) {
  Comando& consulta = banco.Preparado(
      "SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND "
      "name = ? COLLATE NOCASE");
  consulta.Liga(1, nome);
  const bool existe = consulta.Proxima();
  // A statement left on its row keeps the schema read: no table of the
  // connection could be dropped until it ran again.
  consulta.Reinicia();
  return existe;
}

}  // namespace

std::string DDLTabelaTrabalho(const TabelaCatalogo& tabela) {
  return DDLTabela(SoIndicesLidos(tabela), EsquemaTabela::Temporario);
}

bool CriadaAoLimpar(const TabelaCatalogo& tabela) {
  static const std::set<std::string> kAoLimpar = {
      "QUVESTABREL",      "QUVMOVREL",        "TABAUXACERTO",
      "TABAUTOREXTRATO",  "TABESTABEXTRATO",  "TABDOVRAEXTRATO",
      "TABACERTOEXTRATO", "QUVESTQANALISADOR"};
  return Rascunho(tabela) && kAoLimpar.count(Maiusculas(tabela.nome)) > 0;
}

void EsvaziaCopiasCriadasAoLimpar(Banco& banco) {
  std::string comRegistros;
  for (const auto& tabela : Catalogo()) {
    if (!CriadaAoLimpar(tabela)) continue;
    comRegistros += comRegistros.empty() ? "" : " UNION ALL ";
    comRegistros += "SELECT '" + tabela.nome +
                    "' WHERE EXISTS (SELECT 1 FROM main.\"" + tabela.nome +
                    "\")";
  }
  std::vector<std::string> cheias;
  Comando consulta(banco, comRegistros);
  while (consulta.Proxima()) cheias.push_back(consulta.Texto(0));
  for (const std::string& nome : cheias)
    banco.Executa("DELETE FROM main.\"" + nome + "\"");
}

void GaranteTabelaTrabalho(Banco& banco, const TabelaCatalogo& tabela) {
  if (!CriadaAoLimpar(tabela) || ExisteTemporaria(banco, tabela.nome)) return;
  banco.ExecutaScript(DDLTabelaTrabalho(tabela));
}

}  // namespace quv
