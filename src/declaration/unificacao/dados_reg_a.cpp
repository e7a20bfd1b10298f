/*
 * Checks and converts the declarant fields of the record A dialog. MostraDeclarante turns a stored
 * block into the fields shown, and ConfereCampoDeclarante checks one field. ConfirmaDeclarante
 * runs those checks in a fixed order and then the contact block, and DevolveDeclarante turns the
 * fields back into a block. The fields are passed by reference because the checks rewrite them:
 * the identifier is zero-filled and accepted texts lose their accents.
 */
#include "declaration/unificacao/dados_reg_a.h"

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/digitos.h"
#include "rules/mensagens.h"

namespace quv {

namespace {

constexpr std::size_t kDigitosCNPJ = 14;
constexpr std::size_t kDigitosCEI = 12;

// The answer of a rule on a declarant field: accepted when 0, else its
// message on the field after enabling the fields.
ConferenciaContato Resposta(int codigo, CampoDeclarante campo,
                            const Referencias& referencias) {
  // A zero code gives a default ConferenciaContato, which ConfirmaDeclarante reads as accepted
  // because its codigo is zero.
  if (codigo == 0) return {};
  return {codigo, NomeCampoDeclarante(campo),
          TextoMensagem(codigo, referencias), true};
}

// A non-blank identifier is zero-filled to its type's length and shown; the
// rule judges the identifier in hand.
ConferenciaContato ConfereIdentificador(CamposDeclarante& campos,
                                        const Referencias& referencias) {
  // A CEI typed as "123" becomes "000000000123" (12 places) here, and the rule receives
  // "00000000000123" (14); a blank field is not filled here.
  if (!Vazio(campos.identificador))
    campos.identificador =
        PreencheEsquerda(campos.identificador, '0',
                         campos.tipo == "1" ? kDigitosCNPJ : kDigitosCEI);
  int codigo = CriticaIdentificacao(IdentificadorEmMaos(campos.identificador),
                                    "A", campos.tipo, "", "");
  return Resposta(codigo, CampoDeclarante::Identificador, referencias);
}

// A text rule applied to the field without accents, which the field keeps
// when accepted.
template <typename Regra>
ConferenciaContato ConfereTexto(std::string& campo, CampoDeclarante nome,
                                const Referencias& referencias, Regra regra) {
  std::string texto = campo;
  // Accents are removed from a copy, so a refused text stays in the field as it was typed.
  RemoveAcentos(texto);
  int codigo = regra(texto);
  if (codigo == 0) campo = texto;
  return Resposta(codigo, nome, referencias);
}

}  // namespace

std::string NomeCampoDeclarante(CampoDeclarante campo) {
  switch (campo) {
    case CampoDeclarante::Identificador:
      return "medidentificador";
    case CampoDeclarante::RazaoSocial:
      return "edrazaosocial";
    case CampoDeclarante::Endereco:
      return "edendereco";
  }
  return {};
}

std::string MascaraIdentificador(const std::string& tipo) {
  return tipo == "1" ? "99.999.999/9999-99;0;_" : "99999.99999-99;0;_";
}

CamposDeclarante MostraDeclarante(const BlocoDeclarante& bloco) {
  bool cnpj = bloco.tipo == "1";
  return {
      cnpj ? "1" : "2",
      cnpj ? bloco.identificador : Trecho(bloco.identificador, 2, kDigitosCEI),
      Maiusculas(bloco.razaoSocial), Maiusculas(bloco.endereco)};
}

std::string IdentificadorEmMaos(const std::string& campo) {
  return PreencheEsquerda(campo, '0', kDigitosCNPJ);
}

ConferenciaContato ConfereCampoDeclarante(CampoDeclarante campo,
                                          CamposDeclarante& campos,
                                          const Referencias& referencias) {
  switch (campo) {
    case CampoDeclarante::Identificador:
      return ConfereIdentificador(campos, referencias);
    case CampoDeclarante::RazaoSocial: {
      // The razão social rule compares against the identifier as the rules see it, padded to 14
      // characters.
      std::string identificador = IdentificadorEmMaos(campos.identificador);
      return ConfereTexto(campos.razaoSocial, campo, referencias,
                          [&](const std::string& t) {
                            return CriticaRazaoSocial(
                                t, campos.tipo, identificador, referencias);
                          });
    }
    case CampoDeclarante::Endereco:
      return ConfereTexto(
          campos.endereco, campo, referencias,
          [](const std::string& t) { return CriticaEndereco(t); });
  }
  return {};
}

ConfirmacaoDeclarante ConfirmaDeclarante(CamposDeclarante& campos,
                                         BlocoContato& contato,
                                         const Referencias& referencias) {
  // The razão social rule reads the identifier, which this order normalises first; the first
  // refusal returns Permanece and the later fields are not checked.
  for (CampoDeclarante campo :
       {CampoDeclarante::Identificador, CampoDeclarante::RazaoSocial,
        CampoDeclarante::Endereco}) {
    ConferenciaContato recusa =
        ConfereCampoDeclarante(campo, campos, referencias);
    if (recusa.codigo != 0) return {FimConfirmacao::Permanece, recusa};
  }
  // This is reached only when all three declarant fields pass; the contact is checked for the
  // current record length.
  ConferenciaContato recusa =
      ConfirmaBlocoContato(kTamanhoAtual, contato, referencias);
  if (recusa.codigo != 0) return {FimConfirmacao::Permanece, recusa};
  // The default result is Aceita with an empty refusal.
  return {};
}

BlocoDeclarante DevolveDeclarante(const CamposDeclarante& campos,
                                  const BlocoContato& contato, bool alterado) {
  // The identifier goes back padded to 14, so a 12-digit CEI returns with "00" in front.
  return {campos.tipo,
          IdentificadorEmMaos(campos.identificador),
          campos.razaoSocial,
          campos.endereco,
          contato,
          alterado};
}

}  // namespace quv
