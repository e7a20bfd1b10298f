#pragma once

#include <string>
#include <vector>

// The one catalogue of the database: every table with its columns and
// indexes, from which the schema is created and against which table names
// coming from callers are checked.

namespace quv {

enum class TipoColuna { Texto, Inteiro, DataHora, Bytes };

struct Coluna {
  std::string nome;
  TipoColuna tipo;
  int largura = 0;      // characters of a text column; bytes of a bytes column
  std::string calculo;  // expression of a calculated column, not stored
};

struct Indice {
  std::string nome;
  std::vector<std::string> campos;
  bool primario = false;
  bool unico = false;
};

enum class PapelTabela {
  Trabalho,         // the user's data, backed up
  Referencia,       // delivered as data, read only
  RascunhoAnalise,  // scratch of the analyser and the reports
  RascunhoExtrato,  // scratch of the extract
};

struct TabelaCatalogo {
  std::string componente;
  std::string nome;
  PapelTabela papel;
  std::vector<Coluna> colunas;
  std::vector<Indice> indices;
  bool numerada = false;  // takes NUMREG from TABELAS under its upper-case name
  std::string
      sequencia{};  // the TABELAS row when it is not the upper-case name
};

const std::vector<TabelaCatalogo>& Catalogo();

// The catalogue entry of a table, by name, ignoring case; null if unknown.
const TabelaCatalogo* BuscaTabela(const std::string& nome);

// The SQL type a column of the type is created with.
const char* TipoSQL(TipoColuna tipo);

// Where a table is created: in the database file, or on the connection
// only (SQLite's TEMP schema, gone when the connection closes).
enum class EsquemaTabela { Principal, Temporario };

// CREATE TABLE and CREATE INDEX statements for one table; each creates only
// what is missing.
std::string DDLTabela(const TabelaCatalogo& tabela,
                      EsquemaTabela esquema = EsquemaTabela::Principal);

// The CREATE INDEX statement of one index of the table, when missing.
std::string DDLIndice(const TabelaCatalogo& tabela, const Indice& indice,
                      EsquemaTabela esquema = EsquemaTabela::Principal);

// Whether the table is a scratch table of the analyser, the reports or the
// extract.
bool Rascunho(const TabelaCatalogo& tabela);

// The rows of TABELAS of a new database: the numbered tables, and the
// rows the upgrades add without drawing numbers from them.
struct LinhaSequencia {
  std::string tabela;
  int valor;
};
std::vector<LinhaSequencia> LinhasSequencia();

// The TABELAS row that numbers a table.
std::string NomeSequencia(const TabelaCatalogo& tabela);

}  // namespace quv
