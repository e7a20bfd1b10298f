/*
 * Implements the relatorio command. LePedido checks the options, the report name and their
 * combinations before any data is opened, and RecusaOpcoesPdf then checks the PDF options. The
 * report is then built either from the file given by --arquivo or from the stored records for the
 * current competence. Saida turns the outcome into a PDF and an exit code. When the outcome holds
 * several reports, Junta merges them into one document.
 */
#include <optional>
#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "params/parametros_sistema.h"
#include "reports/relatorios_cadastro.h"

namespace quv::cli {

namespace {

// Identifiers are compared zero-filled to this width, which holds a CNPJ's digits.
constexpr std::size_t kLarguraIdentificador = 14;

// Without --ordem the order is left untouched and true is returned. Any other value sets
// Alfabetica, and the result says whether the value was one of the two accepted words.
bool LeOrdem(const Argumentos& argumentos, OrdemRel& ordem) {
  if (!argumentos.Tem("ordem")) return true;
  const std::string valor = argumentos.Valor("ordem");
  ordem = valor == "numerica" ? OrdemRel::Numerica : OrdemRel::Alfabetica;
  return valor == "numerica" || valor == "alfabetica";
}

// "TIPO:ID,...": type 1 (CNPJ) or 2 (CEI), identifier digits with or
// without punctuation, zero-filled to 14. False on a malformed item.
bool LeSelecao(const std::string& texto, std::vector<ChaveEstab>& selecao) {
  std::size_t inicio = 0;
  // Using <= keeps parsing the empty item after a trailing comma, so "1:123," and "" are both
  // refused for lacking a colon. "2:123" adds type "2" with number "00000000000123".
  while (inicio <= texto.size()) {
    std::size_t fim = texto.find(',', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string item = texto.substr(inicio, fim - inicio);
    const std::size_t dois = item.find(':');
    if (dois == std::string::npos) return false;
    const std::string tipo = Apara(item.substr(0, dois));
    const std::string numero = RemovePontuacao(Apara(item.substr(dois + 1)));
    if ((tipo != "1" && tipo != "2") || numero.empty() || !SoDigitos(numero) ||
        numero.size() > kLarguraIdentificador)
      return false;
    selecao.emplace_back(tipo,
                         PreencheEsquerda(numero, '0', kLarguraIdentificador));
    // After the last item, fim + 1 passes texto.size() and ends the loop.
    inicio = fim + 1;
  }
  return true;
}

// The pages of the reports one after the other, titled by the first.
RelatorioAMontar Junta(std::vector<RelatorioAMontar> relatorios) {
  // Expects at least one report; the first one's title names the whole document.
  std::string titulo = relatorios.front().titulo;
  return {std::move(titulo),
          [relatorios = std::move(relatorios)](DestinoPaginas& destino) {
            for (const RelatorioAMontar& relatorio : relatorios)
              relatorio.monta(destino);
          }};
}

// A printed report exits ok only if the PDF was written. Nothing to print exits negative, and a
// refusal from the generator exits as interrupted. NaoDeclaracao, Cancelado and any other
// situation print the message and exit as a usage error.
int Saida(SaidaRel saida, const std::string& pdf) {
  switch (saida.situacao) {
    case SituacaoRel::Impresso:
      return GravaRelatorioPdf(Junta(std::move(saida.relatorios)), pdf)
                 ? kSaidaOk
                 : kSaidaNegativa;
    case SituacaoRel::NadaAImprimir:
      EscreveErro(saida.mensagem);
      return kSaidaNegativa;
    case SituacaoRel::GeradorRecusou:
      EscreveErro(saida.mensagem);
      return kSaidaInterrompida;
    case SituacaoRel::NaoDeclaracao:
    case SituacaoRel::Cancelado:
      break;
  }
  EscreveErro(saida.mensagem);
  return kSaidaUsoErrado;
}

// The options checked before the data folder is opened; the usage error,
// empty when they are valid.
std::string LePedido(const Argumentos& argumentos, PedidoRel& pedido) {
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "pdf" && nome != "arquivo" && nome != "ordem" &&
        nome != "estabelecimentos")
      return "Opção desconhecida: --"_cp + nome + ".";
  // Exactly one positional argument, the report name, is required.
  if (argumentos.posicionais.size() != 1)
    return "Informe o relatório: quvcli relatorio NOME --pdf ARQUIVO.pdf."_cp;
  auto relatorio = RelatorioDoNome(argumentos.posicionais[0]);
  if (!relatorio)
    return "Relatório desconhecido: "_cp +
           Utf8ParaCp1252(argumentos.posicionais[0]) + ".";
  pedido.relatorio = *relatorio;
  // The estabelecimentos report cannot come from the records, so it needs --arquivo.
  if (!argumentos.Tem("arquivo") &&
      pedido.relatorio == RelatorioMov::Estabelecimentos)
    return "O relatório estabelecimentos precisa de --arquivo."_cp;
  if (argumentos.Tem("arquivo") && !RelatorioDeArquivo(pedido.relatorio))
    return "O relatório "_cp + argumentos.posicionais[0] +
           " é do cadastro: use-o sem --arquivo."_cp;
  if (!argumentos.Tem("pdf")) return "Informe --pdf ARQUIVO.pdf."_cp;
  if (!LeOrdem(argumentos, pedido.ordem))
    return "--ordem recebe alfabetica ou numerica."_cp;
  // Without --estabelecimentos the selection stays unset, which means no filter.
  if (!argumentos.Tem("estabelecimentos")) return {};
  if (!RelatorioDeSelecao(pedido.relatorio))
    return "--estabelecimentos só vale para admitidos, desligados e "_cp
           "pis-zerado.";
  // The optional is engaged before parsing so items go straight into it. On a parse error the
  // usage message is returned anyway.
  pedido.selecao.emplace();
  if (!LeSelecao(argumentos.Valor("estabelecimentos"), *pedido.selecao))
    return "--estabelecimentos recebe TIPO:IDENTIFICADOR separados por "_cp
           "vírgula (tipo 1 CNPJ, 2 CEI)."_cp;
  return {};
}

}  // namespace

int Relatorios(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  PedidoRel pedido;
  if (std::string erro = LePedido(argumentos, pedido); !erro.empty())
    return UsoErrado(erro);
  if (auto recusa = RecusaOpcoesPdf(argumentos, {"pdf"})) return *recusa;
  auto dados = AbreDados(pastaDados);
  const ParametrosSistema parametros = CarregaParametros(dados->banco());
  // The emission stamp uses the system date and version from the stored parameters.
  const Emissao emissao{parametros.DataSistema, parametros.Versao};
  ProgressoMudo progresso;
  ContextoRel contexto{dados->banco(), dados->referencias(), progresso};
  // Only the presence of --arquivo decides between reading a file and reading the records.
  SaidaRel saida =
      argumentos.Tem("arquivo")
          ? RelatorioDeArquivo(contexto, argumentos.Valor("arquivo"), pedido,
                               emissao)
          : RelatorioDoCadastro(
                contexto,
                {parametros.Competencia, parametros.CompetenciaMesAno}, pedido,
                emissao);
  return Saida(std::move(saida), argumentos.Valor("pdf"));
}

}  // namespace quv::cli
