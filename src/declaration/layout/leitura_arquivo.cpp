#include "declaration/layout/leitura_arquivo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/em_paralelo.h"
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

// Splits a large text in two halves at once, the second starting after the
// first LF past the middle: a line always starts after an LF, so the halves
// hold the same lines as the whole.
bool SeparaEmDuasMetades(const char* texto, std::size_t tamanho,
                         std::vector<std::string_view>& linhas) {
  const char* fim = texto + tamanho;
  const char* corte = Procura(texto + tamanho / 2, fim, '\n');
  if (corte == fim) return Separa(texto, tamanho, linhas);
  ++corte;
  std::vector<std::string_view> segunda;
  bool cabem = true;
  bool cabemNaSegunda = true;
  AoMesmoTempo(
      [&] {
        cabem = Separa(texto, static_cast<std::size_t>(corte - texto), linhas);
      },
      [&] {
        cabemNaSegunda =
            Separa(corte, static_cast<std::size_t>(fim - corte), segunda);
      });
  if (!cabem || !cabemNaSegunda) return false;
  linhas.insert(linhas.end(), segunda.begin(), segunda.end());
  return linhas.size() <= kMaximoLinhas;
}

// A file from which two threads are worth reading and splitting at once.
bool ArquivoGrande(std::size_t tamanho) {
  constexpr std::size_t kBytesPorMetade = 4 * 1024 * 1024;
  return tamanho / 2 >= kBytesPorMetade && TemSegundoProcessador();
}

// Splits the bytes read and classifies the lines by their count.
LeituraDeclaracao Classifica(std::unique_ptr<char[]> conteudo,
                             std::size_t tamanho) {
  LeituraDeclaracao leitura;
  const bool cabem =
      ArquivoGrande(tamanho)
          ? SeparaEmDuasMetades(conteudo.get(), tamanho, leitura.linhas)
          : Separa(conteudo.get(), tamanho, leitura.linhas);
  if (!cabem) return Recusada(SituacaoLeitura::Excedida);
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

// Reads the bytes [inicio, fim) of the file into the same places of the
// buffer; answers how many came, fewer when the file ends before, or -1
// when the system failed.
long long LeTrecho(int arquivo, char* buffer, std::size_t inicio,
                   std::size_t fim) {
  std::size_t lidos = 0;
  while (inicio + lidos < fim) {
    const ssize_t vieram =
        pread(arquivo, buffer + inicio + lidos, fim - inicio - lidos,
              static_cast<off_t>(inicio + lidos));
    if (vieram < 0 && errno == EINTR) continue;
    if (vieram < 0) return -1;
    if (vieram == 0) break;
    lidos += static_cast<std::size_t>(vieram);
  }
  return static_cast<long long>(lidos);
}

// Reads `tamanho` bytes and one more, which tells a file that grew since
// its size was taken: a large file's two halves at once. Answers the bytes
// read, or -1 when the system failed.
long long LeConteudo(int arquivo, char* buffer, std::size_t tamanho) {
  if (!ArquivoGrande(tamanho)) return LeTrecho(arquivo, buffer, 0, tamanho + 1);
  const std::size_t metade = tamanho / 2;
  long long primeira = 0;
  long long segunda = 0;
  AoMesmoTempo(
      [&] { primeira = LeTrecho(arquivo, buffer, 0, metade); },
      [&] { segunda = LeTrecho(arquivo, buffer, metade, tamanho + 1); });
  if (primeira < 0 || segunda < 0) return -1;
  // A first half cut short leaves a hole: the file shrank meanwhile, and
  // only what lies before the hole is sure.
  if (primeira < static_cast<long long>(metade)) return primeira;
  return primeira + segunda;
}

// Reads a regular file of `tamanho` bytes in one read, or two at once.
LeituraDeclaracao LeArquivoRegular(const std::string& caminho,
                                   std::size_t tamanho) {
  const int arquivo = open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (arquivo < 0) return Recusada(SituacaoLeitura::Ilegivel);
  auto conteudo = std::make_unique_for_overwrite<char[]>(tamanho + 1);
  PreparaPaginas(conteudo.get(), tamanho + 1);
  const long long vieram = LeConteudo(arquivo, conteudo.get(), tamanho);
  close(arquivo);
  if (vieram < 0) return Recusada(SituacaoLeitura::Ilegivel);
  const auto lidos = static_cast<std::size_t>(vieram);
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
