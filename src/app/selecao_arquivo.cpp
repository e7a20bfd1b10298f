/*
 * Chooses the declaration file to open. SelecionaArquivoDeclaracao first looks for a floppy drive
 * with a medium, trying A: and then B:, and on one lets SelecionaArquivoNaPasta take the only
 * "*.m*" file or open the dialog there. Otherwise it opens DialogoArquivoDeclaracao on the
 * program's initial folder. Every path answered uses the platform's native separators.
 */
#include "app/selecao_arquivo.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "base/arquivos.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Whether the drive's size can be read, with the system's critical-error
// pop-ups ("no disk in drive") suppressed while asking.
bool UnidadeComMidia([[maybe_unused]] char letra) {
#ifdef Q_OS_WIN
  // Critical-error pop-ups are suppressed only for this query; the previous mode is put back
  // before returning.
  const UINT anterior = SetErrorMode(SEM_FAILCRITICALERRORS);
  // The drive's root as a wide string, "A:\" for 'A'.
  const wchar_t raiz[] = {wchar_t(letra), L':', L'\\', 0};
  ULARGE_INTEGER livre, total, totalLivre;
  const bool tem = GetDiskFreeSpaceExW(raiz, &livre, &total, &totalLivre);
  SetErrorMode(anterior);
  return tem;
#else
  // Without drive letters no drive is ever reported, so the caller goes straight to the dialog.
  return false;
#endif
}

}  // namespace

QString PastaDisqueteComMidia() {
  for (char letra : {'A', 'B'})
    if (UnidadeComMidia(letra)) return QString("%1:/").arg(letra);
  return {};
}

bool DialogoArquivoDeclaracao(QWidget* pai, const QString& pasta,
                              QString& arquivo) {
  QFileDialog dialogo(pai, QString(), pasta);
  dialogo.setObjectName("OpenDialog1");
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setNameFilters(QString(kFiltroDeclaracao).split(";;"));
  // Clearing CaseSensitive lets "*.m*" match "*.M01" as well.
  dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
  if (dialogo.exec() != QDialog::Accepted) return false;
  const QStringList escolhidos = dialogo.selectedFiles();
  if (escolhidos.isEmpty()) return false;
  arquivo = QDir::toNativeSeparators(escolhidos.first());
  return true;
}

bool SelecionaArquivoNaPasta(QWidget* pai, const QString& pasta,
                             QString& arquivo) {
  const QDir disco(pasta);
  const QStringList declaracoes =
      disco.entryList({"*.m*"}, QDir::Files | QDir::Hidden);
  // Exactly one candidate is taken without asking.
  if (declaracoes.size() == 1) {
    arquivo = QDir::toNativeSeparators(disco.filePath(declaracoes.first()));
    return true;
  }
  // The error appears only when the folder holds no file at all; other files, or several
  // candidates, lead to the dialog.
  if (declaracoes.isEmpty() &&
      disco.entryList(QDir::Files | QDir::Hidden).isEmpty()) {
    QMessageBox::critical(pai, "Erro",
                          QString::fromUtf8(kMensagemSemArquivoNoDisco));
    return false;
  }
  return DialogoArquivoDeclaracao(pai, pasta, arquivo);
}

bool SelecionaArquivoDeclaracao(QWidget* pai, QString& arquivo) {
  // Cleared first, so a cancelled choice leaves `arquivo` empty.
  arquivo.clear();
  const QString disquete = PastaDisqueteComMidia();
  if (!disquete.isEmpty())
    return SelecionaArquivoNaPasta(pai, disquete, arquivo);
  return DialogoArquivoDeclaracao(
      pai, QFile::decodeName(quv::PastaInicial().c_str()), arquivo);
}
