/*
 * Keeps a single printer choice in a function-local static for the whole run: each Guarda call
 * overwrites it, each Usa call copies it into a fresh QPrinter, and nothing clears it.
 */
#include "reports/gui/impressora_escolhida.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace {

struct Escolha {
  QString nome;
  QPrinter::DuplexMode duplex;
  QPrinter::ColorMode cor;
};

std::optional<Escolha>& Guardada() {
  static std::optional<Escolha> escolha;
  return escolha;
}

}  // namespace

void GuardaImpressoraEscolhida(const QPrinter& impressora) {
  // A printer without a name never replaces an earlier choice.
  if (impressora.printerName().isEmpty()) return;
  Guardada() = Escolha{impressora.printerName(), impressora.duplex(),
                       impressora.colorMode()};
}

void UsaImpressoraEscolhida(QPrinter& impressora) {
  const std::optional<Escolha>& escolha = Guardada();
  // A printer removed since it was chosen is ignored, and `impressora` is left untouched.
  if (!escolha || QPrinterInfo::printerInfo(escolha->nome).isNull()) return;
  impressora.setPrinterName(escolha->nome);
  impressora.setDuplex(escolha->duplex);
  impressora.setColorMode(escolha->cor);
}
