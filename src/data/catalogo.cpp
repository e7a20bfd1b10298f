/*
 * Turns the catalogue into lookups and SQL. Catalogo builds the table list once from MontaCatalogo
 * and keeps it for later calls, BuscaTabela searches that list by name, and DDLTabela and
 * DDLIndice write the CREATE statements for one entry. NomeSequencia and LinhasSequencia work out
 * the TABELAS rows that number tables.
 */
#include "data/catalogo.h"

#include <algorithm>

#include "base/texto.h"
#include "data/catalogo_tabelas.h"

namespace quv {

// Bytes becomes BLOB and Inteiro becomes INTEGER. DataHora and Texto both fall through to TEXT,
// and so does any value outside the enumerators.
const char* TipoSQL(TipoColuna tipo) {
  switch (tipo) {
    case TipoColuna::Inteiro:
      return "INTEGER";
    case TipoColuna::Bytes:
      return "BLOB";
    case TipoColuna::DataHora:
    case TipoColuna::Texto:
      break;
  }
  return "TEXT";
}

const std::vector<TabelaCatalogo>& Catalogo() {
  static const std::vector<TabelaCatalogo> catalogo = MontaCatalogo();
  return catalogo;
}

// Scans the list in catalogue order, passing both names through the same Maiusculas conversion,
// and returns the first match.
const TabelaCatalogo* BuscaTabela(const std::string& nome) {
  std::string procurado = Maiusculas(nome);
  for (const auto& tabela : Catalogo())
    if (Maiusculas(tabela.nome) == procurado) return &tabela;
  return nullptr;
}

std::string DDLIndice(const TabelaCatalogo& tabela, const Indice& indice,
                      EsquemaTabela esquema) {
  std::string ddl = "CREATE ";
  // Primary indexes are made UNIQUE as well. For example, the index of TABCNAE gives: CREATE
  // UNIQUE INDEX IF NOT EXISTS "TABCNAEIndex1" ON "TABCNAE" ("A_CODI" COLLATE NOCASE);
  ddl += indice.primario || indice.unico ? "UNIQUE " : "";
  ddl += "INDEX IF NOT EXISTS ";
  // In the temp schema only the index name is qualified; the table name stays bare.
  ddl += esquema == EsquemaTabela::Temporario ? "temp.\"" : "\"";
  ddl += indice.nome + "\" ON \"" + tabela.nome + "\" (";
  for (std::size_t i = 0; i < indice.campos.size(); ++i)
    ddl += (i ? ", \"" : "\"") + indice.campos[i] + "\" COLLATE NOCASE";
  return ddl + ");\n";
}

std::string DDLTabela(const TabelaCatalogo& tabela, EsquemaTabela esquema) {
  std::string ddl = esquema == EsquemaTabela::Temporario
                        ? "CREATE TEMP TABLE IF NOT EXISTS \""
                        : "CREATE TABLE IF NOT EXISTS \"";
  ddl += tabela.nome + "\" (";
  for (std::size_t i = 0; i < tabela.colunas.size(); ++i) {
    const Coluna& coluna = tabela.colunas[i];
    ddl += (i ? ", \"" : "\"") + coluna.nome + "\" " + TipoSQL(coluna.tipo);
    if (!coluna.calculo.empty())
      ddl += " GENERATED ALWAYS AS (" + coluna.calculo + ") VIRTUAL";
  }
  ddl += ");\n";
  // Each statement ends in ";\n", so the result is a script: the table first, then each of its
  // indexes.
  for (const auto& indice : tabela.indices)
    ddl += DDLIndice(tabela, indice, esquema);
  return ddl;
}

bool Rascunho(const TabelaCatalogo& tabela) {
  return tabela.papel == PapelTabela::RascunhoAnalise ||
         tabela.papel == PapelTabela::RascunhoExtrato;
}

std::string NomeSequencia(const TabelaCatalogo& tabela) {
  // An empty sequencia falls back to the upper-case SQL name, so QuvCaso6 is numbered from the row
  // QUVCASO6.
  return tabela.sequencia.empty() ? Maiusculas(tabela.nome) : tabela.sequencia;
}

std::vector<LinhaSequencia> LinhasSequencia() {
  std::vector<LinhaSequencia> linhas;
  for (const auto& tabela : Catalogo())
    if (tabela.numerada) linhas.push_back({NomeSequencia(tabela), 1});
  for (const char* semNumeracao :
       {"TABCNAE20", "TABCNAEDEPARA", "TABDEFFISICO"})
    linhas.push_back({semNumeracao, 0});
  // Sorts by the byte order of the names, which is case sensitive, and keeps any duplicates.
  std::sort(linhas.begin(), linhas.end(),
            [](const auto& a, const auto& b) { return a.tabela < b.tabela; });
  return linhas;
}

}  // namespace quv
