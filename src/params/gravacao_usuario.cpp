#include "params/gravacao_usuario.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/provisorios.h"
#include "base/texto.h"
#include "data/QuvDataModule.h"
#include "data/pastas_abertas.h"
#include "data/trava_pasta.h"
#include "params/configuracao.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

// Below this many free bytes a write that failed without a reason is put
// down to a full disk.
constexpr std::uintmax_t kDiscoQuaseCheio = 64 * 1024;
// Links followed before a path is taken as it stands (the system's own
// limit).
constexpr int kAtalhosSeguidos = 40;
// How far from the end of a PDF its end mark may stand.
constexpr std::streamoff kCaudaPdf = 1024;

// The files the program keeps in its data folder: the database with the
// files SQLite keeps beside it, and the lock file.
std::vector<std::string> ArquivosDaPasta() {
  const std::string banco = kArquivoBanco;
  return {banco, banco + "-wal", banco + "-shm", banco + "-journal",
          kArquivoTrava};
}

// Whether a name of the data folder is one of the program's own: the
// files above, a companion of the lock file or a temporary folder;
// compared without regard to ASCII case.
bool NomeProprio(const std::string& nome) {
  const std::string minusculo = Minusculas(nome);
  for (const std::string& proprio : ArquivosDaPasta())
    if (minusculo == Minusculas(proprio)) return true;
  return minusculo.starts_with(kArquivoTrava) ||
         minusculo.starts_with(kPrefixoPastaProvisoria);
}

// The path with every link followed, also when the last one points to a
// file that does not exist yet.
fs::path Resolvido(const fs::path& caminho) {
  std::error_code erro;
  fs::path atual = fs::absolute(caminho, erro);
  for (int i = 0; i < kAtalhosSeguidos && fs::is_symlink(atual, erro); ++i) {
    fs::path alvo = fs::read_symlink(atual, erro);
    if (erro) break;
    atual = alvo.is_absolute() ? alvo : atual.parent_path() / alvo;
  }
  fs::path resolvido = fs::weakly_canonical(atual, erro);
  return erro ? atual : resolvido;
}

// Whether `destino`, whose links lead to `real`, is one of the files the
// data folder keeps: a name of the folder above, by any path or link.
bool ArquivoDaPasta(const fs::path& pastaDados, const fs::path& destino,
                    const fs::path& real) {
  std::error_code erro;
  for (const fs::path& caminho : {destino, real}) {
    fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : ".";
    if (fs::equivalent(pasta, pastaDados, erro) &&
        NomeProprio(caminho.filename().string()))
      return true;
  }
  for (const std::string& proprio : ArquivosDaPasta())
    if (fs::equivalent(destino, pastaDados / proprio, erro)) return true;
  return false;
}

// Whether `destino` is one of the program's own files: those of an open
// data folder, or the settings file.
bool ArquivoProprio(const fs::path& destino) {
  const fs::path real = Resolvido(destino);
  for (const fs::path& pasta : PastasAbertas())
    if (ArquivoDaPasta(pasta, destino, real)) return true;
  const std::string configuracao = ArquivoConfiguracao();
  std::error_code erro;
  return real == Resolvido(configuracao) ||
         fs::equivalent(destino, configuracao, erro);
}

std::string Nome(const fs::path& caminho) {
  return Utf8ParaCp1252(caminho.string());
}

std::string MotivoDoSistema(const std::error_code& erro) {
  switch (erro.value()) {
    case ENOSPC:
    case EDQUOT:
      return "Não há espaço no disco. Libere espaço e tente de novo."_cp;
    case EACCES:
    case EPERM:
      return "O QUV não tem permissão para gravar nessa pasta."_cp;
    case EROFS:
      return "A pasta é somente leitura."_cp;
    case EIO:
      return "Erro de leitura ou gravação no disco. Verifique o disco."_cp;
    case ENAMETOOLONG:
      return "O nome do arquivo é longo demais. Escolha um nome mais curto."_cp;
    default:
      return "Erro do sistema: "_cp + Utf8ParaCp1252(erro.message()) + ".";
  }
}

