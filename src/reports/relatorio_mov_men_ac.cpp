/*
 * Prints the corrections list grouped by establishment. AgrupaPorEstabelecimento pairs the
 * establishments with the correction movements, given a name comparison for the rows. Each group
 * opens with a band of the establishment's data and its inclusion and exclusion counts. A four-row
 * block then follows for each correction. The page-writing form takes the DadosRel and the layout
 * context, and the Relatorio form wraps it in Coleta.
 */
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/agrupa_rel.h"
#include "reports/campos_relatorio.h"
#include "reports/exibicao_rel.h"
#include "reports/metrica_fonte.h"
#include "reports/relatorios_movimento.h"

// The corrections list.

namespace quv {

namespace {

// The counts tallied per group for the establishment band.
struct TotaisAcerto {
  int inclusoes = 0;
  int exclusoes = 0;
};

// Inclusions and exclusions of the group; errors (code "3") count in
// neither.
TotaisAcerto Totaliza(const GrupoRel& grupo) {
  TotaisAcerto t;
  for (const MovimentoRel* a : grupo.linhas) {
    // Codes are compared after trimming, so a padded code still counts.
    const std::string codigo = Apara(a->atualizacao);
    // Code 1 is an exclusion and code 2 an inclusion; any other code counts in neither.
    if (codigo == "1") ++t.exclusoes;
    if (codigo == "2") ++t.inclusoes;
  }
  return t;
}

Banda BandaEstabelecimento(const GrupoRel& grupo,
                           const Referencias& referencias) {
  const EstabRel& e = *grupo.estab;
  const TotaisAcerto t = Totaliza(grupo);
  Banda banda;
  // Each AcrescentaLinhaCampos call returns the y for the next row, which chains the rows downward
  // from y 1.
  double y = AcrescentaLinhaCampos(
      banda, 1,
      {{10, 50, "Identificador", IdentificadorExibido(e.tipo, e.identificador)},
       {60, 90, "Razão Social"_cp, e.razaoSocial},
       {150, 50, "Porte Estabelecimento",
        PorteExibido(e.microEmp, TextosPorte::Acertos)}});
  y = AcrescentaLinhaCampos(banda, y,
                            {{10, 25, "CNAE", e.cnae},
                             {35, 115, "", DescricaoCnae(referencias, e.cnae)},
                             {150, 25, "CEP", CepExibido(e.cep)},
                             {175, 25, "UF", e.uf}});
  // Tot.Reg. is the sum of the two counts, so other codes are left out. For example, 3 inclusions,
  // 1 exclusion and 2 errors print 4.
  AcrescentaLinhaCampos(
      banda, y,
      {{10, 30, "Tot.Reg.", std::to_string(t.inclusoes + t.exclusoes)},
       {40, 30, "Tot. Inclusões"_cp, std::to_string(t.inclusoes)},
       {70, 30, "Tot. Exclusões"_cp, std::to_string(t.exclusoes)}});
  FechaComLinha(banda);
  // One extra unit after the closing rule separates the group band from its first block.
  banda.altura += 1;
  return banda;
}

Banda BlocoAcerto(const MovimentoRel& a, const Referencias& referencias) {
  Banda banda;
  // CTPS and CBO are resolved once through the references, and the cells below print what these
  // return rather than the raw fields.
  const CtpsExibida ctps = CtpsDoMovimento(referencias, a);
  const CboExibido cbo = CboDoMovimento(referencias, a);
  double y = AcrescentaLinhaCampos(
      banda, 0,
      {{10, 24, "PIS/PASEP", PisExibido(a.pisPasep)},
       {34, 80, "Nome do Empregado", a.nome},
       {114, 22, "Sexo " + Apara(a.sexo),
        SexoExibido(a.sexo, TextosSexo::Curto)},
       {136, 20, "Nascimento", DataExibida(a.nascimento)},
       {156, 44, "Raça/Cor"_cp, RacaCorExibida(referencias, a.racaCor)}});
  y = AcrescentaLinhaCampos(
      banda, y,
      {{10, 20, "Pes. Deficiência"_cp, DeficienciaExibida(a.defFisico)},
       {30, 24, "Tipo Deficiência"_cp,
        TipoDeficienciaExibido(a.defFisico, a.tpDefFisico)},
       {54, 76, "Grau de Instrução"_cp,
        Apara(a.instrucao) + " - " +
            DescricaoInstrucao(referencias, a.instrucao)},
       {130, 14, "Hs. Trab.", a.horas},
       {144, 20, "Atualização"_cp, AtualizacaoExibida(a.atualizacao)},
       {164, 36, "Competência"_cp, CompetenciaExibida(a.competencia)}});
  y = AcrescentaLinhaCampos(
      banda, y,
      {{10, 14, "Dia Desl.", a.diaDeslig},
       {24, 20, "Admissão"_cp, DataExibida(a.admissao)},
       {44, 24, "Salário Mensal"_cp, SalarioExibido(a.remuneracao)},
       {68, 22, "Núm. CTPS"_cp, ctps.numero},
       {90, 16, "Série CTPS"_cp, ctps.serie},
       {106, 14, "UF CTPS", ctps.uf},
       {120, 80, "Tipo de Movimento",
        DescricaoTipoMov(referencias, a.tipoMov)}});
  AcrescentaLinhaCampos(banda, y,
                        {{10, 26, "Aprendiz", AprendizExibido(a.aprendiz)},
                         {36, 16, "CBO", cbo.codigo},
                         {52, 148, "", cbo.descricao}});
  FechaComLinha(banda);
  return banda;
}

}  // namespace

void TRelMovMenAc(const DadosRel& dados, const ContextoLayout& contexto,
                  DestinoPaginas& destino) {
  TRelCabecalho relatorio(contexto.emissao, destino);
  relatorio.DefineTitulos("", contexto.titulo2, contexto.titulo3);
  const auto grupos = AgrupaPorEstabelecimento(
      dados.estabelecimentos, dados.acertos,
      [](const MovimentoRel& a, const MovimentoRel& b) {
        return a.nome < b.nome;
      });
  for (const GrupoRel& grupo : grupos) {
    relatorio.CabecalhoGrupo(BandaEstabelecimento(grupo, contexto.referencias),
                             {true, true});
    // Each row is a pointer, dereferenced to build its block.
    for (const MovimentoRel* a : grupo.linhas)
      relatorio.Detalhe(BlocoAcerto(*a, contexto.referencias));
  }
  relatorio.Conclui();
}

Relatorio TRelMovMenAc(const DadosRel& dados, const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelMovMenAc(dados, contexto, destino);
                 }});
}

}  // namespace quv
