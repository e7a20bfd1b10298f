#pragma once

#include <string>

#include "data/banco.h"
#include "params/tipo_cadastro.h"
#include "registers/importacao_movimentos.h"

// The spreadsheets the registers write: the month's movements or
// corrections in the columns the import reads, and the list of an
// import's refusals. Both are CSV in UTF-8 with its mark (which
// spreadsheets open with the accents right), ";" between cells and CRLF
// line ends.

namespace quv {

// The establishment whose rows are exported; all when `identificador` is
// empty.
struct FiltroExportacao {
  std::string tipo;
  std::string identificador;  // digits, as typed
};

// The rows of the competência in force (`competencia`, aaaamm): the
// movements of the month, or the corrections declared with it, of every
// establishment of the competência in name order, each in list order.
// Throws ErroBanco.
std::string PlanilhaDoCadastro(Banco& banco, TipoCadastro tipo, int competencia,
                               const FiltroExportacao& filtro);

// The refusals and warnings: line, column, value, rule, message, kind.
std::string PlanilhaDasOcorrencias(const ResultadoImportacao& resultado);

// Writes the text (Windows-1252) as a UTF-8 spreadsheet to the path the
// user named, through the program's output guard. "" when written, else
// the message (Windows-1252) saying why not.
std::string GravaPlanilha(const std::string& caminho, const std::string& texto);

}  // namespace quv
