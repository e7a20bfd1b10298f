#include "params/gui/Tquvmsgapresentacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/texto_qt.h"
#include "params/apresentacao.h"

namespace {

// A label showing a web address that opens it when clicked.
QLabel* Link(const std::string& endereco, const char* nome) {
  QString url = DoCp1252(endereco).toHtmlEscaped();
  auto* link = new QLabel("<a href=\"" + url + "\">" + url + "</a>");
  link->setObjectName(nome);
  link->setTextFormat(Qt::RichText);
  link->setOpenExternalLinks(true);
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

}  // namespace

Tquvmsgapresentacao::Tquvmsgapresentacao(const quv::Configuracao& configuracao,
                                         QWidget* pai)
    : QDialog(pai) {
  setObjectName("Tquvmsgapresentacao");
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

  auto* prosseguir = new QPushButton("&Prosseguir");
  prosseguir->setObjectName("btnProsseguir");
  prosseguir->setDefault(true);
  auto* fechar = new QPushButton("&Fechar");
  fechar->setObjectName("btnFechar");
  fechar->setAutoDefault(false);
  connect(prosseguir, &QPushButton::clicked, this, &QDialog::accept);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(prosseguir);
  botoes->addWidget(fechar);
  layout->addLayout(botoes);
  setFixedWidth(480);
}
