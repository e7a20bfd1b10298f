#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "declaration/unificacao/interacao_unificacao.h"

// The unification answered without windows, for quvcli: the files are
// those given, in order; the declarant is kept as stored; an establishment
// declared in more than one file keeps the first day of its first file, or
// the number given for it, when the movements allow it; the analysis is
// always asked for.

namespace quv {

class RespostasUnificacao : public InteracaoUnificacao {
 public:
  // `mensagens` shows a refused first day and must outlive this object;
  // `primeirosDias` holds the numbers given by type and identifier
  // zero-filled to 14.
  RespostasUnificacao(Interacao& mensagens, std::vector<std::string> arquivos,
                      std::map<std::string, std::string> primeirosDias = {});

  bool ConfirmaDadosRegA(const std::string& titulo, const std::string& mensagem,
                         BlocoDeclarante& bloco) override;
  bool SelecionaArquivoUnificacao(const std::string& aviso,
                                  std::string& caminho) override;
  std::vector<std::string> ArquivosSabidos() const override;
  void AtualizaPainelUnificacao(const PainelUnificacao& painel) override;
  bool ConfirmaRegB(const std::string& tipo, const std::string& identificador,
                    const DadosRegB& dados, std::string& numero) override;
  bool AnalisaUnificado() override;

 private:
  Interacao& mensagens_;
  std::vector<std::string> arquivos_;
  std::map<std::string, std::string> primeirosDias_;
  std::size_t proximo_ = 0;
};

}  // namespace quv
