/*
 * Builds two listings of employee movements, one for admissions and dismissals and one for zero
 * PIS/PASEP, both grouped by establishment. Each establishment opens a group on a fresh page, and
 * its header repeats on each page the group runs onto. The group holds one detail per movement,
 * sorted by name, and ends with a footer that counts them. The admissions listing uses one-line
 * table rows under column captions that are built into the establishment header. The zero
 * PIS/PASEP listing uses three-line field blocks with no column captions. Each listing has one
 * variant that streams pages to a destination and one that returns them collected through Coleta.
 */
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/agrupa_rel.h"
#include "reports/campos_relatorio.h"
#include "reports/exibicao_rel.h"
#include "reports/metrica_fonte.h"
#include "reports/relatorios_movimento.h"

// The lists of selected employees: admitted or dismissed, and zero
// PIS/PASEP.

namespace quv {

namespace {

// Starts a new page and repeats the header on later pages, so every establishment starts its own
// page and the column captions repeat with it.
constexpr OpcoesGrupo kPaginaPorEstabelecimento{true, true};

// The columns tile the line from 10 to 200: 10+26=36, 36+70=106, 106+18=124, 124+54=178 and
// 178+22=200.
const std::initializer_list<ColunaRel> kColunasAdmDes = {
    {10, 26, "PIS/PASEP"},
    {36, 70, "Nome do Empregado"},
    {106, 18, "Admissão"_cp},
    {124, 54, "Movimento"},
    {178, 22, "Salário Mensal"_cp, Alinhamento::Direita}};

Banda BandaEstabelecimento(const EstabRel& e, bool comColunas) {
  Banda banda;
  AcrescentaLinhaCampos(
      banda, 1,
      {{10, 50, "Identificador", IdentificadorExibido(e.tipo, e.identificador)},
       {60, 140, "Razão Social"_cp, e.razaoSocial}});
  // 1 of extra space below the establishment fields.
  banda.altura += 1;
  if (!comColunas) {
    FechaComLinha(banda);
    return banda;
  }
  // The captions go inside the group header instead of CabecalhoColunas, so they print only where
  // an establishment's rows do and repeat with the header. Their items are shifted down by the
  // height built so far, so they stack below the establishment line.
  Banda colunas = BandaColunas(kColunasAdmDes);
  for (Item item : colunas.itens) {
    item.caixa.y += banda.altura;
    banda.itens.push_back(std::move(item));
  }
  banda.altura += colunas.altura;
  return banda;
}

Banda Rodape(std::size_t quantos) {
  Banda banda;
  AcrescentaLinha(banda, kEsquerda, 0.5, kLarguraUtil, 0, 0.1);
  AcrescentaRotuloValor(banda, 10, 1, 80,
                        "Total do Estabelecimento: ", std::to_string(quantos));
  banda.altura += 1;
  return banda;
}

Banda LinhaAdmDes(const MovimentoRel& m, const Referencias& referencias) {
  return BandaValores(kColunasAdmDes,
                      {PisExibido(m.pisPasep), m.nome, DataExibida(m.admissao),
                       DescricaoTipoMov(referencias, m.tipoMov),
                       SalarioExibido(m.remuneracao)});
}

Banda BlocoPisZerado(const MovimentoRel& m, const Referencias& referencias) {
  Banda banda;
  const CboExibido cbo = CboDoMovimento(referencias, m);
  std::string instrucao = DescricaoInstrucao(referencias, m.instrucao);
  // An empty description is shown as not informed, so the field is never left blank.
  if (instrucao.empty()) instrucao = "NÃO INFORMADO"_cp;
  // Each call returns the y where the next line of fields starts, so the three lines stack one
  // below another.
  double y = AcrescentaLinhaCampos(
      banda, 0,
      {{10, 96, "Nome do Empregado", m.nome},
       {106, 22, "Admissão"_cp, DataExibida(m.admissao)},
       {128, 22, "Nascimento", DataExibida(m.nascimento)},
       {150, 50, "Salário Mensal"_cp, SalarioExibido(m.remuneracao)}});
  y = AcrescentaLinhaCampos(
      banda, y,
      {{10, 24, "Sexo", SexoExibido(m.sexo, TextosSexo::Nome)},
       {34, 16, "CBO", cbo.codigo},
       {50, 130, "", cbo.descricao},
       {180, 20, "Hr. Trab.", m.horas}});
  AcrescentaLinhaCampos(
      banda, y,
      {{10, 22, "Pes. Deficiência"_cp, DeficienciaExibida(m.defFisico)},
       {32, 26, "Tipo de Deficiência"_cp,
        TipoDeficienciaExibido(m.defFisico, m.tpDefFisico)},
       {58, 30, "Raça Cor"_cp, RacaCorExibida(referencias, m.racaCor)},
       {88, 26, "Aprendiz", AprendizExibido(m.aprendiz)},
       {114, 86, "Instrução"_cp, instrucao}});
  FechaComLinha(banda);
  return banda;
}

template <typename Detalhe>
void PorEstabelecimento(const DadosRel& dados, const ContextoLayout& contexto,
                        bool comColunas, Detalhe detalhe,
                        DestinoPaginas& destino) {
  // The first title is left empty, so the report's name is the second title unless that one is
  // empty too.
  TRelCabecalho relatorio(contexto.emissao, destino);
  relatorio.DefineTitulos("", contexto.titulo2, contexto.titulo3);
  const auto grupos = AgrupaPorEstabelecimento(
      dados.estabelecimentos, dados.movimentos,
      [](const MovimentoRel& a, const MovimentoRel& b) {
        // The rows within an establishment are ordered by employee name.
        return a.nome < b.nome;
      });
  for (const GrupoRel& grupo : grupos) {
    relatorio.CabecalhoGrupo(BandaEstabelecimento(*grupo.estab, comColunas),
                             kPaginaPorEstabelecimento);
    for (const MovimentoRel* m : grupo.linhas)
      relatorio.Detalhe(detalhe(*m, contexto.referencias));
    // If a group has no rows, its header never meets a detail, so neither the header nor this
    // footer prints.
    relatorio.RodapeGrupo(Rodape(grupo.linhas.size()));
  }
  // The result is not kept, because the pages have already gone to `destino`.
  relatorio.Conclui();
}

}  // namespace

void TRelAdmDes(const DadosRel& dados, const ContextoLayout& contexto,
                DestinoPaginas& destino) {
  PorEstabelecimento(dados, contexto, true, LinhaAdmDes, destino);
}

Relatorio TRelAdmDes(const DadosRel& dados, const ContextoLayout& contexto) {
  // The lambda captures `dados` and `contexto` by reference and runs the streaming variant into
  // the destination that Coleta supplies.
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelAdmDes(dados, contexto, destino);
                 }});
}

void TRelPisZerado(const DadosRel& dados, const ContextoLayout& contexto,
                   DestinoPaginas& destino) {
  PorEstabelecimento(dados, contexto, false, BlocoPisZerado, destino);
}

Relatorio TRelPisZerado(const DadosRel& dados, const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelPisZerado(dados, contexto, destino);
                 }});
}

}  // namespace quv
