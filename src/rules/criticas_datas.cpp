/*
 * Checks the date and competência fields of a movement, each rule answering 0 or the message
 * number of the first test that fails. Each public rule comes in two forms: one reads the raw
 * texts into ValoresMovimento through LeValoresMovimento and hands them to the other, which works
 * over values already read, so a caller that reads a movement once can run several rules over it.
 * Birth and admission dates go through the same format checks in CriticaFormatoData, steered by a
 * table of message numbers for each field. Ages are measured by adding whole years with SomaAnos
 * and comparing with Anterior.
 */
#include "rules/criticas_datas.h"

#include <optional>

#include "base/relogio.h"
#include "base/texto.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

// The numbers a date rule answers for each way a ddmmyyyy text fails;
// `anoAntigo` 0 means years before 1900 are not refused on their own.
struct ErrosData {
  int vazia;
  int separador;
  int naoDigitos;
  int diaVazio;
  int diaForaFaixa;
  int mesVazio;
  int mesForaFaixa;
  int anoVazio;
  int anoAntigo;
  int invalida;
};

// Birth dates leave anoAntigo at 0, so a birth year of 1899 or earlier passes the format check,
// while an admission date with such a year gets 148.
constexpr ErrosData kErrosNascimento{69, 70, 71, 77, 72, 73, 74, 75, 0, 141};
constexpr ErrosData kErrosAdmissao{92, 93, 97, 94, 98, 95, 99, 100, 148, 140};

// 0 when the text is a date, which is then read into `lida`, else the
// first failure's number; `valida` is the text read by LeDataDDMMAAAA.
int CriticaFormatoData(std::string_view data, const std::optional<Data>& valida,
                       const ErrosData& erros, Data& lida) {
  // Eight digits forming a date pass every check but the one of old years.
  if (data.size() == 8 && valida) {
    lida = *valida;
    // Fast path for a valid eight-character date: with the admission table, "01011890" gives 148,
    // while with the birth table the same text gives 0.
    return erros.anoAntigo != 0 && lida.ano <= 1899 ? erros.anoAntigo : 0;
  }
  // The order of the tests decides which number is reported: blank, then separator, then
  // non-digits, then all zeros (also reported as empty), then each part.
  if (Vazio(data)) return erros.vazia;
  if (TemSeparador(data)) return erros.separador;
  if (!SoDigitos(data)) return erros.naoDigitos;
  if (ValorZero(data)) return erros.vazia;
  // Recorte gives an empty view past the end of the text, so a text too short to hold a part fails
  // on that part's blank test.
  std::string_view dia = Recorte(data, 0, 2);
  if (Vazio(dia)) return erros.diaVazio;
  long long numeroDia = NumeroOuMenosUm(dia);
  if (numeroDia < 1 || numeroDia > 31) return erros.diaForaFaixa;
  std::string_view mes = Recorte(data, 2, 2);
  if (Vazio(mes)) return erros.mesVazio;
  long long numeroMes = NumeroOuMenosUm(mes);
  if (numeroMes < 1 || numeroMes > 12) return erros.mesForaFaixa;
  std::string_view ano = Recorte(data, 4, 4);
  if (Vazio(ano)) return erros.anoVazio;
  if (erros.anoAntigo != 0 && NumeroOuMenosUm(ano) <= 1899)
    return erros.anoAntigo;
  // Reached when day, month and year each pass on their own but the whole is not a date, e.g.
  // "31022021", whose day and month are each in range.
  if (!valida) return erros.invalida;
  lida = *valida;
  return 0;
}

// The date of a day (one or two digits) in a competência yyyymm, or
// nullopt when there is no such day.
std::optional<Data> DiaNaCompetencia(std::string_view dia,
                                     std::string_view competencia) {
  // Builds a ddmmyyyy text with the day padded to two digits and reads it as a date: day "5" in
  // competência "202402" gives "05022024".
  long long numeroDia = NumeroOuMenosUm(dia);
  if (numeroDia < 1 || numeroDia > 31) return std::nullopt;
  std::string_view mes = Recorte(competencia, 4, 2);
  std::string_view ano = Recorte(competencia, 0, 4);
  // This size check makes sure the two copies below fill the six bytes after the day, so all eight
  // bytes of the buffer are written.
  if (mes.size() != 2 || ano.size() != 4) return std::nullopt;
  char data[8] = {static_cast<char>('0' + numeroDia / 10),
                  static_cast<char>('0' + numeroDia % 10)};
  mes.copy(data + 2, 2);
  ano.copy(data + 4, 4);
  return LeDataDDMMAAAA({data, sizeof data});
}

