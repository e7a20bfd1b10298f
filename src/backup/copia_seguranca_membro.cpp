/*
 * Reads one backup member as data. The constructor opens the file read-only, and ConfereEsquema
 * rejects any schema object other than the named table and its indexes. Versao is read from the
 * declarant's member. ConfereColunas compares the member's columns with the catalogue, and
 * LeLinhas streams the rows. LeLinhas selects each stored column together with its typeof, so
 * every value's kind is checked before it is handed on. Table and column names are compared
 * through Maiusculas, so case differences are accepted. SubstituiTabelas calls ConfereColunas on
 * every member before calling LeLinhas on any.
 */
#include "backup/copia_seguranca_membro.h"

#include <map>

#include "base/texto.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

// A column as the member's table declares it.
struct ColunaMembro {
  // The declared type, upper-cased, which must equal TipoSQL of the catalogue's type for a stored
  // column.
  std::string tipo;
  // Set when the column declares a default; ConfereColunas refuses any such column.
  bool comPadrao;
  bool gerada;
};

std::string Aspas(const std::string& nome) { return "\"" + nome + "\""; }

// The stored columns of the catalogue's table, each as its kind and its
// value: "typeof(\"A\"), \"A\", typeof(\"B\"), \"B\"".
std::string ColunasComTipo(const TabelaCatalogo& tabela) {
  std::string lista;
  for (const Coluna& coluna : tabela.colunas) {
    // Calculated columns are skipped, so the i-th stored column has its kind at position 2i and
    // its value at 2i+1, the layout LeLinhas reads.
    if (!coluna.calculo.empty()) continue;
    if (!lista.empty()) lista += ", ";
    lista += "typeof(" + Aspas(coluna.nome) + "), " + Aspas(coluna.nome);
  }
  return lista;
}

// Whether a value of SQLite's kind `tipo` ("null", "integer", "real",
// "text", "blob") fits a column of the catalogue's type.
bool ValorCabe(TipoColuna coluna, const std::string& tipo) {
  // A NULL fits any column.
  if (tipo == "null") return true;
  switch (coluna) {
    case TipoColuna::Texto:
    case TipoColuna::DataHora:
      return tipo == "text";
    case TipoColuna::Inteiro:
      // An integer column accepts integer, real or text and refuses only blobs.
      return tipo != "blob";
    case TipoColuna::Bytes:
      return tipo == "blob";
  }
  // Reached only for a value outside the listed enumerators, which fits nothing.
  return false;
}

// The value at `posicao` of a row, of SQLite's kind `tipo`.
Valor LeValor(const Comando& consulta, int posicao, const std::string& tipo) {
  if (tipo == "null") return nullptr;
  if (tipo == "integer") return consulta.Inteiro(posicao);
  if (tipo == "blob") return consulta.Bytes(posicao);
  // Both "real" and "text" values are read as text.
  return consulta.Texto(posicao);
}

}  // namespace

MembroCopia::MembroCopia(const fs::path& arquivo, const std::string& tabela)
    : banco_(arquivo.string(), SomenteLeitura{}), tabela_(tabela) {
  ConfereEsquema();
}

void MembroCopia::ConfereEsquema() {
  Comando consulta(banco_,
                   "SELECT type, name, tbl_name, sql FROM sqlite_master");
  int tabelas = 0;
  // A row is counted only when it is a table named exactly as tabela_, both as name and tbl_name,
  // with SQL starting "CREATE TABLE". Every other row must be an index of that table, or the
  // member is refused with the object's kind and name.
  while (consulta.Proxima()) {
    const std::string tipo = consulta.Texto(0);
    const bool daTabela = Maiusculas(consulta.Texto(2)) == Maiusculas(tabela_);
    if (tipo == "table" && daTabela &&
        Maiusculas(consulta.Texto(1)) == Maiusculas(tabela_) &&
        Maiusculas(consulta.Texto(3)).starts_with("CREATE TABLE"))
      ++tabelas;
    else if (tipo != "index" || !daTabela)
      throw ErroBanco("O membro de " + tabela_ + " contém " + tipo + " " +
                      consulta.Texto(1) + ".");
  }
  // A member holding no table, or only indexes, stops here with a count of zero.
  if (tabelas != 1)
    throw ErroBanco("O membro não contém a tabela " + tabela_ + ".");
}

