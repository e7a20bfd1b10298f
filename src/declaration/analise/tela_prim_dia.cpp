/*
 * Backs the first-day confirmation dialog with a plain model: a table maps each field to its
 * component name, its member of DadosPrimeiroDia and its entry rules, and the model edits its own
 * copy of the data through those member pointers. The number shown at opening is kept so that
 * Confirma can guard a change and restore it. Each Define recomputes whether "&Confirmar" is
 * enabled.
 */
#include "declaration/analise/tela_prim_dia.h"

#include "declaration/analise/primeiro_dia.h"
#include "rules/consulta_codigo.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/mensagens.h"

namespace quv {

namespace {

struct DefinicaoCampo {
  const char* nome;
  std::string DadosPrimeiroDia::*membro;
  EntradaPrimeiroDia entrada;
};

// The fields in tab order, with their member of the data and their entry.
constexpr DefinicaoCampo kCampos[kNumCamposPrimeiroDia] = {
    {"EdRazao", &DadosPrimeiroDia::razaoSocial, {"", 40, true}},
    {"EdEnder", &DadosPrimeiroDia::endereco, {"", 40, true}},
    {"EdBairro", &DadosPrimeiroDia::bairro, {"", 20, true}},
    {"MEdCep", &DadosPrimeiroDia::cep, {"99999-999;0;_", 8, false}},
    {"EdUF", &DadosPrimeiroDia::uf, {"", 2, true}},
    {"EdPrimDia", &DadosPrimeiroDia::numero, {"", 5, false}},
};

// Indexes kCampos by the enum's value, so its rows must stay in enum order; Numero (5) gives
// "EdPrimDia".
const DefinicaoCampo& Definicao(CampoPrimeiroDia campo) {
  return kCampos[static_cast<std::size_t>(campo)];
}

}  // namespace

const char* NomeCampoPrimeiroDia(CampoPrimeiroDia campo) {
  return Definicao(campo).nome;
}

EntradaPrimeiroDia EntradaDe(CampoPrimeiroDia campo) {
  return Definicao(campo).entrada;
}

ModeloPrimeiroDia::ModeloPrimeiroDia(const DadosPrimeiroDia& dados,
                                     const Referencias& referencias,
                                     Interacao& interacao)
    : dados_(dados),
      referencias_(referencias),
      interacao_(interacao),
      numeroOriginal_(dados.numero) {
  // Runs Define over the fields in order; since each call overwrites the enabled flag, after
  // construction the flag reflects only the last field, the number.
  for (std::size_t i = 0; i < kNumCamposPrimeiroDia; ++i) {
    auto campo = static_cast<CampoPrimeiroDia>(i);
    Define(campo, Texto(campo));
  }
}

std::string& ModeloPrimeiroDia::Campo(CampoPrimeiroDia campo) {
  return dados_.*Definicao(campo).membro;
}

const std::string& ModeloPrimeiroDia::Texto(CampoPrimeiroDia campo) const {
  return dados_.*Definicao(campo).membro;
}

void ModeloPrimeiroDia::Define(CampoPrimeiroDia campo,
                               const std::string& texto) {
  Campo(campo) = texto;
  confirmarHabilitado_ =
      CampoPrimeiroDiaPreenchido(campo == CampoPrimeiroDia::Numero, texto);
}

bool ModeloPrimeiroDia::Sai(CampoPrimeiroDia campo) {
  int codigo = 0;
  if (campo == CampoPrimeiroDia::Cep)
    codigo = CriticaCEP(dados_.cep, referencias_);
  else if (campo == CampoPrimeiroDia::Uf)
    codigo = CriticaUF(dados_.uf, dados_.cep, referencias_);
  // Zero from a rule means accepted; fields other than the CEP and the UF always pass.
  if (codigo == 0) return true;
  MostraErro(codigo, referencias_, interacao_);
  return false;
}

bool ModeloPrimeiroDia::ConsultaUF() {
  std::string codigo;
  if (!interacao_.ConsultaCodigoDescricao(ConsultaDeUF(dados_.uf), codigo))
    return false;
  Define(CampoPrimeiroDia::Uf, codigo);
  return true;
}

bool ModeloPrimeiroDia::Confirma() {
  if (ConfirmaNumeroPrimeiroDia(numeroOriginal_, dados_.numero, interacao_))
    return true;
  // The restored number goes through Define, so "&Confirmar" is re-evaluated for the number as
  // reformatted by NumeroPrimeiroDia.
  Define(CampoPrimeiroDia::Numero, NumeroPrimeiroDia(numeroOriginal_));
  return false;
}

DadosPrimeiroDia ModeloPrimeiroDia::Resultado() const {
  DadosPrimeiroDia resultado = dados_;
  // Only the number is reformatted; the other fields leave as edited.
  resultado.numero = NumeroPrimeiroDia(dados_.numero);
  return resultado;
}

}  // namespace quv
