/*
 * Lays out the printed extract. Each page is built as one Banda of frames, rules and texts, turned
 * into a Pagina and collected in a Relatorio. The DOVRA layout gives each row of
 * ConsultaImpExtrato its own page. That page holds the shared header, the admission and dismissal
 * sections taken from the row's count map, and the footer. The ACERTO layout groups consecutive
 * rows of ConsultaImpExtratoAc and draws a table of at most kLinhasAcertoPorPagina months per
 * page, with its totals. PreparaExtrato stores the window's marks, reads the authorised party and
 * picks the layout from its TPARQ.
 */
#include "extrato/extrato_paginas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/recibo_geracao.h"
#include "reports/banda.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// The content area of an extract page.
constexpr double kTopo = 10.0;
// Every y is measured from the top of the sheet, and the page frame stops 13 units above the
// bottom.
constexpr double kBase = kAlturaA4 - 13.0;
constexpr double kX = 30.0;
constexpr double kLargura = 142.0;
// Inside the DOVRA frame.
constexpr double kXi = kX + 2.0;
// An inset of 2 on each side gives a width of 138 starting at x 32.
constexpr double kLarguraI = kLargura - 4.0;
// This is the step from a label down to its value, and between table rows.
constexpr double kLinha = 4.8;

Fonte Normal() { return FonteRelatorio(9); }
Fonte Negrito() { return FonteRelatorio(9, true); }

// A page drawn as one band whose y is measured from the top of the sheet.
Pagina PaginaDe(Banda&& banda) { return Pagina{std::move(banda.itens)}; }

// The register's emblem, drawn with lines: a frame holding "DOVRA" over
// three rules.
void Emblema(Banda& b, double x, double y) {
  AcrescentaMoldura(b, {x, y, 22, 16}, 0.5);
  AcrescentaMoldura(b, {x + 1.2, y + 1.2, 19.6, 13.6}, 0.2);
  AcrescentaTexto(b, x + 1.5, y + 2.2, 19, "DOVRA", FonteRelatorio(11, true),
                  Alinhamento::Centro);
  // Each of the three rules starts one unit further right, sits 1.4 lower and is 2 shorter: widths
  // 14, 12 and 10. Every rule is centred at x+11, the middle of the 22-wide frame.
  for (int i = 0; i < 3; ++i)
    AcrescentaLinha(b, x + 4 + i, y + 9.5 + 1.4 * i, 14 - 2 * i, 0, 0.4);
}

// A signature drawn as a pen stroke over a rule.
void Assinatura(Banda& b, double x, double y) {
  // These are (dx, dy) points of a polyline relative to (x, y). Each consecutive pair becomes one
  // segment, eleven segments in all.
  static constexpr std::array<std::pair<double, double>, 12> kTraco = {{
      {0, 6},
      {3, 1},
      {5, 7},
      {8, 2},
      {10, 6},
      {13, 3},
      {15, 6},
      {18, 2},
      {20, 5},
      {24, 4},
      {30, 3.5},
      {36, 4.5},
  }};
  for (std::size_t i = 1; i < kTraco.size(); ++i) {
    auto [x0, y0] = kTraco[i - 1];
    auto [x1, y1] = kTraco[i];
    AcrescentaLinha(b, x + x0, y + y0, x1 - x0, y1 - y0, 0.35);
  }
  // The rule under the stroke is 46 wide, starting 4 left of it, so it extends past both ends.
  AcrescentaLinha(b, x - 4, y + 9, 46, 0);
}

