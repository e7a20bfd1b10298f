#include "backup/funcoes_zip.h"
#include "base/literal_cp1252.h"
#include "cli/modulos.h"

// quvcli's zip archives: the module quvzip.so, loaded at the first archive
// read or written, so that the commands that touch none start without
// libzip and the cryptography library it brings, whose loading alone costs
// more than a small analysis.

namespace quv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSemModulo =
    "o módulo de arquivos zip (quvzip.so) não foi encontrado; reinstale o "_cp
    "QUV";

using EntradaZip = const FuncoesZip* (*)();

// The module's functions, or null when it cannot be loaded.
const FuncoesZip* CarregaFuncoes() {
  const auto entrada = reinterpret_cast<EntradaZip>(
      EntradaDoModulo("quvzip.so", "quv_funcoes_zip"));
  return entrada == nullptr ? nullptr : entrada();
}

// The module's functions, loaded once.
const FuncoesZip* Funcoes() {
  static const FuncoesZip* const funcoes = CarregaFuncoes();
  return funcoes;
}

// The same, with the reason in `erro` when the module is missing.
const FuncoesZip* FuncoesOuFalta(std::string& erro) {
  const FuncoesZip* funcoes = Funcoes();
  if (funcoes == nullptr) erro = kSemModulo;
  return funcoes;
}

}  // namespace

LeituraMembro LeMembroZip(const fs::path& origem, const std::string& nome,
                          std::uint64_t limite, std::string& conteudo) {
  const FuncoesZip* funcoes = Funcoes();
  if (funcoes == nullptr) return LeituraMembro::Recusado;
  return funcoes->leMembro(origem, nome, limite, conteudo);
}

bool GravaZip(const fs::path& destino, const std::vector<MembroZip>& membros,
              std::string& erro) {
  const FuncoesZip* funcoes = FuncoesOuFalta(erro);
  return funcoes != nullptr && funcoes->grava(destino, membros, erro);
}

bool ListaMembrosZip(const fs::path& origem, std::vector<std::string>& nomes,
                     std::string& erro) {
  const FuncoesZip* funcoes = FuncoesOuFalta(erro);
  return funcoes != nullptr && funcoes->lista(origem, nomes, erro);
}

bool ExtraiMembrosZip(const fs::path& origem,
                      const std::vector<std::string>& escolhidos,
                      const fs::path& pasta, std::uint64_t limite,
                      std::string& erro) {
  const FuncoesZip* funcoes = FuncoesOuFalta(erro);
  return funcoes != nullptr &&
         funcoes->extrai(origem, escolhidos, pasta, limite, erro);
}

}  // namespace quv
