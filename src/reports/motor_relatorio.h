#pragma once

#include <functional>
#include <optional>
#include <string>

#include "reports/banda.h"
#include "reports/documento.h"
#include "reports/fluxo_paginas.h"

// Lays out the bands of a report on A4 pages: the page header at the top
// margin of every page, the title band once below it on the first page,
// the column header below them on every page, then group headers, details
// and the summary, breaking pages where the next band would pass the
// bottom margin. Each page goes to its destination as soon as the next one
// starts, so the engine holds one page at a time.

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
  // The pages are collected and Conclui answers them.
  explicit MotorRelatorio(std::function<Banda(int pagina)> cabecalhoPagina);

  // The pages go to `destino`, which must outlive the engine.
  MotorRelatorio(std::function<Banda(int pagina)> cabecalhoPagina,
                 DestinoPaginas& destino);

  MotorRelatorio(const MotorRelatorio&) = delete;
  MotorRelatorio& operator=(const MotorRelatorio&) = delete;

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

  // Hands the last page over once all bands were given: no page at all
  // when no detail was. Answers the pages collected, titled `titulo` (none
  // when they went to a destination). A band taller than the room of a
  // fresh page is cut at the bottom margin. Called once.
  Relatorio Conclui(std::string titulo);

 private:
  void NovaPagina();
  // Hands the page being laid out to the destination, if there is one.
  void EntregaAtual();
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
  ColetaPaginas coleta_;  // the destination when none is given
  DestinoPaginas& destino_;
  std::optional<Pagina> atual_;  // the page being laid out
  int paginas_ = 0;              // pages started
  double cursor_ = 0;            // where the next band goes on the current page
  double inicioCorpo_ = 0;       // where the first body band of the page went
};

}  // namespace quv
