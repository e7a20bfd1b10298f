/*
 * Handles the importar and exportar actions of the movimento and acerto commands. Importing reads
 * a CSV into a table, passes the month guard, maps the header to columns and imports the rows,
 * either for real or as a simulation. It then reports the rows as text or JSON and can write a PDF
 * or CSV report of the occurrences. Exporting passes the same guard, builds the spreadsheet text
 * for the current competência and writes it to the given file. ImportaOuExporta is the only entry
 * point and picks the action from the first positional.
 */
#include "cli/cmd_importacao.h"

#include <iostream>
#include <set>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/interacao_terminal.h"
#include "cli/json.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "params/competencia.h"
#include "registers/planilhas_saida.h"
#include "registers/valores_planilha.h"
#include "reports/relatorio_importacao.h"

namespace quv::cli {

namespace {

bool TerminaCom(const std::string& caminho, const char* extensao) {
  // The comparison is case-insensitive, so "RELATORIO.PDF" matches ".pdf".
  return Minusculas(caminho).ends_with(extensao);
}

// The month guard; the parameters of the competência in force, or nullopt
// when the guard stopped.
std::optional<ParametrosSistema> Libera(Banco& banco, TipoCadastro tipo,
                                        InteracaoTerminal& interacao) {
  // The parameters are read first because the guard needs the competência in force. The same
  // values are then returned for the caller to use.
  ParametrosSistema parametros = CarregaParametros(banco);
  if (!LiberaCompetencia(banco, parametros, parametros.Competencia, tipo,
                         interacao))
    return std::nullopt;
  return parametros;
}

std::string Opcoes(const Argumentos& argumentos,
                   const std::set<std::string>& conhecidas) {
  // Only the first unknown option is reported.
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (!conhecidas.count(nome))
      return "Opção desconhecida: --"_cp + nome + ".";
  return {};
}

// --estabelecimento into the type and digits; false when malformed.
bool Estabelecimento(const Argumentos& argumentos, std::string& tipo,
                     std::string& identificador) {
  // An absent option leaves both fields untouched and counts as valid, meaning no establishment
  // filter.
  if (!argumentos.Tem("estabelecimento")) return true;
  const std::string valor = argumentos.Valor("estabelecimento");
  // The colon must be the second character, so the type is a single character. "12:..." is refused
  // before the cell parser sees it.
  return valor.find(':') == 1 &&
         EstabelecimentoDaCelula(valor, tipo, identificador);
}

void MostraTexto(const ResultadoImportacao& resultado, bool simulado) {
  for (const auto& o : resultado.ocorrencias) {
    // Builds a prefix such as: Linha 3, coluna B ("x"), regra 12. Column, value and rule appear
    // only when present.
    std::string onde = "Linha " + std::to_string(o.linha);
    if (!o.coluna.empty())
      onde += ", coluna " + o.coluna + " (\"" + o.valor + "\")";
    if (o.regra > 0) onde += ", regra " + std::to_string(o.regra);
    std::string mensagem = o.mensagem;
    // Carriage returns inside a message become spaces so each occurrence stays on one output line.
    for (char& c : mensagem)
      if (c == '\r') c = ' ';
    Escreve(onde + (o.aviso ? ": aviso: " : ": ") + mensagem);
  }
  Escreve("Linhas importadas: "_cp + std::to_string(resultado.importadas) +
          "; já cadastradas: "_cp + std::to_string(resultado.jaCadastradas) +
          "; recusadas: " + std::to_string(resultado.recusadas) + ".");
  // Simulation is checked first, so a simulated run never claims to have recorded anything even
  // when rows were accepted.
  if (simulado)
    Escreve("Simulação: nada foi gravado."_cp);
  else if (resultado.importadas == 0 && resultado.recusadas == 0)
    Escreve("Nenhuma linha nova a importar."_cp);
  else if (resultado.gravado)
    Escreve("Importação gravada."_cp);
  else
    Escreve("Nada foi gravado."_cp);
}

void MostraJson(const ResultadoImportacao& resultado) {
  EscritorJson json;
  json.AbreObjeto();
  json.Chave("importadas");
  json.Numero(static_cast<long long>(resultado.importadas));
  json.Chave("ja_cadastradas");
  json.Numero(static_cast<long long>(resultado.jaCadastradas));
  json.Chave("recusadas");
  json.Numero(static_cast<long long>(resultado.recusadas));
  json.Chave("gravado");
  json.Logico(resultado.gravado);
  json.Chave("ocorrencias");
  json.AbreLista();
  for (const auto& o : resultado.ocorrencias) {
    json.AbreObjeto();
    json.Chave("linha");
    json.Numero(static_cast<long long>(o.linha));
    json.Chave("coluna");
    json.Texto(Cp1252ParaUtf8(o.coluna));
    json.Chave("valor");
    json.Texto(Cp1252ParaUtf8(o.valor));
    json.Chave("regra");
    json.Numero(o.regra);
    json.Chave("mensagem");
    json.Texto(Cp1252ParaUtf8(o.mensagem));
    json.Chave("aviso");
    json.Logico(o.aviso);
    json.FechaObjeto();
  }
  json.FechaLista();
  json.FechaObjeto();
  std::cout << json.Resultado() << '\n';
}

bool GravaRelatorio(TipoCadastro tipo, const std::string& arquivo,
                    const std::string& destino,
                    const ResultadoImportacao& resultado,
                    const ParametrosSistema& parametros) {
  // A .csv report is always written, even with no occurrences. A PDF is skipped when there is
  // nothing to list, and that still counts as success.
  if (TerminaCom(destino, ".csv")) {
    std::string falha =
        GravaPlanilha(destino, PlanilhaDasOcorrencias(resultado));
    if (!falha.empty()) EscreveErro(falha);
    return falha.empty();
  }
  if (resultado.ocorrencias.empty()) return true;
  return GravaRelatorioPdf(
      TRelImportacao(tipo, arquivo, resultado,
                     {parametros.DataSistema, parametros.Versao}),
      destino);
}

int Importa(TipoCadastro tipo, const Argumentos& argumentos,
            const PastaDoComando& pastaDados) {
  if (std::string erro =
          Opcoes(argumentos, {"estabelecimento", "somente-corretas", "simular",
                              "relatorio", "sim", "json"});
      !erro.empty())
    return UsoErrado(erro);
  PedidoImportacao pedido;
  pedido.tipo = tipo;
  if (!Estabelecimento(argumentos, pedido.tipoEstabelecimento,
                       pedido.identificadorEstabelecimento))
    return UsoErrado(
        "Informe o estabelecimento com --estabelecimento 1:CNPJ ou 2:CEI.");
  const std::string relatorio = argumentos.Valor("relatorio");
  if (argumentos.Tem("relatorio") && !TerminaCom(relatorio, ".pdf") &&
      !TerminaCom(relatorio, ".csv"))
    return UsoErrado(
        "O relatório de --relatorio é um arquivo .pdf ou .csv."_cp);
  if (auto recusa = RecusaOpcoesPdf(argumentos, {"relatorio"})) return *recusa;

  // The second positional is the CSV path; ImportaOuExporta has already checked that there are
  // exactly two.
  const std::string arquivo = argumentos.posicionais[1];
  TabelaCSV tabela;
  // The file is read before the data folder is opened, so an unreadable file fails without
  // touching the data.
  if (std::string erro = LeArquivoImportacao(arquivo, tabela); !erro.empty()) {
    EscreveErro(erro);
    return kSaidaNegativa;
  }
  auto dados = AbreDados(pastaDados);
  const bool json = argumentos.Tem("json");
  InteracaoTerminal interacao(argumentos.Tem("sim"), "--sim", json);
  auto parametros = Libera(dados->banco(), tipo, interacao);
  if (!parametros) return kSaidaNegativa;

  // With --sim every one of the four confirmations the import may ask is answered yes in advance.
  const bool sim = argumentos.Tem("sim");
  pedido.tabela = &tabela;
  pedido.colunas = MapeiaCabecalho(tipo, tabela.cabecalho);
  pedido.escolhas = {sim, sim, sim, sim};
  if (argumentos.Tem("somente-corretas"))
    pedido.modo = ModoImportacao::LinhasCorretas;
  const bool simular = argumentos.Tem("simular");
  // Simula runs the same checks as Grava but records nothing, and MostraTexto is told which mode
  // ran.
  ResultadoImportacao resultado = ImportaMovimentos(
      dados->banco(), dados->referencias(),
      {parametros->Competencia, parametros->CompetenciaMesAno,
       parametros->SalarioMinimo, parametros->DataSistema},
      pedido, simular ? GravacaoImportacao::Simula : GravacaoImportacao::Grava);
  if (!resultado.erro.empty()) {
    EscreveErro(resultado.erro);
    return kSaidaNegativa;
  }
  if (json)
    MostraJson(resultado);
  else
    MostraTexto(resultado, simular);
  if (argumentos.Tem("relatorio") &&
      !GravaRelatorio(tipo, arquivo, relatorio, resultado, *parametros))
    return kSaidaNegativa;
  // Any refused row makes the exit status negative, even when other rows were imported and
  // recorded.
  return resultado.recusadas == 0 ? kSaidaOk : kSaidaNegativa;
}

int Exporta(TipoCadastro tipo, const Argumentos& argumentos,
            const PastaDoComando& pastaDados) {
  if (std::string erro = Opcoes(argumentos, {"estabelecimento", "sim", "json"});
      !erro.empty())
    return UsoErrado(erro);
  FiltroExportacao filtro;
  if (!Estabelecimento(argumentos, filtro.tipo, filtro.identificador))
    return UsoErrado(
        "Informe o estabelecimento com --estabelecimento 1:CNPJ ou 2:CEI.");
  const std::string destino = argumentos.posicionais[1];
  auto dados = AbreDados(pastaDados);
  InteracaoTerminal interacao(argumentos.Tem("sim"), "--sim",
                              argumentos.Tem("json"));
  auto parametros = Libera(dados->banco(), tipo, interacao);
  if (!parametros) return kSaidaNegativa;
  // NumeroOuMenosUm turns a competência that is not a number into -1.
  const int competencia =
      static_cast<int>(NumeroOuMenosUm(parametros->Competencia));
  std::string texto =
      PlanilhaDoCadastro(dados->banco(), tipo, competencia, filtro);
  if (std::string falha = GravaPlanilha(destino, texto); !falha.empty()) {
    EscreveErro(falha);
    return kSaidaNegativa;
  }
  // Counts newline characters and leaves out the header line. For example, "cab\nl1\nl2\n" has 3
  // newlines and reports 2 rows.
  std::size_t linhas = 0;
  for (char c : texto) linhas += c == '\n';
  Escreve("Planilha gravada: "_cp + std::to_string(linhas - 1) + " linha(s).");
  return kSaidaOk;
}

}  // namespace

int ImportaOuExporta(TipoCadastro tipo, const Argumentos& argumentos,
                     const PastaDoComando& pastaDados) {
  // Any action other than "importar" goes to Exporta; ExecutaCadastro sends only "importar" or
  // "exportar" here.
  const std::string& acao = argumentos.posicionais[0];
  if (argumentos.posicionais.size() != 2)
    return UsoErrado(std::string("Use quvcli ") +
                     (tipo == TipoCadastro::Acerto ? "acerto " : "movimento ") +
                     acao + " ARQUIVO.csv.");
  if (acao == "importar") return Importa(tipo, argumentos, pastaDados);
  return Exporta(tipo, argumentos, pastaDados);
}

// Only --relatorio is added here, because --estabelecimento is already known to the caller's
// option table.
bool OpcaoDePlanilhaTemValor(const std::string& nome) {
  return nome == "relatorio";
}

}  // namespace quv::cli
