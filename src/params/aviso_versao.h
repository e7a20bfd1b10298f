#pragma once

#include <string>

#include "params/configuracao.h"
#include "params/parametros_sistema.h"

// The end of this version's life: from a day given by the settings the
// program announces a newer version, and competências after the last one
// this version accepts are refused.

namespace quv {

// What the main window does when it is shown: whether the menu item
// DownloadNovaVersodoQUV1 is visible and the information message to show
// (empty when there is none).
struct AvisoNovaVersao {
  bool mostraDownload = false;
  std::string mensagem;
};

// True from the settings' announcement day on, by the program's clock;
// never when the settings give no such day.
bool NovaVersaoAnunciada(const Configuracao& configuracao);

// Before the announcement day: the item hidden and no message. From that
// day: the item shown and the five-line notice naming `Versao` and, when
// `Competencia` is set, its month as " (mm/aaaa).".
AvisoNovaVersao AvisoVersao(const ParametrosSistema& parametros,
                            const Configuracao& configuracao);

// True when the settings name a last competência this version accepts, the
// newer version has been announced and `competencia` ("aaaamm") lies after it.
bool CompetenciaForaDaVersao(const std::string& competencia,
                             const Configuracao& configuracao);

// The error shown for such a competência ("aaaamm"): this version is
// outdated, the month needs the new one, and where to get it.
std::string MensagemVersaoDesatualizada(const std::string& competencia,
                                        const Configuracao& configuracao);

}  // namespace quv
