/*
 * Builds the one-page generation receipt from DadosRecibo. Fixed titles carry the competence text.
 * Four detail bands follow in order: the declarant, the totals with the check-code box, the label
 * model beside the stamp box, and the closing notice. Each band is built by its own function and
 * handed to the header-managing report, and the result of its Conclui is returned.
 */
#include "reports/relatorio_recibo.h"

#include <string>
#include <utility>

#include "base/literal_cp1252.h"
#include "reports/banda.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

// The register's name as the receipt's title and the label print it.
constexpr const char* kNomeRegistro =
    "DECLARAÇÃO MENSAL DE ADMISSÕES E DESLIGAMENTOS - DOVRA"_cp;
// The label gives the register's name in the opposite order to the title.
constexpr const char* kNomeEtiqueta =
    "DOVRA - Declaração Mensal de Admissões e Desligamentos"_cp;
constexpr const char* kAviso =
    "O extrato do movimento processado poderá ser impresso no sítio do "_cp
    "registro na internet a partir do dia 20 de cada mês."_cp;

// The right edge of the usable area, so the last field of a row can take whatever width is left.
constexpr double kLimite = kEsquerda + kLarguraUtil;

// The file kind is centred in 12-point bold at the top. Below it, four rows of captioned fields
// each run from x 10 to 200.
Banda BandaDeclarante(const DadosRecibo& r) {
  Banda banda;
  AcrescentaTexto(banda, kEsquerda, 1, kLarguraUtil, r.tipoArquivo,
                  FonteRelatorio(12, true), Alinhamento::Centro);
  AcrescentaBloco(
      banda, {{10, 9, 60, "Autorizado", r.autorizado},
              {70, 9, 130, "Razão Social"_cp, r.razaoSocial},
              {10, 17.5, 120, "Endereço"_cp, r.endereco},
              {130, 17.5, 15, "UF", r.uf},
              {145, 17.5, 25, "CEP", r.cep},
              {170, 17.5, 30, "DDD", r.ddd},
              {10, 26, 30, "Telefone", r.telefone},
              {40, 26, 20, "Ramal", r.ramal},
              {60, 26, 140, "Nome do Responsável para Contato"_cp, r.contato},
              {10, 34.5, 190, "e-mail", r.email}});
  return banda;
}

// One line of the totals: its caption, its count and whether a zero count greys the line out.
struct Total {
  const char* rotulo;
  long valor;
  bool apagadoSeZero;
};

Banda Totais(const DadosRecibo& r) {
  // The authorized and control counts are fixed at 1. Only the corrections and zero PIS/PASEP
  // lines are marked for greying.
  const Total totais[] = {
      {"Total de Autorizados Informados.............:", 1, false},
      {"Total de Estabelecimentos Informados....:", r.totalEstabelecimentos,
       false},
      {"Total de Movimentações Informadas.......:"_cp, r.totalMovimentos,
       false},
      {"Total de Registros Informados.................:", r.totalRegistros,
       false},
      {"Total de Registros Acerto no Arquivo......:", r.totalAcertosEmDovra,
       true},
      {"Total de PIS/PASEP Zerados Informados:", r.totalPisZerados, true},
      {"Total de Registros de Controle................:", 1, false},
  };
  Banda banda;
  const Fonte fonte = FonteRelatorio(9);
  double y = 2;
  for (const Total& total : totais) {
    // Greyed only when the line is marked for it and its value is 0. With 0 corrections that line
    // greys, while 0 establishments still prints normally.
    bool habilitado = !(total.apagadoSeZero && total.valor == 0);
    // The flag is set on the element AcrescentaTexto returns, so the caption and the number are
    // greyed together.
    AcrescentaTexto(banda, 15, y, 85, total.rotulo, fonte).habilitado =
        habilitado;
    AcrescentaTexto(banda, 100, y, 22, std::to_string(total.valor), fonte,
                    Alinhamento::Direita)
        .habilitado = habilitado;
    // Lines step 5 units, so seven lines from y 2 leave y at 37.
    y += 5;
  }
  // The check-code box sits right of the totals, from x 140 to 200 and y 2 to 18. Its caption is 1
  // unit and its code 7 units below its top.
  const Caixa controle{140, 2, 60, 16};
  AcrescentaMoldura(banda, controle);
  AcrescentaTexto(banda, controle.x + 1, controle.y + 1, controle.largura - 2,
                  "Código de Controle"_cp, FonteRelatorio(8),
                  Alinhamento::Centro);
  AcrescentaTexto(banda, controle.x + 1, controle.y + 7, controle.largura - 2,
                  std::to_string(r.codigoControle), FonteRelatorio(16, true),
                  Alinhamento::Centro);
  // After the totals y is 37, so the e-mail prompt lands at 39.
  y += 2;
  AcrescentaTexto(banda, 15, y, 50, "Confirme também seu e-mail:"_cp,
                  FonteRelatorio(9, true));
  AcrescentaTexto(banda, 65, y, kLimite - 65, r.email, fonte);
  // Three units of padding are added to the height the texts left.
  banda.altura += 3;
  return banda;
}

