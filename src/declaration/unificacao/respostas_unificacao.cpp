/*
 * Answers the unification's questions from values given up front. Files come from arquivos_ in
 * order, advanced by proximo_. ArquivosSabidos reports the files not yet handed out, so reading
 * ahead follows the same order that SelecionaArquivoUnificacao answers.
 */
#include "declaration/unificacao/respostas_unificacao.h"

#include <cstddef>
#include <utility>

#include "declaration/unificacao/mostra_reg_b.h"

namespace quv {

RespostasUnificacao::RespostasUnificacao(
    Interacao& mensagens, std::vector<std::string> arquivos,
    std::map<std::string, std::string> primeirosDias)
    : mensagens_(mensagens),
      arquivos_(std::move(arquivos)),
      primeirosDias_(std::move(primeirosDias)) {}

bool RespostasUnificacao::ConfirmaDadosRegA(const std::string&,
                                            const std::string&,
                                            BlocoDeclarante&) {
  // The block is left untouched, so its altered mark stays false and ConfirmaDeclaranteUnificacao
  // writes nothing.
  return true;
}

bool RespostasUnificacao::SelecionaArquivoUnificacao(const std::string&,
                                                     std::string& caminho) {
  if (proximo_ >= arquivos_.size()) return false;
  caminho = arquivos_[proximo_++];
  return true;
}

std::vector<std::string> RespostasUnificacao::ArquivosSabidos() const {
  return {arquivos_.begin() + static_cast<std::ptrdiff_t>(proximo_),
          arquivos_.end()};
}

void RespostasUnificacao::AtualizaPainelUnificacao(const PainelUnificacao&) {}

// The number given for the establishment, else the first day of the first
// file, is kept when the movements of every file allow it; otherwise the
// refusal is shown and the unification stops.
bool RespostasUnificacao::ConfirmaRegB(const std::string& tipo,
                                       const std::string& identificador,
                                       const DadosRegB& dados,
                                       std::string& numero) {
  // The key joins type and identifier, for example "1" followed by the 14 digits; without an
  // entry, numero keeps the value the caller passed.
  auto dado = primeirosDias_.find(tipo + identificador);
  if (dado != primeirosDias_.end()) numero = dado->second;
  ConferenciaPrimeiroDia conferencia = ConferePrimeiroDia(numero, dados);
  if (!conferencia.mensagem.empty()) {
    mensagens_.Mensagem(TipoMensagem::Erro, conferencia.mensagem);
    return false;
  }
  // An accepted number returns zero-filled to 5.
  numero = conferencia.numero;
  return true;
}

bool RespostasUnificacao::AnalisaUnificado() { return true; }

}  // namespace quv
