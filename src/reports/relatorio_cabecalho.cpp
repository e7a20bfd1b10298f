/*
 * Prints the frame every report is laid out in and links the base report to the layout engine. The
 * engine is given a callback that builds each page header through the virtual CabecalhoPagina, and
 * the report's name comes from the virtual Nome. The frame header has five heading lines on the
 * left, the issue date, page number and version on the right, up to three centred titles below
 * them and a rule across the page. The header is 35 high.
 */
#include "reports/relatorio_cabecalho.h"

#include <utility>

#include "base/literal_cp1252.h"

namespace quv {

namespace {

// The body that issues the reports, its departments and the program.
constexpr const char* kLinhasCabecalho[] = {
    "ÓRGÃO DO REGISTRO DE EMPREGADOS"_cp,
    "Departamento de Cadastros",
    "Coordenação de Declarações"_cp,
    "QUV - Declaração de Admissões e Desligamentos"_cp,
    "Versão para Windows"_cp,
};

constexpr double kPassoCabecalho = 3.4;
constexpr double kPassoTitulo = 4.5;
constexpr double kLarguraDireita = 60.0;
// 5 × 3.4 + 1.5 = 18.5, the top of the first title below the five heading lines. The header height
// is 18.5 + 3 × 4.5 + 3.0 = 35.
constexpr double kTopoTitulos = 5 * kPassoCabecalho + 1.5;
constexpr double kAlturaCabecalho = kTopoTitulos + 3 * kPassoTitulo + 3.0;

}  // namespace

TRelPai::TRelPai()
    : motor_([this](int pagina) { return CabecalhoPagina(pagina); }) {}

TRelPai::TRelPai(DestinoPaginas& destino)
    : motor_([this](int pagina) { return CabecalhoPagina(pagina); }, destino) {}

// Nome is virtual, so the frame report titles the document with its first non-empty title.
Relatorio TRelPai::Conclui() { return motor_.Conclui(Nome()); }

Banda TRelPai::CabecalhoPagina(int) const { return {}; }

std::string TRelPai::Nome() const { return {}; }

TRelCabecalho::TRelCabecalho(Emissao emissao) : emissao_(std::move(emissao)) {}

TRelCabecalho::TRelCabecalho(Emissao emissao, DestinoPaginas& destino)
    : TRelPai(destino), emissao_(std::move(emissao)) {}

void TRelCabecalho::DefineTitulos(std::string titulo1, std::string titulo2,
                                  std::string titulo3) {
  titulos_[0] = std::move(titulo1);
  titulos_[1] = std::move(titulo2);
  titulos_[2] = std::move(titulo3);
}

Banda TRelCabecalho::CabecalhoPagina(int pagina) const {
  Banda banda;
  const Fonte normal = FonteRelatorio(8);
  const double xDireita = kEsquerda + kLarguraUtil - kLarguraDireita;
  double y = 0;
  // Only the first heading line, at y 0, is bold. The lines stop 2 short of the right column so
  // they do not run into it.
  for (const char* linha : kLinhasCabecalho) {
    AcrescentaTexto(banda, kEsquerda, y, xDireita - kEsquerda - 2, linha,
                    FonteRelatorio(8, y == 0));
    y += kPassoCabecalho;
  }
  const std::string direita[] = {
      "Emissão: "_cp + emissao_.data,
      "Página:  "_cp + std::to_string(pagina),
      "Versão: "_cp + emissao_.versao,
  };
  for (int i = 0; i < 3; ++i)
    AcrescentaTexto(banda, xDireita, i * kPassoCabecalho, kLarguraDireita,
                    direita[i], normal, Alinhamento::Direita);
  // Empty titles are skipped but keep their slot, so the titles print at 18.5, 23 and 27.5
  // whichever of them are set.
  for (int i = 0; i < 3; ++i)
    if (!titulos_[i].empty())
      AcrescentaTexto(banda, kEsquerda, kTopoTitulos + i * kPassoTitulo,
                      kLarguraUtil, titulos_[i], FonteRelatorio(10, true),
                      Alinhamento::Centro);
  // The rule sits at 35 − 1.5 = 33.5, just above the first body band.
  AcrescentaLinha(banda, kEsquerda, kAlturaCabecalho - 1.5, kLarguraUtil, 0,
                  0.3);
  banda.altura = kAlturaCabecalho;
  return banda;
}

std::string TRelCabecalho::Nome() const {
  return PrimeiroTitulo(titulos_[0], titulos_[1], titulos_[2]);
}

std::string PrimeiroTitulo(const std::string& titulo1,
                           const std::string& titulo2,
                           const std::string& titulo3) {
  // With titles "", "B" and "C", the answer is "B". With all three empty, it is an empty name.
  for (const std::string* titulo : {&titulo1, &titulo2, &titulo3})
    if (!titulo->empty()) return *titulo;
  return {};
}

}  // namespace quv
