#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "base/interacao.h"
#include "base/recusa.h"

// The desktop program's answers to the core: message boxes whose caption
// and icon follow the kind of message, Yes/No questions, the folder
// chooser, and the code lookups and report previews that the windows above
// this folder provide.

// The message boxes' window: the modal window in front, else `janela`'s
// window when it is shown, else the active window. Boxes open centred on it.
QWidget* JanelaDasCaixas(QWidget* janela);

// An error, warning or information box over JanelaDasCaixas(janela); "\r" in
// the Windows-1252 text breaks lines.
void MostraMensagem(QWidget* janela, quv::TipoMensagem tipo,
                    const std::string& texto);

// A form's refusal as MostraMensagem's error box, when it has a text.
void MostraRecusa(QWidget* janela, const quv::Aceite& aceite);

// The code chooser of F8 and the lookup buttons: true with the chosen code.
using ConsultaCodigoQt = std::function<bool(const quv::ConsultaCodigo& consulta,
                                            std::string& codigo, QWidget* pai)>;

class InteracaoQt : public quv::Interacao {
 public:
  // Boxes open over `janela` (see JanelaDasCaixas). Without `consulta` the
  // code lookups answer no code.
  explicit InteracaoQt(QWidget* janela = nullptr,
                       ConsultaCodigoQt consulta = {})
      : janela_(janela), consulta_(std::move(consulta)) {}

  void Mensagem(quv::TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  bool PerguntaComTitulo(const std::string& titulo,
                         const std::string& texto) override;
  // Looks for the field in the boxes' window, then in the active window.
  void Foca(const std::string& campo) override;
  // TfrmSelDir, opening on the folder used last.
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override;
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo& consulta,
                               std::string& codigo) override;

 private:
  QWidget* janela_;
  ConsultaCodigoQt consulta_;
};
