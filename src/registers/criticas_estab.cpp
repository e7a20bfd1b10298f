/*
 * The establishment register's field rules run over the window's texts. CriticasEstab holds
 * references to the database, the reference tables, the user interaction and the text array it
 * both reads and rewrites. Critica checks one field as leaving it does, normalising the text in
 * place, and CriticaCnae adds the correspondence question on leaving the CNAE. ValidaTudo, at
 * save, walks the fields in window order, pairs area code and phone, and asks about the
 * name-versus-CNAE warning.
 */
#include "registers/criticas_estab.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reclass/correspondencia_cnae.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_email.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/digitos.h"
#include "rules/mensagens.h"

namespace quv {

namespace {

using C = CampoEstab;

// Returns a copy with accents taken off, applied to free-text fields before their rules.
std::string Dobrado(const std::string& texto) {
  std::string dobrado = texto;
  RemoveAcentos(dobrado);
  return dobrado;
}

}  // namespace

CriticasEstab::CriticasEstab(Banco& banco, const Referencias& referencias,
                             Interacao& interacao, TextosEstab& textos,
                             const std::string& tipo)
    : banco_(banco),
      referencias_(referencias),
      interacao_(interacao),
      textos_(textos),
      tipo_(tipo) {}

// Short identifiers are zero-filled to 14 so the rules see one width; a 12-digit CEI gets two
// leading zeros.
std::string CriticasEstab::Identificador14() const {
  return PreencheEsquerda(Texto(C::medidentificador), '0', 14);
}

Recusa CriticasEstab::RecusaCodigo(CampoEstab campo, int codigo) const {
  return RecusaDoErro(codigo, NomeCampo(campo), referencias_);
}

// The check of one field as leaving it runs it; the text is normalised as
// the field shows it afterwards.
Aceite CriticasEstab::Critica(CampoEstab campo, TotaisEstab totais) {
  // A reference into textos_, so each normalisation below changes what the window shows.
  std::string& texto = textos_[campo];
  int erro = 0;
  switch (campo) {
    case C::medidentificador:
      erro = CriticaIdentificacao(Identificador14(), "", tipo_, "", "");
      break;
    case C::edrazaosocial:
      texto = Dobrado(texto);
      erro = CriticaRazaoSocial(texto, tipo_, Identificador14(), referencias_);
      break;
    case C::edendereco:
      texto = Dobrado(texto);
      erro = CriticaEndereco(texto);
      break;
    case C::edbairro:
      if (!Vazio(texto)) texto = Dobrado(texto);
      break;
    case C::medcep:
      erro = CriticaCEP(texto, referencias_);
      break;
    case C::meduf:
      erro = CriticaUF(texto, Texto(C::medcep), referencias_);
      break;
    case C::medDDD:
      if (Vazio(texto)) break;
      // Area code and telephone are zero-filled to 4 and 8 only when typed; emptiness of one
      // without the other is judged by CriticaTelefones.
      texto = PreencheEsquerda(texto, '0', 4);
      erro = CriticaDDD("B", texto, Texto(C::meduf), referencias_);
      break;
    case C::medtelefone:
      if (Vazio(texto)) break;
      texto = PreencheEsquerda(texto, '0', 8);
      erro = CriticaTelefone("B", texto);
      break;
    case C::edemail:
      if (Vazio(texto)) break;
      // Email is lower-cased without accents; the blank check runs first and the format check only
      // when it passes.
      texto = Minusculas(Dobrado(texto));
      erro = CriticaEspaco(texto);
      if (erro == 0) erro = CriticaEmail(texto);
      break;
    // Here every nonzero answer refuses, kAvisoRazaoSocialECNAE included; CriticaCnae lets that
    // warning pass and ValidaTudo asks about it.
    case C::dbeCNAE: {
      std::string classificacao;
      erro = CriticaCNAE(Trecho(texto, 0, 5), Texto(C::edrazaosocial), tipo_,
                         CNAEAnterior::Recusa, Trecho(texto, 5, 2),
                         Identificador14(), referencias_, classificacao);
      break;
    }
    case C::rgpPorte:
      erro = CriticaPorte(texto);
      break;
    case C::edprimeirodia:
      return CriticaPrimeiroDia(totais);
  }
  if (erro) return RecusaCodigo(campo, erro);
  return {};
}

// Leaving the CNAE: the correspondence question when the code changed
// class since "&Alterar", then the rule, whose 407 is asked at the save.
Aceite CriticasEstab::CriticaCnae(const std::string& lembrado) {
  const std::string& cnae = Texto(C::dbeCNAE);
  // lembrado is the CNAE remembered at Alterar; when empty no question is asked. Declining refuses
  // the field with no error code.
  if (!lembrado.empty() && !CnaeCorresponde(banco_, lembrado, cnae) &&
      !interacao_.PerguntaComTitulo("Atenção"_cp, kPerguntaCorrespondenciaCnae))
    return Recusa{NomeCampo(C::dbeCNAE)};
  std::string classificacao;
  int erro = CriticaCNAE(Trecho(cnae, 0, 5), Texto(C::edrazaosocial), tipo_,
                         CNAEAnterior::Recusa, Trecho(cnae, 5, 2),
                         Identificador14(), referencias_, classificacao);
  // The name-versus-CNAE warning passes here so ValidaTudo can ask it at the save.
  if (erro != 0 && erro != kAvisoRazaoSocialECNAE)
    return RecusaCodigo(C::dbeCNAE, erro);
  return {};
}

// The first day may never leave the month with a negative final stock.
Aceite CriticasEstab::CriticaPrimeiroDia(TotaisEstab totais) {
  std::string& texto = textos_[C::edprimeirodia];
  // An empty first day is written back as "0".
  if (Vazio(texto)) texto = "0";
  long long primeiro = NumeroOuMenosUm(texto);
  // Example: 5 on the first day, 2 admissions and 10 dismissals give 5 + 2 - 10 = -3, refused with
  // 112. A text NumeroOuMenosUm reads as negative skips this sum.
  if (primeiro >= 0 && primeiro + totais.admissoes - totais.desligamentos < 0)
    return RecusaCodigo(C::edprimeirodia, 112);
  // The stock is checked as registered first, then as the month's final figure with the totals.
  int erro = CriticaEstoque(texto, Apuracao::Registro, 0, 0);
  if (erro == 0)
    erro = CriticaEstoque(texto, Apuracao::Final,
                          static_cast<int>(totais.admissoes),
                          static_cast<int>(totais.desligamentos));
  if (erro) return RecusaCodigo(C::edprimeirodia, erro);
  return {};
}

// Every field's check in the window's order; the CNAE's 407 is asked.
Aceite CriticasEstab::ValidaTudo(TotaisEstab totais) {
  for (C campo : {C::medidentificador, C::edrazaosocial, C::edendereco,
                  C::edbairro, C::medcep, C::meduf})
    if (Aceite aceite = Critica(campo, totais); !aceite) return aceite;
  if (Aceite aceite = CriticaTelefones(totais); !aceite) return aceite;
  if (!Vazio(Texto(C::edemail)))
    if (Aceite aceite = Critica(C::edemail, totais); !aceite) return aceite;
  std::string classificacao;
  const std::string& cnae = Texto(C::dbeCNAE);
  int erro = CriticaCNAE(Trecho(cnae, 0, 5), Texto(C::edrazaosocial), tipo_,
                         CNAEAnterior::Recusa, Trecho(cnae, 5, 2),
                         Identificador14(), referencias_, classificacao);
  // Declining the warning refuses the CNAE without an error code; accepting lets the save go on.
  if (erro == kAvisoRazaoSocialECNAE &&
      !interacao_.Pergunta(
          "Razão Social incompatível com CNAE.\rConfirma ?"_cp))
    return Recusa{NomeCampo(C::dbeCNAE)};
  if (erro != 0 && erro != kAvisoRazaoSocialECNAE)
    return RecusaCodigo(C::dbeCNAE, erro);
  // Porte and first day are checked last, in that order, through PrimeiraRecusa.
  return PrimeiraRecusa([&] { return Critica(C::rgpPorte, totais); },
                        [&] { return Critica(C::edprimeirodia, totais); });
}

// An area code and a telephone go together.
Aceite CriticasEstab::CriticaTelefones(TotaisEstab totais) {
  bool semDDD = Vazio(Texto(C::medDDD));
  bool semTelefone = Vazio(Texto(C::medtelefone));
  // One without the other is refused on the empty one; when both are empty, Critica accepts each.
  if (semDDD && !semTelefone) return RecusaCodigo(C::medDDD, 46);
  if (semTelefone && !semDDD) return RecusaCodigo(C::medtelefone, 49);
  return PrimeiraRecusa([&] { return Critica(C::medDDD, totais); },
                        [&] { return Critica(C::medtelefone, totais); });
}

}  // namespace quv
