#pragma once

#include <QMainWindow>
#include <functional>

#include "app/ComandosArquivo.h"
#include "app/ComandosCadastro.h"
#include "app/ComandosImpressao.h"
#include "app/ComandosPrograma.h"
#include "app/ContextoComandos.h"
#include "app/VerificacoesIniciais.h"
#include "data/QuvDataModule.h"
#include "params/configuracao.h"
#include "params/parametros_sistema.h"
#include "registers/gui/interacao_janelas.h"

class QAction;
class QMenu;
class PainelFerramentas;

// The main window "QUV Windows": the menu with every command, the tool
// panel Panel1 with the command buttons and the competência in force, the
// minimum wage and the date of the system, over the program's background.
// It owns the parameters in force and the commands, which open their
// windows over it.
class TTelaApresentacao : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the parameters; `dados` and `configuracao` must outlive the window.
  TTelaApresentacao(quv::TDataMod& dados, const quv::Configuracao& configuracao,
                    QWidget* parent = nullptr);

  // Reads the parameters again and writes the three labels.
  void CarregaParametros();

  const quv::ParametrosSistema& parametros() const { return parametros_; }

  // The checks of the first activation (VerificacoesIniciais); false when
  // the user left one of them without confirming. Runs once; later calls
  // answer true at once.
  bool PrimeiraAtivacao();

  // What showing the window does: the download item appears, with the
  // notice of a newer version, from the settings' announcement day on.
  void AvisaNovaVersao();

 protected:
  // The first time: the new-version notice, then the first activation's
  // checks, closing the window when they fail.
  void showEvent(QShowEvent* evento) override;
  // Closes the database.
  void closeEvent(QCloseEvent* evento) override;

 private:
  // What the commands and the checks work on: this window's pieces.
  ContextoComandos Contexto();

  // The menu and the tool panel, each item and button wired to its
  // command (TTelaApresentacao_monta.cpp).
  void MontaMenu();
  void MontaMenuGerador();
  void MontaMenuAcerto();
  void MontaMenuFerramentas();
  void MontaRelatoriosGerador(QMenu* menu);
  void MontaRelatoriosArquivo(QMenu* menu);
  PainelFerramentas* MontaPainel();
  // Makes the action run `comando`, or disables it when there is none.
  QAction* Liga(QAction* acao, std::function<void()> comando);
  // A menu item running `comando`, disabled when there is none.
  QAction* Item(QMenu* menu, const QString& texto,
                std::function<void()> comando = {});
  // The two items of a submenu of report orders.
  void Ordens(QMenu* menu, const QString& titulo, const QString& primeira,
              const QString& segunda, quv::RelatorioMov relatorio,
              OrigemRel origem);

  quv::TDataMod& dados_;
  const quv::Configuracao& configuracao_;
  quv::ParametrosSistema parametros_;
  InteracaoJanelas interacao_;
  ComandosCadastro cadastro_;
  ComandosArquivo arquivo_;
  ComandosImpressao impressao_;
  ComandosPrograma programa_;
  VerificacoesIniciais verificacoes_;
  bool mostrado_ = false;
  QAction* downloadNovaVersao_ = nullptr;
  PainelFerramentas* painel_ = nullptr;
};
