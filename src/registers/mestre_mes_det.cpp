/*
 * Holds the master half of the movement and correction registers. It keeps the type and identifier
 * as typed and pads them into the 14-character identifier in hand. It keeps the establishment read
 * for the competência with its totals, and the month's rows of that establishment in the chosen
 * order. Identifica must succeed before Atualiza, ReleTotais or ContaIncluido mean anything, since
 * all three use identificador_ and estab_. Atualiza rereads both and, under stock control,
 * rebuilds the admission and dismissal counts per PIS/PASEP.
 */
#include "registers/mestre_mes_det.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "registers/campos_movimento.h"
#include "rules/criticas_comum.h"
#include "rules/digitos.h"
#include "rules/entrada_campo.h"
#include "rules/mensagens.h"

namespace quv {

MestreMesDet::MestreMesDet(const RegrasCadastro& regras, Banco& banco,
                           const Referencias& referencias, Interacao& interacao,
                           int competencia)
    : regras_(regras),
      banco_(banco),
      referencias_(referencias),
      interacao_(interacao),
      competencia_(competencia) {}

void MestreMesDet::EscolheTipo(const std::string& tipo) {
  // Any type other than "2" is taken as "1".
  tipo_ = tipo == "2" ? "2" : "1";
  identificadorCampo_.clear();
}

bool MestreMesDet::DefineIdentificador(const std::string& texto) {
  std::string digitos;
  if (!NormalizaEntrada(Entrada::Digitos, texto, digitos)) return false;
  // A CEI takes at most 12 digits and a CNPJ at most 14; fewer digits are padded later by
  // Identifica.
  if (digitos.size() > (tipo_ == "2" ? 12u : 14u)) return false;
  identificadorCampo_ = digitos;
  return true;
}

std::string MestreMesDet::MascaraIdentificador() const {
  return tipo_ == "2" ? "99999.99999-99;0;_" : "99.999.999/9999-99;0;_";
}

void MestreMesDet::Escolhe(const EstabelecimentoLista& estabelecimento) {
  tipo_ = estabelecimento.tipoIdentificador == "2" ? "2" : "1";
  const std::string& escolhido = estabelecimento.identificador;
  // A CEI from the picker longer than 12 characters keeps its last 12, e.g. 00123456789012 becomes
  // 123456789012.
  identificadorCampo_ = tipo_ == "2" && escolhido.size() > 12
                            ? escolhido.substr(escolhido.size() - 12)
                            : escolhido;
}

std::vector<EstabelecimentoLista> MestreMesDet::Estabelecimentos() const {
  // The list comes from a different query depending on controlaEstoque.
  if (regras_.controlaEstoque) return QRYESTABCAD(banco_, competencia_, tipo_);
  return qryEstabAcerto(banco_, tipo_);
}

void MestreMesDet::Esquece() {
  estab_.reset();
  lista_.clear();
  atual_ = 0;
}

Aceite MestreMesDet::Identifica() {
  // The typed field is first padded to its own width and then to 14; CEI "1234" becomes
  // "000000001234" on screen and "00000000001234" in hand.
  if (!Vazio(identificadorCampo_))
    identificadorCampo_ =
        PreencheEsquerda(identificadorCampo_, '0', tipo_ == "2" ? 12 : 14);
  identificador_ = PreencheEsquerda(identificadorCampo_, '0', 14);
  if (int erro = CriticaIdentificacao(identificador_, "", tipo_, "", ""))
    return RecusaDoErro(erro, mesdet::kMedIdentificador, referencias_);
  std::optional<EstabelecimentoMes> estab;
  try {
    estab = LeEstabelecimentoMes(banco_, competencia_, tipo_, identificador_);
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
    // An empty Recusa tells the caller that the message was already shown.
    return Recusa{};
  }
  const char* recusa = nullptr;
  if (!estab)
    recusa = "Estabelecimento não cadastrado."_cp;
  else if (regras_.controlaEstoque && !estab->temEstoque)
    recusa = "Erro no controle de estoque deste Estabelecimento."_cp;
  if (recusa != nullptr) return Recusa{mesdet::kMedIdentificador, 0, recusa};
  // A refused identification leaves the previous establishment in hand.
  estab_ = std::move(estab);
  return {};
}

bool MestreMesDet::ReleTotais() {
  try {
    // On failure, estab_ keeps its last value.
    estab_ = LeEstabelecimentoMes(banco_, competencia_, tipo_, identificador_);
  } catch (const ErroBanco&) {
    return false;
  }
  return true;
}

void MestreMesDet::ContaIncluido(const std::string& classe) {
  if (!estab_) return;
  // A class other than "1" or "2" leaves the totals unchanged, as does having no establishment in
  // hand.
  if (classe == "1") {
    ++estab_->totalAdm;
    ++estab_->estoqueFinal;
  } else if (classe == "2") {
    ++estab_->totalDesl;
    --estab_->estoqueFinal;
  }
}

void MestreMesDet::Atualiza() {
  alternancia_.clear();
  atual_ = 0;
  try {
    // If the establishment read succeeds and the list read then fails, the new totals stay while
    // the list is emptied.
    estab_ = LeEstabelecimentoMes(banco_, competencia_, tipo_, identificador_);
    lista_ = ListaMovimentos(banco_, regras_.tipo,
                             {tipo_, identificador_, "", competencia_}, ordem_);
  } catch (const ErroBanco&) {
    lista_.clear();
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
  }
  if (!regras_.controlaEstoque) return;
  // Each row adds to alternancia_ from a cleared start, so repeated calls do not double-count.
  for (const LinhaMovimento& linha : lista_)
    ContaAdmDes(tipo_, identificador_, linha[CampoMov::medPISPASEP], false,
                alternancia_, 0, linha[CampoMov::medCBO],
                linha[CampoMov::medTipoMov]);
}

void MestreMesDet::Seleciona(std::size_t linha) {
  // An index past the end is ignored and the current row is kept.
  if (linha < lista_.size()) atual_ = linha;
}

const LinhaMovimento* MestreMesDet::Corrente() const {
  return atual_ < lista_.size() ? &lista_[atual_] : nullptr;
}

}  // namespace quv
