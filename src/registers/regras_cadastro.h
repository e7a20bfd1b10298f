#pragma once

#include <string>

#include "registers/campos_movimento.h"

// What sets the correction register apart from the movement register; the
// rest of their behaviour is one master-detail model.

namespace quv {

struct RegrasCadastro {
  TipoCadastro tipo;
  const char* tabela;    // "QUVMOVCAD" or "QUVCADACERTO"
  const char* registro;  // record letter given to the rules: "C" or "X"
  // The establishment needs a stock row in force, whose totals are shown,
  // guarded (no dismissal without stock) and recounted at every save; the
  // alternation of admissions and dismissals is watched.
  bool controlaEstoque;
  // A PIS/PASEP of zeros is a first job: accepted, forcing type 10.
  bool aceitaPISZerado;
  // "&Novo Registro" copies the employee's CEP with the personal data.
  bool copiaCEP;
  // The admission date of a movement of the month comes with the month
  // and year filled in.
  bool preencheAdmissao;
  // The corrected month and the kind of correction are typed, and the
  // list shows the rows declared in the competência in force (COMPTDECL).
  bool competenciaDigitada;
  const char* titulo;      // the window's caption
  const char* dicaGravar;  // hints of "&Gravar", "&Cancelar", "&Fechar"
  const char* dicaCancelar;
  const char* dicaFechar;
  int topicoAjuda;
};

const RegrasCadastro& Regras(TipoCadastro tipo);

// What the registers take of the system's parameters, all as text: the
// competência in force ("aaaamm" and "mmaaaa"), the minimum wage as stored
// and today's date ("dd/mm/aaaa").
struct MesDoCadastro {
  std::string Competencia;
  std::string CompetenciaMesAno;
  std::string SalarioMinimo;
  std::string DataSistema;
};

}  // namespace quv
