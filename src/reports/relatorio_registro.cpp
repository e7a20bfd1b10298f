/*
 * Lays out the register's own reports: the full establishment register, its one-line reduced form,
 * the corrections grouped by establishment and the deactivated CBO codes. Each report has a form
 * that writes into a DestinoPaginas and one that wraps it in Coleta under the layout's name to
 * return a Relatorio. All of them take titles 2 and 3 from the layout context through Titula, then
 * add one detail band per entry. The corrections list also opens a group band whenever the
 * establishment differs from the previous entry.
 */
#include <algorithm>
#include <tuple>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/campos_relatorio.h"
#include "reports/exibicao_rel.h"
#include "reports/metrica_fonte.h"
#include "reports/relatorios_registro.h"

// The layouts of the register's own reports.

namespace quv {

namespace {

// Printed in place of the company name when a correction's establishment is missing from the
// register.
constexpr const char* kNaoInformado =
    "NÃO INFORMADO - USO APENAS NO ACERTO     "_cp;
constexpr const char* kRazaoSocial = "Razão Social"_cp;

// The yes or no text for the reduced list's boolean columns.
std::string SimNao(bool sim) { return sim ? "SIM" : "NÃO"_cp; }

// Title 1 stays empty in each report of this file.
void Titula(TRelCabecalho& relatorio, const ContextoLayout& contexto) {
  relatorio.DefineTitulos("", contexto.titulo2, contexto.titulo3);
}

// The marks that apply to the establishment, side by side.
std::string Marcas(const EstabCadastroRel& r) {
  std::string marcas;
  // A mark is added only when it applies and has text, with two spaces between marks. The porte
  // mark is always tried, so an empty porte text adds nothing.
  auto marca = [&](bool aplica, const std::string& texto) {
    if (aplica && !texto.empty())
      marcas += (marcas.empty() ? "" : "  ") + texto;
  };
  marca(r.declarante, "Autorizado");
  // The alteration code "3" is the same test the reduced list uses for its Enc. Ativ. column.
  marca(r.alteracao == "3", "Encerrando atividades");
  marca(true, PorteExibido(r.estab.microEmp, TextosPorte::Cadastro));
  marca(r.primeiraDeclaracao == "1", "1ª Declaração ao DOVRA"_cp);
  return marcas;
}

// Room between a row of values and the captions below it, a little more
// below the name.
constexpr double kEntreLinhas = 1.2;
constexpr double kAbaixoDoNome = 1.4;
// The distance from a caption row down to its values.
constexpr double kDeslocamentoValor = 2.6;
// Wrapped values may take up to three lines before they are cut.
constexpr std::size_t kLinhasValor = 3;

Banda BlocoCadastro(const EstabCadastroRel& r, const Referencias& ref) {
  const EstabRel& e = r.estab;
  Banda banda;
  const Fonte negrito = FonteRelatorio(8, true);
  const Fonte rotulo = FonteRelatorio(6, true);
  const Fonte valor = FonteRelatorio(8);
  AcrescentaTexto(banda, 10, 0, 50, "Identificador", negrito);
  AcrescentaTexto(banda, 60, 0, 40, kRazaoSocial, negrito);
  // Marks too many for one line take a second one, above the name.
  double y =
      std::max(3.8, AcrescentaTextoQuebrado(banda, 100, 0, 100, Marcas(r),
                                            valor, 2, Alinhamento::Direita) +
                        0.5);
  // The values start at least 3.8 units down, or half a unit below the marks when the marks wrap
  // to two lines.
  AcrescentaTexto(banda, 10, y, 50,
                  IdentificadorExibido(e.tipo, e.identificador), valor);
  // The name may wrap to three lines, and y advances by the height it took plus the extra gap
  // below the name.
  y += AcrescentaTextoQuebrado(banda, 60, y, 140, e.razaoSocial, valor,
                               kLinhasValor) +
       kAbaixoDoNome;
  AcrescentaTexto(banda, 10, y, 79, "Endereço"_cp, rotulo);
  AcrescentaTexto(banda, 90, y, 37, "Bairro", rotulo);
  AcrescentaTexto(banda, 128, y, 16, "CEP", rotulo);
  AcrescentaTexto(banda, 145, y, 8, "UF", rotulo);
  AcrescentaTexto(banda, 154, y, 46, "Total de Empregados", rotulo);
  y += kDeslocamentoValor;
  // Starts at one line's height, so an empty address row still advances by a line.
  double linhas = AlturaLinha(valor);
  // The row advances by its tallest wrapped value: an address that needs two lines pushes the CNAE
  // row down for all four cells.
  for (const auto& [x, largura, texto] :
       {std::tuple{10.0, 79.0, e.endereco}, std::tuple{90.0, 37.0, e.bairro},
        std::tuple{128.0, 16.0, e.cep}, std::tuple{145.0, 8.0, e.uf}})
    linhas =
        std::max(linhas, AcrescentaTextoQuebrado(banda, x, y, largura, texto,
                                                 valor, kLinhasValor));
  // The employee totals sit beside the address values and do not count toward the row height.
  AcrescentaRotuloValor(banda, 154, y, 20, "1º dia "_cp, r.estoqueInicial);
  AcrescentaRotuloValor(banda, 174, y, 26, "Último dia "_cp, e.totUltDia);
  y += linhas + kEntreLinhas;
  AcrescentaTexto(banda, 10, y, 119, "CNAE", rotulo);
  AcrescentaTexto(banda, 130, y, 70, "Total de movimentos informados no mês"_cp,
                  rotulo);
  y += kDeslocamentoValor;
  AcrescentaTexto(banda, 10, y, 119, e.cnae, valor);
  AcrescentaRotuloValor(banda, 130, y, 35, "Admissões "_cp, r.totalAdm);
  AcrescentaRotuloValor(banda, 165, y, 35, "Desligamentos ", r.totalDesl);
  // Admissions and dismissals are single lines, so one line height is enough.
  y += AlturaLinha(valor) + kEntreLinhas;
  // The CNAE description may take two lines.
  AcrescentaTextoQuebrado(banda, 10, y, 120, DescricaoCnae(ref, e.cnae), valor,
                          2);
  FechaComLinha(banda);
  return banda;
}

// The porte text in the reduced list's wording.
std::string PorteReduzido(const std::string& codigo) {
  return PorteExibido(codigo, TextosPorte::Reduzido);
}

// Seven columns from x 10 to 200. The values row in TRelReduEstab must follow this order.
const std::initializer_list<ColunaRel> kColunasReduzidas = {
    {10, 42, "Identificador"},
    {52, 60, kRazaoSocial},
    {112, 15, "Estoque", Alinhamento::Direita},
    {127, 15, "Enc. Ativ."},
    {142, 15, "1ª Declar."_cp},
    {157, 17, "Autorizado"},
    {174, 26, "Porte Estab."}};

// The identifier comes from the correction itself, the rest from the register entry e. When e is
// null, the name shows kNaoInformado and every other field prints empty.
Banda GrupoAcerto(const MovimentoRel& a, const EstabRel* e,
                  const Referencias& ref) {
  Banda banda;
  const double y = AcrescentaLinhaCampos(
      banda, 1,
      {{10, 50, "Identificador", IdentificadorExibido(a.tipo, a.identificador)},
       {60, 90, kRazaoSocial, e ? e->razaoSocial : kNaoInformado},
       {150, 50, "Porte Estabelecimento",
        e ? PorteExibido(e->microEmp, TextosPorte::Resumo) : ""}});
  AcrescentaLinhaCampos(banda, y,
                        {{10, 25, "CNAE", e ? e->cnae : ""},
                         {35, 125, "", e ? DescricaoCnae(ref, e->cnae) : ""},
                         {160, 25, "CEP", e ? CepExibido(e->cep) : ""},
                         {185, 15, "UF", e ? e->uf : ""}});
  FechaComLinha(banda);
  banda.altura += 1;
  return banda;
}

// Has the same four rows as the monthly corrections block. Here the CTPS fields print raw from the
// movement, CBO comes from CboComAntigo and sex uses the full wording.
Banda BlocoAcertoCadastro(const MovimentoRel& a, const Referencias& ref) {
  Banda banda;
  const CboExibido cbo = CboComAntigo(ref, a);
  double y = AcrescentaLinhaCampos(
      banda, 0,
      {{10, 24, "PIS/PASEP", PisExibido(a.pisPasep)},
       {34, 76, "Nome do Empregado", a.nome},
       {110, 26, "Sexo", SexoExibido(a.sexo, TextosSexo::Completo)},
       {136, 20, "Nascimento", DataExibida(a.nascimento)},
       {156, 44, "Raça/Cor"_cp, RacaCorExibida(ref, a.racaCor)}});
  y = AcrescentaLinhaCampos(
      banda, y,
      {{10, 16, "Pes. Defic.", DeficienciaExibida(a.defFisico)},
       {26, 26, "Tipo Deficiência"_cp,
        TipoDeficienciaExibido(a.defFisico, a.tpDefFisico)},
       {52, 78, "Grau de Instrução"_cp,
        Apara(a.instrucao) + " - " + DescricaoInstrucao(ref, a.instrucao)},
       {130, 14, "Hs. Trab.", a.horas},
       {144, 20, "Atualização"_cp, AtualizacaoExibida(a.atualizacao)},
       {164, 36, "Competência"_cp, CompetenciaExibida(a.competencia)}});
  y = AcrescentaLinhaCampos(
      banda, y,
      {{10, 14, "Dia Desl.", a.diaDeslig},
       {24, 20, "Admissão"_cp, DataExibida(a.admissao)},
       {44, 24, "Salário Mensal"_cp, SalarioExibido(a.remuneracao)},
       {68, 22, "Núm. CTPS"_cp, a.ctps},
       {90, 16, "Série CTPS"_cp, a.serieCtps},
       {106, 14, "UF CTPS", a.ufCtps},
       {120, 80, "Tipo de Movimento", DescricaoTipoMov(ref, a.tipoMov)}});
  AcrescentaLinhaCampos(banda, y,
                        {{10, 26, "Aprendiz", AprendizExibido(a.aprendiz)},
                         {36, 16, "CBO", cbo.codigo},
                         {52, 148, "", cbo.descricao}});
  FechaComLinha(banda);
  return banda;
}

}  // namespace

void TRelCadEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                  const ContextoLayout& contexto, DestinoPaginas& destino) {
  TRelCabecalho relatorio(contexto.emissao, destino);
  Titula(relatorio, contexto);
  for (const EstabCadastroRel& r : estabelecimentos)
    relatorio.Detalhe(BlocoCadastro(r, contexto.referencias));
  relatorio.Conclui();
}

