#pragma once

// The answers of the field rules that are points to verify (their messages
// begin "Verifique:"), not refusals. Each caller decides whether it accepts,
// asks about or lists them; the numbers are named here so every caller
// reads which point it decides.

namespace quv {

inline constexpr int kAvisoMenorDe12NoDesligamento = 76;
inline constexpr int kAvisoSalarioAbaixoDaMetadeDoMinimo = 400;
inline constexpr int kAvisoSalarioAbaixoDoProporcional = 401;
inline constexpr int kAvisoPISZerado = 405;
inline constexpr int kAvisoRazaoSocialECNAE = 407;
inline constexpr int kAvisoMenorDe18 = 409;
inline constexpr int kAvisoMenorComSalarioAlto = 411;
inline constexpr int kAvisoMenorDe16 = 412;
inline constexpr int kAvisoAprendizJornadaLonga = 413;
inline constexpr int kAvisoAprendizSalarioBaixo = 414;
inline constexpr int kAvisoMaisDe80Anos = 415;
inline constexpr int kAvisoSalarioAcimaDaMedia = 416;
inline constexpr int kAvisoSalarioAbaixoDoMinimo = 417;

// The points of the admission date's rule that the registers and the file
// viewer take as typed: a minor's admission.
inline bool AvisoDaAdmissao(int codigo) {
  return codigo == kAvisoMenorDe18 || codigo == kAvisoMenorComSalarioAlto ||
         codigo == kAvisoMenorDe16;
}

// The points of the apprentice's rule that the registers and the viewer
// take as typed.
inline bool AvisoDoAprendiz(int codigo) {
  return codigo == kAvisoAprendizJornadaLonga ||
         codigo == kAvisoAprendizSalarioBaixo;
}

// The points of the salary rule that the registers and the viewer take at
// the field (the registers ask about them when saving).
inline bool AvisoDoSalario(int codigo) {
  return codigo == kAvisoSalarioAbaixoDoProporcional ||
         codigo == kAvisoSalarioAcimaDaMedia ||
         codigo == kAvisoSalarioAbaixoDoMinimo;
}

}  // namespace quv
