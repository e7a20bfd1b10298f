/*
 * Checks TRelErro, which prints a declarant header and a table of errors found in a file.
 * Cabecalho supplies a full header, and Erros builds any number of rows whose fields hold the
 * longest texts the analyser records. The tests check that the header block appears only on page 1
 * and that the title and page number appear on every page. They also check that the message column
 * wraps without loss, that sequences stay continuous over 10000 rows, and that oversize values are
 * cut inside their boxes.
 */
#include "reports/relatorio_erro.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/documento_teste.h"
#include "reports/metrica_fonte.h"

namespace quv {
namespace {

const Emissao kEmissao{"05/04/2011", "406"};
const char* const kSequencia = "Seqüência"_cp;
const char* const kErro = "Código e Descrição do Erro Encontrado"_cp;

CabecalhoErros Cabecalho() {
  CabecalhoErros c;
  c.titulo = "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - COMPETÊNCIA: 03/2011"_cp;
  c.identificacao = "CNPJ: 11.222.333/0001-81";
  c.razaoSocial = "EMPRESA MODELO LTDA";
  c.endereco = "RUA DAS FLORES 100";
  c.uf = "SP";
  c.cep = "01001-000";
  c.ddd = "0011";
  c.telefone = "32223333";
  c.ramal = "12";
  c.totalEstabelecimentos = "1";
  c.totalMovimentos = "";
  c.contato = "MARIA DE SOUZA";
  c.email = "MARIA@EMPRESA.COM.BR";
  return c;
}

// Pads to five digits, for example 3 becomes "00003". The 8-byte buffer holds up to seven
// characters plus the terminator, and snprintf truncates anything longer.
std::string CincoDigitos(int n) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%05d", n);
  return texto;
}

// Errors with the longest texts the analyser records.
std::vector<LinhaErro> Erros(int quantos) {
  std::vector<LinhaErro> erros;
  for (int i = 1; i <= quantos; ++i)
    erros.push_back({"C", CincoDigitos(i), CincoDigitos(i),
                     "CNPJ: 11.222.333/0001-81  PIS/PASEP: 123.45678.91-9",
                     std::string(70, 'W'),
                     "125 - NOME DO EMPREGADO INVALIDO: CONTEM CARACTERES NAO "
                     "PERMITIDOS OU BRANCOS"});
  return erros;
}

TEST(RelatorioErro, SemErrosNaoHaPaginas) {
  EXPECT_TRUE(TRelErro(Cabecalho(), {}, kEmissao).paginas.empty());
}

TEST(RelatorioErro, DeclaranteNaPrimeiraPagina) {
  Relatorio relatorio = TRelErro(Cabecalho(), Erros(3), kEmissao);
  ASSERT_EQ(relatorio.paginas.size(), 1u);
  EXPECT_EQ(relatorio.titulo, Cabecalho().titulo);
  const Pagina& pagina = relatorio.paginas[0];
  EXPECT_NE(ItemComTexto(pagina, Cabecalho().titulo), nullptr);
  // The expected values show the report's formatting: a total of "1" is printed as "00001", an
  // empty movements total stays empty, and the upper-case e-mail is printed in lower case.
  const std::pair<const char*, const char*> campos[] = {
      {"Autorizado", "CNPJ: 11.222.333/0001-81"},
      {"Razão Social"_cp, "EMPRESA MODELO LTDA"},
      {"Endereço"_cp, "RUA DAS FLORES 100"},
      {"UF", "SP"},
      {"CEP", "01001-000"},
      {"DDD", "0011"},
      {"Telefone", "32223333"},
      {"Ramal", "12"},
      {"Total de Estabelecimentos Informados", "00001"},
      {"Total de Movimentos Informados", ""},
      {"Nome do Responsável para Contato"_cp, "MARIA DE SOUZA"},
      {"e-mail", "maria@empresa.com.br"},
  };
  for (const auto& [rotulo, valor] : campos) {
    // Requiring the caption item itself keeps the empty expected value of the movements total
    // meaningful.
    EXPECT_NE(ItemComTexto(pagina, rotulo), nullptr) << rotulo;
    EXPECT_EQ(ValorDoCampo(pagina, rotulo), valor) << rotulo;
  }
  EXPECT_EQ(Coluna(pagina, "Registro"),
            (std::vector<std::string>{"C", "C", "C"}));
  EXPECT_EQ(Coluna(pagina, kSequencia),
            (std::vector<std::string>{"00001", "00002", "00003"}));
  // The message wraps in its column and loses nothing.
  std::vector<std::string> mensagem = Coluna(pagina, kErro);
  // The 85-character message must take at least two lines, and its first two lines joined by a
  // space must rebuild it.
  ASSERT_GE(mensagem.size(), 2u);
  EXPECT_EQ(mensagem[0] + " " + mensagem[1],
            "125 - NOME DO EMPREGADO INVALIDO: CONTEM CARACTERES NAO "
            "PERMITIDOS OU BRANCOS");
  EXPECT_EQ(FalhasDeLayout(relatorio), std::vector<std::string>{});
}

TEST(RelatorioErro, DezMilErrosPaginamSemSobreposicao) {
  Relatorio relatorio = TRelErro(Cabecalho(), Erros(10000), kEmissao);
  // 10000 rows need more than 100 pages. Each page is then checked one by one.
  ASSERT_GT(relatorio.paginas.size(), 100u);
  std::vector<std::string> sequencias;
  for (std::size_t p = 0; p < relatorio.paginas.size(); ++p) {
    const Pagina& pagina = relatorio.paginas[p];
    // The page label has two spaces before the 1-based page number.
    EXPECT_NE(ItemComTexto(pagina, "Página:  "_cp + std::to_string(p + 1)),
              nullptr);
    EXPECT_NE(ItemComTexto(pagina, Cabecalho().titulo), nullptr);
    // The "Autorizado" caption appears on page 1 and on no other page, so the declarant block is
    // not repeated.
    EXPECT_EQ(ItemComTexto(pagina, "Autorizado") != nullptr, p == 0);
    std::vector<std::string> coluna = Coluna(pagina, kSequencia);
    EXPECT_FALSE(coluna.empty()) << "page " << p + 1;
    sequencias.insert(sequencias.end(), coluna.begin(), coluna.end());
  }
  ASSERT_EQ(sequencias.size(), 10000u);
  // The i-th collected sequence must equal CincoDigitos(i + 1). This rules out rows lost, repeated
  // or reordered at page breaks.
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(sequencias[i], CincoDigitos(i + 1));
  std::vector<std::string> falhas = FalhasDeLayout(relatorio);
  // The ternary keeps front() from being called on an empty vector while the message is built.
  EXPECT_TRUE(falhas.empty())
      << falhas.size()
      << " faults, first: " << (falhas.empty() ? "" : falhas.front());
}

TEST(RelatorioErro, TextosLongosFicamNaCaixa) {
  CabecalhoErros cabecalho = Cabecalho();
  // A 200-character name and a 120-character e-mail exceed their fields. The name must come back
  // non-empty but shorter than 200, which means it was cut.
  cabecalho.razaoSocial = std::string(200, 'W');
  cabecalho.email = std::string(120, 'm');
  std::vector<LinhaErro> erros = Erros(1);
  erros[0].conteudo = std::string(300, 'M');
  erros[0].mensagem = std::string(400, '@');
  Relatorio relatorio = TRelErro(cabecalho, erros, kEmissao);
  ASSERT_EQ(relatorio.paginas.size(), 1u);
  const Pagina& pagina = relatorio.paginas[0];
  std::string razao = ValorDoCampo(pagina, "Razão Social"_cp);
  EXPECT_FALSE(razao.empty());
  EXPECT_LT(razao.size(), 200u);
  // The 300-character content must give four texts in its column, and the 400-character message
  // three.
  EXPECT_EQ(Coluna(pagina, "Conteúdo do Campo"_cp).size(), 4u);
  EXPECT_EQ(Coluna(pagina, kErro).size(), 3u);
  // Values longer than their fields hold are cut, inside their boxes.
  EXPECT_EQ(FalhasDeLayout(relatorio, Cortes::Aceitos),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace quv
