/*
 * Writes the PDF reports quvcli offers and checks their options before a command runs.
 * RecusaOpcoesPdf refuses when PDF support is compiled out or a destination is unusable.
 * GravaRelatorioPdf writes one laid-out report and turns a failure into a message on standard
 * error. After an analysis, GravaRelatoriosAnalise asks GravaSePedido for the receipt, the error
 * list and the occurrence list, in that order. kPdfDisponivel mirrors the QUV_PDF build switch so
 * the check needs no preprocessor branch.
 */
#include "cli/relatorios_pdf.h"

#include <functional>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/saida.h"
#include "params/gravacao_usuario.h"
#include "reports/relatorio_caso6.h"
#include "reports/relatorio_erro.h"
#include "reports/relatorio_recibo.h"

#ifdef QUV_PDF
#include "reports/gui/renderizador.h"
#endif

namespace quv::cli {

namespace {

#ifdef QUV_PDF
constexpr bool kPdfDisponivel = true;
#else
constexpr bool kPdfDisponivel = false;
#endif

// Why the option's file cannot be written; empty when it can be tried.
// The data folder's own files are refused again when the file is written,
// once the folder is open.
std::string ProblemaDoDestino(const std::string& opcao,
                              const std::string& caminho) {
  // An option given without a value is refused before the destination is looked at.
  if (caminho.empty())
    return "A opção --"_cp + opcao + " precisa de um arquivo.";
  if (std::string recusa = RecusaDestino(caminho); !recusa.empty())
    return "--" + opcao + ": " + recusa;
  return {};
}

// When the option is present: writes the report `monta` builds if `motivo`
// is empty, else the note "`nome` não gravado: `motivo`". False when the
// report could not be written.
bool GravaSePedido(const Argumentos& argumentos, const char* opcao,
                   const std::string& nome, const std::string& motivo,
                   const std::function<Relatorio()>& monta) {
  // An option that was not given counts as success.
  if (!argumentos.Tem(opcao)) return true;
  if (!motivo.empty()) {
    // A report with nothing in it is only a note, and the overall result stays true.
    EscreveErro(nome + " não gravado: "_cp + motivo);
    return true;
  }
  // monta runs only here, so a report is built only when it is asked for and has content; the
  // receipt lambda never reads an absent recibo.
  return GravaRelatorioPdf(monta(), argumentos.Valor(opcao));
}

}  // namespace

std::optional<int> RecusaOpcoesPdf(const Argumentos& argumentos,
                                   std::initializer_list<const char*> nomes) {
  for (const char* nome : nomes) {
    // Only options actually given are checked, and the first refusal returns at once.
    if (!argumentos.Tem(nome)) continue;
    if (!kPdfDisponivel) {
      EscreveErro("PDF indisponível nesta compilação."_cp);
      // Without PDF support, the first PDF option found ends the command as a usage error.
      return kSaidaUsoErrado;
    }
    if (std::string problema = ProblemaDoDestino(nome, argumentos.Valor(nome));
        !problema.empty())
      return UsoErrado(problema);
  }
  return std::nullopt;
}

bool GravaRelatorioPdf(const Relatorio& relatorio, const std::string& caminho) {
#ifdef QUV_PDF
  const std::string falha = GravaPDFNoDestino(relatorio, caminho);
#else
  (void)relatorio;
  (void)caminho;
  const std::string falha = "PDF indisponível nesta compilação."_cp;
#endif
  // An empty failure text means the file was written.
  if (falha.empty()) return true;
  EscreveErro(falha);
  return false;
}

bool GravaRelatoriosAnalise(const Argumentos& argumentos,
                            const RelatorioAnalise& relatorio,
                            const CabecalhoErros& cabecalho,
                            const Emissao& emissao) {
  const ResultadoAnalise& resultado = relatorio.resultado;
  std::string semRecibo;
  // The note tells apart saving that was asked for but did not happen from saving that needs
  // --gravar.
  if (!resultado.recibo)
    semRecibo = argumentos.Tem("gravar")
                    ? "o arquivo analisado não foi gravado."_cp
                    : "o arquivo só é gravado com --gravar PASTA."_cp;
  bool gravados = GravaSePedido(argumentos, "recibo", "Recibo", semRecibo, [&] {
    return TQrRecibo(*resultado.recibo, emissao);
  });
  // &= rather than && so every requested report is attempted even after an earlier one fails.
  gravados &= GravaSePedido(
      argumentos, "relatorio-erros", "Relatório de erros"_cp,
      relatorio.erros.empty() ? "o arquivo não tem erros."_cp : "",
      [&] { return TRelErro(cabecalho, relatorio.erros, emissao); });
  gravados &= GravaSePedido(
      argumentos, "relatorio-ocorrencias", "Relatório de ocorrências"_cp,
      relatorio.ocorrencias.empty()
          ? "o arquivo não tem ocorrências do Caso 6."_cp
          : "",
      [&] { return TRelCaso6(cabecalho, relatorio.ocorrencias, emissao); });
  return gravados;
}

}  // namespace quv::cli