// Items 1 to 6 shared by both layouts, from `y`; answers the y below them.
double Cabecalho(Banda& b, const CabecalhoExtrato& c, const std::string& titulo,
                 double y) {
  Emblema(b, kXi + 1, y + 1);
  // The agency text starts 26 in, clear of the 22-wide emblem drawn 1 in.
  const double xt = kXi + 26;
  const double lt = kLarguraI - 26;
  const char* orgao[] = {
      "SECRETARIA DO REGISTRO DE ADMISSÕES E DESLIGAMENTOS"_cp,
      "DEPARTAMENTO DE PROCESSAMENTO DAS DECLARAÇÕES"_cp,
      "COORDENAÇÃO DE ATENDIMENTO AO DECLARANTE"_cp};
  for (int i = 0; i < 3; ++i)
    AcrescentaTexto(b, xt, y + 1 + 3.8 * i, lt, orgao[i], FonteRelatorio(8));
  AcrescentaTextoQuebrado(
      b, xt, y + 12.4, lt,
      "DOVRA - DECLARAÇÃO MENSAL DE ADMISSÕES E DESLIGAMENTOS - "_cp
      "LEI DE CRIAÇÃO DO REGISTRO"_cp,
      FonteRelatorio(7, true), 2);
  // Each block moves y by a fixed amount: 20 for the heading, 11 for the title and month, 11 for
  // each party and for the address, and 16 for the CNAE text, which wraps to at most two lines.
  y += 20;
  AcrescentaLinha(b, kXi, y, kLarguraI, 0);
  y += 2;
  AcrescentaTexto(b, kXi, y + 2, 104, titulo, FonteRelatorio(9.5, true));
  // The month box takes the last 34 units of the inner width, to the right of the 104-wide title.
  AcrescentaTexto(b, kXi + 104, y, kLarguraI - 104, "Mês de Referência"_cp,
                  Normal(), Alinhamento::Centro);
  AcrescentaTexto(b, kXi + 104, y + kLinha, kLarguraI - 104,
                  MesReferenciaExtrato(c.cpt), FonteRelatorio(10, true),
                  Alinhamento::Centro);
  y += 11;
  AcrescentaLinha(b, kXi, y, kLarguraI, 0);
  y += 2;
  AcrescentaTexto(b, kXi, y, kLarguraI, "AUTORIZADA", Negrito(),
                  Alinhamento::Centro);
  AcrescentaTexto(
      b, kXi, y + kLinha, kLarguraI,
      IdentificacaoPagina(c.tpAuto, c.identAuto) + "   " + c.razaoAuto,
      Normal(), Alinhamento::Centro);
  y += 11;
  AcrescentaTexto(b, kXi, y, kLarguraI, "ESTABELECIMENTO", Negrito(),
                  Alinhamento::Centro);
  AcrescentaTexto(
      b, kXi, y + kLinha, kLarguraI,
      IdentificacaoPagina(c.tpEstab, c.identEstab) + "   " + c.razaoEstab,
      Normal(), Alinhamento::Centro);
  y += 11;
  // These are the (offset, width) pairs of the address columns: 50 + 50 + 24 + 14 = 138, the full
  // inner width.
  const std::pair<double, double> colunas[] = {
      {0, 50}, {50, 50}, {100, 24}, {124, 14}};
  const char* titulos[] = {"Bairro", "Município"_cp, "CEP", "UF"};
  const std::string valores[] = {c.bairro, c.municipio, FormataCEP(c.cep),
                                 c.uf};
  for (int i = 0; i < 4; ++i) {
    auto [dx, largura] = colunas[i];
    AcrescentaTexto(b, kXi + dx, y, largura, titulos[i], Negrito());
    AcrescentaTexto(b, kXi + dx, y + kLinha, largura, valores[i], Normal());
  }
  y += 11;
  AcrescentaTexto(b, kXi, y, kLarguraI, "Atividade Econômica CNAE"_cp,
                  Negrito());
  AcrescentaTextoQuebrado(b, kXi, y + kLinha, kLarguraI, c.cnae, Normal(), 2);
  return y + 16;
}

// MENSAGEM, and DATA DE EMISSÃO beside ASSINATURA, from `y`.
void Rodape(Banda& b, const CabecalhoExtrato& c, double y) {
  AcrescentaTexto(b, kXi, y, kLarguraI, "MENSAGEM", Negrito());
  AcrescentaTextoQuebrado(b, kXi, y + kLinha, kLarguraI, c.mensagem, Normal(),
                          2);
  // The message may wrap to two lines, hence the 16 reserved before the date and signature row.
  y += 16;
  AcrescentaTexto(b, kXi, y, 50, "DATA DE EMISSÃO"_cp, Negrito());
  AcrescentaTexto(b, kXi, y + kLinha, 50, c.dataEmiss, Normal());
  AcrescentaTexto(b, kXi + 80, y, 58, "ASSINATURA", Negrito(),
                  Alinhamento::Centro);
  // The stroke spans kXi+91 to kXi+127, so its middle is at kXi+109, the centre of the 58-wide
  // label that starts at kXi+80.
  Assinatura(b, kXi + 91, y + kLinha);
}

// A movement row: the printed code and description, and `coluna`, the key of its count in
// LinhaDovraExtrato::contagens.
struct LinhaTipo {
  const char* codigo;
  const char* descricao;
  const char* coluna;
};

