/*
 * Wraps the data module's named queries as functions over Banco: each builds a Comando or calls
 * Escalar or Executa, binds every value by position, converts texts with U going in and W coming
 * out, and maps result columns by index into the header's structs or into LinhaTabela rows keyed
 * by column name. No state is kept between calls.
 */
#include "data/consultas.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"

namespace quv {

namespace {

// U is applied to every bound text and W to every text column read, so callers only handle the
// Windows-1252 text the header promises.
std::string U(const std::string& cp1252) { return Cp1252ParaUtf8(cp1252); }
std::string W(const std::string& utf8) { return Utf8ParaCp1252(utf8); }

// Columns 0, 1 and 2 fill the struct in member order, so every query passed here must select type,
// identifier and name in that order.
std::vector<EstabelecimentoLista> LeEstabelecimentos(Comando& consulta) {
  std::vector<EstabelecimentoLista> lista;
  while (consulta.Proxima())
    lista.push_back(
        {W(consulta.Texto(0)), W(consulta.Texto(1)), W(consulta.Texto(2))});
  return lista;
}

// Answers 0 when Escalar gives no value.
std::int64_t Conta(Banco& banco, const std::string& sql,
                   const std::vector<Valor>& valores) {
  return banco.Escalar(sql, valores).value_or(0);
}

}  // namespace

std::vector<EstabelecimentoLista> QRYESTABCAD(Banco& banco, int competencia,
                                              const std::string& tipo) {
  Comando consulta(banco,
                   "SELECT C.TIPOIDENTIFICADOR, C.IDENTIFICADOR, C.RAZAOSOCIAL "
                   "FROM QUVESTABCAD C JOIN QUVESTABESTQ E ON "
                   "E.TIPOIDENTIFICADOR = C.TIPOIDENTIFICADOR AND "
                   "E.IDENTIFICADOR = C.IDENTIFICADOR "
                   "WHERE E.COMPETENCIA = ? AND C.TIPOIDENTIFICADOR = ? "
                   "ORDER BY C.RAZAOSOCIAL");
  // Placeholders bind competência then type; the inner join keeps only establishments with a
  // QUVESTABESTQ row in that competência.
  consulta.Liga(1, competencia).Liga(2, U(tipo));
  return LeEstabelecimentos(consulta);
}

std::vector<EstabelecimentoLista> EstabelecimentosDaCompetencia(
    Banco& banco, int competencia) {
  Comando consulta(banco,
                   "SELECT C.TIPOIDENTIFICADOR, C.IDENTIFICADOR, C.RAZAOSOCIAL "
                   "FROM QUVESTABCAD C JOIN QUVESTABESTQ E ON "
                   "E.TIPOIDENTIFICADOR = C.TIPOIDENTIFICADOR AND "
                   "E.IDENTIFICADOR = C.IDENTIFICADOR "
                   "WHERE E.COMPETENCIA = ? ORDER BY C.RAZAOSOCIAL");
  consulta.Liga(1, competencia);
  return LeEstabelecimentos(consulta);
}

std::string NomeSoNoAcerto() {
  // The trailing spaces belong to the value, which qryEstabAcerto binds as the name of
  // establishments found only in corrections.
  return "NÃO INFORMADO - USO APENAS NO ACERTO     "_cp;
}

std::vector<EstabelecimentoLista> qryEstabAcerto(Banco& banco,
                                                 const std::string& tipo) {
  Comando consulta(
      banco,
      "SELECT TIPOIDENTIFICADOR, IDENTIFICADOR, RAZAOSOCIAL FROM QUVESTABCAD "
      "WHERE TIPOIDENTIFICADOR = ?1 "
      "UNION SELECT DISTINCT A.TIPOIDENTIFICADOR, A.IDENTIFICADOR, ?2 "
      "FROM QUVCADACERTO A WHERE A.TIPOIDENTIFICADOR = ?1 AND "
      "A.TIPOIDENTIFICADOR || A.IDENTIFICADOR NOT IN "
      "(SELECT TIPOIDENTIFICADOR || IDENTIFICADOR FROM QUVESTABCAD) "
      "ORDER BY 3");
  // ?1 occurs twice but is bound once. The NOT IN test compares type and identifier glued
  // together: type "1" with identifier "123" gives "1123", looked up among the same concatenations
  // of QUVESTABCAD. UNION drops duplicate rows and ORDER BY 3 sorts by name.
  consulta.Liga(1, U(tipo)).Liga(2, U(NomeSoNoAcerto()));
  return LeEstabelecimentos(consulta);
}

std::vector<EstabelecimentoRelatorio> qryRelEstab(Banco& banco,
                                                  int competencia) {
  Comando consulta(
      banco,
      "SELECT C.NUMREG, C.TIPOIDENTIFICADOR, C.IDENTIFICADOR, C.RAZAOSOCIAL, "
      "C.ENDERECO, C.BAIRRO, C.CEP, C.UF, C.CNAE, C.MICROEMPRESA, C.NATJUR, "
      "C.DDD, C.TELEFONE, C.EMAIL, E.ESTOQUEINICIAL, E.TOTALADM, E.TOTALDESL, "
      "E.estoquefinal, E.PRIMEIRADECLA, E.ALTERACAO, N.A_DESC "
      "FROM QUVESTABCAD C JOIN QUVESTABESTQ E ON "
      "E.TIPOIDENTIFICADOR = C.TIPOIDENTIFICADOR AND "
      "E.IDENTIFICADOR = C.IDENTIFICADOR AND E.COMPETENCIA = ? "
      "LEFT JOIN TABCNAE N ON N.A_CODI = C.CNAE");
  consulta.Liga(1, competencia);
  // Indexed by result column, so this list and the SELECT list must change together.
  static const char* kColunas[] = {"NUMREG",        "TIPOIDENTIFICADOR",
                                   "IDENTIFICADOR", "RAZAOSOCIAL",
                                   "ENDERECO",      "BAIRRO",
                                   "CEP",           "UF",
                                   "CNAE",          "MICROEMPRESA",
                                   "NATJUR",        "DDD",
                                   "TELEFONE",      "EMAIL"};
  std::vector<EstabelecimentoRelatorio> lista;
  while (consulta.Proxima()) {
    EstabelecimentoRelatorio linha;
    // Only NUMREG stays an integer; columns 1 to 13 go in as converted text.
    linha.cadastro["NUMREG"] = consulta.Inteiro(0);
    for (int c = 1; c < 14; ++c)
      linha.cadastro[kColunas[c]] = W(consulta.Texto(c));
    // The CNAE description arrives through a LEFT JOIN, so an establishment whose CNAE is missing
    // from TABCNAE is still listed.
    linha.estoqueInicial = consulta.Inteiro(14);
    linha.totalAdm = consulta.Inteiro(15);
    linha.totalDesl = consulta.Inteiro(16);
    linha.estoqueFinal = consulta.Inteiro(17);
    linha.primeiraDecla = W(consulta.Texto(18));
    linha.alteracao = W(consulta.Texto(19));
    linha.descricaoCnae = W(consulta.Texto(20));
    lista.push_back(std::move(linha));
  }
  return lista;
}

std::int64_t qryContaMov(Banco& banco, const std::string& tipoMov,
                         int competencia, const std::string& tipo,
                         const std::string& identificador) {
  // Values follow the four placeholders in order, the competência widened to a 64-bit integer.
  return Conta(
      banco,
      "SELECT COUNT(*) FROM QUVMOVCAD M JOIN TABTIPOMOV T ON "
      "T.Codigo = M.TIPOMOV WHERE T.Tipo = ? AND M.COMPETENCIA = ? "
      "AND M.TIPOIDENTIFICADOR = ? AND M.IDENTIFICADOR = ?",
      {U(tipoMov), std::int64_t{competencia}, U(tipo), U(identificador)});
}

void qryAtuEstq(Banco& banco, int competencia, const std::string& tipo,
                const std::string& identificador, std::int64_t totalAdm,
                std::int64_t totalDesl) {
  // A type and identifier with no stock row in that competência match no row, so nothing changes.
  banco.Executa(
      "UPDATE QUVESTABESTQ SET TOTALADM = ?, TOTALDESL = ? WHERE "
      "COMPETENCIA = ? AND TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ?",
      {totalAdm, totalDesl, std::int64_t{competencia}, U(tipo),
       U(identificador)});
}

std::optional<int> qryMaxComp(Banco& banco) {
  auto maximo =
      banco.Escalar("SELECT MAX(COMPETENCIA) AS MAXCOMP FROM QUVESTABESTQ");
  // Empty when Escalar gives no value; an AAAAMM competência fits an int.
  if (!maximo) return std::nullopt;
  return static_cast<int>(*maximo);
}

std::vector<LinhaTabela> qryRegsEstq(Banco& banco, int competencia) {
  // IFNULL keeps rows whose ALTERACAO is NULL: a plain ALTERACAO <> '3' would drop them, since
  // comparing with NULL is never true.
  Comando consulta(banco,
                   "SELECT NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
                   "ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
                   "ALTERACAO, estoquefinal FROM QUVESTABESTQ WHERE "
                   "COMPETENCIA = ? AND IFNULL(ALTERACAO, '') <> '3'");
  consulta.Liga(1, competencia);
  std::vector<LinhaTabela> linhas;
  while (consulta.Proxima()) {
    // COMPETENCIA is taken from the argument, not read; keys repeat the column names, lowercase
    // estoquefinal included.
    linhas.push_back({{"NUMREG", consulta.Inteiro(0)},
                      {"COMPETENCIA", std::int64_t{competencia}},
                      {"TIPOIDENTIFICADOR", W(consulta.Texto(1))},
                      {"IDENTIFICADOR", W(consulta.Texto(2))},
                      {"ESTOQUEINICIAL", consulta.Inteiro(3)},
                      {"TOTALADM", consulta.Inteiro(4)},
                      {"TOTALDESL", consulta.Inteiro(5)},
                      {"PRIMEIRADECLA", W(consulta.Texto(6))},
                      {"ALTERACAO", W(consulta.Texto(7))},
                      {"estoquefinal", consulta.Inteiro(8)}});
  }
  return linhas;
}

void qryGeraRegsEstq(Banco& banco, std::int64_t numReg, int competencia,
                     const std::string& tipo, const std::string& identificador,
                     std::int64_t estoqueInicial, std::int64_t totalAdm,
                     std::int64_t totalDesl) {
  // estoquefinal is not in the column list, so the new row gets the table's default for it.
  banco.Executa(
      "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
      "ALTERACAO) VALUES (?, ?, ?, ?, ?, ?, ?, '2', '1')",
      {numReg, std::int64_t{competencia}, U(tipo), U(identificador),
       estoqueInicial, totalAdm, totalDesl});
}

void QryImpQuvD00(Banco& banco, const LinhaTabela& linha) {
  // Only QuvD00 is updated in place by AtualizaTodas; the other four tables get one new row per
  // call.
  AtualizaTodas(banco, "QuvD00", linha);
}
void QryImpQUVESTABESTQ(Banco& banco, const LinhaTabela& linha) {
  InsereLinha(banco, "QUVESTABESTQ", linha);
}
void QryImpQUVMOVCAD(Banco& banco, const LinhaTabela& linha) {
  InsereLinha(banco, "QUVMOVCAD", linha);
}
void QryImpQUVESTABCAD(Banco& banco, const LinhaTabela& linha) {
  InsereLinha(banco, "QUVESTABCAD", linha);
}
void QryImpQUVCADACERTO(Banco& banco, const LinhaTabela& linha) {
  InsereLinha(banco, "QUVCADACERTO", linha);
}

std::optional<std::string> Busca_Cep(Banco& banco, const std::string& prefixo) {
  Comando consulta(banco, "SELECT CEP, MAPA FROM TABCEP WHERE CEP = ?");
  consulta.Liga(1, U(prefixo));
  // nullopt when no TABCEP row has exactly this prefix; otherwise the MAPA bytes are copied
  // unchanged, without W.
  if (!consulta.Proxima()) return std::nullopt;
  auto mapa = consulta.Bytes(1);
  return std::string(mapa.begin(), mapa.end());
}

}  // namespace quv
