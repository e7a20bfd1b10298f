/*
 * Guards event delivery: ExecutaProtegido runs an action inside a catch-all and turns any
 * exception into an error message box. AplicacaoQuv::notify sends every event through it.
 */
#include "app/aplicacao.h"

#include "base/interacao.h"
#include "gui/interacao_qt.h"

bool ExecutaProtegido(const std::function<bool()>& acao, bool seFalhar) {
  try {
    return acao();
  } catch (...) {
    MostraMensagem(QApplication::activeWindow(), quv::TipoMensagem::Erro,
                   quv::kMensagemErroInesperado);
    // Nothing about the exception is kept; only the fixed message is shown.
    return seFalhar;
  }
}

bool AplicacaoQuv::notify(QObject* destino, QEvent* evento) {
  // When an event's handler throws, notify answers false, so the event counts as not handled.
  return ExecutaProtegido([&] { return QApplication::notify(destino, evento); },
                          false);
}
