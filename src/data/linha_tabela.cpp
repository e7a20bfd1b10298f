/*
 * Builds INSERT, UPDATE and SELECT statements for catalogued tables from rows keyed by column
 * name, and binds every value as a parameter. Each function first resolves the table and its
 * columns through the catalogue, and an unknown name throws ErroBanco before any SQL runs. Text
 * goes to the database as UTF-8 and comes back as Windows-1252. The column list and LigaValores
 * both walk the same map in key order, so placeholders and values stay aligned.
 */
#include "data/linha_tabela.h"

#include "base/cp1252.h"
#include "data/catalogo.h"

namespace quv {

namespace {

const TabelaCatalogo& TabelaValida(const std::string& nome) {
  const TabelaCatalogo* tabela = BuscaTabela(nome);
  if (tabela == nullptr) throw ErroBanco("Tabela desconhecida: " + nome);
  return *tabela;
}

const Coluna& ColunaValida(const TabelaCatalogo& tabela,
                           const std::string& nome) {
  // A column with a non-empty calculo is treated as unknown here, so a computed column can never
  // be written or filtered on by name.
  for (const auto& coluna : tabela.colunas)
    if (coluna.nome == nome && coluna.calculo.empty()) return coluna;
  throw ErroBanco("Coluna desconhecida: " + tabela.nome + "." + nome);
}

Valor ParaBanco(const Valor& valor) {
  if (auto* texto = std::get_if<std::string>(&valor))
    return Cp1252ParaUtf8(*texto);
  return valor;
}

// NULL is checked before the type. Texto and DataHora columns are both read as text and converted
// to Windows-1252.
Valor DoBanco(const Comando& comando, int coluna, TipoColuna tipo) {
  if (comando.Nulo(coluna)) return nullptr;
  switch (tipo) {
    case TipoColuna::Inteiro:
      return comando.Inteiro(coluna);
    case TipoColuna::Bytes:
      return comando.Bytes(coluna);
    case TipoColuna::Texto:
    case TipoColuna::DataHora:
      break;
  }
  return Utf8ParaCp1252(comando.Texto(coluna));
}

// Parameters are numbered from `inicio` (SQL positions start at 1) in the map's key order, which
// is the order the callers listed the columns.
void LigaValores(Comando& comando, const LinhaTabela& linha, int inicio = 1) {
  int posicao = inicio;
  for (const auto& [nome, valor] : linha)
    comando.Liga(posicao++, ParaBanco(valor));
}

}  // namespace

void InsereLinha(Banco& banco, const std::string& tabela,
                 const LinhaTabela& linha) {
  const TabelaCatalogo& t = TabelaValida(tabela);
  std::string colunas, marcas;
  for (const auto& [nome, valor] : linha) {
    colunas +=
        (colunas.empty() ? "\"" : ", \"") + ColunaValida(t, nome).nome + "\"";
    marcas += marcas.empty() ? "?" : ", ?";
  }
  Comando comando(banco, "INSERT INTO \"" + t.nome + "\" (" + colunas +
                             ") VALUES (" + marcas + ")");
  LigaValores(comando, linha);
  comando.Executa();
}

void AtualizaTodas(Banco& banco, const std::string& tabela,
                   const LinhaTabela& linha) {
  const TabelaCatalogo& t = TabelaValida(tabela);
  std::string atribuicoes;
  for (const auto& [nome, valor] : linha)
    atribuicoes += (atribuicoes.empty() ? "\"" : ", \"") +
                   ColunaValida(t, nome).nome + "\" = ?";
  Comando comando(banco, "UPDATE \"" + t.nome + "\" SET " + atribuicoes);
  LigaValores(comando, linha);
  comando.Executa();
}

std::vector<LinhaTabela> LeTodas(Banco& banco, const std::string& tabela) {
  const TabelaCatalogo& t = TabelaValida(tabela);
  // A table counts as numbered only when NUMREG is the first column of its catalogue entry.
  bool numerada = t.colunas.front().nome == "NUMREG";
  std::string colunas;
  for (const auto& coluna : t.colunas)
    colunas += (colunas.empty() ? "\"" : ", \"") + coluna.nome + "\"";
  Comando comando(banco, "SELECT " + colunas + " FROM \"" + t.nome + "\"" +
                             (numerada ? " ORDER BY NUMREG" : ""));
  std::vector<LinhaTabela> linhas;
  while (comando.Proxima()) {
    LinhaTabela linha;
    // Index i matches the SELECT position because the column list was built from the same
    // t.colunas in the same order.
    for (std::size_t i = 0; i < t.colunas.size(); ++i)
      linha[t.colunas[i].nome] =
          DoBanco(comando, static_cast<int>(i), t.colunas[i].tipo);
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

std::vector<std::string> SelecionaIguais(Banco& banco,
                                         const std::string& tabela,
                                         const std::string& coluna,
                                         const LinhaTabela& linha) {
  const TabelaCatalogo& t = TabelaValida(tabela);
  std::string condicao;
  // "IS ?" lets a NULL value match NULL cells, where "=" would match none. An empty `linha` adds
  // no WHERE and selects every row.
  for (const auto& [nome, valor] : linha)
    condicao += (condicao.empty() ? " WHERE \"" : " AND \"") +
                ColunaValida(t, nome).nome + "\" IS ?";
  Comando comando(banco, "SELECT \"" + ColunaValida(t, coluna).nome +
                             "\" FROM \"" + t.nome + "\"" + condicao);
  LigaValores(comando, linha);
  std::vector<std::string> valores;
  while (comando.Proxima()) valores.push_back(Utf8ParaCp1252(comando.Texto(0)));
  return valores;
}

// Bytes and NULL both give "".
std::string TextoDe(const Valor& valor) {
  if (auto* texto = std::get_if<std::string>(&valor)) return *texto;
  if (auto* numero = std::get_if<std::int64_t>(&valor))
    return std::to_string(*numero);
  return {};
}

}  // namespace quv
