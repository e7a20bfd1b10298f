/*
 * Generates the text of a fictitious extract and stores it, enciphered, in a zip archive.
 * TextoExtratoFicticio starts with an author M record. Then, for each establishment, it writes an
 * N record, an O record unless the extract is an adjustment one, and the requested P records.
 * FechaTextoExtrato closes the text, whose CRC ComCRCErrado can later alter. GravaArquivoExtrato
 * enciphers the text with CifraExtrato and adds it to the archive as a single member.
 */
#include "bench/extrato_ficticio.h"

#include <zip.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "base/literal_cp1252.h"
#include "bench/dados_ficticios.h"
#include "extrato/extrato_cifra.h"
#include "extrato/extrato_escrita.h"

namespace quv::bench {

namespace {

const char* const kBairros[] = {"CENTRO", "ASA NORTE", "SAVASSI", "BOA VIAGEM",
                                "MOINHOS DE VENTO"};
const char* const kMunicipios[] = {"BRASILIA", "BELO HORIZONTE", "RECIFE",
                                   "PORTO ALEGRE", "SAO PAULO"};
const char* const kUFs[] = {"DF", "MG", "PE", "RS", "SP"};

// Type and identifier of the i-th establishment.
std::pair<std::string, std::string> Identificador(long i) {
  // Every fifth establishment gets type "2" with "00" and twelve digits: i = 4 gives
  // "00510000000004"; the others get a CNPJ of type "1".
  if (i % 5 == 4) return {"2", "00" + Digitos(510000000000LL + i, 12)};
  return {"1", CNPJ(10000000 + i)};
}

std::string LinhaAutor(bool acerto) {
  // TPARQ is "2" for an adjustment extract and "1" otherwise; "  1" is appended after the
  // formatted record.
  return LinhaExtrato('M', CamposAutorExtrato(),
                      {{"TPARQ", acerto ? "2" : "1"},
                       {"TPIDENT", "1"},
                       {"IDENTIFICADOR", CNPJ(11222333)},
                       {"RAZAO", "CONTABILIDADE EXEMPLO LTDA"},
                       {"CPT", "032009"}}) +
         "  1";
}

std::string LinhaEstab(long i, const std::pair<std::string, std::string>& id) {
  return LinhaExtrato(
      'N', CamposEstabExtrato(true),
      {{"TIPO", id.first},
       {"IDENTIFICADOR", id.second},
       {"RAZAO", "COMERCIO EXEMPLO " + std::to_string(i + 1) + " LTDA"},
       {"BAIRRO", kBairros[i % 5]},
       {"MUNICIPIO", kMunicipios[i % 5]},
       {"CEP", Digitos(70000000 + i * 7 % 29999999, 8)},
       {"UF", kUFs[i % 5]},
       {"CODCNAE", "4711302"},
       {"DESCCNAE",
        "Comércio varejista de mercadorias em geral, com predominância de "_cp
        "produtos alimentícios - supermercados"_cp},
       {"MENSAGEM", "DECLARACAO PROCESSADA SEM PENDENCIAS"},
       {"DATAEMISS", "15/04/2009"}});
}

std::string LinhaDovra(long i, const std::pair<std::string, std::string>& id) {
  std::map<std::string, std::string> v = {{"TIPO", id.first},
                                          {"IDENTIFICADOR", id.second}};
  long admissoes[] = {i % 3, 2 + i % 4, i % 2, 0, i % 5 == 0 ? 1 : 0};
  // The last entry is a bool promoted to long: one death-type dismissal every seventh
  // establishment.
  long desligamentos[] = {1 + i % 3, 0, i % 4, i % 2, 0, 0, 0, i % 7 == 0};
  const char* colunasAdm[] = {"PRIMEMPREG", "REEMP", "CONTPRAZODETERM", "REINT",
                              "TRANSENTRADA"};
  const char* colunasDes[] = {
      "DISPSJCAUSA", "DISPCJCAUSA", "APEDIDO", "FIMCONTTRABPRAZODETERM",
      "TERCONTTRAB", "APOSENTADO",  "MORTE",   "TRANSSAIDA"};
  long totAdm = 0, totDes = 0, primeiro = 20 + i % 180;
  for (int k = 0; k < 5; ++k) {
    v[colunasAdm[k]] = std::to_string(admissoes[k]);
    totAdm += admissoes[k];
  }
  for (int k = 0; k < 8; ++k) {
    v[colunasDes[k]] = std::to_string(desligamentos[k]);
    totDes += desligamentos[k];
  }
  v["PRIMDIA"] = std::to_string(primeiro);
  v["TOTADM"] = std::to_string(totAdm);
  v["TOTDESL"] = std::to_string(totDes);
  // Dismissals add up to at most 8 and PRIMDIA is at least 20, so ULTDIA stays positive. For i = 0
  // it is 20 + 3 - 2 = 21.
  v["ULTDIA"] = std::to_string(primeiro + totAdm - totDes);
  return LinhaExtrato('O', CamposDovraExtrato(), v);
}

// The k-th P record of an establishment: months from February 2009 back.
std::string LinhaAcerto(long i, long k,
                        const std::pair<std::string, std::string>& id) {
  long mes = 2 - k;
  long ano = 2009;
  // Wraps the month back across years: k = 0 is 02/2009, k = 1 is 01/2009 and k = 2 is 12/2008.
  while (mes < 1) {
    mes += 12;
    --ano;
  }
  std::map<std::string, std::string> v = {
      {"TIPO", id.first},
      {"IDENTIFICADOR", id.second},
      {"CPTACERTO", Digitos(mes, 2) + std::to_string(ano)}};
  const char* colunas[] = {"ADMINC", "ADMALT", "ADMEXC",
                           "DESINC", "DESALT", "DESEXC"};
  for (int c = 0; c < 6; ++c)
    v[colunas[c]] = std::to_string((i + k + c * 3) % 4);
  return LinhaExtrato('P', CamposAcertoExtrato(), v);
}

}  // namespace

std::string TextoExtratoFicticio(const ParametrosExtrato& parametros) {
  // A negative acertosPorEstab means the default: three P records for adjustment extracts and none
  // otherwise.
  long acertos = parametros.acertosPorEstab >= 0 ? parametros.acertosPorEstab
                 : parametros.acerto             ? 3
                                                 : 0;
  std::vector<std::string> linhas = {LinhaAutor(parametros.acerto)};
  linhas.reserve(2 + parametros.estabelecimentos * (2 + acertos));
  for (long i = 0; i < parametros.estabelecimentos; ++i) {
    auto id = Identificador(i);
    linhas.push_back(LinhaEstab(i, id));
    // O records appear only when the extract is not an adjustment one.
    if (!parametros.acerto) linhas.push_back(LinhaDovra(i, id));
    for (long k = 0; k < acertos; ++k) linhas.push_back(LinhaAcerto(i, k, id));
  }
  return FechaTextoExtrato(std::move(linhas));
}

std::string ComCRCErrado(std::string texto) {
  // The CRC is the last five characters before the final line end.
  std::size_t fim = texto.find_last_not_of("\r\n");
  // An empty or all line-end text gives fim 0, and the replacement then goes at the start.
  fim = fim == std::string::npos ? 0 : fim + 1;
  std::size_t inicio = fim >= 5 ? fim - 5 : 0;
  long valor = std::atol(texto.substr(inicio, fim - inicio).c_str());
  // The new value is right-aligned in five characters: "  123" becomes "  124", and 65535 wraps to
  // "    0".
  std::string outro = std::to_string((valor + 1) % 65536);
  texto.replace(inicio, fim - inicio,
                std::string(5 - outro.size(), ' ') + outro);
  return texto;
}

bool GravaArquivoExtrato(const std::filesystem::path& destino,
                         const std::string& membro, const std::string& texto,
                         const ChaveExtrato& chave, std::string& erro) {
  // selado must outlive zip_close, because zip_source_buffer with freep 0 uses the buffer in place
  // until the archive is written.
  const std::string selado = CifraExtrato(texto, chave);
  int codigo = 0;
  // ZIP_TRUNCATE replaces any archive already at destino.
  zip_t* zip = zip_open(destino.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  if (zip == nullptr) {
    zip_error_t falha;
    zip_error_init_with_code(&falha, codigo);
    erro = zip_error_strerror(&falha);
    zip_error_fini(&falha);
    return false;
  }
  zip_source_t* fonte = zip_source_buffer(zip, selado.data(), selado.size(), 0);
  bool gravado = fonte != nullptr;
  if (gravado && zip_file_add(zip, membro.c_str(), fonte, 0) < 0) {
    // The archive did not take the source, so it is freed here.
    zip_source_free(fonte);
    gravado = false;
  }
  if (gravado && zip_close(zip) == 0) return true;
  erro = zip_strerror(zip);
  // zip_discard closes without writing, after the message has been read from the archive.
  zip_discard(zip);
  return false;
}

}  // namespace quv::bench
