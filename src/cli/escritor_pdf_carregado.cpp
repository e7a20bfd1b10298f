#include "cli/modulos.h"
#include "reports/escritor_paginas_pdf.h"

// quvcli's PDF writer: the module quvpdf.so, loaded at the first PDF, so
// that the commands that write none start without PoDoFo and the libraries
// it brings.

namespace quv {

namespace {

using FabricaPdf = EscritorPaginasPdf* (*)(const std::string&,
                                           const std::string&);

// The module's entry, or null when it cannot be loaded.
FabricaPdf CarregaFabrica() {
  return reinterpret_cast<FabricaPdf>(
      EntradaDoModulo("quvpdf.so", "quv_cria_escritor_pdf"));
}

// The module's entry, loaded once.
FabricaPdf Fabrica() {
  static const FabricaPdf fabrica = CarregaFabrica();
  return fabrica;
}

}  // namespace

std::unique_ptr<EscritorPaginasPdf> CriaEscritorPdf(const std::string& caminho,
                                                    const std::string& titulo) {
  const FabricaPdf fabrica = Fabrica();
  if (fabrica == nullptr) return nullptr;
  return std::unique_ptr<EscritorPaginasPdf>(fabrica(caminho, titulo));
}

bool EscritorPdfDisponivel() { return Fabrica() != nullptr; }

}  // namespace quv
