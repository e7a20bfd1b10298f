#pragma once

#include <QString>
#include <cstdlib>
#include <string>

#include "base/literal_cp1252.h"
#include "reports/documento.h"
#include "reports/poppler_teste.h"

// Small documents and poppler runs shared by the report rendering tests.

namespace quv::teste {

inline Item ItemTexto(Caixa caixa, std::string texto, Fonte fonte = {},
                      Alinhamento alinhamento = Alinhamento::Esquerda) {
  Item item;
  item.caixa = caixa;
  item.texto = std::move(texto);
  item.fonte = fonte;
  item.alinhamento = alinhamento;
  return item;
}

// A report of `paginas` pages, page n holding the text "PAGINA n".
inline Relatorio RelatorioDePaginas(int paginas) {
  Relatorio relatorio;
  relatorio.titulo = "Relação de Teste"_cp;
  for (int n = 1; n <= paginas; ++n) {
    Pagina pagina;
    pagina.itens.push_back(
        ItemTexto({10, 10, 60, 5}, "PAGINA " + std::to_string(n)));
    relatorio.paginas.push_back(pagina);
  }
  return relatorio;
}

inline bool TemPoppler() {
  return std::system(
             "command -v pdftotext >/dev/null 2>&1 && "
             "command -v pdffonts >/dev/null 2>&1") == 0;
}

// Poppler's output for a PDF named by Qt.
inline std::string Poppler(const std::string& antes, const QString& pdf,
                           const std::string& depois = "") {
  return Poppler(antes, pdf.toStdString(), depois);
}

// The text of page `numero` of the PDF as pdftotext -layout reads it.
inline std::string TextoDaPagina(const QString& pdf, int numero) {
  const std::string n = std::to_string(numero);
  return Poppler("pdftotext -layout -f " + n + " -l " + n, pdf, " -");
}

}  // namespace quv::teste