// Why a writer failed without telling: a full disk, or an incomplete file.
std::string MotivoDaFalha(const fs::path& pasta) {
  struct statvfs disco {};
  if (statvfs(pasta.c_str(), &disco) == 0 &&
      static_cast<std::uintmax_t>(disco.f_bavail) * disco.f_frsize <
          kDiscoQuaseCheio)
    return MotivoDoSistema(std::make_error_code(std::errc::no_space_on_device));
  return "O arquivo não foi escrito por inteiro."_cp;
}

// " não pode ser substituído", followed by what would replace the file.
std::string Substituido(const std::string& por) {
  return por.empty() ? std::string(" não pode ser substituído"_cp)
                     : " não pode ser substituído "_cp + por;
}

std::string FalhaGravacao(const fs::path& destino, const std::string& motivo) {
  return "Não foi possível gravar o arquivo "_cp + Nome(destino) + ".\r" +
         motivo +
         "\rO arquivo que já tinha esse nome, se havia, foi mantido."_cp;
}

// Writes and checks the temporary file, then puts it in place; the reason
// of a failure, or nothing.
std::optional<std::string> Grava(const fs::path& real,
                                 const EscritorArquivo& escreve,
                                 const ConferenciaArquivo& confere) {
  const auto abertas = PastasAbertas();
  PastaProvisoria registro(abertas.empty() ? real.parent_path()
                                           : abertas.front());
  ArquivoProvisorio provisorio(real, registro);
  if (!escreve(provisorio.caminho()) ||
      (confere && !confere(provisorio.caminho())))
    return MotivoDaFalha(real.parent_path());
  if (!provisorio.Confirma()) return MotivoDoSistema(provisorio.erro());
  return std::nullopt;
}

}  // namespace

std::string RecusaArquivoDoPrograma(const fs::path& destino,
                                    const std::string& por) {
  if (!ArquivoProprio(destino)) return {};
  return "O destino é um arquivo do próprio QUV e"_cp + Substituido(por) +
         ".\rEscolha outro nome ou outra pasta.";
}

std::string RecusaDestino(const fs::path& destino, const std::string& por) {
  if (destino.empty()) return "Informe o nome do arquivo de destino.";
  if (std::string recusa = RecusaArquivoDoPrograma(destino, por);
      !recusa.empty())
    return recusa;
  std::error_code erro;
  const fs::file_status situacao = fs::status(destino, erro);
  if (fs::is_directory(situacao))
    return "O destino "_cp + Nome(destino) +
           " é uma pasta, não um arquivo.\rInforme também o nome do "_cp
           "arquivo.";
  if (fs::exists(situacao) && !fs::is_regular_file(situacao))
    return "O destino "_cp + Nome(destino) + " não é um arquivo comum e"_cp +
           Substituido(por) + ".\rEscolha outro nome ou outra pasta.";
  const fs::path pasta = Resolvido(destino).parent_path();
  if (!fs::is_directory(pasta, erro))
    return "A pasta de "_cp + Nome(destino) + " não existe.\rEscolha uma "_cp +
           "pasta que exista.";
  return {};
}

std::string GravaArquivoUsuario(const fs::path& destino,
                                const EscritorArquivo& escreve,
                                const ConferenciaArquivo& confere) {
  if (std::string recusa = RecusaDestino(destino); !recusa.empty())
    return recusa;
  const fs::path real = Resolvido(destino);
  try {
    if (auto motivo = Grava(real, escreve, confere))
      return FalhaGravacao(destino, *motivo);
  } catch (const fs::filesystem_error& falha) {
    return FalhaGravacao(destino, MotivoDoSistema(falha.code()));
  }
  return {};
}

bool PdfCompleto(const fs::path& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary | std::ios::ate);
  const std::streamoff tamanho = arquivo.tellg();
  if (!arquivo || tamanho <= 0) return false;
  const std::streamoff cauda = std::min(tamanho, kCaudaPdf);
  arquivo.seekg(tamanho - cauda);
  std::string fim(static_cast<std::size_t>(cauda), '\0');
  arquivo.read(fim.data(), cauda);
  return arquivo && fim.find("%%EOF") != std::string::npos;
}

}  // namespace quv
