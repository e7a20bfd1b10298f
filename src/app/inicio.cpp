#include "app/inicio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void TraduzTextosQt(QApplication& aplicacao) {
  auto* traducao = new QTranslator(&aplicacao);
  if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase",
                     "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    aplicacao.installTranslator(traducao);
  else
    delete traducao;
}

bool TelaSuficiente(int largura, int altura, int profundidade) {
  return largura >= 800 && altura >= 600 && profundidade >= 8;
}

InstanciaUnica::InstanciaUnica(const QString& arquivo) : trava_(arquivo) {
  // Only a dead owner makes the lock stale, never its age.
  trava_.setStaleLockTime(0);
}

bool InstanciaUnica::Adquire() { return trava_.tryLock(0); }