// A competência of six digits as yyyymm, or -1.
long long NumeroCompetencia(std::string_view competencia) {
  // Any length other than six gives -1, which callers treat as having no competência to compare.
  if (competencia.size() != 6) return -1;
  return NumeroOuMenosUm(competencia);
}

// The corrected competência of an X record (already six digits) against
// the reference, the admission date, the dismissal day and the clock.
int CriticaCompetenciaAcerto(long long competencia, std::string_view texto,
                             std::string_view dataAdmissao,
                             std::string_view diaDesligamento,
                             long long referencia, std::string_view tipoMov) {
  // As yyyymm numbers, months compare in calendar order (202312 < 202401); a correction must
  // concern a month before the reference.
  if (competencia >= referencia) return 154;
  std::optional<Data> admissao = LeDataDDMMAAAA(dataAdmissao);
  // Without a readable admission date the remaining tests are skipped and the answer is 0.
  if (!admissao) return 0;
  // A dismissal whose day does not exist in the corrected month, e.g. day 30 in 202402, gives 151.
  if (!Vazio(diaDesligamento) && NaLista(tipoMov, kTiposDemissao) &&
      !DiaNaCompetencia(diaDesligamento, texto))
    return 151;
  // An admission-of-the-month type may only be corrected in the month of the admission itself.
  if (NaLista(tipoMov, kTiposAdmissaoMes) && MesAno(*admissao) != competencia)
    return 114;
  if (competencia > MesAno(Hoje())) return 118;
  if (competencia < MesAno(*admissao)) return 187;
  return 0;
}

}  // namespace

int CriticaCompetencia(std::string_view competencia,
                       std::string_view tipoRegistro,
                       std::string_view dataAdmissao, bool& fora,
                       std::string_view diaDesligamento,
                       std::string_view referencia, std::string_view tipoMov) {
  if (Vazio(competencia)) return 10;
  if (TemSeparador(competencia)) return 11;
  if (!SoDigitos(competencia) || competencia.size() != 6) return 12;
  // A six-digit text of zeros, "000000", counts as blank.
  if (ValorZero(competencia)) return 10;
  long long mes = NumeroOuMenosUm(competencia);
  long long mesReferencia = NumeroOuMenosUm(referencia);
  if (tipoRegistro == "A") {
    if (mes > mesReferencia) return 9;
    // `fora` is only ever set here, never cleared, so the caller has to reset it between records.
    if (mes < mesReferencia) fora = true;
    return 0;
  }
  if (tipoRegistro == "X")
    return CriticaCompetenciaAcerto(mes, competencia, dataAdmissao,
                                    diaDesligamento, mesReferencia, tipoMov);
  // Record types other than A and X only go through the format tests above.
  return 0;
}

int CriticaNascimento(std::string_view nascimento, std::string_view admissao,
                      std::string_view tipoMov) {
  // Only the birth date, the admission date and the type are filled in; the admission date is used
  // as the reference.
  const ValoresMovimento valores =
      LeValoresMovimento({}, nascimento, admissao, "", tipoMov);
  return CriticaNascimento(nascimento, valores, valores.admissao);
}

int CriticaNascimento(std::string_view nascimento,
                      const ValoresMovimento& valores,
                      const std::optional<Data>& referencia) {
  Data nascido;
  if (int erro = CriticaFormatoData(nascimento, valores.nascimento,
                                    kErrosNascimento, nascido))
    return erro;
  // Only an age above 80 years at the reference is questioned: born 15031940 and admitted
  // 16032020, the 80th birthday comes first, so the type tests follow. An admission over 99 gives
  // 115, a dismissal over 110 gives 220, and any other case gives the 415 warning.
  if (!referencia || !Anterior(SomaAnos(nascido, 80), *referencia)) return 0;
  if (valores.tipoAdmissao && Anterior(SomaAnos(nascido, 99), *referencia))
    return 115;
  if (valores.tipoDemissao && Anterior(SomaAnos(nascido, 110), *referencia))
    return 220;
  return 415;
}

