#pragma once

// The answers of the field rules that a caller branches on: the points to
// verify (their messages begin "Verifique:"), which each caller accepts,
// asks about or lists, and the few refusals a caller treats apart. The
// rules return these names and every caller reads which answer it decides.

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

inline constexpr int kUFForaDaFaixaDoCEP = 45;
inline constexpr int kEstoqueNaoNumerico = 59;
inline constexpr int kPISNaoNumerico = 61;
inline constexpr int kPISComSeparador = 62;
inline constexpr int kEstoqueFinalNegativo = 112;
inline constexpr int kNaoEhPISPASEP = 149;  // repeated digits or digit 10
inline constexpr int kAdmissaoAntesDos10Anos = 177;
inline constexpr int kNascimentoDoAdmitidoAntesDos10Anos = 190;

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