// The label model at the left, the stamp box at the right.
Banda Etiqueta(const DadosRecibo& r, const Emissao& emissao) {
  Banda banda;
  const Fonte titulo = FonteRelatorio(9, true);
  const Fonte normal = FonteRelatorio(8);
  const Fonte negrito = FonteRelatorio(8, true);
  // The label holds the forty widest capitals a contact name may have.
  const Caixa etiqueta{10, 6, 131, 52};
  // The stamp box starts 3 units right of the label box's edge at 141 and reaches x 200. Both
  // boxes are 52 tall from y 6.
  const Caixa carimbo{144, 6, 56, 52};
  AcrescentaTexto(banda, etiqueta.x, 1, etiqueta.largura, "Modelo de Etiqueta",
                  titulo);
  AcrescentaTexto(banda, carimbo.x, 1, carimbo.largura,
                  "Carimbo do Recebimento", titulo);
  AcrescentaMoldura(banda, etiqueta);
  AcrescentaMoldura(banda, carimbo);

  // The label's contents sit 3 units inside its frame on each side.
  const double x = etiqueta.x + 3;
  const double largura = etiqueta.largura - 6;
  const double direita = etiqueta.x + etiqueta.largura - 3;
  double y = etiqueta.y + 2;
  AcrescentaTexto(banda, x, y, largura, kNomeEtiqueta, titulo);
  y += 5;
  AcrescentaTexto(banda, x, y, 60, r.tipoArquivo, negrito);
  // The competence is centred in a 30-wide slot 62 units in. The fixed "1/1" is right-aligned to
  // the label's inner edge.
  AcrescentaTexto(banda, x + 62, y, 30, r.competencia, negrito,
                  Alinhamento::Centro);
  AcrescentaTexto(banda, x + 94, y, largura - 94, "1/1", negrito,
                  Alinhamento::Direita);
  y += 4.6;
  for (const std::string& linha : {r.autorizado, r.razaoSocial}) {
    AcrescentaTexto(banda, x, y, largura, linha, normal);
    y += 4.2;
  }
  // The phone prints as "(DDD) number", with the extension after two spaces.
  const std::string telefone = "(" + r.ddd + ") " + r.telefone + "  " + r.ramal;
  const std::pair<const char*, std::string> campos[] = {
      {"Contato:", r.contato},
      {"Telefone:", telefone},
      {"e-mail:", r.email},
      {"Total de Registros Informados.................:",
       std::to_string(r.totalRegistros)},
      {"Código de Controle"_cp, std::to_string(r.codigoControle)},
  };
  for (const auto& [rotulo, valor] : campos) {
    // Each value starts 1.5 units after its caption's measured width and runs to the label's inner
    // right edge.
    const double xValor = x + LarguraTexto(rotulo, normal) + 1.5;
    AcrescentaTexto(banda, x, y, xValor - x, rotulo, normal);
    AcrescentaTexto(banda, xValor, y, direita - xValor, valor, normal);
    y += 4.2;
  }
  y += 1;
  // The label code prints in 11-point bold, with the issue date right-aligned on the same line.
  AcrescentaTexto(banda, x, y, 60, r.codigoEtiqueta, FonteRelatorio(11, true));
  AcrescentaTexto(banda, x + 62, y, largura - 62, emissao.data, normal,
                  Alinhamento::Direita);
  // The band ends 3 units below the boxes' bottom at y 58, so its height is 61.
  banda.altura = etiqueta.y + etiqueta.altura + 3;
  return banda;
}

Banda Aviso() {
  Banda banda;
  const Fonte fonte = FonteRelatorio(9);
  AcrescentaTexto(banda, kEsquerda, 2, 18, "Atenção:"_cp,
                  FonteRelatorio(9, true));
  // The notice starts at x 28 and may wrap to three lines up to the right edge.
  AcrescentaTextoQuebrado(banda, 28, 2, kLimite - 28, kAviso, fonte, 3);
  banda.altura += 1;
  return banda;
}

}  // namespace

Relatorio TQrRecibo(const DadosRecibo& recibo, const Emissao& emissao) {
  TRelCabecalho relatorio(emissao);
  relatorio.DefineTitulos("RECIBO DE GERAÇÃO DO DOVRA"_cp, kNomeRegistro,
                          "Competência: "_cp + recibo.textoCompetencia);
  // The four bands are handed over in reading order: declarant, totals, label and notice.
  relatorio.Detalhe(BandaDeclarante(recibo));
  relatorio.Detalhe(Totais(recibo));
  relatorio.Detalhe(Etiqueta(recibo, emissao));
  relatorio.Detalhe(Aviso());
  return relatorio.Conclui();
}

}  // namespace quv
