#pragma once

#include <cstddef>
#include <string>

#include "declaration/analise_estado.h"

// Writers of the analyser's result tables: errors (QuvErro), stock
// occurrences (QuvCaso6) and warning entries (QuvPisZerado). Writes go into
// the analysis' open transaction.

namespace quv {

// Appends an error of a record: the sequence is the line index + 1, the
// identification is built from the type, identifier and PIS/PASEP, the
// message is the code's text of TabMsg, and the error counter grows.
void GravaErro(EstadoAnalise& estado, const std::string& registro,
               const std::string& tipo, const std::string& identificador,
               std::size_t linha, int codigo, const std::string& conteudo,
               const std::string& pis = {});

// Appends a stock occurrence of an establishment.
void GravaOcorrencia(EstadoAnalise& estado, const std::string& tipo,
                     const std::string& identificador,
                     const std::string& razaoSocial, int codigo);

// Appends a warning entry; NUMREG is drawn here.
void GravaAviso(EstadoAnalise& estado, const LinhaAviso& aviso);

// "Identifi" of an error row: "CNPJ: ..."/"CEI: ..."/"Identificador
// Ignorado" (empty for records Z), then the PIS/PASEP when given.
std::string IdentificacaoErro(const std::string& registro,
                              const std::string& tipo,
                              const std::string& identificador,
                              const std::string& pis);

// The code in three digits, " - " and its TabMsg text, or "Erro Indefinido".
std::string MensagemCodigo(int codigo, const Referencias& referencias);

}  // namespace quv
