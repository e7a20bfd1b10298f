#pragma once

#include <QDialog>

#include "data/QuvDataModule.h"
#include "registers/modelo_importacao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// "Importar Movimentações" (or "Importar Acertos") over ModeloImportacao:
// the CSV file chosen or typed, its columns matched to the register's
// fields (a field can be chosen by hand for each column), a preview of the
// first rows, the establishment for the whole file, the answers to the
// register's questions and the mode, the check, the import after a
// confirmation, and the refusals listed, previewed as a report (saved as
// PDF there) or saved as CSV.
class TImportaMovimentos : public QDialog {
  Q_OBJECT

 public:
  // `dados` must outlive the window.
  TImportaMovimentos(quv::TipoCadastro tipo, quv::TDataMod& dados,
                     quv::MesDoCadastro mes, QWidget* pai = nullptr);

 protected:
  // Enter in the file's field reads the file; on a button it presses it.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* MontaArquivo();
  QWidget* MontaColunas();
  QWidget* MontaEscolhas();
  QWidget* MontaBotoes();
  void Le();
  void EscolheArquivo();
  void MostraColunas();
  void MostraPrevia();
  void MostraRecusas();
  void ColunaEscolhida(int indice, int escolha);
  void CopiaEscolhas();
  void Conferir();
  void Importar();
  void Visualizar();
  void SalvarCSV();
  void Atualiza();

  quv::TDataMod& dados_;
  quv::MesDoCadastro mes_;
  quv::ModeloImportacao modelo_;
  std::vector<quv::ColunaMapeada> opcoes_;  // the choices of each combo

  QLineEdit* edArquivo_ = nullptr;
  QLabel* lblDescricao_ = nullptr;
  QComboBox* cbEstabelecimento_ = nullptr;
  QTabWidget* abas_ = nullptr;
  QTableWidget* gridColunas_ = nullptr;
  QTableWidget* gridPrevia_ = nullptr;
  QTableWidget* gridRecusas_ = nullptr;
  QCheckBox* chkNovoRegistro_ = nullptr;
  QCheckBox* chkIdade_ = nullptr;
  QCheckBox* chkSalario_ = nullptr;
  QCheckBox* chkMetade_ = nullptr;
  QRadioButton* rbTodas_ = nullptr;
  QRadioButton* rbCorretas_ = nullptr;
  QLabel* lblResultado_ = nullptr;
  QPushButton* btnConferir_ = nullptr;
  QPushButton* btnImportar_ = nullptr;
  QPushButton* btnVisualizar_ = nullptr;
  QPushButton* btnSalvarCSV_ = nullptr;
};
