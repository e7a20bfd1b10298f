/*
 * Tests LeTabelaParadox, which reads Paradox .DB files into records of texts and numbers and skips
 * date-time fields. Tables are written by teste::EscreveTabelaParadox, whose header and block
 * layout the comments describe as pxlib's, and then read back. Many tests first change header or
 * block bytes with Poe16 and Poe32 and rewrite the file with Grava, to check where the reader
 * finds the first block and which mismatches it refuses. The fixture gives each test its own
 * folder and writes and reads TABELA.DB with the kCampos layout by default.
 */
#include "data/leitor_paradox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "data/paradox_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::CampoEscrito;
using teste::LinhaEscrita;

// Record of 28 bytes: row number 4, name 10, quantity 4, date 8, state 2.
const std::vector<CampoEscrito> kCampos = {{"NOME", CampoTexto(10)},
                                           {"QTD", CampoNumero()},
                                           {"DATA", CampoDataHora()},
                                           {"UF", CampoTexto(2)}};

// The same fields with a wider last text, for records of other lengths.
std::vector<CampoEscrito> CamposComFinal(std::size_t largura) {
  // Only the last text changes width, so the record length is 26 plus largura: 2 gives 28 bytes,
  // 60 gives 86 and 120 gives 146.
  std::vector<CampoEscrito> campos = kCampos;
  campos.back().campo.largura = largura;
  return campos;
}

std::vector<CampoParadox> Campos(const std::vector<CampoEscrito>& escritos) {
  std::vector<CampoParadox> campos;
  // The reader takes only the field descriptions, not the names the writer uses.
  for (const auto& campo : escritos) campos.push_back(campo.campo);
  return campos;
}

