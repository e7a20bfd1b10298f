/*
 * Builds Paradox table files with pxlib, and disposable temporary folders, for tests.
 * EscreveTabelaParadox does the main work. It creates a non-indexed table whose first field is a
 * four-byte row number, then lays each row's values at consecutive offsets in one zeroed record
 * buffer and writes it. The Campos* functions give the column layouts of five tables.
 * EscreveBaseAnterior writes all five into a folder with one sample row each, picking the worker
 * layouts from the numeric version it is given.
 */
#include "data/paradox_teste.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>

extern "C" {
#include <paradox.h>
}

namespace quv::teste {

namespace {

// Width in bytes of the row-number field that leads every record; it is both that field's declared
// size and the offset where the first caller field starts.
constexpr int kLarguraNumeroLinha = 4;

// A pxlib document, closed (when its file was created) and freed at the end.
struct Documento {
  // PX_new can give null; EscreveTabelaParadox checks for it before use, and the destructor then
  // skips PX_delete.
  pxdoc_t* doc = PX_new();
  // Set only after PX_create_file succeeds, so a file that was never opened is never closed.
  bool criado = false;
  ~Documento() {
    if (criado) PX_close(doc);
    if (doc != nullptr) PX_delete(doc);
  }
};

// Maps the test field types to pxlib type codes; the return after the switch covers values outside
// the three enumerators.
char TipoPxlib(TipoCampoParadox tipo) {
  switch (tipo) {
    case TipoCampoParadox::Texto:
      return pxfAlpha;
    case TipoCampoParadox::Numero:
      return pxfLong;
    case TipoCampoParadox::DataHora:
      return pxfTimestamp;
  }
  return pxfAlpha;
}

// The field array in pxlib's memory, which the document frees.
pxfield_t* CamposPxlib(pxdoc_t* doc, const std::vector<CampoEscrito>& campos) {
  // One slot more than the caller's fields, for the leading NUMERO field; the field names are
  // duplicated with PX_strdup into the document's memory as well.
  auto* f = static_cast<pxfield_t*>(
      doc->malloc(doc, (campos.size() + 1) * sizeof(pxfield_t), "campos"));
  f[0] = {PX_strdup(doc, "NUMERO"), pxfLong, kLarguraNumeroLinha, 0};
  for (std::size_t i = 0; i < campos.size(); ++i)
    f[i + 1] = {PX_strdup(doc, campos[i].nome.c_str()),
                TipoPxlib(campos[i].campo.tipo),
                static_cast<int>(campos[i].campo.largura), 0};
  return f;
}

// A string is written as text whatever the field type; an integer goes in as a double for a
// date-time field and as a long for any other field, text fields included.
void PoeValor(pxdoc_t* doc, char* destino, const CampoParadox& campo,
              const ValorEscrito& valor) {
  int largura = static_cast<int>(campo.largura);
  if (auto* texto = std::get_if<std::string>(&valor)) {
    // The copy gives pxlib a non-const char pointer without touching the row's value.
    std::string copia = *texto;
    PX_put_data_alpha(doc, destino, largura, copia.data());
  } else if (campo.tipo == TipoCampoParadox::DataHora) {
    PX_put_data_double(doc, destino, largura, std::get<std::int32_t>(valor));
  } else {
    PX_put_data_long(doc, destino, largura, std::get<std::int32_t>(valor));
  }
}

// Shorthands for a text field of the given width and a number field, to keep the layouts below
// short.
CampoEscrito T(const char* nome, std::size_t largura) {
  return {nome, CampoTexto(largura)};
}
CampoEscrito N(const char* nome) { return {nome, CampoNumero()}; }

// The worker columns shared by the movement and adjustment layouts; Cbo2000 goes right after CBO
// only when asked, shifting every later field by six bytes.
std::vector<CampoEscrito> CamposTrabalhador(bool comCbo2000) {
  std::vector<CampoEscrito> campos = {T("COMPETENCIA", 6),
                                      T("TIPOIDENTIFICADOR", 1),
                                      T("IDENTIFICADOR", 14),
                                      T("PISPASEP", 11),
                                      T("NOME", 40),
                                      T("SEXO", 1),
                                      T("DATANASCIMENTO", 8),
                                      T("GRAUINSTRUCAO", 1),
                                      T("CBO", 5)};
  if (comCbo2000) campos.push_back(T("Cbo2000", 6));
  for (const CampoEscrito& campo :
       {T("REMUNERACAO", 10), T("HORATRAB", 2), T("DATAADMISSAO", 8),
        T("CTPS", 8), T("SERIECTPS", 4), T("TIPOMOV", 2), T("DIADESL", 2),
        T("RACACOR", 1), T("DEFFISICO", 1)})
    campos.push_back(campo);
  return campos;
}

}  // namespace

PastaTeste::PastaTeste() {
  // The process id keeps parallel test processes apart and the counter keeps folders of one
  // process apart, e.g. the third folder of process 500 is quvparadox-500-2; a leftover of an
  // earlier run with the same name is removed first.
  static std::atomic<int> contador{0};
  caminho_ = std::filesystem::temp_directory_path() /
             ("quvparadox-" + std::to_string(getpid()) + "-" +
              std::to_string(contador++));
  std::filesystem::remove_all(caminho_);
  std::filesystem::create_directories(caminho_);
}

PastaTeste::~PastaTeste() {
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::error_code erro;
  std::filesystem::remove_all(caminho_, erro);
}

bool EscreveTabelaParadox(const std::filesystem::path& arquivo,
                          const std::vector<CampoEscrito>& campos,
                          const std::vector<LinhaEscrita>& linhas) {
  Documento documento;
  pxdoc_t* doc = documento.doc;
  // Returns false without touching the disk if pxlib gave no document.
  if (doc == nullptr) return false;
  // The field count includes the NUMERO field that CamposPxlib puts first.
  if (PX_create_file(doc, CamposPxlib(doc, campos),
                     static_cast<int>(campos.size() + 1),
                     arquivo.string().c_str(), pxfFileTypNonIndexDB) < 0)
    return false;
  documento.criado = true;
  // One buffer of the table's record size is reused for every row.
  std::vector<char> registro(PX_get_recordsize(doc));
  for (std::size_t n = 0; n < linhas.size(); ++n) {
    // Zeroing on each row keeps the previous row's values out of fields this row omits.
    std::fill(registro.begin(), registro.end(), 0);
    // Rows are numbered from 1 in the leading field.
    PX_put_data_long(doc, registro.data(), kLarguraNumeroLinha,
                     static_cast<int>(n + 1));
    char* destino = registro.data() + kLarguraNumeroLinha;
    // Offsets advance by each field's width whether or not the row has a value, so in the
    // establishment layout TIPOIDENTIFICADOR sits at 4, IDENTIFICADOR at 5 and RAZAOSOCIAL at 19;
    // row keys with no matching field are ignored.
    for (const CampoEscrito& campo : campos) {
      auto valor = linhas[n].find(campo.nome);
      if (valor != linhas[n].end())
        PoeValor(doc, destino, campo.campo, valor->second);
      destino += campo.campo.largura;
    }
    // A failed write ends the table at once; the Documento still closes the file.
    if (PX_put_record(doc, registro.data()) < 0) return false;
  }
  return true;
}

std::vector<CampoEscrito> CamposQuvD00Anterior() {
  return {T("Versao", 3),
          T("Salario", 9),
          T("Competencia", 6),
          T("TpIdent", 1),
          T("Identificador", 14),
          T("Alteracao", 1),
          T("RazaoSoc", 40),
          T("Endereco", 40),
          T("Cep", 8),
          T("Uf", 2),
          T("DDD", 4),
          T("Telefone", 8),
          T("Ramal", 5),
          {"DataCad", CampoDataHora()},
          T("Contato", 40),
          T("E_Mail", 50),
          N("GerouArquivo")};
}

std::vector<CampoEscrito> CamposEstabelecimentoAnterior() {
  return {T("TIPOIDENTIFICADOR", 1),
          T("IDENTIFICADOR", 14),
          T("RAZAOSOCIAL", 40),
          T("ENDERECO", 40),
          T("BAIRRO", 20),
          T("CEP", 8),
          T("UF", 2),
          T("CNAE", 5),
          T("MICROEMPRESA", 1)};
}

std::vector<CampoEscrito> CamposEstoqueAnterior() {
  return {T("COMPETENCIA", 6),    T("TIPOIDENTIFICADOR", 1),
          T("IDENTIFICADOR", 14), N("ESTOQUEINICIAL"),
          N("TOTALADM"),          N("TOTALDESL"),
          T("PRIMEIRADECLA", 1),  T("ALTERACAO", 1)};
}

std::vector<CampoEscrito> CamposMovimentoAnterior(bool comCbo2000) {
  std::vector<CampoEscrito> campos = CamposTrabalhador(comCbo2000);
  for (const CampoEscrito& campo :
       {T("APRENDIZ", 1), T("UFCTPS", 2), T("TPDEFFISICO", 1)})
    campos.push_back(campo);
  return campos;
}

std::vector<CampoEscrito> CamposAcertoAnterior(bool comCbo2000) {
  std::vector<CampoEscrito> campos = CamposTrabalhador(comCbo2000);
  for (const CampoEscrito& campo :
       {T("ATUALIZACAO", 1), T("COMPTDECL", 6), T("APRENDIZ", 1),
        T("UFCTPS", 2), T("TPDEFFISICO", 1)})
    campos.push_back(campo);
  return campos;
}

bool EscreveBaseAnterior(const std::filesystem::path& pasta,
                         const std::string& versao) {
  // std::stoi throws on a version with no leading digits; "206" gives the worker layouts without
  // Cbo2000, "207" and above give them with it.
  bool comCbo2000 = std::stoi(versao) >= 207;
  // One row serves both establishment tables and, extended, the worker tables, since keys such as
  // COMPETENCIA that a layout lacks are skipped when writing.
  LinhaEscrita estabelecimento = {{"COMPETENCIA", "200901"},
                                  {"TIPOIDENTIFICADOR", "1"},
                                  {"IDENTIFICADOR", "11222333000181"},
                                  {"RAZAOSOCIAL", "EMPRESA ANTIGA"}};
  LinhaEscrita trabalhador = estabelecimento;
  trabalhador.insert({{"PISPASEP", "12345678901"},
                      {"NOME", "JOSE DA SILVA"},
                      {"TIPOMOV", "10"}});
  // The chain stops at the first table that fails, leaving the files already written in the
  // folder.
  return EscreveTabelaParadox(pasta / "QUVD00.DB", CamposQuvD00Anterior(),
                              {{{"Versao", versao},
                                {"Competencia", "200901"},
                                {"RazaoSoc", "DECLARANTE ANTIGO"}}}) &&
         EscreveTabelaParadox(pasta / "QUVESTABCAD.DB",
                              CamposEstabelecimentoAnterior(),
                              {estabelecimento}) &&
         EscreveTabelaParadox(pasta / "QUVESTABESTQ.DB",
                              CamposEstoqueAnterior(), {estabelecimento}) &&
         EscreveTabelaParadox(pasta / "QUVMOVCAD.DB",
                              CamposMovimentoAnterior(comCbo2000),
                              {trabalhador}) &&
         EscreveTabelaParadox(pasta / "QUVCADACERTO.DB",
                              CamposAcertoAnterior(comCbo2000), {trabalhador});
}

}  // namespace quv::teste
