/*
 * Tests exporting and importing movements as CSV spreadsheets on the month MesCadastrado
 * registers. It covers an export/import round trip, refused rows listed with a CSV or PDF report,
 * importing only correct rows, simulation, file and usage errors, and a 200-row month that then
 * generates a correct file. Le and Grava use binary mode, so the BOM and CRLF endings compare byte
 * for byte. Linha builds one row in the export's column order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "cli/mes_cadastrado_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

std::string Le(const fs::path& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  std::stringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

void Grava(const fs::path& caminho, const std::string& texto) {
  std::ofstream(caminho, std::ios::binary) << texto;
}

class ImportarCli : public teste::MesCadastrado {
 protected:
  fs::path Arquivo(const char* nome) const { return base.pasta() / nome; }

  // An admission of the month in the export's columns.
  std::string Linha(const std::string& pis, const std::string& nome) {
    // The row ends in CRLF like the exported lines, so it can be appended after the exported
    // header.
    return "1:11222333000181;03/2010;" + pis + ";;" + nome +
           ";;10;;Masculino;15/06/1980;411005;07;1.500,00;44;01/03/2010;"
           "12345;A1;SP;2;Não;;Não\r\n";
  }
};

TEST_F(ImportarCli, ExportadoEImportadoDeNovoDaOMesmoCadastro) {
  const auto planilha = Arquivo("mes.csv");
  Exige({"movimento", "exportar", planilha.string()});
  const std::string exportado = Le(planilha);
  EXPECT_TRUE(
      exportado.starts_with("\xEF\xBB\xBF"
                            "Estabelecimento;"));
  EXPECT_TRUE(Contem(exportado, ";15/06/1980;"));
  const auto antes = Roda({"estabelecimentos"}).saida;

  const std::string lista = Roda({"movimento", "listar", "--estabelecimento",
                                  "1:11222333000181", "--json"})
                                .saida;
  // "\"numreg\":" is 9 characters long. stol then reads the digits after it and stops at the next
  // non-digit. Deleting that movement lets the import add it back.
  const auto numReg = lista.find("\"numreg\":");
  ASSERT_NE(numReg, std::string::npos) << lista;
  Exige({"movimento", "excluir", "--estabelecimento", "1:11222333000181",
         "--numreg", std::to_string(std::stol(lista.substr(numReg + 9))),
         "--sim"});
  auto r = Roda({"movimento", "importar", planilha.string()});
  EXPECT_EQ(r.status, 0) << r.saida << r.erro;
  EXPECT_TRUE(Contem(r.saida, "Linhas importadas: 1;")) << r.saida;

  Exige({"movimento", "exportar", Arquivo("de-novo.csv").string()});
  // Export, delete and re-import must give the same bytes and the same establishment totals as
  // before.
  EXPECT_EQ(Le(Arquivo("de-novo.csv")), exportado);
  EXPECT_EQ(Roda({"estabelecimentos"}).saida, antes);

  // The row is now already registered, so a second import counts it as "ja_cadastradas" and still
  // ends with 0.
  r = Roda({"movimento", "importar", planilha.string(), "--json"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(Contem(r.saida, "\"ja_cadastradas\":1")) << r.saida;
}

TEST_F(ImportarCli, RecusasListadasGravadasESemNadaGravado) {
  const auto planilha = Arquivo("recusa.csv");
  Exige({"movimento", "exportar", planilha.string()});
  std::string texto = Le(planilha);
  texto = texto.substr(0, texto.find("\r\n") + 2) +
          Linha(teste::PISValido("1205678901"), "Maria Souza") +
          Linha("12345678900", "Pedro Lima");
  Grava(planilha, texto);

  const auto relatorio = Arquivo("recusas.csv");
  auto r = Roda({"movimento", "importar", planilha.string(), "--relatorio",
                 relatorio.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contem(r.saida, "Linha 3, coluna PIS/PASEP (\"12345678900\")"))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "Nada foi gravado.")) << r.saida;
  EXPECT_TRUE(Contem(Le(relatorio), "Linha;Coluna;Valor;Regra;Mensagem;Tipo"));

  const auto pdf = Arquivo("recusas.pdf");
  // --somente-corretas saves the valid row but still ends with 1 because one row was refused.
  r = Roda({"movimento", "importar", planilha.string(), "--somente-corretas",
            "--relatorio", pdf.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contem(r.saida, "Linhas importadas: 1;")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "Importação gravada.")) << r.saida;
  EXPECT_TRUE(Le(pdf).starts_with("%PDF"));
}

TEST_F(ImportarCli, SimulacaoEErrosDeArquivoEDeUso) {
  const auto planilha = Arquivo("simula.csv");
  Exige({"movimento", "exportar", planilha.string()});
  std::string texto = Le(planilha);
  Grava(planilha, texto.substr(0, texto.find("\r\n") + 2) +
                      Linha(teste::PISValido("1205678901"), "Maria Souza"));
  auto r = Roda({"movimento", "importar", planilha.string(), "--simular"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_TRUE(Contem(r.saida, "Simulação: nada foi gravado.")) << r.saida;
  EXPECT_FALSE(Contem(
      Roda({"movimento", "listar", "--estabelecimento", "1:11222333000181"})
          .saida,
      "MARIA"));

  struct Caso {
    std::vector<std::string> argumentos;
    int status;
    const char* trecho;
  };
  // The length is given as 6 so that the embedded NUL bytes are kept in the string.
  Grava(Arquivo("binario.csv"), std::string("PK\x03\x04\0\0", 6));
  Grava(Arquivo("estranho.csv"), "Foo;Bar\n1;2\n");
  const Caso casos[] = {
      {{"movimento", "importar", Arquivo("binario.csv").string()},
       1,
       "não é um arquivo CSV"},
      {{"movimento", "importar", Arquivo("estranho.csv").string()},
       1,
       "Nenhuma coluna"},
      {{"movimento", "importar", Arquivo("nao-existe.csv").string()},
       1,
       "não pôde ser lido"},
      {{"movimento", "importar"}, 3, "ARQUIVO.csv"},
      {{"movimento", "importar", planilha.string(), "--relatorio", "x.txt"},
       3,
       ".pdf ou .csv"},
      {{"movimento", "importar", planilha.string(), "--numreg", "1"},
       3,
       "--numreg"},
  };
  for (const auto& caso : casos) {
    r = Roda(caso.argumentos);
    EXPECT_EQ(r.status, caso.status) << caso.argumentos.back();
    EXPECT_TRUE(Contem(r.erro, caso.trecho))
        << caso.argumentos.back() << ": " << r.erro;
  }
}

// A month of 200 admissions from a spreadsheet: the rows the register
// refuses are reported and nothing is written; once the spreadsheet is
// fixed every row is imported and the month generates a file the analyser
// finds correct.
TEST_F(ImportarCli, MesDe200LinhasCorrigidoGeraArquivoCorreto) {
  const auto planilha = Arquivo("mes200.csv");
  Exige({"movimento", "exportar", planilha.string()});
  const std::string exportado = Le(planilha);
  const std::string cabecalho = exportado.substr(0, exportado.find("\r\n") + 2);
  const std::string recusadas[] = {"12345678900", "1205600"};
  std::vector<std::string> pis;
  // Tries prefixes from 1205600000 upward, keeping each one PISValido completes (a non-empty
  // result) until there are 200.
  for (long prefixo = 1205600000; pis.size() < 200; ++prefixo)
    if (auto valido = teste::PISValido(std::to_string(prefixo));
        !valido.empty())
      pis.push_back(valido);
  auto planilhaCom = [&](bool corrigida) {
    std::string texto = cabecalho;
    for (std::size_t i = 0; i < pis.size(); ++i) {
      const bool errada = !corrigida && i % 70 == 5;
      std::string linha = Linha(errada && i < 140 ? recusadas[i / 70] : pis[i],
                                "Empregado " + std::to_string(i));
      if (errada && i >= 140)
        linha.replace(linha.find("01/03/2010"), 10, "31/02/2010");
      texto += linha;
    }
    return texto;
  };

  Grava(planilha, planilhaCom(false));
  auto r = Roda({"movimento", "importar", planilha.string()});
  EXPECT_EQ(r.status, 1);
  for (const char* linha : {"Linha 7,", "Linha 77,", "Linha 147,"})
    EXPECT_TRUE(Contem(r.saida, linha)) << linha << ": " << r.saida;
  EXPECT_TRUE(Contem(r.saida, "Nada foi gravado.")) << r.saida;

  Grava(planilha, planilhaCom(true));
  r = Roda({"movimento", "importar", planilha.string()});
  EXPECT_EQ(r.status, 0) << r.saida << r.erro;
  EXPECT_TRUE(Contem(r.saida, "Linhas importadas: 200;")) << r.saida;

  const fs::path destino = base.pasta() / "destino";
  fs::create_directory(destino);
  r = Roda({"gerar", "dovra", "--gravar", destino.string()});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  const std::string gerado = Le(destino / "DVRA2010.M03");
  // Counts the generated file's lines by their '\n' endings.
  EXPECT_EQ(std::count(gerado.begin(), gerado.end(), '\n'), 2 + 1 + 201);
  r = Roda({"analisar", (destino / "DVRA2010.M03").string()});
  EXPECT_EQ(r.status, 0) << r.saida << r.erro;
}

// The acerto export has its own columns, with Atualização followed by Competência.
TEST_F(ImportarCli, ExportarDoAcertoTemSuasColunas) {
  const auto planilha = Arquivo("acertos.csv");
  Exige({"acerto", "exportar", planilha.string()});
  EXPECT_TRUE(Contem(Le(planilha), ";Atualização;Competência;"));
}

}  // namespace
}  // namespace quv
