/*
 * Tests ConfirmaBlocoContato, which checks a contact block field by field and stops at the first
 * refusal. It reports that refusal's code, the field's name, a message and whether editing is
 * enabled, and it also rewrites the block's fields in place. PreparaBlocoContato only rewrites
 * them. Both take the record length first: at 240 the CPF is handled, and at 150 it is dropped.
 * Each case starts from BlocoValido and changes only what it tests.
 */
#include "declaration/analise/confirma_contato.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/literal_cp1252.h"
#include "rules/mensagens.h"
#include "rules/referencias_teste.h"

namespace quv {
namespace {

// The fields in declaration order are contato, cep, uf, ddd, telefone, an unnamed empty field,
// email and cpf. The block passes every check, and DDD 11 is accepted with UF SP by the test
// references, while 21 is refused.
BlocoContato BlocoValido() {
  return {"MARIA DA SILVA",       "01001000",   "SP", "11", "32345678", "",
          "maria@empresa.com.br", "11144477735"};
}

// The cases follow the order of the checks. The last two change two fields at once, showing that
// only the earlier field's refusal is reported.
TEST(ConfirmaContato, ChecaNaOrdemEParaNaPrimeiraRecusa) {
  const Referencias referencias = ReferenciasDeTeste();
  const struct {
    const char* nome;
    std::function<void(BlocoContato&)> altera;
    int codigo;
    const char* campo;
  } casos[] = {
      {"valido", [](BlocoContato&) {}, 0, ""},
      {"contato vazio", [](BlocoContato& b) { b.contato = ""; }, 133,
       "edContato"},
      {"contato de uma palavra", [](BlocoContato& b) { b.contato = "MARIA"; },
       197, "edContato"},
      {"cep vazio", [](BlocoContato& b) { b.cep = ""; }, 34, "medcep"},
      {"uf de outra faixa", [](BlocoContato& b) { b.uf = "RJ"; }, 45, "medUF"},
      {"ddd de outra uf", [](BlocoContato& b) { b.ddd = "21"; }, 191, "medDDD"},
      {"ddd vazio", [](BlocoContato& b) { b.ddd = ""; }, 46, "medDDD"},
      {"telefone curto", [](BlocoContato& b) { b.telefone = "2345678"; }, 163,
       "medtelefone"},
      {"telefone vazio", [](BlocoContato& b) { b.telefone = ""; }, 49,
       "medtelefone"},
      {"email vazio", [](BlocoContato& b) { b.email = " "; }, 225, "EdE_mail"},
      {"email com espaco", [](BlocoContato& b) { b.email = "maria s@x.com"; },
       201, "EdE_mail"},
      {"email sem dominio", [](BlocoContato& b) { b.email = "maria@"; }, 194,
       "EdE_mail"},
      {"cpf com digito errado", [](BlocoContato& b) { b.cpf = "11144477734"; },
       224, "medCPF"},
      {"cpf zerado", [](BlocoContato& b) { b.cpf = "000"; }, kCPFZerado,
       "medCPF"},
      {"contato com quebra de linha",
       [](BlocoContato& b) { b.contato = "MARIA\nDA SILVA"; },
       kCaractereControle, "edContato"},
      {"email com nulo",
       [](BlocoContato& b) { b.email = std::string("m@x.com\0", 8); },
       kCaractereControle, "EdE_mail"},
      {"cpf com tabulacao", [](BlocoContato& b) { b.cpf = "\t1114447773"; },
       kCaractereControle, "medCPF"},
      {"contato antes do email",
       [](BlocoContato& b) {
         b.contato = "";
         b.email = "";
       },
       133, "edContato"},
      {"email antes do cpf",
       [](BlocoContato& b) {
         b.email = "";
         b.cpf = "000";
       },
       225, "EdE_mail"},
  };
  for (const auto& caso : casos) {
    BlocoContato bloco = BlocoValido();
    caso.altera(bloco);
    // Length 240 is used so that the CPF cases are checked at all.
    ConferenciaContato resposta = ConfirmaBlocoContato(240, bloco, referencias);
    EXPECT_EQ(resposta.codigo, caso.codigo) << caso.nome;
    EXPECT_EQ(resposta.campo, caso.campo) << caso.nome;
    // The message and edit flag are compared only for positive codes. Control-character refusals
    // must carry kMensagemCaractereControle.
    if (caso.codigo > 0) {
      EXPECT_EQ(resposta.mensagem, TextoMensagem(caso.codigo, referencias))
          << caso.nome;
      EXPECT_TRUE(resposta.habilitaEdicao) << caso.nome;
    }
    // The e-mail case builds its string with an explicit length of 8, so the trailing NUL stays
    // inside the text and reaches the check.
    if (caso.codigo == kCaractereControle) {
      EXPECT_EQ(resposta.mensagem, kMensagemCaractereControle) << caso.nome;
    }
  }
}

// A zeroed CPF of full length is refused with its own fixed text and leaves editing disabled.
TEST(ConfirmaContato, CpfZeradoTemMensagemPropriaSemHabilitarEdicao) {
  BlocoContato bloco = BlocoValido();
  bloco.cpf = "00000000000";
  ConferenciaContato resposta =
      ConfirmaBlocoContato(240, bloco, ReferenciasDeTeste());
  EXPECT_EQ(resposta.codigo, kCPFZerado);
  EXPECT_EQ(resposta.mensagem, "Informe um número de CPF válido."_cp);
  EXPECT_FALSE(resposta.habilitaEdicao);
}

TEST(ConfirmaContato, CamposMostradosComoAsChecagensDeixam) {
  const Referencias referencias = ReferenciasDeTeste();
  BlocoContato bloco = BlocoValido();
  bloco.contato = "JOSÉ DA SILVA"_cp;
  bloco.cep = "01001";
  bloco.ddd = "11  ";
  bloco.email = "josé@empresa.com.br"_cp;
  bloco.cpf = "191";
  // A successful confirmation also rewrites the block. The É of the CP1252 literals becomes E, and
  // cep "01001" is completed with zeros to "01001000". DDD "11  " is moved right to "  11", and
  // CPF "191" is completed with leading zeros to 11 digits.
  EXPECT_EQ(ConfirmaBlocoContato(240, bloco, referencias).codigo, 0);
  EXPECT_EQ(bloco.contato, "JOSE DA SILVA");
  EXPECT_EQ(bloco.cep, "01001000");
  EXPECT_EQ(bloco.ddd, "  11");
  EXPECT_EQ(bloco.telefone, "32345678");
  EXPECT_EQ(bloco.email, "jose@empresa.com.br");
  EXPECT_EQ(bloco.cpf, "00000000191");

  // A CPF typed with gaps is accepted as it stands.
  bloco.cpf = "111 444 777";
  EXPECT_EQ(ConfirmaBlocoContato(240, bloco, referencias).codigo, 0);
  EXPECT_EQ(bloco.cpf, "111 444 777");

  // Records of 150 characters have no CPF: it is neither checked nor kept.
  bloco.cpf = "00000000000";
  EXPECT_EQ(ConfirmaBlocoContato(150, bloco, referencias).codigo, 0);
  EXPECT_EQ(bloco.cpf, "");
}

// PreparaBlocoContato rewrites without checking. Contato and uf go to upper case and e-mail to
// lower case. DDD and telefone are padded with trailing spaces to 4 and 8 places. A CPF of all
// zeros, even with spaces around it, is emptied, as is any CPF at length 150.
TEST(ConfirmaContato, BlocoPreparadoComoOsCamposGuardam) {
  const struct {
    std::size_t tamanho;
    const char* cpf;
    const char* esperado;
  } casos[] = {
      {240, "11144477735", "11144477735"},
      {240, "00000000000", ""},
      {240, " 00000000000 ", ""},
      {150, "11144477735", ""},
  };
  for (const auto& caso : casos) {
    BlocoContato bloco{
        "maria da silva",       "01001000", "sp", "11", "1234", "",
        "MARIA@EMPRESA.COM.BR", caso.cpf};
    PreparaBlocoContato(caso.tamanho, bloco);
    EXPECT_EQ(bloco.cpf, caso.esperado) << caso.tamanho << caso.cpf;
    EXPECT_EQ(bloco.contato, "MARIA DA SILVA");
    EXPECT_EQ(bloco.uf, "SP");
    EXPECT_EQ(bloco.ddd, "11  ");
    EXPECT_EQ(bloco.telefone, "1234    ");
    EXPECT_EQ(bloco.email, "maria@empresa.com.br");
  }
}

}  // namespace
}  // namespace quv