// Each coluna must be a count column of CamposDovraExtrato. Secao reads it with at(), which throws
// std::out_of_range when the key is absent.
const LinhaTipo kAdmissoes[] = {
    {"10", "admissão de empregado no 1º emprego"_cp, "PRIMEMPREG"},
    {"20", "admissão de empregado com emprego anterior"_cp, "REEMP"},
    {"25", "adm. de empr. com contrato de trab. por prazo determinado",
     "CONTPRAZODETERM"},
    {"35", "reintegração"_cp, "REINT"},
    {"70", "transferência de entrada"_cp, "TRANSENTRADA"},
};

const LinhaTipo kDesligamentos[] = {
    {"31", "dispensa sem justa causa", "DISPSJCAUSA"},
    {"32", "dispensa por justa causa", "DISPCJCAUSA"},
    {"40", "desligamento por iniciativa própria (a pedido)"_cp, "APEDIDO"},
    {"43", "término de contrato de trabalho por prazo determinado"_cp,
     "FIMCONTTRABPRAZODETERM"},
    {"45", "término de contrato de trabalho"_cp, "TERCONTTRAB"},
    {"50", "desligamento por aposentadoria", "APOSENTADO"},
    {"60", "desligamento por morte", "MORTE"},
    {"80", "transferência de saída"_cp, "TRANSSAIDA"},
};

// The quantity column starts 22 before the inner right edge, at kXi+116, and values are
// right-aligned in its 20 units.
constexpr double kXQuantidade = kXi + kLarguraI - 22;

// A bold label with its count right-aligned at the quantity column.
void Total(Banda& b, double y, const std::string& rotulo, std::int64_t valor) {
  AcrescentaTexto(b, kXi, y, kXQuantidade - kXi, rotulo, Negrito());
  AcrescentaTexto(b, kXQuantidade, y, 20, std::to_string(valor), Negrito(),
                  Alinhamento::Direita);
}

// One section of movement types with its heads and total; answers the y
// below it.
template <std::size_t N>
double Secao(Banda& b, const LinhaDovraExtrato& l, const char* titulo,
             const LinhaTipo (&tipos)[N], const char* rotuloTotal,
             const char* colunaTotal, double y) {
  // y moves down kLinha+0.5 after the title, kLinha after the column heads and kLinha per type.
  // The value returned leaves room for the total plus a gap of 4.
  AcrescentaTexto(b, kXi, y, kLarguraI, titulo, Negrito());
  y += kLinha + 0.5;
  AcrescentaTexto(b, kXi, y, 18, "CÓDIGO"_cp, FonteRelatorio(8, true));
  AcrescentaTexto(b, kXi + 20, y, 90, "DESCRIÇÃO"_cp, FonteRelatorio(8, true));
  AcrescentaTexto(b, kXQuantidade, y, 20, "QUANTIDADE", FonteRelatorio(8, true),
                  Alinhamento::Direita);
  y += kLinha;
  // A thin rule just above the first type row separates it from the column heads.
  AcrescentaLinha(b, kXi, y - 0.3, kLarguraI, 0, 0.1);
  for (const LinhaTipo& tipo : tipos) {
    AcrescentaTexto(b, kXi + 2, y, 14, tipo.codigo, Normal());
    AcrescentaTexto(b, kXi + 20, y, kXQuantidade - kXi - 22, tipo.descricao,
                    Normal());
    AcrescentaTexto(b, kXQuantidade, y, 20,
                    std::to_string(l.contagens.at(tipo.coluna)), Normal(),
                    Alinhamento::Direita);
    y += kLinha;
  }
  Total(b, y + 0.5, rotuloTotal, l.contagens.at(colunaTotal));
  return y + kLinha + 4;
}

Pagina PaginaDovra(const LinhaDovraExtrato& l) {
  Banda b;
  // The outer frame covers the whole content area, from kTopo down to kBase.
  AcrescentaMoldura(b, {kX, kTopo, kLargura, kBase - kTopo}, 0.4);
  double y =
      Cabecalho(b, l.cabecalho, "EXTRATO DA MOVIMENTAÇÃO PROCESSADA - DOVRA"_cp,
                kTopo + 2);
  // PRIMDIA, TOTADM, TOTDESL and ULTDIA are read with at(). A row without any of them throws
  // std::out_of_range, which PreparaExtrato does not catch.
  Total(b, y, "Total de Empregados no Início do 1º Dia do Mês Informado"_cp,
        l.contagens.at("PRIMDIA"));
  y += kLinha + 4;
  y = Secao(b, l, "ADMISSÕES - Tipo de Movimento"_cp, kAdmissoes,
            "Total de Admissões"_cp, "TOTADM", y);
  y = Secao(b, l, "DESLIGAMENTOS - Tipo de Movimento", kDesligamentos,
            "Total de Desligamentos", "TOTDESL", y);
  Total(b, y, "Total de Empregados no Último Dia do Mês Informado"_cp,
        l.contagens.at("ULTDIA"));
  // The footer is placed below the last total plus a gap of 8.
  Rodape(b, l.cabecalho, y + kLinha + 8);
  return PaginaDe(std::move(b));
}

