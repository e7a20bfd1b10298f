/*
 * Builds compact JSON text. TextoJson quotes and escapes one string, and EscritorJson appends each
 * token to saida_. Before every value, container or key, AntesDoValor uses vazio_, one flag per
 * open container, to decide on a separating comma, and it writes none once, right after a key.
 * Callers must close each container they open and put a Chave before each value inside an object;
 * the writer does not check either rule.
 */
#include "cli/json.h"

#include <cstdio>

namespace quv::cli {

std::string TextoJson(const std::string& utf8) {
  std::string saida = "\"";
  // Bytes are read as unsigned so UTF-8 bytes of 0x80 and above pass the range test below
  // unchanged.
  for (unsigned char c : utf8) {
    switch (c) {
      case '"':
        saida += "\\\"";
        break;
      case '\\':
        saida += "\\\\";
        break;
      case '\n':
        saida += "\\n";
        break;
      case '\r':
        saida += "\\r";
        break;
      case '\t':
        saida += "\\t";
        break;
      case '\b':
        saida += "\\b";
        break;
      case '\f':
        saida += "\\f";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          saida += escape;
        } else {
          saida += static_cast<char>(c);
        }
    }
  }
  return saida + "\"";
}

void EscritorJson::AntesDoValor() {
  // A value right after its key takes no comma, and the flag is consumed so the next item is
  // handled normally.
  if (depoisDaChave_) {
    depoisDaChave_ = false;
    return;
  }
  if (!vazio_.empty()) {
    // The first item in a container gets no comma and later ones do, e.g. Numero(1) then Numero(2)
    // inside a list give [1,2].
    if (!vazio_.back()) saida_ += ',';
    vazio_.back() = false;
  }
}

void EscritorJson::Abre(char sinal) {
  AntesDoValor();
  saida_ += sinal;
  vazio_.push_back(true);
}

void EscritorJson::Fecha(char sinal) {
  // Closing needs no comma; the parent's flag was already cleared when this container was opened
  // in it.
  saida_ += sinal;
  vazio_.pop_back();
}

void EscritorJson::AbreObjeto() { Abre('{'); }
void EscritorJson::FechaObjeto() { Fecha('}'); }
void EscritorJson::AbreLista() { Abre('['); }
void EscritorJson::FechaLista() { Fecha(']'); }

void EscritorJson::Chave(const std::string& nome) {
  AntesDoValor();
  saida_ += TextoJson(nome) + ':';
  depoisDaChave_ = true;
}

void EscritorJson::Texto(const std::string& utf8) {
  AntesDoValor();
  saida_ += TextoJson(utf8);
}

void EscritorJson::Numero(long long numero) {
  AntesDoValor();
  saida_ += std::to_string(numero);
}

void EscritorJson::Logico(bool valor) {
  AntesDoValor();
  saida_ += valor ? "true" : "false";
}

void EscritorJson::Nulo() {
  AntesDoValor();
  saida_ += "null";
}

}  // namespace quv::cli
