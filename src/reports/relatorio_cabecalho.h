#pragma once

#include <string>
#include <utility>

#include "reports/banda.h"
#include "reports/documento.h"
#include "reports/motor_relatorio.h"

// The base report and the frame every report of the program is printed
// in: the heading of the issuing body, the issue date, the page number,
// the program's version and three centred titles on every page.

namespace quv {

// What the frame prints besides the titles.
struct Emissao {
  std::string data;    // the issue date, "dd/mm/aaaa"
  std::string versao;  // Versao of the parameters
};

// The base report: A4 portrait, 10 mm margins, Arial, its bands laid out
// by the engine. It prints nothing when it received no detail. One report
// object builds one document.
class TRelPai {
 public:
  // Collects the pages for Conclui.
  TRelPai();
  // Hands each page to `destino` as soon as it is complete.
  explicit TRelPai(DestinoPaginas& destino);
  virtual ~TRelPai() = default;
  TRelPai(const TRelPai&) = delete;
  TRelPai& operator=(const TRelPai&) = delete;

  // The bands, as the engine takes them.
  void Titulo(Banda banda) { motor_.Titulo(std::move(banda)); }
  void CabecalhoColunas(Banda banda) {
    motor_.CabecalhoColunas(std::move(banda));
  }
  void CabecalhoGrupo(Banda banda, OpcoesGrupo opcoes = {}) {
    motor_.CabecalhoGrupo(std::move(banda), opcoes);
  }
  void CabecalhoSubgrupo(Banda banda, OpcoesGrupo opcoes = {}) {
    motor_.CabecalhoSubgrupo(std::move(banda), opcoes);
  }
  void RodapeGrupo(Banda banda) { motor_.RodapeGrupo(std::move(banda)); }
  void Detalhe(Banda banda) { motor_.Detalhe(std::move(banda)); }
  void Resumo(Banda banda) { motor_.Resumo(std::move(banda)); }

  // The document, titled with `Nome()`, without pages when they went to a
  // destination; called once, at the end.
  Relatorio Conclui();

 protected:
  // The page header of a page (from 1); the base report has none.
  virtual Banda CabecalhoPagina(int pagina) const;

  // The name the preview shows; empty in the base report.
  virtual std::string Nome() const;

 private:
  MotorRelatorio motor_;
};

// The first of the three title lines that is not empty: the name the
// preview shows.
std::string PrimeiroTitulo(const std::string& titulo1,
                           const std::string& titulo2,
                           const std::string& titulo3);

// The frame: five heading lines at the top left, "Emissão: ", "Página:  "
// and "Versão: " at the right, and the three bold titles centred below.
class TRelCabecalho : public TRelPai {
 public:
  explicit TRelCabecalho(Emissao emissao);
  TRelCabecalho(Emissao emissao, DestinoPaginas& destino);

  // The three title lines, any of them empty; set them before the first
  // detail, which prints the first page header.
  void DefineTitulos(std::string titulo1, std::string titulo2,
                     std::string titulo3);

 protected:
  Banda CabecalhoPagina(int pagina) const override;

  // The first title that is not empty.
  std::string Nome() const override;

 private:
  Emissao emissao_;
  std::string titulos_[3];
};

}  // namespace quv
