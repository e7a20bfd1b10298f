#include "app/inicio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

namespace {

// Texts of Qt's file dialogs that its Portuguese translation leaves in
// English: the kinds of the entries in the folder list.
class TextosDosDialogos : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char* contexto, const char* texto,
                    const char* /*desambiguacao*/, int /*n*/) const override {
    if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
    static const std::pair<const char*, const char*> kTextos[] = {
        {"Folder", "Pasta"},      {"File Folder", "Pasta"},
        {"Drive", "Unidade"},     {"Shortcut", "Atalho"},
        {"Unknown", "Desconhecido"}};
    for (const auto& [original, traduzido] : kTextos)
      if (qstrcmp(texto, original) == 0) return QString::fromUtf8(traduzido);
    return {};
  }
};

}  // namespace

void DatasDoSistemaEmPortugues() {
  // Qt writes file dates (the file dialogs' "Data de Modificação") in the
  // system locale, which the environment names; only the dates change.
  if (qEnvironmentVariableIsSet("LC_ALL")) {
    if (!qEnvironmentVariableIsSet("LANG"))
      qputenv("LANG", qgetenv("LC_ALL"));
    qunsetenv("LC_ALL");
  }
  qputenv("LC_TIME", "pt_BR.UTF-8");
}

void TraduzTextosQt(QApplication& aplicacao) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* traducao = new QTranslator(&aplicacao);
  if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase",
                     "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    aplicacao.installTranslator(traducao);
  else
    delete traducao;
  aplicacao.installTranslator(new TextosDosDialogos(&aplicacao));
}

bool TelaSuficiente(int largura, int altura, int profundidade) {
  return largura >= 800 && altura >= 600 && profundidade >= 8;
}

InstanciaUnica::InstanciaUnica(const QString& arquivo) : trava_(arquivo) {
  // Only a dead owner makes the lock stale, never its age.
  trava_.setStaleLockTime(0);
}

bool InstanciaUnica::Adquire() { return trava_.tryLock(0); }