std::string Bytes(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

void Grava(const fs::path& arquivo, const std::string& bytes) {
  std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
}

// Little-endian: 3000 goes in as the byte 0xB8 followed by 0x0B.
void Poe16(std::string& bytes, std::size_t pos, unsigned valor) {
  bytes[pos] = static_cast<char>(valor & 0xFF);
  bytes[pos + 1] = static_cast<char>(valor >> 8 & 0xFF);
}

void Poe32(std::string& bytes, std::size_t pos, std::uint32_t valor) {
  // The low 16 bits go first, keeping the 32-bit value little-endian.
  Poe16(bytes, pos, valor & 0xFFFF);
  Poe16(bytes, pos + 2, valor >> 16);
}

// Where pxlib puts the first data block.
constexpr std::size_t kBloco1 = 2048;

// Reads the same little-endian order that Poe16 writes.
unsigned Le16(const std::string& bytes, std::size_t pos) {
  return static_cast<unsigned char>(bytes[pos]) |
         static_cast<unsigned char>(bytes[pos + 1]) << 8;
}

class ParadoxLeitor : public ::testing::Test {
 protected:
  fs::path Escreve(const std::vector<LinhaEscrita>& linhas,
                   const std::vector<CampoEscrito>& campos = kCampos) {
    fs::path arquivo = pasta_.caminho() / "TABELA.DB";
    EXPECT_TRUE(teste::EscreveTabelaParadox(arquivo, campos, linhas));
    return arquivo;
  }

  // Rows "R0", "R1", ... with quantity 7 times the row.
  fs::path EscreveMuitas(int quantas,
                         const std::vector<CampoEscrito>& campos = kCampos) {
    std::vector<LinhaEscrita> linhas;
    for (int i = 0; i < quantas; ++i)
      linhas.push_back({{"NOME", "R" + std::to_string(i)}, {"QTD", i * 7}});
    return Escreve(linhas, campos);
  }

  static LeituraParadox Le(const fs::path& arquivo,
                           const std::vector<CampoEscrito>& campos = kCampos) {
    // Passes the path as a string and the fields without their names.
    return LeTabelaParadox(arquivo.string(), Campos(campos));
  }

  teste::PastaTeste pasta_;
};

TEST_F(ParadoxLeitor, LeTextosNumerosEPulaADataHora) {
  LeituraParadox lida =
      Le(Escreve({{{"NOME", "CONSTRU\xC7\xC3O"},
                   {"QTD", 100},
                   {"DATA", 40000},
                   {"UF", "SP"}},
                  {{"NOME", "0123456789"}, {"QTD", 0}, {"UF", "R"}},
                  {}}));
  ASSERT_TRUE(lida.Lida()) << lida.erro;
  ASSERT_EQ(lida.registros.size(), 3u);
  // A date-time field reads as monostate whether or not it held a value.
  const std::vector<RegistroParadox> esperados = {
      {std::string("CONSTRU\xC7\xC3O"), std::int64_t{100}, std::monostate{},
       std::string("SP")},
      {std::string("0123456789"), std::int64_t{0}, std::monostate{},
       std::string("R")},
      {std::string(), std::int64_t{0}, std::monostate{}, std::string()}};
  EXPECT_EQ(lida.registros, esperados);
}

// pxlib stores a long big-endian with the sign bit flipped; reading its
// bytes in file order and clearing the top bit gives the value back.
TEST_F(ParadoxLeitor, NumerosGravadosPeloPxlib) {
  const std::int32_t numeros[] = {
      0, 1, 100, 255, 256, 65535, 65536, 16777216, 123456789, 2147483647};
  std::vector<LinhaEscrita> linhas;
  for (std::int32_t numero : numeros) linhas.push_back({{"QTD", numero}});
  LeituraParadox lida = Le(Escreve(linhas));
  ASSERT_TRUE(lida.Lida()) << lida.erro;
  ASSERT_EQ(lida.registros.size(), std::size(numeros));
  for (std::size_t i = 0; i < std::size(numeros); ++i)
    EXPECT_EQ(std::get<std::int64_t>(lida.registros[i][1]), numeros[i]);
}

TEST_F(ParadoxLeitor, TabelaSemRegistros) {
  LeituraParadox lida = Le(Escreve({}));
  EXPECT_TRUE(lida.Lida()) << lida.erro;
  EXPECT_TRUE(lida.registros.empty());
}

// pxlib writes a header of 2048 bytes and picks the block size by the
// record length: 2048 bytes up to 79, 3072 up to 139, 16384 beyond.
TEST_F(ParadoxLeitor, MuitosRegistrosEmVariosBlocos) {
  const struct {
    std::size_t larguraFinal;
    unsigned codigoBloco;
    unsigned blocos;
  } casos[] = {{2, 2, 7}, {60, 3, 15}, {120, 16, 5}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.larguraFinal);
    std::vector<CampoEscrito> campos = CamposComFinal(caso.larguraFinal);
    fs::path arquivo = EscreveMuitas(500, campos);
    std::string bytes = Bytes(arquivo);
    // Byte 5 of the header holds the block size code.
    ASSERT_EQ(static_cast<unsigned char>(bytes[5]), caso.codigoBloco);
    ASSERT_EQ(Le16(bytes, 12), caso.blocos);  // blocks in use
    LeituraParadox lida = Le(arquivo, campos);
    ASSERT_TRUE(lida.Lida()) << lida.erro;
    ASSERT_EQ(lida.registros.size(), 500u);
    for (int i = 0; i < 500; ++i) {
      EXPECT_EQ(std::get<std::string>(lida.registros[i][0]),
                "R" + std::to_string(i));
      EXPECT_EQ(std::get<std::int64_t>(lida.registros[i][1]), i * 7);
    }
  }
}

