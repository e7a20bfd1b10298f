/*
 * Tests the PDFs quvcli writes: the receipt, error and occurrence reports of "analisar", and the
 * code lists of "codigo --lista". The tests also check that output paths landing on the program's
 * own files are refused. Analisa fixes the competência, minimum wage and QUV_HOJE that the
 * fixtures were made for, and each test runs on a fresh BaseSemAcesso. ConferePdf always checks
 * that the file exists and starts with the PDF header. It checks the expected texts only when
 * pdftotext is installed, so without the tool the tests still run with weaker checks. When a
 * report has nothing to print, no file is written and quvcli explains why on the standard error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/quvcli_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::BaseSemAcesso;
using teste::BaseTemporaria;
using teste::RodaQuvcli;
using teste::SaidaCli;

// Joins the fixtures root with the analise subfolder, e.g. "erro_pis.M03" gives QUV_FIXTURES
// followed by "/analise/erro_pis.M03".
std::string Fixture(const std::string& nome) {
  return std::string(QUV_FIXTURES) + "/analise/" + nome;
}

// Binary mode keeps bytes such as "\r\n" unchanged. A file that cannot be opened yields an empty
// string, which the starts_with checks then reject.
std::string LeArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

// "quvcli analisar" on the fixtures' day, competência and minimum wage.
SaidaCli Analisa(const BaseTemporaria& base, std::vector<std::string> args) {
  // The subcommand goes first and the fixed options last, e.g. {file, "--json"} becomes analisar
  // file --json --competencia 032011 --salario 545,00.
  args.insert(args.begin(), "analisar");
  for (const char* fixo : {"--competencia", "032011", "--salario", "545,00"})
    args.push_back(fixo);
  // QUV_HOJE fixes the day the command sees, which the receipt shows as its issue date.
  return RodaQuvcli(base, args, {{"QUV_HOJE", "15/04/2011"}});
}

bool TemPdftotext() {
  return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

// The text of a PDF as pdftotext lays it out (UTF-8); pages are separated
// by form feeds. Empty when the tool is missing.
std::string TextoDoPdf(const fs::path& pdf) {
  // Returns empty early, so tests can tell a missing tool from a PDF that lacks a text.
  if (!TemPdftotext()) return {};
  fs::path texto = pdf;
  texto += ".txt";
  std::string comando =
      "pdftotext -layout '" + pdf.string() + "' '" + texto.string() + "'";
  if (std::system(comando.c_str()) != 0) return {};
  return LeArquivo(texto);
}

long Ocorrencias(const std::string& texto, const std::string& trecho) {
  long quantas = 0;
  // The search resumes one past each match, so overlapping matches count, e.g. "aa" is found twice
  // in "aaa".
  for (auto i = texto.find(trecho); i != std::string::npos;
       i = texto.find(trecho, i + 1))
    ++quantas;
  return quantas;
}

// The PDF exists, is a PDF, and (when pdftotext is installed) holds every
// text of `trechos`.
void ConferePdf(const fs::path& pdf, const std::vector<std::string>& trechos) {
  // ASSERT only leaves ConferePdf; the calling test carries on with its own checks.
  ASSERT_TRUE(fs::exists(pdf)) << pdf;
  EXPECT_TRUE(LeArquivo(pdf).starts_with("%PDF-")) << pdf;
  if (!TemPdftotext()) return;
  std::string texto = TextoDoPdf(pdf);
  for (const auto& trecho : trechos)
    EXPECT_NE(texto.find(trecho), std::string::npos)
        << pdf.filename() << "\nfalta: " << trecho << "\nem:\n"
        << texto;
}

class QuvcliRelatoriosPdf : public testing::Test {
 protected:
  // An undated data folder accepts the 2011 QUV_HOJE of Analisa even though the model database was
  // built later.
  BaseSemAcesso base_;
};

TEST_F(QuvcliRelatoriosPdf, ReciboDoArquivoGravado) {
  fs::path pasta = base_.pasta() / "destino";
  fs::create_directory(pasta);
  fs::path recibo = base_.pasta() / "recibo.pdf";
  SaidaCli r =
      Analisa(base_, {Fixture("correto_atual.M03"), "--json", "--gravar",
                      pasta.string(), "--recibo", recibo.string()});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  // The control code printed in the JSON output must also appear on the receipt. controle[1] is
  // the captured run of digits.
  std::smatch controle;
  ASSERT_TRUE(std::regex_search(r.saida, controle,
                                std::regex("\"codigo_controle\":([0-9]+)")))
      << r.saida;
  ConferePdf(recibo,
             {"RECIBO DE GERAÇÃO DO DOVRA", "Competência: MARÇO DE 2011",
              "ARQUIVO DOVRA", "CNPJ: 11.222.333/0001-81",
              "EMPRESA MODELO LTDA", "MARIA DE SOUZA", "maria@empresa.com.br",
              "Modelo de Etiqueta", "Carimbo do Recebimento",
              "Emissão: 15/04/2011", "Versão: 4.06", controle[1].str()});
}

// Errors: the error list with the declarant of record A and the contact of
// record Z; the receipt of a file that was not saved is only a note, and
// the exit status stays the analysis'.
TEST_F(QuvcliRelatoriosPdf, RelatorioDeErrosSemRecibo) {
  fs::path pasta = base_.pasta() / "destino";
  fs::create_directory(pasta);
  fs::path erros = base_.pasta() / "erros.pdf";
  fs::path recibo = base_.pasta() / "recibo.pdf";
  SaidaCli r = Analisa(base_, {Fixture("erro_pis.M03"), "--gravar",
                               pasta.string(), "--relatorio-erros",
                               erros.string(), "--recibo", recibo.string()});
  // Exit 1 comes from the PIS error in the fixture. The receipt is only a note on the standard
  // error and leaves that status unchanged.
  EXPECT_EQ(r.status, 1) << r.saida << r.erro;
  EXPECT_FALSE(fs::exists(recibo));
  EXPECT_NE(r.erro.find("Recibo não gravado: o arquivo analisado não foi "
                        "gravado.\n"),
            std::string::npos)
      << r.erro;
  ConferePdf(erros,
             {"ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - COMPETÊNCIA: 03/2011",
              "CNPJ: 11.222.333/0001-81", "EMPRESA MODELO LTDA", "01001-000",
              "MARIA DE SOUZA", "maria@empresa.com.br", "12000000021",
              "064 - PIS/PASEP com dígito verificador inválido"});
}

// Without record Z the contact of the error list is the declarant's.
TEST_F(QuvcliRelatoriosPdf, SemRegistroZOContatoEDoCadastro) {
  // The declarant's contact is stored in capitals. The report is expected to show the e-mail in
  // lower case.
  base_.banco().Executa(
      "UPDATE QuvD00 SET Contato = ?, E_Mail = ?",
      {std::string("PEDRO ALVES"), std::string("PEDRO@OUTRA.COM.BR")});
  std::string bytes = LeArquivo(Fixture("erro_pis.M03"));
  std::size_t z = bytes.find("\r\nZ");
  ASSERT_NE(z, std::string::npos);
  fs::path arquivo = base_.pasta() / "sem_z.M03";
  // z + 2 keeps the CRLF that ends the record before Z and drops record Z and everything after it.
  std::ofstream(arquivo, std::ios::binary) << bytes.substr(0, z + 2);
  fs::path erros = base_.pasta() / "erros.pdf";
  SaidaCli r =
      Analisa(base_, {arquivo.string(), "--relatorio-erros", erros.string()});
  EXPECT_EQ(r.status, 1) << r.saida << r.erro;
  ConferePdf(erros, {"PEDRO ALVES", "pedro@outra.com.br",
                     "064 - PIS/PASEP com dígito verificador inválido"});
  // MARIA is the contact of record Z in the full fixture, so her name must be absent once Z is
  // cut.
  EXPECT_EQ(TextoDoPdf(erros).find("MARIA"), std::string::npos);
}

// The occurrences are written also when the analysis stopped at them.
TEST_F(QuvcliRelatoriosPdf, RelatorioDeOcorrencias) {
  for (bool aceita : {true, false}) {
    fs::path pdf = base_.pasta() / "ocorrencias.pdf";
    // Removed on each pass, so the second pass proves the PDF was written again and not left over
    // from the first.
    fs::remove(pdf);
    std::vector<std::string> args = {Fixture("caso6.M03"),
                                     "--relatorio-ocorrencias", pdf.string()};
    if (aceita) args.push_back("--aceitar-avisos");
    SaidaCli r = Analisa(base_, args);
    // Without --aceitar-avisos the warnings stop the analysis with status 2, yet the report must
    // still be written.
    EXPECT_EQ(r.status, aceita ? 0 : 2) << r.saida << r.erro;
    ConferePdf(pdf, {"RELAÇÃO DE OCORRÊNCIAS ENCONTRADAS (CASO6)",
                     "11.222.333/0001-81", "EMPRESA MODELO LTDA",
                     "503 - Verifique: estoque no 1º dia superior a 1.500 "
                     "empregados"});
  }
}

// Reports with nothing to print are not written; each says why.
TEST_F(QuvcliRelatoriosPdf, RelatoriosSemConteudoSaoAvisos) {
  const fs::path pasta = base_.pasta();
  SaidaCli r =
      Analisa(base_, {Fixture("correto_atual.M03"), "--recibo",
                      (pasta / "r.pdf").string(), "--relatorio-erros",
                      (pasta / "e.pdf").string(), "--relatorio-ocorrencias",
                      (pasta / "o.pdf").string()});
  EXPECT_EQ(r.status, 0) << r.erro;
  for (const char* nome : {"r.pdf", "e.pdf", "o.pdf"})
    EXPECT_FALSE(fs::exists(pasta / nome)) << nome;
  // The whole standard error is compared, so the three notes must come in this order and nothing
  // else may be printed.
  EXPECT_EQ(r.erro,
            "Recibo não gravado: o arquivo só é gravado com --gravar PASTA.\n"
            "Relatório de erros não gravado: o arquivo não tem erros.\n"
            "Relatório de ocorrências não gravado: o arquivo não tem "
            "ocorrências do Caso 6.\n");
}

// A destination that cannot exist is refused before the analysis; a file
// that cannot be written after it is reported, and a correct analysis then
// ends with 1.
TEST_F(QuvcliRelatoriosPdf, DestinosRecusadosOuQueFalham) {
  fs::path pasta = base_.pasta() / "destino";
  fs::create_directory(pasta);
  const std::string arquivo = Fixture("correto_atual.M03");
  // A file in a missing folder, an existing folder, and an empty name given as "--recibo=". Each
  // must be refused with 3 before the declaration is saved, which the missing DVRA2011.M03 proves.
  for (const std::string& destino :
       {(base_.pasta() / "nao_existe" / "r.pdf").string(), pasta.string(),
        std::string()}) {
    SaidaCli r = Analisa(
        base_, {arquivo, "--gravar", pasta.string(), "--recibo=" + destino});
    EXPECT_EQ(r.status, 3) << destino << r.erro;
    EXPECT_TRUE(r.saida.empty()) << destino;
    EXPECT_FALSE(fs::exists(pasta / "DVRA2011.M03")) << destino;
  }
  // A 254-character name passes the early check and fails only when written. By then the
  // declaration is saved, so the status is 1 instead of 3.
  fs::path longo = base_.pasta() / (std::string(250, 'r') + ".pdf");
  SaidaCli r = Analisa(
      base_, {arquivo, "--gravar", pasta.string(), "--recibo", longo.string()});
  EXPECT_EQ(r.status, 1) << r.erro;
  EXPECT_TRUE(fs::exists(pasta / "DVRA2011.M03"));
  EXPECT_NE(r.erro.find("Não foi possível gravar o arquivo "),
            std::string::npos)
      << r.erro;
  EXPECT_NE(r.erro.find("nome do arquivo é longo demais"), std::string::npos)
      << r.erro;
}

// No PDF replaces the data folder's database, its journal or the settings
// file, by any path or link, and a device that cannot take the file is
// refused: the database still opens afterwards.
TEST_F(QuvcliRelatoriosPdf, ArquivosDoProgramaNuncaViramPdf) {
  const fs::path configuracao = base_.pasta() / "quv.ini";
  // QUV_CONFIG below points quvcli at this file, making it the settings in use, and its one line
  // is checked afterwards for changes.
  std::ofstream(configuracao) << "chave_extrato=\n";
  const fs::path outra = base_.pasta() / "outra";
  fs::create_directory(outra);
  fs::create_symlink(base_.pasta() / "quv.sqlite3", outra / "atalho.pdf");
  const teste::Ambiente ambiente = {{"QUV_CONFIG", configuracao.string()},
                                    {"QUV_HOJE", "15/04/2011"}};
  // The database by its own path, its WAL journal, a path through "..", a symbolic link named
  // .pdf, the settings file, and /dev/full, a device that refuses every write.
  const std::string destinos[] = {
      (base_.pasta() / "quv.sqlite3").string(),
      (base_.pasta() / "quv.sqlite3-wal").string(),
      (outra / ".." / "quv.sqlite3").string(),
      (outra / "atalho.pdf").string(),
      configuracao.string(),
      "/dev/full",
  };
  for (const std::string& destino : destinos) {
    SaidaCli r =
        RodaQuvcli(base_, {"codigo", "uf", "--lista", destino}, ambiente);
    EXPECT_NE(r.status, 0) << destino;
    EXPECT_NE(r.erro.find("O destino"), std::string::npos)
        << destino << ": " << r.erro;
  }
  // Nor does a saved declaration whose name is a link to the database.
  fs::create_symlink(base_.pasta() / "quv.sqlite3", outra / "DVRA2011.M03");
  SaidaCli gravado = Analisa(base_, {Fixture("correto_atual.M03"), "--gravar",
                                     outra.string(), "--substituir"});
  EXPECT_NE(gravado.status, 0);
  EXPECT_NE((gravado.saida + gravado.erro).find("O destino"), std::string::npos)
      << gravado.saida << gravado.erro;
  // The SQLite header, the unchanged settings and a working command afterwards show that no
  // destination was written over.
  EXPECT_TRUE(
      LeArquivo(base_.pasta() / "quv.sqlite3").starts_with("SQLite format 3"));
  EXPECT_EQ(LeArquivo(configuracao), "chave_extrato=\n");
  SaidaCli depois = RodaQuvcli(base_, {"codigo", "uf", "SP"}, ambiente);
  EXPECT_EQ(depois.status, 0) << depois.erro;
}

TEST_F(QuvcliRelatoriosPdf, ListasDeCodigos) {
  struct Caso {
    std::vector<std::string> argumentos;
    std::vector<std::string> presentes;
    std::vector<std::string> ausentes;
  };
  // "uf s" keeps the codes that begin with S, so SP and SE appear while MG and RJ do not. The CNAE
  // code 6201500 is not in the table.
  const std::vector<Caso> casos = {
      {{"codigo", "cbo"},
       {"RELAÇÃO DE CBO", "CÓDIGO", "DESCRIÇÃO", "252105", "ADMINISTRADOR",
        "214005", "Página:"},
       {}},
      {{"codigo", "CNAE"},
       {"RELAÇÃO DA TABELA DE ATIVIDADES ECONÔMICA", "8112500",
        "CONDOMINIOS PREDIAIS"},
       {"6201500"}},
      {{"codigo", "uf", "s"},
       {"RELAÇÃO DA TABELA DE UNIDADES DE FEDERAÇÃO", "SAO PAULO", "SERGIPE"},
       {"MINAS GERAIS", "RJ"}},
  };
  for (const auto& caso : casos) {
    fs::path pdf = base_.pasta() / (caso.argumentos[1] + ".pdf");
    std::vector<std::string> args = caso.argumentos;
    args.insert(args.end(), {"--lista", pdf.string()});
    SaidaCli r = RodaQuvcli(base_, args);
    EXPECT_EQ(r.status, 0) << pdf << r.erro;
    EXPECT_EQ(r.saida, "");
    // Both streams must be empty, so anything the PDF toolkit prints on its own would fail here.
    EXPECT_EQ(r.erro, "") << "Qt's own notes stay out of the command";
    ConferePdf(pdf, caso.presentes);
    std::string texto = TextoDoPdf(pdf);
    for (const auto& ausente : caso.ausentes)
      EXPECT_EQ(texto.find(ausente), std::string::npos) << ausente;
  }
  // The CBO table runs over many pages, the frame and title on each, the
  // pages numbered in order.
  std::string cbo = TextoDoPdf(base_.pasta() / "cbo.pdf");
  if (!cbo.empty()) {
    // pdftotext ends each page with a form feed, so the count of form feeds is the count of pages.
    const long paginas = std::count(cbo.begin(), cbo.end(), '\f');
    EXPECT_GT(paginas, 10);
    EXPECT_EQ(Ocorrencias(cbo, "RELAÇÃO DE CBO"), paginas);
    EXPECT_EQ(Ocorrencias(cbo, "Versão: 4.06"), paginas);
    std::istringstream folhas(cbo);
    std::string folha;
    // getline splits on the form feeds and stops after the last one. std::stoi skips the spaces
    // after "Página:" and reads the page number.
    for (int numero = 1; std::getline(folhas, folha, '\f'); ++numero) {
      std::size_t rotulo = folha.find("Página:");
      ASSERT_NE(rotulo, std::string::npos) << numero;
      EXPECT_EQ(std::stoi(folha.substr(rotulo + std::strlen("Página:"))),
                numero);
    }
  }

  fs::path vazio = base_.pasta() / "vazio.pdf";
  SaidaCli r =
      RodaQuvcli(base_, {"codigo", "cbo", "9999", "--lista", vazio.string()});
  // A code with no match prints its note on the standard output, ends with 1 and writes no PDF.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.saida, "CBO2000 não encontrado.\n");
  EXPECT_FALSE(fs::exists(vazio));
}

TEST(QuvcliRelatoriosPdfUso, OpcoesErradasSaemComTres) {
  BaseSemAcesso base;
  const std::string pdf = (base.pasta() / "l.pdf").string();
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{
           {"codigo", "cbo"},
           {"codigo", "cbo", "1", "2", "--lista", pdf},
           {"codigo", "cbo", "--listar", pdf},
           {"codigo", "cid", "--lista", pdf},
           {"codigo", "cbo", "--lista="}}) {
    SaidaCli r = RodaQuvcli(base, args);
    // A missing or extra code, a misspelled option, an unknown table and an empty --lista= must
    // each end with 3 and write no PDF.
    EXPECT_EQ(r.status, 3) << args.size() << r.erro;
    EXPECT_FALSE(fs::exists(pdf));
  }
}

}  // namespace
}  // namespace quv
