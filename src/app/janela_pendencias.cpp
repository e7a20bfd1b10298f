/*
 * Turns an item of the month's pending list into the window where it is fixed. MostraPendencias
 * builds the list window with a callback, and each item chosen there goes through AbreCadastro,
 * which picks the window by the item's destination and passes the item's type, identifier and PIS
 * as the row to show. OfertaPendencias only asks before opening the same list.
 */
#include "app/janela_pendencias.h"

#include "base/literal_cp1252.h"
#include "declaration/gui/TPendencias.h"
#include "params/gui/janelas_parametros.h"
#include "registers/gui/janelas_cadastro.h"
#include "registers/gui/janelas_estabelecimento.h"

using quv::operator""_cp;

namespace {

// Opens the register where the item is fixed, at its row.
void AbreCadastro(const ContextoComandos& contexto, const quv::Pendencia& p) {
  // Built once from the item and shared by the establishment, movement and correction branches.
  const quv::PosicaoCadastro posicao{p.tipo, p.identificador, p.pis};
  // The movement and correction branches differ only in the TipoCadastro they pass.
  auto mesDet = [&](quv::TipoCadastro tipo) {
    AbreCadastroMesDet(tipo, contexto.dados, contexto.parametros,
                       ConsultaNasTabelas(contexto.dados, contexto.parametros),
                       contexto.interacao, contexto.janela, posicao);
  };
  switch (p.destino) {
    case quv::DestinoPendencia::Estabelecimento:
      MostraCadastroEstab(contexto.dados, contexto.parametros, contexto.janela,
                          posicao);
      break;
    case quv::DestinoPendencia::Movimento:
      mesDet(quv::TipoCadastro::Movimento);
      break;
    case quv::DestinoPendencia::Acerto:
      mesDet(quv::TipoCadastro::Acerto);
      break;
    case quv::DestinoPendencia::Parametros:
      // The context is reloaded only when MostraParametros answers true.
      if (MostraParametros(
              contexto.dados, contexto.configuracao, contexto.parametros,
              ConsultaNasTabelas(contexto.dados, contexto.parametros),
              contexto.janela))
        contexto.recarrega();
      break;
    // An item without a destination opens nothing.
    case quv::DestinoPendencia::Nenhum:
      break;
  }
}

}  // namespace

void MostraPendencias(const ContextoComandos& contexto) {
  TPendencias janela(
      contexto.dados, contexto.parametros,
      [&contexto](const quv::Pendencia& p) { AbreCadastro(contexto, p); },
      contexto.janela);
  janela.exec();
}

void OfertaPendencias(const ContextoComandos& contexto) {
  // On No nothing opens.
  if (contexto.interacao.Pergunta("Ver as pendências do mês?"_cp))
    MostraPendencias(contexto);
}
