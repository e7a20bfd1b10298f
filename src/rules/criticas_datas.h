#pragma once

#include <optional>
#include <string_view>

#include "rules/valores_movimento.h"

// Rules of the dates and competências of the declaration: the declared
// month, the birth, admission and dismissal dates. Dates are ddmmyyyy,
// competências yyyymm; each rule answers 0 or the number of the message
// that tells what is wrong, the first failing test deciding.

namespace quv {

// Competência of the A record against the reference (the competência in
// force or the file's): 9 when later; when earlier, `fora` is set and the
// answer is 0 (`fora` is otherwise left as it was). Of an X record (the
// month corrected): 154 unless earlier than the reference, then, when the
// admission date is a date, 151, 114, 118 (after the clock's month) or 187.
// For every record 10, 11 or 12 when it is not six digits.
int CriticaCompetencia(std::string_view competencia,
                       std::string_view tipoRegistro,
                       std::string_view dataAdmissao, bool& fora,
                       std::string_view diaDesligamento,
                       std::string_view referencia, std::string_view tipoMov);

// Birth date: 69 to 75, 77 or 141 when it is not a date; 115, 220 or 415
// when the admission comes more than 80 years after it; else 0.
int CriticaNascimento(std::string_view nascimento, std::string_view admissao,
                      std::string_view tipoMov);
// The same over the values already read; `referencia` is the admission date
// or, of a dismissal, the dismissal date.
int CriticaNascimento(std::string_view nascimento,
                      const ValoresMovimento& valores,
                      const std::optional<Data>& referencia);

// Admission date against the clock, the birth date, the competência
// (yyyymm, of the file) and, in an X record, the corrected competência:
// 0, 9, 92 to 101, 140, 148, 153, 177 or 226 for a date out of place; 412
// (16 years old or less) and 409/411 (an admission of the month under 18,
// 411 when paid above three minimum wages) for ages to confirm.
int CriticaAdmissao(std::string_view admissao, std::string_view tipoMov,
                    std::string_view competenciaAcerto,
                    std::string_view salarioMinimo,
                    std::string_view remuneracao, std::string_view nascimento,
                    std::string_view tipoRegistro,
                    std::string_view competencia);
// The same over the values already read.
int CriticaAdmissao(std::string_view admissao, const ValoresMovimento& valores,
                    std::string_view competenciaAcerto,
                    std::string_view tipoRegistro,
                    std::string_view competencia);

// Day of dismissal in the competência (yyyymm), judged only for the
// dismissal types: 0, 76 (under 12 years old), 105, 106, 113 or 145 (no
// such day in the month). A blank competência is not compared.
int CriticaDiaDesligamento(std::string_view dia, std::string_view tipoMov,
                           std::string_view competencia,
                           std::string_view nascimento);
// The same over the values already read.
int CriticaDiaDesligamento(std::string_view dia,
                           const ValoresMovimento& valores,
                           std::string_view competencia);

}  // namespace quv
