/*
 * Reads the loaded extract tables back through Banco and Comando. Each text column passes through
 * Utf8ParaCp1252, and each text parameter through Cp1252ParaUtf8. The window side lists the
 * authorised party and the establishments and stores the print marks. The print side builds the
 * DOVRA and ACERTO queries: the shared header columns come first, and only the first row of each
 * authorised party is joined. Each row is then read into the structures the page layouts take.
 * LeCabecalho reads columns 0 to 13, so each query's own columns are read from kTotalCabecalho on.
 */
#include "extrato/extrato_consulta.h"

#include "base/cp1252.h"
#include "extrato/extrato_registros.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// The columns of CabecalhoExtrato, in its order, as the print queries
// select them.
constexpr const char* kColunasCabecalho =
    "A.TPIDENT, A.IDENTIFICADOR, A.RAZAO, A.CPT, E.TIPO, E.IDENTIFICADOR, "
    "E.RAZAO, E.BAIRRO, E.MUNICIPIO, E.CEP, E.UF, "
    "coalesce(E.CODCNAE, '') || ' - ' || coalesce(E.DESCCNAE, ''), "
    "E.MENSAGEM, E.DATAEMISS";
// This must equal the number of columns in kColunasCabecalho and of pointers in LeCabecalho. Every
// later column index of the print queries starts from it.
constexpr int kTotalCabecalho = 14;

// An authorised party given by several M records is joined once: its first
// row, so the pages never multiply with repeated records.
const std::string kPrimeiroAutor =
    "A.NUMREG = (SELECT min(A2.NUMREG) FROM TabAutorExtrato A2 WHERE "
    "A2.TPIDENT = A.TPIDENT AND A2.IDENTIFICADOR = A.IDENTIFICADOR)";

// Every column text the window and the pages receive is converted here.
std::string Texto(const Comando& consulta, int coluna) {
  return Utf8ParaCp1252(consulta.Texto(coluna));
}

CabecalhoExtrato LeCabecalho(const Comando& c) {
  CabecalhoExtrato r;
  // The pointer order follows the SELECT order of kColunasCabecalho. For example, index 11
  // receives the joined "code - description" CNAE text, with a missing part replaced by ''.
  std::string* campos[] = {
      &r.tpAuto,     &r.identAuto,  &r.razaoAuto, &r.cpt,       &r.tpEstab,
      &r.identEstab, &r.razaoEstab, &r.bairro,    &r.municipio, &r.cep,
      &r.uf,         &r.cnae,       &r.mensagem,  &r.dataEmiss};
  for (int i = 0; i < kTotalCabecalho; ++i) *campos[i] = Texto(c, i);
  return r;
}

}  // namespace

bool LeAutorExtrato(Banco& banco, AutorExtrato& autor) {
  // Ordering by NUMREG with LIMIT 1 picks the row loaded first, even when several M records were
  // stored.
  Comando consulta(banco,
                   "SELECT TPIDENT, IDENTIFICADOR, TPARQ, RAZAO, CPT FROM "
                   "TabAutorExtrato ORDER BY NUMREG LIMIT 1");
  if (!consulta.Proxima()) return false;
  // The positions follow the SELECT list: TPIDENT, IDENTIFICADOR, TPARQ, RAZAO, CPT.
  autor = {Texto(consulta, 0), Texto(consulta, 1), Texto(consulta, 2),
           Texto(consulta, 3), Texto(consulta, 4)};
  return true;
}

std::vector<EstabExtrato> LeEstabsExtrato(Banco& banco) {
  std::vector<EstabExtrato> estabs;
  Comando consulta(banco,
                   "SELECT NUMREG, TIPO, IDENTIFICADOR, RAZAO FROM "
                   "TabEstabExtrato ORDER BY NUMREG");
  while (consulta.Proxima())
    estabs.push_back({consulta.Inteiro(0), Texto(consulta, 1),
                      Texto(consulta, 2), Texto(consulta, 3)});
  return estabs;
}

std::string IdentificacaoLista(const std::string& tipo,
                               const std::string& identificador) {
  // Any type other than "1" is listed as CEI. The identifier loses its first two characters and
  // keeps at most the next twelve; one of two characters or fewer formats an empty string. For
  // example, "00123456789012" gives "123456789012".
  if (tipo == "1") return "CNPJ - " + FormataCNPJ(identificador);
  return "CEI - " + FormataCEI(identificador.size() > 2
                                   ? identificador.substr(2, 12)
                                   : std::string());
}

std::string TextoItemExtrato(const std::string& tipo,
                             const std::string& identificador,
                             const std::string& razao) {
  return IdentificacaoLista(tipo, identificador) + " - " + razao;
}

void GravaMarcasExtrato(Banco& banco,
                        const std::map<std::int64_t, bool>& marcas) {
  // All marks are committed together by Confirma after the loop. If a write throws, the loop is
  // left before Confirma and the commit is skipped.
  Transacao transacao(banco);
  for (const auto& [numReg, marcado] : marcas) {
    Comando& grava = banco.Preparado(
        "UPDATE TabEstabExtrato SET IMPRIMIR = ? WHERE NUMREG = ?");
    // The mark is stored as the text "1" or "0", because the print queries select rows with
    // E.IMPRIMIR = '1'.
    grava.Liga(1, marcado ? "1" : "0").Liga(2, numReg).Executa();
  }
  transacao.Confirma();
}

