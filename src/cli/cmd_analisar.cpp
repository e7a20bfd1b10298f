#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/opcoes_analise.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "cli/saida_analise.h"
#include "declaration/QuvAnalise.h"
#include "declaration/resultado_analise.h"
#include "params/parametros_sistema.h"
#include "rules/salario.h"

namespace quv::cli {

namespace {

namespace fs = std::filesystem;

// Options of "analisar" besides the answers of the analysis: with a value,
// then the flags.
const std::set<std::string> kOpcoesValor = {"competencia", "salario", "recibo",
                                            "relatorio-erros",
                                            "relatorio-ocorrencias"};
const std::set<std::string> kOpcoesSinal = {"json"};

// The options as the analysis uses them; `erro` tells what was wrong.
struct OpcoesAnalise {
  RespostasAnalise respostas;
  std::string competencia;  // MMAAAA, empty: the stored one
  std::string salario;      // as stored, empty: the stored one
  bool json = false;
  std::string erro;
};

// MMAAAA, also written MM/AAAA; empty when it is neither.
std::string CompetenciaMesAno(const std::string& valor) {
  std::smatch partes;
  if (!std::regex_match(valor, partes,
                        std::regex("(0[1-9]|1[0-2])/?([0-9]{4})")))
    return {};
  return partes[1].str() + partes[2].str();
}

// --salario read by the salary rule, in the form the parameters store.
std::string SalarioDaOpcao(const std::string& valor, std::string& erro) {
  Salario salario = LeSalario(Utf8ParaCp1252(valor));
  if (salario.leitura == LeituraSalario::Valida && salario.centavos > 0)
    return SalarioArmazenado(salario.centavos);
  std::string motivo = MensagemSalario(salario.leitura);
  erro = "--salario precisa de um valor em reais, como 1.518,00" +
         (motivo.empty() ? std::string(".") : ": " + motivo);
  return {};
}

OpcoesAnalise LeOpcoes(const Argumentos& argumentos) {
  OpcoesAnalise opcoes;
  for (const auto& [nome, valor] : argumentos.opcoes) {
    bool sinal = kOpcoesSinal.count(nome) > 0 ||
                 (OpcaoDeAnalise(nome) && !OpcaoDeAnaliseTemValor(nome));
    if (!sinal && kOpcoesValor.count(nome) == 0 && !OpcaoDeAnalise(nome)) {
      opcoes.erro = "Opção desconhecida: --"_cp + nome + ".";
      return opcoes;
    }
    if (sinal && !valor.empty()) {
      opcoes.erro = "A opção --"_cp + nome + " não recebe valor."_cp;
      return opcoes;
    }
  }
  opcoes.json = argumentos.Tem("json");
  if (argumentos.Tem("competencia")) {
    opcoes.competencia = CompetenciaMesAno(argumentos.Valor("competencia"));
    if (opcoes.competencia.empty())
      opcoes.erro = "--competencia precisa de MMAAAA (por exemplo 032011).";
  }
  if (opcoes.erro.empty() && argumentos.Tem("salario"))
    opcoes.salario = SalarioDaOpcao(argumentos.Valor("salario"), opcoes.erro);
  if (opcoes.erro.empty())
    opcoes.erro = LeRespostasAnalise(argumentos, opcoes.respostas);
  return opcoes;
}

// Why the file cannot be analysed, in one line; empty when it can be read.
std::string ProblemaDoArquivo(const std::string& arquivo) {
  const std::string caminho = Utf8ParaCp1252(arquivo);
  std::error_code falha;
  fs::file_status estado = fs::status(arquivo, falha);
  if (!fs::exists(estado)) return "Arquivo não encontrado: "_cp + caminho + ".";
  if (fs::is_directory(estado))
    return caminho + " é uma pasta, não um arquivo."_cp;
  // A pipe is only opened by the analysis: a peek here would take its data.
  if (!fs::is_regular_file(estado)) return {};
  std::ifstream entrada(arquivo, std::ios::binary);
  if (entrada) entrada.peek();
  if (!entrada.is_open() || entrada.bad())
    return "Não foi possível ler o arquivo "_cp + caminho + ".";
  return {};
}

// The lists and occurrences as the tables hold them after the run.
void LeResultados(Banco& banco, RelatorioAnalise& relatorio) {
  relatorio.erros = LeErros(banco);
  relatorio.avisos = LeListasConfirmacao(banco);
  relatorio.ocorrencias = LeOcorrencias(banco);
}

// The outcome as reported: a correct file that was only not saved because
// --gravar was absent is correct; a stop tells its reason.
void DecideSituacao(const InteracaoRespostas& interacao, RelatorioAnalise& r) {
  const Parada& parada = interacao.ParadaPorResposta();
  r.situacao = r.resultado.situacao;
  if (r.situacao == SituacaoAnalise::Interrompido &&
      interacao.GravacaoRecusada() && parada.motivo == MotivoParada::Nenhum)
    r.situacao = SituacaoAnalise::Correto;
  if (r.situacao != SituacaoAnalise::Interrompido) return;
  r.mensagem = TextoParada(parada);
  if (r.mensagem.empty()) r.mensagem = r.resultado.mensagem;
  if (r.mensagem.empty()) r.mensagem = interacao.UltimoErro();
}

int Saida(SituacaoAnalise situacao) {
  switch (situacao) {
    case SituacaoAnalise::Correto:
      return kSaidaOk;
    case SituacaoAnalise::ComErros:
      return kSaidaNegativa;
    case SituacaoAnalise::Interrompido:
      break;
  }
  return kSaidaInterrompida;
}

}  // namespace

int Analisar(const Argumentos& argumentos, const std::string& pastaDados) {
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(
        "Informe um arquivo: quvcli analisar ARQUIVO [opções]."_cp);
  OpcoesAnalise opcoes = LeOpcoes(argumentos);
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  if (auto recusa = RecusaOpcoesPdf(
          argumentos, {"recibo", "relatorio-erros", "relatorio-ocorrencias"}))
    return *recusa;
  const std::string& caminho = argumentos.posicionais[0];
  if (std::string problema = ProblemaDoArquivo(caminho); !problema.empty()) {
    EscreveErro(problema);
    return kSaidaUsoErrado;
  }
  auto dados = AbreDados(pastaDados);
  if (!dados) return SaidaSemDados();
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  std::string competencia = opcoes.competencia.empty()
                                ? parametros.CompetenciaMesAno
                                : opcoes.competencia;
  std::string salario =
      opcoes.salario.empty() ? parametros.SalarioMinimo : opcoes.salario;
  if (competencia.empty())
    return UsoErrado(
        "A competência em vigor não está cadastrada; "_cp
        "use --competencia MMAAAA.");
  if (salario.empty())
    return UsoErrado(
        "O salário mínimo não está cadastrado; use "_cp
        "--salario VALOR.");

  InteracaoRespostas interacao(opcoes.respostas, dados->banco(),
                               dados->referencias());
  ContextoAnalise contexto{*dados, interacao, competencia, salario};
  std::vector<std::string> linhas;
  RelatorioAnalise relatorio;
  relatorio.arquivo = caminho;
  relatorio.resultado = CarregaArquivoAnalise(caminho, contexto, linhas);
  if (relatorio.resultado.competencia.empty())
    relatorio.resultado.competencia =
        competencia.substr(0, 2) + "/" + competencia.substr(2);
  LeResultados(dados->banco(), relatorio);
  relatorio.mensagens = interacao.Mensagens();
  relatorio.cabecalho = interacao.CabecalhoMostrado();
  relatorio.naoCadastrados = interacao.NaoCadastrados();
  DecideSituacao(interacao, relatorio);

  if (opcoes.json)
    std::cout << JsonAnalise(relatorio) << '\n';
  else
    std::cout << TextoAnalise(relatorio);
  std::cout.flush();
  GravaRelatoriosAnalise(argumentos, relatorio,
                         CabecalhoDoArquivo(linhas, relatorio.resultado,
                                            LeDeclarante(dados->banco())),
                         Emissao{parametros.DataSistema, parametros.Versao});
  return Saida(relatorio.situacao);
}

}  // namespace quv::cli
