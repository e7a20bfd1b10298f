#include "declaration/layout/leitura_arquivo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/banco_teste.h"

namespace quv {
namespace {

using Linhas = std::vector<std::string>;

LeituraDeclaracao Le(const std::string& conteudo) {
  std::istringstream entrada(conteudo);
  return LeDeclaracao(entrada);
}

TEST(LeituraArquivo, LinhasNaoBrancasAteOndeUmRegistroAlcanca) {
  const std::string longa = "A" + std::string(300, 'L');
  const std::string brancosEX = std::string(300, ' ') + "X" + "resto";
  // Lines longer than the blocks the breaks are searched in.
  const std::string a(20, 'a'), b(33, 'b'), c(16, 'c'), d(47, 'd');
  const struct {
    const char* nome;
    std::string conteudo;
    Linhas linhas;
  } casos[] = {
      {"fins misturados", "A1\r\n\r\nB2\n\rC3\rD4", {"A1", "B2", "C3", "D4"}},
      {"brancos e controles", " \t\r\n\x01\nA1", {"A1"}},
      {"longa cortada", longa + "\r\nB", {longa.substr(0, 240), "B"}},
      {"conteudo depois dos 240", brancosEX, {brancosEX.substr(0, 301)}},
      {"vazio", "", {}},
      {"fins misturados em linhas longas",
       a + "\r\n" + b + "\n\r" + std::string(40, ' ') + "\r" + c + "\r" + d,
       {a, b, c, d}},
  };
  for (const auto& caso : casos) {
    LeituraDeclaracao leitura = Le(caso.conteudo);
    EXPECT_TRUE(leitura.Completa()) << caso.nome;
    EXPECT_EQ(TextosDasLinhas(leitura), caso.linhas) << caso.nome;
  }
}

// Each situation carries the message that refuses the file, and the record
// length follows the first current-layout record A.
TEST(LeituraArquivo, SituacaoMensagemETamanhoDoRegistro) {
  const struct {
    const char* nome;
    std::string conteudo;
    SituacaoLeitura situacao;
    std::string mensagem;
    std::size_t tamanho;
  } casos[] = {
      {"vazio", " \r\n\t\n", SituacaoLeitura::Vazia, kArquivoVazio,
       kTamanhoAntigo},
      {"uma linha", "al2009\n\n", SituacaoLeitura::UmaLinha, kForaDoPadrao,
       kTamanhoAtual},
      {"antigo", "A1\r\nB2\r\n", SituacaoLeitura::Lida, "", kTamanhoAntigo},
      {"atual depois", "B1\nAL2009\n", SituacaoLeitura::Lida, "",
       kTamanhoAtual},
  };
  for (const auto& caso : casos) {
    LeituraDeclaracao leitura = Le(caso.conteudo);
    EXPECT_EQ(leitura.situacao, caso.situacao) << caso.nome;
    EXPECT_EQ(leitura.mensagem, caso.mensagem) << caso.nome;
    EXPECT_EQ(leitura.tamanhoRegistro, caso.tamanho) << caso.nome;
  }
}

// A file of many megabytes is read and split in two halves at once: every
// line ending, wherever the middle falls, gives the lines in order, and the
// count of lines still refuses a file of one line too many.
TEST(LeituraArquivo, ArquivoGrandeLidoEmDuasMetades) {
  const char* const fins[] = {"\r\n", "\n", "\r", "\n\r", "\r\n \r\n"};
  Linhas esperadas;
  std::string conteudo;
  for (std::size_t i = 0; conteudo.size() < 10 * 1024 * 1024; ++i) {
    esperadas.push_back("C" + std::to_string(i) +
                        std::string(200 + i % 30, 'x'));
    conteudo += esperadas.back() + fins[i % 5];
  }
  teste::BaseTemporaria base;
  const auto caminho = base.pasta() / "grande.M03";
  std::ofstream(caminho, std::ios::binary) << conteudo;
  const LeituraDeclaracao leitura = LeArquivoDeclaracao(caminho.string());
  EXPECT_EQ(leitura.situacao, SituacaoLeitura::Lida);
  EXPECT_EQ(TextosDasLinhas(leitura), esperadas);

  std::string cheio;
  for (std::size_t i = 0; i < kMaximoLinhas; ++i)
    cheio += std::string(99, 'C') + "\n";
  std::ofstream(caminho, std::ios::binary) << cheio;
  EXPECT_EQ(LeArquivoDeclaracao(caminho.string()).linhas.size(), kMaximoLinhas);
  std::ofstream(caminho, std::ios::binary) << cheio << "C";
  EXPECT_EQ(LeArquivoDeclaracao(caminho.string()).situacao,
            SituacaoLeitura::Excedida);
}

TEST(LeituraArquivo, MaisQueOMaiorArquivoValidoEhRecusado) {
  std::string cheio;
  for (std::size_t i = 0; i < kMaximoLinhas; ++i) cheio += "C\n";
  LeituraDeclaracao leitura = Le(cheio);
  EXPECT_EQ(leitura.situacao, SituacaoLeitura::Lida);
  EXPECT_EQ(leitura.linhas.size(), kMaximoLinhas);
  EXPECT_EQ(Le(cheio + "C").situacao, SituacaoLeitura::Excedida);
  EXPECT_EQ(Le(std::string(kTamanhoMaximoArquivo + 1, '\n')).situacao,
            SituacaoLeitura::Excedida);

  // A file is refused by its size alone: this one has no data on disk.
  teste::BaseTemporaria base;
  const auto grande = base.pasta() / "grande.M03";
  std::ofstream{grande}.close();
  std::filesystem::resize_file(grande, kTamanhoMaximoArquivo + 1);
  leitura = LeArquivoDeclaracao(grande.string());
  EXPECT_EQ(leitura.situacao, SituacaoLeitura::Excedida);
  EXPECT_EQ(leitura.mensagem, kForaDoPadrao);
  leitura = LeArquivoDeclaracao(base.pasta().string());
  EXPECT_EQ(leitura.situacao, SituacaoLeitura::Ilegivel);
  EXPECT_EQ(leitura.mensagem, kErroLeitura);
}

}  // namespace
}  // namespace quv
