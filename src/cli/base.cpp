#include "cli/base.h"

#include <chrono>
#include <optional>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "data/abertura.h"
#include "data/erros_banco.h"
#include "data/trava_pasta.h"

namespace quv::cli {

namespace {

// How long a command waits for another command on the same data folder.
constexpr std::chrono::seconds kEsperaOutroComando{60};

// The answer of --recuperar for this run; none when it was not given.
std::optional<bool> respostaRecuperacao;

// The data folder's lock, held until the command's process ends.
std::unique_ptr<TravaPasta> travaDaPasta;

// The exit status of the last failed AbreDados.
int saidaSemDados = kSaidaDadosIndisponiveis;

// Why the folder's lock was refused, with what to do.
std::string MensagemTrava(SituacaoTrava situacao, const std::string& pasta) {
  std::string local = Utf8ParaCp1252(pasta);
  switch (situacao) {
    case SituacaoTrava::EmUsoPeloPrograma:
      return "O QUV está aberto na pasta de dados "_cp + local +
             ".\rFeche o programa e repita o comando, ou indique outra "
             "pasta com --dados."_cp;
    case SituacaoTrava::EmUsoPorComando:
      return "Outro comando do quvcli continua usando a pasta de dados "_cp +
             local + " depois de " +
             std::to_string(kEsperaOutroComando.count()) +
             " segundos.\rRepita o comando quando ele terminar.";
    case SituacaoTrava::SomenteLeitura:
      return MensagemPastaSomenteLeitura(pasta);
    default:
      return MensagemPastaInacessivel(pasta);
  }
}

// Takes the data folder for this command, waiting for another command
// that holds it; false, with the reason written, when it cannot.
bool TravaAPasta(const std::string& pasta) {
  auto trava = std::make_unique<TravaPasta>(pasta, UsoPasta::Comando);
  if (trava->situacao() == SituacaoTrava::EmUsoPorComando) {
    trava.reset();
    EscreveErro(
        "Aguardando o fim de outro comando do quvcli nesta pasta de "
        "dados..."_cp);
    trava = std::make_unique<TravaPasta>(
        pasta, UsoPasta::Comando,
        std::chrono::duration_cast<std::chrono::milliseconds>(
            kEsperaOutroComando));
  }
  if (!trava->Obtida()) {
    EscreveErro(MensagemTrava(trava->situacao(), pasta));
    return false;
  }
  travaDaPasta = std::move(trava);
  return true;
}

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
  saidaSemDados = kSaidaDadosIndisponiveis;
  if (!travaDaPasta && !TravaAPasta(pasta)) return nullptr;
  std::unique_ptr<TDataMod> dados;
  try {
    dados = std::make_unique<TDataMod>(pasta);
  } catch (const ErroBanco& erro) {
    EscreveErro(MensagemErroBanco(erro, pasta));
    return nullptr;
  }
  InteracaoTerminal interacao(respostaRecuperacao.value_or(false),
                              "--recuperar sim", true);
  std::string motivo;
  if (!AbreBase(*dados, interacao, motivo)) {
    if (!interacao.MostrouErro())
      EscreveErro(motivo.empty() ? "Erro na abertura da base de dados."_cp
                                 : motivo);
    return nullptr;
  }
  if (ExisteBaseAnterior(pasta) && !respostaRecuperacao) {
    saidaSemDados = kSaidaUsoErrado;
    EscreveErro(
        "Foi encontrada uma base de dados de uma versão anterior em "_cp +
        Utf8ParaCp1252(pasta) +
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

int SaidaSemDados() { return saidaSemDados; }

}  // namespace quv::cli
