/*
 * Backs the reclassification window with plain state. The window binds dbeCNAE to `codigo_`, and
 * each `Define` or lookup replaces it. `Sai` checks the code when the field loses focus. `Grava`
 * asks about correspondence, runs the same check again and stores the reclassification, then moves
 * the code to `escolhido_`. `cancelado_` starts true and only a successful `Grava` clears it, so
 * closing the window any other way counts as cancelled.
 */
#include "reclass/modelo_reclassificacao.h"

#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reclass/QuvReclassificacao.h"
#include "rules/avisos_regras.h"
#include "rules/consulta_codigo.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/mensagens.h"

namespace quv {

namespace {

// Looks the code up in the given table and returns an empty string when it is not listed.
std::string Descricao(const Referencias& referencias, TabelaCodigo tabela,
                      const std::string& codigo) {
  const CodigoDescricao* linha = referencias.Busca(tabela, codigo);
  return linha ? std::string(linha->descricao) : std::string();
}

}  // namespace

ModeloReclassificacao::ModeloReclassificacao(Banco& banco,
                                             const Referencias& referencias,
                                             Interacao& interacao,
                                             PedidoReclassificacao pedido)
    : banco_(banco),
      referencias_(referencias),
      interacao_(interacao),
      pedido_(std::move(pedido)) {}

std::string ModeloReclassificacao::DescricaoDeclarada() const {
  // The declared code is looked up in the old CNAE table and the new one in the CNAE 2.0 table,
  // because they belong to different classifications.
  return Descricao(referencias_, TabelaCodigo::Cnae, pedido_.cnaeAntigo);
}

std::string ModeloReclassificacao::DescricaoNova() const {
  return Descricao(referencias_, TabelaCodigo::Cnae20, codigo_);
}

bool ModeloReclassificacao::Define(const std::string& texto) {
  if (texto.size() > 7 || !SoDigitos(texto)) return false;
  codigo_ = texto;
  return true;
}

int ModeloReclassificacao::Critica() const {
  std::string classificacao;
  // Splits the seven-digit code into its five-digit class and its last two digits; for example
  // "6201501" is checked as "62015" and "01". `classificacao` only receives an output that is
  // discarded here.
  return CriticaCNAE(Trecho(codigo_, 0, 5), pedido_.razaoSocial,
                     pedido_.tipoIdentificador, CNAEAnterior::Recusa,
                     Trecho(codigo_, 5, 2), pedido_.identificador, referencias_,
                     classificacao);
}

bool ModeloReclassificacao::Sai(const std::string& destino) {
  // Leaving towards "&Cancelar" or "&Ajuda" skips the check, so the user can always leave a code
  // that would be refused.
  if (destino == kBtnCancelar || destino == kBtnAjuda) return true;
  int erro = Critica();
  // Zero or below is accepted, and so is the warning about company name and CNAE; any other code
  // keeps the focus in dbeCNAE.
  if (erro <= 0 || erro == kAvisoRazaoSocialECNAE) return true;
  MostraErroFoco(erro, kDbeCNAE, referencias_, interacao_);
  return false;
}

bool ModeloReclassificacao::ConsultaCNAE() {
  ConsultaCodigo consulta = ConsultaDeEscolha(TabelaConsulta::Cnae, codigo_);
  std::string codigo;
  if (!interacao_.ConsultaCodigoDescricao(consulta, codigo)) return false;
  // The chosen code is only trimmed and is not passed through `Define`'s digit and length check.
  codigo_ = Apara(codigo);
  interacao_.Foca(kBtnGravar);
  return true;
}

bool ModeloReclassificacao::Grava() {
  // A code whose class does not correspond is kept only if the user confirms. On refusal the field
  // is emptied, so "&Gravar" stays disabled until a new code is typed.
  if (!CnaeCorresponde(banco_, pedido_.cnaeAntigo, codigo_) &&
      !interacao_.PerguntaComTitulo("Atenção"_cp, kPerguntaCorrespondencia)) {
    codigo_.clear();
    interacao_.Foca(kDbeCNAE);
    return false;
  }
  // The same check as `Sai`, because the user can reach "&Gravar" without leaving dbeCNAE through
  // a checked path, for example through the lookup.
  if (int erro = Critica(); erro > 0 && erro != kAvisoRazaoSocialECNAE) {
    MostraErro(erro, referencias_, interacao_);
    return false;
  }
  GravaReclassificacao(banco_, pedido_.tipoIdentificador, pedido_.identificador,
                       pedido_.cnaeAntigo, codigo_);
  // `escolhido_` is set only after the store has returned, so an `ErroBanco` thrown by
  // `GravaReclassificacao` leaves it empty and `cancelado_` true.
  escolhido_ = codigo_;
  cancelado_ = false;
  return true;
}

void ModeloReclassificacao::Cancela() {
  interacao_.Mensagem(TipoMensagem::Atencao,
                      "Análise do arquivo cancelada."_cp);
  cancelado_ = true;
}

}  // namespace quv
