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

// Ends the command: the folder cannot be used, or a question of its
// opening needs its option (`saida` 3).
[[noreturn]] void Indisponivel(int saida = kSaidaDadosIndisponiveis) {
  throw ComandoEncerrado{saida};
}

// The date window's check: today not earlier than the last access becomes
// the last access; an earlier one only with --confirmar-data.
void ConfereData(Banco& banco, bool dataConfirmada) {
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

// What the opening says when it stops, and the exit status it ends with.
[[noreturn]] void RecusaAbertura(const PastaDeDados& abertura,
                                 const std::string& pasta,
                                 const InteracaoTerminal& interacao) {
  switch (abertura.situacao) {
    case SituacaoAbertura::PastaRecusada:
      EscreveErro(MensagemTrava(abertura.trava->situacao(), pasta));
      break;
    case SituacaoAbertura::BaseRecusada:
      if (!interacao.MostrouErro())
        EscreveErro(abertura.motivo.empty()
                        ? "Erro na abertura da base de dados."_cp
                        : abertura.motivo);
      break;
    case SituacaoAbertura::BaseAnteriorSemResposta:
      EscreveErro(
          "Foi encontrada uma base de dados de uma versão anterior em "_cp +
          Utf8ParaCp1252(pasta) +
          ".\rUse --recuperar sim para recuperar esses dados ou "
          "--recuperar nao para apagá-los."_cp);
      Indisponivel(kSaidaUsoErrado);
    default:
      EscreveErro("Erro na conversão de dados."_cp);
  }
  Indisponivel();
}

}  // namespace

std::string TomaOpcoesAbertura(Argumentos& argumentos, PastaDoComando& pasta) {
  pasta.confirmarData = argumentos.Tem("confirmar-data");
  argumentos.opcoes.erase("confirmar-data");
  auto opcao = argumentos.opcoes.find("recuperar");
  if (opcao == argumentos.opcoes.end()) return {};
  std::string valor = opcao->second;
  argumentos.opcoes.erase("recuperar");
  if (valor != "sim" && valor != "nao")
    return "A opção --recuperar aceita sim ou nao."_cp;
  pasta.recuperar = valor == "sim";
  return {};
}

DadosDoComando AbreDados(const PastaDoComando& pasta) {
  InteracaoTerminal interacao(pasta.recuperar.value_or(false),
                              "--recuperar sim", true);
  PedidoAbertura pedido;
  pedido.uso = UsoPasta::Comando;
  pedido.espera = kEsperaOutroComando;
  pedido.aoEsperar = [] {
    EscreveErro(
        "Aguardando o fim de outro comando do quvcli nesta pasta de "
        "dados..."_cp);
  };
  pedido.perguntaBaseAnterior = pasta.recuperar.has_value();
  PastaDeDados abertura = AbrePastaDeDados(pasta.caminho, pedido, interacao);
  if (!abertura.Aberta()) RecusaAbertura(abertura, pasta.caminho, interacao);
  ConfereData(abertura.dados->banco(), pasta.confirmarData);
  ConverteCBO(abertura.dados->banco());
  return DadosDoComando(std::move(abertura));
}

}  // namespace quv::cli
