/*
 * Runs the contact dialog's field checks on a BlocoContato without any window. Each check first
 * normalises its field in place (padding, case, accents) and answers a ConferenciaContato that is
 * empty when accepted, or carries the rule number, the field's component name and the message.
 * PreparaBlocoContato shapes the block once before it is shown; ConfereCampoContato checks a
 * single field on leaving it; ConfirmaBlocoContato runs all checks in a fixed order and stops at
 * the first refusal.
 */
#include "declaration/analise/confirma_contato.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "rules/criticas_email.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/digitos.h"
#include "rules/mensagens.h"

namespace quv {

namespace {

// A refusal of a rule: its message on the field, after enabling the fields.
ConferenciaContato Recusa(int codigo, CampoContato campo,
                          const Referencias& referencias) {
  // Every refusal made here sets habilitaEdicao, unlike the zero-CPF answer in ConfereCPF.
  return {codigo, NomeCampoContato(campo), TextoMensagem(codigo, referencias),
          true};
}

// The answer of a rule on a field: accepted when 0.
ConferenciaContato Resposta(int codigo, CampoContato campo,
                            const Referencias& referencias) {
  // A default ConferenciaContato has codigo 0 and empty field and message, which callers read as
  // accepted.
  if (codigo == 0) return {};
  return Recusa(codigo, campo, referencias);
}

// A CPF typed with gaps is taken as it stands; a zero CPF has its own
// message and leaves the fields as they were.
ConferenciaContato ConfereCPF(BlocoContato& bloco,
                              const Referencias& referencias) {
  std::string cpf = Apara(bloco.cpf);
  // An empty CPF, or one with a non-digit, is accepted unchanged, so a hidden or cleared CPF never
  // blocks confirmation.
  if (cpf.empty() || !SoDigitos(cpf)) return {};
  if (ValorZero(cpf))
    return {kCPFZerado, NomeCampoContato(CampoContato::CPF),
            "Informe um número de CPF válido."_cp, false};
  // Digits are zero-filled on the left to 11 before the rule runs, so "123" is checked and kept as
  // "00000000123".
  bloco.cpf = PreencheEsquerda(cpf, '0', 11);
  return Resposta(CriticaCPF(bloco.cpf), CampoContato::CPF, referencias);
}

ConferenciaContato ConfereContato(BlocoContato& bloco,
                                  const Referencias& referencias) {
  // The check runs on a copy without accents, which is written back only when accepted; a refused
  // name stays as typed.
  std::string contato = bloco.contato;
  RemoveAcentos(contato);
  int codigo = CriticaContato(contato);
  if (codigo == 0) bloco.contato = contato;
  return Resposta(codigo, CampoContato::Contato, referencias);
}

ConferenciaContato ConfereEmail(BlocoContato& bloco,
                                const Referencias& referencias) {
  // An empty e-mail is refused with rule 225 before any other check.
  if (Vazio(bloco.email)) return Recusa(225, CampoContato::Email, referencias);
  std::string email = bloco.email;
  RemoveAcentos(email);
  // The space check runs first and the format check only when it passed; the lower-cased value is
  // stored only when both accept.
  int codigo = CriticaEspaco(email);
  if (codigo == 0) codigo = CriticaEmail(email);
  if (codigo == 0) bloco.email = Minusculas(email);
  return Resposta(codigo, CampoContato::Email, referencias);
}

// The text a field holds.
const std::string& TextoDoCampo(CampoContato campo, const BlocoContato& bloco) {
  // Email falls through to the final return, which also serves any value outside the enumeration.
  switch (campo) {
    case CampoContato::CPF:
      return bloco.cpf;
    case CampoContato::Contato:
      return bloco.contato;
    case CampoContato::CEP:
      return bloco.cep;
    case CampoContato::UF:
      return bloco.uf;
    case CampoContato::DDD:
      return bloco.ddd;
    case CampoContato::Telefone:
      return bloco.telefone;
    case CampoContato::Email:
      break;
  }
  return bloco.email;
}

}  // namespace

std::string NomeCampoContato(CampoContato campo) {
  switch (campo) {
    case CampoContato::CPF:
      return "medCPF";
    case CampoContato::Contato:
      return "edContato";
    case CampoContato::CEP:
      return "medcep";
    case CampoContato::UF:
      return "medUF";
    case CampoContato::DDD:
      return "medDDD";
    case CampoContato::Telefone:
      return "medtelefone";
    case CampoContato::Email:
      return "EdE_mail";
  }
  // Reached only for a value outside the enumeration, answering an empty name.
  return {};
}

void PreparaBlocoContato(std::size_t tamanho, BlocoContato& bloco) {
  bloco.contato = Maiusculas(bloco.contato);
  bloco.uf = Maiusculas(bloco.uf);
  bloco.email = Minusculas(bloco.email);
  // Filled on the right with blanks, so a DDD of "11" is held as "11  ".
  bloco.ddd = PreencheDireita(bloco.ddd, ' ', 4);
  bloco.telefone = PreencheDireita(bloco.telefone, ' ', 8);
  if (tamanho != kTamanhoAtual || Apara(bloco.cpf) == "00000000000")
    bloco.cpf.clear();
}

ConferenciaContato ConfereCampoContato(CampoContato campo, BlocoContato& bloco,
                                       const Referencias& referencias) {
  // The block becomes record Z, where a line feed or a NUL breaks the file.
  if (TemCaractereControle(TextoDoCampo(campo, bloco)))
    return {kCaractereControle, NomeCampoContato(campo),
            kMensagemCaractereControle, true};
  switch (campo) {
    case CampoContato::CPF:
      return ConfereCPF(bloco, referencias);
    case CampoContato::Contato:
      return ConfereContato(bloco, referencias);
    case CampoContato::CEP:
      // The CEP is zero-filled on the right to 8, so "01310" becomes "01310000", and it is stored
      // this way even if the rule refuses it.
      bloco.cep = PreencheDireita(bloco.cep, '0', 8);
      return Resposta(CriticaCEP(bloco.cep, referencias), campo, referencias);
    case CampoContato::UF:
      // The UF rule is given the CEP, so in ConfirmaBlocoContato it sees the CEP already
      // normalised by the check before it.
      return Resposta(CriticaUF(bloco.uf, bloco.cep, referencias), campo,
                      referencias);
    case CampoContato::DDD:
      // A non-blank DDD is filled on the left with blanks to 4 before the rule, which also
      // receives the UF.
      if (!Vazio(bloco.ddd)) bloco.ddd = PreencheEsquerda(bloco.ddd, ' ', 4);
      return Resposta(CriticaDDD("A", bloco.ddd, bloco.uf, referencias), campo,
                      referencias);
    case CampoContato::Telefone:
      if (!Vazio(bloco.telefone))
        bloco.telefone = PreencheEsquerda(bloco.telefone, ' ', 8);
      return Resposta(CriticaTelefone("A", bloco.telefone), campo, referencias);
    case CampoContato::Email:
      return ConfereEmail(bloco, referencias);
  }
  return {};
}

ConferenciaContato ConfirmaBlocoContato(std::size_t tamanho,
                                        BlocoContato& bloco,
                                        const Referencias& referencias) {
  // Clearing the CPF first makes its check accept it as empty for records of other sizes.
  if (tamanho != kTamanhoAtual) bloco.cpf.clear();
  // CEP comes before UF and UF before DDD, because each later check reads the field the earlier
  // one normalised; CPF is checked last.
  for (CampoContato campo :
       {CampoContato::Contato, CampoContato::CEP, CampoContato::UF,
        CampoContato::DDD, CampoContato::Telefone, CampoContato::Email,
        CampoContato::CPF}) {
    ConferenciaContato resposta =
        ConfereCampoContato(campo, bloco, referencias);
    if (resposta.codigo != 0) return resposta;
  }
  return {};
}

}  // namespace quv
