/*
 * Small helpers shared by the record checks. They stop the analysis while keeping its first stop
 * message, turn an MMAAAA competência into AAAAMM, and refresh the panel. They also format a pay
 * field, a date and the common columns of a movement's warning.
 */
#include "declaration/analise/analisa_comum.h"

#include "base/texto.h"
#include "declaration/analise/analisa_registros.h"
#include "rules/criticas_comum.h"
#include "rules/mascaras.h"
#include "rules/salario.h"

namespace quv {

bool Interrompe(EstadoAnalise& estado, const std::string& mensagem) {
  estado.contexto.interacao.Mensagem(TipoMensagem::Erro, mensagem);
  // Shows the message as an error, then records the stop; the false answer lets a caller write
  // `return Interrompe(...)`.
  return Interrompida(estado, mensagem);
}

bool Interrompida(EstadoAnalise& estado, const std::string& mensagem) {
  estado.interrompida = true;
  // Only the first stop keeps its message; later stops leave mensagemParada as it is.
  if (estado.mensagemParada.empty()) estado.mensagemParada = mensagem;
  return false;
}

std::string AnoMesDe(std::string_view mesAno) {
  // Moves the year ahead of the month, e.g. "032011" gives "2011" + "03" = "201103".
  return Trecho(mesAno, 2, 4) + Trecho(mesAno, 0, 2);
}

void AtualizaPainel(EstadoAnalise& estado) {
  estado.contexto.interacao.AtualizaPainel(estado.painel);
}

std::string FormataReais(std::string_view centavos) {
  long long valor = NumeroOuMenosUm(centavos);
  // A field that is not digits reads as -1 and comes back unchanged instead of being formatted.
  return valor < 0 ? std::string(centavos) : FormataSalario(valor);
}

std::string DataComBarras(std::string_view ddmmaaaa) {
  return Trecho(ddmmaaaa, 0, 2) + "/" + Trecho(ddmmaaaa, 2, 2) + "/" +
         Trecho(ddmmaaaa, 4, 4);
}

LinhaAviso AvisoDoMovimento(std::string_view categoria,
                            const VisaoMovimento& m) {
  LinhaAviso aviso;
  aviso.categoria = categoria;
  aviso.tipoRegistro = m.tipoRegistro;
  aviso.sequencia = m.sequencia;
  aviso.pisPasep = FormataPIS(m.pisPasep);
  aviso.nome = Apara(m.nome);
  return aviso;
}

}  // namespace quv
