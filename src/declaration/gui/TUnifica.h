#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "base/progresso.h"
#include "data/QuvDataModule.h"
#include "declaration/gui/InteracaoAnaliseQt.h"
#include "declaration/unificacao/interacao_unificacao.h"
#include "declaration/unificacao/unificacao.h"
#include "params/parametros_sistema.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// What the unification window leaves to its caller: the choice of each
// file and the analysis of the unified lines.
struct AcoesUnificacao {
  std::function<bool(QString& arquivo)> seleciona;
  std::function<void(quv::ResultadoUnificacao& resultado)> analisa;
};

// "Unificação de Arquivos": the quantity of files, the panel of the file in
// hand (name, sequence ii/NN, its record A's totals and its lines), the
// progress bar, and "&Unificar", enabled while the quantity is above 1. The
// window answers what the unification asks; the analyser's dialogs it
// shares are those of the analysis. It closes once the unified lines went
// to the analysis, the user cancelled, or establishments must be
// registered first; a refused or unreadable file leaves it open for
// another try.
class TUnifica : public QDialog,
                 public quv::InteracaoUnificacao,
                 public quv::Progresso {
  Q_OBJECT

 public:
  // `dados` and `parametros` must outlive the window.
  TUnifica(quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
           AcoesUnificacao acoes, ConsultaCodigoQt consulta,
           QWidget* pai = nullptr);

  // The declarant dialog before the window shows; false when the user did
  // not confirm it.
  bool ConfirmaDeclarante();

  bool ConfirmaDadosRegA(const std::string& titulo, const std::string& mensagem,
                         quv::BlocoDeclarante& bloco) override;
  bool SelecionaArquivoUnificacao(const std::string& aviso,
                                  std::string& caminho) override;
  void AtualizaPainelUnificacao(const quv::PainelUnificacao& painel) override;
  bool ConfirmaRegB(const std::string& tipo, const std::string& identificador,
                    const quv::DadosRegB& dados, std::string& numero) override;
  bool AnalisaUnificado() override;

  void Rotulo(const std::string& texto) override;
  void Barra(long posicao, long maximo) override;

 private:
  void Monta();
  QLabel* Valor(const char* nome);
  // The quantity typed, 0 when the field is empty.
  int Quantidade() const;
  void HabilitaUnificar();
  void Unificar();

  quv::TDataMod& dados_;
  quv::ParametrosSistema parametros_;
  AcoesUnificacao acoes_;
  quv::LinhasArquivo semLinhas_;  // the shared dialogs need no file
  InteracaoAnaliseQt interacao_;
  QLineEdit* edQtdArquivos_;
  QLabel* lblNomeArquivo_;
  QLabel* lblSequencia_;
  QLabel* lblTotEstab_;
  QLabel* lblTotMov_;
  QLabel* lblTotRegistros_;
  QProgressBar* pbProgresso_;
  QPushButton* btnUnificar_;
};

// "&Unificar Arquivos": the declarant dialog, then the unification window
// over `pai`; the unified lines are analysed in the analysis window.
void MostraUnificacao(quv::TDataMod& dados,
                      const quv::ParametrosSistema& parametros,
                      std::function<bool(QString& arquivo)> seleciona,
                      ConsultaCodigoQt consulta, QWidget* pai);
