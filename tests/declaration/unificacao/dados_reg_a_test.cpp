/*
 * Tests the screen that confirms record A's declarant in the unification. It covers four steps:
 * how a stored type and identifier are shown, the order in which confirming the shown fields and
 * contact reaches its first refusal, how each field check rewrites its field, and how confirmed
 * fields are handed back as a block. DeclaranteValido and ContatoValido give values that every
 * check accepts. Each case spoils one or two of them, so the cases with two faults pin down which
 * check runs first.
 */
#include "declaration/unificacao/dados_reg_a.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/literal_cp1252.h"
#include "rules/mensagens.h"
#include "rules/referencias_teste.h"

namespace quv {
namespace {

// Declarant fields that are accepted as they stand: type "1" with a 14-digit identifier, and an
// address ending in a number. The "endereco sem numero" case shows that this trailing number is
// required.
CamposDeclarante DeclaranteValido() {
  return {"1", "11222333000181", "MODELO COMERCIO LTDA", "RUA DAS FLORES 100"};
}

// A contact block accepted by the confirmation. Its area code carries leading blanks and its
// extension is empty, so the valid case shows that both padded and empty values pass.
BlocoContato ContatoValido() {
  return {"MARIA DA SILVA",       "01001000",   "SP", "  11", "32345678", "",
          "maria@empresa.com.br", "11144477735"};
}

TEST(DadosRegA, MostraTipoEIdentificadorComoOsCamposGuardam) {
  // Each row gives the stored type and identifier, then what MostraDeclarante must show. For
  // example, type "2" with "00123456789010" shows "123456789010", with the two leading zeros
  // dropped down to 12 digits. An empty type and an unrecognised "3" are both shown as "2". Only
  // "1" keeps the 14-digit form.
  const struct {
    const char* tipo;
    const char* identificador;
    const char* tipoMostrado;
    const char* identificadorMostrado;
  } casos[] = {
      {"1", "11222333000181", "1", "11222333000181"},
      {"2", "00123456789010", "2", "123456789010"},
      {"", "00123456789010", "2", "123456789010"},
      {"3", "", "2", ""},
  };
  for (const auto& caso : casos) {
    BlocoDeclarante bloco;
    bloco.tipo = caso.tipo;
    bloco.identificador = caso.identificador;
    bloco.razaoSocial = "modelo ltda";
    CamposDeclarante campos = MostraDeclarante(bloco);
    EXPECT_EQ(campos.tipo, caso.tipoMostrado) << caso.tipo;
    EXPECT_EQ(campos.identificador, caso.identificadorMostrado) << caso.tipo;
    // The razão social is shown upper-cased whatever the type is.
    EXPECT_EQ(campos.razaoSocial, "MODELO LTDA");
  }
  // The two masks differ in digit count: 14 digits for type "1" and 12 for type "2", matching the
  // widths MostraDeclarante shows.
  EXPECT_EQ(MascaraIdentificador("1"), "99.999.999/9999-99;0;_");
  EXPECT_EQ(MascaraIdentificador("2"), "99999.99999-99;0;_");
}

// "C&onfirmar" checks the declarant's three fields in their order, then the
// contact, and stays open on the first refused field.
TEST(DadosRegA, ConfirmaNaOrdemEDecideComoTermina) {
  const Referencias referencias = ReferenciasDeTeste();
  using F = FimConfirmacao;
  // Each case has a lambda that spoils the valid values, the expected end, and the refusal's code
  // and field name. Code 0 with an empty field name means nothing was refused.
  const struct {
    const char* nome;
    std::function<void(CamposDeclarante&, BlocoContato&)> altera;
    F fim;
    int codigo;
    const char* campo;
  } casos[] = {
      {"valido", [](auto&, auto&) {}, F::Aceita, 0, ""},
      {"cei valido",
       [](CamposDeclarante& d, auto&) {
         d.tipo = "2";
         d.identificador = "123456789010";
       },
       F::Aceita, 0, ""},
      {"identificador vazio",
       [](CamposDeclarante& d, auto&) { d.identificador = ""; }, F::Permanece,
       23, "medidentificador"},
      {"cnpj com digito errado",
       [](CamposDeclarante& d, auto&) { d.identificador = "11222333000182"; },
       F::Permanece, 24, "medidentificador"},
      {"cei com digito errado",
       [](CamposDeclarante& d, auto&) {
         d.tipo = "2";
         d.identificador = "123456789012";
       },
       F::Permanece, 24, "medidentificador"},
      {"cnpj especial sem banco do brasil",
       [](CamposDeclarante& d, auto&) { d.identificador = "191"; },
       F::Permanece, 144, "edrazaosocial"},
      {"cnpj especial do banco do brasil",
       [](CamposDeclarante& d, auto&) {
         d.identificador = "191";
         d.razaoSocial = "BANCO DO BRASIL SA";
       },
       F::Aceita, 0, ""},
      {"razao social vazia",
       [](CamposDeclarante& d, auto&) { d.razaoSocial = " "; }, F::Permanece,
       31, "edrazaosocial"},
      {"razao social reservada",
       [](CamposDeclarante& d, auto&) { d.razaoSocial = "EMPRESA"; },
       F::Permanece, 152, "edrazaosocial"},
      {"endereco sem numero",
       [](CamposDeclarante& d, auto&) { d.endereco = "RUA DAS FLORES"; },
       F::Permanece, 123, "edendereco"},
      {"identificador antes do endereco",
       [](CamposDeclarante& d, auto&) {
         // Identifier and address are both empty, yet only the identifier's refusal (23) comes
         // back, because it is checked first.
         d.identificador = "";
         d.endereco = "";
       },
       F::Permanece, 23, "medidentificador"},
      {"endereco antes do contato",
       [](CamposDeclarante& d, BlocoContato& c) {
         // The address and the e-mail are both empty. The declarant's address refusal comes back,
         // so the declarant is checked before any contact field.
         d.endereco = "";
         c.email = "";
       },
       F::Permanece, 32, "edendereco"},
      {"email vazio", [](auto&, BlocoContato& c) { c.email = ""; },
       F::Permanece, 225, "EdE_mail"},
      {"cpf zerado", [](auto&, BlocoContato& c) { c.cpf = "0"; }, F::Permanece,
       kCPFZerado, "medCPF"},
  };
  for (const auto& caso : casos) {
    CamposDeclarante campos = DeclaranteValido();
    BlocoContato contato = ContatoValido();
    // Every case starts from fresh valid values, so a change made by one case never carries into
    // the next.
    caso.altera(campos, contato);
    ConfirmacaoDeclarante resposta =
        ConfirmaDeclarante(campos, contato, referencias);
    EXPECT_EQ(resposta.fim, caso.fim) << caso.nome;
    EXPECT_EQ(resposta.recusa.codigo, caso.codigo) << caso.nome;
    EXPECT_EQ(resposta.recusa.campo, caso.campo) << caso.nome;
    // The message text and the edit flag are compared only for refusals.
    if (caso.codigo > 0) {
      EXPECT_EQ(resposta.recusa.mensagem,
                TextoMensagem(caso.codigo, referencias))
          << caso.nome;
      // Every refusal must leave editing enabled on the refused field.
      EXPECT_TRUE(resposta.recusa.habilitaEdicao) << caso.nome;
    }
  }
}

TEST(DadosRegA, CamposMostradosComoAsChecagensDeixam) {
  const Referencias referencias = ReferenciasDeTeste();
  // ConfereCampoDeclarante rewrites the identifier in place. Type "1" is trimmed and zero-filled
  // to 14 digits (" 191" becomes "00000000000191"). Type "2" is zero-filled to 12 digits
  // ("3456789010" becomes "003456789010"). An empty value stays empty. IdentificadorEmMaos then
  // pads either type to 14, so an empty value becomes all zeros.
  const struct {
    const char* tipo;
    const char* identificador;
    const char* mostrado;
    const char* emMaos;
  } casos[] = {
      {"1", " 191", "00000000000191", "00000000000191"},
      {"2", "3456789010", "003456789010", "00003456789010"},
      {"2", "", "", "00000000000000"},
  };
  for (const auto& caso : casos) {
    CamposDeclarante campos = DeclaranteValido();
    campos.tipo = caso.tipo;
    campos.identificador = caso.identificador;
    ConfereCampoDeclarante(CampoDeclarante::Identificador, campos, referencias);
    EXPECT_EQ(campos.identificador, caso.mostrado) << caso.identificador;
    EXPECT_EQ(IdentificadorEmMaos(campos.identificador), caso.emMaos)
        << caso.identificador;
  }

  // Accents are taken out of accepted texts and left in refused ones.
  CamposDeclarante campos = DeclaranteValido();
  // _cp builds the literal as CP1252 text, so the accented razão social reaches the check as
  // stored bytes.
  campos.razaoSocial = "CONSTRUÇÃO LTDA"_cp;
  campos.endereco = "PRA\307A DA S\311";
  EXPECT_EQ(
      ConfereCampoDeclarante(CampoDeclarante::RazaoSocial, campos, referencias)
          .codigo,
      0);
  EXPECT_EQ(campos.razaoSocial, "CONSTRUCAO LTDA");
  // This address ends with no number, so it is refused with 123, and its bytes must be left
  // exactly as typed.
  EXPECT_EQ(
      ConfereCampoDeclarante(CampoDeclarante::Endereco, campos, referencias)
          .codigo,
      123);
  EXPECT_EQ(campos.endereco, "PRA\307A DA S\311");
}

TEST(DadosRegA, DevolveTipoEIdentificadorEmMaos) {
  CamposDeclarante campos{"2", "123456789010", "OBRA LTDA", "RUA A 1"};
  // DevolveDeclarante widens a type "2" identifier back to 14 digits ("123456789010" becomes
  // "00123456789010") and copies the other fields and the contact. The third argument shows up in
  // alterado.
  BlocoDeclarante bloco = DevolveDeclarante(campos, ContatoValido(), true);
  EXPECT_EQ(bloco.tipo, "2");
  EXPECT_EQ(bloco.identificador, "00123456789010");
  EXPECT_EQ(bloco.razaoSocial, "OBRA LTDA");
  EXPECT_EQ(bloco.endereco, "RUA A 1");
  EXPECT_EQ(bloco.contato.email, "maria@empresa.com.br");
  EXPECT_TRUE(bloco.alterado);
}

}  // namespace
}  // namespace quv