int CriticaAdmissao(std::string_view admissao, std::string_view tipoMov,
                    std::string_view competenciaAcerto,
                    std::string_view salarioMinimo,
                    std::string_view remuneracao, std::string_view nascimento,
                    std::string_view tipoRegistro,
                    std::string_view competencia) {
  return CriticaAdmissao(
      admissao,
      LeValoresMovimento(LeValoresDoMes(salarioMinimo), nascimento, admissao,
                         remuneracao, tipoMov),
      competenciaAcerto, tipoRegistro, competencia);
}

int CriticaAdmissao(std::string_view admissao, const ValoresMovimento& valores,
                    std::string_view competenciaAcerto,
                    std::string_view tipoRegistro,
                    std::string_view competencia) {
  Data admitido;
  if (int erro = CriticaFormatoData(admissao, valores.admissao, kErrosAdmissao,
                                    admitido))
    return erro;
  // An admission later than the clock's date (valores.mes.hoje) is refused.
  if (Anterior(valores.mes.hoje, admitido)) return 101;
  const std::optional<Data>& nascido = valores.nascimento;
  if (nascido && Anterior(admitido, *nascido)) return 153;
  // Admitted before the tenth birthday.
  if (nascido && Anterior(admitido, SomaAnos(*nascido, 10)))
    return kAdmissaoAntesDos10Anos;
  long long mesAdmissao = MesAno(admitido);
  long long mes = NumeroCompetencia(competencia);
  // mes is -1 when the competência is not six characters, which skips this test.
  if ((tipoRegistro == "C" || tipoRegistro == "X") && mes >= 0 &&
      mesAdmissao > mes)
    return 9;
  long long mesAcerto = NumeroCompetencia(competenciaAcerto);
  if (tipoRegistro == "X" && mesAcerto >= 0 && mesAdmissao > mesAcerto)
    return 226;
  bool admissaoDoMes = valores.tipoAdmissaoMes;
  // When the competência cannot be read, mes is -1, so an admission of the month in a record other
  // than X always gets 96 here.
  if (tipoRegistro != "X" && admissaoDoMes && mesAdmissao != mes) return 96;
  if (!nascido) return 0;
  // Sixteen years old or less: not yet seventeen.
  if (Anterior(admitido, SomaAnos(*nascido, 17))) return kAvisoMenorDe16;
  // Under 18 and admitted in the month: with a minimum wage of 1000, a remuneração above 3000
  // gives kAvisoMenorComSalarioAlto.
  if (admissaoDoMes && Anterior(admitido, SomaAnos(*nascido, 18))) {
    return valores.remuneracao &&
                   *valores.remuneracao > 3 * valores.mes.salarioMinimo
               ? kAvisoMenorComSalarioAlto
               : kAvisoMenorDe18;
  }
  return 0;
}

int CriticaDiaDesligamento(std::string_view dia, std::string_view tipoMov,
                           std::string_view competencia,
                           std::string_view nascimento) {
  return CriticaDiaDesligamento(
      dia, LeValoresMovimento({}, nascimento, "", "", tipoMov), competencia);
}

int CriticaDiaDesligamento(std::string_view dia,
                           const ValoresMovimento& valores,
                           std::string_view competencia) {
  // Types other than dismissals are not judged, even when a day is filled in.
  if (!valores.tipoDemissao) return 0;
  if (Vazio(dia)) return 105;
  if (!SoDigitos(dia)) return 113;
  // A day of zeros counts as blank.
  if (ValorZero(dia)) return 105;
  long long numeroDia = NumeroOuMenosUm(dia);
  if (numeroDia <= 0 || numeroDia >= 32) return 106;
  if (Vazio(competencia)) return 0;
  std::optional<Data> desligamento = DiaNaCompetencia(dia, competencia);
  // A day that does not exist in the month, e.g. 31 in competência 202404, gives 145.
  if (!desligamento) return 145;
  const std::optional<Data>& nascido = valores.nascimento;
  // The dismissal falls before the twelfth birthday.
  if (nascido && Anterior(*desligamento, SomaAnos(*nascido, 12)))
    return kAvisoMenorDe12NoDesligamento;
  return 0;
}

}  // namespace quv
