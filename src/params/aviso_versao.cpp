#include "params/aviso_versao.h"

#include "base/texto.h"

namespace quv {

bool NovaVersaoAnunciada(const Configuracao& configuracao) {
  return !(Hoje() < configuracao.dataNovaVersao);
}

AvisoNovaVersao AvisoVersao(const ParametrosSistema& parametros,
                            const Configuracao& configuracao) {
  AvisoNovaVersao aviso;
  if (!NovaVersaoAnunciada(configuracao)) return aviso;
  aviso.mostraDownload = true;
  std::string competencia =
      Vazio(parametros.Competencia)
          ? "."
          : " (" + MesBarraAno(parametros.Competencia) + ").";
  aviso.mensagem =
      "O operador do DOVRA disponibilizou uma nova vers\xE3o do QUV Windows.\r"
      "Esta vers\xE3o (" +
      parametros.Versao +
      ") ainda pode ser usada para declarar a compet\xEAncia em vigor" +
      competencia +
      "\r"
      "As declara\xE7\xF5"
      "es das compet\xEAncias seguintes devem ser feitas "
      "com a nova vers\xE3o,\r"
      "dispon\xEDvel nas p\xE1ginas do operador do DOVRA na internet\r"
      "ou em suas unidades regionais.";
  return aviso;
}

bool CompetenciaForaDaVersao(const std::string& competencia,
                             const Configuracao& configuracao) {
  return competencia > configuracao.ultimaCompetencia &&
         NovaVersaoAnunciada(configuracao);
}

std::string MensagemVersaoDesatualizada(const std::string& competencia,
                                        const Configuracao& configuracao) {
  return "Esta vers\xE3o do QUV Windows est\xE1 desatualizada.\r"
         "Para declarar a compet\xEAncia " +
         MesBarraAno(competencia) +
         " \xE9 necess\xE1ria a nova vers\xE3o,\r"
         "dispon\xEDvel em " +
         configuracao.paginaDownload +
         "\r"
         "ou nas unidades regionais do operador do DOVRA.";
}

}  // namespace quv
