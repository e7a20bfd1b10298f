#pragma once

#include <cstdint>
#include <string>

#include "base/interacao.h"
#include "base/recusa.h"
#include "data/banco.h"
#include "registers/campos_estab.h"
#include "rules/referencias.h"

// The checks of the establishment register's fields: on leaving a field
// and, in the window's order with the CNAE's question, at "&Gravar". Each
// check normalises the text it judges. Texts are Windows-1252.

namespace quv {

// The month's movements of the establishment, which the first day may
// never turn into a negative final stock.
struct TotaisEstab {
  std::int64_t admissoes = 0;
  std::int64_t desligamentos = 0;
};

class CriticasEstab {
 public:
  // Every reference, `textos` and `tipo` (the identifier type, "1" or "2")
  // included, must outlive the checks.
  CriticasEstab(Banco& banco, const Referencias& referencias,
                Interacao& interacao, TextosEstab& textos,
                const std::string& tipo);

  // The check of one field as leaving it runs it.
  Aceite Critica(CampoEstab campo, TotaisEstab totais);
  // Leaving the CNAE: the correspondence question when the code changed
  // class since `lembrado` (the code "&Alterar" found; "" for none), then
  // the rule, whose 407 is asked at the save.
  Aceite CriticaCnae(const std::string& lembrado);
  // Every field's check in the window's order; the CNAE's 407 is asked.
  Aceite ValidaTudo(TotaisEstab totais);

 private:
  const std::string& Texto(CampoEstab campo) const { return textos_[campo]; }
  std::string Identificador14() const;
  Recusa RecusaCodigo(CampoEstab campo, int codigo) const;
  Aceite CriticaPrimeiroDia(TotaisEstab totais);
  Aceite CriticaTelefones(TotaisEstab totais);

  Banco& banco_;
  const Referencias& referencias_;
  Interacao& interacao_;
  TextosEstab& textos_;
  const std::string& tipo_;
};

}  // namespace quv
