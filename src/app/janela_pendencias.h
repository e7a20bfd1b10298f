#pragma once

#include "app/ContextoComandos.h"

// "Pendências do Mês" from the main window: the list of what blocks the
// month, whose items open the establishment, movement, correction or
// parameters window at their row.

// Opens the window modally over the main window; `contexto` must outlive
// it.
void MostraPendencias(const ContextoComandos& contexto);

// After a refused DOVRA generation: offers the list ("Ver as pendências
// do mês?") and opens it on Yes.
void OfertaPendencias(const ContextoComandos& contexto);
