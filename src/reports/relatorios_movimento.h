#pragma once

#include <string>
#include <vector>

#include "reports/documento.h"
#include "reports/fluxo_paginas.h"
#include "reports/linhas_relatorio.h"
#include "reports/relatorio_cabecalho.h"
#include "rules/referencias.h"

// The printed layouts of the report tables: the movement lists with the
// establishment summary, the corrections list, the establishment lists and
// the admitted, dismissed and zero PIS/PASEP lists. Each is built from the
// rows of the tables and prints no page when it has nothing to list. Each
// comes in two forms: one hands every page to a destination as soon as it
// is laid out, the other answers the whole report.

namespace quv {

// What every layout needs besides its rows: the lookups of the
// descriptions, the frame's issue data and its second and third titles
// (the first is always empty).
struct ContextoLayout {
  const Referencias& referencias;
  Emissao emissao;
  std::string titulo2;
  std::string titulo3;
};

// The name the preview shows for a layout: its first title not empty.
inline std::string NomeDoLayout(const ContextoLayout& contexto) {
  return PrimeiroTitulo("", contexto.titulo2, contexto.titulo3);
}

// Order of the complete movement list.
enum class OrdemMovimentos {
  Alfabetica,  // company name, establishment, employee name
  Numerica,    // establishment, PIS/PASEP
};

// The complete movement list: each establishment that has movements on a
// new page with its summary, then every movement in a block of fields.
Relatorio TRelGerMov(const DadosRel& dados, OrdemMovimentos ordem,
                     const ContextoLayout& contexto);
void TRelGerMov(const DadosRel& dados, OrdemMovimentos ordem,
                const ContextoLayout& contexto, DestinoPaginas& destino);

// The movement list by type: the summary, then the movements grouped by
// type (admissions first), each in two lines.
Relatorio TRelMovMen(const DadosRel& dados, const ContextoLayout& contexto);
void TRelMovMen(const DadosRel& dados, const ContextoLayout& contexto,
                DestinoPaginas& destino);

// The corrections of the establishments in the establishment rows, each
// establishment on a new page with its counts of inclusions and exclusions.
Relatorio TRelMovMenAc(const DadosRel& dados, const ContextoLayout& contexto);
void TRelMovMenAc(const DadosRel& dados, const ContextoLayout& contexto,
                  DestinoPaginas& destino);

// One line per establishment with first day, admitted, dismissed and last
// day, in the rows' order.
Relatorio TRelEstabInf(const std::vector<EstabRel>& estabelecimentos,
                       const ContextoLayout& contexto);
void TRelEstabInf(const std::vector<EstabRel>& estabelecimentos,
                  const ContextoLayout& contexto, DestinoPaginas& destino);

// The admitted or dismissed employees, each establishment on a new page,
// one line per movement and the establishment's count below.
Relatorio TRelAdmDes(const DadosRel& dados, const ContextoLayout& contexto);
void TRelAdmDes(const DadosRel& dados, const ContextoLayout& contexto,
                DestinoPaginas& destino);

// The employees with a zero PIS/PASEP, each establishment on a new page,
// three lines per employee.
Relatorio TRelPisZerado(const DadosRel& dados, const ContextoLayout& contexto);
void TRelPisZerado(const DadosRel& dados, const ContextoLayout& contexto,
                   DestinoPaginas& destino);

// Identifier, company name and UF of each establishment, in the rows'
// order.
Relatorio TRelEncAtiv(const std::vector<EstabRel>& estabelecimentos,
                      const ContextoLayout& contexto);
void TRelEncAtiv(const std::vector<EstabRel>& estabelecimentos,
                 const ContextoLayout& contexto, DestinoPaginas& destino);

// Identifier, company name and stock of each establishment.
Relatorio TRelSemMov(const std::vector<EstabRel>& estabelecimentos,
                     const ContextoLayout& contexto);
void TRelSemMov(const std::vector<EstabRel>& estabelecimentos,
                const ContextoLayout& contexto, DestinoPaginas& destino);

}  // namespace quv
