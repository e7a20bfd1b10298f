/*
 * Turns a CSV file's bytes into a TabelaCSV. Decodifica brings them to Windows-1252 and records
 * the encoding, then Binario and Separador reject text with control bytes or no separator. The
 * Leitor class walks the text one record at a time, keeping the file line each record starts on.
 * Blank records are dropped, and the first non-blank one becomes the header. LinhaEmCSV does the
 * reverse for one row.
 */
#include "base/leitor_csv.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"

namespace quv {

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// The text in Windows-1252 and the encoding it came in.
std::string Decodifica(std::string_view bytes, CodificacaoCSV& codificacao) {
  if (bytes.starts_with(kMarcaUtf8)) {
    codificacao = CodificacaoCSV::Utf8ComMarca;
    return Utf8ParaCp1252(bytes.substr(kMarcaUtf8.size()));
  }
  // When the exact conversion gives nothing, the bytes are kept unchanged and taken as
  // Windows-1252.
  if (auto texto = Utf8ParaCp1252Exato(bytes)) {
    codificacao = CodificacaoCSV::Utf8;
    return *texto;
  }
  codificacao = CodificacaoCSV::Cp1252;
  return std::string(bytes);
}

bool Binario(std::string_view texto) {
  for (char c : texto) {
    auto byte = static_cast<unsigned char>(c);
    // Tab and the two line breaks are the only control bytes allowed; the zero bytes of a UTF-16
    // file, for one, fail here.
    if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') return true;
  }
  return false;
}

// The separator the first line uses most outside quotes, or 0.
char Separador(std::string_view texto) {
  std::size_t pontoEVirgula = 0, virgula = 0;
  bool aspas = false;
  for (char c : texto) {
    // A quote flips the state, so "a;b",c counts one comma and no semicolon.
    if (c == '"') aspas = !aspas;
    if (aspas) continue;
    if (c == '\n' || c == '\r') {
      // Lines without a separator outside quotes are passed over; the first line holding one
      // decides.
      if (pontoEVirgula + virgula > 0) break;
      continue;
    }
    pontoEVirgula += c == ';';
    virgula += c == ',';
  }
  if (pontoEVirgula == 0 && virgula == 0) return 0;
  // A tie goes to ';', e.g. a;b,c gives ';'.
  return pontoEVirgula >= virgula ? ';' : ',';
}

// Walks the text one record at a time.
class Leitor {
 public:
  Leitor(std::string_view texto, char separador)
      : texto_(texto), separador_(separador) {}

  bool Fim() const { return i_ >= texto_.size(); }
  std::size_t Linha() const { return linha_; }

  // Reads one record; false when a quote is left open.
  bool Le(std::vector<std::string>& celulas) {
    // Starting with one empty cell makes an empty record one empty cell, and "a;" two cells.
    celulas.assign(1, std::string());
    while (i_ < texto_.size()) {
      char c = texto_[i_];
      if (c == '\r' || c == '\n') {
        FimDeLinha();
        return true;
      }
      ++i_;
      if (c == separador_) {
        celulas.emplace_back();
      } else if (c == '"' && celulas.back().empty()) {
        if (!LeAspas(celulas.back())) return false;
      } else {
        celulas.back() += c;
      }
    }
    return true;
  }

 private:
  void FimDeLinha() {
    if (texto_[i_] == '\r' && i_ + 1 < texto_.size() && texto_[i_ + 1] == '\n')
      ++i_;
    ++i_;
    ++linha_;
  }

  bool LeAspas(std::string& celula) {
    while (i_ < texto_.size()) {
      char c = texto_[i_++];
      // Line breaks inside quotes still advance the count, so the numbers of later records match
      // the file.
      if (c == '\n') ++linha_;
      if (c != '"') {
        celula += c;
      } else if (i_ < texto_.size() && texto_[i_] == '"') {
        celula += '"';
        ++i_;
      } else {
        return true;
      }
    }
    return false;
  }

  std::string_view texto_;
  char separador_;
  std::size_t i_ = 0;
  std::size_t linha_ = 1;
};

bool EmBranco(const std::vector<std::string>& celulas) {
  for (const auto& celula : celulas)
    if (celula.find_first_not_of(" \t") != std::string::npos) return false;
  return true;
}

}  // namespace

std::string LeTabelaCSV(std::string_view bytes, std::size_t maximoLinhas,
                        TabelaCSV& tabela) {
  tabela = TabelaCSV{};
  std::string texto = Decodifica(bytes, tabela.codificacao);
  if (Binario(texto))
    return "O arquivo não é um arquivo CSV: contém caracteres que não são "_cp
           "texto."_cp;
  if (texto.find_first_not_of(" \t\r\n") == std::string::npos)
    return "O arquivo está vazio."_cp;
  tabela.separador = Separador(texto);
  if (tabela.separador == 0)
    return "O arquivo não é um arquivo CSV: a primeira linha não tem "_cp
           "colunas separadas por \";\" ou \",\"."_cp;
  Leitor leitor(texto, tabela.separador);
  std::vector<std::string> celulas;
  while (!leitor.Fim()) {
    // Taken before reading, so a record spanning several lines carries the number of its first.
    std::size_t numero = leitor.Linha();
    if (!leitor.Le(celulas))
      return "O arquivo não é um arquivo CSV: aspas abertas na linha "_cp +
             std::to_string(numero) + " não são fechadas."_cp;
    if (EmBranco(celulas)) continue;
    if (tabela.cabecalho.empty()) {
      tabela.cabecalho = std::move(celulas);
      continue;
    }
    // Checked before adding, so exactly maximoLinhas rows pass and one more fails.
    if (tabela.linhas.size() == maximoLinhas)
      return "O arquivo tem mais de "_cp + std::to_string(maximoLinhas) +
             " linhas de dados; divida-o em arquivos menores."_cp;
    tabela.linhas.push_back({numero, std::move(celulas)});
  }
  if (tabela.cabecalho.empty())
    return "O arquivo não tem cabeçalho: só há linhas em branco."_cp;
  return {};
}

std::string LinhaEmCSV(const std::vector<std::string>& celulas,
                       char separador) {
  std::string linha;
  for (std::size_t i = 0; i < celulas.size(); ++i) {
    if (i > 0) linha += separador;
    const std::string& celula = celulas[i];
    // Only a quote, a line break or the separator forces quoting; with ';' the cell ab"c becomes
    // "ab""c".
    if (celula.find_first_of(std::string("\"\r\n") + separador) ==
        std::string::npos) {
      linha += celula;
      continue;
    }
    linha += '"';
    for (char c : celula) {
      if (c == '"') linha += '"';
      linha += c;
    }
    linha += '"';
  }
  return linha;
}

}  // namespace quv
