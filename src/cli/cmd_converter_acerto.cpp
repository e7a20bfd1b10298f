#include <iostream>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/execucao_analise.h"
#include "cli/saida.h"
#include "declaration/conversao_layout_acerto.h"

namespace quv::cli {

int ConverterAcerto(const Argumentos& argumentos,
                    const std::string& pastaDados) {
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(
        "Informe o arquivo de acerto: quvcli converter-acerto ARQUIVO "_cp
        "[opções]."_cp);
  OpcoesAnalise opcoes = LeOpcoesComPrimeiroDia(argumentos);
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  if (auto recusa = RecusaPdfAnalise(argumentos)) return *recusa;
  auto dados = AbreDados(pastaDados);
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  ValoresAnalise valores = ValoresDaAnalise(opcoes, parametros);
  if (!valores.erro.empty()) return UsoErrado(valores.erro);
  InteracaoRespostas interacao(opcoes.respostas, dados->banco(),
                               dados->referencias());
  ConversaoLayout conversao = ConverteArquivoLayoutAcerto(
      *dados, argumentos.posicionais[0], valores.competencia, interacao);
  if (conversao.situacao == ConversaoLayout::Situacao::Ilegivel)
    return UsoErrado(conversao.mensagem);
  if (conversao.situacao == ConversaoLayout::Situacao::NaoCadastrados)
    return SaidaNaoCadastrados(opcoes, OrigemLinhas::Conversao,
                               conversao.mensagem, conversao.naoCadastrados);
  if (conversao.situacao != ConversaoLayout::Situacao::Convertido) {
    EscreveErro(conversao.mensagem);
    return kSaidaInterrompida;
  }
  PedidoAnalise pedido;
  pedido.titulo = kTituloConvertido;
  pedido.origem = OrigemLinhas::Conversao;
  pedido.mostraTotalEstabelecimentos = false;
  std::vector<std::string>& linhas = conversao.linhas;
  return ExecutaAnalise(
      argumentos, opcoes, *dados, parametros, valores, "",
      OrigemLinhas::Conversao, linhas, [&](ContextoAnalise& contexto) {
        return AnalisaLinhas(linhas, conversao.tamanho, pedido, contexto);
      });
}

}  // namespace quv::cli
