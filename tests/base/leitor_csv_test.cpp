/*
 * Tests the CSV reader and writer through a table of cases, each fed to LeTabelaCSV and checked
 * for the detected separator, encoding, header, rows and source line numbers. A second table
 * checks that input which is not CSV is refused with a message that names the cause. A last test
 * writes a row with LinhaEmCSV and reads it back unchanged. LeTabelaCSV returns an empty string on
 * success and fills the table it is given; its second argument caps the number of data rows.
 */
#include "base/leitor_csv.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

using Celulas = std::vector<std::string>;

// One reading case: the raw input and everything the reader must find in it, with numeros holding,
// for each expected row, the line of the input where that row begins.
struct CasoCSV {
  const char* nome;
  std::string bytes;
  char separador;
  CodificacaoCSV codificacao;
  Celulas cabecalho;
  std::vector<Celulas> linhas;
  std::vector<std::size_t> numeros;
};

TEST(LeitorCSV, LeSeparadorCodificacaoCabecalhoEAspas) {
  const CasoCSV casos[] = {
      {"ponto e vírgula em UTF-8",
       "PIS;Nome\n1;Jo\xC3\xA3o\n",
       ';',
       CodificacaoCSV::Utf8,
       {"PIS", "Nome"},
       {{"1", "João"_cp}},
       {2}},
      {"vírgula com marca UTF-8 e CRLF",
       "\xEF\xBB\xBFPIS,Nome\r\n1,Ana\r\n2,Rui\r\n",
       ',',
       CodificacaoCSV::Utf8ComMarca,
       {"PIS", "Nome"},
       {{"1", "Ana"}, {"2", "Rui"}},
       {2, 3}},
      {"Windows-1252",
       "Nome;Cor\nJo\xE3o;2\n",
       ';',
       CodificacaoCSV::Cp1252,
       {"Nome", "Cor"},
       {{"Jo\xE3o", "2"}},
       {2}},
      {"aspas com separador, aspas dobradas e quebra de linha",
       "A;B\n\"x;y\";\"diz \"\"oi\"\"\"\n\"linha\ndupla\";z\n3;4\n",
       ';',
       CodificacaoCSV::Utf8,
       {"A", "B"},
       {{"x;y", "diz \"oi\""}, {"linha\ndupla", "z"}, {"3", "4"}},
       {2, 3, 5}},
      {"vírgulas dentro de aspas não decidem o separador",
       "\"a,b,c\";d\n1;2\n",
       ';',
       CodificacaoCSV::Utf8,
       {"a,b,c", "d"},
       {{"1", "2"}},
       {2}},
      {"linhas em branco e cabeçalho depois delas",
       "\n;\nA;B\n\n1;2",
       ';',
       CodificacaoCSV::Utf8,
       {"A", "B"},
       {{"1", "2"}},
       {5}},
      {"célula vazia no fim",
       "A;B\n1;\n",
       ';',
       CodificacaoCSV::Utf8,
       {"A", "B"},
       {{"1", ""}},
       {2}},
  };
  // Each table starts empty so no case sees what an earlier one filled in; caso.nome labels every
  // failure.
  for (const auto& caso : casos) {
    TabelaCSV tabela;
    EXPECT_EQ(LeTabelaCSV(caso.bytes, 10, tabela), "") << caso.nome;
    EXPECT_EQ(tabela.separador, caso.separador) << caso.nome;
    EXPECT_EQ(tabela.codificacao, caso.codificacao) << caso.nome;
    EXPECT_EQ(tabela.cabecalho, caso.cabecalho) << caso.nome;
    // ASSERT stops this case before the indexed loop can run past the shorter vector.
    ASSERT_EQ(tabela.linhas.size(), caso.linhas.size()) << caso.nome;
    for (std::size_t i = 0; i < caso.linhas.size(); ++i) {
      EXPECT_EQ(tabela.linhas[i].celulas, caso.linhas[i]) << caso.nome;
      EXPECT_EQ(tabela.linhas[i].numero, caso.numeros[i]) << caso.nome;
    }
  }
}

TEST(LeitorCSV, RecusaOQueNaoEhCSV) {
  struct Caso {
    const char* nome;
    std::string bytes;
    const char* trecho;
  };
  // The binary input is built with an explicit length of 7 because its embedded zero byte would
  // end a C string early. The last case passes a limit of 2 against three data rows.
  const Caso casos[] = {
      {"binário", std::string("PK\x03\x04;\x00\x01", 7), "não são texto"_cp},
      {"sem separador", "apenas uma coluna\n1\n", "separadas por"},
      {"aspas abertas", "A;B\n1;\"sem fim\n", "linha 2"},
      {"vazio", "\n\n", "vazio"_cp},
      {"linhas demais", "A;B\n1;2\n3;4\n5;6\n", "mais de 2 linhas"},
  };
  for (const auto& caso : casos) {
    TabelaCSV tabela;
    // Only a fragment of the message is checked, so rewording the rest of it does not break the
    // test.
    std::string erro = LeTabelaCSV(caso.bytes, 2, tabela);
    EXPECT_NE(erro.find(caso.trecho), std::string::npos)
        << caso.nome << ": " << erro;
  }
}

TEST(LeitorCSV, LinhaEscritaEhLidaDeVolta) {
  // The cells cover every case that needs quoting (separator, quote, newline) plus an empty last
  // cell, which must still come back as a fifth cell.
  const Celulas celulas = {"simples", "com;separador", "com \"aspas\"",
                           "duas\nlinhas", ""};
  std::string texto = "A;B;C;D;E\n" + LinhaEmCSV(celulas, ';') + "\n";
  // With a comma separator and plain cells, the row is the cells joined and nothing is quoted.
  EXPECT_EQ(LinhaEmCSV({"a", "b"}, ','), "a,b");
  TabelaCSV tabela;
  ASSERT_EQ(LeTabelaCSV(texto, 10, tabela), "");
  ASSERT_EQ(tabela.linhas.size(), 1u);
  EXPECT_EQ(tabela.linhas[0].celulas, celulas);
}

}  // namespace
}  // namespace quv
