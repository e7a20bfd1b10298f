/*
 * Runs the main window's commands that need no window of their own. These are the generator menu,
 * which may start a new month, the two configured web pages opened in the system browser, printer
 * setup, help and the About box. Errors go to the user through interacao_. A printer accepted in
 * the setup dialog is stored for the reports printed later.
 */
#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include "app/TTelaApresentacao.h"
#include "app/TfrmSobre.h"
#include "base/literal_cp1252.h"
#include "gui/ajuda.h"
#include "gui/texto_qt.h"
#include "params/competencia.h"
#include "reports/gui/impressora_escolhida.h"

using quv::operator""_cp;

void TTelaApresentacao::AbreGerador() {
  // Opening the menu may begin a new month; the answer itself is not used.
  quv::LiberaCompetencia(dados_.banco(), parametros_, parametros_.Competencia,
                         quv::TipoCadastro::Movimento, interacao_);
}

void TTelaApresentacao::AbrePagina(const std::string& endereco,
                                   const char* mensagemFalha) {
  const QUrl url(DoCp1252(endereco));
  // Because || stops early, openUrl is tried only for a valid, non-empty address. An invalid
  // address, an empty one or a refused launch all give the same message.
  if (!url.isValid() || url.isEmpty() || !QDesktopServices::openUrl(url))
    interacao_.Mensagem(quv::TipoMensagem::Erro, mensagemFalha);
}

void TTelaApresentacao::Transmitir() {
  AbrePagina(configuracao_.paginaTransmissao,
             "Não foi possível localizar a página do DOVRA Web.\r"_cp
             "Transmissão CANCELADA."_cp);
}

void TTelaApresentacao::Download() {
  AbrePagina(configuracao_.paginaDownload,
             "Não foi possível localizar a página para download do "_cp
             "QUV.\rDOWNLOAD CANCELADO.");
}

void TTelaApresentacao::ConfiguraImpressao() {
  // Checked before a QPrinter is built, so the dialog never opens on a machine without printers.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    interacao_.Mensagem(quv::TipoMensagem::Erro,
                        "Nenhuma impressora instalada");
    return;
  }
  QPrinter impressora;
  // The dialog starts from the printer stored earlier, not from the system default.
  UsaImpressoraEscolhida(impressora);
  QPrintDialog dialogo(&impressora, this);
  dialogo.setObjectName("prndlg");
  // Only an accepted dialog replaces the stored printer. Cancelling keeps the earlier choice.
  if (dialogo.exec() == QDialog::Accepted)
    GuardaImpressoraEscolhida(impressora);
}

void TTelaApresentacao::Ajuda() { MostraAjuda(kAjudaConteudo, this); }

void TTelaApresentacao::Sobre() {
  // The version and both page addresses are kept in Windows-1252 and converted before they reach
  // the box.
  TfrmSobre sobre(DoCp1252(parametros_.Versao),
                  DoCp1252(configuracao_.paginaInformacao1),
                  DoCp1252(configuracao_.paginaInformacao2), this);
  sobre.exec();
}
