/*
 * Holds the establishment register as field texts and state flags, and the window or quvcli drives
 * it. `Define` puts text into the fields and `Entra` and `Sai` report focus moves. `Sai` runs the
 * identification or the checks in `criticas_` and picks the next focus, which `TomaFoco` hands
 * out. The state `estado_` (Identificacao, Novo, Consulta, Alteracao) decides which fields accept
 * input and which buttons are enabled. The lookups, the two questions and the derived labels
 * (competência, stock, CNAE description) read and write the same texts.
 */
#include "registers/ModeloEstabelecimento.h"

#include <algorithm>
#include <iterator>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "rules/consulta_codigo.h"
#include "rules/entrada_campo.h"

namespace quv {

namespace {

namespace ce = componente_estab;
using C = CampoEstab;

// Describes one field: its component name, the character filter `NormalizaEntrada` applies and the
// most characters it holds.
struct DefinicaoCampo {
  const char* nome;
  Entrada entrada;
  std::size_t maximo;
};

// `NomeCampo`, `Define` and `TamanhoMaximo` index this array by the numeric value of CampoEstab,
// so its entries must stay in the enum's order.
const DefinicaoCampo kCampos[kNumCamposEstab] = {
    {"medidentificador", Entrada::Digitos, 14},
    {"edrazaosocial", Entrada::Maiusculas, 40},
    {"edendereco", Entrada::Maiusculas, 40},
    {"edbairro", Entrada::Maiusculas, 20},
    {"medcep", Entrada::Digitos, 8},
    {"meduf", Entrada::Letras, 2},
    {"medDDD", Entrada::Digitos, 4},
    {"medtelefone", Entrada::Digitos, 8},
    {"edemail", Entrada::Minusculas, 50},
    {"dbeCNAE", Entrada::Digitos, 7},
    {"rgpPorte", Entrada::Livre, 1},
    {"edprimeirodia", Entrada::Livre, 5},
};

// Every focusable control of the window, in tab order.
const char* const kOrdemTab[] = {
    ce::kRdbCGC,     ce::kRdbCEI,     "medidentificador", "edrazaosocial",
    "edendereco",    "edbairro",      "medcep",           "meduf",
    "medDDD",        "medtelefone",   "edemail",          "dbeCNAE",
    "rgpPorte",      "edprimeirodia", ce::kRgpEncerra,    ce::kRgpPrimeiraDecla,
    ce::kBtnAlterar, ce::kBtnExcluir, ce::kBtnGravar,     ce::kBtnCancelar,
    ce::kBtnFechar,  ce::kBtnAjuda,
};

// Returns the control's index in `kOrdemTab`, or -1 when the name is not listed. The lookup
// buttons (spbtnUF, spbtnCNAE, spbtnConsEstab) are not listed.
long PosicaoTab(const std::string& nome) {
  auto it = std::find_if(std::begin(kOrdemTab), std::end(kOrdemTab),
                         [&](const char* item) { return nome == item; });
  return it == std::end(kOrdemTab) ? -1
                                   : std::distance(std::begin(kOrdemTab), it);
}

// True only for a move to a later control in tab order. For example, from medcep (6) to meduf (7)
// is forward, and from medcep back to edbairro (5) is not.
bool Avanca(const std::string& origem, const std::string& destino) {
  long de = PosicaoTab(origem), para = PosicaoTab(destino);
  return de >= 0 && para > de;
}

// The control that follows `nome` in tab order; for example dbeCNAE gives rgpPorte.
const char* Seguinte(const std::string& nome) {
  long posicao = PosicaoTab(nome);
  return kOrdemTab[posicao + 1];
}

const ExplicacaoPorte kExplicacoesPorte[] = {
    {"Microempresa",
     "Pessoa jurídica com receita bruta  igual ou inferior a R$ "_cp
     "240.000,00"},
    {"Empresa de pequeno porte",
     "Pessoa jurídica com receita bruta superior a R$ 240.000,00 e "_cp
     "igual ou inferior a R$ 2.400.000,00"},
    {"Empresa/órgão não classificados"_cp,
     "Este campo só deve ser selecionado se o estabelecimento não se "_cp
     "enquadrar como microempreendedor individual, microempresa ou "
     "empresa de pequeno porte."},
    {"Microempreendedor individual",
     "Para empresário individual que tenha auferido receita bruta, no "_cp
     "ano-calendário anterior, de até R$ 36.000,00 (trinta e seis mil "_cp
     "reais)."},
};

}  // namespace

const char* NomeCampo(CampoEstab campo) {
  return kCampos[static_cast<std::size_t>(campo)].nome;
}

const ExplicacaoPorte& ExplicaPorte(const std::string& porte) {
  // Items "1" to "4" map to entries 0 to 3. Any other text, including an empty one, gets the
  // "Empresa de pequeno porte" entry.
  if (porte.size() == 1 && porte[0] >= '1' && porte[0] <= '4')
    return kExplicacoesPorte[porte[0] - '1'];
  return kExplicacoesPorte[1];
}

// `textos_` and `tipo_` are declared before `criticas_`, so they already exist when the checks are
// given references to them. This is also why copying is deleted.
ModeloEstabelecimento::ModeloEstabelecimento(Banco& banco,
                                             const Referencias& referencias,
                                             Interacao& interacao,
                                             int competencia)
    : banco_(banco),
      referencias_(referencias),
      interacao_(interacao),
      competencia_(competencia),
      criticas_(banco, referencias, interacao, textos_, tipo_) {}

std::string& ModeloEstabelecimento::Campo(CampoEstab campo) {
  return textos_[campo];
}

const std::string& ModeloEstabelecimento::Texto(CampoEstab campo) const {
  return textos_[campo];
}

std::size_t ModeloEstabelecimento::TamanhoMaximo(CampoEstab campo) const {
  // A CEI identifier takes 12 digits, matching the mask "99999.99999-99", while a CNPJ takes 14.
  if (campo == C::medidentificador && tipo_ == "2") return 12;
  return kCampos[static_cast<std::size_t>(campo)].maximo;
}

bool ModeloEstabelecimento::Define(CampoEstab campo, const std::string& texto) {
  std::string normalizado;
  if (!NormalizaEntrada(kCampos[static_cast<std::size_t>(campo)].entrada, texto,
                        normalizado) ||
      normalizado.size() > TamanhoMaximo(campo))
    return false;
  // Only a real change marks the record as altered, and that mark is what makes "&Cancelar" ask
  // before resetting.
  if (normalizado != Texto(campo)) alterado_ = true;
  Campo(campo) = normalizado;
  return true;
}

void ModeloEstabelecimento::EscolheTipo(const std::string& tipo) {
  // Any value other than "2" selects CNPJ. Clearing an identifier that was filled counts as a
  // change.
  tipo_ = tipo == "2" ? "2" : "1";
  if (!Texto(C::medidentificador).empty()) alterado_ = true;
  Campo(C::medidentificador).clear();
  AtualizaConsultaEstab();
}

std::string ModeloEstabelecimento::MascaraIdentificador() const {
  return tipo_ == "2" ? "99999.99999-99;0;_" : "99.999.999/9999-99;0;_";
}

std::string ModeloEstabelecimento::CompetenciaMesAno() const {
  std::string aaaamm = NumeroComZeros(competencia_, 6);
  // Pads to six digits and swaps the parts; for example 202403 becomes "202403" and then
  // "03/2024".
  return aaaamm.substr(4, 2) + "/" + aaaamm.substr(0, 4);
}

std::int64_t ModeloEstabelecimento::EstoqueFinal() const {
  // A first-day value below zero counts as 0. For example, a first day of "120" with 5 admissions
  // and 3 dismissals gives 122, and an empty first day with the same totals gives 2.
  return std::max<long long>(NumeroOuMenosUm(Texto(C::edprimeirodia)), 0) +
         totalAdm_ - totalDesl_;
}

std::string ModeloEstabelecimento::DescricaoCNAE() const {
  const CodigoDescricao* linha =
      referencias_.Busca(TabelaCodigo::Cnae20, Texto(C::dbeCNAE));
  return linha ? std::string(linha->descricao) : std::string();
}

void ModeloEstabelecimento::Entra(CampoEstab campo) {
  // Returning to the identifier drops the authorisation and the visit of the company name, because
  // the identification will run again.
  if (campo == C::medidentificador) {
    declarante_ = false;
    visitado_ = false;
    AtualizaConsultaEstab();
  }
  // Entering the company name is one of the conditions `GravarHabilitado` requires.
  if (campo == C::edrazaosocial) visitado_ = true;
}

Aceite ModeloEstabelecimento::Sai(CampoEstab campo,
                                  const std::string& destino) {
  // Moving to something outside the tab list, such as another window or a lookup button, runs no
  // check at all.
  if (PosicaoTab(destino) < 0) return {};
  if (campo == C::medidentificador) {
    // The identification runs only while the identifier is still editable. It is skipped towards
    // "&Fechar", "&Ajuda" and the type buttons, so the user can switch type or leave without
    // identifying.
    if (estado_ != EstadoEstab::Identificacao || destino == ce::kBtnFechar ||
        destino == ce::kBtnAjuda || destino == ce::kRdbCGC ||
        destino == ce::kRdbCEI)
      return {};
    return Identifica();
  }
  if (!DadosEditaveis() || destino == ce::kBtnCancelar ||
      destino == ce::kBtnAjuda)
    return {};
  // The company name and the first day are checked on every exit. The other fields are checked
  // only when the focus moves forward, so going back to correct an earlier field does not trigger
  // a refusal.
  bool sempre = campo == C::edrazaosocial || campo == C::edprimeirodia;
  if (!sempre && !Avanca(NomeCampo(campo), destino)) return {};
  // The CNAE check gets the code remembered at "&Alterar", which is empty for a new establishment.
  Aceite aceite = campo == C::dbeCNAE
                      ? criticas_.CriticaCnae(cnaeLembrado_)
                      : criticas_.Critica(campo, {totalAdm_, totalDesl_});
  if (!aceite) return aceite;
  const char* seguinte = Seguinte(NomeCampo(campo));
  // For a new record, jumping ahead from a checked field sends the focus to the field right after
  // it. For example, leaving medcep by clicking edemail focuses meduf. During a change, or towards
  // "&Gravar", the focus goes where the user sent it.
  if (!modoAlteracao_ && destino != ce::kBtnGravar && destino != seguinte)
    foco_ = seguinte;
  return {};
}

bool ModeloEstabelecimento::Habilitado(const std::string& botao) const {
  if (botao == ce::kBtnAjuda) return true;
  // "&Fechar" and "&Cancelar" are never enabled together: the first only while identifying and the
  // second in every other state.
  if (botao == ce::kBtnFechar) return estado_ == EstadoEstab::Identificacao;
  if (botao == ce::kBtnCancelar) return estado_ != EstadoEstab::Identificacao;
  if (botao == ce::kBtnAlterar || botao == ce::kBtnExcluir)
    return estado_ == EstadoEstab::Consulta;
  if (botao == ce::kBtnGravar) return GravarHabilitado();
  return false;
}

bool ModeloEstabelecimento::GravarHabilitado() const {
  // Besides editability, the company name must have been entered (or "&Alterar" pressed), and each
  // of the six required fields must not be blank.
  if (!DadosEditaveis() || !visitado_) return false;
  for (C campo : {C::edrazaosocial, C::edendereco, C::medcep, C::meduf,
                  C::edprimeirodia, C::dbeCNAE})
    if (Vazio(Texto(campo))) return false;
  return true;
}

void ModeloEstabelecimento::EntraEncerra() {
  // A stored alteration "3" means the establishment already closes in this month, so entering the
  // question shows Sim.
  RespondeEncerra(alteracaoArmazenada_ == "3");
}

// While changing, an establishment that does not close is declared as
// changed ("2"); a new one, or one only shown, as "1".
void ModeloEstabelecimento::RespondeEncerra(bool sim) {
  encerra_ = sim;
  if (sim)
    alteracaoPendente_ = "3";
  else
    alteracaoPendente_ = estado_ == EstadoEstab::Alteracao ? "2" : "1";
}

void ModeloEstabelecimento::RespondePrimeiraDeclaracao(bool sim) {
  // The answer is stored as "1" for Sim and "2" for Não; "2" is also the value after a reset.
  primeiraDecla_ = sim ? "1" : "2";
}

bool ModeloEstabelecimento::ConsultaUF() {
  std::string codigo;
  if (!interacao_.ConsultaCodigoDescricao(ConsultaDeUF(Texto(C::meduf)),
                                          codigo))
    return false;
  // The result of `Define` is not checked. A code the field refuses leaves meduf unchanged, but
  // the focus still moves on.
  Define(C::meduf, Maiusculas(Apara(codigo)));
  // The focus skips DDD, telephone and e-mail and goes straight to the CNAE field.
  foco_ = NomeCampo(C::dbeCNAE);
  return true;
}

bool ModeloEstabelecimento::ConsultaCNAE() {
  std::string codigo;
  if (!interacao_.ConsultaCodigoDescricao(
          ConsultaDeEscolha(TabelaConsulta::Cnae, Texto(C::dbeCNAE)), codigo))
    return false;
  Define(C::dbeCNAE, Apara(codigo));
  foco_ = NomeCampo(C::rgpPorte);
  return true;
}

std::string ModeloEstabelecimento::Identificador14() const {
  // Pads the identifier with leading zeros to the stored width; for example the CEI "123456789012"
  // becomes "00123456789012".
  return PreencheEsquerda(Texto(C::medidentificador), '0', 14);
}

}  // namespace quv