// The ACERTO table: the month column and four pairs of columns.
constexpr double kXCompetencia = kXi;
constexpr double kLarguraCompetencia = 30;
constexpr double kXPares = kXi + kLarguraCompetencia;
// (138 − 30) / 4 = 27 units per pair, split into halves of 13.5 for admissions and dismissals.
constexpr double kLarguraPar = (kLarguraI - kLarguraCompetencia) / 4;

void CabecalhoTabelaAcerto(Banda& b, double y) {
  const Fonte cabeca = FonteRelatorio(8, true);
  AcrescentaLinha(b, kXi, y, kLarguraI, 0);
  AcrescentaTexto(b, kXCompetencia, y + 3, kLarguraCompetencia,
                  "COMPETÊNCIA"_cp, cabeca, Alinhamento::Centro);
  const char* pares[] = {"INCLUSÃO"_cp, "ALTERAÇÃO"_cp, "EXCLUSÃO"_cp, "TOTAL"};
  for (int i = 0; i < 4; ++i) {
    const double x = kXPares + kLarguraPar * i;
    // Each pair gets a vertical rule 10 high on its left edge, spanning both heading lines of the
    // table head.
    AcrescentaLinha(b, x, y, 0, 10);
    AcrescentaTexto(b, x, y + 0.8, kLarguraPar, pares[i], cabeca,
                    Alinhamento::Centro);
    AcrescentaTexto(b, x, y + 5.2, kLarguraPar / 2, "Admissão"_cp,
                    FonteRelatorio(7), Alinhamento::Centro);
    AcrescentaTexto(b, x + kLarguraPar / 2, y + 5.2, kLarguraPar / 2,
                    "Desligam.", FonteRelatorio(7), Alinhamento::Centro);
  }
  AcrescentaLinha(b, kXi, y + 10, kLarguraI, 0);
}

// The four totals of a page: inclusion, alteration, exclusion, all.
using TotaisAcerto = std::array<std::int64_t, 4>;

void LinhaAcerto(Banda& b, const LinhaAcertoExtrato& l, double y,
                 TotaisAcerto& totais) {
  // A row with an empty month comes from an establishment without P records. It draws nothing and
  // adds nothing, but PaginaAcerto still moves y down for it.
  if (l.cptAcerto.empty()) return;
  const std::int64_t adm = l.admInc + l.admAlt + l.admExc;
  const std::int64_t des = l.desInc + l.desAlt + l.desExc;
  AcrescentaTexto(b, kXCompetencia, y, kLarguraCompetencia,
                  MesReferenciaExtrato(l.cptAcerto), Normal(),
                  Alinhamento::Centro);
  // Values alternate admission and dismissal within each pair, so value i lands in half-column i
  // at kXPares + 13.5·i, under the heads drawn by CabecalhoTabelaAcerto.
  const std::int64_t valores[] = {l.admInc, l.desInc, l.admAlt, l.desAlt,
                                  l.admExc, l.desExc, adm,      des};
  for (int i = 0; i < 8; ++i)
    AcrescentaTexto(b, kXPares + kLarguraPar / 2 * i, y, kLarguraPar / 2 - 2,
                    std::to_string(valores[i]), Normal(), Alinhamento::Direita);
  // Each pair's total adds both of its halves. For example, admInc 3 and desInc 2 add 5 under
  // INCLUSÃO.
  totais[0] += l.admInc + l.desInc;
  totais[1] += l.admAlt + l.desAlt;
  totais[2] += l.admExc + l.desExc;
  totais[3] += adm + des;
}

