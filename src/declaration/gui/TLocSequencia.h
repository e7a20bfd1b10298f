#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "declaration/consulta/localiza_registro.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// "Localiza Registro": the search mode ("Seqüência", "Identificador",
// "PIS/PASEP"), the field meInforme in a group captioned after the mode,
// the identifier type (rdbCNPJ, rdbCEI), "Busca do inicio do arquivo",
// "&Ok" (the default button), "&Fechar" and "&Ajuda". "&Ok" closes with
// the line found; a refusal shows its message and keeps the window open.
class TLocSequencia : public QDialog {
  Q_OBJECT

 public:
  // `linhas` (the file in hand) must outlive the window; `atual` is the
  // line the viewer shows, `ultimo` the last record line.
  TLocSequencia(const std::vector<std::string>& linhas, int atual, int ultimo,
                QWidget* pai = nullptr);

  // The line to show: the one found, or `atual` when closed otherwise.
  int Indice() const { return indice_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void EscolheModo(quv::ModoBusca modo);
  void EscolheTipo(const std::string& tipo);
  void Completa();
  void Ok();

  const std::vector<std::string>& linhas_;
  int atual_;
  int ultimo_;
  int indice_;
  quv::ModoBusca modo_ = quv::ModoBusca::Sequencia;
  std::string tipo_ = "1";
  QGroupBox* grpInforme_ = nullptr;
  QLineEdit* meInforme_ = nullptr;
  QRadioButton* rdbCNPJ_ = nullptr;
  QRadioButton* rdbCEI_ = nullptr;
  QCheckBox* chkInicio_ = nullptr;
};

// "Localiza Registro" over the file's lines: the index of the line to show
// (`atual` when nothing was found or the window was closed).
int LocalizaSequencia(const std::vector<std::string>& linhas, int atual,
                      int ultimo, QWidget* pai);
