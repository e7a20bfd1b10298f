#include "declaration/layout/leitura_arquivo.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/texto.h"

namespace quv {

namespace {

constexpr std::size_t kBloco = 64 * 1024;

// The reading refused for `situacao`, with its message and no lines. A
// file larger than any valid one cannot be a declaration.
LeituraDeclaracao Recusada(SituacaoLeitura situacao) {
  LeituraDeclaracao leitura;
  leitura.situacao = situacao;
  leitura.mensagem =
      situacao == SituacaoLeitura::Ilegivel ? kErroLeitura : kForaDoPadrao;
  return leitura;
}

// The first `c` in [inicio, fim), or `fim`.
const char* Procura(const char* inicio, const char* fim, char c) {
  const void* achado =
      std::memchr(inicio, c, static_cast<std::size_t>(fim - inicio));
  return achado != nullptr ? static_cast<const char*>(achado) : fim;
}

// Splits the bytes at every LF and CR into the lines that are not blank;
// false once there are more than a file may hold. The next LF is found
// once and kept, and a CR is looked for only before it: the library's
// search reads many bytes at a time, and a line ends at the first of the
// two, so a line of CR LF takes two searches of its length.
bool Separa(const char* texto, std::size_t tamanho,
            std::vector<std::string_view>& linhas) {
  // Most files end every record in CR LF: one line per 150 bytes or more.
  linhas.reserve(std::min(tamanho / kTamanhoAntigo + 1, kMaximoLinhas + 1));
  const char* fim = texto + tamanho;
  const char* lf = Procura(texto, fim, '\n');
  for (const char* inicio = texto; inicio < fim;) {
    if (lf < inicio) lf = Procura(inicio, fim, '\n');
    const char* quebra = Procura(inicio, lf, '\r');
    const std::string_view linha(inicio,
                                 static_cast<std::size_t>(quebra - inicio));
    if (!Vazio(linha)) {
      linhas.push_back(linha);
      if (linhas.size() > kMaximoLinhas) return false;
    }
    inicio = quebra + 1;
  }
  return true;
}

// Splits the bytes read and classifies the lines by their count.
LeituraDeclaracao Classifica(std::unique_ptr<char[]> conteudo,
                             std::size_t tamanho) {
  LeituraDeclaracao leitura;
  if (!Separa(conteudo.get(), tamanho, leitura.linhas))
    return Recusada(SituacaoLeitura::Excedida);
  leitura.conteudo = std::move(conteudo);
  leitura.tamanhoRegistro = DecideTamanhoRegistro(leitura.linhas);
  if (leitura.linhas.empty()) {
    leitura.situacao = SituacaoLeitura::Vazia;
    leitura.mensagem = kArquivoVazio;
  } else if (leitura.linhas.size() == 1) {
    leitura.situacao = SituacaoLeitura::UmaLinha;
    leitura.mensagem = kForaDoPadrao;
  }
  return leitura;
}

// Asks the system for the pages of a fresh buffer at once, in large pages
// where it keeps them, before the read fills it: otherwise the read stops
// at every page of the buffer to have it mapped. Where the system cannot,
// the pages come one by one as before.
void PreparaPaginas(char* buffer, std::size_t tamanho) {
#if defined(MADV_POPULATE_WRITE)
  // The run of whole blocks of `bloco` bytes inside the buffer, advised.
  const auto aconselha = [buffer, tamanho](std::uintptr_t bloco, int conselho) {
    const auto inicio = reinterpret_cast<std::uintptr_t>(buffer);
    const std::uintptr_t antes = (bloco - inicio % bloco) % bloco;
    if (antes >= tamanho) return;
    const std::size_t inteiros = (tamanho - antes) / bloco * bloco;
    if (inteiros > 0) madvise(buffer + antes, inteiros, conselho);
  };
  constexpr std::uintptr_t kPaginaGrande = 2 * 1024 * 1024;
  aconselha(kPaginaGrande, MADV_HUGEPAGE);
  aconselha(static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)),
            MADV_POPULATE_WRITE);
#else
  (void)buffer;
  (void)tamanho;
#endif
}

// Reads a regular file of `tamanho` bytes in one read.
LeituraDeclaracao LeArquivoRegular(const std::string& caminho,
                                   std::size_t tamanho) {
  std::FILE* arquivo = std::fopen(caminho.c_str(), "rb");
  if (arquivo == nullptr) return Recusada(SituacaoLeitura::Ilegivel);
  // One byte more tells a file that grew since its size was taken.
  auto conteudo = std::make_unique_for_overwrite<char[]>(tamanho + 1);
  PreparaPaginas(conteudo.get(), tamanho + 1);
  const std::size_t lidos = std::fread(conteudo.get(), 1, tamanho + 1, arquivo);
  const bool falhou = std::ferror(arquivo) != 0;
  std::fclose(arquivo);
  if (falhou) return Recusada(SituacaoLeitura::Ilegivel);
  if (lidos > tamanho) {
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) return Recusada(SituacaoLeitura::Ilegivel);
    return LeDeclaracao(entrada);
  }
  return Classifica(std::move(conteudo), lidos);
}

}  // namespace

LeituraDeclaracao LeDeclaracao(std::istream& entrada) {
  std::string bytes;
  std::vector<char> bloco(kBloco);
  while (entrada) {
    entrada.read(bloco.data(), static_cast<std::streamsize>(bloco.size()));
    bytes.append(bloco.data(), static_cast<std::size_t>(entrada.gcount()));
    if (bytes.size() > kTamanhoMaximoArquivo)
      return Recusada(SituacaoLeitura::Excedida);
  }
  if (entrada.bad()) return Recusada(SituacaoLeitura::Ilegivel);
  auto conteudo = std::make_unique_for_overwrite<char[]>(bytes.size() + 1);
  std::memcpy(conteudo.get(), bytes.data(), bytes.size());
  return Classifica(std::move(conteudo), bytes.size());
}

LeituraDeclaracao LeArquivoDeclaracao(const std::string& caminho) {
  std::error_code erro;
  const auto estado = std::filesystem::status(caminho, erro);
  if (erro || std::filesystem::is_directory(estado))
    return Recusada(SituacaoLeitura::Ilegivel);
  if (std::filesystem::is_regular_file(estado)) {
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    if (!erro && tamanho > kTamanhoMaximoArquivo)
      return Recusada(SituacaoLeitura::Excedida);
    if (!erro)
      return LeArquivoRegular(caminho, static_cast<std::size_t>(tamanho));
  }
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) return Recusada(SituacaoLeitura::Ilegivel);
  return LeDeclaracao(entrada);
}

std::vector<std::string> TextosDasLinhas(const LeituraDeclaracao& leitura) {
  std::vector<std::string> textos;
  textos.reserve(leitura.linhas.size());
  for (std::string_view linha : leitura.linhas) {
    const auto primeiro =
        std::find_if_not(linha.begin(), linha.end(), EhBrancoOuControle);
    const auto alcance = std::max<std::size_t>(
        kTamanhoAtual, static_cast<std::size_t>(primeiro - linha.begin()) + 1);
    textos.emplace_back(linha.substr(0, alcance));
  }
  return textos;
}

}  // namespace quv
