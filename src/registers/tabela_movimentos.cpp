/*
 * Builds, runs and reads the SQL statements for movement and correction rows. ColunasLidas and
 * Origem give one column list and source shared by ListaMovimentos and LeMovimento, and LeLinha
 * reads the result back in that same order, so the three must change together. GravaMovimento
 * builds column and value lists side by side and turns them into an INSERT or an UPDATE keyed by
 * NUMREG; ExcluiMovimento deletes by NUMREG. Only values are bound: table names come from Regras,
 * column names from Definicao, and sort expressions from kOrdem.
 */
#include "registers/tabela_movimentos.h"

#include "base/cp1252.h"
#include "base/texto.h"
#include "registers/regras_cadastro.h"

namespace quv {

namespace {

// The sort expressions of the list's columns, in ColunaLista order; the
// admission date (ddmmaaaa) sorts by year, month and day.
const char* const kOrdem[] = {
    "T.COMPETENCIA",
    "T.PISPASEP",
    "T.NOME",
    "M.Descricao",
    "T.Cbo2000",
    ("SUBSTR(T.DATAADMISSAO, 5, 4) || SUBSTR(T.DATAADMISSAO, 3, 2) || "
     "SUBSTR(T.DATAADMISSAO, 1, 2)"),
    "T.DIADESL",
};

// medCompetencia has no column of its own, and rgAtualizacao is a column only of the correction
// table; reading and writing share this test so both use the same set of columns.
bool ColunaGravada(TipoCadastro tabela, CampoMov campo) {
  if (campo == CampoMov::medCompetencia) return false;
  return campo != CampoMov::rgAtualizacao || tabela == TipoCadastro::Acerto;
}

// The columns every read selects: NUMREG, COMPETENCIA, one per field (a
// null for a field the table lacks), the type's description and class.
std::string ColunasLidas(TipoCadastro tabela) {
  // The order must match LeLinha: NUMREG and COMPETENCIA at indexes 0 and 1, one column per field
  // except medCompetencia, then the type's description and class. A missing column selects NULL so
  // positions are the same for both tables.
  std::string colunas = "T.NUMREG, T.COMPETENCIA";
  for (std::size_t i = 0; i < kNumCamposMov; ++i) {
    auto campo = static_cast<CampoMov>(i);
    if (campo == CampoMov::medCompetencia) continue;
    colunas += ColunaGravada(tabela, campo)
                   ? std::string(", T.") + Definicao(campo).coluna
                   : std::string(", NULL");
  }
  return colunas + ", M.Descricao, M.Tipo";
}

// The LEFT JOIN keeps a row even when its TIPOMOV has no entry in TABTIPOMOV.
std::string Origem(TipoCadastro tabela) {
  return std::string(" FROM ") + Regras(tabela).tabela +
         " T LEFT JOIN TABTIPOMOV M ON M.Codigo = T.TIPOMOV";
}

LinhaMovimento LeLinha(const Comando& consulta, TipoCadastro tabela) {
  LinhaMovimento linha;
  linha.numReg = consulta.Inteiro(0);
  linha.competencia = static_cast<int>(consulta.Inteiro(1));
  // The column index starts after NUMREG and COMPETENCIA and advances once per field except
  // medCompetencia, mirroring ColunasLidas.
  int coluna = 2;
  for (std::size_t i = 0; i < kNumCamposMov; ++i) {
    if (static_cast<CampoMov>(i) == CampoMov::medCompetencia) continue;
    linha.campos[i] = Utf8ParaCp1252(consulta.Texto(coluna++));
  }
  linha.descricao = Utf8ParaCp1252(consulta.Texto(coluna++));
  linha.classe = Utf8ParaCp1252(consulta.Texto(coluna));
  // A correction's medCompetencia is derived from COMPETENCIA: 202403 gives "03/2024" and then
  // "032024"; a value that is not six digits leaves it empty.
  if (tabela == TipoCadastro::Acerto) {
    std::string mesAno = linha.CompetenciaMesAno();
    std::erase(mesAno, '/');
    linha.campos[CampoMov::medCompetencia] = mesAno;
  }
  return linha;
}

std::vector<LinhaMovimento> LeLinhas(Comando& consulta, TipoCadastro tabela) {
  std::vector<LinhaMovimento> linhas;
  while (consulta.Proxima()) linhas.push_back(LeLinha(consulta, tabela));
  return linhas;
}

}  // namespace

// For example, 202403 gives "03/2024"; zero, a negative value or any other length gives an empty
// text.
std::string LinhaMovimento::CompetenciaMesAno() const {
  std::string texto = std::to_string(competencia);
  if (texto.size() != 6) return {};
  return texto.substr(4, 2) + "/" + texto.substr(0, 4);
}

void OrdemLista::Clica(ColunaLista coluna) {
  // The old column is compared before it is overwritten: only a second click on the same column
  // while ascending turns on descending, and any other click returns to ascending.
  decrescente_ = coluna == coluna_ && !decrescente_;
  coluna_ = coluna;
}

std::vector<LinhaMovimento> ListaMovimentos(Banco& banco, TipoCadastro tabela,
                                            const FiltroMovimentos& filtro,
                                            const OrdemLista& ordem) {
  // Corrections are chosen by their declared competência, and movements by their own.
  const char* colunaCompetencia =
      tabela == TipoCadastro::Acerto ? "T.COMPTDECL" : "T.COMPETENCIA";
  // The indexes of the tables compare without case: the same collation
  // here lets a lookup search them instead of scanning every row.
  std::string sql = "SELECT " + ColunasLidas(tabela) + Origem(tabela) +
                    " WHERE T.TIPOIDENTIFICADOR = ?1 COLLATE NOCASE AND "
                    "T.IDENTIFICADOR = ?2 COLLATE NOCASE AND " +
                    colunaCompetencia + " = ?3 COLLATE NOCASE";
  // Parameter ?4 is added only for a non-blank PIS, and it is bound under the same test below; the
  // two conditions must stay alike.
  if (!Vazio(filtro.pis)) sql += " AND T.PISPASEP = ?4 COLLATE NOCASE";
  // kOrdem is indexed by the enum value, so it must follow ColunaLista's order. NUMREG breaks ties
  // so equal keys come back in a fixed order, and DESC applies only to the first key.
  sql += std::string(" ORDER BY ") +
         kOrdem[static_cast<std::size_t>(ordem.Coluna())] +
         (ordem.Decrescente() ? " DESC" : "") + ", T.NUMREG";
  // Kept prepared: the PIS/PASEP lookup runs it for every row typed or
  // imported.
  Comando& consulta = banco.Preparado(sql);
  // The prepared statement is reused, so every parameter in it is bound again on each call.
  consulta.Liga(1, Cp1252ParaUtf8(filtro.tipo))
      .Liga(2, Cp1252ParaUtf8(filtro.identificador))
      .Liga(3, filtro.competencia);
  if (!Vazio(filtro.pis)) consulta.Liga(4, Cp1252ParaUtf8(filtro.pis));
  return LeLinhas(consulta, tabela);
}

std::optional<LinhaMovimento> LeMovimento(Banco& banco, TipoCadastro tabela,
                                          std::int64_t numReg) {
  Comando consulta(banco, "SELECT " + ColunasLidas(tabela) + Origem(tabela) +
                              " WHERE T.NUMREG = ?");
  consulta.Liga(1, numReg);
  // No row for the NUMREG gives nullopt.
  if (!consulta.Proxima()) return std::nullopt;
  return LeLinha(consulta, tabela);
}

void GravaMovimento(Banco& banco, TipoCadastro tabela,
                    const LinhaMovimento& linha,
                    const DestinoMovimento& destino, bool novo) {
  std::vector<std::string> colunas;
  std::vector<Valor> valores;
  valores.reserve(kNumCamposMov + 6);
  auto acrescenta = [&](const char* coluna, Valor valor) {
    colunas.emplace_back(coluna);
    valores.push_back(std::move(valor));
  };
  // NUMREG must be added first: the UPDATE finds the row by it as ?1 and numbers the other values
  // from ?2.
  acrescenta("NUMREG", linha.numReg);
  acrescenta("COMPETENCIA", std::int64_t{destino.competencia});
  acrescenta("TIPOIDENTIFICADOR", Cp1252ParaUtf8(destino.tipo));
  acrescenta("IDENTIFICADOR", Cp1252ParaUtf8(destino.identificador));
  if (tabela == TipoCadastro::Acerto)
    acrescenta("COMPTDECL", std::int64_t{destino.competenciaDeclarada});
  for (std::size_t i = 0; i < kNumCamposMov; ++i) {
    auto campo = static_cast<CampoMov>(i);
    if (!ColunaGravada(tabela, campo)) continue;
    std::string texto = Apara(linha.campos[i]);
    // Only the dismissal day turns blank into null; every other blank field is stored as empty
    // text.
    if (campo == CampoMov::medDiaDesl && texto.empty())
      acrescenta(Definicao(campo).coluna, nullptr);
    else
      acrescenta(Definicao(campo).coluna, Cp1252ParaUtf8(texto));
  }
  std::string lista, marcas, sql;
  // For example, the columns NUMREG and COMPETENCIA give "NUMREG, COMPETENCIA" and "?, ?".
  for (std::size_t i = 0; i < colunas.size(); ++i) {
    const char* separador = i == 0 ? "" : ", ";
    lista += separador + colunas[i];
    marcas += std::string(separador) + "?";
  }
  if (novo) {
    sql = std::string("INSERT INTO ") + Regras(tabela).tabela + " (" + lista +
          ") VALUES (" + marcas + ")";
  } else {
    // NUMREG is the first value: it finds the row and is never changed.
    std::string atribuicoes;
    // Starting at 1 skips NUMREG. The value at vector index i is bound as ?(i+1), so COMPETENCIA
    // at index 1 becomes "COMPETENCIA = ?2" and one values vector serves both statements.
    for (std::size_t i = 1; i < colunas.size(); ++i)
      atribuicoes +=
          (i == 1 ? "" : ", ") + colunas[i] + " = ?" + std::to_string(i + 1);
    sql = std::string("UPDATE ") + Regras(tabela).tabela + " SET " +
          atribuicoes + " WHERE NUMREG = ?1";
  }
  banco.Executa(sql, valores);
}

bool ExcluiMovimento(Banco& banco, TipoCadastro tabela, std::int64_t numReg) {
  banco.Executa(
      std::string("DELETE FROM ") + Regras(tabela).tabela + " WHERE NUMREG = ?",
      {numReg});
  // Only exactly one changed row counts as a deletion.
  return banco.LinhasAlteradas() == 1;
}

}  // namespace quv
