/*
 * Reading takes each field through its binding table into a struct member (Le pads short lines
 * with blanks). Writing builds a blank line and places each member at its field through Escreve.
 */
#include "declaration/layout/layout.h"

#include <algorithm>
#include <cstring>

#include "declaration/layout/layout_ligacoes.h"

namespace quv {

std::string Le(std::string_view linha, Faixa faixa) {
  std::string valor(TrechoDe(linha, faixa));
  // A line ending inside the field still gives the full width: a 100-character line and a field at
  // 99 of width 5 give two characters and three blanks.
  valor.resize(faixa.largura, ' ');
  return valor;
}

void Escreve(std::string& linha, Faixa faixa, std::string_view valor) {
  if (faixa.largura == 0) return;
  std::size_t inicio = faixa.posicao - 1;
  // The line grows before the field's address is taken, since resizing may move its buffer.
  if (linha.size() < inicio + faixa.largura)
    linha.resize(inicio + faixa.largura, ' ');
  std::string_view ajustado = valor.substr(0, faixa.largura);
  char* campo = linha.data() + inicio;
  // The value may be a view into this very line.
  std::memmove(campo, ajustado.data(), ajustado.size());
  std::fill(campo + ajustado.size(), campo + faixa.largura, ' ');
}

RegistroA LeRegistroA(std::string_view linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesA);
}

RegistroB LeRegistroB(std::string_view linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesB);
}

RegistroMovimento LeMovimento(std::string_view linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesMovimento<std::string>);
}

RegistroZ LeRegistroZ(std::string_view linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesZ);
}

std::string MontaRegistroA(const RegistroA& registro, std::size_t tamanho) {
  // In the old layout the tag's width is zero, so Escreve writes nothing; in the current one
  // positions 2 to 6 hold no other field.
  std::string linha = MontaCampos(registro, tamanho, "A", kLigacoesA);
  Escreve(linha, FaixaDe(registro_a::kEtiqueta, tamanho),
          registro_a::kEtiquetaLayout);
  return linha;
}

std::string MontaRegistroB(const RegistroB& registro, std::size_t tamanho) {
  return MontaCampos(registro, tamanho, "B", kLigacoesB);
}

std::string MontaMovimento(const RegistroMovimento& registro,
                           std::size_t tamanho) {
  // The type comes from the record itself, so one routine writes both C and X.
  return MontaCampos(registro, tamanho, registro.tipoRegistro,
                     kLigacoesMovimento<std::string>);
}

std::string MontaRegistroZ(const RegistroZ& registro, std::size_t tamanho) {
  return MontaCampos(registro, tamanho, "Z", kLigacoesZ);
}

}  // namespace quv
