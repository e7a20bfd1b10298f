/*
 * Builds the program commands (the configured web pages, the database check, help and the about
 * box) as closures over the stored context. Page addresses and texts come from the configuration
 * and parameters and pass through DoCp1252 before Qt uses them.
 */
#include "app/ComandosPrograma.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

#include "app/TfrmSobre.h"
#include "base/literal_cp1252.h"
#include "data/erros_banco.h"
#include "data/verificacao_base.h"
#include "gui/ajuda.h"
#include "gui/texto_qt.h"

using quv::operator""_cp;

ComandosPrograma::ComandosPrograma(ContextoComandos contexto)
    : contexto_(std::move(contexto)) {}

void ComandosPrograma::AbrePagina(const std::string& endereco,
                                  const char* mensagemFalha) {
  // An invalid or empty address and a failed openUrl all show the same error message.
  const QUrl url(DoCp1252(endereco));
  if (!url.isValid() || url.isEmpty() || !QDesktopServices::openUrl(url))
    contexto_.interacao.Mensagem(quv::TipoMensagem::Erro, mensagemFalha);
}

std::function<void()> ComandosPrograma::ComandoTransmitir() {
  return [this] {
    // The carriage return splits the message into its two lines.
    AbrePagina(contexto_.configuracao.paginaTransmissao,
               "Não foi possível localizar a página do DOVRA Web.\r"_cp
               "Transmissão CANCELADA."_cp);
  };
}

std::function<void()> ComandosPrograma::ComandoDownload() {
  return [this] {
    AbrePagina(contexto_.configuracao.paginaDownload,
               "Não foi possível localizar a página para download do "_cp
               "QUV.\rDOWNLOAD CANCELADO.");
  };
}

std::function<void()> ComandosPrograma::ComandoVerificaBase() {
  return [this] {
    quv::TDataMod& dados = contexto_.dados;
    // A database error thrown during the check becomes an error message naming the data folder
    // instead of leaving the handler.
    try {
      const quv::ResultadoVerificacao resultado = quv::VerificaBase(dados);
      // An intact base is reported as information, anything else as an error.
      contexto_.interacao.Mensagem(
          resultado.integra ? quv::TipoMensagem::Informacao
                            : quv::TipoMensagem::Erro,
          quv::MensagemVerificacao(resultado, dados.pasta()));
    } catch (const quv::ErroBanco& erro) {
      contexto_.interacao.Mensagem(quv::TipoMensagem::Erro,
                                   quv::MensagemErroBanco(erro, dados.pasta()));
    }
  };
}

std::function<void()> ComandosPrograma::ComandoAjuda() {
  return [this] { MostraAjuda(kAjudaConteudo, contexto_.janela); };
}

std::function<void()> ComandosPrograma::ComandoSobre() {
  return [this] {
    const quv::Configuracao& configuracao = contexto_.configuracao;
    // The version and both information pages are converted with DoCp1252 before the dialog shows
    // them.
    TfrmSobre sobre(DoCp1252(contexto_.parametros.Versao),
                    DoCp1252(configuracao.paginaInformacao1),
                    DoCp1252(configuracao.paginaInformacao2), contexto_.janela);
    sobre.exec();
  };
}
