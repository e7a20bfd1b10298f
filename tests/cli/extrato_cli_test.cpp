/*
 * Tests the quvcli extrato command on return archives made by the quvgeraextrato tool. The fixture
 * writes quv.ini into the data folder with an extrato key. Both the tool and quvcli get that file
 * through QUV_CONFIG, so they share the key unless a test passes another settings file. Gera runs
 * the tool with options that make a good archive or break the key, the CRC or the content. Extrato
 * prepends the command name and runs quvcli.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/quvcli_teste.h"
#include "extrato/extrato_escrita.h"
#include "extrato/extrato_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::BaseTemporaria;
using teste::RodaQuvcli;
using teste::SaidaCli;

const char kDecifracao[] =
    "Erro na decriptografia do arquivo para impressão do extrato.";

std::string LeArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

// A data folder, a settings file with a fake key and the extract tool.
class ExtratoCli : public ::testing::Test {
 protected:
  ExtratoCli() {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any test runs the tool.
    std::ofstream(configuracao()) << "[extrato]\nchave_extrato=000000,1,2\n";
  }

  fs::path configuracao() const { return base.pasta() / "quv.ini"; }
  fs::path arquivo(const std::string& nome) const {
    return base.pasta() / nome;
  }

  // Runs quvgeraextrato with the options; true when it wrote the archive.
  bool Gera(const std::string& opcoes) {
    // Paths are wrapped in single quotes for the shell. std::system returns 0 only when the tool
    // exits with 0.
    std::string comando = "QUV_CONFIG='" + configuracao().string() + "' '" +
                          QUVGERAEXTRATO_PATH + "' " + opcoes;
    return std::system(comando.c_str()) == 0;
  }

  SaidaCli Extrato(std::vector<std::string> argumentos,
                   const fs::path& ini = {}) {
    argumentos.insert(argumentos.begin(), "extrato");
    return RodaQuvcli(base, argumentos,
                      {{"QUV_CONFIG", (ini.empty() ? configuracao() : ini)}});
  }

  BaseTemporaria base;
};

TEST_F(ExtratoCli, ListaEGravaAsPaginasEscolhidas) {
  const fs::path zip = arquivo("Retorno.zip");
  // Without --pdf the command only lists the establishments it finds; the tool was asked for 5 of
  // them.
  ASSERT_TRUE(Gera("--estabelecimentos 5 '" + zip.string() + "'"));
  SaidaCli lista = Extrato({zip.string()});
  ASSERT_EQ(lista.status, 0) << lista.erro;
  EXPECT_NE(lista.saida.find("Extrato DOVRA - Mês de Referência: MARÇO/2009"),
            std::string::npos)
      << lista.saida;
  EXPECT_NE(lista.saida.find("CEI - 51000.00000-04 - COMERCIO EXEMPLO 5 LTDA"),
            std::string::npos)
      << lista.saida;
  EXPECT_NE(lista.saida.find("Listados: 5"), std::string::npos);

  const fs::path pdf = arquivo("extrato.pdf");
  SaidaCli paginas =
      Extrato({zip.string(), "--pdf", pdf.string(), "--estabelecimentos",
               "2:510000000004,1:10000001000190", "--json"});
  ASSERT_EQ(paginas.status, 0) << paginas.erro;
  EXPECT_NE(paginas.saida.find("\"paginas\":2"), std::string::npos)
      << paginas.saida;
  EXPECT_TRUE(LeArquivo(pdf).starts_with("%PDF-"));
  // The text checks below run only where pdftotext is installed. It writes extrato.txt beside the
  // PDF.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return;
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "'").c_str()),
            0);
  std::string texto = LeArquivo(arquivo("extrato.txt"));
  for (const char* trecho :
       {"EXTRATO DA MOVIMENTAÇÃO PROCESSADA - DOVRA", "MARÇO/2009",
        "CNPJ:11.222.333/0001-81", "CEI: 51000.00000-04",
        "CNPJ:10.000.001/0001-90", "transferência de saída", "70000-"})
    EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
  EXPECT_EQ(texto.find("COMERCIO EXEMPLO 1 LTDA"), std::string::npos);
}

// A wrong key, an empty key and a bad CRC all end with 2. An archive with nothing to print ends
// with 1 and writes no PDF. Usage errors end with 3.
TEST_F(ExtratoCli, SaidasDeFalha) {
  const fs::path zip = arquivo("Retorno.zip");
  ASSERT_TRUE(Gera("--chave-errada '" + zip.string() + "'"));
  SaidaCli errada = Extrato({zip.string()});
  EXPECT_EQ(errada.status, 2);
  EXPECT_NE(errada.erro.find(kDecifracao), std::string::npos) << errada.erro;

  ASSERT_TRUE(Gera("'" + zip.string() + "'"));
  // The setting is present but empty, so the message names chave_extrato as well as the decryption
  // failure.
  std::ofstream(arquivo("vazia.ini")) << "chave_extrato=\n";
  SaidaCli semChave = Extrato({zip.string()}, arquivo("vazia.ini"));
  EXPECT_EQ(semChave.status, 2);
  EXPECT_NE(semChave.erro.find("chave_extrato"), std::string::npos);
  EXPECT_NE(semChave.erro.find(kDecifracao), std::string::npos);

  ASSERT_TRUE(Gera("--crc-errado '" + zip.string() + "'"));
  SaidaCli crc = Extrato({zip.string()});
  EXPECT_EQ(crc.status, 2);
  EXPECT_NE(crc.erro.find("Erro na verificação do CRC"), std::string::npos);

  // An extract whose establishment has no O record prints nothing.
  std::ofstream(arquivo("texto.txt"), std::ios::binary)
      << FechaTextoExtrato({teste::LinhaM(), teste::LinhaN("11222333000181")});
  ASSERT_TRUE(Gera("--texto '" + arquivo("texto.txt").string() + "' '" +
                   zip.string() + "'"));
  SaidaCli vazio =
      Extrato({zip.string(), "--pdf", arquivo("nada.pdf").string()});
  EXPECT_EQ(vazio.status, 1);
  EXPECT_NE(vazio.erro.find("Não foi gerado nenhum Extrato."),
            std::string::npos);
  EXPECT_FALSE(fs::exists(arquivo("nada.pdf")));

  // No archive, a malformed identifier, and an identifier not found in the archive are all usage
  // errors.
  EXPECT_EQ(Extrato({}).status, 3);
  EXPECT_EQ(Extrato({zip.string(), "--estabelecimentos", "1:1"}).status, 3);
  EXPECT_EQ(Extrato({zip.string(), "--pdf", arquivo("x.pdf").string(),
                     "--estabelecimentos", "1:99888777000166"})
                .status,
            3);
}

}  // namespace
}  // namespace quv
