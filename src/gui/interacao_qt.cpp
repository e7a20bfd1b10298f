/*
 * Turns the core's messages, questions, folder choice and code lookups into Qt dialogs. Every
 * dialog is parented to the window that JanelaDasCaixas picks, so it opens over the modal window
 * in front when there is one. Text from the core is in Windows-1252 and is converted by DoCp1252.
 * Caixa widens a QMessageBox's label so that lines that fit on the screen keep the breaks the core
 * wrote.
 */
#include "gui/interacao_qt.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "base/literal_cp1252.h"
#include "gui/TfrmSelDir.h"
#include "gui/texto_qt.h"

using quv::operator""_cp;

namespace {

// Message boxes break lines where the core writes a carriage return.
QString TextoDaCaixa(const std::string& cp1252) {
  QString texto = DoCp1252(cp1252);
  // The core writes '\r' for a line break, but a QLabel breaks lines only at '\n'.
  texto.replace('\r', '\n');
  return texto;
}

// The widest a box grows to keep the program's lines whole, as a share of
// the screen; longer lines wrap as Qt wraps them.
constexpr double kParteDaTela = 2.0 / 3.0;

// A message box whose lines break only where the text breaks them: Qt
// wraps any text wider than about 500 pixels, so the box is widened to its
// longest line when the screen has room.
QMessageBox::StandardButton Caixa(QWidget* pai, QMessageBox::Icon icone,
                                  const QString& titulo, const QString& texto,
                                  QMessageBox::StandardButtons botoes) {
  QMessageBox caixa(icone, titulo, texto, botoes, pai);
  // "qt_msgbox_label" names QMessageBox's internal text label; when no such label is found, the
  // box keeps Qt's own sizing.
  if (auto* rotulo = caixa.findChild<QLabel*>("qt_msgbox_label")) {
    int largura = 0;
    // The longest line is measured in the label's font: lines of 300 and 700 pixels give 700.
    for (const QString& linha : texto.split('\n'))
      largura =
          std::max(largura, rotulo->fontMetrics().horizontalAdvance(linha));
    const QScreen* tela =
        pai ? pai->screen() : QGuiApplication::primaryScreen();
    // On a screen 1920 pixels wide, lines up to 1280 pixels widen the label. Wider text is left
    // for Qt to wrap, and the extra pixel covers rounding.
    if (tela && largura <= tela->availableGeometry().width() * kParteDaTela)
      rotulo->setMinimumWidth(largura + 1);
  }
  // exec returns the clicked standard button as an int.
  return static_cast<QMessageBox::StandardButton>(caixa.exec());
}

}  // namespace

QWidget* JanelaDasCaixas(QWidget* janela) {
  // A visible modal window comes first, even before `janela`, so that a box is not hidden behind
  // an open dialog.
  if (QWidget* modal = QApplication::activeModalWidget();
      modal != nullptr && modal->isVisible())
    return modal;
  if (janela != nullptr && janela->window()->isVisible())
    return janela->window();
  // This may be null, which leaves the box without a parent.
  return QApplication::activeWindow();
}

void MostraRecusa(QWidget* janela, const quv::Aceite& aceite) {
  // An acceptance, or a refusal without text, shows nothing.
  if (!aceite && !aceite.Recusado().texto.empty())
    MostraMensagem(janela, quv::TipoMensagem::Erro, aceite.Recusado().texto);
}

void MostraMensagem(QWidget* janela, quv::TipoMensagem tipo,
                    const std::string& texto) {
  QWidget* pai = JanelaDasCaixas(janela);
  switch (tipo) {
    case quv::TipoMensagem::Erro:
      Caixa(pai, QMessageBox::Critical, "Erro", TextoDaCaixa(texto),
            QMessageBox::Ok);
      return;
    case quv::TipoMensagem::Atencao:
      Caixa(pai, QMessageBox::Warning, QString::fromUtf8("Atenção"),
            TextoDaCaixa(texto), QMessageBox::Ok);
      return;
    case quv::TipoMensagem::Informacao:
      // Information boxes, like any other value, use the shared call below the switch.
      break;
  }
  Caixa(pai, QMessageBox::Information, QString::fromUtf8("Informação"),
        TextoDaCaixa(texto), QMessageBox::Ok);
}

void InteracaoQt::Mensagem(quv::TipoMensagem tipo, const std::string& texto) {
  MostraMensagem(janela_, tipo, texto);
}

bool InteracaoQt::Pergunta(const std::string& texto) {
  // The title is written in Windows-1252 because PerguntaComTitulo decodes it with DoCp1252.
  return PerguntaComTitulo("Confirmação"_cp, texto);
}

bool InteracaoQt::PerguntaComTitulo(const std::string& titulo,
                                    const std::string& texto) {
  return Caixa(JanelaDasCaixas(janela_), QMessageBox::Question,
               DoCp1252(titulo), TextoDaCaixa(texto),
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void InteracaoQt::Foca(const std::string& campo) {
  const QString nome = QString::fromStdString(campo);
  // Both candidates may be null, or may be the same window; the first window that holds a child of
  // that object name gets the focus.
  for (QWidget* janela :
       {JanelaDasCaixas(janela_), QApplication::activeWindow()}) {
    if (janela == nullptr) continue;
    if (auto* alvo = janela->findChild<QWidget*>(nome)) {
      alvo->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

bool InteracaoQt::SelecionaDiretorio(const std::string& titulo,
                                     const std::string& inicial,
                                     std::string& pasta) {
  // The title is decoded as Windows-1252, while the starting folder is decoded in the local 8-bit
  // encoding.
  TfrmSelDir janela(DoCp1252(titulo), QString::fromLocal8Bit(inicial.c_str()),
                    JanelaDasCaixas(janela_));
  // Cleared first, so a cancelled choice leaves the caller with an empty path.
  pasta.clear();
  if (janela.exec() != QDialog::Accepted || janela.Pasta().isEmpty())
    return false;
  pasta = QDir::toNativeSeparators(janela.Pasta()).toLocal8Bit().toStdString();
  // A '/' is appended when the path lacks one: "/home/u" becomes "/home/u/".
  if (!pasta.ends_with('/')) pasta += '/';
  return true;
}

bool InteracaoQt::ConsultaCodigoDescricao(const quv::ConsultaCodigo& consulta,
                                          std::string& codigo) {
  codigo.clear();
  // Without a lookup function the answer is false and the code stays empty.
  return consulta_ && consulta_(consulta, codigo, JanelaDasCaixas(janela_));
}
