/*
 * Checks the fields of the file viewer's record panels as they are left, Critica picking the
 * checks of record A, of record B or of the movement panels by the panel in front. Each check
 * takes the field's text from the form by reference, so the normalisations it applies (accents
 * removed, zero padding, lower case) show in the form. Each answers a CriticaCampo whose first
 * value is the rule's error code, zero when accepted. Some rules also read slices of the raw
 * record line.
 */
#include "declaration/consulta/CriticaConsulta.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_email.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/mensagens.h"

// The file viewer's checks of records A and B, and the choice of the
// check by the panel in front.

namespace quv {

namespace {

using C = CampoConsulta;

// Negative numbers become empty text, e.g. -1 gives "" and 2 gives "2".
std::string Numero(int numero) {
  return numero < 0 ? std::string() : std::to_string(numero);
}

}  // namespace

CriticaConsulta::CriticaConsulta(FichaConsulta& ficha, const std::string& linha,
                                 const Referencias& referencias,
                                 const ParametrosConsulta& parametros)
    : ficha_(ficha),
      linha_(linha),
      referencias_(referencias),
      parametros_(parametros) {}

CriticaCampo CriticaConsulta::Critica(CampoConsulta campo) {
  switch (ficha_.Painel()) {
    case PainelConsulta::A:
      return CriticaA(campo);
    case PainelConsulta::B:
      return CriticaB(campo);
    default:
      return CriticaMov(campo);
  }
}

// --- Record A.

CriticaCampo CriticaConsulta::CriticaA(CampoConsulta campo) {
  std::string& texto = ficha_.Campo(campo);
  int erro = 0;
  switch (campo) {
    case C::edtRazaoSocialA:
      // Record A passes the slices at {22, 1} and {23, 14} of the raw line, where record B passes
      // {2, 1} and {3, 14}.
      erro = CriticaRazaoSocial(texto, Le(linha_, {22, 1}),
                                Le(linha_, {23, 14}), referencias_);
      // Accents are removed only after the rule accepts, so a refused text stays as typed.
      if (!erro) RemoveAcentos(texto);
      break;
    case C::edtEnderecoA:
      erro = CriticaEndereco(texto);
      if (!erro) RemoveAcentos(texto);
      break;
    case C::medCEPA:
      erro = CriticaCEP(texto, referencias_);
      break;
    case C::edtUFA:
      // The UF is checked against the CEP field of the same panel, and the DDD against the UF
      // field.
      erro = CriticaUF(texto, ficha_.Texto(C::medCEPA), referencias_);
      break;
    case C::medDDDA:
      erro = CriticaDDD("A", texto, ficha_.Texto(C::edtUFA), referencias_);
      break;
    case C::medTelefoneA:
      erro = CriticaTelefone("A", texto);
      break;
    default:
      break;
  }
  return {erro, {}};
}

// --- Record B.

CriticaCampo CriticaConsulta::CriticaB(CampoConsulta campo) {
  std::string& texto = ficha_.Campo(campo);
  int erro = 0;
  switch (campo) {
    case C::edtRazaoSocialB:
      erro = CriticaRazaoSocial(texto, Le(linha_, {2, 1}), Le(linha_, {3, 14}),
                                referencias_);
      if (!erro) RemoveAcentos(texto);
      break;
    case C::edtEnderecoB:
      erro = CriticaEndereco(texto);
      if (!erro) RemoveAcentos(texto);
      break;
    case C::edtBairroB:
      RemoveAcentos(texto);
      break;
    case C::cbPrimeiraDeclaracao:
    case C::cbEncerraAtividade:
    case C::cbPorte:
      return CriticaEscolhaB(campo);
    case C::medCEPB:
      erro = CriticaCEP(texto, referencias_);
      break;
    case C::edtUFB:
      erro = CriticaUF(texto, ficha_.Texto(C::medCEPB), referencias_);
      break;
    case C::edtEstoque:
      erro = CriticaEstoque(texto, Apuracao::Registro, 0, 0);
      break;
    case C::medCNAE:
      return CriticaCNAECampo();
    case C::medDDDB:
      // A blank DDD is accepted untouched; otherwise it is zero-filled on the left to 4, e.g. "11"
      // becomes "0011", and written back before the check.
      if (Vazio(texto)) break;
      texto = PreencheEsquerda(texto, '0', 4);
      erro = CriticaDDD("B", texto, ficha_.Texto(C::edtUFB), referencias_);
      break;
    case C::medTelefoneB:
      if (Vazio(texto)) break;
      texto = PreencheEsquerda(texto, '0', 8);
      erro = CriticaTelefone("B", texto);
      break;
    case C::edtEmail:
      return CriticaEmailCampo();
    default:
      break;
  }
  return {erro, {}};
}

CriticaCampo CriticaConsulta::CriticaEscolhaB(CampoConsulta campo) {
  std::string& texto = ficha_.Campo(campo);
  int numero = ficha_.NumeroDe(campo);
  // A negative number clears the choice's text; the closing choice maps 1 to code "3", 2 to "2"
  // and anything else to "", and a size choice with none selected answers error 135 while 0 and 1
  // pass unchecked.
  if (numero < 0) texto.clear();
  int erro = 0;
  if (campo == C::cbPrimeiraDeclaracao) {
    erro = CriticaPrimeiraDeclaracao(Numero(numero));
  } else if (campo == C::cbEncerraAtividade) {
    std::string codigo = numero == 1 ? "3" : numero == 2 ? "2" : "";
    erro = CriticaAlteracaoEstab(codigo);
  } else if (numero < 0) {
    erro = 135;
  } else if (numero > 1) {
    erro = CriticaPorte(Numero(numero));
  }
  return {erro, {}};
}

CriticaCampo CriticaConsulta::CriticaCNAECampo() {
  const std::string& cnae = ficha_.Texto(C::medCNAE);
  std::string classificacao;
  // The first five characters go as the code and the rest, if any, separately, e.g. "1234567"
  // gives "12345" and "67".
  int erro = CriticaCNAE(cnae.substr(0, 5), ficha_.Texto(C::edtRazaoSocialB),
                         Le(linha_, {2, 1}), CNAEAnterior::Recusa,
                         cnae.size() > 5 ? cnae.substr(5) : "",
                         Le(linha_, {3, 14}), referencias_, classificacao);
  // The company-name/CNAE warning counts as acceptance and answers an empty result like any pass.
  if (erro && erro != kAvisoRazaoSocialECNAE) return {erro, {}};
  return {};
}

CriticaCampo CriticaConsulta::CriticaEmailCampo() {
  std::string& email = ficha_.Campo(C::edtEmail);
  // A blank e-mail is emptied and accepted; any other has accents removed and is lower-cased into
  // the field before the space rule, and the e-mail rule runs only if that one passes.
  if (Vazio(email)) {
    email.clear();
    return {};
  }
  std::string semAcentos = email;
  RemoveAcentos(semAcentos);
  email = Minusculas(semAcentos);
  int erro = CriticaEspaco(email);
  if (!erro) erro = CriticaEmail(email);
  return {erro, {}};
}

}  // namespace quv
