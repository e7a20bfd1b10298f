#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>

#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/interacao_cli.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "cli/saida_analise.h"
#include "declaration/QuvAnalise.h"
#include "declaration/resultado_analise.h"
#include "params/parametros_sistema.h"
#include "rules/cp1252.h"

namespace quv::cli {

namespace {

namespace fs = std::filesystem;

// Options of "analisar" with a value, then the flags.
const std::set<std::string> kOpcoesValor = {
    "autor",       "contato", "reclassificar", "gravar",
    "competencia", "salario", "recibo",        "relatorio-erros",
    "relatorio-ocorrencias"};
const std::set<std::string> kOpcoesSinal = {"aceitar-avisos", "converter",
                                            "substituir", "json"};

// The options as the analysis uses them; `erro` tells what was wrong.
struct OpcoesAnalise {
  RespostasAnalise respostas;
  std::string competencia;  // MMAAAA, empty: the stored one
  std::string salario;      // empty: the stored one
  bool json = false;
  std::string erro;
};

// "arquivo" or "aplicativo" as the answer of a data-choice dialog.
bool EscolhaDe(const std::string& valor, EscolhaDados& escolha) {
  if (valor == "arquivo")
    escolha = EscolhaDados::Arquivo;
  else if (valor == "aplicativo")
    escolha = EscolhaDados::Aplicativo;
  else
    return false;
  return true;
}

// MMAAAA, also written MM/AAAA; empty when it is neither.
std::string CompetenciaMesAno(const std::string& valor) {
  std::smatch partes;
  if (!std::regex_match(valor, partes,
                        std::regex("(0[1-9]|1[0-2])/?([0-9]{4})")))
    return {};
  return partes[1].str() + partes[2].str();
}

// The options' values checked one by one; the first fault is kept.
void LeValores(const Argumentos& argumentos, OpcoesAnalise& opcoes) {
  RespostasAnalise& r = opcoes.respostas;
  for (const auto& [nome, valor] : argumentos.opcoes) {
    if (!opcoes.erro.empty()) return;
    if (nome == "autor" && !EscolhaDe(valor, r.autor)) {
      opcoes.erro = "--autor aceita arquivo ou aplicativo.";
    } else if (nome == "contato" && !EscolhaDe(valor, r.contato)) {
      opcoes.erro = "--contato aceita arquivo ou aplicativo.";
    } else if (nome == "competencia") {
      opcoes.competencia = CompetenciaMesAno(valor);
      if (opcoes.competencia.empty())
        opcoes.erro = "--competencia precisa de MMAAAA (por exemplo 032011).";
    } else if (nome == "salario") {
      if (!std::regex_match(valor, std::regex("[0-9]{1,7}(,[0-9]{1,2})?")))
        opcoes.erro = "--salario precisa de um valor como 545,00.";
      opcoes.salario = valor;
    } else if (nome == "reclassificar") {
      std::smatch partes;
      if (!std::regex_match(valor, partes, std::regex("([0-9]{5})=([0-9]{7})")))
        opcoes.erro =
            "--reclassificar precisa de CLASSE=SUBCLASSE (cinco e "
            "sete d\xEDgitos).";
      else
        r.reclassificacoes[partes[1]] = partes[2];
    } else if (nome == "gravar") {
      std::error_code falha;
      if (!fs::is_directory(valor, falha))
        opcoes.erro =
            "A pasta de --gravar n\xE3o existe: " + Utf8ParaCp1252(valor) + ".";
      r.pastaGravacao = valor.ends_with('/') ? valor : valor + "/";
    }
  }
}

OpcoesAnalise LeOpcoes(const Argumentos& argumentos) {
  OpcoesAnalise opcoes;
  for (const auto& [nome, valor] : argumentos.opcoes) {
    bool sinal = kOpcoesSinal.count(nome) > 0;
    if (!sinal && kOpcoesValor.count(nome) == 0) {
      opcoes.erro = "Op\xE7\xE3o desconhecida: --" + nome + ".";
      return opcoes;
    }
    if (sinal && !valor.empty()) {
      opcoes.erro = "A op\xE7\xE3o --" + nome + " n\xE3o recebe valor.";
      return opcoes;
    }
  }
  opcoes.respostas.aceitarAvisos = argumentos.Tem("aceitar-avisos");
  opcoes.respostas.converter = argumentos.Tem("converter");
  opcoes.respostas.substituir = argumentos.Tem("substituir");
  opcoes.json = argumentos.Tem("json");
  LeValores(argumentos, opcoes);
  if (opcoes.erro.empty() && opcoes.respostas.substituir &&
      !opcoes.respostas.pastaGravacao)
    opcoes.erro = "--substituir s\xF3 vale com --gravar.";
  return opcoes;
}

// Why the file cannot be analysed, in one line; empty when it can be read.
std::string ProblemaDoArquivo(const std::string& arquivo) {
  const std::string caminho = Utf8ParaCp1252(arquivo);
  std::error_code falha;
  fs::file_status estado = fs::status(arquivo, falha);
  if (!fs::exists(estado)) return "Arquivo n\xE3o encontrado: " + caminho + ".";
  if (fs::is_directory(estado))
    return caminho + " \xE9 uma pasta, n\xE3o um arquivo.";
  std::ifstream entrada(arquivo, std::ios::binary);
  if (entrada) entrada.peek();
  if (!entrada.is_open() || entrada.bad())
    return "N\xE3o foi poss\xEDvel ler o arquivo " + caminho + ".";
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
void DecideSituacao(const InteracaoCli& interacao, RelatorioAnalise& r) {
  r.situacao = r.resultado.situacao;
  if (r.situacao == SituacaoAnalise::Interrompido &&
      interacao.GravacaoRecusada() && interacao.MotivoParada().empty())
    r.situacao = SituacaoAnalise::Correto;
  if (r.situacao != SituacaoAnalise::Interrompido) return;
  r.mensagem = interacao.MotivoParada();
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
        "Informe um arquivo: quvcli analisar ARQUIVO [op\xE7\xF5"
        "es].");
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
  if (!dados) return kSaidaUsoErrado;
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  std::string competencia = opcoes.competencia.empty()
                                ? parametros.CompetenciaMesAno
                                : opcoes.competencia;
  std::string salario =
      opcoes.salario.empty() ? parametros.SalarioMinimo : opcoes.salario;
  if (competencia.empty())
    return UsoErrado(
        "A compet\xEAncia em vigor n\xE3o est\xE1 cadastrada; "
        "use --competencia MMAAAA.");
  if (salario.empty())
    return UsoErrado(
        "O sal\xE1rio m\xEDnimo n\xE3o est\xE1 cadastrado; use "
        "--salario VALOR.");

  InteracaoCli interacao(opcoes.respostas, dados->referencias());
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
  DecideSituacao(interacao, relatorio);

  if (opcoes.json)
    std::cout << JsonAnalise(relatorio) << '\n';
  else
    std::cout << TextoAnalise(relatorio);
  std::cout.flush();
  GravaRelatoriosAnalise(
      argumentos, relatorio,
      CabecalhoDoArquivo(linhas, relatorio.resultado,
                         LeDeclarante(dados->banco())),
      Emissao{parametros.DataSistema, parametros.Versao});
  return Saida(relatorio.situacao);
}

}  // namespace quv::cli