Relatorio TRelCadEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                       const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelCadEstab(estabelecimentos, contexto, destino);
                 }});
}

void TRelReduEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                   const ContextoLayout& contexto, DestinoPaginas& destino) {
  TRelCabecalho relatorio(contexto.emissao, destino);
  Titula(relatorio, contexto);
  relatorio.CabecalhoColunas(BandaColunas(kColunasReduzidas));
  for (const EstabCadastroRel& r : estabelecimentos)
    relatorio.Detalhe(BandaValores(
        kColunasReduzidas,
        {IdentificadorExibido(r.estab.tipo, r.estab.identificador),
         r.estab.razaoSocial, r.estab.totUltDia, SimNao(r.alteracao == "3"),
         SimNao(r.primeiraDeclaracao == "1"), SimNao(r.declarante),
         PorteReduzido(r.estab.microEmp)}));
  relatorio.Conclui();
}

Relatorio TRelReduEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                        const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelReduEstab(estabelecimentos, contexto, destino);
                 }});
}

void TRelGerAce(
    const std::vector<MovimentoRel>& acertos,
    const std::map<std::pair<std::string, std::string>, EstabRel>& cadastro,
    const ContextoLayout& contexto, DestinoPaginas& destino) {
  TRelCabecalho relatorio(contexto.emissao, destino);
  Titula(relatorio, contexto);
  // Remembers the previous correction to see where a new establishment begins. The input must
  // already be ordered by establishment: with establishments A, A, B, A the list opens three
  // groups.
  const MovimentoRel* anterior = nullptr;
  for (const MovimentoRel& a : acertos) {
    if (anterior == nullptr || anterior->tipo != a.tipo ||
        anterior->identificador != a.identificador) {
      // Looks up the register by (tipo, identificador); a miss passes null, so the header shows
      // the not-informed text.
      auto e = cadastro.find({a.tipo, a.identificador});
      relatorio.CabecalhoGrupo(
          GrupoAcerto(a, e == cadastro.end() ? nullptr : &e->second,
                      contexto.referencias),
          {true, true});
    }
    relatorio.Detalhe(BlocoAcertoCadastro(a, contexto.referencias));
    // Points into acertos, which stays unchanged during the loop.
    anterior = &a;
  }
  relatorio.Conclui();
}

