/*
 * Provides the extract command: it picks an archive in the program's folder, loads it into the
 * database with the configured extract key, shows every message the load produced, and opens the
 * extract window when the load succeeded.
 */
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "app/TArqExtrato.h"
#include "app/TTelaApresentacao.h"
#include "base/arquivos.h"
#include "gui/interacao_qt.h"
#include "reports/extrato.h"

namespace {

// The open dialog of the extract archive; true with the chosen file.
bool EscolheArquivoExtrato(QWidget* pai, QString& arquivo) {
  QFileDialog dialogo(pai, QString(),
                      QFile::decodeName(quv::PastaDoPrograma().c_str()));
  dialogo.setObjectName("OpenDialog1");
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setNameFilter("Arquivo Extrato (*.zip*)");
  // Clearing QDir::CaseSensitive lets the name filter match regardless of letter case.
  dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
    return false;
  arquivo = dialogo.selectedFiles().first();
  return true;
}

}  // namespace

std::function<void()> TTelaApresentacao::ComandoExtrato() {
  return [this] {
    QString arquivo;
    if (!EscolheArquivoExtrato(this, arquivo)) return;
    // The chosen path is converted with QFile::encodeName into the local 8-bit form before being
    // passed on as a std::string.
    quv::ResultadoExtrato resultado = quv::ExtratoCarregaArquivo(
        dados_.banco(), QFile::encodeName(arquivo).toStdString(),
        configuracao_.chaveExtrato);
    // Every message is shown with the error caption, even when the archive still loaded. The
    // extract window opens only after the user has dismissed them all.
    for (const std::string& mensagem : resultado.mensagens)
      MostraMensagem(this, quv::TipoMensagem::Erro, mensagem);
    if (!resultado.Carregado()) return;
    TArqExtrato janela(dados_.banco(), this);
    janela.exec();
  };
}
