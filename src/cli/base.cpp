#include "cli/base.h"

#include <chrono>
#include <optional>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "data/abertura.h"
#include "data/erros_banco.h"
#include "data/trava_pasta.h"
#include "params/parametros_sistema.h"
#include "params/quvdatahoje.h"
#include "reclass/cbo_desativados.h"

namespace quv::cli {

namespace {

// How long a command waits for another command on the same data folder.
constexpr std::chrono::seconds kEsperaOutroComando{60};

// The answer of --recuperar for this run; none when it was not given.
std::optional<bool> respostaRecuperacao;

// Whether --confirmar-data confirmed today's date for this run.
bool dataConfirmada = false;

// The data folder's lock, held until the command's process ends.
std::unique_ptr<TravaPasta> travaDaPasta;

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

// Ends the command: the folder cannot be used, or a question of its
// opening needs its option (`saida` 3).
[[noreturn]] void Indisponivel(int saida = kSaidaDadosIndisponiveis) {
  throw DadosIndisponiveis{saida};
}

// The date window's check: today not earlier than the last access becomes
// the last access; an earlier one only with --confirmar-data.
void ConfereData(Banco& banco) {
  InteracaoTerminal interacao(false, "", true);
  ModeloDataHoje modelo(banco, interacao);
  if (modelo.Prossegue(dataConfirmada ? DataAnterior::Aceita
                                      : DataAnterior::Recusa))
    return;
  if (!modelo.RecusouData()) Indisponivel();
  EscreveErro(
      "Corrija a data do computador e repita o comando. Se a data de hoje, "_cp +
      FormataData(Hoje()) +
      ", estiver certa, repita o comando com --confirmar-data."_cp);
  Indisponivel(kSaidaUsoErrado);
}

// The conversion of the month's deactivated CBO codes, with the warning
// the program shows when it changed a row.
void ConverteCBO(Banco& banco) {
  const auto convertidos =
      ConverteCBODesativados(banco, CarregaParametros(banco).Competencia);
  if (!convertidos) {
    EscreveErro("Erro na conversão dos CBO's desativados da competência."_cp);
    Indisponivel();
  }
  if (*convertidos > 0) EscreveErro(kMensagemCBOConvertidos);
}

}  // namespace

std::string TomaOpcoesAbertura(Argumentos& argumentos) {
  dataConfirmada = argumentos.Tem("confirmar-data");
  argumentos.opcoes.erase("confirmar-data");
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
  if (!travaDaPasta && !TravaAPasta(pasta)) Indisponivel();
  std::unique_ptr<TDataMod> dados;
  try {
    dados = std::make_unique<TDataMod>(pasta);
  } catch (const ErroBanco& erro) {
    EscreveErro(MensagemErroBanco(erro, pasta));
    Indisponivel();
  }
  InteracaoTerminal interacao(respostaRecuperacao.value_or(false),
                              "--recuperar sim", true);
  std::string motivo;
  if (!AbreBase(*dados, interacao, motivo)) {
    if (!interacao.MostrouErro())
      EscreveErro(motivo.empty() ? "Erro na abertura da base de dados."_cp
                                 : motivo);
    Indisponivel();
  }
  if (ExisteBaseAnterior(pasta) && !respostaRecuperacao) {
    EscreveErro(
        "Foi encontrada uma base de dados de uma versão anterior em "_cp +
        Utf8ParaCp1252(pasta) +
        ".\rUse --recuperar sim para recuperar esses dados ou "
        "--recuperar nao para apagá-los."_cp);
    Indisponivel(kSaidaUsoErrado);
  }
  if (!RecuperaBaseAnterior(*dados, interacao)) {
    EscreveErro("Erro na conversão de dados."_cp);
    Indisponivel();
  }
  ConfereData(dados->banco());
  ConverteCBO(dados->banco());
  return dados;
}

}  // namespace quv::cli
