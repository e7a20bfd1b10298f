/*
 * Decides from the settings' announcement day and the program's clock whether this version
 * announces its successor. It builds the main window's notice from Versao and Competencia, and
 * refuses competências past the last one this version accepts.
 */
#include "params/aviso_versao.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {

bool NovaVersaoAnunciada(const Configuracao& configuracao) {
  // The comparison is "not before", so the announcement day itself already counts as announced.
  return configuracao.dataNovaVersao &&
         !(Hoje() < *configuracao.dataNovaVersao);
}

AvisoNovaVersao AvisoVersao(const ParametrosSistema& parametros,
                            const Configuracao& configuracao) {
  AvisoNovaVersao aviso;
  if (!NovaVersaoAnunciada(configuracao)) return aviso;
  aviso.mostraDownload = true;
  // An empty Competencia ends the line with a bare period; for example "202403" gives "
  // (03/2024).".
  std::string competencia =
      Vazio(parametros.Competencia)
          ? "."
          : " (" + MesBarraAno(parametros.Competencia) + ").";
  aviso.mensagem =
      "O operador do DOVRA disponibilizou uma nova versão do QUV Windows.\r"_cp
      "Esta versão ("_cp +
      parametros.Versao +
      ") ainda pode ser usada para declarar a competência em vigor"_cp +
      competencia +
      "\r"
      "As declarações das competências seguintes devem ser feitas "_cp
      "com a nova versão,\r"_cp
      "disponível nas páginas do operador do DOVRA na internet\r"_cp
      "ou em suas unidades regionais.";
  return aviso;
}

bool CompetenciaForaDaVersao(const std::string& competencia,
                             const Configuracao& configuracao) {
  // Both texts are six-digit "aaaamm", so string order is calendar order: "202401" > "202312". An
  // empty last competência never refuses.
  return !configuracao.ultimaCompetencia.empty() &&
         competencia > configuracao.ultimaCompetencia &&
         NovaVersaoAnunciada(configuracao);
}

std::string MensagemVersaoDesatualizada(const std::string& competencia,
                                        const Configuracao& configuracao) {
  return "Esta versão do QUV Windows está desatualizada.\r"_cp
         "Para declarar a competência "_cp +
         MesBarraAno(competencia) +
         " é necessária a nova versão,\r"_cp
         "disponível em "_cp +
         configuracao.paginaDownload +
         "\r"
         "ou nas unidades regionais do operador do DOVRA.";
}

}  // namespace quv