// One page of an establishment's correction lines [inicio, fim).
Pagina PaginaAcerto(const std::vector<LinhaAcertoExtrato>& linhas,
                    std::size_t inicio, std::size_t fim) {
  Banda b;
  // TExtratoAcerto only passes a range of rows from one group, so the first row's header stands
  // for every row on the page.
  const CabecalhoExtrato& c = linhas[inicio].cabecalho;
  double y = Cabecalho(b, c, "EXTRATO DA MOVIMENTAÇÃO PROCESSADA - ACERTO"_cp,
                       kTopo + 2);
  AcrescentaTexto(b, kXi, y, kLarguraI, "RESUMO DOS DADOS PROCESSADOS",
                  Negrito());
  y += kLinha + 1;
  CabecalhoTabelaAcerto(b, y);
  y += 11;
  TotaisAcerto totais{};
  // y moves down a row for every entry in the range, including empty ones.
  for (std::size_t i = inicio; i < fim; ++i, y += kLinha)
    LinhaAcerto(b, linhas[i], y, totais);
  AcrescentaLinha(b, kXi, y + 0.5, kLarguraI, 0);
  y += 1.5;
  AcrescentaTexto(b, kXCompetencia, y, kLarguraCompetencia, "Total no Extrato",
                  Negrito(), Alinhamento::Centro);
  for (int i = 0; i < 4; ++i)
    AcrescentaTexto(b, kXPares + kLarguraPar * i, y, kLarguraPar,
                    std::to_string(totais[i]), Negrito(), Alinhamento::Centro);
  // The footer is placed below the totals row plus a gap of 8.
  Rodape(b, c, y + kLinha + 8);
  return PaginaDe(std::move(b));
}

// Rows of one group: the same authorised party, establishment, month and
// NUMEXT.
bool MesmoGrupo(const LinhaAcertoExtrato& a, const LinhaAcertoExtrato& b) {
  // cabecalho.cpt is the authorised party's month (A.CPT), not cptAcerto. All corrected months of
  // an establishment therefore stay in one group and split only by the page limit.
  return a.tipoAutor == b.tipoAutor && a.identAutor == b.identAutor &&
         a.cabecalho.tpEstab == b.cabecalho.tpEstab &&
         a.cabecalho.identEstab == b.cabecalho.identEstab &&
         a.cabecalho.cpt == b.cabecalho.cpt && a.numExt == b.numExt;
}

}  // namespace

std::string MesReferenciaExtrato(const std::string& mesAno) {
  std::string texto = TextoCompetenciaRecibo(mesAno);
  // An empty text from TextoCompetenciaRecibo falls back to CompetenciaBarras. Otherwise only the
  // first " DE " in the text is replaced by "/".
  if (texto.empty()) return CompetenciaBarras(mesAno);
  SubstituiPrimeira(texto, " DE ", "/");
  return texto;
}

std::string IdentificacaoPagina(const std::string& tipo,
                                const std::string& identificador) {
  // Unlike the window's list, a CNPJ is printed as "CNPJ:" with no space. Every other type is
  // formatted by IdentificacaoEstabelecimento.
  if (tipo == "1") return "CNPJ:" + FormataCNPJ(identificador);
  return IdentificacaoEstabelecimento(tipo, identificador);
}

Relatorio TExtratoDovra(const std::vector<LinhaDovraExtrato>& linhas) {
  Relatorio relatorio;
  relatorio.titulo = "Extrato do DOVRA";
  for (const LinhaDovraExtrato& linha : linhas)
    relatorio.paginas.push_back(PaginaDovra(linha));
  return relatorio;
}

Relatorio TExtratoAcerto(const std::vector<LinhaAcertoExtrato>& linhas) {
  Relatorio relatorio;
  relatorio.titulo = "Extrato do ACERTO";
  std::size_t inicio = 0;
  // i runs one past the end so the last group is also closed. A page closes when the next row
  // starts another group or the page already holds kLinhasAcertoPorPagina rows. For example, with
  // a limit of 12 and 30 rows of one group, the pages are [0,12), [12,24) and [24,30). An empty
  // list makes no page.
  for (std::size_t i = 1; i <= linhas.size(); ++i) {
    if (i < linhas.size() && MesmoGrupo(linhas[inicio], linhas[i]) &&
        i - inicio < kLinhasAcertoPorPagina)
      continue;
    relatorio.paginas.push_back(PaginaAcerto(linhas, inicio, i));
    inicio = i;
  }
  return relatorio;
}

bool PreparaExtrato(Banco& banco, const std::map<std::int64_t, bool>& marcas,
                    Relatorio& relatorio) {
  try {
    // The marks are written before the queries run, because the queries select on IMPRIMIR.
    GravaMarcasExtrato(banco, marcas);
    AutorExtrato autor;
    if (!LeAutorExtrato(banco, autor)) return false;
    // `relatorio` is assigned only after the query and the layout have both finished. On a false
    // return it therefore keeps what it held before.
    relatorio = autor.tpArq == "1"
                    ? TExtratoDovra(ConsultaImpExtrato(banco))
                    : TExtratoAcerto(ConsultaImpExtratoAc(banco));
  } catch (const ErroBanco&) {
    return false;
  }
  return true;
}

}  // namespace quv
