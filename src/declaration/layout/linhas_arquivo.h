#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "declaration/layout/layout.h"
#include "declaration/layout/leitura_arquivo.h"

// The lines of a declaration file as the analyser checks and corrects
// them, each writable in place. The lines of a file read stay in the
// buffer it was read into; only a line that must grow to the record length,
// or one replaced by a text of another length, is copied beside it.

namespace quv {

// One line: a writable run of characters that its LinhasArquivo owns.
class LinhaArquivo {
 public:
  LinhaArquivo() = default;
  LinhaArquivo(char* dados, std::size_t tamanho)
      : dados_(dados), tamanho_(tamanho) {}

  operator std::string_view() const { return {dados_, tamanho_}; }
  operator std::span<char>() const { return {dados_, tamanho_}; }
  std::string_view Texto() const { return *this; }

  char* data() const { return dados_; }
  std::size_t size() const { return tamanho_; }
  bool empty() const { return tamanho_ == 0; }
  char* begin() const { return dados_; }
  char* end() const { return dados_ + tamanho_; }
  char& operator[](std::size_t i) const { return dados_[i]; }
  bool starts_with(char c) const { return tamanho_ > 0 && dados_[0] == c; }

 private:
  char* dados_ = nullptr;
  std::size_t tamanho_ = 0;
};

class LinhasArquivo {
 public:
  LinhasArquivo() = default;
  // The lines of a reading prepared for the record length `tamanho` as
  // PreparaLinhas prepares texts; the reading's buffer is taken over.
  LinhasArquivo(LeituraDeclaracao leitura, std::size_t tamanho);
  // Copies of the texts, as they are.
  explicit LinhasArquivo(const std::vector<std::string>& textos);
  // Takes over `conteudo` with `linhas`, which lie in it.
  LinhasArquivo(std::unique_ptr<char[]> conteudo,
                std::vector<LinhaArquivo> linhas);
  // Takes over the buffers and copies of `origens`, whose own lists of
  // lines are dropped, with `linhas`, which lie in them.
  LinhasArquivo(std::vector<LinhasArquivo> origens,
                std::vector<LinhaArquivo> linhas);

  LinhasArquivo(LinhasArquivo&&) = default;
  LinhasArquivo& operator=(LinhasArquivo&&) = default;
  LinhasArquivo(const LinhasArquivo&) = delete;
  LinhasArquivo& operator=(const LinhasArquivo&) = delete;

  std::size_t size() const { return linhas_.size(); }
  bool empty() const { return linhas_.empty(); }
  LinhaArquivo operator[](std::size_t i) const { return linhas_[i]; }
  LinhaArquivo front() const { return linhas_.front(); }
  LinhaArquivo back() const { return linhas_.back(); }
  auto begin() const { return linhas_.begin(); }
  auto end() const { return linhas_.end(); }

  // Adds a copy of `texto` as the last line.
  void push_back(std::string_view texto);
  // Line `i` becomes `texto`: written over it when of the same length.
  void Troca(std::size_t i, std::string_view texto);
  // The lines as texts of their own.
  std::vector<std::string> Textos() const;
  // Drops the list of lines and keeps what they lie in, for views of them
  // kept elsewhere.
  void EsqueceLinhas() { linhas_ = {}; }

 private:
  LinhaArquivo Copia(std::string_view texto);

  std::unique_ptr<char[]> conteudo_;
  std::deque<std::string> copias_;
  std::vector<LinhasArquivo> origens_;
  std::vector<LinhaArquivo> linhas_;
};

// Writes exactly `faixa.largura` characters at the field, as Escreve of a
// text does, without the line changing length: what lies beyond the line
// is not written.
void Escreve(LinhaArquivo linha, Faixa faixa, std::string_view valor);

}  // namespace quv
