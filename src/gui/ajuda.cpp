/*
 * Finds a folder of HTML help pages and opens topic pages in the desktop's browser, and records
 * which topic F1 opens through one dynamic property set on buttons, controls and menu actions.
 * PastaAjuda prefers the installed pages; otherwise it copies the pages carried in the resources
 * into the cache folder and keeps the folder in a static. AbreAjuda and MostraAjuda open pages
 * from that folder. LigaAjuda and DefineAjuda store topics, and TopicoAjuda reads them back by
 * walking from a control up through its containers and owning windows.
 */
#include "gui/ajuda.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include "base/instalacao.h"

namespace {

// Topics are recognised only by this property name, whichever kind of object carries it.
constexpr const char* kPropriedadeTopico = "topicoAjuda";

// The topic of a window's help button, or an empty text.
QString TopicoDoBotao(const QWidget* janela) {
  // findChildren searches all descendants, and these include buttons of child dialogs; the
  // window() test keeps only this window's own help button.
  for (const auto* botao : janela->findChildren<QAbstractButton*>())
    if (botao->window() == janela &&
        botao->property(kPropriedadeTopico).isValid())
      return botao->property(kPropriedadeTopico).toString();
  return {};
}

// Writes every page of the resources into `pasta`, replacing older copies.
bool GravaPaginas(const QString& pasta) {
  if (!QDir().mkpath(pasta)) return false;
  QDirIterator paginas(":/ajuda", QDir::Files);
  while (paginas.hasNext()) {
    const QString origem = paginas.next();
    const QString destino = pasta + "/" + paginas.fileName();
    // QFile::copy does not overwrite an existing file, so an older copy is removed first.
    QFile::remove(destino);
    if (!QFile::copy(origem, destino)) return false;
    // Gives the owner write permission on the copy, so a later run can remove and replace it.
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner |
                                       QFile::ReadGroup | QFile::ReadOther);
  }
  return true;
}

// The pages installed with the program, or an empty text when it is not
// installed or they are missing.
QString PaginasInstaladas() {
  const std::filesystem::path instalada = quv::PastaInstalada();
  if (instalada.empty()) return {};
  const QString pasta = QFile::decodeName((instalada / "ajuda").c_str());
  return QFile::exists(pasta + "/" + kAjudaConteudo + ".html") ? pasta
                                                               : QString();
}

}  // namespace

QString PastaAjuda() {
  // A folder already found is returned without touching the disk; after a failure it stays empty,
  // so the next call tries again.
  static QString pronta;
  if (!pronta.isEmpty()) return pronta;
  pronta = PaginasInstaladas();
  if (!pronta.isEmpty()) return pronta;
  // Registers the "ajuda" resource; this is only needed when there are no installed pages.
  Q_INIT_RESOURCE(ajuda);
  const QString pasta =
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
      "/ajuda";
  // The folder is kept only when every page was copied.
  if (GravaPaginas(pasta)) pronta = pasta;
  return pronta;
}

bool AbreAjuda(const QString& topico) {
  const QString pasta = PastaAjuda();
  if (pasta.isEmpty()) return false;
  QString pagina = pasta + "/" + topico + ".html";
  // Falls back to the contents page; "sobre" opens sobre.html when it exists, while "a/b" or a
  // topic without a page opens index.html.
  if (topico.contains('/') || !QFile::exists(pagina))
    pagina = pasta + "/" + kAjudaConteudo + ".html";
  return QDesktopServices::openUrl(QUrl::fromLocalFile(pagina));
}

void MostraAjuda(const QString& topico, QWidget* janela) {
  if (!AbreAjuda(topico))
    QMessageBox::critical(janela, "Erro",
                          QString::fromUtf8("Não foi possível abrir a Ajuda."));
}

void LigaAjuda(QAbstractButton* botao, const char* topico) {
  const QString pagina = QString::fromLatin1(topico);
  botao->setProperty(kPropriedadeTopico, pagina);
  // With botao as the context object, the connection ends when the button is destroyed. The window
  // is looked up at click time.
  QObject::connect(botao, &QAbstractButton::clicked, botao,
                   [botao, pagina] { MostraAjuda(pagina, botao->window()); });
}

void DefineAjuda(QWidget* controle, const char* topico) {
  controle->setProperty(kPropriedadeTopico, QString::fromLatin1(topico));
}

void DefineAjuda(QAction* item, const char* topico) {
  item->setProperty(kPropriedadeTopico, QString::fromLatin1(topico));
}

QString TopicoAjuda(const QWidget* controle) {
  if (const auto* menu = qobject_cast<const QMenu*>(controle);
      menu != nullptr && menu->activeAction() != nullptr &&
      menu->activeAction()->property(kPropriedadeTopico).isValid())
    return menu->activeAction()->property(kPropriedadeTopico).toString();
  // A topic on the control or on any container wins. At each window the help button's topic is
  // tried next, and then the walk goes on to the owner window, which is the parentWidget of a
  // dialog.
  for (const QWidget* w = controle; w != nullptr; w = w->parentWidget()) {
    if (w->property(kPropriedadeTopico).isValid())
      return w->property(kPropriedadeTopico).toString();
    if (!w->isWindow()) continue;
    QString topico = TopicoDoBotao(w);
    if (!topico.isEmpty()) return topico;
  }
  return kAjudaConteudo;
}
