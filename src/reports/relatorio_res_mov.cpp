/*
 * Lays out two movement lists, each grouped by establishment: the complete list (TRelGerMov) and
 * the monthly list by movement type (TRelMovMen). Each one groups the movements under their
 * establishment with AgrupaPorEstabelecimento, using its own row order. Each group opens with the
 * BandaResumo summary band, and each movement then adds one detail band. The by-type list also
 * opens a subgroup band whenever the movement code changes. Bands are built top-down with a
 * running y, and the row helpers return the y where the next row starts. Each list has an overload
 * that hands the page-writing version to Coleta under the layout's name.
 */
#include <tuple>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/agrupa_rel.h"
#include "reports/campos_relatorio.h"
#include "reports/exibicao_rel.h"
#include "reports/metrica_fonte.h"
#include "reports/relatorios_movimento.h"

// The establishment summary group and the two movement lists printed
// under it.

namespace quv {

namespace {

// Vertical step between count rows in the summary. BlocoPorTipo also uses it to space its two
// lines.
constexpr double kLinhaContagem = 3.6;
// Half the usable width. The summary's two columns start at x = 10 and x = 10 + kMeia.
constexpr double kMeia = kLarguraUtil / 2;
// Passed with every group header in both lists.
constexpr OpcoesGrupo kPaginaPorEstabelecimento{true, false};

// One column of counts: caption and right-aligned value per line.
double Contagens(
    Banda& banda, double x, double y,
    std::initializer_list<std::pair<const char*, std::string>> linhas) {
  // Each value box is kMeia - 20 wide. The returned y is the start of the row after the last one,
  // so five rows from y = 20 return 38.
  for (const auto& [rotulo, valor] : linhas) {
    AcrescentaRotuloValor(banda, x, y, kMeia - 20, rotulo, valor, true);
    y += kLinhaContagem;
  }
  return y;
}

// The summary of an establishment (TRelResMov); `rotuloPorte` is the size
// caption, which the complete list writes with two blanks.
Banda BandaResumo(const EstabRel& e, const Referencias& referencias,
                  const char* rotuloPorte) {
  Banda banda;
  // The first row starts at y = 1. Every following row starts at the y the previous call returned.
  double y = AcrescentaLinhaCampos(
      banda, 1,
      {{10, 50, "Identificador", IdentificadorExibido(e.tipo, e.identificador)},
       {60, 95, "Razão Social"_cp, e.razaoSocial},
       {155, 45, rotuloPorte, PorteExibido(e.microEmp, TextosPorte::Resumo)}});
  y = AcrescentaLinhaCampos(banda, y,
                            {{10, 145, "CNAE", e.cnae},
                             {155, 25, "CEP", CepExibido(e.cep)},
                             {180, 20, "UF", e.uf}});
  // Room for the two lines the longest CNAE description takes.
  AcrescentaTextoQuebrado(banda, kEsquerda, y, kLarguraUtil,
                          DescricaoCnae(referencias, e.cnae), FonteRelatorio(8),
                          2);
  // The advance is fixed rather than taken from the wrapped text, so the rows below sit at the
  // same place whether the description takes one line or two.
  y += 8;
  AcrescentaRotuloValor(banda, 10, y, kMeia - 5,
                        "Total de Empregados no Primeiro Dia ", e.emprPriDia);
  AcrescentaRotuloValor(banda, 10 + kMeia, y, kMeia,
                        "Total de Empregados no Último Dia "_cp, e.totUltDia);
  y += kLinhaContagem + 0.5;
  AcrescentaRotuloValor(banda, 10, y, kMeia - 5, "Admissões "_cp, e.totAdm);
  AcrescentaRotuloValor(banda, 10 + kMeia, y, kMeia, "Desligamentos ",
                        e.totDes);
  y += kLinhaContagem + 1.5;
  // The left column's returned y is discarded. The right column has eight rows against five, so it
  // ends lower (y + 28.8 against y + 18) and sets the band height.
  Contagens(banda, 10, y,
            {{"Contrato por Prazo Determinado", e.totIniPrDeter},
             {"Primeiro Emprego", e.totPriEmpr},
             {"Reemprego", e.totReempr},
             {"Reintegração"_cp, e.totReint},
             {"Transferência de Entrada"_cp, e.totTransfEntr}});
  y = Contagens(banda, 10 + kMeia, y,
                {{"Aposentado", e.totAposen},
                 {"Dispensa a Pedido (Espontâneo)"_cp, e.totAPed},
                 {"Dispensa por Justa Causa", e.totPorJC},
                 {"Dispensa sem Justa Causa", e.totSemJC},
                 {"Fim do Contrato por Prazo Determinado", e.totFimPrDeter},
                 {"Morte", e.totMorte},
                 {"Término de Contrato"_cp, e.totTermContr},
                 {"Transferência de Saída"_cp, e.totTransfSai}});
  // The height ends at the last count row. FechaComLinha then closes the band, and one more unit
  // separates it from the next band.
  banda.altura = y;
  FechaComLinha(banda);
  banda.altura += 1;
  return banda;
}

// Four rows of fields start at y = 0. In every row the last box ends at x = 200 (156 + 44, 164 +
// 36, 168 + 32, 26 + 174). The CBO description box has an empty caption so that it reads as a
// continuation of the code.
Banda BlocoMovimento(const MovimentoRel& m, const Referencias& referencias) {
  Banda banda;
  // The CTPS and CBO display values are resolved once, before the rows that show their parts.
  const CtpsExibida ctps = CtpsDoMovimento(referencias, m);
  const CboExibido cbo = CboDoMovimento(referencias, m);
  double y = AcrescentaLinhaCampos(
      banda, 0,
      {{10, 24, "PIS/PASEP", PisExibido(m.pisPasep)},
       {34, 76, "Nome do Empregado", m.nome},
       {110, 26, "Sexo", SexoExibido(m.sexo, TextosSexo::Completo)},
       {136, 20, "Nascimento", DataExibida(m.nascimento)},
       {156, 44, "Raça/Cor"_cp, RacaCorExibida(referencias, m.racaCor)}});
  y = AcrescentaLinhaCampos(
      banda, y,
      {{10, 16, "Pes. Defic.", DeficienciaExibida(m.defFisico)},
       {26, 26, "Tipo de Deficiência"_cp,
        TipoDeficienciaExibido(m.defFisico, m.tpDefFisico)},
       {52, 78, "Grau de Instrução"_cp,
        Apara(m.instrucao) + " - " +
            DescricaoInstrucao(referencias, m.instrucao)},
       {130, 20, "Admissão"_cp, DataExibida(m.admissao)},
       {150, 14, "Dia Desl.", m.diaDeslig},
       {164, 36, "Hs. Trab.", m.horas}});
  y = AcrescentaLinhaCampos(
      banda, y,
      {{10, 24, "Salário Mensal"_cp, SalarioExibido(m.remuneracao)},
       {34, 24, "Núm. CTPS"_cp, ctps.numero},
       {58, 16, "Série CTPS"_cp, ctps.serie},
       {74, 14, "UF CTPS", ctps.uf},
       {88, 80, "Tipo de Movimento", DescricaoTipoMov(referencias, m.tipoMov)},
       {168, 32, "Aprendiz", AprendizExibido(m.aprendiz)}});
  AcrescentaLinhaCampos(
      banda, y, {{10, 16, "CBO", cbo.codigo}, {26, 174, "", cbo.descricao}});
  FechaComLinha(banda);
  return banda;
}

// Compact two-line block for the by-type list. The second line's five boxes are contiguous: 10 +
// 42.5 = 52.5, and so on up to 167 + 33 = 200.
Banda BlocoPorTipo(const MovimentoRel& m, const Referencias& referencias) {
  Banda banda;
  AcrescentaRotuloValor(banda, 10, 0, 50,
                        "PIS/PASEP: ", PisExibido(m.pisPasep));
  const double nome =
      AcrescentaRotuloValor(banda, 60, 0, 140, "Nome do Empregado: ", m.nome);
  // The second line starts from the value the name call returns, offset by the count step less one
  // 8-point line height.
  const double y = nome + kLinhaContagem - AlturaLinha(FonteRelatorio(8));
  // Each box holds its caption and the longest value it may show.
  AcrescentaRotuloValor(banda, 10, y, 42.5, "Raça/Cor: "_cp,
                        RacaCorExibida(referencias, m.racaCor));
  AcrescentaRotuloValor(banda, 52.5, y, 25.5,
                        "Pes. Defic.: ", DeficienciaExibida(m.defFisico));
  AcrescentaRotuloValor(banda, 78, y, 46.5, "Tp. Deficiência: "_cp,
                        TipoDeficienciaExibido(m.defFisico, m.tpDefFisico));
  AcrescentaRotuloValor(banda, 124.5, y, 42.5,
                        "Aprendiz: ", AprendizExibido(m.aprendiz));
  AcrescentaRotuloValor(banda, 167, y, 33, "Admissão: "_cp,
                        DataExibida(m.admissao));
  // The same offset, plus 1, is added below the second line so consecutive blocks are spaced like
  // count rows.
  banda.altura += kLinhaContagem - AlturaLinha(FonteRelatorio(8)) + 1;
  return banda;
}

// Subgroup header with the movement description in bold 9-point type at y = 1, followed by one
// unit of space.
Banda BandaTipo(const std::string& descricao) {
  Banda banda;
  AcrescentaTexto(banda, kEsquerda, 1, kLarguraUtil, descricao,
                  FonteRelatorio(9, true));
  banda.altura += 1;
  return banda;
}

// Alphabetical order compares the names with std::string's operator<, byte by byte.
bool PorNome(const MovimentoRel& a, const MovimentoRel& b) {
  return a.nome < b.nome;
}

}  // namespace

// In numeric order the establishments keep their input order and the rows are sorted by PIS/PASEP.
// Otherwise the establishments pass through OrdemAlfabetica and the rows are sorted by name.
void TRelGerMov(const DadosRel& dados, OrdemMovimentos ordem,
                const ContextoLayout& contexto, DestinoPaginas& destino) {
  TRelCabecalho relatorio(contexto.emissao, destino);
  relatorio.DefineTitulos("", contexto.titulo2, contexto.titulo3);
  const bool numerica = ordem == OrdemMovimentos::Numerica;
  // Built only for the alphabetical order; in numeric order it stays an empty vector that is never
  // passed on. It is a named local so it outlives grupos, whose establishments are dereferenced in
  // the loop.
  const std::vector<EstabRel> alfabetica =
      numerica ? std::vector<EstabRel>()
               : OrdemAlfabetica(dados.estabelecimentos);
  const auto grupos = AgrupaPorEstabelecimento(
      numerica ? dados.estabelecimentos : alfabetica, dados.movimentos,
      numerica ? OrdemLinhas([](const MovimentoRel& a, const MovimentoRel& b) {
        return a.pisPasep < b.pisPasep;
      })
               : OrdemLinhas(PorNome));
  for (const GrupoRel& grupo : grupos) {
    relatorio.CabecalhoGrupo(BandaResumo(*grupo.estab, contexto.referencias,
                                         "Porte  Estabelecimento"),
                             kPaginaPorEstabelecimento);
    for (const MovimentoRel* m : grupo.linhas)
      relatorio.Detalhe(BlocoMovimento(*m, contexto.referencias));
  }
  relatorio.Conclui();
}

Relatorio TRelGerMov(const DadosRel& dados, OrdemMovimentos ordem,
                     const ContextoLayout& contexto) {
  // The lambda holds references to dados, ordem and contexto and forwards them to the page-writing
  // overload.
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelGerMov(dados, ordem, contexto, destino);
                 }});
}

