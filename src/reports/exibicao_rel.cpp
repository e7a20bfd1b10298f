/*
 * Turns raw fields of the report tables into the texts the movement reports print. Most functions
 * trim the field, then apply a fixed mask, pick from a small array by a one-digit code, or look
 * the code up in Referencias and trim the description found. Unknown or malformed input falls back
 * to a blank, to "ERRO", to "TIPO INVÁLIDO", to "NÃO INFORMADO" or, for the month, to "Competência
 * inválida". The _cp literals keep the accented texts in Windows-1252, like the rest.
 */
#include "reports/exibicao_rel.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "rules/mascaras.h"
#include "rules/salario.h"

namespace quv {

namespace {

// Indexed by month number minus one, so "03" picks the third entry.
constexpr const char* kMeses[] = {
    "JANEIRO", "FEVEREIRO", "MARÇO"_cp, "ABRIL",   "MAIO",     "JUNHO",
    "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Shared by the apprentice and race-colour texts for blank or unknown values.
constexpr const char* kNaoInformado = "NÃO INFORMADO"_cp;

}  // namespace

// Trace: "032009" splits into "03" and "2009", month 3 passes the range check and kMeses[2] gives
// "Competência: MARÇO DE 2009". A one-character field gets -1 as its month, and "0320" fails on
// its two-digit year; both answer the invalid text.
std::string TextoCompetencia(std::string_view mesAno) {
  std::string_view mes = mesAno.substr(0, 2);
  std::string_view ano = mesAno.size() > 2 ? mesAno.substr(2) : "";
  long long numero = mes.size() == 2 ? NumeroOuMenosUm(mes) : -1;
  if (numero < 1 || numero > 12 || ano.size() != 4 || !SoDigitos(ano))
    return "Competência inválida"_cp;
  return "Competência: "_cp + std::string(kMeses[numero - 1]) + " DE " +
         std::string(ano);
}

std::string IdentificadorExibido(const std::string& tipo,
                                 const std::string& identificador) {
  return IdentificacaoEstabelecimento(Apara(tipo), Apara(identificador));
}

// Only trimmed type "1" is a CNPJ; any other type, blank included, is shown as CEI.
std::string ItemSelecao(const EstabRel& e) {
  if (Apara(e.tipo) == "1")
    return "CNPJ - " + FormataCNPJ(e.identificador) + " - " + e.razaoSocial;
  std::string_view cei = e.identificador;
  // The CEI skips the identifier's first two characters and keeps at most twelve, the twelve
  // places of the mask; an identifier of two characters or fewer masks an empty view.
  cei = cei.size() > 2 ? cei.substr(2, 12) : std::string_view();
  return "CEI  - " + AplicaMascara(cei, "#####-#####-##") + "     - " +
         e.razaoSocial;
}

std::string PisExibido(const std::string& pis) { return FormataPIS(pis); }

std::string CepExibido(const std::string& cep) { return FormataCEP(cep); }

std::string DataExibida(const std::string& data) {
  // A blank date shows blank rather than a mask with nothing in it.
  if (Vazio(data)) return {};
  return AplicaMascara(data, "##/##/####");
}

std::string CompetenciaExibida(const std::string& mesAno) {
  if (Vazio(mesAno)) return {};
  // Example: "32009" is padded to "032009" and shown as "03/2009".
  return AplicaMascara(PreencheEsquerda(mesAno, '0', 6), "##/####");
}

std::string SalarioExibido(const std::string& remuneracao) {
  // Punctuation goes first, so "3.851,72" reads as 385172 centavos; a negative answer, as for a
  // field with no digits, shows as zero.
  long long centavos = NumeroOuMenosUm(RemovePontuacao(remuneracao));
  return FormataSalario(centavos < 0 ? 0 : centavos);
}

std::string DeficienciaExibida(const std::string& defFisico) {
  // Anything but trimmed "1", blank included, is NÃO.
  return Apara(defFisico) == "1" ? "SIM" : "NÃO"_cp;
}

std::string TipoDeficienciaExibido(const std::string& defFisico,
                                   const std::string& tipo) {
  if (Apara(defFisico) != "1") return {};
  // Codes 1 to 6 pick by position: "5" gives MÚLTIPLA.
  constexpr const char* kTipos[] = {"FÍSICA"_cp, "AUDITIVA",    "VISUAL",
                                    "MENTAL",    "MÚLTIPLA"_cp, "REABILITADO"};
  long long codigo = NumeroOuMenosUm(tipo);
  // Only one significant character in range is valid: "12" or "0" give TIPO INVÁLIDO.
  if (Aparado(tipo).size() != 1 || codigo < 1 || codigo > 6)
    return "TIPO INVÁLIDO"_cp;
  return kTipos[codigo - 1];
}

std::string AprendizExibido(const std::string& aprendiz) {
  std::string a = Apara(aprendiz);
  if (a == "1") return "SIM";
  if (a == "2") return "NÃO"_cp;
  // Blank, "3" or any other code falls here.
  return kNaoInformado;
}

std::string RacaCorExibida(const Referencias& referencias,
                           const std::string& racaCor) {
  // Blank is caught before the lookup, so no empty code is searched.
  if (Vazio(racaCor)) return kNaoInformado;
  const CodigoDescricao* linha =
      referencias.Busca(TabelaCodigo::RacaCor, Aparado(racaCor));
  return linha ? Apara(linha->descricao) : kNaoInformado;
}

CboExibido CboDoMovimento(const Referencias& referencias,
                          const MovimentoRel& m) {
  std::string codigo = Apara(m.cbo2000);
  const Ocupacao* o = referencias.BuscaCBO(ClassificacaoCBO::Cbo2000, codigo);
  // An unknown code is still shown, with "ERRO" as its description.
  return {codigo, o ? Apara(o->descricao) : "ERRO"};
}

CboExibido CboComAntigo(const Referencias& referencias, const MovimentoRel& m) {
  // Only when the CBO 2000 code is not found do the former code and table take over; that one too
  // shows "ERRO" when unknown.
  if (referencias.BuscaCBO(ClassificacaoCBO::Cbo2000, Aparado(m.cbo2000)))
    return CboDoMovimento(referencias, m);
  std::string antigo = Apara(m.cbo);
  const Ocupacao* o = referencias.BuscaCBO(ClassificacaoCBO::Cbo, antigo);
  return {antigo, o ? Apara(o->descricao) : "ERRO"};
}

std::string DescricaoCnae(const Referencias& referencias,
                          const std::string& cnae) {
  std::string_view codigo = Aparado(cnae);
  // The CNAE 2.0 table wins when both tables know the code.
  if (const CodigoDescricao* c =
          referencias.Busca(TabelaCodigo::Cnae20, codigo))
    return Apara(c->descricao);
  if (const CodigoDescricao* c = referencias.Busca(TabelaCodigo::Cnae, codigo))
    return Apara(c->descricao);
  return {};
}

std::string DescricaoTipoMov(const Referencias& referencias,
                             const std::string& codigo) {
  const TipoMovimento* t = referencias.BuscaTipoMov(Aparado(codigo));
  return t ? Apara(t->descricao) : std::string();
}

std::string DescricaoInstrucao(const Referencias& referencias,
                               const std::string& codigo) {
  const CodigoDescricao* c =
      referencias.Busca(TabelaCodigo::Instrucao, Aparado(codigo));
  return c ? Apara(c->descricao) : std::string();
}

CtpsExibida CtpsDoMovimento(const Referencias& referencias,
                            const MovimentoRel& m) {
  std::string numero = Apara(m.ctps), serie = Apara(m.serieCtps);
  // Example: number "12345" and série "001" with an unknown UF give {"12345001", "", ""}; the UF
  // text is dropped.
  if (referencias.BuscaUF(Aparado(m.ufCtps)) != nullptr)
    return {numero, serie, Apara(m.ufCtps)};
  return {numero + serie, {}, {}};
}

std::string PorteExibido(const std::string& codigo, TextosPorte textos) {
  constexpr const char* kTextos[][4] = {
      {"Microempresa", "Empresa pequeno porte", "Empr. não classificados"_cp,
       "Micro empreendedor individual"},
      {"Microempresa", "Empresa de pequeno porte",
       "Empresa/órgão não classificados"_cp, "Micro empreendedor individual"},
      {"Micro Empresa", "Empresa de pequeno porte",
       "Empresa/órgão não classificados"_cp, "Micro empreendedor individual"},
      {"Microempresa", "Pequeno porte", "Emp. não Class"_cp, "Micro Emp.Ind."}};
  long long n = Aparado(codigo).size() == 1 ? NumeroOuMenosUm(codigo) : -1;
  if (n < 1 || n > 4) return {};
  // Rows follow the order of TextosPorte, columns the code minus one: code "3" with Cadastro gives
  // "Empresa/órgão não classificados".
  return kTextos[static_cast<int>(textos)][n - 1];
}

std::string SexoExibido(const std::string& sexo, TextosSexo textos) {
  // Any sex other than trimmed "1", blank included, gets the feminine text.
  const bool masculino = Apara(sexo) == "1";
  switch (textos) {
    case TextosSexo::Completo:
      return masculino ? "1 - MASCULINO" : "2 - FEMININO";
    case TextosSexo::Curto:
      return masculino ? "MASC" : "FEM";
    case TextosSexo::Nome:
      // Nome, and any value outside the enum, reach the plain word after the switch.
      break;
  }
  return masculino ? "MASCULINO" : "FEMININO";
}

std::string AtualizacaoExibida(const std::string& codigo) {
  std::string c = Apara(codigo);
  if (c == "1") return "EXCLUSÃO"_cp;
  if (c == "2") return "INCLUSÃO"_cp;
  if (c == "3") return "ERRO";
  // Codes other than 1 to 3 show blank.
  return {};
}

}  // namespace quv
