/*
 * Writes and restores the per-table backup members. When writing, GravaMembroTabela attaches the
 * live database to a new member file, reduces the catalogue's table to the columns the live table
 * really has, and copies the rows with one INSERT…SELECT. When restoring, SubstituiTabelas opens
 * every member through MembroCopia and reads the version from the first one. It refuses a newer
 * archive, then checks each member against the catalogue as that version had it. Only after all
 * checks pass does it open the live database, and inside one transaction it drops and recreates
 * each table, fills it with bound inserts and runs AtualizaVersao from that version. TabelasCopia
 * fixes the order both sides use.
 */
#include "backup/copia_seguranca_tabelas.h"

#include <memory>
#include <set>

#include "backup/copia_seguranca_membro.h"
#include "base/texto.h"
#include "data/abertura.h"
#include "data/atualizacao_versao.h"
#include "data/banco.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

// Used only as the progress bar's total; it matches the six entries of TabelasCopia.
constexpr int kNumTabelasCopia = 6;

// Upper-case column names of a table of one schema of the connection;
// empty when that schema holds no table of the name.
std::set<std::string> ColunasNoEsquema(Banco& banco, const std::string& esquema,
                                       const std::string& tabela) {
  std::set<std::string> colunas;
  // The schema is searched without regard to case. No such table yields an empty set, which
  // GravaMembroTabela treats as a missing table.
  if (banco
          .Escalar("SELECT COUNT(*) FROM \"" + esquema +
                       "\".sqlite_master WHERE type = 'table' AND "
                       "lower(name) = lower(?)",
                   {tabela})
          .value_or(0) == 0)
    return colunas;
  Comando consulta(banco, "SELECT name FROM pragma_table_info(?, ?)");
  consulta.Liga(1, tabela).Liga(2, esquema);
  while (consulta.Proxima()) colunas.insert(Maiusculas(consulta.Texto(0)));
  return colunas;
}

// The catalogue's table reduced to the columns another copy of it has (its
// calculated columns kept) and to the indexes over them.
TabelaCatalogo Reduzida(const TabelaCatalogo& tabela,
                        const std::set<std::string>& presentes) {
  TabelaCatalogo reduzida = tabela;
  reduzida.colunas.clear();
  reduzida.indices.clear();
  for (const Coluna& coluna : tabela.colunas)
    if (!coluna.calculo.empty() || presentes.count(Maiusculas(coluna.nome)))
      reduzida.colunas.push_back(coluna);
  for (const Indice& indice : tabela.indices) {
    bool completo = true;
    // An index survives only when all its fields are present: one over A and B is dropped when
    // only A is present.
    for (const auto& campo : indice.campos)
      completo = completo && presentes.count(Maiusculas(campo)) > 0;
    if (completo) reduzida.indices.push_back(indice);
  }
  return reduzida;
}

// The stored columns of a table, quoted and separated by commas.
std::string ListaColunas(const TabelaCatalogo& tabela) {
  std::string lista;
  for (const Coluna& coluna : tabela.colunas)
    if (coluna.calculo.empty())
      lista += (lista.empty() ? "\"" : ", \"") + coluna.nome + "\"";
  // With no stored column the INSERT would have an empty column list, so the table is refused
  // instead.
  if (lista.empty())
    throw ErroBanco("A tabela " + tabela.nome + " não tem colunas conhecidas.");
  return lista;
}

void CopiaLinhas(Banco& banco, const TabelaCatalogo& tabela,
                 const std::string& de, const std::string& para) {
  // The same named list is used on both sides, so values line up by column name and not by
  // position.
  std::string colunas = ListaColunas(tabela);
  banco.ExecutaScript("INSERT INTO \"" + para + "\".\"" + tabela.nome + "\" (" +
                      colunas + ") SELECT " + colunas + " FROM \"" + de +
                      "\".\"" + tabela.nome + "\"");
}

// The catalogue's table as a database at `versao` holds it: without the
// columns the upgrade from that version adds.
TabelaCatalogo NaVersao(const TabelaCatalogo& tabela, int versao) {
  std::set<std::string> presentes;
  for (const Coluna& coluna : tabela.colunas)
    presentes.insert(Maiusculas(coluna.nome));
  // Each pair that ColunasAcrescentadas(versao) gives for this table removes its column. Reduzida
  // then also drops the indexes over that column.
  for (const auto& [nome, coluna] : ColunasAcrescentadas(versao))
    if (Maiusculas(nome) == Maiusculas(tabela.nome))
      presentes.erase(Maiusculas(coluna));
  return Reduzida(tabela, presentes);
}

