#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "declaration/analise/dados_dialogos.h"

class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The list frame of the analyser's results: whatever a derived window puts
// above, a grid of rows and the buttons "C&onfirma" (OK) and "&Cancela".
class TfrmMostra : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmMostra(QWidget* pai = nullptr);

 protected:
  // Fills the grid: one caption per column, rows of texts (Windows-1252);
  // columns listed in `aDireita` are right-aligned.
  void Preenche(const QStringList& titulos,
                const std::vector<std::vector<std::string>>& linhas,
                const std::vector<int>& aDireita = {});

  // A button beside "C&onfirma" and "&Cancela", named for the tests.
  QPushButton* AdicionaBotao(const QString& texto, const char* nome);

  QVBoxLayout* topo_;  // derived windows put their texts here
  QTableWidget* grdLista_;

 private:
  QHBoxLayout* botoes_;
};

// One confirmation list: its category's title as the caption and its
// visible columns.
class TMostraConfirmacao : public TfrmMostra {
  Q_OBJECT

 public:
  explicit TMostraConfirmacao(const quv::ListaConfirmacao& lista,
                              QWidget* pai = nullptr);
};
