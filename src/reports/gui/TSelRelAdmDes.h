#pragma once

#include <QDialog>

#include "reports/selecao_rel.h"

class QLabel;
class QListWidget;
class QPushButton;

// "QUV - Seleciona Autorizados": the establishments of an admitted,
// dismissed or zero PIS/PASEP list to print, over its form model. The
// window only copies the marks to the model and shows what it answers.
class TSelRelAdmDes : public QDialog {
  Q_OBJECT

 public:
  // The model must outlive the window.
  explicit TSelRelAdmDes(quv::ModeloSelRelAdmDes& modelo,
                         QWidget* pai = nullptr);

 protected:
  // The caption of the kind of list, as the window becomes active.
  void showEvent(QShowEvent* evento) override;

 private:
  // Marks of the list, counts, toggle caption and "Visualizar" from the
  // model.
  void Atualiza();

  quv::ModeloSelRelAdmDes& modelo_;
  QListWidget* chec1_ = nullptr;
  QLabel* listados_ = nullptr;
  QLabel* selecionados_ = nullptr;
  QPushButton* btnSeleciona_ = nullptr;
  QPushButton* btnImprimir_ = nullptr;
  bool atualizando_ = false;
};
