/*
 * Stands in for the user during an import. Questions are answered from the choices made once, and
 * messages are recorded for the current row. ComecaLinha must be called before each row, or the
 * previous row's refusal, error and warnings carry over.
 */
#include "registers/respostas_importacao.h"

#include "base/literal_cp1252.h"
#include "registers/criticas_linha.h"

namespace quv {

void RespostasImportacao::ComecaLinha() {
  negativa_.clear();
  erro_.clear();
  avisos_.clear();
}

bool RespostasImportacao::ConfirmaNovoRegistro() {
  // Answering No records the fixed refusal text for the row report.
  if (!escolhas_.novoRegistroMesmoPIS) negativa_ = kPISJaCadastrado;
  return escolhas_.novoRegistroMesmoPIS;
}

void RespostasImportacao::Mensagem(TipoMensagem tipo,
                                   const std::string& texto) {
  // Only the last error of a row is kept, while every other kind of message is appended.
  if (tipo == TipoMensagem::Erro)
    erro_ = texto;
  else
    avisos_.push_back(texto);
}

bool RespostasImportacao::Escolha(const std::string& pergunta) const {
  if (pergunta == kPerguntaMaisDe80Anos) return escolhas_.idadeMaisDe80Anos;
  if (pergunta == kPerguntaSalarioAbaixoDoProporcional ||
      pergunta == kPerguntaSalarioAcimaDaMedia ||
      pergunta == kPerguntaSalarioAbaixoDoMinimo)
    return escolhas_.salarioForaDoEsperado;
  if (pergunta == kPerguntaMetadeDoMinimo)
    return escolhas_.salarioMenorQueMetade;
  // A question not listed here is answered No.
  return false;
}

bool RespostasImportacao::Pergunta(const std::string& texto) {
  bool sim = Escolha(texto);
  // A No stops the row, and the question's text is kept as the reason.
  if (!sim) negativa_ = "Pergunta respondida Não: "_cp + texto;
  return sim;
}

bool RespostasImportacao::SelecionaDiretorio(const std::string&,
                                             const std::string&,
                                             std::string& pasta) {
  // Folder and code lookups always decline and return empty output, since an import has nobody to
  // pick.
  pasta.clear();
  return false;
}

bool RespostasImportacao::ConsultaCodigoDescricao(const ConsultaCodigo&,
                                                  std::string& codigo) {
  codigo.clear();
  return false;
}

}  // namespace quv
