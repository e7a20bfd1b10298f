/*
 * Converts a file in the acerto layout into lines and then analyses them. Options are read with
 * LeOpcoesComPrimeiroDia, and PreparaAnalise supplies the data module and the competência.
 * ConverteArquivoLayoutAcerto runs with an InteracaoRespostas built from the prepared answers.
 * Only a Convertido result goes on to AnalisaLinhas over the converted lines.
 */
#include <iostream>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/execucao_analise.h"
#include "cli/saida.h"
#include "declaration/conversao/conversao_layout_acerto.h"

namespace quv::cli {

int ConverterAcerto(const Argumentos& argumentos,
                    const PastaDoComando& pastaDados) {
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(
        "Informe o arquivo de acerto: quvcli converter-acerto ARQUIVO "_cp
        "[opções]."_cp);
  OpcoesAnalise opcoes = LeOpcoesComPrimeiroDia(argumentos);
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  AnaliseDoComando analise =
      PreparaAnalise(argumentos, std::move(opcoes), pastaDados);
  TDataMod& dados = *analise.dados;
  InteracaoRespostas interacao(analise.opcoes.respostas, dados.banco(),
                               dados.referencias());
  ConversaoLayout conversao = ConverteArquivoLayoutAcerto(
      dados, argumentos.posicionais[0], analise.valores.competencia, interacao);
  // An unreadable file is a usage error and unregistered codes go to SaidaNaoCadastrados. Any
  // other result that is not Convertido is written through EscreveErro and ends with
  // kSaidaInterrompida.
  if (conversao.situacao == ConversaoLayout::Situacao::Ilegivel)
    return UsoErrado(conversao.mensagem);
  if (conversao.situacao == ConversaoLayout::Situacao::NaoCadastrados)
    return SaidaNaoCadastrados(analise.opcoes, OrigemLinhas::Conversao,
                               conversao.mensagem, conversao.naoCadastrados);
  if (conversao.situacao != ConversaoLayout::Situacao::Convertido) {
    EscreveErro(conversao.mensagem);
    return kSaidaInterrompida;
  }
  PedidoAnalise pedido;
  pedido.titulo = kTituloConvertido;
  pedido.origem = OrigemLinhas::Conversao;
  // The converted lines are analysed at the conversion's own tamanho, under kTituloConvertido,
  // without the establishments total.
  pedido.mostraTotalEstabelecimentos = false;
  LinhasArquivo linhas(conversao.linhas);
  // The request has an empty path and Conversao as its origin, since the lines come from the
  // conversion rather than from a file.
  return ExecutaAnalise(analise, {"", OrigemLinhas::Conversao, linhas, {}},
                        [&](ContextoAnalise& contexto) {
                          return AnalisaLinhas(linhas, conversao.tamanho,
                                               pedido, contexto);
                        });
}

}  // namespace quv::cli