std::int64_t LocalizaEstabExtrato(Banco& banco, const std::string& tipo,
                                  const std::string& identificador) {
  // When several rows match, the lowest NUMREG wins. An empty result becomes 0 through value_or.
  return banco
      .Escalar(
          "SELECT NUMREG FROM TabEstabExtrato WHERE TIPO = ? AND "
          "IDENTIFICADOR = ? ORDER BY NUMREG LIMIT 1",
          {Cp1252ParaUtf8(tipo), Cp1252ParaUtf8(identificador)})
      .value_or(0);
}

std::vector<LinhaDovraExtrato> ConsultaImpExtrato(Banco& banco) {
  // Only the count fields of CamposDovraExtrato are selected, in that list's order and after the
  // header columns. coalesce turns a null count into 0.
  std::string contagens;
  for (const CampoExtrato& campo : CamposDovraExtrato())
    if (campo.contagem)
      contagens += std::string(", coalesce(C.") + campo.coluna + ", 0)";
  // This is an inner join, so a marked establishment without an O record yields no row, and one
  // with several O records yields a row for each.
  Comando consulta(
      banco, std::string("SELECT ") + kColunasCabecalho + contagens +
                 " FROM TabEstabExtrato E, TabDovraExtrato C, TabAutorExtrato "
                 "A WHERE E.IMPRIMIR = '1' AND E.TIPO = C.TIPO AND "
                 "E.IDENTIFICADOR = C.IDENTIFICADOR AND E.TIPOAUTOR = "
                 "A.TPIDENT AND E.IDENTAUTOR = A.IDENTIFICADOR AND " +
                 kPrimeiroAutor + " ORDER BY E.NUMREG, C.NUMREG, A.NUMREG");
  std::vector<LinhaDovraExtrato> linhas;
  while (consulta.Proxima()) {
    LinhaDovraExtrato linha{LeCabecalho(consulta), {}};
    // The counts are read back in the same order and filter as they were added to the SELECT. The
    // map keys are the column names that the pages look up with at().
    int coluna = kTotalCabecalho;
    for (const CampoExtrato& campo : CamposDovraExtrato())
      if (campo.contagem)
        linha.contagens[campo.coluna] = consulta.Inteiro(coluna++);
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

std::vector<LinhaAcertoExtrato> ConsultaImpExtratoAc(Banco& banco) {
  // The LEFT JOIN keeps a marked establishment that has no P record, with '' and 0 in its
  // correction columns. substr turns an MMAAAA month into AAAAMM so that DESC sorts by year and
  // then month. For example, 012024 becomes 202401 and sorts before 122023, which becomes 202312.
  Comando consulta(
      banco,
      std::string("SELECT ") + kColunasCabecalho +
          ", E.TIPOAUTOR, E.IDENTAUTOR, coalesce(Ac.CPTACERTO, ''), "
          "coalesce(Ac.ADMINC, 0), coalesce(Ac.ADMALT, 0), "
          "coalesce(Ac.ADMEXC, 0), coalesce(Ac.DESINC, 0), "
          "coalesce(Ac.DESALT, 0), coalesce(Ac.DESEXC, 0), "
          "coalesce(Ac.NUMEXT, '') FROM TabEstabExtrato E LEFT JOIN "
          "TabAcertoExtrato Ac ON E.TIPO = Ac.TIPO AND E.IDENTIFICADOR = "
          "Ac.IDENTIFICADOR, TabAutorExtrato A WHERE E.IMPRIMIR = '1' AND "
          "E.TIPOAUTOR = A.TPIDENT AND E.IDENTAUTOR = A.IDENTIFICADOR AND " +
          kPrimeiroAutor +
          " ORDER BY E.NUMREG, substr(Ac.CPTACERTO, 3, 4) || "
          "substr(Ac.CPTACERTO, 1, 2) DESC, Ac.NUMREG, A.NUMREG");
  std::vector<LinhaAcertoExtrato> linhas;
  while (consulta.Proxima()) {
    LinhaAcertoExtrato l;
    l.cabecalho = LeCabecalho(consulta);
    // The query's own columns start right after the fourteen header columns, in the SELECT's
    // order.
    int c = kTotalCabecalho;
    l.tipoAutor = Texto(consulta, c++);
    l.identAutor = Texto(consulta, c++);
    l.cptAcerto = Texto(consulta, c++);
    // These pointers follow ADMINC, ADMALT, ADMEXC, DESINC, DESALT, DESEXC as selected.
    for (std::int64_t* contagem :
         {&l.admInc, &l.admAlt, &l.admExc, &l.desInc, &l.desAlt, &l.desExc})
      *contagem = consulta.Inteiro(c++);
    l.numExt = Texto(consulta, c++);
    linhas.push_back(std::move(l));
  }
  return linhas;
}

}  // namespace quv
