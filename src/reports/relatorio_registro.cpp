#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/campos_relatorio.h"
#include "reports/exibicao_rel.h"
#include "reports/metrica_fonte.h"
#include "reports/relatorios_registro.h"

// The layouts of the register's own reports.

namespace quv {

namespace {

constexpr const char* kNaoInformado =
    "NÃO INFORMADO - USO APENAS NO ACERTO     "_cp;

std::string SimNao(bool sim) { return sim ? "SIM" : "NÃO"_cp; }

void Titula(TRelCabecalho& relatorio, const ContextoLayout& contexto) {
  relatorio.DefineTitulos("", contexto.titulo2, contexto.titulo3);
}

Banda BlocoCadastro(const EstabCadastroRel& r, const Referencias& ref) {
  const EstabRel& e = r.estab;
  Banda banda;
  const Fonte negrito = FonteRelatorio(8, true);
  AcrescentaTexto(banda, 10, 0, 50, "Identificador", negrito);
  AcrescentaTexto(banda, 60, 0, 40, "Razão Social"_cp, negrito);
  // The marks that apply, side by side at the right.
  std::string marcas;
  auto marca = [&](bool aplica, const std::string& texto) {
    if (aplica && !texto.empty())
      marcas += (marcas.empty() ? "" : "  ") + texto;
  };
  marca(r.declarante, "Autorizado");
  marca(r.alteracao == "3", "Encerrando atividades");
  marca(true, PorteExibido(e.microEmp, TextosPorte::Cadastro));
  marca(r.primeiraDeclaracao == "1", "1ª Declaração ao DOVRA"_cp);
  AcrescentaTexto(banda, 100, 0, 100, marcas, FonteRelatorio(8),
                  Alinhamento::Direita);
  AcrescentaTexto(banda, 10, 3.8, 50,
                  IdentificadorExibido(e.tipo, e.identificador),
                  FonteRelatorio(8));
  AcrescentaTexto(banda, 60, 3.8, 140, e.razaoSocial, FonteRelatorio(8));
  const Fonte rotulo = FonteRelatorio(6, true);
  const Fonte valor = FonteRelatorio(8);
  constexpr double kRotulos1 = 8.5, kValores1 = 11.1;
  constexpr double kRotulos2 = 15.5, kValores2 = 18.1;
  AcrescentaTexto(banda, 10, kRotulos1, 79, "Endereço"_cp, rotulo);
  AcrescentaTexto(banda, 90, kRotulos1, 39, "Bairro", rotulo);
  AcrescentaTexto(banda, 130, kRotulos1, 17, "CEP", rotulo);
  AcrescentaTexto(banda, 148, kRotulos1, 9, "UF", rotulo);
  AcrescentaTexto(banda, 158, kRotulos1, 42, "Total de Empregados", rotulo);
  AcrescentaTexto(banda, 10, kValores1, 79, e.endereco, valor);
  AcrescentaTexto(banda, 90, kValores1, 39, e.bairro, valor);
  AcrescentaTexto(banda, 130, kValores1, 17, e.cep, valor);
  AcrescentaTexto(banda, 148, kValores1, 9, e.uf, valor);
  AcrescentaRotuloValor(banda, 158, kValores1, 20, "1º dia "_cp,
                        r.estoqueInicial);
  AcrescentaRotuloValor(banda, 178, kValores1, 22, "Último dia "_cp,
                        e.totUltDia);
  AcrescentaTexto(banda, 10, kRotulos2, 119, "CNAE", rotulo);
  AcrescentaTexto(banda, 130, kRotulos2, 70,
                  "Total de movimentos informados no mês"_cp, rotulo);
  AcrescentaTexto(banda, 10, kValores2, 119, e.cnae, valor);
  AcrescentaRotuloValor(banda, 130, kValores2, 35, "Admissões "_cp, r.totalAdm);
  AcrescentaRotuloValor(banda, 165, kValores2, 35, "Desligamentos ",
                        r.totalDesl);
  AcrescentaTextoQuebrado(banda, 10, 22.5, 120, DescricaoCnae(ref, e.cnae),
                          FonteRelatorio(8), 2);
  FechaComLinha(banda);
  return banda;
}

std::string PorteReduzido(const std::string& codigo) {
  return PorteExibido(codigo, TextosPorte::Reduzido);
}

const std::initializer_list<ColunaRel> kColunasReduzidas = {
    {10, 42, "Identificador"},
    {52, 60, "Razão Social"_cp},
    {112, 15, "Estoque", Alinhamento::Direita},
    {127, 15, "Enc. Ativ."},
    {142, 15, "1ª Declar."_cp},
    {157, 17, "Autorizado"},
    {174, 26, "Porte Estab."}};

Banda GrupoAcerto(const MovimentoRel& a, const EstabRel* e,
                  const Referencias& ref) {
  Banda banda;
  AcrescentaLinhaCampos(
      banda, 1,
      {{10, 50, "Identificador", IdentificadorExibido(a.tipo, a.identificador)},
       {60, 90, "Razão Social"_cp, e ? e->razaoSocial : kNaoInformado},
       {150, 50, "Porte Estabelecimento",
        e ? PorteExibido(e->microEmp, TextosPorte::Resumo) : ""}});
  AcrescentaLinhaCampos(banda, 8,
                        {{10, 25, "CNAE", e ? e->cnae : ""},
                         {35, 125, "", e ? DescricaoCnae(ref, e->cnae) : ""},
                         {160, 25, "CEP", e ? CepExibido(e->cep) : ""},
                         {185, 15, "UF", e ? e->uf : ""}});
  FechaComLinha(banda);
  banda.altura += 1;
  return banda;
}

Banda BlocoAcertoCadastro(const MovimentoRel& a, const Referencias& ref) {
  Banda banda;
  const CboExibido cbo = CboComAntigo(ref, a);
  AcrescentaLinhaCampos(
      banda, 0,
      {{10, 24, "PIS/PASEP", PisExibido(a.pisPasep)},
       {34, 76, "Nome do Empregado", a.nome},
       {110, 26, "Sexo", SexoExibido(a.sexo, TextosSexo::Completo)},
       {136, 20, "Nascimento", DataExibida(a.nascimento)},
       {156, 44, "Raça/Cor"_cp, RacaCorExibida(ref, a.racaCor)}});
  AcrescentaLinhaCampos(
      banda, kAlturaLinhaCampos,
      {{10, 16, "Pes. Defic.", DeficienciaExibida(a.defFisico)},
       {26, 26, "Tipo Deficiência"_cp,
        TipoDeficienciaExibido(a.defFisico, a.tpDefFisico)},
       {52, 70, "Grau de Instrução"_cp,
        Apara(a.instrucao) + " - " + DescricaoInstrucao(ref, a.instrucao)},
       {122, 14, "Hs. Trab.", a.horas},
       {136, 22, "Atualização"_cp, AtualizacaoExibida(a.atualizacao)},
       {158, 42, "Competência"_cp, CompetenciaExibida(a.competencia)}});
  AcrescentaLinhaCampos(
      banda, 2 * kAlturaLinhaCampos,
      {{10, 14, "Dia Desl.", a.diaDeslig},
       {24, 20, "Admissão"_cp, DataExibida(a.admissao)},
       {44, 24, "Salário Mensal"_cp, SalarioExibido(a.remuneracao)},
       {68, 22, "Núm. CTPS"_cp, a.ctps},
       {90, 16, "Série CTPS"_cp, a.serieCtps},
       {106, 14, "UF CTPS", a.ufCtps},
       {120, 80, "Tipo de Movimento", DescricaoTipoMov(ref, a.tipoMov)}});
  AcrescentaLinhaCampos(banda, 3 * kAlturaLinhaCampos,
                        {{10, 26, "Aprendiz", AprendizExibido(a.aprendiz)},
                         {36, 16, "CBO", cbo.codigo},
                         {52, 148, "", cbo.descricao}});
  FechaComLinha(banda);
  return banda;
}

}  // namespace

Relatorio TRelCadEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                       const ContextoLayout& contexto) {
  TRelCabecalho relatorio(contexto.emissao);
  Titula(relatorio, contexto);
  for (const EstabCadastroRel& r : estabelecimentos)
    relatorio.Detalhe(BlocoCadastro(r, contexto.referencias));
  return relatorio.Conclui();
}

