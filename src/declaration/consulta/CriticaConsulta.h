#pragma once

#include <string>

#include "declaration/consulta/FichaConsulta.h"
#include "rules/referencias.h"

// The file viewer's check of a field of the record in hand when it is
// left: each field runs the rule of its record kind, and may put its text
// in the form the record holds (zero-filled, without accents). Texts are
// Windows-1252.

namespace quv {

// What the viewer takes of the system's parameters: the competência in
// force ("aaaamm") and the minimum wage as stored ("545,00").
struct ParametrosConsulta {
  std::string Competencia;
  std::string SalarioMinimo;
};

// A check's outcome: accepted, or refused with the code of its message in
// TabMsg or with a text of its own.
struct CriticaCampo {
  int codigo = 0;
  std::string mensagem;

  bool Aceita() const { return codigo == 0 && mensagem.empty(); }
};

class CriticaConsulta {
 public:
  // `linha` is the record as read; all must outlive the check.
  CriticaConsulta(FichaConsulta& ficha, const std::string& linha,
                  const Referencias& referencias,
                  const ParametrosConsulta& parametros);

  // Checks `campo` of the panel in front.
  CriticaCampo Critica(CampoConsulta campo);

 private:
  CriticaCampo CriticaA(CampoConsulta campo);
  CriticaCampo CriticaB(CampoConsulta campo);
  CriticaCampo CriticaEscolhaB(CampoConsulta campo);
  CriticaCampo CriticaCNAECampo();
  CriticaCampo CriticaEmailCampo();
  CriticaCampo CriticaMov(CampoConsulta campo);
  CriticaCampo CriticaEscolhaMov(CampoConsulta campo);
  CriticaCampo CriticaNascimentoCampo();
  CriticaCampo CriticaSalarioCampo();
  CriticaCampo CriticaTipoMovCampo();
  CriticaCampo CriticaCompetenciaAcerto();
  std::string CompetenciaDoAcerto() const;    // aaaamm typed
  std::string CompetenciaDoRegistro() const;  // the correction's or header's
  std::string CentavosDoSalario() const;

  FichaConsulta& ficha_;
  const std::string& linha_;
  const Referencias& referencias_;
  const ParametrosConsulta& parametros_;
};

}  // namespace quv