Relatorio TRelGerAce(
    const std::vector<MovimentoRel>& acertos,
    const std::map<std::pair<std::string, std::string>, EstabRel>& cadastro,
    const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelGerAce(acertos, cadastro, contexto, destino);
                 }});
}

void TRelCBODesativado(const std::vector<CboDesativadoRel>& linhas,
                       const ContextoLayout& contexto,
                       DestinoPaginas& destino) {
  // The old and current codes are centred in 30-wide columns, and the description fills the
  // remaining 130 up to x 200.
  const std::initializer_list<ColunaRel> colunas = {
      {10, 30, "CÓDIGO ANTIGO"_cp, Alinhamento::Centro},
      {40, 30, "CÓDIGO ATUAL"_cp, Alinhamento::Centro},
      {70, 130, "DESCRIÇÃO ATUAL"_cp}};
  TRelCabecalho relatorio(contexto.emissao, destino);
  Titula(relatorio, contexto);
  relatorio.CabecalhoColunas(BandaColunas(colunas));
  for (const CboDesativadoRel& l : linhas)
    relatorio.Detalhe(BandaValores(colunas, {l.antigo, l.atual, l.descricao}));
  relatorio.Conclui();
}

Relatorio TRelCBODesativado(const std::vector<CboDesativadoRel>& linhas,
                            const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelCBODesativado(linhas, contexto, destino);
                 }});
}

}  // namespace quv
