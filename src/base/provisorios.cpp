/*
 * Creates and cleans the program's temporary folders and files with POSIX calls. A PastaProvisoria
 * is a mkdtemp folder held under an exclusive flock for its whole life. Each ArquivoProvisorio
 * records its path in a note file in that folder before creating itself, buffers its writes and,
 * on Confirma, syncs and renames over the destination. LimpaProvisorios locks each leftover folder
 * it can, deletes the files its notes name, then the folder.
 */
#include "base/provisorios.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace quv {

namespace {

namespace fs = std::filesystem;

// mkdtemp requires the template to end in exactly six X's.
constexpr std::size_t kSorteadosPasta = 6;  // the X's mkdtemp replaces
constexpr std::string_view kMarcaArquivo = ".quvtmp-";
constexpr std::size_t kSorteadosArquivo = 8;
constexpr std::string_view kPrefixoAnotacao = "fora-";
constexpr std::string_view kCaracteres = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kBloco = 64 * 1024;
constexpr int kTentativas = 100;

std::error_code ErroDoSistema(int numero = errno) {
  return {numero, std::generic_category()};
}

[[noreturn]] void Falha(const char* operacao, const fs::path& caminho,
                        std::error_code erro) {
  throw fs::filesystem_error(operacao, caminho, erro);
}

std::string Sorteia(std::size_t n) {
  static std::random_device fonte;
  std::uniform_int_distribution<std::size_t> sorteio(0, kCaracteres.size() - 1);
  std::string texto;
  for (std::size_t i = 0; i < n; ++i) texto += kCaracteres[sorteio(fonte)];
  return texto;
}

bool Alfanumericos(std::string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9');
  });
}

bool NomePastaProvisoria(std::string_view nome) {
  return nome.size() == kPrefixoPastaProvisoria.size() + kSorteadosPasta &&
         nome.starts_with(kPrefixoPastaProvisoria) &&
         Alfanumericos(nome.substr(kPrefixoPastaProvisoria.size()));
}

// "." + a name + ".quvtmp-" + eight characters: a name this program made.
bool NomeArquivoProvisorio(std::string_view nome) {
  const std::size_t cauda = kMarcaArquivo.size() + kSorteadosArquivo;
  // The tail ".quvtmp-" plus eight characters is 16 long; requiring more than 17 leaves room for
  // the leading dot and at least one character of the name, e.g. ".a.quvtmp-12345678".
  return nome.size() > cauda + 1 && nome.front() == '.' &&
         nome.substr(nome.size() - cauda, kMarcaArquivo.size()) ==
             kMarcaArquivo &&
         Alfanumericos(nome.substr(nome.size() - kSorteadosArquivo));
}

// The folder opened and locked, or -1 when it is in use or cannot be
// opened.
int TravaPasta(const fs::path& pasta) {
  int descritor =
      open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // LOCK_NB makes a folder held by another run fail at once instead of waiting; the lock lasts
  // while the descriptor is open.
  if (descritor >= 0 && flock(descritor, LOCK_EX | LOCK_NB) != 0) {
    close(descritor);
    return -1;
  }
  return descritor;
}

std::string LeTexto(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

// Removes the temporary files that a stale folder recorded, and the folder.
void LimpaPasta(const fs::path& pasta) {
  std::error_code ignorado;
  for (fs::directory_iterator it(pasta, ignorado), fim; !ignorado && it != fim;
       it.increment(ignorado)) {
    if (!it->path().filename().string().starts_with(kPrefixoAnotacao)) continue;
    fs::path anotado = LeTexto(it->path());
    std::error_code erro;
    // Only names of the temporary shape are removed, so a note naming any other file removes
    // nothing.
    if (NomeArquivoProvisorio(anotado.filename().string()))
      fs::remove(anotado, erro);
  }
  fs::remove_all(pasta, ignorado);
}

}  // namespace

PastaProvisoria::PastaProvisoria(const fs::path& pasta) {
  std::string modelo = (pasta / (std::string(kPrefixoPastaProvisoria) +
                                 std::string(kSorteadosPasta, 'X')))
                           .string();
  if (mkdtemp(modelo.data()) == nullptr)
    Falha("mkdtemp", modelo, ErroDoSistema());
  caminho_ = modelo;
  trava_ = TravaPasta(caminho_);
  // errno is read before the removal, which may change it; the new empty folder is removed before
  // throwing.
  if (trava_ < 0) {
    std::error_code erro = ErroDoSistema();
    std::error_code ignorado;
    fs::remove(caminho_, ignorado);
    Falha("flock", caminho_, erro);
  }
}

