#include "cli/base.h"

#include <optional>

#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "data/abertura.h"
#include "base/cp1252.h"

namespace quv::cli {

namespace {

// The answer of --recuperar for this run; none when it was not given.
std::optional<bool> respostaRecuperacao;

}  // namespace

std::string TomaOpcaoRecuperar(Argumentos& argumentos) {
  auto opcao = argumentos.opcoes.find("recuperar");
  if (opcao == argumentos.opcoes.end()) return {};
  std::string valor = opcao->second;
  argumentos.opcoes.erase("recuperar");
  if (valor != "sim" && valor != "nao")
    return "A op\xE7\xE3o --recuperar aceita sim ou nao.";
  respostaRecuperacao = valor == "sim";
  return {};
}

std::unique_ptr<TDataMod> AbreDados(const std::string& pasta) {
  std::string local = Utf8ParaCp1252(pasta);
  std::unique_ptr<TDataMod> dados;
  try {
    dados = std::make_unique<TDataMod>(pasta);
  } catch (const ErroBanco& erro) {
    EscreveErro("Erro na abertura da base de dados em " + local + ": " +
                Utf8ParaCp1252(erro.what()));
    return nullptr;
  }
  InteracaoTerminal interacao(respostaRecuperacao.value_or(false),
                              "--recuperar sim", true);
  std::string motivo;
  if (!AbreBase(*dados, interacao, motivo)) {
    if (!interacao.MostrouErro())
      EscreveErro("Erro na abertura da base de dados em " + local +
                  (motivo.empty() ? "." : ": " + motivo));
    return nullptr;
  }
  if (ExisteBaseAnterior(pasta) && !respostaRecuperacao) {
    EscreveErro(
        "Foi encontrada uma base de dados de uma vers\xE3o anterior em " +
        local +
        ".\rUse --recuperar sim para recuperar esses dados ou "
        "--recuperar nao para apag\xE1-los.");
    return nullptr;
  }
  if (!RecuperaBaseAnterior(*dados, interacao)) {
    EscreveErro("Erro na convers\xE3o de dados.");
    return nullptr;
  }
  return dados;
}

}  // namespace quv::cli
