#pragma once

#include <QWidget>

#include "rules/interacao.h"

// The desktop program's answers to the core: message boxes whose caption
// and icon follow the kind of message, Yes/No questions, the folder chooser
// and the report preview.
class InteracaoQt : public quv::Interacao {
 public:
  explicit InteracaoQt(QWidget* pai = nullptr) : pai_(pai) {}

  void Mensagem(quv::TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  bool PerguntaComTitulo(const std::string& titulo,
                         const std::string& texto) override;
  void Foca(const std::string& campo) override;
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override;
  // Windows without a database answer no code; InteracaoJanelas opens the
  // code chooser over the reference tables.
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo& consulta,
                               std::string& codigo) override;
  void ImprimeRelatorio(const quv::Relatorio& relatorio) override;

 private:
  QWidget* pai_;
};
