#include "declaration/layout/leitura_arquivo.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

namespace quv {

namespace {

constexpr std::size_t kBloco = 64 * 1024;

// Builds the lines byte by byte, dropping the blank ones.
class Separador {
 public:
  explicit Separador(std::vector<std::string>& linhas) : linhas_(linhas) {}

  // False once there are more lines than a file may hold.
  bool Acrescenta(char c) {
    if (c == '\n' && aposCR_) {
      aposCR_ = false;
      return true;
    }
    aposCR_ = c == '\r';
    if (c == '\r' || c == '\n') return Fecha();
    if (linha_.size() < kTamanhoAtual || !preenchida_) linha_ += c;
    if (static_cast<unsigned char>(c) > ' ') preenchida_ = true;
    return true;
  }

  bool Fecha() {
    if (preenchida_) linhas_.push_back(std::move(linha_));
    linha_.clear();
    preenchida_ = false;
    return linhas_.size() <= kMaximoLinhas;
  }

 private:
  std::vector<std::string>& linhas_;
  std::string linha_;
  bool preenchida_ = false;  // the line has a character above the blank
  bool aposCR_ = false;
};

// The reading refused for `situacao`, with its message and no lines. A
// file larger than any valid one cannot be a declaration.
LeituraDeclaracao Recusada(SituacaoLeitura situacao) {
  LeituraDeclaracao leitura;
  leitura.situacao = situacao;
  leitura.mensagem =
      situacao == SituacaoLeitura::Ilegivel ? kErroLeitura : kForaDoPadrao;
  return leitura;
}

// Classifies the lines read by their count and decides their record length.
LeituraDeclaracao Classifica(std::vector<std::string> linhas) {
  LeituraDeclaracao leitura;
  leitura.tamanhoRegistro = DecideTamanhoRegistro(linhas);
  if (linhas.empty()) {
    leitura.situacao = SituacaoLeitura::Vazia;
    leitura.mensagem = kArquivoVazio;
  } else if (linhas.size() == 1) {
    leitura.situacao = SituacaoLeitura::UmaLinha;
    leitura.mensagem = kForaDoPadrao;
  }
  leitura.linhas = std::move(linhas);
  return leitura;
}

}  // namespace

LeituraDeclaracao LeDeclaracao(std::istream& entrada) {
  std::vector<std::string> linhas;
  Separador separador(linhas);
  std::array<char, kBloco> bloco;
  std::uintmax_t lidos = 0;
  while (entrada) {
    entrada.read(bloco.data(), bloco.size());
    const auto n = static_cast<std::size_t>(entrada.gcount());
    lidos += n;
    if (lidos > kTamanhoMaximoArquivo)
      return Recusada(SituacaoLeitura::Excedida);
    for (std::size_t i = 0; i < n; ++i)
      if (!separador.Acrescenta(bloco[i]))
        return Recusada(SituacaoLeitura::Excedida);
  }
  if (entrada.bad()) return Recusada(SituacaoLeitura::Ilegivel);
  if (!separador.Fecha()) return Recusada(SituacaoLeitura::Excedida);
  return Classifica(std::move(linhas));
}

LeituraDeclaracao LeArquivoDeclaracao(const std::string& caminho) {
  std::error_code erro;
  const auto estado = std::filesystem::status(caminho, erro);
  if (erro || std::filesystem::is_directory(estado))
    return Recusada(SituacaoLeitura::Ilegivel);
  if (std::filesystem::is_regular_file(estado) &&
      std::filesystem::file_size(caminho, erro) > kTamanhoMaximoArquivo &&
      !erro)
    return Recusada(SituacaoLeitura::Excedida);
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) return Recusada(SituacaoLeitura::Ilegivel);
  return LeDeclaracao(entrada);
}

}  // namespace quv
