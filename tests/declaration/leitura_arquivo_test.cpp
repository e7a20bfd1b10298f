/*
 * Tests LeLinhasDeclaracao and LeArquivoDeclaracao, which fill a caller's vector with the
 * non-blank lines of a declaration and return a LeituraArquivo status. Lines break on any mix of
 * CR and LF, lines of blanks or controls are dropped, and a long line is cut at 240 unless those
 * 240 are blank, when it reaches its first non-blank byte. Inputs over kMaximoLinhas lines or
 * kTamanhoMaximoArquivo bytes give Excedida.
 */
#include "declaration/leitura_arquivo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/banco_teste.h"

namespace quv {
namespace {

using Linhas = std::vector<std::string>;

LeituraArquivo Le(const std::string& conteudo, Linhas& linhas) {
  std::istringstream entrada(conteudo);
  return LeLinhasDeclaracao(entrada, linhas);
}

TEST(LeituraArquivo, LinhasNaoBrancasAteOndeUmRegistroAlcanca) {
  const std::string longa = "A" + std::string(300, 'L');
  const std::string brancosEX = std::string(300, ' ') + "X" + "resto";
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
  };
  for (const auto& caso : casos) {
    // A fresh vector per case, so no lines carry over between cases.
    Linhas linhas;
    EXPECT_EQ(Le(caso.conteudo, linhas), LeituraArquivo::Lida) << caso.nome;
    EXPECT_EQ(linhas, caso.linhas) << caso.nome;
  }
}

TEST(LeituraArquivo, MaisQueOMaiorArquivoValidoEhRecusado) {
  Linhas linhas;
  std::string cheio;
  for (std::size_t i = 0; i < kMaximoLinhas; ++i) cheio += "C\n";
  EXPECT_EQ(Le(cheio, linhas), LeituraArquivo::Lida);
  EXPECT_EQ(linhas.size(), kMaximoLinhas);
  // The same vector is reused; one line past kMaximoLinhas is refused, and a run of newlines one
  // byte over the size limit is refused even though it holds no lines.
  EXPECT_EQ(Le(cheio + "C", linhas), LeituraArquivo::Excedida);
  EXPECT_EQ(Le(std::string(kTamanhoMaximoArquivo + 1, '\n'), linhas),
            LeituraArquivo::Excedida);

  // A file is refused by its size alone: this one has no data on disk.
  teste::BaseTemporaria base;
  const auto grande = base.pasta() / "grande.M03";
  std::ofstream{grande}.close();
  std::filesystem::resize_file(grande, kTamanhoMaximoArquivo + 1);
  EXPECT_EQ(LeArquivoDeclaracao(grande.string(), linhas),
            LeituraArquivo::Excedida);
  // A directory path cannot be read as a file and gives Falha.
  EXPECT_EQ(LeArquivoDeclaracao(base.pasta().string(), linhas),
            LeituraArquivo::Falha);
}

}  // namespace
}  // namespace quv
