#pragma once

class QPrinter;

// The printer chosen in "Configurar Impressão", kept for the rest of the run
// so that later printing starts from it, as the desktop's own programs do.

// Keeps the printer and its duplex and colour choices.
void GuardaImpressoraEscolhida(const QPrinter& impressora);

// Points `impressora` at the kept printer when one was chosen and is still
// installed; otherwise leaves it at the system's default printer.
void UsaImpressoraEscolhida(QPrinter& impressora);
