#include "rules/mensagens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interacao_teste.h"
#include "rules/referencias.h"

namespace quv {
namespace {

const char kNaoEncontrada[] =
    "Mensagem de Erro n\xE3o encontrada.\rC\xF3gido do Erro: ";

class Mensagens : public ::testing::Test {
 protected:
  void SetUp() override {
    referencias.AcrescentaMensagem("009", "Compet\xEAncia inv\xE1lida");
    referencias.AcrescentaMensagem("144", "CNPJ inv\xE1lido");
    referencias.AcrescentaMensagem("1234", "Quatro d\xEDgitos");
  }

  Referencias referencias;
};

TEST_F(Mensagens, TextoMensagem) {
  struct Caso {
    int codigo;
    std::string texto;
  } casos[] = {
      {9, "009 - Compet\xEAncia inv\xE1lida"},
      {144, "144 - CNPJ inv\xE1lido"},
      {1234, "1234 - Quatro d\xEDgitos"},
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
                "Erro:009 - Compet\xEAncia inv\xE1lida",
                "Erro:" + std::string(kNaoEncontrada) + "999", "Foca:edPIS"}));
}

}  // namespace
}  // namespace quv
