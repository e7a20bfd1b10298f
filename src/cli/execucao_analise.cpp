/*
 * Reads the options that every analysis command shares, then runs an analysis headless and reports
 * it. LeOpcoesAnalise or LeOpcoesComPrimeiroDia validate the options into OpcoesAnalise.
 * PreparaAnalise refuses unwritable PDFs, opens the folder and settles the competência and minimum
 * wage. ExecutaAnalise runs the caller's analysis with an InteracaoRespostas built from the
 * answers, gathers tables and messages into a RelatorioAnalise, prints it as text or JSON, writes
 * the PDFs and maps the outcome to an exit status. Early ends travel as ComandoEncerrado.
 */
#include "cli/execucao_analise.h"

#include <iostream>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/opcoes_analise.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "cli/saida_analise.h"
#include "declaration/analise/resultado_analise.h"
#include "rules/salario.h"

namespace quv::cli {

namespace {

// Options of every analysis besides its answers: with a value, then the
// flags.
const std::set<std::string> kOpcoesValor = {"competencia", "salario", "recibo",
                                            "relatorio-erros",
                                            "relatorio-ocorrencias"};
// --json is the one flag common to all analyses; other flags come from the command's sinais or
// from the analysis answers.
const std::set<std::string> kOpcoesSinal = {"json"};

// MMAAAA, also written MM/AAAA; empty when it is neither. Read by hand:
// building a std::regex would cost every analysis more than the check.
std::string CompetenciaMesAno(const std::string& valor) {
  std::string mesAno = valor;
  // Example: "03/2011" loses its slash and gives "032011"; "132011" fails on the month, and
  // "3/2011" fails because, with six characters, its slash is never removed.
  if (mesAno.size() == 7 && mesAno[2] == '/') mesAno.erase(2, 1);
  if (mesAno.size() != 6 || !SoDigitos(mesAno)) return {};
  const int mes = (mesAno[0] - '0') * 10 + (mesAno[1] - '0');
  return mes >= 1 && mes <= 12 ? mesAno : std::string();
}

// --salario read by the salary rule, in the form the parameters store.
std::string SalarioDaOpcao(const std::string& valor, std::string& erro) {
  Salario salario = LeSalario(Utf8ParaCp1252(valor));
  // A valid reading of zero cents is refused like an unreadable one.
  if (salario.leitura == LeituraSalario::Valida && salario.centavos > 0)
    return SalarioArmazenado(salario.centavos);
  std::string motivo = MensagemSalario(salario.leitura);
  erro = "--salario precisa de um valor em reais, como 1.518,00" +
         (motivo.empty() ? std::string(".") : ": " + motivo);
  return {};
}

// The option's kind: a flag, an option with a value, or unknown.
enum class TipoOpcao { Sinal, Valor, Desconhecida };

TipoOpcao TipoDe(const std::string& nome, const std::set<std::string>& valores,
                 const std::set<std::string>& sinais) {
  // Flags are tested first, so a name in both sets counts as a flag; an analysis answer is a flag
  // unless OpcaoDeAnaliseTemValor says it takes a value.
  if (kOpcoesSinal.count(nome) > 0 || sinais.count(nome) > 0 ||
      (OpcaoDeAnalise(nome) && !OpcaoDeAnaliseTemValor(nome)))
    return TipoOpcao::Sinal;
  if (kOpcoesValor.count(nome) > 0 || valores.count(nome) > 0 ||
      OpcaoDeAnalise(nome))
    return TipoOpcao::Valor;
  return TipoOpcao::Desconhecida;
}

// The errors and occurrences as the tables hold them after the run, and
// the warnings' lists the analysis made of the same rows.
void LeResultados(Banco& banco, RelatorioAnalise& relatorio) {
  relatorio.erros = LeErros(banco);
  // Moved, not copied: after this the warnings are read from relatorio.avisos, not from the
  // result.
  relatorio.avisos = std::move(relatorio.resultado.avisos);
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
  // The stop's own reason wins, then the analysis's message, then the latest error the interaction
  // recorded.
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

OpcoesAnalise LeOpcoesAnalise(const Argumentos& argumentos,
                              const std::set<std::string>& valores,
                              const std::set<std::string>& sinais) {
  OpcoesAnalise opcoes;
  // Every option is vetted before any is read; the multimap visits names in order, so with two
  // unknown options the alphabetically first is named.
  for (const auto& [nome, valor] : argumentos.opcoes) {
    TipoOpcao tipo = TipoDe(nome, valores, sinais);
    if (tipo == TipoOpcao::Desconhecida) {
      opcoes.erro = "Opção desconhecida: --"_cp + nome + ".";
      return opcoes;
    }
    if (tipo == TipoOpcao::Sinal && !valor.empty()) {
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
  // Each later step runs only while no error is set, so the reported error is the first in the
  // order competência, salário, answers.
  if (opcoes.erro.empty() && argumentos.Tem("salario"))
    opcoes.salario = SalarioDaOpcao(argumentos.Valor("salario"), opcoes.erro);
  if (opcoes.erro.empty())
    opcoes.erro = LeRespostasAnalise(argumentos, opcoes.respostas);
  return opcoes;
}

namespace {

constexpr std::size_t kTamanhoIdentificador = 14;
constexpr std::size_t kTamanhoPrimeiroDia = 5;

// The identifier's digits with its punctuation left out, zero-filled to
// 14; empty when anything else is there or the digits do not fit.
std::string IdentificadorDaOpcao(const std::string& texto) {
  std::string digitos;
  for (char c : texto) {
    if (EhDigito(c))
      digitos += c;
    else if (c != '.' && c != '/' && c != '-')
      return "";
  }
  if (digitos.empty() || digitos.size() > kTamanhoIdentificador) return "";
  return PreencheEsquerda(digitos, '0', kTamanhoIdentificador);
}

// Reads every --primeiro-dia into the answers; what was wrong, empty when
// all were read.
std::string LePrimeirosDias(const Argumentos& argumentos,
                            RespostasAnalise& respostas) {
  for (const std::string& valor : argumentos.Valores("primeiro-dia")) {
    const auto doisPontos = valor.find(':');
    const auto igual = valor.rfind('=');
    const std::string tipo = valor.substr(0, doisPontos);
    // For "1:11.222.333/0001-81=12", doisPontos is 1 and igual is 20, so the identifier is the 18
    // characters from position 2 and the number is "12"; the type must be the one character before
    // ':'.
    const std::string identificador =
        doisPontos == 1 && igual != std::string::npos && igual > doisPontos
            ? IdentificadorDaOpcao(valor.substr(2, igual - 2))
            : "";
    const std::string numero =
        igual == std::string::npos ? "" : valor.substr(igual + 1);
    if ((tipo != "1" && tipo != "2") || identificador.empty() ||
        numero.empty() || numero.size() > kTamanhoPrimeiroDia ||
        !SoDigitos(numero))
      return "--primeiro-dia precisa de TIPO:IDENTIFICADOR=N (por exemplo "
             "1:11.222.333/0001-81=12).";
    // Stored under type plus padded identifier, e.g. "111222333000181" with "00012"; a later
    // --primeiro-dia for the same establishment overwrites the earlier one.
    respostas.primeirosDias[tipo + identificador] =
        PreencheEsquerda(numero, '0', kTamanhoPrimeiroDia);
  }
  return "";
}

}  // namespace

OpcoesAnalise LeOpcoesComPrimeiroDia(const Argumentos& argumentos) {
  // primeiro-dia is passed as the command's own value option so LeOpcoesAnalise accepts it.
  OpcoesAnalise opcoes = LeOpcoesAnalise(argumentos, {"primeiro-dia"});
  if (opcoes.erro.empty())
    opcoes.erro = LePrimeirosDias(argumentos, opcoes.respostas);
  return opcoes;
}

namespace {

// The competência and minimum wage of the run: the options', else the
// stored ones; ends the command when neither gives one.
ValoresAnalise ValoresDaAnalise(const OpcoesAnalise& opcoes,
                                const ParametrosSistema& parametros) {
  ValoresAnalise valores;
  valores.competencia = opcoes.competencia.empty()
                            ? parametros.CompetenciaMesAno
                            : opcoes.competencia;
  // Each value falls back on its own, so --salario alone keeps the stored competência.
  valores.salario =
      opcoes.salario.empty() ? parametros.SalarioMinimo : opcoes.salario;
  if (valores.competencia.empty())
    throw ComandoEncerrado{
        UsoErrado("A competência em vigor não está cadastrada; "_cp
                  "use --competencia MMAAAA.")};
  if (valores.salario.empty())
    throw ComandoEncerrado{
        UsoErrado("O salário mínimo não está cadastrado; use "_cp
                  "--salario VALOR.")};
  return valores;
}

}  // namespace

AnaliseDoComando PreparaAnalise(const Argumentos& argumentos,
                                OpcoesAnalise opcoes,
                                const PastaDoComando& pasta) {
  // PDF options are refused before the folder is opened, so such a command never touches the data.
  if (auto recusa = RecusaOpcoesPdf(
          argumentos, {"recibo", "relatorio-erros", "relatorio-ocorrencias"}))
    throw ComandoEncerrado{*recusa};
  DadosDoComando dados = AbreDados(pasta);
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  ValoresAnalise valores = ValoresDaAnalise(opcoes, parametros);
  // argumentos is held by reference, so the result must not outlive the caller's Argumentos.
  return {argumentos, std::move(opcoes), std::move(dados),
          std::move(parametros), std::move(valores)};
}

int ExecutaAnalise(AnaliseDoComando& analise, const LinhasDaAnalise& linhas,
                   const AnalisaComContexto& analisa) {
  TDataMod& dados = *analise.dados;
  InteracaoRespostas interacao(analise.opcoes.respostas, dados.banco(),
                               dados.referencias());
  ContextoAnalise contexto{dados, interacao, analise.valores.competencia,
                           analise.valores.salario};
  RelatorioAnalise relatorio;
  relatorio.arquivo = linhas.arquivo;
  relatorio.origem = linhas.origem;
  relatorio.arquivos = linhas.arquivos;
  relatorio.resultado = analisa(contexto);
  const std::string& competencia = analise.valores.competencia;
  // When the analysis gave no competência, the run's MMAAAA is shown as MM/AAAA, e.g. 032011 as
  // 03/2011.
  if (relatorio.resultado.competencia.empty())
    relatorio.resultado.competencia =
        competencia.substr(0, 2) + "/" + competencia.substr(2);
  LeResultados(dados.banco(), relatorio);
  relatorio.mensagens = interacao.Mensagens();
  relatorio.cabecalho = interacao.CabecalhoMostrado();
  relatorio.naoCadastrados = interacao.NaoCadastrados();
  DecideSituacao(interacao, relatorio);

  if (analise.opcoes.json)
    std::cout << JsonAnalise(relatorio) << '\n';
  else
    std::cout << TextoAnalise(relatorio);
  // Flushed before the PDFs are written, so the printed report is out even if writing them throws.
  std::cout.flush();
  const bool gravados = GravaRelatoriosAnalise(
      analise.argumentos, relatorio,
      CabecalhoDoArquivo(linhas.linhas, relatorio.resultado,
                         LeDeclarante(dados.banco())),
      Emissao{analise.parametros.DataSistema, analise.parametros.Versao});
  const int saida = Saida(relatorio.situacao);
  // A correct run whose PDFs were not written (gravados false) answers the negative status; a run
  // with errors or a stopped run keeps its own status.
  return gravados || saida != kSaidaOk ? saida : kSaidaNegativa;
}

int SaidaNaoCadastrados(const OpcoesAnalise& opcoes, OrigemLinhas origem,
                        const std::string& mensagem,
                        const std::vector<LinhaErro>& naoCadastrados) {
  // Without --json the message and one indented identification per line go to stderr; with it only
  // the JSON object goes to stdout, with the message inside it.
  if (!opcoes.json) {
    std::string texto = mensagem + "\n";
    for (const LinhaErro& erro : naoCadastrados)
      texto += "  " + erro.identificacao + "\n";
    EscreveErro(texto);
    return kSaidaNegativa;
  }
  RelatorioAnalise relatorio;
  relatorio.origem = origem;
  relatorio.mensagem = mensagem;
  relatorio.naoCadastrados = naoCadastrados;
  std::cout << JsonAnalise(relatorio) << '\n';
  return kSaidaNegativa;
}

}  // namespace quv::cli
