/*
 * Builds the month's pending-items list by running the real generation and analysis checks inside
 * a transaction that is never confirmed. The parameter checks come first. If the month guard lets
 * the month through, the movement and CBO checks follow. Then generation and analysis repeat in
 * rounds, each leaving out the establishment refused last, until a round completes or repeats a
 * refusal. The loose items are grouped by establishment at the end.
 */
#include "declaration/pendencias/pendencias.h"

#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/recibo_geracao.h"
#include "declaration/geracao/comando_geracao.h"
#include "declaration/layout/layout.h"
#include "declaration/pendencias/interacao_pendencias.h"
#include "declaration/pendencias/pendencias_analise.h"
#include "declaration/pendencias/pendencias_cadastro.h"
#include "params/competencia.h"

namespace quv {

namespace {

// The month guard the generation runs first; its refusal is an item.
bool LiberaMes(Banco& banco, const ParametrosSistema& parametros,
               std::vector<Pendencia>& itens) {
  // A fresh recorder captures the guard's refusal text, which becomes the item's description.
  InteracaoPendencias interacao;
  if (LiberaCompetencia(banco, parametros, parametros.Competencia,
                        TipoCadastro::Movimento, interacao))
    return true;
  Pendencia p;
  p.destino = DestinoPendencia::Parametros;
  p.descricao = interacao.UltimaMensagem();
  p.acao =
      "Mude a competência em vigor em Ferramentas › Atualizar "_cp
      "Parâmetros."_cp;
  itens.push_back(std::move(p));
  return false;
}

// One round of generating and analysing the month without the
// establishments already refused. Answers whether the list is complete;
// otherwise the establishment just refused joins `deixados`.
bool Rodada(TDataMod& dados, const ParametrosSistema& parametros,
            OpcoesGeracao& opcoes, std::vector<Pendencia>& itens) {
  std::vector<std::string> linhas;
  ResultadoGeracao gerado =
      GeraArquivo(dados.banco(), parametros.CompetenciaMesAno, opcoes, linhas);
  // A refusal yields one item. The rounds go on only when it names an establishment not yet in
  // deixados; if it names none, or one already left out, the rounds end.
  if (!gerado.gerado) {
    // Nothing is left to declare once every establishment was refused.
    if (gerado.vazio && !opcoes.deixados.empty()) return true;
    itens.push_back(PendenciaDaGeracao(gerado));
    return !gerado.recusado || !opcoes.deixados.insert(*gerado.recusado).second;
  }
  InteracaoPendencias interacao;
  ContextoAnalise contexto{dados, interacao, parametros.CompetenciaMesAno,
                           parametros.SalarioMinimo};
  // The analyser works on copies, so `linhas` keeps the generated text, which DonosDasLinhas scans
  // to find each line's owner.
  LinhasArquivo analisadas(linhas);
  AnalisaLinhas(analisadas, kTamanhoAtual, PedidoDaGeracao(TipoGeracao::Dovra),
                contexto);
  // A reclassification request ends the round like a refusal: its establishment is left out and a
  // new round follows, unless it was already left out.
  if (const auto& pedido = interacao.Reclassificacao()) {
    itens.push_back(PendenciaDaReclassificacao(*pedido));
    return !opcoes.deixados
                .insert({pedido->tipoIdentificador, pedido->identificador})
                .second;
  }
  for (Pendencia& p :
       PendenciasDaAnalise(linhas, interacao, dados.referencias()))
    itens.push_back(std::move(p));
  // An error that stopped the analysis before saving gets an item of its own, with destino left as
  // Nenhum.
  if (!interacao.ChegouAoFim() && !interacao.UltimoErro().empty()) {
    Pendencia p;
    p.descricao = interacao.UltimoErro();
    p.acao =
        "Corrija o que a mensagem aponta e liste as pendências de novo."_cp;
    itens.push_back(std::move(p));
  }
  return true;
}

}  // namespace

std::size_t Pendencias::Total() const {
  std::size_t total = 0;
  for (const GrupoPendencias& grupo : grupos) total += grupo.itens.size();
  return total;
}

std::string Pendencias::Resumo() const {
  if (Vazia())
    return "Nenhuma pendência na competência "_cp + competencia +
           ": o arquivo DOVRA pode ser gerado.";
  return "Pendências da competência "_cp + competencia + ": " +
         std::to_string(Total()) + ".";
}

// Only an Impede item blocks the generation; a list of nothing but Aviso items does not.
bool Pendencias::Impede() const {
  for (const GrupoPendencias& grupo : grupos)
    for (const Pendencia& p : grupo.itens)
      if (p.gravidade == GravidadePendencia::Impede) return true;
  return false;
}

Pendencias ListaPendencias(TDataMod& dados,
                           const ParametrosSistema& parametros) {
  Banco& banco = dados.banco();
  // Everything below writes only inside this transaction, never confirmed.
  Transacao desfeita(banco);
  std::vector<Pendencia> itens = PendenciasDosParametros(banco, parametros);
  if (LiberaMes(banco, parametros, itens)) {
    const std::int64_t competencia = NumeroOuMenosUm(parametros.Competencia);
    for (Pendencia& p : PendenciasDosMovimentos(banco, competencia))
      itens.push_back(std::move(p));
    for (Pendencia& p :
         PendenciasDosCbo(banco, dados.referencias(), competencia))
      itens.push_back(std::move(p));
    OpcoesGeracao opcoes;
    // Each round that asks for another adds a key not yet in deixados.
    while (!Rodada(dados, parametros, opcoes, itens)) {
    }
  }
  Pendencias pendencias;
  // MesBarraAno gives the MM/AAAA form that Resumo shows.
  pendencias.competencia = MesBarraAno(parametros.Competencia);
  pendencias.grupos = AgrupaPendencias(banco, std::move(itens));
  return pendencias;
}

}  // namespace quv
