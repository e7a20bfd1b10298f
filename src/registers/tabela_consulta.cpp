/*
 * Reads a whole lookup table through the fixed statement that matches its name, then filters and
 * sorts the rows in memory for a lookup window. LinhasDaLista chains the steps: LinhasConsulta
 * fetches the rows and converts each column from UTF-8 to Windows-1252, FiltraConsulta keeps rows
 * by code prefix and description fragment, and a fresh OrdemConsulta on the table's code column
 * sorts them. OrdemConsulta holds the column and direction that title clicks change, and
 * LinhaCorrente picks the row to highlight after a search or a sort.
 */
#include "registers/tabela_consulta.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/texto.h"

namespace quv {

namespace {

// Pairs an upper-case table name with its statement, whose three columns always come back as code,
// description and flag; a table without a flag selects a constant empty text in third place.
struct TabelaLookup {
  const char* nome;
  const char* sql;
};

// Each table is read by a statement of its own; no typed text reaches SQL.
const TabelaLookup kTabelas[] = {
    {"TABUF", "SELECT U_CODI, U_DESC, '' FROM TABUF"},
    {"TABCNAE20", "SELECT A_CODI, A_DESC, A_FLAG FROM TABCNAE20"},
    {"TABTIPOMOV", "SELECT Codigo, Descricao, '' FROM TABTIPOMOV"},
    {"TABINSTRUCAO", "SELECT CODIGO, DESCRICAO, '' FROM TABINSTRUCAO"},
    {"TABCBO2000", "SELECT C_CODI, C_DESC, '' FROM TABCBO2000"},
    {"TABRACACOR", "SELECT Codigo, Descricao, '' FROM TabRacaCor"},
    {"TABDEFFISICO", "SELECT Codigo, Descricao, '' FROM TabDefFisico"},
};

// An empty prefix matches every text; a text shorter than the prefix compares unequal.
bool ComecaCom(const std::string& texto, const std::string& prefixo) {
  return texto.compare(0, prefixo.size(), prefixo) == 0;
}

}  // namespace

std::vector<LinhaConsulta> LinhasConsulta(Banco& banco,
                                          const std::string& tabela) {
  std::vector<LinhaConsulta> linhas;
  // Upper-casing makes "tabuf" and "TABUF" find the same entry; a name with no entry leaves the
  // vector empty.
  std::string nome = Maiusculas(tabela);
  for (const TabelaLookup& t : kTabelas) {
    if (nome != t.nome) continue;
    Comando comando(banco, t.sql);
    while (comando.Proxima())
      linhas.push_back({Utf8ParaCp1252(comando.Texto(0)),
                        Utf8ParaCp1252(comando.Texto(1)),
                        Utf8ParaCp1252(comando.Texto(2))});
  }
  return linhas;
}

std::vector<LinhaConsulta> FiltraConsulta(
    const std::vector<LinhaConsulta>& linhas, const std::string& tabela,
    const std::string& codigo, const std::string& descricao) {
  // Both sides are upper-cased before comparing, and a blank code or description becomes an empty
  // string, which every row begins with or contains.
  bool cnae = Maiusculas(tabela) == "TABCNAE20";
  std::string prefixo = Maiusculas(Apara(codigo));
  std::string trecho = Maiusculas(Apara(descricao));
  std::vector<LinhaConsulta> achadas;
  for (const LinhaConsulta& linha : linhas) {
    if (cnae && linha.flag == "1") continue;
    if (!ComecaCom(Maiusculas(linha.codigo), prefixo)) continue;
    if (Maiusculas(linha.descricao).find(trecho) == std::string::npos) continue;
    achadas.push_back(linha);
  }
  return achadas;
}

int LinhaCorrente(const std::vector<LinhaConsulta>& linhas,
                  const std::string& codigo) {
  // A blank code never matches, so the first row is chosen; for example, a code absent from three
  // rows gives 0.
  if (linhas.empty()) return -1;
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (!Vazio(codigo) && linhas[i].codigo == codigo)
      return static_cast<int>(i);
  return 0;
}

std::vector<LinhaConsulta> LinhasDaLista(Banco& banco, TabelaConsulta tabela,
                                         const std::string& inicio,
                                         std::string descricao) {
  const FatosConsulta& fatos = Fatos(tabela);
  // The description is a copy, so removing its accents leaves the caller's text untouched.
  RemoveAcentos(descricao);
  std::vector<LinhaConsulta> linhas = FiltraConsulta(
      LinhasConsulta(banco, fatos.tabelaBanco), fatos.tabelaBanco,
      CodigoDigitado(tabela, inicio), descricao);
  // A new OrdemConsulta starts ascending, so the list comes back in code order.
  OrdemConsulta(fatos.colunaCodigo).Ordena(linhas);
  return linhas;
}

void OrdemConsulta::Clica(const std::string& titulo) {
  if (titulo == coluna_) {
    decrescente_ = !decrescente_;
    return;
  }
  coluna_ = titulo;
  decrescente_ = false;
}

void OrdemConsulta::Ordena(std::vector<LinhaConsulta>& linhas) const {
  bool porDescricao = PorDescricao();
  bool decrescente = decrescente_;
  // The sort is stable, so rows with equal keys keep their earlier order. Keys compare byte by
  // byte, so case matters.
  std::stable_sort(
      linhas.begin(), linhas.end(),
      [&](const LinhaConsulta& a, const LinhaConsulta& b) {
        const std::string_view x = porDescricao ? a.descricao : a.codigo;
        const std::string_view y = porDescricao ? b.descricao : b.codigo;
        // Descending swaps the operands rather than negating, which keeps a strict ordering for
        // the sort.
        return decrescente ? y < x : x < y;
      });
}

}  // namespace quv
