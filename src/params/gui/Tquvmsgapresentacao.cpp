/*
 * Builds the presentation dialog from the texts that MontaApresentacao derives from the
 * configuration. It shows one wrapped label per paragraph, then two clickable link labels, then
 * the shared Prosseguir/Fechar row. Every text is converted from Windows-1252 with DoCp1252 before
 * it is shown.
 */
#include "params/gui/Tquvmsgapresentacao.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/texto_qt.h"
#include "params/apresentacao.h"
#include "params/gui/botoes_prosseguir.h"

namespace {

// A label showing a web address that opens it when clicked.
QLabel* Link(const std::string& endereco, const char* nome) {
  // The address is HTML-escaped once and used as both the href and the visible text, so an & or <
  // in it cannot break the rich-text markup.
  QString url = DoCp1252(endereco).toHtmlEscaped();
  auto* link = new QLabel("<a href=\"" + url + "\">" + url + "</a>");
  link->setObjectName(nome);
  link->setTextFormat(Qt::RichText);
  // With this set, Qt opens the clicked address in the system's browser instead of only emitting
  // linkActivated.
  link->setOpenExternalLinks(true);
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

}  // namespace

Tquvmsgapresentacao::Tquvmsgapresentacao(const quv::Configuracao& configuracao,
                                         QWidget* pai)
    : QDialog(pai) {
  setObjectName("Tquvmsgapresentacao");
  DefineAjuda(this, kAjudaApresentacao);
  setWindowTitle(QString::fromUtf8("Apresentação"));
  quv::TextosApresentacao textos = quv::MontaApresentacao(configuracao);
  auto* layout = new QVBoxLayout(this);
  for (const std::string& paragrafo : textos.paragrafos) {
    auto* rotulo = new QLabel(DoCp1252(paragrafo));
    rotulo->setWordWrap(true);
    layout->addWidget(rotulo);
  }
  layout->addWidget(Link(textos.link1, "lblLink1"));
  layout->addWidget(Link(textos.link2, "lblLink2"));

  // Prosseguir only accepts, so MostraApresentacao answers true; Fechar rejects.
  layout->addLayout(BotoesProsseguirFechar(this, [this] { accept(); }));
  setFixedWidth(480);
}
