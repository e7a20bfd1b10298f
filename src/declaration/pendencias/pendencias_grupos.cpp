/*
 * Groups the items by their (tipo, identificador) pair and titles each group. Because the groups
 * come from a std::map, they come out in key order, and the empty pair of the declarant's items
 * sorts first. Items keep their relative order within a group. Each description is flattened to
 * one line before grouping.
 */
#include <map>
#include <utility>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/pendencias/pendencias.h"
#include "declaration/pendencias/textos_pendencias.h"
#include "rules/mascaras.h"

// The items grouped by establishment, each group titled.

namespace quv {

namespace {

// A message box's text on one line.
std::string UmaLinha(std::string texto) {
  // Line breaks become spaces first. The next loop then drops leading spaces and collapses each
  // run of spaces, so "A\r\n B" becomes "A   B" and then "A B".
  for (char& c : texto)
    if (c == '\r' || c == '\n') c = ' ';
  std::string linha;
  for (char c : texto)
    if (c != ' ' || (!linha.empty() && linha.back() != ' ')) linha += c;
  return Apara(linha);
}

std::string TituloGrupo(Banco& banco, const std::string& tipo,
                        const std::string& identificador) {
  // Both parts empty means the declarant's group; the database is not queried.
  if (tipo.empty() && identificador.empty()) return kTituloDeclarante;
  Comando consulta(banco,
                   "SELECT RAZAOSOCIAL FROM QUVESTABCAD WHERE "
                   "TIPOIDENTIFICADOR = ?1 AND IDENTIFICADOR = ?2 LIMIT 1");
  consulta.Liga(1, Cp1252ParaUtf8(tipo)).Liga(2, Cp1252ParaUtf8(identificador));
  // An identifier with no register row keeps its formatted identification, followed by "(não
  // cadastrado)".
  const std::string nome = consulta.Proxima()
                               ? Apara(Utf8ParaCp1252(consulta.Texto(0)))
                               : "(não cadastrado)"_cp;
  return IdentificacaoEstabelecimento(tipo, identificador) + " - " + nome;
}

}  // namespace

std::vector<GrupoPendencias> AgrupaPendencias(Banco& banco,
                                              std::vector<Pendencia> itens) {
  std::map<std::pair<std::string, std::string>, std::vector<Pendencia>>
      porChave;
  for (Pendencia& p : itens) {
    p.descricao = UmaLinha(std::move(p.descricao));
    porChave[{p.tipo, p.identificador}].push_back(std::move(p));
  }
  std::vector<GrupoPendencias> grupos;
  for (auto& [chave, doGrupo] : porChave)
    grupos.push_back({chave.first, chave.second,
                      TituloGrupo(banco, chave.first, chave.second),
                      std::move(doGrupo)});
  return grupos;
}

}  // namespace quv
