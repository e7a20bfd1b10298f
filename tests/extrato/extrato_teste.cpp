/*
 * Test fixtures for the extract: two fake keys, a zip writer driven by a list of members, and one
 * builder for each M, N, O and P record. Each record builder fills a map from column name to value
 * and passes it, with that record's field list, to LinhaExtrato. The fields each builder leaves
 * out are left for LinhaExtrato to fill.
 */
#include "extrato/extrato_teste.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "extrato/extrato_escrita.h"

namespace quv::teste {

// The two keys differ only in their last part, so a test can cipher with one and try to read with
// the other.
ChaveExtrato ChaveFalsa() { return {"000000", 1, 2}; }

ChaveExtrato OutraChaveFalsa() { return {"000000", 1, 3}; }

void GravaZipTeste(const std::filesystem::path& destino,
                   const std::vector<MembroTeste>& membros) {
  int codigo = 0;
  // ZIP_TRUNCATE replaces any archive already at `destino` instead of adding to it.
  zip_t* zip = zip_open(destino.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  // A failed ASSERT returns only from this helper, so callers see the failure through gtest's
  // fatal-failure state rather than through a return value.
  ASSERT_NE(zip, nullptr);
  for (const MembroTeste& membro : membros) {
    // With 0 as the last argument, libzip neither copies nor frees the buffer and reads it only
    // when zip_close runs, so each member's bytes must live until the close below, which they do.
    zip_source_t* fonte =
        zip_source_buffer(zip, membro.bytes.data(), membro.bytes.size(), 0);
    zip_int64_t indice = zip_file_add(zip, membro.nome.c_str(), fonte, 0);
    ASSERT_GE(indice, 0) << zip_strerror(zip);
    // Encrypted members get AES-256 with a fixed test password, which the intake cannot know.
    if (membro.cifradoZip) {
      ASSERT_EQ(zip_file_set_encryption(zip, static_cast<zip_uint64_t>(indice),
                                        ZIP_EM_AES_256, "senha-de-teste"),
                0)
          << zip_strerror(zip);
    }
  }
  // libzip writes the archive only here, so write errors for any member surface at this call.
  ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

std::string LinhaM(char tpArq, char layout) {
  std::string linha = LinhaExtrato('M', CamposAutorExtrato(),
                                   {{"TPARQ", std::string(1, tpArq)},
                                    {"TPIDENT", "1"},
                                    {"IDENTIFICADOR", "11222333000181"},
                                    {"RAZAO", "AUTORIZADA DE TESTE LTDA"},
                                    {"CPT", "032009"}});
  // With `layout` '\0' the line ends at the last author field; otherwise two spaces and the flag
  // are appended, e.g. '1' adds "  1".
  if (layout != '\0') linha += std::string("  ") + layout;
  return linha;
}

std::string LinhaN(const std::string& id, bool longo) {
  // The CNAE code follows the layout: seven digits for the long one, five for the short.
  return LinhaExtrato('N', CamposEstabExtrato(longo),
                      {{"TIPO", "1"},
                       {"IDENTIFICADOR", id},
                       {"RAZAO", "ESTABELECIMENTO " + id},
                       {"BAIRRO", "CENTRO"},
                       {"MUNICIPIO", "BRASILIA"},
                       {"CEP", "70000000"},
                       {"UF", "DF"},
                       {"CODCNAE", longo ? "4711302" : "52116"},
                       {"DESCCNAE", "COMERCIO VAREJISTA"},
                       {"MENSAGEM", "PROCESSADO"},
                       {"DATAEMISS", "15/04/2009"}});
}

std::string LinhaO(const std::string& id) {
  std::map<std::string, std::string> valores = {{"TIPO", "1"},
                                                {"IDENTIFICADOR", id}};
  // Counts are numbered in the order of CamposDovraExtrato, only over fields marked `contagem`, so
  // the first such field gets "1" and the second "2".
  int contagem = 1;
  for (const CampoExtrato& campo : CamposDovraExtrato())
    if (campo.contagem) valores[campo.coluna] = std::to_string(contagem++);
  return LinhaExtrato('O', CamposDovraExtrato(), valores);
}

std::string LinhaP(const std::string& id, const std::string& mes,
                   const std::vector<int>& contagens) {
  std::map<std::string, std::string> valores = {
      {"TIPO", "1"}, {"IDENTIFICADOR", id}, {"CPTACERTO", mes}};
  const char* colunas[] = {"ADMINC", "ADMALT", "ADMEXC",
                           "DESINC", "DESALT", "DESEXC"};
  // `contagens.at` throws std::out_of_range if fewer than six counts are given; counts past the
  // sixth are ignored. Order follows `colunas`: three ADM counts, then three DES counts.
  for (std::size_t i = 0; i < 6; ++i)
    valores[colunas[i]] = std::to_string(contagens.at(i));
  return LinhaExtrato('P', CamposAcertoExtrato(), valores);
}

}  // namespace quv::teste
