#include "data/abertura_pasta.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/paradox_teste.h"
#include "interacao_teste.h"

namespace quv {
namespace {

using teste::InteracaoTeste;
using teste::PastaTeste;

TEST(AbrePastaDeDados, AbreAPastaESeguraATravaAteOFim) {
  PastaTeste pasta;
  const std::string nome = pasta.caminho().string();
  InteracaoTeste interacao;
  {
    PastaDeDados aberta = AbrePastaDeDados(nome, {}, interacao);
    ASSERT_TRUE(aberta.Aberta());
    EXPECT_TRUE(aberta.dados->Conectada());
    EXPECT_EQ(TravaPasta(nome, UsoPasta::Programa).situacao(),
              SituacaoTrava::EmUsoPorComando);
  }
  EXPECT_TRUE(TravaPasta(nome, UsoPasta::Programa).Obtida());
  EXPECT_TRUE(interacao.mensagens.empty());
}

TEST(AbrePastaDeDados, DizAteOndeFoi) {
  PastaTeste pasta;
  const std::string nome = pasta.caminho().string();
  InteracaoTeste interacao;
  {
    TravaPasta programa(nome, UsoPasta::Programa);
    PastaDeDados recusada = AbrePastaDeDados(nome, {}, interacao);
    EXPECT_EQ(recusada.situacao, SituacaoAbertura::PastaRecusada);
    EXPECT_EQ(recusada.trava->situacao(), SituacaoTrava::EmUsoPeloPrograma);
    EXPECT_EQ(recusada.dados, nullptr);
  }
  std::ofstream(pasta.caminho() / kArquivoBanco) << "isto nao e um banco";
  PastaDeDados danificada = AbrePastaDeDados(nome, {}, interacao);
  EXPECT_EQ(danificada.situacao, SituacaoAbertura::BaseRecusada);
  EXPECT_EQ(danificada.dados, nullptr);
  EXPECT_FALSE(danificada.motivo.empty() && interacao.mensagens.empty());
}

TEST(AbrePastaDeDados, TabelasAnterioresSemRespostaParamAAbertura) {
  PastaTeste pasta;
  const std::string nome = pasta.caminho().string();
  ASSERT_TRUE(teste::EscreveBaseAnterior(pasta.caminho(), "205"));
  InteracaoTeste interacao;
  PedidoAbertura semResposta;
  semResposta.perguntaBaseAnterior = false;
  PastaDeDados parada = AbrePastaDeDados(nome, semResposta, interacao);
  EXPECT_EQ(parada.situacao, SituacaoAbertura::BaseAnteriorSemResposta);
  EXPECT_TRUE(interacao.perguntas.empty());
}

}  // namespace
}  // namespace quv
