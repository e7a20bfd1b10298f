/*
 * Tests how error codes become message text from Referencias. The fixture stores three messages in
 * cp1252. TextoMensagem pads the code to three digits before the text, and an unknown code yields
 * the not-found text followed by the padded code. MostraErroFoco must show its message before
 * moving focus.
 */
#include "rules/mensagens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "interacao_teste.h"
#include "rules/referencias.h"

namespace quv {
namespace {

// Encoded with _cp, like the stored messages, so comparisons are made byte for byte in cp1252.
const char* const kNaoEncontrada =
    "Mensagem de Erro não encontrada.\rCógido do Erro: "_cp;

class Mensagens : public ::testing::Test {
 protected:
  void SetUp() override {
    referencias.AcrescentaMensagem("009", "Competência inválida"_cp);
    referencias.AcrescentaMensagem("144", "CNPJ inválido"_cp);
    referencias.AcrescentaMensagem("1234", "Quatro dígitos"_cp);
  }

  Referencias referencias;
};

TEST_F(Mensagens, TextoMensagem) {
  struct Caso {
    int codigo;
    std::string texto;
  } casos[] = {
      {9, "009 - Competência inválida"_cp},
      {144, "144 - CNPJ inválido"_cp},
      {1234, "1234 - Quatro dígitos"_cp},
      {999, std::string(kNaoEncontrada) + "999"},
      {0, std::string(kNaoEncontrada) + "000"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TextoMensagem(caso.codigo, referencias), caso.texto)
        << caso.codigo;
}

TEST_F(Mensagens, MostraErroFocoMostraEDepoisFoca) {
  teste::InteracaoTeste interacao;
  MostraErro(9, referencias, interacao);
  MostraErroFoco(999, "edPIS", referencias, interacao);
  EXPECT_EQ(interacao.chamadas,
            (std::vector<std::string>{
                "Erro:009 - Competência inválida"_cp,
                "Erro:" + std::string(kNaoEncontrada) + "999", "Foca:edPIS"}));
}

}  // namespace
}  // namespace quv
