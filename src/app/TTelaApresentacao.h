#pragma once

#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/icones.h"
#include "backup/gui/TfrmCopiaSeguranca.h"
#include "data/QuvDataModule.h"
#include "declaration/gerador.h"
#include "params/configuracao.h"
#include "params/parametros_sistema.h"
#include "registers/campos_movimento.h"
#include "registers/consulta_codigo.h"
#include "registers/consulta_dv.h"
#include "registers/gui/interacao_janelas.h"
#include "reports/relatorios_declaracao.h"

class QAction;
class QMenu;
class QToolButton;
class QHBoxLayout;

// The main window "QUV Windows": the menu with every command, the tool
// panel Panel1 with the command buttons and the competência in force, the
// minimum wage and the date of the system, over the program's background.
// Commands whose windows the program does not have yet stay disabled.
class TTelaApresentacao : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the parameters; `dados` and `configuracao` must outlive the window.
  TTelaApresentacao(quv::TDataMod& dados, const quv::Configuracao& configuracao,
                    QWidget* parent = nullptr);

  // Reads the parameters again and writes the three labels.
  void CarregaParametros();

  const quv::ParametrosSistema& parametros() const { return parametros_; }

  // The checks of the first activation: an incomplete declarant opens the
  // presentation and the parameters windows, converted CBO codes are
  // announced and the date of the computer is confirmed. False when the
  // user left one of them without confirming. Runs once; later calls
  // answer true at once.
  bool PrimeiraAtivacao();

  // What showing the window does: the download item appears, with the
  // notice of a newer version, from the settings' announcement day on.
  void AvisaNovaVersao();

  // Why the program ends when the parameters of a new database were not
  // saved.
  static const char* const kMensagemSemParametros;

 protected:
  // The first time: the new-version notice, then the first activation's
  // checks, closing the window when they fail.
  void showEvent(QShowEvent* evento) override;
  // Closes the database.
  void closeEvent(QCloseEvent* evento) override;

 private:
  // Builders of the menu and the tool panel; MontaPar makes one title over
  // its value label.
  void MontaMenu();
  void MontaMenuGerador();
  void MontaMenuAcerto();
  void MontaMenuFerramentas();
  void MontaRelatoriosGerador(QMenu* menu);
  void MontaRelatoriosArquivo(QMenu* menu);
  QWidget* MontaPainel();
  QWidget* MontaPar(const QString& titulo, QLabel*& valor, const QString& nome);
  // Makes the action run `comando`, or disables it when there is none.
  QAction* Liga(QAction* acao, std::function<void()> comando);
  // A menu item running `comando`, disabled when there is none.
  QAction* Item(QMenu* menu, const QString& texto,
                std::function<void()> comando = {});
  // A tool button running `comando` (disabled when there is none), held
  // down while the command runs.
  void Botao(QHBoxLayout* linha, Icone icone, const char* nome,
             const QString& dica, std::function<void()> comando = {});

  // Commands that open the windows of other parts of the program.
  std::function<void()> ComandoAnalisador();
  std::function<void()> ComandoConsulta();
  std::function<void()> ComandoConverteLayout();
  std::function<void()> ComandoUnifica();
  // Analyses the lines corrected in the file viewer of `arquivo`.
  void AnalisaCorrigido(const std::vector<std::string>& linhas,
                        const QString& arquivo);
  std::function<void()> ComandoParametros();
  std::function<void()> ComandoDV(quv::RotuloDV rotulo);
  std::function<void()> ComandoCodigo(quv::TabelaConsulta tabela);
  std::function<void()> ComandoCopia(ModoCopia modo);
  std::function<void()> ComandoEstabelecimentos();
  std::function<void()> ComandoCadastro(quv::TipoCadastro tipo);
  // "Gerar Arquivo DOVRA" / "Gerar Arquivo Acerto": generation, the question
  // whether to analyse now and the analysis window.
  std::function<void()> ComandoGeraArquivo(quv::TipoGeracao tipo);
  // "Imprimir Extrato": the choice of the register's extract archive, its
  // intake and the extract window.
  std::function<void()> ComandoExtrato();

  // Movement reports: of a declaration file the user chooses (the
  // Relatórios menu) or of the register (the Gerador menu's reports, the
  // corrections listing and the deactivated CBO list). The load runs under
  // the progress window, the selection reports ask for their
  // establishments, and each part of the report is previewed in turn.
  std::function<void()> ComandoRelatorio(quv::RelatorioMov relatorio,
                                         quv::OrdemRel ordem, bool doArquivo);
  // The two items of a submenu of report orders.
  void Ordens(QMenu* menu, const QString& titulo, const QString& primeira,
              const QString& segunda, quv::RelatorioMov relatorio,
              bool doArquivo);

  // Commands of the main window itself. AbreGerador runs the month guard
  // when the Gerador menu opens.
  void AbreGerador();
  void Transmitir();
  void Download();
  // Opens a web page in the desktop's browser; on failure shows the error.
  void AbrePagina(const std::string& endereco, const char* mensagemFalha);
  void ConfiguraImpressao();
  void Ajuda();
  void Sobre();

  // Windows of the first activation; each true when confirmed.
  bool Apresentacao();
  bool Parametros();
  bool DataHoje();
  // The parameters window the program cannot start without: when it closes
  // unsaved, says so and answers false.
  bool ParametrosIniciais();

  quv::TDataMod& dados_;
  const quv::Configuracao& configuracao_;
  quv::ParametrosSistema parametros_;
  InteracaoJanelas interacao_;
  bool ativado_ = false;
  bool mostrado_ = false;
  QAction* downloadNovaVersao_ = nullptr;
  QLabel* lblCompetencia_ = nullptr;
  QLabel* lblSalMin_ = nullptr;
  QLabel* lblDataSistema_ = nullptr;
};
