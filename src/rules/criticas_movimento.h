#pragma once

#include <string_view>

#include "rules/referencias.h"
#include "rules/valores_movimento.h"

// Rules of the fields of the movements (record C) and the corrections
// (record X) that stand alone or compare pay, hours and schooling. Each
// answers 0 when the value is acceptable or the number of the message that
// tells what is wrong; the first failing test decides. Amounts are digit
// strings in centavos; the minimum wage is its stored text ("545,00"), read
// by the salary rule.

namespace quv {

// Sex code 1 or 2: 0, 66, 67 or 68.
int CriticaSexo(std::string_view sexo);

// The occupation table a classification name points to: "CBO2000" the
// six-digit CBO 2002, any other name the five-digit older CBO.
ClassificacaoCBO ClassificacaoPorNome(std::string_view classificacao);

// Occupation code in the named classification: 0, 81, 82 (unknown, or a
// code of group 11), 83 or 84.
int CriticaCBO(std::string_view cbo, std::string_view classificacao,
               const Referencias& referencias);
// The same with the code's occupation already looked up (nullptr: none).
int CriticaCBO(std::string_view cbo, const Ocupacao* ocupacao);

// Schooling code (zero-filled to two digits): 0, 78, 79, 80 or 207 when
// the occupation's level does not fit it. The occupation is passed
// explicitly rather than taken from a lookup made before; an occupation
// that is not in its table has no level and is not compared.
int CriticaInstrucao(std::string_view instrucao, std::string_view cbo,
                     std::string_view classificacao,
                     const Referencias& referencias);
// The same with the occupation already looked up (nullptr: none).
int CriticaInstrucao(std::string_view instrucao, const Ocupacao* ocupacao,
                     const Referencias& referencias);

// Pay: 85, 86 or 87 for a bad value; otherwise the last point found among
// 401 (hourly pay below the minimum hourly pay), 416 (pay far above the
// schooling's range) and 417 (full time below one minimum wage), or 0.
int CriticaRemuneracao(std::string_view remuneracao,
                       std::string_view salarioMinimo, std::string_view horas,
                       std::string_view instrucao);
// The same with the minimum wage already in centavos.
int CriticaRemuneracao(std::string_view remuneracao, long long minimo,
                       std::string_view horas, std::string_view instrucao);
// The same over the pay, hours, schooling and minimum wage already read.
int CriticaRemuneracao(const ValoresMovimento& valores);

// Weekly hours: 0, 89, 90, 91 (outside 1 to 44) or 400 (13 hours or more
// paid below half the minimum wage; compared only when the pay is a
// number).
int CriticaHorasTrab(std::string_view horas, std::string_view remuneracao,
                     std::string_view salarioMinimo);
// The same over the hours, pay and minimum wage already read.
int CriticaHorasTrab(const ValoresMovimento& valores);

// Movement type: 0, 102, 103, 104 or 120 (a zero PIS/PASEP outside the
// first job, type 10). When the answer is 0 the admissions or dismissals
// counter is incremented after the type's kind.
int CriticaTipoMov(std::string_view tipoMov, std::string_view pis,
                   int& admissoes, int& demissoes,
                   const Referencias& referencias);

// Employee's name: 0, 107 (blank), 185 (a single word) or 198 (a first
// word that is not a valid name).
int CriticaNome(std::string_view nome);

// Work-card number: 0, 108 or 215.
int CriticaCTPS(std::string_view ctps);

// Work-card series: 0 or 109 (blank).
int CriticaSerieCTPS(std::string_view serie);

// Work-card UF: 0, 214 (unknown) or 216 (blank).
int CriticaUFCTPS(std::string_view uf, const Referencias& referencias);

// Kind of correction 1 or 2: 0, 110 or 111.
int CriticaAtualizacao(std::string_view atualizacao);

// Race/colour code: 0, 137 (unknown) or 403 (blank).
int CriticaRacaCor(std::string_view racaCor, const Referencias& referencias);

// Disability flag 1 or 2: 0, 138 or 139.
int CriticaDeficiencia(std::string_view deficiencia);

// Kind of disability, judged when the disability flag is "1": 0, 217,
// 218 or 219.
int CriticaTipoDeficiencia(std::string_view tipoDeficiencia,
                           const Referencias& referencias);

// Apprentice flag ("1" apprentice, "2" not) against age, hours, schooling
// and pay: 0, 208, 209, 210, 211, 213, or 413/414 for an apprentice of 31
// to 40 hours paid at least/below 0.3 minimum wage. Not judged (0) unless
// both dates are dates.
int CriticaAprendiz(std::string_view admissao, std::string_view nascimento,
                    std::string_view horas, std::string_view instrucao,
                    std::string_view salarioMinimo,
                    std::string_view remuneracao, std::string_view aprendiz,
                    std::string_view deficiencia);
// The same over the dates, pay and minimum wage already read.
int CriticaAprendiz(const ValoresMovimento& valores, std::string_view horas,
                    std::string_view instrucao, std::string_view aprendiz,
                    std::string_view deficiencia);

}  // namespace quv
