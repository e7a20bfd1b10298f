#pragma once

#include <string>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "data/banco.h"
#include "reclass/correspondencia_cnae.h"
#include "reclass/pedido_reclassificacao.h"
#include "rules/referencias.h"

// The "Reclassificação para o novo código CNAE" window without its widgets:
// the establishment's labels, the new CNAE 2.0 code typed in dbeCNAE, its
// check on leaving the field, the lookup, and the "&Gravar" and "&Cancelar"
// buttons; the window binds its widgets to it. Texts are Windows-1252.

namespace quv {

class ModeloReclassificacao {
 public:
  // Component names of the window's controls, in tab order.
  static constexpr const char* kDbeCNAE = "dbeCNAE";
  static constexpr const char* kSpbtnSeleCNAE = "spbtnSeleCNAE";
  static constexpr const char* kBtnGravar = "btnGravar";
  static constexpr const char* kBtnCancelar = "btnCancelar";
  static constexpr const char* kBtnAjuda = "btnAjuda";

  // The question "&Gravar" asks, under the caption "Atenção", when the new
  // code does not correspond to the old class.
  static constexpr const char* kPerguntaCorrespondencia =
      kPerguntaCorrespondenciaCnae;

  // Every reference must outlive the model; the request gives the labels,
  // the establishment and its old five-digit class.
  ModeloReclassificacao(Banco& banco, const Referencias& referencias,
                        Interacao& interacao, PedidoReclassificacao pedido);

  // The labels of the group "Dados do Estabelecimento".
  const PedidoReclassificacao& Pedido() const { return pedido_; }

  // Description of the old class in TABCNAE; empty when absent.
  std::string DescricaoDeclarada() const;

  // Description in TABCNAE20 of the code typed so far; empty when absent.
  std::string DescricaoNova() const;

  // The code as dbeCNAE holds it.
  const std::string& Codigo() const { return codigo_; }

  // Puts a typed text in dbeCNAE (mask "9999999"): false, leaving it as it
  // was, when the text holds a non-digit or more than seven digits.
  bool Define(const std::string& texto);

  // "&Gravar" is enabled: dbeCNAE holds more than six characters.
  bool GravarHabilitado() const { return codigo_.size() > 6; }

  // dbeCNAE loses the focus to the control named `destino`: unless it is
  // "&Cancelar" or "&Ajuda", the code is checked; false when it was refused
  // (the message was shown and the focus sent back).
  bool Sai(const std::string& destino);

  // The CNAE 2.0 lookup (spbtnSeleCNAE or F8): a chosen code is written in
  // dbeCNAE and the focus goes to "&Gravar". True when one was chosen.
  bool ConsultaCNAE();

  // "&Gravar": the correspondence question when the first four digits
  // changed and TabCnaeDePara does not pair the two classes, the code's
  // check, then the reclassification stored. True when stored (the window
  // closes); the chosen code is then Escolhido(). Throws ErroBanco when
  // the store fails.
  bool Grava();

  // "&Cancelar": shows "Análise do arquivo cancelada." and marks the
  // reclassification cancelled; nothing is stored.
  void Cancela();

  // Whether the window ended without a stored code (true until "&Gravar"
  // succeeds), and the seven-digit code it stored.
  bool Cancelado() const { return cancelado_; }
  const std::string& Escolhido() const { return escolhido_; }

 private:
  int Critica() const;

  Banco& banco_;
  const Referencias& referencias_;
  Interacao& interacao_;
  PedidoReclassificacao pedido_;
  std::string codigo_;
  std::string escolhido_;
  bool cancelado_ = true;
};

}  // namespace quv
