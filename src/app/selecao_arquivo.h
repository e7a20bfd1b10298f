#pragma once

#include <QString>

class QWidget;

// Choosing the declaration file that the analyser and the file viewer open.

// The open dialog's filter: DOVRA files first, then every file.
inline constexpr const char* kFiltroDeclaracao =
    "Arquivo DOVRA (*.m*);;Todos os Arquivos (*.*)";

// Shown when a floppy disk holds no file at all.
inline constexpr const char* kMensagemSemArquivoNoDisco =
    "Não existe(m) arquivo(s) DOVRA no disco. Análise cancelada.";

// The root folder of the first floppy drive, A: then B:, that holds a
// medium; empty when neither does, and always where drives have no letters.
QString PastaDisqueteComMidia();

// Lets the user choose a declaration file: on a floppy drive with a medium,
// SelecionaArquivoNaPasta on its root; otherwise the open dialog on the
// program's folder. True with the file's full path in `arquivo`.
bool SelecionaArquivoDeclaracao(QWidget* pai, QString& arquivo);

// The choice on a removable disk's folder: one "*.m*" file is taken without
// a dialog; several, or none while other files exist, open the dialog there;
// an empty folder shows the error above and answers false.
bool SelecionaArquivoNaPasta(QWidget* pai, const QString& pasta,
                             QString& arquivo);

// The open dialog with the declaration filter on `pasta`; true with the
// chosen file in `arquivo`. Names match the filter regardless of case.
bool DialogoArquivoDeclaracao(QWidget* pai, const QString& pasta,
                              QString& arquivo);
