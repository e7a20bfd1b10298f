/*
 * Reads establishment register rows and deactivated codes into report rows. Every text column
 * passes through Texto, which converts it from UTF-8 to Windows-1252 and trims it. EstabDoCadastro
 * reads the ten kColunasCadastro columns by position, so other columns in a query must come after
 * them.
 */
#include "base/cp1252.h"
#include "base/texto.h"
#include "data/declarante.h"
#include "reports/relatorios_registro.h"

namespace quv {

namespace {

std::string Texto(const Comando& c, int coluna) {
  return Apara(Utf8ParaCp1252(c.Texto(coluna)));
}

constexpr const char* kColunasCadastro =
    "C.TIPOIDENTIFICADOR, C.IDENTIFICADOR, C.RAZAOSOCIAL, C.ENDERECO, "
    "C.BAIRRO, C.CEP, C.UF, C.CNAE, C.MICROEMPRESA, C.NATJUR";

// The order of the pointers below must match the order of kColunasCadastro, since column i fills
// the i-th field.
EstabRel EstabDoCadastro(const Comando& c) {
  EstabRel e;
  int i = 0;
  for (std::string* campo :
       {&e.tipo, &e.identificador, &e.razaoSocial, &e.endereco, &e.bairro,
        &e.cep, &e.uf, &e.cnae, &e.microEmp, &e.natJur})
    *campo = Texto(c, i++);
  return e;
}

}  // namespace

std::vector<EstabCadastroRel> EstabelecimentosCadastro(Banco& banco,
                                                       int competencia,
                                                       OrdemRel ordem) {
  const Declarante declarante = LeDeclarante(banco);
  // Only establishments with a stock row for the given competência are returned, because of the
  // inner join. The register order is by company name, then type and identifier, when
  // alphabetical; otherwise it is by type and identifier.
  Comando c(banco,
            std::string("SELECT ") + kColunasCadastro +
                ", COALESCE(E.ESTOQUEINICIAL, 0), COALESCE(E.TOTALADM, 0), "
                "COALESCE(E.TOTALDESL, 0), E.PRIMEIRADECLA, E.ALTERACAO FROM "
                "QUVESTABCAD C JOIN QUVESTABESTQ E ON E.COMPETENCIA = ? AND "
                "E.TIPOIDENTIFICADOR = C.TIPOIDENTIFICADOR AND "
                "E.IDENTIFICADOR = C.IDENTIFICADOR ORDER BY " +
                (ordem == OrdemRel::Alfabetica
                     ? "C.RAZAOSOCIAL, C.TIPOIDENTIFICADOR, C.IDENTIFICADOR"
                     : "C.TIPOIDENTIFICADOR, C.IDENTIFICADOR"));
  c.Liga(1, competencia);
  std::vector<EstabCadastroRel> linhas;
  while (c.Proxima()) {
    EstabCadastroRel r;
    r.estab = EstabDoCadastro(c);
    // Columns 10 to 12 follow the ten register columns, and COALESCE turns missing totals into 0.
    // With an initial stock of 10, 3 admissions and 2 departures, totUltDia is "11".
    const std::int64_t inicial = c.Inteiro(10), adm = c.Inteiro(11),
                       desl = c.Inteiro(12);
    r.estoqueInicial = std::to_string(inicial);
    r.totalAdm = std::to_string(adm);
    r.totalDesl = std::to_string(desl);
    r.estab.totUltDia = std::to_string(inicial + adm - desl);
    r.primeiraDeclaracao = Texto(c, 13);
    r.alteracao = Texto(c, 14);
    // Marks the row whose trimmed type and identifier equal the declarant's.
    r.declarante = Apara(declarante.tpIdent) == r.estab.tipo &&
                   Apara(declarante.identificador) == r.estab.identificador;
    linhas.push_back(std::move(r));
  }
  return linhas;
}

std::map<std::pair<std::string, std::string>, EstabRel> CadastroPorChave(
    Banco& banco) {
  Comando c(banco, std::string("SELECT ") + kColunasCadastro +
                       " FROM QUVESTABCAD C ORDER BY C.NUMREG");
  std::map<std::pair<std::string, std::string>, EstabRel> cadastro;
  while (c.Proxima()) {
    EstabRel e = EstabDoCadastro(c);
    // try_emplace keeps the first row for a key. Since rows come in NUMREG order, the lowest
    // NUMREG wins when type and identifier repeat.
    cadastro.try_emplace({e.tipo, e.identificador}, e);
  }
  return cadastro;
}

std::vector<CboDesativadoRel> CbosDesativados(Banco& banco) {
  // The LEFT JOIN keeps old codes whose current code has no row in TABCBO2000.
  Comando c(banco,
            "SELECT CD.CODANTIGO, CD.CODATUAL, C.C_DESC FROM "
            "TABCBO2000Desativado CD LEFT JOIN TABCBO2000 C ON C.C_CODI = "
            "CD.CODATUAL ORDER BY CD.CODANTIGO");
  std::vector<CboDesativadoRel> linhas;
  while (c.Proxima()) linhas.push_back({Texto(c, 0), Texto(c, 1), Texto(c, 2)});
  return linhas;
}

}  // namespace quv
