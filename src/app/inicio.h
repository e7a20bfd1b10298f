#pragma once

#include <QLockFile>
#include <QString>

class QApplication;
class QFileDialog;

// What the program checks before it creates anything: that no other copy
// runs on the same data and that the screen is large enough.

// Shown when another copy holds the lock.
inline constexpr const char* kMensagemCopiaExecutando =
    "Já existe uma cópia deste programa sendo executada";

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

// The lock that keeps a second copy from running. A lock left behind by a
// copy that died is taken over, since its process no longer exists; a
// running copy keeps its lock however long it runs.
class InstanciaUnica {
 public:
  // `arquivo` is the lock file's path (its folder must exist).
  explicit InstanciaUnica(const QString& arquivo);

  // True when this copy now holds the lock, false when another copy does.
  // The lock is released when the object is destroyed.
  bool Adquire();

 private:
  QLockFile trava_;
};
