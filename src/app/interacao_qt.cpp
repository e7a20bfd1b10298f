/*
 * Puts the core's interaction calls on Qt. These are message boxes of three kinds, yes/no
 * questions, focus on a named field, folder choice, a code lookup that always declines, and
 * printing. Message boxes, questions, the folder dialog and printing take pai_ as parent, but Foca
 * searches the active window. Texts from the core arrive in Windows-1252 and are converted before
 * display. In message texts, carriage returns become line breaks.
 */
#include "app/interacao_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "app/texto_qt.h"
#include "reports/documento.h"
#include "reports/gui/TVisualizaRelatorio.h"

namespace {

// Message boxes break lines where the core writes a carriage return.
QString TextoDaCaixa(const std::string& cp1252) {
  QString texto = DoCp1252(cp1252);
  // The core ends lines with '\r', which the box does not break on, so each one becomes '\n'.
  texto.replace('\r', '\n');
  return texto;
}

}  // namespace

void InteracaoQt::Mensagem(quv::TipoMensagem tipo, const std::string& texto) {
  // Erro and Atencao return from inside the switch. Informacao leaves it and falls to the
  // information box below.
  switch (tipo) {
    case quv::TipoMensagem::Erro:
      QMessageBox::critical(pai_, "Erro", TextoDaCaixa(texto));
      return;
    case quv::TipoMensagem::Atencao:
      QMessageBox::warning(pai_, QString::fromUtf8("Atenção"),
                           TextoDaCaixa(texto));
      return;
    case quv::TipoMensagem::Informacao:
      break;
  }
  QMessageBox::information(pai_, QString::fromUtf8("Informação"),
                           TextoDaCaixa(texto));
}

bool InteracaoQt::Pergunta(const std::string& texto) {
  // The title is passed as Windows-1252 bytes because PerguntaComTitulo converts it from that
  // encoding.
  return PerguntaComTitulo("Confirma\xE7\xE3o", texto);
}

bool InteracaoQt::PerguntaComTitulo(const std::string& titulo,
                                    const std::string& texto) {
  // Only Yes gives true. Any other way of closing the box counts as no.
  return QMessageBox::question(pai_, DoCp1252(titulo), TextoDaCaixa(texto),
                               QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void InteracaoQt::Foca(const std::string& campo) {
  // Searches the window active now, not pai_. With no active window nothing gets focus.
  QWidget* janela = QApplication::activeWindow();
  if (janela == nullptr) return;
  if (auto* alvo = janela->findChild<QWidget*>(QString::fromStdString(campo)))
    alvo->setFocus();
}

bool InteracaoQt::SelecionaDiretorio(const std::string& titulo,
                                     const std::string& inicial,
                                     std::string& pasta) {
  QString escolhida = QFileDialog::getExistingDirectory(
      pai_, DoCp1252(titulo), QString::fromStdString(inicial));
  // A chosen folder comes back as UTF-8 with a trailing "/". Cancelling empties pasta and returns
  // false.
  pasta = escolhida.isEmpty() ? std::string()
                              : escolhida.toStdString() + "/";
  return !escolhida.isEmpty();
}

bool InteracaoQt::ConsultaCodigoDescricao(const quv::ConsultaCodigo&,
                                          std::string& codigo) {
  // Always clears the code and returns false: no code is chosen here.
  codigo.clear();
  return false;
}

void InteracaoQt::ImprimeRelatorio(const quv::Relatorio& relatorio) {
  quv::ImprimeRelatorioQt(relatorio, pai_);
}
