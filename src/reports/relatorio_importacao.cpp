/*
 * Builds the import report. The titles name the register and the file, and a bold summary band
 * gives the counts and whether anything was written. The column header and one row per occurrence
 * follow, in the order the result holds them. As in the error list, kColunas drives both the
 * captions and each row's layout.
 */
#include "reports/relatorio_importacao.h"

#include <algorithm>

#include "base/literal_cp1252.h"
#include "reports/banda.h"
#include "reports/colunas_texto.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

// Each column starts where the previous one ends, from x 10 to 200. The last number is how many
// lines the text may take before it is cut.
constexpr ColunaTexto kColunas[] = {
    {"Linha", 10, 12, 1}, {"Coluna", 22, 34, 2},    {"Valor", 56, 40, 2},
    {"Regra", 96, 12, 1}, {"Mensagem", 108, 92, 4},
};

Banda Soma(const ResultadoImportacao& resultado) {
  Banda banda;
  const Fonte fonte = FonteRelatorio(8, true);
  std::string texto =
      "Linhas importadas: "_cp + std::to_string(resultado.importadas) +
      "   Já cadastradas: "_cp + std::to_string(resultado.jaCadastradas) +
      "   Recusadas: " + std::to_string(resultado.recusadas) +
      (resultado.gravado ? "   (gravado)" : "   (nada foi gravado)");
  AcrescentaTexto(banda, kEsquerda, 1, kLarguraUtil, texto, fonte);
  banda.altura = AlturaLinha(fonte) + 3;
  return banda;
}

Banda Linha(const OcorrenciaImportacao& ocorrencia) {
  std::string mensagem =
      (ocorrencia.aviso ? "Aviso: " : "") + ocorrencia.mensagem;
  // Carriage returns become spaces, leaving line breaks to the column's wrapping.
  std::replace(mensagem.begin(), mensagem.end(), '\r', ' ');
  const std::string valores[] = {
      std::to_string(ocorrencia.linha), ocorrencia.coluna, ocorrencia.valor,
      ocorrencia.regra > 0 ? std::to_string(ocorrencia.regra) : "", mensagem};
  return LinhaDasColunas(kColunas, valores);
}

}  // namespace

Relatorio TRelImportacao(TipoCadastro tipo, const std::string& arquivo,
                         const ResultadoImportacao& resultado,
                         const Emissao& emissao) {
  TRelCabecalho relatorio(emissao);
  // Any type other than Acerto is titled as an import of movements.
  relatorio.DefineTitulos("",
                          tipo == TipoCadastro::Acerto
                              ? "Importação de Acertos"_cp
                              : "Importação de Movimentações"_cp,
                          arquivo);
  relatorio.Titulo(Soma(resultado));
  relatorio.CabecalhoColunas(TitulosDasColunas(kColunas));
  for (const auto& ocorrencia : resultado.ocorrencias)
    relatorio.Detalhe(Linha(ocorrencia));
  return relatorio.Conclui();
}

}  // namespace quv
