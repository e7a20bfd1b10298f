#pragma once

#include <QDialog>
#include <string>

#include "reclass/modelo_reclassificacao.h"
#include "rules/interacao.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The interaction to give the reclassification model: everything goes to
// `base`, except that its one question (a code that does not correspond to
// the old class) is asked under the caption "Atenção".
class InteracaoReclassificacao : public quv::Interacao {
 public:
  // `base` must outlive it; `pai` owns the question box.
  InteracaoReclassificacao(quv::Interacao& base, QWidget* pai)
      : base_(base), pai_(pai) {}

  void Mensagem(quv::TipoMensagem tipo, const std::string& texto) override {
    base_.Mensagem(tipo, texto);
  }
  bool Pergunta(const std::string& texto) override;
  void Foca(const std::string& campo) override { base_.Foca(campo); }
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override {
    return base_.SelecionaDiretorio(titulo, inicial, pasta);
  }
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo& consulta,
                               std::string& codigo) override {
    return base_.ConsultaCodigoDescricao(consulta, codigo);
  }
  void ImprimeRelatorio(const quv::Relatorio& relatorio) override {
    base_.ImprimeRelatorio(relatorio);
  }

 private:
  quv::Interacao& base_;
  QWidget* pai_;
};

// The reclassification window: the establishment with its old CNAE 1.x
// class and the new CNAE 2.0 code typed in dbeCNAE, checked on leaving,
// with its lookup, "&Gravar" and "&Cancelar". A thin view over the model.
class TfrmReclassificacao : public QDialog {
  Q_OBJECT

 public:
  // The model must outlive the window.
  explicit TfrmReclassificacao(quv::ModeloReclassificacao& modelo,
                               QWidget* pai = nullptr);

  // Shows the window modally; true with the stored seven-digit code.
  bool Reclassifica(std::string& cnae20);

  // Esc or closing counts as "&Cancelar".
  void reject() override;

 private:
  // Builds the groups, the buttons and the check on leaving dbeCNAE.
  void Monta();
  // A text typed in dbeCNAE: kept when the mask takes it.
  void Digitado(const QString& texto);
  // The new code's description and whether "&Gravar" is enabled.
  void Atualiza();
  // "&Gravar": the model stores the code and the window closes.
  void Gravar();

  quv::ModeloReclassificacao& modelo_;
  QLineEdit* dbeCNAE_;
  QLabel* lblDescricaoNova_;
  QToolButton* spbtnSeleCNAE_;
  QPushButton* btnGravar_;
  QPushButton* btnCancelar_;
  QPushButton* btnAjuda_;
  bool saindo_ = false;
};
