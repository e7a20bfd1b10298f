// Support of the analyser's window tests; its name lets the window test
// binary pick it up.
#include <unistd.h>

#include <QAbstractButton>
#include <QDialog>
#include <atomic>

#include "declaration/gui/janelas_teste.h"

namespace janelas {

namespace fs = std::filesystem;

BaseJanelas::BaseJanelas() {
  static std::atomic<int> contador{0};
  pasta_ =
      fs::temp_directory_path() / ("quvjanelas-" + std::to_string(getpid()) +
                                   "-" + std::to_string(contador++));
  fs::remove_all(pasta_);
  fs::create_directories(pasta_);
  dados_ = std::make_unique<quv::TDataMod>(pasta_.string());
}

BaseJanelas::~BaseJanelas() {
  dados_.reset();
  fs::remove_all(pasta_);
}

quv::TDataMod& DadosCompartilhados() {
  static BaseJanelas base;
  return base.dados();
}

Respondedor::Respondedor() {
  QObject::connect(&relogio_, &QTimer::timeout, [this] { Responde(); });
  relogio_.start(20);
}

void Respondedor::Responde() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  auto* caixa = qobject_cast<QMessageBox*>(modal);
  if (caixa == nullptr) {
    // The handler runs outside this timer, which does not fire again while
    // its own slot runs: a box the handler opens is still answered. A
    // window in the handler's hands is left to it.
    if (!outras || emTratamento_.count(modal)) return;
    emTratamento_.insert(modal);
    QTimer::singleShot(0, modal, [this, modal] {
      outras(modal);
      emTratamento_.erase(modal);
    });
    return;
  }
  caixas.push_back({caixa->windowTitle(), caixa->text(), caixa->icon()});
  QAbstractButton* botao = caixa->button(QMessageBox::Ok);
  if (caixa->button(QMessageBox::Yes) != nullptr) {
    QMessageBox::StandardButton resposta = QMessageBox::Yes;
    if (!respostas.empty()) {
      resposta = respostas.front();
      respostas.pop_front();
    }
    botao = caixa->button(resposta);
  }
  if (botao != nullptr) botao->click();
}

}  // namespace janelas
