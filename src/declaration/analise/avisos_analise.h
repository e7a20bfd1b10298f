#pragma once

#include <span>
#include <string>
#include <string_view>

#include "declaration/analise/tabelas_analise.h"

// The analyser's warning lists in one table: the columns of QuvPisZerado,
// each with its caption and the member of LinhaAviso that holds it, and the
// categories of warnings, each with the title and columns of its list and
// the values a movement's warning of the category records. The analyser
// writes warnings by it; the result tables, the lists and quvcli read them
// by it. Texts are Windows-1252.

namespace quv {

struct ColunaAviso {
  std::string_view nome;     // column of QuvPisZerado
  std::string_view legenda;  // caption of a list that shows it
  std::string LinhaAviso::*campo;
};

// The values a movement's warning records besides its record type,
// sequence, PIS/PASEP and name.
struct ValoresAviso {
  bool remuneracao;
  bool horas;
  bool nascimento;
};

struct CategoriaAviso {
  std::string_view codigo;  // TIPOARQUIVO
  std::string_view titulo;
  std::span<const std::string_view> colunas;  // shown, in order
  ValoresAviso valores;
};

// The columns after NUMREG, in the table's order.
std::span<const ColunaAviso> ColunasAviso();

// The column names separated by ", ", for a statement over all of them.
std::string ListaColunasAviso();

// The column of that name (either case), or null.
const ColunaAviso* ColunaAvisoDe(std::string_view nome);

// The categories in the order their lists are shown.
std::span<const CategoriaAviso> CategoriasAviso();

// The category of that code; the code must be one of the table's.
const CategoriaAviso& CategoriaAvisoDe(std::string_view codigo);

}  // namespace quv
