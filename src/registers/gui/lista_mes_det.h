#pragma once

#include <vector>

#include "registers/tabela_movimentos.h"

class QTableWidget;

// The lists of the movement and correction registers: their columns and
// how their rows are shown.

struct ColunaMesDet {
  const char* titulo;
  quv::ColunaLista coluna;
};

// The columns of the register's list.
std::vector<ColunaMesDet> ColunasMesDet(quv::TipoCadastro tipo);

// The columns of the PIS/PASEP lookup.
std::vector<ColunaMesDet> ColunasConsultaPIS();

// Fills a read-only table with one line per row, selecting whole lines.
void PreencheLista(QTableWidget* grade,
                   const std::vector<ColunaMesDet>& colunas,
                   const std::vector<quv::LinhaMovimento>& linhas);
