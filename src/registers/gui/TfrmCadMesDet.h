#pragma once

#include <QDialog>
#include <QStackedWidget>
#include <array>
#include <map>
#include <string>

#include "data/QuvDataModule.h"
#include "gui/interacao_qt.h"
#include "registers/ModeloMesDet.h"
#include "registers/posicao_cadastro.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

// The master-detail window of the movement and correction registers over
// ModeloMesDet: the establishment panel (pnlDadosPai), the commands
// (pnlBotoes), the list (pnlGrid, dbgridDadosFilho) and the data panel
// (pnlDadosFilho) sharing one place, and the closing panel (pnlBtns).
// Fields carry the model's component names; a field is checked when left
// forward, Enter moves on, F8 opens a field's lookup.
class TfrmCadMesDet : public QDialog {
  Q_OBJECT

 public:
  // `dados` must outlive the window; `consulta` answers the code lookups.
  TfrmCadMesDet(quv::TipoCadastro tipo, quv::TDataMod& dados,
                quv::MesDoCadastro mes, ConsultaCodigoQt consulta,
                QWidget* pai = nullptr);

  // Stops following the focus before the fields go.
  ~TfrmCadMesDet() override;

  // Esc: cancels the row in hand, or closes from the list.
  void reject() override;

  // Opens the establishment of the position, when it has a stock row in
  // force, with the row of its PIS/PASEP selected.
  void VaiPara(const quv::PosicaoCadastro& posicao);

 private:
  QWidget* MontaEstabelecimento();
  QWidget* MontaComandos();
  QWidget* MontaLista();
  QWidget* MontaDados();
  QWidget* MontaFechamento();
  QWidget* Grupo(quv::CampoMov campo);
  void OrdenaTab();
  // Shows the model's state: fields, enabled controls, panel in front,
  // list and establishment; then gives the focus the model asked for.
  void Mostra();
  // After a step: a refusal's message, the model's state, and the focus
  // back on the refused field.
  void MostraDesfecho(const quv::Aceite& aceite);
  // Focuses the named control when it is enabled.
  void Foca(const std::string& nome);
  void MostraCampos();
  void MostraEstabelecimento();
  void MostraLista();
  void Editado(quv::CampoMov campo);
  void FocoMudou(QWidget* anterior, QWidget* atual);
  bool CampoDe(const QWidget* controle, quv::CampoMov& campo) const;
  void Executa(const std::function<quv::Aceite()>& comando);
  void Consulta(quv::CampoMov campo);
  void ConsultaEstabelecimento();
  void EscolheTipo(const char* tipo);
  void Grava();

  InteracaoQt interacao_;
  quv::ModeloMesDet modelo_;
  std::array<QWidget*, quv::kNumCamposMov> grupos_{};
  std::array<QLineEdit*, quv::kNumCamposMov> edits_{};
  std::array<QButtonGroup*, quv::kNumCamposMov> opcoes_{};
  std::map<quv::CampoMov, QLabel*> descricoes_;
  std::map<quv::CampoMov, QToolButton*> botoesConsulta_;
  std::map<std::string, QWidget*> controles_;  // by component name
  std::map<std::string, QLabel*> valoresEstab_;
  QRadioButton* rdbCNPJ_ = nullptr;
  QRadioButton* rdbCEI_ = nullptr;
  QLineEdit* identificador_ = nullptr;
  QToolButton* spbConsEstab_ = nullptr;
  QStackedWidget* frente_ = nullptr;
  QTableWidget* grade_ = nullptr;
  QWidget* explicacaoSalario_ = nullptr;
  bool conferindo_ = false;
  bool saidaRecusada_ = false;  // a refused exit swallows the button's click
};
