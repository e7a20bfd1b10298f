/*
 * Runs the checks of the main window's first activation, using the context shared with the
 * commands. An incomplete declarant must go through the presentation window and then the
 * parameters window. Only after that, deactivated CBO codes are converted and announced, and the
 * date window is shown. Each window reports whether the user confirmed it.
 */
#include "app/VerificacoesIniciais.h"

#include <utility>

#include "base/literal_cp1252.h"
#include "params/apresentacao.h"
#include "params/gui/janelas_parametros.h"
#include "reclass/cbo_desativados.h"

using quv::operator""_cp;

// The two sentences are separated by "\r".
const char* const VerificacoesIniciais::kMensagemSemParametros =
    "Sem os parâmetros o QUV não pode continuar.\r"_cp
    "Ao abrir o programa de novo, informe-os e clique em Gravar."_cp;

VerificacoesIniciais::VerificacoesIniciais(ContextoComandos contexto)
    : contexto_(std::move(contexto)) {}

bool VerificacoesIniciais::PrimeiraAtivacao() {
  if (ativado_) return true;
  bool resultado = true;
  if (quv::DeclaranteIncompleto(contexto_.dados.banco()))
    resultado = Apresentacao() && ParametrosIniciais();
  if (resultado) {
    AvisaCBOConvertidos();
    resultado = DataHoje();
  }
  // ativado_ is set whether or not the checks passed. A second call therefore returns true even
  // after a failure.
  ativado_ = true;
  return resultado;
}

bool VerificacoesIniciais::Apresentacao() {
  return MostraApresentacao(contexto_.configuracao, contexto_.janela);
}

bool VerificacoesIniciais::ParametrosIniciais() {
  if (MostraParametros(
          contexto_.dados, contexto_.configuracao, contexto_.parametros,
          ConsultaNasTabelas(contexto_.dados, contexto_.parametros),
          contexto_.janela)) {
    // Reloading right after saving makes contexto_.parametros hold the saved values.
    // AvisaCBOConvertidos then reads its Competencia from them.
    contexto_.recarrega();
    return true;
  }
  contexto_.interacao.Mensagem(quv::TipoMensagem::Atencao,
                               kMensagemSemParametros);
  return false;
}

void VerificacoesIniciais::AvisaCBOConvertidos() {
  const auto convertidos = quv::ConverteCBODesativados(
      contexto_.dados.banco(), contexto_.parametros.Competencia);
  // The message appears only when the conversion returns a count above zero. An empty result or a
  // count of zero stays silent.
  if (convertidos && *convertidos > 0)
    contexto_.interacao.Mensagem(quv::TipoMensagem::Atencao,
                                 quv::kMensagemCBOConvertidos);
}

bool VerificacoesIniciais::DataHoje() {
  return MostraDataHoje(contexto_.dados, contexto_.parametros,
                        contexto_.janela);
}