// Replaces the live table by the catalogue's table `esperada` holding the
// member's rows, each inserted with its values bound.
void Substitui(Banco& banco, const TabelaCatalogo& esperada,
               MembroCopia& membro) {
  // This runs inside the caller's transaction, so the drop is undone if any later member or the
  // upgrade fails.
  banco.ExecutaScript("DROP TABLE main.\"" + esperada.nome + "\"");
  banco.ExecutaScript(DDLTabela(esperada));
  std::string marcas;
  // One marker per stored column, in the order of ListaColunas and of the values LeLinhas passes.
  for (const Coluna& coluna : esperada.colunas)
    if (coluna.calculo.empty()) marcas += marcas.empty() ? "?" : ", ?";
  Comando insere(banco, "INSERT INTO main.\"" + esperada.nome + "\" (" +
                            ListaColunas(esperada) + ") VALUES (" + marcas +
                            ")");
  membro.LeLinhas(esperada, [&insere](const std::vector<Valor>& valores) {
    // The single prepared insert is reset and rebound for each row.
    insere.Reinicia();
    for (std::size_t i = 0; i < valores.size(); ++i)
      insere.Liga(static_cast<int>(i + 1), valores[i]);
    insere.Executa();
  });
}

}  // namespace

const std::vector<TabelaCopia>& TabelasCopia() {
  // The list is built once, on the first call. Each member is named by the upper-cased table name
  // plus ".DAT", such as QUVESTABCAD.DAT.
  static const std::vector<TabelaCopia> tabelas = [] {
    std::vector<TabelaCopia> lista;
    for (const char* nome : {"QuvD00", "QUVCADACERTO", "QUVESTABCAD",
                             "QUVESTABESTQ", "QUVMOVCAD", "TABELAS"})
      lista.push_back({BuscaTabela(nome), Maiusculas(nome) + ".DAT"});
    return lista;
  }();
  return tabelas;
}

void GravaMembroTabela(const std::string& arquivoBanco,
                       const TabelaCatalogo& tabela, const fs::path& membro) {
  Banco copia(membro.string());
  // Rollback journaling keeps the member to its single file, with no write-ahead log beside it
  // when it is zipped.
  copia.ExecutaScript("PRAGMA journal_mode=DELETE");
  // The live file's path is bound as a parameter and attached under the name origem.
  copia.Executa("ATTACH DATABASE ? AS origem", {arquivoBanco});
  std::set<std::string> presentes =
      ColunasNoEsquema(copia, "origem", tabela.nome);
  if (presentes.empty())
    throw ErroBanco("A tabela " + tabela.nome + " não existe na base.");
  TabelaCatalogo reduzida = Reduzida(tabela, presentes);
  copia.ExecutaScript(DDLTabela(reduzida));
  CopiaLinhas(copia, reduzida, "origem", "main");
  copia.ExecutaScript("DETACH DATABASE origem");
}

Substituicao SubstituiTabelas(const std::string& arquivoBanco,
                              const fs::path& pasta, Progresso& progresso) {
  const auto& tabelas = TabelasCopia();
  std::vector<std::unique_ptr<MembroCopia>> membros;
  // Every member is opened, and so has its schema checked, before anything is read or written.
  for (const TabelaCopia& tabela : tabelas)
    membros.push_back(std::make_unique<MembroCopia>(pasta / tabela.membro,
                                                    tabela.tabela->nome));
  // The version is read from the first member only, so QuvD00 must stay first in TabelasCopia.
  const int versao = membros.front()->Versao();
  // A newer archive returns before the live database is opened.
  if (versao > kVersaoPrograma) return Substituicao::Posterior;
  std::vector<TabelaCatalogo> esperadas;
  for (std::size_t i = 0; i < tabelas.size(); ++i) {
    esperadas.push_back(NaVersao(*tabelas[i].tabela, versao));
    membros[i]->ConfereColunas(esperadas.back());
  }
  // The live database is opened only after every member has passed its column check.
  Banco banco(arquivoBanco);
  progresso.Rotulo("Importando os Dados.");
  progresso.Barra(0, kNumTabelasCopia);
  Transacao transacao(banco);
  for (std::size_t i = 0; i < tabelas.size(); ++i) {
    Substitui(banco, esperadas[i], *membros[i]);
    progresso.Barra(static_cast<long>(i + 1), kNumTabelasCopia);
  }
  // The upgrade runs in the same transaction as the replacement.
  AtualizaVersao(banco, versao);
  transacao.Confirma();
  return Substituicao::Feita;
}

}  // namespace quv