PastaProvisoria::~PastaProvisoria() {
  std::error_code ignorado;
  // Contents are removed before the descriptor closes, so the lock is held until the folder is
  // gone.
  fs::remove_all(caminho_, ignorado);
  close(trava_);
}

ArquivoProvisorio::ArquivoProvisorio(const fs::path& destino,
                                     const PastaProvisoria& registro)
    : destino_(destino) {
  const fs::path pasta = fs::absolute(destino).parent_path();
  for (int tentativa = 0; descritor_ < 0; ++tentativa) {
    const std::string sorteio = Sorteia(kSorteadosArquivo);
    caminho_ = pasta / ("." + destino.filename().string() +
                        std::string(kMarcaArquivo) + sorteio);
    anotacao_ = registro.caminho() / (std::string(kPrefixoAnotacao) + sorteio);
    {
      // The note is flushed before the file is created, so a kill after creation always leaves a
      // note naming it.
      std::ofstream anotacao(anotacao_, std::ios::binary | std::ios::trunc);
      anotacao << caminho_.string();
      if (!anotacao.flush()) Falha("anotacao", anotacao_, ErroDoSistema(EIO));
    }
    descritor_ =
        open(caminho_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descritor_ >= 0) break;
    std::error_code erro = ErroDoSistema();
    std::error_code ignorado;
    fs::remove(anotacao_, ignorado);
    if (erro != std::errc::file_exists || tentativa + 1 == kTentativas)
      Falha("open", caminho_, erro);
  }
}

ArquivoProvisorio::~ArquivoProvisorio() {
  if (descritor_ >= 0) close(descritor_);
  std::error_code ignorado;
  // Without a successful Confirma the partial file goes; the note goes either way.
  if (!confirmado_) fs::remove(caminho_, ignorado);
  fs::remove(anotacao_, ignorado);
}

bool ArquivoProvisorio::Descarrega() {
  std::size_t feito = 0;
  // Short writes and EINTR are retried; any other error is kept in erro_ and stops writing.
  while (!erro_ && feito < pendente_.size()) {
    ssize_t n =
        write(descritor_, pendente_.data() + feito, pendente_.size() - feito);
    if (n >= 0)
      feito += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      erro_ = ErroDoSistema();
  }
  pendente_.clear();
  return !erro_;
}

bool ArquivoProvisorio::Escreve(std::string_view bytes) {
  if (erro_ || descritor_ < 0) return false;
  pendente_.append(bytes);
  // Bytes wait until the buffer reaches 64 KiB: ten writes of 10 KiB flush at the seventh, at 70
  // KiB.
  return pendente_.size() < kBloco || Descarrega();
}

bool ArquivoProvisorio::CopiaDe(const fs::path& origem) {
  std::ifstream entrada(origem, std::ios::binary);
  std::vector<char> bloco(kBloco);
  while (entrada && !erro_) {
    entrada.read(bloco.data(), static_cast<std::streamsize>(bloco.size()));
    // gcount is what was actually read; the short last block is kept, and zero at end appends
    // nothing.
    Escreve({bloco.data(), static_cast<std::size_t>(entrada.gcount())});
  }
  if (!entrada.eof() && !erro_) erro_ = ErroDoSistema(EIO);
  return !erro_;
}

bool ArquivoProvisorio::Confirma() {
  if (erro_ || descritor_ < 0 || !Descarrega()) return false;
  // Syncing before the rename puts the new contents on disk before they replace the destination.
  if (fsync(descritor_) != 0) erro_ = ErroDoSistema();
  if (close(descritor_) != 0 && !erro_) erro_ = ErroDoSistema();
  descritor_ = -1;
  if (!erro_ && std::rename(caminho_.c_str(), destino_.c_str()) != 0)
    erro_ = ErroDoSistema();
  confirmado_ = !erro_;
  return confirmado_;
}

void LimpaProvisorios(const fs::path& pastaDados) {
  std::vector<fs::path> pastas;
  std::error_code erro;
  for (fs::directory_iterator it(pastaDados, erro), fim; !erro && it != fim;
       it.increment(erro)) {
    std::error_code erroTipo;
    if (NomePastaProvisoria(it->path().filename().string()) &&
        it->symlink_status(erroTipo).type() == fs::file_type::directory)
      pastas.push_back(it->path());
  }
  // Folders are collected first, so none is removed while the directory is being iterated.
  for (const fs::path& pasta : pastas) {
    int trava = TravaPasta(pasta);
    if (trava < 0) continue;
    LimpaPasta(pasta);
    close(trava);
  }
}

}  // namespace quv