bool MembroCopia::Guardada(const std::string& coluna) {
  // hidden = 0 leaves out columns that xinfo marks as hidden. A missing result counts as zero.
  return banco_
             .Escalar(
                 "SELECT COUNT(*) FROM pragma_table_xinfo(?) WHERE hidden = 0 "
                 "AND upper(name) = upper(?)",
                 {tabela_, coluna})
             .value_or(0) == 1;
}

int MembroCopia::Versao() {
  if (!Guardada("Versao"))
    throw ErroBanco("O membro de " + tabela_ + " não guarda a versão.");
  // NOT INDEXED makes the read a scan of the table itself, not of any index in the member. LIMIT 2
  // is enough to tell one row from several.
  Comando consulta(
      banco_, "SELECT Versao FROM " + Aspas(tabela_) + " NOT INDEXED LIMIT 2");
  // No row leaves the text empty, which the check below refuses.
  std::string versao = consulta.Proxima() ? Apara(consulta.Texto(0)) : "";
  if (consulta.Proxima())
    throw ErroBanco("O membro de " + tabela_ + " tem mais de uma linha.");
  // At most six digits keeps stoi within int range: "  12 " trims to "12" and gives 12.
  if (versao.empty() || versao.size() > 6 || !SoDigitos(versao))
    throw ErroBanco("A versão da Cópia de Segurança não pode ser lida.");
  return std::stoi(versao);
}

void MembroCopia::ConfereColunas(const TabelaCatalogo& esperada) {
  std::map<std::string, ColunaMembro> colunas;
  Comando consulta(banco_,
                   "SELECT name, type, dflt_value IS NOT NULL, hidden "
                   "FROM pragma_table_xinfo(?)");
  consulta.Liga(1, tabela_);
  while (consulta.Proxima())
    colunas[Maiusculas(consulta.Texto(0))] = {Maiusculas(consulta.Texto(1)),
                                              consulta.Inteiro(2) != 0,
                                              consulta.Inteiro(3) != 0};
  std::size_t conferidas = 0;
  for (const Coluna& coluna : esperada.colunas) {
    auto achada = colunas.find(Maiusculas(coluna.nome));
    // A calculated column may be absent from the member, but a stored one may not.
    if (achada == colunas.end()) {
      if (coluna.calculo.empty())
        throw ErroBanco("Falta a coluna " + coluna.nome + " em " + tabela_ +
                        ".");
      continue;
    }
    const ColunaMembro& membro = achada->second;
    const bool calculada = !coluna.calculo.empty();
    // The member's column must be generated exactly when the catalogue's column is calculated,
    // must have no default, and, when stored, must have the catalogue's SQL type.
    if (membro.gerada != calculada || membro.comPadrao ||
        (!calculada && membro.tipo != TipoSQL(coluna.tipo)))
      throw ErroBanco("A coluna " + coluna.nome + " de " + tabela_ +
                      " não tem a forma esperada.");
    ++conferidas;
  }
  // Extra member columns show up as a count mismatch: the catalogue's five columns plus an unknown
  // "X" give a map of 6 against 5 checked, and the member is refused.
  if (conferidas != colunas.size())
    throw ErroBanco("A tabela " + tabela_ + " tem colunas desconhecidas.");
}

void MembroCopia::LeLinhas(
    const TabelaCatalogo& esperada,
    const std::function<void(const std::vector<Valor>&)>& recebe) {
  std::vector<const Coluna*> guardadas;
  for (const Coluna& coluna : esperada.colunas)
    if (coluna.calculo.empty()) guardadas.push_back(&coluna);
  Comando consulta(banco_, "SELECT " + ColunasComTipo(esperada) + " FROM " +
                               Aspas(tabela_) + " NOT INDEXED");
  // The vector is reused across rows; each slot is overwritten for every row before recebe is
  // called.
  std::vector<Valor> valores(guardadas.size());
  while (consulta.Proxima()) {
    for (std::size_t i = 0; i < guardadas.size(); ++i) {
      // For the third stored column (i = 2) the kind is read at 4 and the value at 5.
      const int posicao = static_cast<int>(2 * i);
      const std::string tipo = consulta.Texto(posicao);
      if (!ValorCabe(guardadas[i]->tipo, tipo))
        throw ErroBanco("Valor de tipo " + tipo + " na coluna " +
                        guardadas[i]->nome + " de " + tabela_ + ".");
      valores[i] = LeValor(consulta, posicao + 1, tipo);
    }
    recebe(valores);
  }
}

}  // namespace quv
