#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Catches the help pages the program asks the desktop to open, by file
// name, while it lives. (The offscreen platform never runs the desktop's
// browser, so the pages are caught where Qt hands them over.)
class NavegadorTeste : public QObject {
  Q_OBJECT

 public:
  NavegadorTeste() { QDesktopServices::setUrlHandler("file", this, "Abre"); }
  ~NavegadorTeste() override { QDesktopServices::unsetUrlHandler("file"); }

  QStringList paginas;

 public slots:
  void Abre(const QUrl& url) { paginas << url.fileName(); }
};
