#include "data/abertura_pasta.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/base_antiga_teste.h"
#include "data/erros_banco.h"
#include "data/paradox_teste.h"
#include "data/verificacao_base.h"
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

namespace fs = std::filesystem;

// The first page of QuvErro's rows made unreadable for SQLite's check,
// which is the only one to read it at an opening.
void DanificaQuvErro(const fs::path& pasta) {
  fs::path arquivo = pasta / kArquivoBanco;
  std::int64_t posicao = 0;
  {
    Banco banco(arquivo.string());
    banco.Executa("INSERT INTO QuvErro (NUMREG, Mensagem) VALUES (2, 'M')");
    posicao = (*banco.Escalar("SELECT rootpage FROM sqlite_master "
                              "WHERE name = 'QuvErro'") -
               1) *
              *banco.Escalar("PRAGMA page_size");
  }
  std::fstream saida(arquivo, std::ios::in | std::ios::out | std::ios::binary);
  saida.seekp(posicao);
  saida.put('\x07');
}

// The mark of the folder in use decides the check: a folder closed cleanly
// is opened without it, one left marked (or upgraded) is checked, and the
// mark goes at the end only when the folder was found sound.
TEST(AbrePastaDeDados, VerificaSoDepoisDeUmFechamentoIncompletoOuAtualizacao) {
  const struct {
    const char* nome;
    int versao;
    bool marcada;  // the mark was left by the run before
    bool danificada;
    bool aberta;
    int verificacoes;
  } casos[] = {
      {"fechada normalmente", 406, false, false, true, 0},
      {"sem fechamento", 406, true, false, true, 1},
      {"atualizada", 399, false, false, true, 1},
      {"danificada e fechada normalmente", 406, false, true, true, 0},
      {"danificada e sem fechamento", 406, true, true, false, 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTeste pasta;
    const std::string nome = pasta.caminho().string();
    const fs::path marca = pasta.caminho() / kArquivoMarcaAbertura;
    teste::CriaBaseAntiga(pasta.caminho(), caso.versao);
    if (caso.danificada) DanificaQuvErro(pasta.caminho());
    if (caso.marcada) std::ofstream{marca}.close();
    InteracaoTeste interacao;
    {
      PastaDeDados aberta = AbrePastaDeDados(nome, {}, interacao);
      ASSERT_EQ(aberta.Aberta(), caso.aberta);
      EXPECT_TRUE(fs::exists(marca));
      if (caso.aberta)
        EXPECT_EQ(aberta.dados->Verificacoes(), caso.verificacoes);
      else
        EXPECT_EQ(interacao.mensagens,
                  std::vector<std::string>{MensagemBaseDanificada(nome)});
    }
    EXPECT_EQ(fs::exists(marca), !caso.aberta);
  }
}

// A check asked for while the folder is open that finds a defect keeps the
// mark, so the next opening checks again and refuses the database.
TEST(AbrePastaDeDados, DefeitoAchadoAPedidoFicaParaAProximaAbertura) {
  PastaTeste pasta;
  const std::string nome = pasta.caminho().string();
  teste::CriaBaseAntiga(pasta.caminho(), 406);
  DanificaQuvErro(pasta.caminho());
  InteracaoTeste interacao;
  {
    PastaDeDados aberta = AbrePastaDeDados(nome, {}, interacao);
    ASSERT_TRUE(aberta.Aberta());
    EXPECT_FALSE(VerificaBase(*aberta.dados).integra);
  }
  EXPECT_TRUE(fs::exists(pasta.caminho() / kArquivoMarcaAbertura));
  PastaDeDados seguinte = AbrePastaDeDados(nome, {}, interacao);
  EXPECT_EQ(seguinte.situacao, SituacaoAbertura::BaseRecusada);
}

}  // namespace
}  // namespace quv
