#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "data/QuvDataModule.h"
#include "gui/interacao_qt.h"
#include "registers/ModeloEstabelecimento.h"
#include "registers/posicao_cadastro.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Cadastro de Estabelecimento": the fields of ModeloEstabelecimento in tab
// order, each in its framed group and named as the model names it; the
// identifier type (rdbCGC, rdbCEI), the picker button spbtnConsEstab, the
// lookups spbtnUF and spbtnCNAE (also F8 in their fields), the size class
// rgpPorte with its explanation panel, the read-only totals, the questions
// rgpEncerra and rgpPrimeiraDecla, and the commands of the model's state.
// A field is checked by the model when it is left; Enter moves on.
class TQuvCadEstab : public QDialog {
  Q_OBJECT

 public:
  // The establishment picker: true with the stored identifier chosen.
  using EscolheEstab = std::function<bool(
      const std::string& tipo, std::string& identificador, QWidget* pai)>;

  // `competencia` (aaaamm) was released by the month guard; `dados` must
  // outlive the window. `consulta` answers the UF and CNAE lookups.
  TQuvCadEstab(quv::TDataMod& dados, int competencia, ConsultaCodigoQt consulta,
               EscolheEstab escolhe, QWidget* pai = nullptr);
  ~TQuvCadEstab() override;

  // Identifies the establishment of the position as the picker would: a
  // registered one is shown, another is offered for inclusion.
  void VaiPara(const quv::PosicaoCadastro& posicao);

 protected:
  // Esc: "&Cancelar" while an establishment is in hand, else "&Fechar".
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  QWidget* MontaIdentificacao();
  QWidget* MontaDados();
  QWidget* MontaTotais();
  QWidget* MontaQuestoes();
  QWidget* MontaBotoes();
  QGroupBox* MontaPorte();
  QLineEdit* NovoCampo(quv::CampoEstab campo, const char* mascara);
  void OrdenaTab();
  // Puts the model's texts, state and labels on the widgets.
  void Mostra();
  void Editado(quv::CampoEstab campo);
  void FocoMudou(QWidget* anterior, QWidget* atual);
  void Entrou(QWidget* anterior, QWidget* atual);
  // The model's name of a control: a radio item answers its group's name.
  std::string NomeNoModelo(const QWidget* controle) const;
  // The model's field of a control, or -1.
  int Indice(const QWidget* controle) const;
  void EscolheTipo(const char* tipo);
  void ConsultaEstab();
  void ConsultaUF();
  void ConsultaCNAE();
  void EscolhePorte(int item);
  void Comando(const std::function<quv::Aceite()>& acao);
  // Shows the model's state and then focuses the refused field, or the
  // control the model moved to (a field still disabled would refuse the
  // focus before).
  void Foca(const quv::Aceite& aceite);

  InteracaoQt interacao_;
  quv::ModeloEstabelecimento modelo_;
  EscolheEstab escolhe_;
  // The text fields; rgpPorte has radio items instead and stays null.
  std::array<QLineEdit*, quv::kNumCamposEstab> campos_{};
  QRadioButton* rdbCGC_ = nullptr;
  QRadioButton* rdbCEI_ = nullptr;
  QToolButton* spbtnConsEstab_ = nullptr;
  QToolButton* spbtnUF_ = nullptr;
  QToolButton* spbtnCNAE_ = nullptr;
  QLabel* lblDescCNAE_ = nullptr;
  QGroupBox* rgpPorte_ = nullptr;
  std::array<QRadioButton*, 4> portes_{};
  QWidget* pnlPorte_ = nullptr;
  QLabel* lblTituloPorte_ = nullptr;
  QLabel* lblTextoPorte_ = nullptr;
  QGroupBox* rgpEncerra_ = nullptr;
  QRadioButton* rdbEncerraSim_ = nullptr;
  QRadioButton* rdbEncerraNao_ = nullptr;
  QGroupBox* rgpPrimeiraDecla_ = nullptr;
  QRadioButton* rdbPrimeiraSim_ = nullptr;
  QRadioButton* rdbPrimeiraNao_ = nullptr;
  std::array<QLineEdit*, 3> totais_{};  // Adm., Desl., Último dia
  std::array<QLabel*, 3> rotulosTotais_{};
  QLabel* lblAutorizado_ = nullptr;
  QLabel* lblEncerrando_ = nullptr;
  QLabel* lblPrimeiraDecla_ = nullptr;
  bool conferindo_ = false;
  bool saidaRecusada_ = false;  // a refused exit swallows the button's click
};