void TRelMovMen(const DadosRel& dados, const ContextoLayout& contexto,
                DestinoPaginas& destino) {
  TRelCabecalho relatorio(contexto.emissao, destino);
  relatorio.DefineTitulos("", contexto.titulo2, contexto.titulo3);
  const Referencias& ref = contexto.referencias;
  // Admissions before dismissals, then by description and name; a type
  // missing from TABTIPOMOV comes first, with a blank description.
  auto chave = [&](const MovimentoRel& m) {
    // The lookup uses the trimmed code. The raw code is kept as the tiebreaker because the
    // subgroup test below compares raw codes.
    const TipoMovimento* t = ref.BuscaTipoMov(Aparado(m.tipoMov));
    return std::make_tuple(t ? t->tipo : std::string(),
                           t ? t->descricao : std::string(), m.tipoMov);
  };
  const auto grupos = AgrupaPorEstabelecimento(
      dados.estabelecimentos, dados.movimentos,
      [&](const MovimentoRel& a, const MovimentoRel& b) {
        // std::tie appends the name by reference, and the tuples compare element by element: key
        // first, then name.
        return std::tuple_cat(chave(a), std::tie(a.nome)) <
               std::tuple_cat(chave(b), std::tie(b.nome));
      });
  for (const GrupoRel& grupo : grupos) {
    relatorio.CabecalhoGrupo(
        BandaResumo(*grupo.estab, ref, "Porte Estabelecimento"),
        kPaginaPorEstabelecimento);
    // Reset for each establishment, so its first row always opens a subgroup. It then points at
    // the previous row's code, which lives in dados for the whole loop.
    const std::string* tipoAtual = nullptr;
    for (const MovimentoRel* m : grupo.linhas) {
      if (tipoAtual == nullptr || *tipoAtual != m->tipoMov) {
        relatorio.CabecalhoSubgrupo(
            BandaTipo(DescricaoTipoMov(ref, m->tipoMov)));
        tipoAtual = &m->tipoMov;
      }
      relatorio.Detalhe(BlocoPorTipo(*m, ref));
    }
  }
  relatorio.Conclui();
}

Relatorio TRelMovMen(const DadosRel& dados, const ContextoLayout& contexto) {
  // Same forwarding as the complete list, with no order argument.
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelMovMen(dados, contexto, destino);
                 }});
}

}  // namespace quv
