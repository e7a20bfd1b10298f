#pragma once

#include <string>
#include <vector>

// A small writer of JSON text: objects, lists, strings, whole numbers,
// true/false and null, written compactly in the order given. Strings must be
// UTF-8; quotes, backslashes and control characters are escaped.

namespace quv::cli {

class EscritorJson {
 public:
  void AbreObjeto();
  void FechaObjeto();
  void AbreLista();
  void FechaLista();

  // The key of the next value inside an object.
  void Chave(const std::string& nome);

  void Texto(const std::string& utf8);
  void Numero(long long numero);
  void Logico(bool valor);
  void Nulo();

  // The text written so far.
  const std::string& Resultado() const { return saida_; }

 private:
  // Writes the comma that separates a value from the one before it.
  void AntesDoValor();
  void Abre(char sinal);
  void Fecha(char sinal);

  std::string saida_;
  std::vector<bool> vazio_;  // per open container: nothing written in it yet
  bool depoisDaChave_ = false;
};

// The text between quotes, escaped for JSON.
std::string TextoJson(const std::string& utf8);

}  // namespace quv::cli
