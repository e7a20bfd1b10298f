#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "declaration/analise/analise_estado.h"

// Writers of the analyser's result tables: errors (QuvErro), stock
// occurrences (QuvCaso6) and warning entries (QuvPisZerado). Writes go into
// the analysis' open transaction.

namespace quv {

// Appends an error of a record: the sequence is the line index + 1, the
// identification is built from the type, identifier and PIS/PASEP, the
// message is the code's text of TabMsg, and the error counter grows.
void GravaErro(EstadoAnalise& estado, std::string_view registro,
               std::string_view tipo, std::string_view identificador,
               std::size_t linha, int codigo, std::string_view conteudo,
               std::string_view pis = {});

// Appends a stock occurrence of an establishment.
void GravaOcorrencia(EstadoAnalise& estado, const std::string& tipo,
                     const std::string& identificador,
                     const std::string& razaoSocial, int codigo);

// Appends a warning entry to the analysis' warnings; EscreveAvisos writes
// it.
void GravaAviso(EstadoAnalise& estado, LinhaAviso aviso);

// Writes the analysis' warnings into QuvPisZerado, in the order they came,
// each with the NUMREG drawn for it; the analysis runs it once, before
// committing. The warnings are written together, not one among the checks
// of each record: the database's pages and code and the checks' tables
// then stay in the cache each for its own work.
void EscreveAvisos(EstadoAnalise& estado);

// Stores the row numbers the writers drew into TABELAS; the analysis runs
// it before committing.
void GuardaNumeracao(EstadoAnalise& estado);

// "Identifi" of an error row: "CNPJ: ..."/"CEI: ..."/"Identificador
// Ignorado" (empty for records Z), then the PIS/PASEP when given.
std::string IdentificacaoErro(std::string_view registro, std::string_view tipo,
                              std::string_view identificador,
                              std::string_view pis);

// The code in three digits, " - " and its TabMsg text, or "Erro Indefinido".
std::string MensagemCodigo(int codigo, const Referencias& referencias);

}  // namespace quv
