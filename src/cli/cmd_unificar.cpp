#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/execucao_analise.h"
#include "cli/saida.h"
#include "declaration/declarante_unificacao.h"
#include "declaration/respostas_unificacao.h"
#include "declaration/unificacao.h"

namespace quv::cli {

namespace {

constexpr char kTituloUnificado[] = "Analisando arquivo Unificado";

// The establishments the unification needs in the register, one a line.
void EscreveNaoCadastrados(const ResultadoUnificacao& resultado) {
  std::string texto = resultado.mensagem + "\n";
  for (const LinhaErro& erro : resultado.naoCadastrados)
    texto += "  " + erro.identificacao + "\n";
  EscreveErro(texto);
}

int SaidaDaUnificacao(const ResultadoUnificacao& resultado) {
  switch (resultado.situacao) {
    case SituacaoUnificacao::NaoCadastrados:
      EscreveNaoCadastrados(resultado);
      return kSaidaNegativa;
    case SituacaoUnificacao::Ilegivel:
      EscreveErro(resultado.mensagem);
      return kSaidaUsoErrado;
    default:
      EscreveErro(resultado.mensagem);
      return kSaidaInterrompida;
  }
}

}  // namespace

int Unificar(const Argumentos& argumentos, const std::string& pastaDados) {
  const std::vector<std::string>& arquivos = argumentos.posicionais;
  const int quantidade = static_cast<int>(arquivos.size());
  if (quantidade < kMinimoArquivosUnificacao ||
      quantidade > kMaximoArquivosUnificacao)
    return UsoErrado(
        "Informe de 2 a 99 arquivos: quvcli unificar ARQ1 ARQ2 [...] "_cp
        "[opções]."_cp);
  OpcoesAnalise opcoes = LeOpcoesAnalise(argumentos);
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  if (auto recusa = RecusaPdfAnalise(argumentos)) return *recusa;
  auto dados = AbreDados(pastaDados);
  if (!dados) return SaidaSemDados();
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  ValoresAnalise valores = ValoresDaAnalise(opcoes, parametros);
  if (!valores.erro.empty()) return UsoErrado(valores.erro);
  InteracaoRespostas respostas(opcoes.respostas, dados->banco(),
                               dados->referencias());
  RespostasUnificacao interacao(respostas, arquivos);
  if (!ConfirmaDeclaranteUnificacao(dados->banco(), interacao))
    return kSaidaInterrompida;
  ProgressoMudo progresso;
  ContextoUnificacao contexto{dados->banco(), dados->referencias(), interacao,
                              progresso, valores.competencia};
  ResultadoUnificacao resultado = Unifica(quantidade, contexto);
  if (resultado.situacao != SituacaoUnificacao::Unificada)
    return SaidaDaUnificacao(resultado);
  PedidoAnalise pedido;
  pedido.titulo = kTituloUnificado;
  pedido.origem = OrigemLinhas::Unificacao;
  pedido.unificadosDoGerador = resultado.origemGerador;
  std::vector<std::string>& linhas = resultado.linhas;
  return ExecutaAnalise(
      argumentos, opcoes, *dados, parametros, valores, "",
      OrigemLinhas::Unificacao, linhas, [&](ContextoAnalise& contexto) {
        return AnalisaLinhas(linhas, resultado.tamanho, pedido, contexto);
      });
}

}  // namespace quv::cli
