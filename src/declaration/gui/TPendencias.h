#pragma once

#include <QDialog>
#include <functional>

#include "data/QuvDataModule.h"
#include "declaration/pendencias/pendencias.h"
#include "params/parametros_sistema.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// "Pendências do Mês": the pending items of the competência in force in a
// tree (lvPendencias), one branch per establishment, each item with what
// to do, the selected item in full below the tree (lblDetalhe). A double
// click or Enter on an item opens its register at the
// row through `abre`; "&Atualizar" lists again, "&Fechar" closes, F1 and
// "A&juda" open the help page.
class TPendencias : public QDialog {
  Q_OBJECT

 public:
  // Opens the register of an item; the caller knows the register windows.
  using AbreCadastro = std::function<void(const quv::Pendencia&)>;

  // `dados` and `parametros` must outlive the window.
  TPendencias(quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
              AbreCadastro abre, QWidget* pai = nullptr);

  // Lists the pending items again.
  void Atualiza();

 private:
  void Ativado(QTreeWidgetItem* item);
  void MostraDetalhe(QTreeWidgetItem* item);

  quv::TDataMod& dados_;
  const quv::ParametrosSistema& parametros_;
  AbreCadastro abre_;
  quv::Pendencias pendencias_;
  QLabel* resumo_;
  QTreeWidget* lista_;
  QLabel* detalhe_;
};
