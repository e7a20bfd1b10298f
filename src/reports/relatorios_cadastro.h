#pragma once

#include <string>

#include "reports/relatorios_declaracao.h"

// The movement reports of the register's competência in force: from the
// declaration the generator builds in memory (never written, and without
// marking the month's file as generated), or from the register's tables.

namespace quv {

// The competência in force: AAAAMM and MMAAAA.
struct CompetenciaRel {
  std::string aaaamm;
  std::string mmaaaa;
};

// The report of the register. The establishments-informed report has no
// register version: it answers NadaAImprimir.
SaidaRel RelatorioDoCadastro(ContextoRel& contexto,
                             const CompetenciaRel& competencia,
                             const PedidoRel& pedido, const Emissao& emissao);

}  // namespace quv
