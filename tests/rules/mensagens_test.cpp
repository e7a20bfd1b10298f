#include "rules/mensagens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/interacao.h"
#include "rules/referencias.h"

namespace quv {
namespace {

// Records every message and focus change, in order.
class InteracaoGravada : public Interacao {
 public:
  std::vector<std::string> chamadas;

  void Mensagem(TipoMensagem tipo, const std::string& texto) override {
    chamadas.push_back((tipo == TipoMensagem::Erro ? "Erro:" : "Outro:") +
                       texto);
  }
  bool Pergunta(const std::string&) override { return false; }
  void Foca(const std::string& campo) override {
    chamadas.push_back("Foca:" + campo);
  }
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string&) override {
    return false;
  }
  bool ConsultaCodigoDescricao(const ConsultaCodigo&, std::string&) override {
    return false;
  }
  void ImprimeRelatorio(const Relatorio&) override {}
};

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
  InteracaoGravada interacao;
  MostraErro(9, referencias, interacao);
  MostraErroFoco(999, "edPIS", referencias, interacao);
  EXPECT_EQ(interacao.chamadas,
            (std::vector<std::string>{
                "Erro:009 - Compet\xEAncia inv\xE1lida",
                "Erro:" + std::string(kNaoEncontrada) + "999", "Foca:edPIS"}));
}

}  // namespace
}  // namespace quv
