/*
 * Tests the "relatorio" command of quvcli on a month held in the register. SetUp writes a March
 * 2010 declaration with two establishments into the data folder, and each test runs one or more
 * reports into PDFs through Relatorio. A test then checks the text pdftotext extracts, or the
 * standard error when the expected status is not 0. Relatorio puts "relatorio" in front and "--pdf
 * PATH" behind the arguments, so argumentos[0] must be the report's name. A quvcli built without
 * PDF support sets skip_, which each test reads right after its first Relatorio call. An empty
 * text means pdftotext is missing, and the text checks are then skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/mes_cadastrado_teste.h"
#include "declaration/arquivo_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using Argumentos = std::vector<std::string>;

// Joins the fixtures root with the analise subfolder, e.g. Fixture("sem_a.M03") gives QUV_FIXTURES
// followed by "/analise/sem_a.M03".
std::string Fixture(const std::string& nome) {
  return std::string(QUV_FIXTURES) + "/analise/" + nome;
}

// The text of the PDF as pdftotext lays it out, UTF-8; empty when the
// tool is missing.
std::string TextoDoPdf(const fs::path& pdf) {
  // `command -v` exits non-zero when pdftotext is not on the PATH, so the test gets an empty text
  // instead of a shell error.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return {};
  fs::path texto = pdf;
  // The text is written beside the PDF, e.g. resumo.pdf gives resumo.pdf.txt, so each report keeps
  // its own text file.
  texto += ".txt";
  // The single quotes keep each path one shell word even when it holds spaces.
  const std::string comando =
      "pdftotext -layout '" + pdf.string() + "' '" + texto.string() + "'";
  // A failed conversion answers empty, the same as a missing tool, so callers treat both alike.
  if (std::system(comando.c_str()) != 0) return {};
  std::ifstream entrada(texto, std::ios::binary);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

// A declaration of March 2010 with two establishments: the first with an
// admission and a dismissal and a correction after them, the second with an
// admission.
std::vector<std::string> Declaracao() {
  teste::ArquivoTeste arquivo;
  arquivo.a.competencia = "032010";
  // The copy keeps every field of the first establishment; only the identifier and name change, so
  // the two differ only where the reports tell them apart.
  RegistroB segundo = arquivo.estabelecimentos[0];
  segundo.identificador = "22333444000190";
  segundo.razaoSocial = "SEGUNDA LOJA";
  arquivo.estabelecimentos.push_back(segundo);
  // The correction starts as an admission turned into an X record for January 2010
  // (competenciaAcerto 012010). It goes at the end of the first establishment's movements, so it
  // comes after the admission and dismissal already there.
  RegistroMovimento acerto = teste::AdmissaoTeste();
  acerto.tipoRegistro = "X";
  acerto.nome = "CORRIGIDO DA SILVA";
  acerto.atualizacao = "2";
  acerto.competenciaAcerto = "012010";
  arquivo.movimentos[0].push_back(acerto);
  RegistroMovimento admissao = teste::AdmissaoTeste();
  // The matching identifier ties this admission to the second establishment. Its own list, pushed
  // at index 1, sits beside that establishment at index 1 of estabelecimentos.
  admissao.identificador = segundo.identificador;
  admissao.nome = "PEDRO SEGUNDO";
  arquivo.movimentos.push_back({admissao});
  return arquivo.Linhas();
}

class QuvcliRelatorio : public teste::MesCadastrado {
 protected:
  void SetUp() override {
    declaracao_ = base.pasta() / "DVRA2010.M03";
    std::ofstream saida(declaracao_, std::ios::binary);
    // Each record ends in CRLF, the same separator the fixture files use. Binary mode stops the
    // stream from rewriting "\r\n".
    for (const std::string& linha : Declaracao()) saida << linha << "\r\n";
  }

  // Runs the report into a PDF and answers its text ("" when it was not
  // written); skips the test in a build without PDF.
  std::string Relatorio(Argumentos argumentos, int status) {
    // The PDF is named after the report, e.g. {"resumo", ...} gives <pasta>/resumo.pdf. It is
    // removed first, so a file left by an earlier case of the same report cannot pass as written
    // by this run.
    const fs::path pdf = base.pasta() / (argumentos[0] + ".pdf");
    fs::remove(pdf);
    // After this insert the report name is argumentos[1], which is why the failure message below
    // prints that index.
    argumentos.insert(argumentos.begin(), "relatorio");
    argumentos.push_back("--pdf");
    argumentos.push_back(pdf.string());
    auto r = Roda(argumentos);
    // This is checked before the status, so a build without PDF support skips instead of failing
    // on its exit code.
    if (Contem(r.erro, "PDF indisponível")) {
      skip_ = true;
      return {};
    }
    EXPECT_EQ(r.status, status) << argumentos[1] << ": " << r.erro;
    erro_ = r.erro;
    // A failing report writes no PDF, and then the caller reads erro_ instead.
    return fs::exists(pdf) ? TextoDoPdf(pdf) : "";
  }

  Argumentos DoArquivo(const std::string& nome) {
    return {nome, "--arquivo", declaracao_.string()};
  }

  fs::path declaracao_;
  std::string erro_;
  // GTEST_SKIP inside Relatorio would only leave the helper, so this flag carries the skip to the
  // test body, which skips there.
  bool skip_ = false;
};

TEST_F(QuvcliRelatorio, ArquivoEmDuasPartesNoMesmoPdf) {
  std::string texto = Relatorio(DoArquivo("movimentacao"), 0);
  if (skip_) GTEST_SKIP() << "quvcli compilado sem PDF";
  if (texto.empty()) GTEST_SKIP() << "sem pdftotext";
  for (const char* trecho :
       {"RELAÇÃO COMPLETA DA MOVIMENTAÇÃO - ORDEM ALFABÉTICA",
        "Competência: MARÇO DE 2010", "CNPJ: 11.222.333/0001-81",
        "JOSE DA SILVA", "PEDRO SEGUNDO", "2.500,00", "RELAÇÃO DE ACERTOS",
        "CORRIGIDO DA SILVA", "INCLUSÃO", "01/2010"})
    EXPECT_TRUE(Contem(texto, trecho)) << trecho << "\n" << texto;
  // Each establishment starts its own page, and every page names the month.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 3) << texto;
  // Each page repeats the month heading, so the number of headings must equal the three pages
  // counted by the form feeds above.
  std::size_t meses = 0;
  for (auto i = texto.find("Competência: MARÇO DE 2010");
       i != std::string::npos;
       i = texto.find("Competência: MARÇO DE 2010", i + 1))
    ++meses;
  EXPECT_EQ(meses, 3u) << texto;
}

TEST_F(QuvcliRelatorio, CadaRelatorioDoArquivo) {
  struct Caso {
    Argumentos argumentos;
    int status;
    std::vector<std::string> trechos;  // in the PDF, or in the error
  } casos[] = {
      {DoArquivo("estabelecimentos"),
       0,
       {"RELAÇÃO DOS ESTABELECIMENTOS INFORMADOS", "SEGUNDA LOJA"}},
      {DoArquivo("movimentacao-tipo"), 0, {"REEMPREGO", "PEDRO SEGUNDO"}},
      {DoArquivo("resumo"), 0, {"RESUMO DAS MOVIMENTAÇÕES", "Último Dia"}},
      {DoArquivo("desligados"), 0, {"MARIA SOUZA", "Total do Estabelecimento"}},
      {DoArquivo("pis-zerado"), 1, {"Nenhum Registro encontrado."}},
      {DoArquivo("encerramento"), 1, {"Nenhum Registro encontrado."}},
      {DoArquivo("sem-movimentacao"),
       1,
       {"Não existem Estabelecimentos sem movimentação."}},
      {{"movimentacao", "--arquivo", Fixture("sem_a.M03")},
       3,
       {"Registro \"A\" não é o primeiro no arquivo."}},
      {{"resumo", "--arquivo", (base.pasta() / "falta.M03").string()},
       3,
       {"Erro de leitura no disco."}},
  };
  // Status 0 means printed, 1 means nothing to print and 3 means refused or unreadable input. Both
  // files behind the last two cases are meant to fail: falta.M03 is never created.
  for (const Caso& caso : casos) {
    std::string texto = Relatorio(caso.argumentos, caso.status);
    if (skip_) GTEST_SKIP() << "quvcli compilado sem PDF";
    // A successful report is checked in its PDF text, and any other status in the standard error.
    const std::string& onde = caso.status == 0 ? texto : erro_;
    // An empty text (no pdftotext) leaves only the status check done inside Relatorio.
    if (onde.empty()) continue;
    for (const std::string& trecho : caso.trechos)
      EXPECT_TRUE(Contem(onde, trecho))
          << caso.argumentos[0] << ": " << trecho << "\n"
          << onde;
  }
}

TEST_F(QuvcliRelatorio, SelecaoDeEstabelecimentos) {
  Argumentos argumentos = DoArquivo("admitidos");
  argumentos.push_back("--estabelecimentos");
  // The selection is TIPO:IDENTIFICADOR with a formatted CNPJ. Picking only the second
  // establishment must drop the first one's admission, JOSE DA SILVA.
  argumentos.push_back("1:22.333.444/0001-90");
  std::string texto = Relatorio(argumentos, 0);
  if (skip_) GTEST_SKIP() << "quvcli compilado sem PDF";
  if (texto.empty()) GTEST_SKIP() << "sem pdftotext";
  EXPECT_TRUE(Contem(texto, "PEDRO SEGUNDO")) << texto;
  EXPECT_FALSE(Contem(texto, "JOSE DA SILVA")) << texto;
}

// Cases without --arquivo read the register that MesCadastrado set up. Status 3 covers options
// that do not fit the report, such as --arquivo for "acertos" or --estabelecimentos for "resumo".
TEST_F(QuvcliRelatorio, RelatoriosDoCadastro) {
  struct Caso {
    Argumentos argumentos;
    int status;
    std::string trecho;
  } casos[] = {
      {{"movimentacao", "--ordem", "numerica"},
       0,
       "RELAÇÃO COMPLETA DA MOVIMENTAÇÃO - ORDEM NUMÉRICA"},
      {{"admitidos"}, 0, "JOSE DA SILVA"},
      {{"resumo"}, 0, "PADARIA SAO JOAO"},
      {{"desligados"}, 1, "Nenhum Registro encontrado."},
      {{"sem-movimentacao"}, 1, "Para TODOS os Estabelecimentos"},
      {{"estabelecimentos"}, 3, "precisa de --arquivo"},
      {{"movimentacao", "--ordem", "data"}, 3, "alfabetica ou numerica"},
      {{"resumo", "--estabelecimentos", "1:11222333000181"}, 3, "só vale"},
      {{"admitidos", "--estabelecimentos", "3:1"}, 3, "TIPO:IDENTIFICADOR"},
      {{"balanco"}, 3, "Relatório desconhecido"},
      {{"cadastro-completo"}, 0, "Micro Empresa"},
      {{"cadastro-reduzido", "--ordem", "numerica"},
       0,
       "RELAÇÃO REDUZIDA DO CADASTRO DE ESTABELECIMENTOS - ORDEM NUMÉRICA"},
      {{"cbo-desativados"}, 0, "CÓDIGO ANTIGO"},
      {{"acertos", "--arquivo", "x.M03"}, 3, "é do cadastro"},
  };
  for (const Caso& caso : casos) {
    std::string texto = Relatorio(caso.argumentos, caso.status);
    if (skip_) GTEST_SKIP() << "quvcli compilado sem PDF";
    // Printing from the generated declaration never marks the month's file
    // as generated.
    EXPECT_EQ(base.banco().Escalar("SELECT GerouArquivo FROM QuvD00"),
              std::optional<std::int64_t>(0))
        << caso.argumentos[0];
    const std::string& onde = caso.status == 0 ? texto : erro_;
    if (!onde.empty()) {
      EXPECT_TRUE(Contem(onde, caso.trecho)) << caso.argumentos[0] << "\n"
                                             << onde;
    }
  }
}

TEST_F(QuvcliRelatorio, AcertosDoCadastro) {
  // The register holds no corrections yet, so this first call must end with 1 and a message on the
  // standard error.
  Relatorio({"acertos"}, 1);  // nothing to print, as every other report
  if (skip_) GTEST_SKIP() << "quvcli compilado sem PDF";
  EXPECT_FALSE(erro_.empty());
  // Inserts a single correction of December 2009, declared in March 2010, for the establishment
  // already in the register.
  base.banco().Executa(
      "INSERT INTO QUVCADACERTO (NUMREG, COMPETENCIA, COMPTDECL, "
      "TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, NOME, SEXO, "
      "DATANASCIMENTO, GRAUINSTRUCAO, REMUNERACAO, HORATRAB, DATAADMISSAO, "
      "TIPOMOV, ATUALIZACAO, RACACOR, DEFFISICO, APRENDIZ, Cbo2000) VALUES "
      "(1, 200912, 201003, '1', '11222333000181', '12045678907', 'ANA "
      "CORRIGIDA', '2', '01011990', '07', '1.200,00', '44', '01122009', "
      "'20', '2', '2', '2', '2', '411005')");
  std::string texto = Relatorio({"acertos"}, 0);
  // Returns instead of skipping when pdftotext is missing, since the status of both calls has
  // already been checked.
  if (texto.empty()) return;
  for (const char* trecho :
       {"RELAÇÃO COMPLETA DE ACERTOS", "ANA CORRIGIDA", "INCLUSÃO", "12/2009",
        "AUXILIAR DE ESCRITORIO", "PADARIA SAO JOAO"})
    EXPECT_TRUE(Contem(texto, trecho)) << trecho << "\n" << texto;
}

}  // namespace
}  // namespace quv
