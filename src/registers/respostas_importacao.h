#pragma once

#include <string>
#include <vector>

#include "base/interacao.h"
#include "base/literal_cp1252.h"

// The dialogs of the movement register answered for a whole import: each
// question by the choice made once before importing, each message kept
// for the report of the row that caused it. Texts are Windows-1252.

namespace quv {

// The answers to the register's questions, chosen once for every row.
struct EscolhasImportacao {
  // "Já existem movimentação(ões) ... para este PIS/PASEP": Yes includes
  // one more row for the employee (an admission and a later dismissal).
  bool novoRegistroMesmoPIS = true;
  bool idadeMaisDe80Anos = false;
  // The three questions of a salary below the minimum or above the mean.
  bool salarioForaDoEsperado = false;
  bool salarioMenorQueMetade = false;
};

// Shown in the report when the PIS/PASEP question was answered No.
inline constexpr const char* kPISJaCadastrado =
    "Já existem movimentações para este PIS/PASEP nesta competência "_cp
    "(resposta escolhida: Não incluir nova movimentação).";

class RespostasImportacao : public Interacao {
 public:
  explicit RespostasImportacao(const EscolhasImportacao& escolhas)
      : escolhas_(escolhas) {}

  // Forgets what the row before was told.
  void ComecaLinha();
  // The PIS/PASEP lookup's answer, kept as the row's question.
  bool ConfirmaNovoRegistro();

  // Why the row stopped at a question answered No, or "".
  const std::string& Negativa() const { return negativa_; }
  // The last error shown in the row, or "".
  const std::string& Erro() const { return erro_; }
  // The notices and warnings of the row.
  const std::vector<std::string>& Avisos() const { return avisos_; }

  void Mensagem(TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string& pasta) override;
  bool ConsultaCodigoDescricao(const ConsultaCodigo&,
                               std::string& codigo) override;

 private:
  bool Escolha(const std::string& pergunta) const;

  const EscolhasImportacao& escolhas_;
  std::string negativa_;
  std::string erro_;
  std::vector<std::string> avisos_;
};

}  // namespace quv
