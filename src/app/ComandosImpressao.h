#pragma once

#include <functional>

#include "app/ContextoComandos.h"
#include "reports/relatorios_declaracao.h"

// Whether a movement report is of a declaration file the user chooses (the
// Relatórios menu) or of the register (the Gerador menu's reports, the
// corrections listing and the deactivated CBO list).
enum class OrigemRel { Arquivo, Cadastro };

// The main window's commands that print: the movement reports, the
// register's extract and the printer set-up. The context must outlive the
// commands.
class ComandosImpressao {
 public:
  explicit ComandosImpressao(ContextoComandos contexto);

  // The load runs under the progress window, the selection reports ask for
  // their establishments, and each part of the report is previewed in turn.
  std::function<void()> ComandoRelatorio(quv::RelatorioMov relatorio,
                                         quv::OrdemRel ordem, OrigemRel origem);
  // "Imprimir Extrato": the choice of the register's extract archive, its
  // intake and the extract window.
  std::function<void()> ComandoExtrato();
  // "Configurar Impressão": the printer dialog, whose choice the reports
  // use from then on.
  std::function<void()> ComandoConfiguraImpressao();

 private:
  // Previews each part of a printed report, or shows why there is none.
  void MostraSaida(const quv::SaidaRel& saida);

  ContextoComandos contexto_;
};
