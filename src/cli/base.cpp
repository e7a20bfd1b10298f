#include "cli/base.h"

#include <optional>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "data/abertura.h"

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
    return "A opção --recuperar aceita sim ou nao."_cp;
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
        "Foi encontrada uma base de dados de uma versão anterior em "_cp +
        local +
        ".\rUse --recuperar sim para recuperar esses dados ou "
        "--recuperar nao para apagá-los."_cp);
    return nullptr;
  }
  if (!RecuperaBaseAnterior(*dados, interacao)) {
    EscreveErro("Erro na conversão de dados."_cp);
    return nullptr;
  }
  return dados;
}

}  // namespace quv::cli
