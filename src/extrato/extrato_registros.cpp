/*
 * Holds the fixed-position field tables of the extract's records M, N (long and short), O and P,
 * and hands them out as spans. It also has three helpers: one cuts a field out of a line, one
 * splits a text into lines and one computes the CRC of those lines. The output of LinhasExtrato is
 * what CRCExtrato expects as input, and the fields of each of those lines are read with
 * CampoDaLinha.
 */
#include "extrato/extrato_registros.h"

#include <algorithm>

#include "rules/crc16.h"

namespace quv {

namespace {

// Number of characters cut from the end of the last line before it enters the CRC.
constexpr std::size_t kLarguraCRC = 5;

constexpr CampoExtrato kAutor[] = {
    {"TPARQ", 2, 1, false},          {"TPIDENT", 3, 1, false},
    {"IDENTIFICADOR", 4, 14, false}, {"RAZAO", 18, 40, false},
    {"CPT", 58, 6, false},
};

// The two layouts of record N share positions 1-106.
constexpr CampoExtrato kEstabLongo[] = {
    {"TIPO", 2, 1, false},         {"IDENTIFICADOR", 3, 14, false},
    {"RAZAO", 17, 40, false},      {"BAIRRO", 57, 20, false},
    {"MUNICIPIO", 77, 20, false},  {"CEP", 97, 8, false},
    {"UF", 105, 2, false},         {"CODCNAE", 107, 7, false},
    {"DESCCNAE", 114, 120, false}, {"MENSAGEM", 234, 60, false},
    {"DATAEMISS", 294, 10, false},
};

// Matches the long layout up to UF and differs from position 107 on: CODCNAE has 5 characters and
// DESCCNAE 43, so MENSAGEM starts at 155 instead of 234 and DATAEMISS ends at 224 instead of 303.
constexpr CampoExtrato kEstabCurto[] = {
    {"TIPO", 2, 1, false},         {"IDENTIFICADOR", 3, 14, false},
    {"RAZAO", 17, 40, false},      {"BAIRRO", 57, 20, false},
    {"MUNICIPIO", 77, 20, false},  {"CEP", 97, 8, false},
    {"UF", 105, 2, false},         {"CODCNAE", 107, 5, false},
    {"DESCCNAE", 112, 43, false},  {"MENSAGEM", 155, 60, false},
    {"DATAEMISS", 215, 10, false},
};

// The seventeen counts are contiguous 5-character fields from 17 to 101. Each is flagged as a
// count, so it goes into an integer column.
constexpr CampoExtrato kDovra[] = {
    {"TIPO", 2, 1, false},
    {"IDENTIFICADOR", 3, 14, false},
    {"PRIMDIA", 17, 5, true},
    {"PRIMEMPREG", 22, 5, true},
    {"REEMP", 27, 5, true},
    {"CONTPRAZODETERM", 32, 5, true},
    {"REINT", 37, 5, true},
    {"TRANSENTRADA", 42, 5, true},
    {"TOTADM", 47, 5, true},
    {"DISPSJCAUSA", 52, 5, true},
    {"DISPCJCAUSA", 57, 5, true},
    {"APEDIDO", 62, 5, true},
    {"FIMCONTTRABPRAZODETERM", 67, 5, true},
    {"TERCONTTRAB", 72, 5, true},
    {"APOSENTADO", 77, 5, true},
    {"MORTE", 82, 5, true},
    {"TRANSSAIDA", 87, 5, true},
    {"TOTDESL", 92, 5, true},
    {"ULTDIA", 97, 5, true},
};

// CPTACERTO takes 6 characters at 17. The six counts that follow are 4 characters each and cover
// positions 23 to 46.
constexpr CampoExtrato kAcerto[] = {
    {"TIPO", 2, 1, false},       {"IDENTIFICADOR", 3, 14, false},
    {"CPTACERTO", 17, 6, false}, {"ADMINC", 23, 4, true},
    {"ADMALT", 27, 4, true},     {"ADMEXC", 31, 4, true},
    {"DESINC", 35, 4, true},     {"DESALT", 39, 4, true},
    {"DESEXC", 43, 4, true},
};

}  // namespace

std::span<const CampoExtrato> CamposAutorExtrato() { return kAutor; }

// The caller picks the layout from the flag at kPosicaoLayoutExtrato of the preceding M record.
std::span<const CampoExtrato> CamposEstabExtrato(bool longo) {
  if (longo) return kEstabLongo;
  return kEstabCurto;
}

std::span<const CampoExtrato> CamposDovraExtrato() { return kDovra; }

std::span<const CampoExtrato> CamposAcertoExtrato() { return kAcerto; }

std::string_view CampoDaLinha(std::string_view linha,
                              const CampoExtrato& campo) {
  // A field that starts past the end is empty, and substr shortens one that runs past it. With a
  // 100-character line, UF (105) is empty and CEP (97, width 8) yields the 4 characters 97 to 100.
  if (campo.inicio > linha.size()) return {};
  return linha.substr(campo.inicio - 1, campo.largura);
}

// Walks the text from one CR or LF to the next. A CR LF pair counts as a single end. Empty lines
// are dropped, except the first line and one trailing empty line. Example: "A\r\n\r\nB\n" gives
// ["A","B"], while "A\n\n" gives ["A",""]. An empty text gives no lines at all.
std::vector<std::string_view> LinhasExtrato(std::string_view texto) {
  std::vector<std::string_view> linhas;
  bool ultimaVazia = false;
  for (std::size_t inicio = 0; inicio < texto.size();) {
    std::size_t fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string_view linha = texto.substr(inicio, fim - inicio);
    // The first line is kept even when it is empty, so a text starting with a line end still has a
    // first line.
    const bool guardada = !linha.empty() || inicio == 0;
    if (guardada) linhas.push_back(linha);
    ultimaVazia = !guardada;
    // The extra check on fim + 1 also covers the case where no line end was found (fim equals the
    // size).
    if (fim + 1 < texto.size() && texto[fim] == '\r' && texto[fim + 1] == '\n')
      ++fim;
    inicio = fim + 1;
  }
  // A single empty line stands for the whole trailing run of empty lines, however long that run
  // is.
  if (ultimaVazia) linhas.emplace_back();
  return linhas;
}

// Chains AtualizaCRC16 over the lines, starting from 0, with no line-end bytes. The min makes a
// last line shorter than five characters contribute nothing. The result is plain decimal text with
// no padding, and an empty vector gives "0".
std::string CRCExtrato(const std::vector<std::string_view>& linhas) {
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    std::string_view linha = linhas[i];
    if (i + 1 == linhas.size())
      linha.remove_suffix(std::min(linha.size(), kLarguraCRC));
    crc = AtualizaCRC16(linha.data(), linha.size(), crc);
  }
  return std::to_string(crc);
}

}  // namespace quv
