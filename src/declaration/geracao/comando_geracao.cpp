/*
 * Runs the steps before analysing a generated file, in a fixed order: the month guard, an optional
 * question about appending corrections, the generation, then for a DOVRA file the generated-file
 * mark. Each step that stops the command returns its own DesfechoPreparo.
 */
#include "declaration/geracao/comando_geracao.h"

#include "params/competencia.h"

namespace quv {

DesfechoPreparo PreparaGeracao(Banco& banco,
                               const ParametrosSistema& parametros,
                               TipoGeracao tipo, Interacao& interacao,
                               std::vector<std::string>& linhas) {
  // The lines are cleared first, so a refusal at the month guard leaves them empty.
  linhas.clear();
  if (!LiberaCompetencia(banco, parametros, parametros.Competencia,
                         TipoCadastro::Movimento, interacao))
    return DesfechoPreparo::MesRecusado;
  OpcoesGeracao opcoes;
  opcoes.tipo = tipo;
  // The question is asked only for DOVRA when corrections exist. Otherwise the options keep their
  // default for `acertos`.
  if (tipo == TipoGeracao::Dovra &&
      ExistemAcertos(banco, parametros.Competencia))
    opcoes.acertos = interacao.Pergunta(kPerguntaAnexaAcertos)
                         ? AcertosDovra::AnexaConfirmado
                         : AcertosDovra::NaoAnexa;
  ResultadoGeracao resultado =
      GeraArquivo(banco, parametros.CompetenciaMesAno, opcoes, linhas);
  if (!resultado.gerado) {
    interacao.Mensagem(TipoMensagem::Erro, resultado.mensagem);
    return DesfechoPreparo::Recusado;
  }
  // The mark is set only after a DOVRA file was generated successfully. ACERTO files never set it.
  if (tipo == TipoGeracao::Dovra) MarcaArquivoGerado(banco);
  return DesfechoPreparo::Pronto;
}

PedidoAnalise PedidoDaGeracao(TipoGeracao tipo) {
  if (tipo == TipoGeracao::Acerto)
    return {"ACERTO DE MOVIMENTAÇÃO"_cp, OrigemLinhas::Gerador, false};
  return {"MOVIMENTAÇÃO MENSAL"_cp, OrigemLinhas::Gerador, true};
}

}  // namespace quv
