/*
 * Tests the reference tables in three forms: the compiled tables in memory (Referencias, from
 * ReferenciasEmbutidas or a database's dados()), the copies a new database holds, and the CSV
 * files in QUV_REFERENCIAS that both are built from. Lookups are checked for known and absent
 * codes. The in-memory data is compared row by row with the database tables. Both are compared
 * with the files read through LeCSV. Memory holds Windows-1252 and the database holds UTF-8, so
 * Utf8ParaCp1252 converts one to the other before each comparison. CEP bitmaps are checked against
 * the database's maps and against the ranges in tabcep_faixas.csv.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "base/texto.h"
#include "data/banco_teste.h"
#include "data/carga_referencias.h"
#include "data/consultas.h"
#include "data/csv.h"
#include "data/referencias_embutidas.h"
#include "rules/criticas_estabelecimento.h"

namespace quv {
namespace {

// Row counts of a new database's tables; these must change whenever the reference files change.
TEST(Referencias, QuantidadeDeLinhasDasTabelas) {
  teste::BaseTemporaria base;
  struct Caso {
    const char* tabela;
    std::int64_t linhas;
  } casos[] = {
      {"TABINSTRUCAO", 11}, {"TabRacaCor", 6},
      {"TabDefFisico", 6},  {"TABTIPOMOV", 13},
      {"TABCNAE", 614},     {"TABCNAE20", 1358},
      {"TABCBO2000", 2666}, {"TABCBO2000Desativado", 68},
      {"TABUF", 27},        {"TABCEP", 96768},
  };
  // The table name is added to the failure output, so a wrong count names its table.
  for (const auto& caso : casos)
    EXPECT_EQ(base.banco().Escalar(std::string("SELECT COUNT(*) FROM ") +
                                   caso.tabela),
              caso.linhas)
        << caso.tabela;
}

// Spot checks of memory lookups: a CBO with its description, two CNAE 2.0 codes, a UF with its
// first CEP and one of its DDDs, the tipo of two movement types, the code that replaces a
// deactivated CBO, and one message.
TEST(Referencias, CodigosConhecidosEmMemoria) {
  teste::BaseTemporaria base;
  const Referencias& refs = base.dados().referencias();
  ASSERT_NE(refs.BuscaCBO(ClassificacaoCBO::Cbo2000, "252105"), nullptr);
  EXPECT_EQ(refs.BuscaCBO(ClassificacaoCBO::Cbo2000, "252105")->descricao,
            "ADMINISTRADOR");
  ASSERT_NE(refs.Busca(TabelaCodigo::Cnae20, "8112500"), nullptr);
  ASSERT_NE(refs.Busca(TabelaCodigo::Cnae20, "6422100"), nullptr);
  ASSERT_NE(refs.BuscaUF("SP"), nullptr);
  EXPECT_EQ(refs.BuscaUF("SP")->cepInicial, "01000");
  // ddds holds several codes in one string, so the check only asks that "11" occurs in it.
  EXPECT_NE(refs.BuscaUF("SP")->ddds.find("11"), std::string::npos);
  EXPECT_EQ(refs.BuscaTipoMov("10")->tipo, "1");
  EXPECT_EQ(refs.BuscaTipoMov("31")->tipo, "2");
  ASSERT_NE(refs.CBOAtual("223115"), nullptr);
  EXPECT_EQ(*refs.CBOAtual("223115"), "225125");
  ASSERT_NE(refs.Mensagem("024"), nullptr);
}

// Codes the compiled tables lack are not found, short or long, nor codes
// written otherwise than stored.
TEST(Referencias, CodigosAusentesEmMemoria) {
  // The compiled tables alone, with no database needed.
  const Referencias& refs = ReferenciasEmbutidas();
  const struct {
    TabelaCodigo tabela;
    const char* codigo;
    bool achado;
  } codigos[] = {
      {TabelaCodigo::Instrucao, "01", true},
      {TabelaCodigo::Instrucao, "1", false},
      {TabelaCodigo::Instrucao, "99", false},
      {TabelaCodigo::RacaCor, "2", true},
      {TabelaCodigo::RacaCor, "3", false},
      {TabelaCodigo::DefFisico, "", false},
      {TabelaCodigo::Cnae20, "8112500", true},
      {TabelaCodigo::Cnae20, "811250", false},
      {TabelaCodigo::Cnae, "8112500", false},
  };
  for (const auto& caso : codigos)
    EXPECT_EQ(refs.Busca(caso.tabela, caso.codigo) != nullptr, caso.achado)
        << caso.codigo;
  // UF lookup is case-sensitive: "sp" is not found.
  EXPECT_EQ(refs.BuscaUF("sp"), nullptr);
  EXPECT_EQ(refs.BuscaUF("XX"), nullptr);
  EXPECT_EQ(refs.BuscaTipoMov("99"), nullptr);
  EXPECT_EQ(refs.BuscaCBO(ClassificacaoCBO::Cbo2000, "999999"), nullptr);
  // The same code is absent under the other classification, so the two CBO tables are kept apart.
  EXPECT_EQ(refs.BuscaCBO(ClassificacaoCBO::Cbo, "252105"), nullptr);
  // An active code has no replacement, so CBOAtual returns null.
  EXPECT_EQ(refs.CBOAtual("252105"), nullptr);
  EXPECT_EQ(refs.Mensagem("999"), nullptr);
  // The reserved word followed by blanks counts as reserved; followed by another word, it does
  // not.
  EXPECT_TRUE(refs.PalavraReservada("A DEFINIR     "));
  EXPECT_FALSE(refs.PalavraReservada("A DEFINIR LTDA"));
}

// CEPExiste takes an eight-digit CEP. Its first five digits select the map that BitmapCEP returns,
// and Busca_Cep reads the same 125-byte map from the database.
TEST(Referencias, MapaDoCEPNaMemoriaENaConsulta) {
  teste::BaseTemporaria base;
  const Referencias& refs = base.dados().referencias();
  EXPECT_TRUE(CEPExiste("01001000", refs));
  // Neither prefix 00000 nor 10000 gives a known CEP; the analysis tests use 10000100 as a wrong
  // CEP for this reason.
  EXPECT_FALSE(CEPExiste("00000100", refs));
  EXPECT_FALSE(CEPExiste("10000100", refs));
  auto mapa = Busca_Cep(base.banco(), "01001");
  ASSERT_TRUE(mapa.has_value());
  EXPECT_EQ(mapa->size(), 125u);
  EXPECT_EQ(*mapa, *refs.BitmapCEP("01001"));
}

// Every error number the rules use must have a text in memory no longer than 65 characters.
TEST(Referencias, TodoNumeroDeErroUsadoTemTexto) {
  teste::BaseTemporaria base;
  const Referencias& refs = base.dados().referencias();
  const int usados[] = {
      2,   3,   4,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
      21,  22,  23,  24,  25,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,
      37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,
      52,  53,  54,  55,  56,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,
      69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,
      84,  85,  86,  87,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,
      100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
      115, 118, 119, 120, 123, 126, 133, 134, 135, 137, 138, 139, 140, 141, 144,
      145, 147, 148, 149, 151, 152, 153, 154, 163, 177, 178, 185, 187, 190, 191,
      194, 195, 197, 198, 199, 200, 201, 206, 207, 208, 209, 210, 211, 213, 214,
      215, 216, 217, 218, 219, 220, 222, 223, 224, 226, 400, 401, 403, 405, 407,
      409, 411, 412, 413, 414, 415, 416, 417, 500, 501, 502, 503};
  for (int numero : usados) {
    char chave[8];
    // Keys are three digits with leading zeros, so 2 becomes "002" and 400 stays "400"; eight
    // bytes hold that and the terminator.
    std::snprintf(chave, sizeof chave, "%03d", numero);
    const std::string_view* texto = refs.Mensagem(chave);
    ASSERT_NE(texto, nullptr) << chave;
    EXPECT_LE(texto->size(), 65u) << chave;
  }
}

}  // namespace
}  // namespace quv

namespace quv {
namespace {

// Database text is UTF-8 and memory text is Windows-1252, so columns are converted before being
// compared.
std::string TextoCp(const Comando& linha, int coluna) {
  return Utf8ParaCp1252(linha.Texto(coluna));
}

// The rules read the compiled data; the queries that join the tables read
// the database's copy: every row of the one is in the other, alike.
TEST(Referencias, MemoriaIgualATabelasDaBase) {
  teste::BaseTemporaria base;
  const Referencias& refs = base.dados().referencias();
  // Each query yields code, description and flag; '' stands in for tables with no flag column,
  // whose flag in memory must then be empty.
  const std::pair<TabelaCodigo, const char*> codigos[] = {
      {TabelaCodigo::Instrucao,
       "SELECT CODIGO, DESCRICAO, '' FROM TABINSTRUCAO"},
      {TabelaCodigo::RacaCor, "SELECT Codigo, Descricao, '' FROM TabRacaCor"},
      {TabelaCodigo::DefFisico,
       "SELECT Codigo, Descricao, '' FROM TabDefFisico"},
      {TabelaCodigo::Cnae, "SELECT A_CODI, A_DESC, A_FLAG FROM TABCNAE"},
      {TabelaCodigo::Cnae20, "SELECT A_CODI, A_DESC, A_FLAG FROM TABCNAE20"},
      {TabelaCodigo::CboNaoPermitido,
       "SELECT C_CODI, C_DESC, '' FROM TABCBO2000NAOPERMITIDO"},
  };
  for (const auto& [tabela, sql] : codigos) {
    Comando linha(base.banco(), sql);
    std::size_t linhas = 0;
    // Each database row must be found in memory with the same fields. Counting the rows and
    // comparing with Linhas afterwards shows that memory holds no extra rows either.
    for (; linha.Proxima(); ++linhas) {
      const CodigoDescricao* achado = refs.Busca(tabela, TextoCp(linha, 0));
      ASSERT_NE(achado, nullptr) << sql << " " << linha.Texto(0);
      EXPECT_EQ(achado->descricao, TextoCp(linha, 1)) << sql;
      EXPECT_EQ(achado->flag, TextoCp(linha, 2)) << sql;
    }
    EXPECT_EQ(refs.Linhas(tabela).size(), linhas) << sql;
  }
  // Both CBO tables are compared on code, description and nivel, each under its own
  // classification.
  for (const auto& [classificacao, tabela] :
       {std::pair{ClassificacaoCBO::Cbo2000, "TABCBO2000"},
        std::pair{ClassificacaoCBO::Cbo, "TABCBO"}}) {
    Comando linha(base.banco(), std::string("SELECT C_CODI, C_DESC, C_NIVEL "
                                            "FROM ") +
                                    tabela);
    while (linha.Proxima()) {
      const Ocupacao* achada = refs.BuscaCBO(classificacao, TextoCp(linha, 0));
      ASSERT_NE(achada, nullptr) << tabela << " " << linha.Texto(0);
      EXPECT_EQ(achada->descricao, TextoCp(linha, 1));
      EXPECT_EQ(achada->nivel, TextoCp(linha, 2));
    }
  }
  Comando uf(base.banco(), "SELECT U_CODI, U_DDD FROM TABUF");
  while (uf.Proxima()) {
    ASSERT_NE(refs.BuscaUF(uf.Texto(0)), nullptr);
    EXPECT_EQ(refs.BuscaUF(uf.Texto(0))->ddds, TextoCp(uf, 1));
  }
  Comando mensagem(base.banco(), "SELECT CODERRO, DESERRO FROM TabMsg");
  while (mensagem.Proxima())
    EXPECT_EQ(*refs.Mensagem(mensagem.Texto(0)), TextoCp(mensagem, 1));
  // MAPA is read as raw bytes, not as text, and must equal the bitmap string byte for byte.
  Comando cep(base.banco(), "SELECT CEP, MAPA FROM TABCEP");
  std::size_t ceps = 0;
  for (; cep.Proxima(); ++ceps) {
    auto bytes = cep.Bytes(1);
    ASSERT_NE(refs.BitmapCEP(cep.Texto(0)), nullptr);
    EXPECT_EQ(*refs.BitmapCEP(cep.Texto(0)),
              std::string(bytes.begin(), bytes.end()));
  }
  // The same row count that QuantidadeDeLinhasDasTabelas expects for TABCEP.
  EXPECT_EQ(ceps, 96768u);
}

}  // namespace
}  // namespace quv

namespace quv {
namespace {

namespace fs = std::filesystem;

std::string LeTexto(const fs::path& arquivo) {
  // Binary mode keeps the bytes exactly as stored, with no newline translation.
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// The rows of a file of data/ref as the CSV reader reads them, in UTF-8.
std::vector<std::vector<std::string>> LinhasDoArquivo(const std::string& nome) {
  // QUV_REFERENCIAS is the path of the reference folder given to the build.
  return LeCSV(LeTexto(fs::path(QUV_REFERENCIAS) / nome));
}

// The compiled tables hold every row of every file of data/ref, field by
// field, in Windows-1252, and the version of VERSAO.
TEST(Referencias, TabelasEmbutidasIguaisAosArquivos) {
  std::vector<std::string> arquivos;
  for (const auto& entrada : fs::directory_iterator(QUV_REFERENCIAS))
    if (entrada.path().extension() == ".csv")
      arquivos.push_back(entrada.path().filename().string());
  // Sorted by name, so index i pairs each file with the compiled table in the same place, whose
  // arquivo must match.
  std::sort(arquivos.begin(), arquivos.end());
  const auto tabelas = TabelasEmbutidas();
  ASSERT_EQ(tabelas.size(), arquivos.size());
  for (std::size_t i = 0; i < arquivos.size(); ++i) {
    const TabelaEmbutida& tabela = tabelas[i];
    EXPECT_EQ(tabela.arquivo, arquivos[i]);
    const auto linhas = LinhasDoArquivo(arquivos[i]);
    ASSERT_EQ(tabela.linhas, linhas.size()) << arquivos[i];
    for (std::size_t l = 0; l < linhas.size(); ++l)
      for (std::size_t c = 0; c < std::max(tabela.colunas, linhas[l].size());
           ++c)
        EXPECT_EQ(tabela.Campo(l, c),
                  c < linhas[l].size() ? Utf8ParaCp1252(linhas[l][c]) : "")
            << arquivos[i] << ", linha " << l + 2 << ", campo " << c + 1;
  }
  // stoi reads the leading number of VERSAO and stops at a trailing newline.
  EXPECT_EQ(VersaoTabelasEmbutidas(),
            std::stoi(LeTexto(fs::path(QUV_REFERENCIAS) / "VERSAO")));
}

// A new database holds the files' rows in UTF-8 and in file order, also
// for the tables the rules do not keep in memory.
TEST(Referencias, TabelasDaBaseIguaisAosArquivos) {
  teste::BaseTemporaria base;
  const struct Caso {
    const char* arquivo;
    const char* consulta;
    int colunas;
  } casos[] = {
      {"tabcnaedepara.csv",
       "SELECT A_COD11, A_DESC11, A_COD20, A_DESC20 FROM TabCnaeDePara", 4},
      {"tabcnae20.csv", "SELECT A_CODI, A_DESC, A_FLAG FROM TABCNAE20", 3},
      {"tabtipomov.csv", "SELECT Codigo, Descricao, Tipo FROM TABTIPOMOV", 3},
      {"tabpalavras.csv", "SELECT PALAVRA FROM TabPalavras", 1},
      {"tabcbo2000desativado.csv",
       "SELECT CODANTIGO, CODATUAL FROM TABCBO2000Desativado", 2},
      {"tabuf.csv", "SELECT U_CODI, U_DESC, U_CEPI, U_CEPF, U_DDD FROM TABUF",
       5},
  };
  for (const Caso& caso : casos) {
    // ORDER BY rowid returns rows in insertion order, so this checks that they were inserted in
    // the file's order.
    Comando linha(base.banco(), std::string(caso.consulta) + " ORDER BY rowid");
    for (const auto& esperada : LinhasDoArquivo(caso.arquivo)) {
      ASSERT_TRUE(linha.Proxima()) << caso.arquivo;
      // Database text is UTF-8 like LeCSV's output, so it is compared without conversion; a column
      // past the end of a short row must be empty.
      for (int c = 0; c < caso.colunas; ++c)
        EXPECT_EQ(linha.Texto(c), static_cast<std::size_t>(c) < esperada.size()
                                      ? esperada[c]
                                      : "")
            << caso.arquivo;
    }
    // The table must have no rows beyond the file's rows.
    EXPECT_FALSE(linha.Proxima()) << caso.arquivo;
  }
}

// The CEP bitmaps made at build time are those the ranges of
// tabcep_faixas.csv mark, prefix by prefix.
TEST(Referencias, MapasCEPEmbutidosIguaisAsFaixas) {
  MapasCEP faixas;
  // Each row is the first and last CEP of a range; at() throws if a row has fewer than two fields.
  for (const auto& faixa : LinhasDoArquivo("tabcep_faixas.csv"))
    faixas.MarcaFaixa(std::stol(faixa.at(0)), std::stol(faixa.at(1)));
  const Referencias& refs = ReferenciasEmbutidas();
  // Every prefix from 0 to kPrefixos - 1, padded to five digits, so 1001 is looked up as "01001".
  // A prefix no range marks must have no compiled map either.
  for (int prefixo = 0; prefixo < MapasCEP::kPrefixos; ++prefixo) {
    const std::string* esperado = faixas.Mapa(prefixo);
    const std::string* embutido = refs.BitmapCEP(NumeroComZeros(prefixo, 5));
    ASSERT_EQ(embutido == nullptr, esperado == nullptr) << prefixo;
    if (esperado != nullptr) {
      ASSERT_EQ(*embutido, *esperado) << prefixo;
    }
  }
}

}  // namespace
}  // namespace quv