Relatorio TRelReduEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                        const ContextoLayout& contexto) {
  TRelCabecalho relatorio(contexto.emissao);
  Titula(relatorio, contexto);
  relatorio.CabecalhoColunas(BandaColunas(kColunasReduzidas));
  for (const EstabCadastroRel& r : estabelecimentos)
    relatorio.Detalhe(BandaValores(
        kColunasReduzidas,
        {IdentificadorExibido(r.estab.tipo, r.estab.identificador),
         r.estab.razaoSocial, r.estab.totUltDia, SimNao(r.alteracao == "3"),
         SimNao(r.primeiraDeclaracao == "1"), SimNao(r.declarante),
         PorteReduzido(r.estab.microEmp)}));
  return relatorio.Conclui();
}

Relatorio TRelGerAce(
    const std::vector<MovimentoRel>& acertos,
    const std::map<std::pair<std::string, std::string>, EstabRel>& cadastro,
    const ContextoLayout& contexto) {
  TRelCabecalho relatorio(contexto.emissao);
  Titula(relatorio, contexto);
  const MovimentoRel* anterior = nullptr;
  for (const MovimentoRel& a : acertos) {
    if (anterior == nullptr || anterior->tipo != a.tipo ||
        anterior->identificador != a.identificador) {
      auto e = cadastro.find({a.tipo, a.identificador});
      relatorio.CabecalhoGrupo(
          GrupoAcerto(a, e == cadastro.end() ? nullptr : &e->second,
                      contexto.referencias),
          {true, true});
    }
    relatorio.Detalhe(BlocoAcertoCadastro(a, contexto.referencias));
    anterior = &a;
  }
  return relatorio.Conclui();
}

Relatorio TRelCBODesativado(const std::vector<CboDesativadoRel>& linhas,
                            const ContextoLayout& contexto) {
  const std::initializer_list<ColunaRel> colunas = {
      {10, 30, "CÓDIGO ANTIGO"_cp, Alinhamento::Centro},
      {40, 30, "CÓDIGO ATUAL"_cp, Alinhamento::Centro},
      {70, 130, "DESCRIÇÃO ATUAL"_cp}};
  TRelCabecalho relatorio(contexto.emissao);
  Titula(relatorio, contexto);
  relatorio.CabecalhoColunas(BandaColunas(colunas));
  for (const CboDesativadoRel& l : linhas)
    relatorio.Detalhe(BandaValores(colunas, {l.antigo, l.atual, l.descricao}));
  return relatorio.Conclui();
}

}  // namespace quv
