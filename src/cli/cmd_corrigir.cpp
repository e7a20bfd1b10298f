/*
 * Applies --campo corrections to a declaration file through the viewer's model, then analyses the
 * corrected lines. The order is fixed: the analysis options and each --campo are parsed before
 * PreparaAnalise, the model is built with the analysis competência turned to aaaamm and the
 * analysis salary, and the file is loaded before CorrigeCampos applies the corrections. A failure
 * is reported against the --campo at the result's index. Only a Corrigido result sends the model's
 * lines to AnalisaLinhas.
 */
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/entrada.h"
#include "cli/execucao_analise.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/consulta/consulta_correcao.h"
#include "declaration/layout/layout.h"
#include "params/parametros_sistema.h"

// quvcli corrigir: fields of a declaration file corrected as in the file
// viewer, then the corrected lines analysed at 240 characters.

namespace quv::cli {

namespace {

constexpr char kFormaCampo[] =
    "--campo precisa de SEQ:CAMPO=VALOR (por exemplo 3:cbo=521110).";

// Each --campo as a correction; the usage error, or empty.
std::string LeCorrecoes(const Argumentos& argumentos,
                        std::vector<CorrecaoCampo>& correcoes) {
  for (const std::string& opcao : argumentos.Valores("campo")) {
    // The '=' is searched after the ':', so the value may hold ':' or '=' while the sequence may
    // not hold ':'. For example, "3:cbo=521110" splits into "3", "cbo" and "521110". With no ':',
    // npos + 1 wraps to 0, and the npos test still refuses the text.
    const auto doisPontos = opcao.find(':');
    const auto igual = opcao.find('=', doisPontos + 1);
    if (doisPontos == std::string::npos || igual == std::string::npos)
      return kFormaCampo;
    // Only the value goes through TextoDaOpcao; the sequence and the field name are kept as typed.
    std::optional<std::string> valor = TextoDaOpcao(opcao.substr(igual + 1));
    if (!valor) return RecusaTextoDaOpcao("--campo");
    correcoes.push_back({opcao.substr(0, doisPontos),
                         opcao.substr(doisPontos + 1, igual - doisPontos - 1),
                         *valor});
  }
  // A command with no --campo at all is a usage error.
  if (correcoes.empty())
    return "Informe ao menos uma correção: --campo SEQ:CAMPO=VALOR."_cp;
  return {};
}

// What the field takes when typed, for the refusal of a value.
std::string Aceita(CampoConsulta campo) {
  const auto& definicao = Definicao(campo);
  // definicao.maximo is written as the limit in every wording; the field's type only chooses the
  // wording.
  const std::string maximo = std::to_string(definicao.maximo);
  switch (definicao.tipo) {
    case TipoCampoConsulta::Digitos:
      return "até "_cp + maximo + " dígitos"_cp;
    case TipoCampoConsulta::Salario:
      return "dígitos e uma vírgula, até "_cp + maximo + " caracteres";
    default:
      return "até "_cp + maximo + " caracteres";
  }
}

// The failure told after the --campo that caused it.
int SaidaDaCorrecao(const ResultadoCorrecao& resultado,
                    const std::vector<CorrecaoCampo>& correcoes,
                    const std::vector<std::string>& opcoes) {
  // resultado.indice indexes both correcoes and the --campo values; they line up because
  // LeCorrecoes pushed one correction per value, in order.
  const std::string opcao =
      "--campo " + Utf8ParaCp1252(opcoes[resultado.indice]) + ": ";
  const std::string nome = Utf8ParaCp1252(correcoes[resultado.indice].campo);
  switch (resultado.situacao) {
    case SituacaoCorrecao::RegistroNaoEncontrado:
      return UsoErrado(opcao + resultado.mensagem);
    case SituacaoCorrecao::SomenteLeitura:
      return UsoErrado(opcao +
                       "o registro não é A, B, C nem X e não pode ser "_cp
                       "alterado.");
    case SituacaoCorrecao::CampoDesconhecido:
      return UsoErrado(opcao + "o registro não tem o campo "_cp + nome +
                       "; veja os campos em quvcli corrigir --help.");
    case SituacaoCorrecao::CampoFechado:
      return UsoErrado(opcao + "o campo " + nome +
                       " não pode ser alterado neste registro."_cp);
    case SituacaoCorrecao::ValorNaoAceito:
      return UsoErrado(opcao + "o campo " + nome + " aceita " +
                       Aceita(resultado.campo) + ".");
    // Any other situation is not a usage error: it is written through EscreveErro and ends with
    // kSaidaNegativa.
    default:
      EscreveErro(opcao + "valor recusado.");
      return kSaidaNegativa;
  }
}

// The competência "aaaamm" of an "mmaaaa" one.
std::string AnoMes(const std::string& mesAno) {
  // For example, "032024" gives "202403".
  return mesAno.substr(2) + mesAno.substr(0, 2);
}

}  // namespace

int Corrigir(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(
        "Informe um arquivo: quvcli corrigir ARQUIVO --campo "_cp
        "SEQ:CAMPO=VALOR [...] [opções]."_cp);
  // campo is passed to the analysis option reader along with the arguments, so --campo reaches
  // LeCorrecoes instead of being refused as unknown.
  OpcoesAnalise opcoes = LeOpcoesAnalise(argumentos, {"campo"});
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  std::vector<CorrecaoCampo> correcoes;
  if (std::string erro = LeCorrecoes(argumentos, correcoes); !erro.empty())
    return UsoErrado(erro);
  AnaliseDoComando analise =
      PreparaAnalise(argumentos, std::move(opcoes), pastaDados);
  InteracaoTerminal interacao(false, "", true);
  // The model gets the analysis competência turned from mmaaaa to aaaamm by AnoMes, together with
  // the analysis salary.
  ModeloConsultaArquivo modelo(
      analise.dados->referencias(),
      {AnoMes(analise.valores.competencia), analise.valores.salario},
      interacao);
  const std::string& caminho = argumentos.posicionais[0];
  // A file the model cannot load ends with kSaidaUsoErrado; this function writes no message for
  // it.
  if (!modelo.CarregaConsulta(caminho)) return kSaidaUsoErrado;
  ResultadoCorrecao resultado = CorrigeCampos(modelo, correcoes);
  if (resultado.situacao != SituacaoCorrecao::Corrigido)
    return SaidaDaCorrecao(resultado, correcoes, argumentos.Valores("campo"));
  // The corrected lines are copied out of the model and analysed with the file's path, converted
  // to CP1252, as the title.
  LinhasArquivo linhas(modelo.Linhas());
  PedidoAnalise pedido;
  pedido.titulo = Utf8ParaCp1252(caminho);
  return ExecutaAnalise(analise, {caminho, std::nullopt, linhas, {}},
                        [&](ContextoAnalise& contexto) {
                          return AnalisaLinhas(linhas, kTamanhoAtual, pedido,
                                               contexto);
                        });
}

}  // namespace quv::cli
