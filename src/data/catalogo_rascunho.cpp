/*
 * Declares the scratch tables of the analyser, the reports and the extract, which TabelasRascunho
 * joins in that order for MontaCatalogo. Each entry gives, in aggregate order, the component name,
 * the SQL table name, the role, the columns in creation order, the indexes, and true for numerada.
 * No entry sets sequencia, so each table is numbered from the TABELAS row of its upper-case SQL
 * name. Every table starts with an integer NUMREG column, which the local Primario indexes as a
 * unique primary key.
 */
#include "data/catalogo_tabelas.h"

namespace quv {

namespace {

// Always keyed on NUMREG alone, and flagged both primary and unique, so DDLIndice creates a UNIQUE
// index on that column.
Indice Primario(const char* nome) { return {nome, {"NUMREG"}, true, true}; }
// A plain secondary index; the same key may appear more than once.
Indice Comum(const char* nome, std::vector<std::string> campos) {
  return {nome, std::move(campos), false, false};
}

std::vector<TabelaCatalogo> TabelasAnalisador() {
  using P = PapelTabela;
  // For example, component TabCaso6 creates table QuvCaso6 and takes its NUMREG values from row
  // QUVCASO6. The column widths stay in the catalogue only: DDLTabela creates every text column as
  // plain TEXT.
  return {
      {"TabCaso6",
       "QuvCaso6",
       P::RascunhoAnalise,
       {I("NUMREG"), T("Tipo", 4), T("Identificador", 18), T("RazaoSoc", 40),
        T("Ocorrencia", 70)},
       {Primario("TabCaso6Index1"), Comum("QUVCASO6I1", {"Identificador"})},
       true},
      {"TabErro",
       "QuvErro",
       P::RascunhoAnalise,
       {I("NUMREG"), T("RecNo", 8), T("Sequenci", 5), T("Registro", 1),
        T("Identifi", 51), T("CampoErr", 70), T("Mensagem", 75)},
       {Primario("TabErroIndex1"), Comum("QUVERROI1", {"Sequenci", "RecNo"})},
       true},
      {"TabEstAna",
       "QuvEstqAnalisador",
       P::RascunhoAnalise,
       {I("NUMREG"), T("TIPO", 1), T("IDENTIFICADOR", 14), I("COMPETENCIA"),
        T("ESTOQUEINICIAL", 5), T("EstoqueFinal", 5)},
       {Primario("TabEstAnaIndex1"),
        Comum("QUVESTQANALISAI1", {"TIPO", "IDENTIFICADOR", "COMPETENCIA"})},
       true},
      {"TabPisRemu",
       "QuvPisZerado",
       P::RascunhoAnalise,
       {I("NUMREG"), T("NOME", 40), T("REMUNERACAO", 10), T("SEQUENCIA", 5),
        T("TIPOARQUIVO", 1), T("PISPASEP", 14), T("CBODESATIVADO", 6),
        T("CBO", 6), T("DESCCBO", 72), T("INSTRUCAO", 1),
        T("IDENTIFICACAO", 24), T("RAZAOSOCIAL", 40), T("CNAEDESATIVADO", 5),
        T("CNAE", 7), T("DESCCNAE", 120), T("DESCINSTRUCAO", 41),
        T("HORATRAB", 2), T("DATANASCIMENTO", 10), T("TIPOREG", 1)},
       {Primario("TabPisRemuIndex1")},
       true},
  };
}

std::vector<TabelaCatalogo> TabelasRelatorio() {
  using P = PapelTabela;
  // Built in code: 13 leading columns, then 15 totals, each 5 wide, then five columns with their
  // own widths. That makes 33 columns in all, and this order is the column order of QuvEstabRel.
  std::vector<Coluna> estab = {
      I("NUMREG"),        T("TIPO", 1),         T("IDENTIFICADOR", 14),
      T("PriDeclara", 1), T("Alteracao", 1),    T("CEP", 8),
      T("CNAE", 7),       T("RAZAOSOCIAL", 40), T("ENDERECO", 40),
      T("BAIRRO", 20),    T("UF", 2),           T("EmprPriDia", 5),
      T("MicroEmp", 1)};
  for (const char* total :
       {"TotPriEmpr", "TotReempr", "TotTransfEntr", "TotReint", "TotAdm",
        "TotSemJC", "TotPorJC", "TotAPed", "TotAposen", "TotMorte",
        "TotTransfSai", "TotTermContr", "TotIniPrDeter", "TotFimPrDeter",
        "TotDes"})
    estab.push_back(T(total, 5));
  // TotUltDia is 6 wide, so it sits with the columns that carry their own widths rather than in
  // the loop of 5-wide totals.
  for (const Coluna& c : {T("TotUltDia", 6), T("NatJur", 4), T("ddd", 4),
                          T("telefone", 8), T("email", 50)})
    estab.push_back(c);
  // TABAUXACERTOI4 spans 19 columns. Like every catalogue index column, each one is compared with
  // COLLATE NOCASE.
  return {
      {"TabEstabRel",
       "QuvEstabRel",
       P::RascunhoAnalise,
       estab,
       {Primario("TabEstabRelIndex1"),
        Comum("QUVESTABRELI1", {"TIPO", "IDENTIFICADOR"}),
        Comum("QUVESTABRELI2", {"RAZAOSOCIAL"})},
       true},
      {"TabMovRel",
       "QuvMovRel",
       P::RascunhoAnalise,
       {I("NUMREG"),      T("Tipo", 1),         T("Identificador", 14),
        T("TipoMov", 2),  T("RazaoSocial", 40), T("PisPasep", 11),
        T("Sexo", 1),     T("Nascimento", 8),   T("Instrucao", 2),
        T("Cbo", 5),      T("Remuneracao", 8),  T("HrsTrab", 2),
        T("Admissao", 8), T("DiaDeslig", 2),    T("Nome", 40),
        T("CTPS", 8),     T("SERIECTPS", 4),    T("UFCTPS", 2),
        T("RacaCor", 1),  T("DefFisico", 1),    T("Cbo2000", 6),
        T("Aprendiz", 1), T("TPDEFFISICO", 1),  T("DATAMOVIMENTO", 8),
        T("CPF", 11),     T("CEP", 8)},
       {Primario("TabMovRelIndex1"),
        Comum("QUVMOVRELI1", {"Tipo", "Identificador", "PisPasep", "TipoMov",
                              "Nascimento", "DATAMOVIMENTO", "Cbo2000"}),
        Comum("QUVMOVRELI2", {"RazaoSocial"}),
        Comum("QUVMOVRELI3", {"Tipo", "Identificador"}),
        Comum("QUVMOVRELI4", {"Tipo", "Identificador", "PisPasep"})},
       true},
      {"TabAuxAcerto",
       "TabAuxAcerto",
       P::RascunhoAnalise,
       {I("NUMREG"),         T("Registro", 150),     I("Competencia"),
        T("Tipo", 1),        T("Identificador", 14), T("PisPasep", 11),
        T("Sexo", 1),        T("Nascimento", 8),     T("Instrucao", 2),
        T("Cbo", 5),         T("Remuneracao", 8),    T("HsTrab", 2),
        T("Admissao", 8),    T("TipoMov", 2),        T("DiaDeslig", 2),
        T("Nome", 40),       T("Ctps", 8),           T("SERIECTPS", 4),
        T("UFCTPS", 2),      T("Atualizacao", 1),    T("RacaCor", 1),
        T("DefFisico", 1),   T("Cbo2000", 6),        T("Aprendiz", 1),
        T("TPDEFFISICO", 1), T("CPF", 11),           T("CEP", 8)},
       {Primario("TabAuxAcertoIndex1"),
        Comum("TABAUXACERTOI1", {"Tipo", "Identificador"}),
        Comum("TABAUXACERTOI2", {"Tipo", "Identificador", "PisPasep"}),
        Comum("TABAUXACERTOI3", {"Tipo", "Identificador", "TipoMov"}),
        Comum("TABAUXACERTOI4",
              {"Tipo", "Identificador", "PisPasep", "Sexo", "Nascimento",
               "Instrucao", "Cbo", "Remuneracao", "HsTrab", "Admissao",
               "TipoMov", "DiaDeslig", "Nome", "Ctps", "Atualizacao",
               "Competencia", "RacaCor", "DefFisico", "Cbo2000"})},
       true},
  };
}

// Extract tables. Their component names equal their SQL names, so the sequence rows are, for
// example, TABAUTOREXTRATO.
std::vector<TabelaCatalogo> TabelasExtrato() {
  using P = PapelTabela;
  // TabDovraExtrato has 3 identifying columns followed by 17 integer counters, 20 columns in
  // total.
  std::vector<Coluna> dovra = {I("NUMREG"), T("TIPO", 1),
                               T("IDENTIFICADOR", 14)};
  for (const char* contador :
       {"PRIMDIA", "PRIMEMPREG", "REEMP", "CONTPRAZODETERM", "REINT",
        "TRANSENTRADA", "TOTADM", "DISPSJCAUSA", "DISPCJCAUSA", "APEDIDO",
        "FIMCONTTRABPRAZODETERM", "TERCONTTRAB", "APOSENTADO", "MORTE",
        "TRANSSAIDA", "TOTDESL", "ULTDIA"})
    dovra.push_back(I(contador));
  // TabAcertoExtrato has 4 identifying columns and 6 integer counters, then NUMEXT, 11 columns in
  // total.
  std::vector<Coluna> acerto = {I("NUMREG"), T("TIPO", 1),
                                T("IDENTIFICADOR", 14), T("CPTACERTO", 6)};
  for (const char* contador :
       {"ADMINC", "ADMALT", "ADMEXC", "DESINC", "DESALT", "DESEXC"})
    acerto.push_back(I(contador));
  // Pushed after the counters, so NUMEXT is the table's last column.
  acerto.push_back(T("NUMEXT", 1));
  return {
      {"TabAutorExtrato",
       "TabAutorExtrato",
       P::RascunhoExtrato,
       {I("NUMREG"), T("TPIDENT", 1), T("IDENTIFICADOR", 14), T("TPARQ", 1),
        T("RAZAO", 40), T("CPT", 6)},
       {Primario("TabAutorExtratoIndex1")},
       true},
      {"TabEstabExtrato",
       "TabEstabExtrato",
       P::RascunhoExtrato,
       {I("NUMREG"), T("TIPOAUTOR", 1), T("IDENTAUTOR", 14), T("TIPO", 1),
        T("IDENTIFICADOR", 14), T("RAZAO", 40), T("BAIRRO", 20),
        T("MUNICIPIO", 20), T("CEP", 8), T("UF", 2), T("DESCCNAE", 120),
        T("IMPRIMIR", 1), T("MENSAGEM", 60), T("DATAEMISS", 10),
        T("CODCNAE", 7)},
       {Primario("TabEstabExtratoIndex1"),
        Comum("TabEstabExtratoI2", {"TIPO", "IDENTIFICADOR"})},
       true},
      {"TabDovraExtrato",
       "TabDovraExtrato",
       P::RascunhoExtrato,
       dovra,
       {Primario("TabDovraExtratoIndex1")},
       true},
      {"TabAcertoExtrato",
       "TabAcertoExtrato",
       P::RascunhoExtrato,
       acerto,
       {Primario("TabAcertoExtratoIndex1")},
       true},
  };
}

}  // namespace

// The order here is the catalogue order of the scratch tables: analyser, then reports, then
// extract. Each entry is copied into the result.
std::vector<TabelaCatalogo> TabelasRascunho() {
  std::vector<TabelaCatalogo> tabelas = TabelasAnalisador();
  for (auto& t : TabelasRelatorio()) tabelas.push_back(t);
  for (auto& t : TabelasExtrato()) tabelas.push_back(t);
  return tabelas;
}

}  // namespace quv
