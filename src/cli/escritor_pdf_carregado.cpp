#include <dlfcn.h>

#include <filesystem>

#include "base/instalacao.h"
#include "reports/escritor_paginas_pdf.h"

// quvcli's PDF writer: the module quvpdf.so, loaded at the first PDF, so
// that the commands that write none start without PoDoFo and the libraries
// it brings.

namespace quv {

namespace {

namespace fs = std::filesystem;

using FabricaPdf = EscritorPaginasPdf* (*)(const std::string&,
                                           const std::string&);

// The module beside the program in the build folder, else where an
// installed program keeps it; both found from the program's own folder.
fs::path CaminhoModulo() {
  const fs::path pasta = PastaDoExecutavel();
  std::error_code erro;
  if (fs::exists(pasta / "quvpdf.so", erro)) return pasta / "quvpdf.so";
  return pasta / ".." / QUV_PASTA_MODULO_PDF / "quvpdf.so";
}

// The module's entry, or null when it cannot be loaded.
FabricaPdf CarregaFabrica() {
  void* modulo = dlopen(CaminhoModulo().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (modulo == nullptr) return nullptr;
  return reinterpret_cast<FabricaPdf>(dlsym(modulo, "quv_cria_escritor_pdf"));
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
