#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/ContextoComandos.h"
#include "declaration/geracao/gerador.h"
#include "gui/interacao_qt.h"

// The main window's commands over declaration files: the analyser, the file
// viewer, the unification, the layout conversion of a correction file and
// the generation of the DOVRA and correction files, each ending, when the
// user asks, in the analysis window. The context must outlive the commands.
class ComandosArquivo {
 public:
  explicit ComandosArquivo(ContextoComandos contexto);

  std::function<void()> ComandoAnalisador();
  // "Consulta": the file viewer, whose corrected lines can be analysed.
  std::function<void()> ComandoConsulta();
  std::function<void()> ComandoUnifica();
  std::function<void()> ComandoConverteLayout();
  // "Gerar Arquivo DOVRA" / "Gerar Arquivo Acerto": generation, the question
  // whether to analyse now and the analysis window.
  // A refused DOVRA file offers the month's pending items.
  std::function<void()> ComandoGeraArquivo(quv::TipoGeracao tipo);
  // "Pendências do Mês": what blocks generating the month's file.
  std::function<void()> ComandoPendencias();

 private:
  // Analyses the lines corrected in the file viewer of `arquivo`.
  void AnalisaCorrigido(const std::vector<std::string>& linhas,
                        const QString& arquivo);
  // Asks whether to analyse the lines just made; No shows the cancellation.
  bool AnalisaAgora();
  // The code chooser of the windows these commands open.
  ConsultaCodigoQt ConsultaCodigos() const;

  ContextoComandos contexto_;
};
