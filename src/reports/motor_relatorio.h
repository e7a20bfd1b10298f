#pragma once

#include <functional>
#include <optional>
#include <string>

#include "reports/banda.h"
#include "reports/documento.h"

// Lays out the bands of a report on A4 pages: the page header at the top
// margin of every page, the title band once below it on the first page,
// the column header below them on every page, then group headers, details
// and the summary, breaking pages where the next band would pass the
// bottom margin.

namespace quv {

// Lowest point of the printable area.
inline constexpr double kLimiteInferior = kAlturaA4 - kMargem;

// How a group header is placed.
struct OpcoesGrupo {
  // The group starts on a fresh page (unless the page holds no detail yet).
  bool novaPagina = false;
  // The header is printed again at the top of every page the group goes on
  // to.
  bool repete = true;
};

class MotorRelatorio {
 public:
  // `cabecalhoPagina` answers the page header of a page number (from 1).
  explicit MotorRelatorio(std::function<Banda(int pagina)> cabecalhoPagina);

  // Printed once, below the page header of the first page. Give it (and
  // the column header) before the first detail.
  void Titulo(Banda banda);

  // Printed below the page header (and title) of every page.
  void CabecalhoColunas(Banda banda);

  // Opens a group (closing the one before and its subgroup): printed above
  // its first detail and kept on the same page as it. A group without
  // details prints nothing.
  void CabecalhoGrupo(Banda banda, OpcoesGrupo opcoes = {});

  // Opens a second level inside the group, placed as the group is, below
  // it; a new group or subgroup closes it.
  void CabecalhoSubgrupo(Banda banda, OpcoesGrupo opcoes = {});

  // Printed after the last detail of the group, which it closes with its
  // subgroup; ignored when the group printed no detail.
  void RodapeGrupo(Banda banda);

  // One row of the data set; the first one starts the first page.
  void Detalhe(Banda banda);

  // Printed after the last detail; ignored when there was no detail.
  void Resumo(Banda banda);

  // The pages laid out, once all bands were given: none when no detail
  // was. A band taller than the room of a fresh page is cut at the bottom
  // margin. Called once.
  Relatorio Conclui(std::string titulo);

 private:
  void NovaPagina();
  bool Cabe(double altura) const;
  void Coloca(const Banda& banda);

  std::function<Banda(int)> cabecalhoPagina_;
  Banda titulo_;
  Banda colunas_;
  struct Grupo {
    Banda banda;
    OpcoesGrupo opcoes;
  };
  static constexpr int kNiveis = 2;

  void AbreGrupo(int nivel, Grupo grupo);
  void FechaGrupos();

  std::optional<Grupo> grupos_[kNiveis];     // the groups being printed
  std::optional<Grupo> pendentes_[kNiveis];  // wait for their first detail
  Relatorio relatorio_;
  double cursor_ = 0;       // where the next band goes on the current page
  double inicioCorpo_ = 0;  // where the first body band of the page went
};

}  // namespace quv