// The first block starts where the header ends, or one block into a file
// that does not record its header size.
TEST_F(ParadoxLeitor, InicioDoPrimeiroBloco) {
  const struct {
    const char* nome;
    std::function<void(std::string&)> altera;
  } casos[] = {
      {"cabecalho de 2048 e blocos de 1024", [](std::string& b) { b[5] = 1; }},
      {"tamanho do cabecalho zerado", [](std::string& b) { Poe16(b, 2, 0); }},
      {"cabecalho de dois blocos",
       [](std::string& b) {
         // 2048 filler bytes push the data to 4096, and the header size is changed to match.
         b.insert(kBloco1, std::string(2048, '\x55'));
         Poe16(b, 2, 4096);
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    fs::path arquivo = EscreveMuitas(3);
    std::string bytes = Bytes(arquivo);
    caso.altera(bytes);
    Grava(arquivo, bytes);
    LeituraParadox lida = Le(arquivo);
    ASSERT_TRUE(lida.Lida()) << lida.erro;
    ASSERT_EQ(lida.registros.size(), 3u);
    // The last row is checked, so a wrong start offset would show up there.
    EXPECT_EQ(std::get<std::string>(lida.registros[2][0]), "R2");
    EXPECT_EQ(std::get<std::int64_t>(lida.registros[2][1]), 14);
  }
}

TEST_F(ParadoxLeitor, RecusaArquivosQueNaoCombinamComOCabecalho) {
  // These are substrings the error must contain; two of the reasons are shared by several cases.
  const std::string contagem = "registros e os blocos";
  const std::string alemDoFim = "al\xE9m do fim";
  const struct {
    const char* nome;
    std::function<void(std::string&)> altera;
    std::string motivo;
  } casos[] = {
      {"truncado", [](std::string& b) { b.resize(b.size() - 100); }, alemDoFim},
      {"so parte do cabecalho", [](std::string& b) { b.resize(10); },
       "incompleto"},
      {"tamanho de registro zero", [](std::string& b) { Poe16(b, 0, 0); },
       "registro zero"},
      {"registro maior que o bloco", [](std::string& b) { Poe16(b, 0, 3000); },
       "maior que o bloco"},
      {"blocos alem do fim", [](std::string& b) { Poe16(b, 12, 50); },
       alemDoFim},
      {"nenhum bloco", [](std::string& b) { Poe16(b, 12, 0); }, contagem},
      {"um registro a mais", [](std::string& b) { Poe32(b, 6, 201); },
       contagem},
      {"um registro a menos", [](std::string& b) { Poe32(b, 6, 199); },
       contagem},
      {"contagem absurda", [](std::string& b) { Poe32(b, 6, 0xFFFFFFFF); },
       contagem},
      {"bloco com registros demais",
       [](std::string& b) { Poe16(b, kBloco1 + 4, 0x7FFF); },
       "mais registros do que cabem"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // With 200 rows, the counts 201 and 199 each miss by exactly one.
    fs::path arquivo = EscreveMuitas(200);
    std::string bytes = Bytes(arquivo);
    caso.altera(bytes);
    Grava(arquivo, bytes);
    LeituraParadox lida = Le(arquivo);
    EXPECT_FALSE(lida.Lida());
    // Every refusal must name the file and give its reason, and return no records.
    EXPECT_NE(lida.erro.find("TABELA.DB"), std::string::npos) << lida.erro;
    EXPECT_NE(lida.erro.find(caso.motivo), std::string::npos) << lida.erro;
    EXPECT_TRUE(lida.registros.empty());
  }
}

TEST_F(ParadoxLeitor, RecusaArquivoAusenteECamposMaioresQueORegistro) {
  LeituraParadox ausente = Le(pasta_.caminho() / "NADA.DB");
  // A missing file gives a not-found error and no records.
  EXPECT_NE(ausente.erro.find("n\xE3o encontrado"), std::string::npos);
  EXPECT_TRUE(ausente.registros.empty());

  std::vector<CampoParadox> campos = Campos(kCampos);
  campos.push_back(CampoTexto(1));  // one byte past the 28 of the record
  // The fields need 29 bytes while each record has 28, so the reader refuses before returning any
  // record.
  LeituraParadox largo = LeTabelaParadox(EscreveMuitas(3).string(), campos);
  EXPECT_NE(largo.erro.find("n\xE3o cabem"), std::string::npos);
  EXPECT_TRUE(largo.registros.empty());
}

}  // namespace
}  // namespace quv
