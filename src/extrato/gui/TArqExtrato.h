#pragma once

#include <QDialog>

#include "extrato/modelo_extrato.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// "Impressão do Extrato": the establishments of the extract taken in, to
// mark and preview or print. A thin view over ModeloArqExtrato.
class TArqExtrato : public QDialog {
  Q_OBJECT

 public:
  explicit TArqExtrato(quv::Banco& banco, QWidget* pai = nullptr);

 private:
  QWidget* MontaLocalizar();
  QWidget* MontaBotoes();
  // Copies the model's list, counters and enabled buttons to the widgets.
  void Atualiza();
  void FormShow();
  void Rd_TipoClick(quv::TipoLocalizacao tipo);
  void id_estabChange();
  void BtnLocalizarClick();
  void ChkL_EstabClickCheck(QListWidgetItem* item);
  void MarcaTodos(bool marcado);
  void BtnVisualizarClick();
  void BtnImprimirClick();

  quv::ModeloArqExtrato modelo_;
  QLabel* panAutor_ = nullptr;
  QRadioButton* rdCNPJ_ = nullptr;
  QRadioButton* rdCEI_ = nullptr;
  QLineEdit* idEstab_ = nullptr;
  QPushButton* btnLocalizar_ = nullptr;
  QListWidget* chkLEstab_ = nullptr;
  QPushButton* btnVisualizar_ = nullptr;
  QPushButton* btnMarcar_ = nullptr;
  QPushButton* btnDesmarcar_ = nullptr;
  QPushButton* btnImprimir_ = nullptr;
  QPushButton* btnSair_ = nullptr;
  QLabel* panList_ = nullptr;
  QLabel* panSel_ = nullptr;
  bool atualizando_ = false;
};
