#include "reports/relatorio_importacao.h"

#include <algorithm>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/banda.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

struct Coluna {
  const char* titulo;
  double x;
  double largura;
  std::size_t maximoLinhas;
};

constexpr Coluna kColunas[] = {
    {"Linha", 10, 12, 1}, {"Coluna", 22, 34, 2},    {"Valor", 56, 40, 2},
    {"Regra", 96, 12, 1}, {"Mensagem", 108, 92, 4},
};

constexpr double kEspacoColuna = 1.5;
constexpr double kEspacoLinha = 0.8;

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

Banda Colunas() {
  Banda banda;
  const Fonte fonte = FonteRelatorio(7, true);
  for (const Coluna& coluna : kColunas)
    AcrescentaTexto(banda, coluna.x, 0, coluna.largura - kEspacoColuna,
                    coluna.titulo, fonte);
  const double base = AlturaLinha(fonte) + 0.5;
  AcrescentaLinha(banda, kEsquerda, base, kLarguraUtil, 0);
  banda.altura = base + 1;
  return banda;
}

Banda Linha(const OcorrenciaImportacao& ocorrencia) {
  Banda banda;
  const Fonte fonte = FonteRelatorio(7);
  const std::string valores[] = {
      std::to_string(ocorrencia.linha), ocorrencia.coluna, ocorrencia.valor,
      ocorrencia.regra > 0 ? std::to_string(ocorrencia.regra) : "",
      (ocorrencia.aviso ? "Aviso: " : "") + ocorrencia.mensagem};
  double altura = 0;
  for (std::size_t i = 0; i < std::size(kColunas); ++i) {
    const Coluna& coluna = kColunas[i];
    std::string texto = valores[i];
    std::replace(texto.begin(), texto.end(), '\r', ' ');
    altura =
        std::max(altura, AcrescentaTextoQuebrado(
                             banda, coluna.x, 0, coluna.largura - kEspacoColuna,
                             Apara(texto), fonte, coluna.maximoLinhas));
  }
  banda.altura = altura + kEspacoLinha;
  return banda;
}

}  // namespace

Relatorio TRelImportacao(TipoCadastro tipo, const std::string& arquivo,
                         const ResultadoImportacao& resultado,
                         const Emissao& emissao) {
  TRelCabecalho relatorio(emissao);
  relatorio.DefineTitulos("",
                          tipo == TipoCadastro::Acerto
                              ? "Importação de Acertos"_cp
                              : "Importação de Movimentações"_cp,
                          arquivo);
  relatorio.Titulo(Soma(resultado));
  relatorio.CabecalhoColunas(Colunas());
  for (const auto& ocorrencia : resultado.ocorrencias)
    relatorio.Detalhe(Linha(ocorrencia));
  return relatorio.Conclui();
}

}  // namespace quv
