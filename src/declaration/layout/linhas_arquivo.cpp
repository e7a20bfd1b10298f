/*
 * Builds and edits the lines that a LinhasArquivo owns. A line that reaches the record length
 * stays a pointer into the taken-over read buffer, cut to that length. A shorter line is fitted by
 * AjustaTamanho and stored in copias_. Troca writes in place when the length matches and otherwise
 * points the line at a new copy. The merging constructor keeps the origins' buffers and copies
 * alive while dropping their own line lists.
 */
#include "declaration/layout/linhas_arquivo.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/em_paralelo.h"

namespace quv {

// Moving the unique_ptr moves no characters, so the views in leitura.linhas still point into what
// is now conteudo_. For example, with tamanho 240 a 250-character line becomes its first 240
// characters in place, while a 200-character line is fitted into a copy.
LinhasArquivo::LinhasArquivo(LeituraDeclaracao leitura, std::size_t tamanho)
    : conteudo_(std::move(leitura.conteudo)) {
  linhas_.reserve(leitura.linhas.size());
  for (std::string_view lida : leitura.linhas) {
    // The views are into the buffer now held here, which is writable.
    linhas_.push_back(
        lida.size() >= tamanho
            ? LinhaArquivo(const_cast<char*>(lida.data()), tamanho)
            : Copia(AjustaTamanho(lida, tamanho)));
  }
  // Each line is prepared apart from the others: a large file's two halves
  // are prepared at once.
  constexpr std::size_t kLinhasPorMetade = 16384;
  // Each call prepares only the lines from inicio up to fim, so the two ranges never touch the
  // same LinhaArquivo.
  EmDuasMetades(linhas_.size(), kLinhasPorMetade,
                [this](std::size_t inicio, std::size_t fim) {
                  for (std::size_t i = inicio; i < fim; ++i)
                    PreparaLinha(linhas_[i]);
                });
}

// Every text goes through push_back, so these lines lie only in copias_ and conteudo_ stays empty.
LinhasArquivo::LinhasArquivo(const std::vector<std::string>& textos) {
  linhas_.reserve(textos.size());
  for (const std::string& texto : textos) push_back(texto);
}

LinhasArquivo::LinhasArquivo(std::unique_ptr<char[]> conteudo,
                             std::vector<LinhaArquivo> linhas)
    : conteudo_(std::move(conteudo)), linhas_(std::move(linhas)) {}

// Moving a vector, unique_ptr or deque moves no characters, so `linhas` still points into the
// origins' storage once the origins are held here.
LinhasArquivo::LinhasArquivo(std::vector<LinhasArquivo> origens,
                             std::vector<LinhaArquivo> linhas)
    : origens_(std::move(origens)), linhas_(std::move(linhas)) {
  for (LinhasArquivo& origem : origens_) origem.EsqueceLinhas();
}

void LinhasArquivo::push_back(std::string_view texto) {
  linhas_.push_back(Copia(texto));
}

void LinhasArquivo::Troca(std::size_t i, std::string_view texto) {
  // When the lengths match, the characters are replaced where they lie, and memmove allows texto
  // to overlap the line. When they differ, the line is pointed at a new copy, and the old
  // characters stay where they were.
  LinhaArquivo& linha = linhas_[i];
  if (texto.size() == linha.size())
    std::memmove(linha.data(), texto.data(), texto.size());
  else
    linha = Copia(texto);
}

std::vector<std::string> LinhasArquivo::Textos() const {
  std::vector<std::string> textos;
  textos.reserve(linhas_.size());
  for (LinhaArquivo linha : linhas_) textos.emplace_back(linha.Texto());
  return textos;
}

// copias_ is a deque, so adding a string does not move the earlier ones, and lines copied before
// stay valid.
LinhaArquivo LinhasArquivo::Copia(std::string_view texto) {
  std::string& copia = copias_.emplace_back(texto);
  return {copia.data(), copia.size()};
}

// Positions count from 1. For example, on a 10-character line a field at 8 of width 5 gives inicio
// 7 and largura 3, so at most 3 characters are written. A width of 0, or a start past the end,
// writes nothing.
void Escreve(LinhaArquivo linha, Faixa faixa, std::string_view valor) {
  const std::size_t inicio = faixa.posicao - 1;
  if (faixa.largura == 0 || inicio >= linha.size()) return;
  const std::size_t largura = std::min(faixa.largura, linha.size() - inicio);
  std::string_view ajustado = valor.substr(0, largura);
  char* campo = linha.data() + inicio;
  // The value may be a view into this very line.
  std::memmove(campo, ajustado.data(), ajustado.size());
  // A value shorter than the field is padded with blanks: "AB" in a width of 3 gives "AB ".
  std::fill(campo + ajustado.size(), campo + largura, ' ');
}

}  // namespace quv
