#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "declaration/consulta/ModeloConsultaArquivo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// "Consulta Arquivo": the records of a declaration file one at a time, in
// the panel of their type (A, B, C/X), over ModeloConsultaArquivo. The
// window only copies texts in and out and follows the focus; every check,
// write-back and question is the model's.
class TConsArq : public QDialog {
  Q_OBJECT

 public:
  // The record search: the line to show, given the lines, the current and
  // the last index.
  using Localiza =
      std::function<int(const std::vector<std::string>&, int, int)>;
  // The analysis of the corrected lines, asked for on closing.
  using Analisa = std::function<void(const std::vector<std::string>& linhas,
                                     const std::string& nome)>;

  // `modelo` (already loaded) must outlive the window.
  TConsArq(quv::ModeloConsultaArquivo& modelo, Localiza localiza,
           Analisa analisa, QWidget* pai = nullptr);
  ~TConsArq() override;

 protected:
  void reject() override;  // Esc closes as "&Fechar" does

 private:
  struct Controle {
    quv::CampoConsulta campo;
    QLineEdit* linha = nullptr;
    QComboBox* escolha = nullptr;
    QLabel* legenda = nullptr;
    QLabel* descricao = nullptr;
    QToolButton* consulta = nullptr;
  };

  void Monta();
  QWidget* MontaCabecalho();
  // A panel in its scroll area; the movement's with the pay help under it.
  QWidget* MontaPagina(quv::PainelConsulta painel, const char* nome);
  QWidget* MontaPainel(quv::PainelConsulta painel, const char* nome);
  QWidget* MontaBotoes();
  QWidget* MontaAjudaSalario();
  void Liga(Controle& controle);
  QWidget* Editor(const Controle& controle) const;
  void Mostra();
  void MostraControle(const Controle& controle);
  // The focus is in a data field (a field's exit is pending).
  bool FocoEmCampo() const;
  void FocoMudou(QWidget* anterior, QWidget* atual);
  // Typed text (Windows-1252) into the model.
  void Edita(quv::CampoConsulta campo, const std::string& texto);
  void Pesquisa(quv::CampoConsulta campo);
  bool Comando();
  void Fechar();

  quv::ModeloConsultaArquivo& modelo_;
  Localiza localiza_;
  Analisa analisa_;
  std::map<quv::CampoConsulta, Controle> controles_;
  std::map<quv::PainelConsulta, QWidget*> paineis_;
  std::map<quv::PainelConsulta, QWidget*> paginas_;  // the panels' scrolls
  std::map<quv::PainelConsulta, QLabel*> identificadores_;
  QStackedWidget* pilha_ = nullptr;
  QLabel* lblTotalEstab_ = nullptr;
  QLabel* lblTotalMov_ = nullptr;
  QLabel* lblSequencia_ = nullptr;
  QLabel* lblCompetencia_ = nullptr;
  QGroupBox* grpCompetencia_ = nullptr;
  QLabel* lblTipoArquivo_ = nullptr;
  QLabel* lblNomeArquivo_ = nullptr;
  QLabel* lblRazaoEstab_ = nullptr;
  QLabel* lblPis_ = nullptr;
  QWidget* ajudaSalario_ = nullptr;
  QPushButton* btnProximo_ = nullptr;
  QPushButton* btnAnterior_ = nullptr;
  QPushButton* btnGravar_ = nullptr;
  bool mostrando_ = false;
  bool recusou_ = false;  // the last field exit was refused
  bool saindo_ = false;   // a field exit is running
  bool fechando_ = false;
};

// Opens the file viewer modally over the lines the model holds.
void MostraConsultaArquivo(quv::ModeloConsultaArquivo& modelo,
                           TConsArq::Localiza localiza,
                           TConsArq::Analisa analisa, QWidget* pai);
