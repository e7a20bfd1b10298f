#include "data/trava_pasta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

namespace quv {

namespace {

namespace fs = std::filesystem;

// What the holder writes in the lock file, so that a refused caller knows
// who holds the folder.
const char* Marca(UsoPasta uso) {
  return uso == UsoPasta::Programa ? "programa\n" : "comando\n";
}

bool SemPermissao(int erro) {
  return erro == EACCES || erro == EPERM || erro == EROFS;
}

SituacaoTrava Falha(int erro) {
  return SemPermissao(erro) ? SituacaoTrava::SomenteLeitura
                            : SituacaoTrava::Inacessivel;
}

// Names the holder in the lock file, or empties it. The name only words a
// refusal, so a failure to write it is no failure of the lock.
void EscreveDono(int arquivo, const char* marca) {
  if (ftruncate(arquivo, 0) != 0) return;
  ssize_t escritos = pwrite(arquivo, marca, std::strlen(marca), 0);
  static_cast<void>(escritos);
}

// The holder named in the lock file; a command while the holder has not
// written its name yet.
SituacaoTrava Dono(int arquivo) {
  char marca[16] = {};
  ssize_t lidos = pread(arquivo, marca, sizeof marca - 1, 0);
  if (lidos > 0 && std::string(marca, static_cast<std::size_t>(lidos)) ==
                       Marca(UsoPasta::Programa))
    return SituacaoTrava::EmUsoPeloPrograma;
  return SituacaoTrava::EmUsoPorComando;
}

// Tries the lock until it is free, the desktop program holds it, or the
// wait is over.
SituacaoTrava Espera(int arquivo, std::chrono::milliseconds espera) {
  constexpr auto kIntervalo = std::chrono::milliseconds{50};
  const auto limite = std::chrono::steady_clock::now() + espera;
  while (flock(arquivo, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return Falha(errno);
    SituacaoTrava dono = Dono(arquivo);
    if (dono == SituacaoTrava::EmUsoPeloPrograma ||
        std::chrono::steady_clock::now() >= limite)
      return dono;
    std::this_thread::sleep_for(kIntervalo);
  }
  return SituacaoTrava::Obtida;
}

}  // namespace

TravaPasta::TravaPasta(const std::string& pasta, UsoPasta uso,
                       std::chrono::milliseconds espera) {
  std::error_code erro;
  fs::create_directories(pasta, erro);
  if (erro) {
    situacao_ = Falha(erro.value());
    return;
  }
  const std::string caminho = (fs::path(pasta) / kArquivoTrava).string();
  arquivo_ = open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (arquivo_ < 0) {
    situacao_ = Falha(errno);
    return;
  }
  situacao_ = Espera(arquivo_, espera);
  // A folder that lets the lock file be opened may still refuse the
  // database's own files.
  if (situacao_ == SituacaoTrava::Obtida && access(pasta.c_str(), W_OK) != 0)
    situacao_ = Falha(errno);
  if (situacao_ != SituacaoTrava::Obtida) {
    close(arquivo_);
    arquivo_ = -1;
    return;
  }
  EscreveDono(arquivo_, Marca(uso));
}

TravaPasta::~TravaPasta() {
  if (arquivo_ < 0) return;
  EscreveDono(arquivo_, "");
  close(arquivo_);
}

}  // namespace quv
