#pragma once

#include <QDialog>
#include <array>

#include "data/QuvDataModule.h"
#include "gui/interacao_qt.h"
#include "params/ModeloParametros.h"
#include "params/configuracao.h"
#include "params/parametros_sistema.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Atualizar Parâmetros": the fields of ModeloParametros in tab order, each
// in its framed group and named as the model names it, the identifier type
// (rdbCGC, rdbCEI), the UF lookup button spduf, "&Gravar" (enabled while
// every required field is filled), "&Fechar" and "&Ajuda". A field is
// checked by the model when left forward; Enter moves on; F8 in meduf opens
// the UF lookup. Closes with OK after a save.
class Ttelaparametros : public QDialog {
  Q_OBJECT

 public:
  // Every reference must outlive the window; `parametros` is reloaded by a
  // save. `consulta` answers the UF lookup.
  Ttelaparametros(quv::TDataMod& dados, const quv::Configuracao& configuracao,
                  quv::ParametrosSistema& parametros, ConsultaCodigoQt consulta,
                  QWidget* pai = nullptr);
  ~Ttelaparametros() override;

  // "&Fechar" (also Esc): asks about unsaved changes through the model.
  void reject() override;

 private:
  QWidget* MontaCampos();
  QWidget* MontaBotoes();
  // Fields, type buttons and command buttons in the model's tab order.
  void OrdenaTab();
  // Puts the model's texts in the fields and re-evaluates "&Gravar".
  void Mostra();
  // A refusal's message box, then the focus back on its field.
  void Recusou(const quv::Aceite& aceite);
  // Focuses the named control.
  void Foca(const std::string& nome);
  // A typed change reaches the model; a refused one is undone.
  void Editado(quv::CampoParametros campo);
  void FocoMudou(QWidget* anterior, QWidget* atual);
  void EscolheTipo(const char* tipo);
  void ConsultaUF();
  void Grava();
  // The field's position in the model, or -1.
  int Indice(const QWidget* controle) const;

  InteracaoQt interacao_;
  quv::ModeloParametros modelo_;
  std::array<QLineEdit*, quv::kNumCamposParametros> campos_{};
  QRadioButton* rdbCGC_ = nullptr;
  QRadioButton* rdbCEI_ = nullptr;
  QToolButton* spduf_ = nullptr;
  QPushButton* btnGravar_ = nullptr;
  bool conferindo_ = false;
  bool saidaRecusada_ = false;  // a refused exit swallows the button's click
};
