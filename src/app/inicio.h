#pragma once

#include <QString>
#include <chrono>
#include <string>

#include "data/trava_pasta.h"

class QApplication;
class QFileDialog;

// What the program checks before it creates anything: that no other copy
// runs on the same data (the data folder's lock, shared with quvcli) and
// that the screen is large enough.

// Shown when another copy holds the lock.
inline constexpr const char* kMensagemCopiaExecutando =
    "Já existe uma cópia deste programa sendo executada";

// Shown when a quvcli command still holds the data folder after the wait.
inline constexpr const char* kMensagemComandoExecutando =
    "Um comando do quvcli está usando a pasta de dados.\r"
    "Aguarde o fim do comando e abra o programa de novo.";

// How long the program waits at start for a quvcli command on its folder.
inline constexpr std::chrono::milliseconds kEsperaComando{5000};

// Shown when the screen is smaller than 800x600 or has fewer than 256 colours.
inline constexpr const char* kMensagemResolucao =
    "O QUV Windows exige uma resolução mínima de 800x600 e 256 cores";

// Puts Qt's own texts (the buttons of questions, the file, folder and
// printer dialogs) and its default locale (numbers, dates) in Brazilian
// Portuguese. Qt's translations come from the system; the few texts they
// miss are the program's own.
void TraduzTextosQt(QApplication& aplicacao);

// Makes the system locale's dates and numbers (the file dialogs' dates and
// sizes) Brazilian Portuguese for this process; called before the
// application object exists, which reads them once.
void FormatosDoSistemaEmPortugues();

// Sizes Qt's file dialogs, as they open, for their Portuguese texts: the
// columns of sizes, kinds and dates fit what they show, and so do the
// places beside the list.
void AjustaDialogosDeArquivo(QApplication& aplicacao);

// The sizing above, for one file dialog.
void AjustaDialogoArquivo(QFileDialog& dialogo);

// True for a screen of at least 800x600 pixels and 8 bits per pixel.
bool TelaSuficiente(int largura, int altura, int profundidade);

// The message (Windows-1252) of a data folder whose lock was refused to
// the program: another copy open on it, a quvcli command, or a folder
// where it cannot write.
std::string MensagemPastaRecusada(quv::SituacaoTrava situacao,
                                  const std::string& pasta);
