/*
 * Builds the fixed-size about dialog: the logo on the left and a column of texts on the right,
 * holding the version, the issuing body, the register and two clickable links, with a default
 * "&Fechar" button below. The version label stays empty until the dialog is shown, when showEvent
 * writes it. Each link opens its address through QDesktopServices.
 */
#include "app/TfrmSobre.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/logo.h"
#include "gui/ajuda.h"

// The window flags keep a title bar and a close button and ask Windows for a fixed-size frame.
TfrmSobre::TfrmSobre(const QString& versao, const QString& link1,
                     const QString& link2, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      versao_(versao) {
  setObjectName("frmSobre");
  DefineAjuda(this, kAjudaSobre);
  setWindowTitle("QUV");
  auto* figura = new QLabel;
  figura->setObjectName("imgLogo");
  figura->setPixmap(LogoQUV(96));
  lblVersao_ = new QLabel;
  lblVersao_->setObjectName("lblVersao");
  auto* orgao =
      new QLabel(QString::fromUtf8("Órgão do Registro de Empregados"));
  orgao->setObjectName("lblOrgao");
  auto* registro = new QLabel(
      QString::fromUtf8("DOVRA - Declaração de Admissões e Desligamentos"));
  registro->setObjectName("lblRegistro");
  auto* textos = new QVBoxLayout;
  for (QLabel* rotulo : {lblVersao_, orgao, registro})
    textos->addWidget(rotulo);
  textos->addSpacing(8);
  textos->addWidget(Link(link1, "lblLink1"));
  textos->addWidget(Link(link2, "lblLink2"));
  textos->addStretch(1);
  auto* corpo = new QHBoxLayout;
  corpo->addWidget(figura, 0, Qt::AlignTop);
  corpo->addSpacing(12);
  corpo->addLayout(textos, 1);
  auto* fechar = new QPushButton("&Fechar");
  fechar->setObjectName("btnFechar");
  fechar->setDefault(true);
  // Both the button and Enter, because the button is the default, accept the dialog.
  connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(fechar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(corpo);
  layout->addLayout(botoes);
  // SetFixedSize makes the dialog exactly as large as its contents and stops the user resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* TfrmSobre::Link(const QString& endereco, const QString& nome) {
  // The address is HTML-escaped and used both as the href and as the visible text, so the label
  // shows exactly the address it opens.
  auto* rotulo =
      new QLabel(QString("<a href=\"%1\">%2</a>")
                     .arg(endereco.toHtmlEscaped(), endereco.toHtmlEscaped()));
  rotulo->setObjectName(nome);
  rotulo->setTextFormat(Qt::RichText);
  rotulo->setCursor(Qt::PointingHandCursor);
  // Only the mouse can activate the link; linkActivated then hands the href to the desktop's URL
  // handler.
  rotulo->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(rotulo, &QLabel::linkActivated, this,
          [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
  return rotulo;
}

void TfrmSobre::showEvent(QShowEvent* evento) {
  // The text is written before the base showEvent, so the version is already in place when the
  // dialog first paints.
  lblVersao_->setText(QString::fromUtf8("Versão : ") + versao_);
  QDialog::showEvent(evento);
}
