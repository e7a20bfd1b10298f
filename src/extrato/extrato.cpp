/*
 * Loads an extract archive step by step. It reads the member named after the archive, deciphers it
 * with the key, splits the text into lines, checks the CRC and then loads the tables. The first
 * step that fails ends the run with its FalhaExtrato and messages.
 */
#include "extrato/extrato.h"

#include <string_view>

#include "base/membros_zip.h"
#include "data/erros_banco.h"
#include "extrato/extrato_carga.h"
#include "extrato/extrato_registros.h"

namespace quv {

namespace {

ResultadoExtrato Falha(FalhaExtrato falha, std::vector<std::string> mensagens) {
  return {falha, std::move(mensagens)};
}

}  // namespace

ResultadoExtrato ExtratoCarregaArquivo(Banco& banco,
                                       const std::filesystem::path& arquivo,
                                       const std::optional<ChaveExtrato>& chave,
                                       const LimitesExtrato& limites) {
  // Only the stem is used, so an archive "A.zip" is searched for the member "A.QuvCr".
  const std::string membro = arquivo.stem().string() + ".QuvCr";
  std::string cifrado;
  switch (LeMembroZip(arquivo, membro, limites.membro, cifrado)) {
    case LeituraMembro::Lido:
      break;
    case LeituraMembro::Ausente:
      return Falha(FalhaExtrato::Tratamento, {kMensagemTratamento});
    case LeituraMembro::Recusado:
      return Falha(FalhaExtrato::Descompactacao, {kMensagemDescompactacao});
  }
  std::string texto;
  if (!chave || !DecifraExtrato(cifrado, *chave, limites.texto, texto))
    return Falha(FalhaExtrato::Decifracao, {kMensagemDecifracao});
  // The enciphered bytes are no longer needed once deciphered, and only the text is kept from here
  // on.
  cifrado.clear();
  const std::vector<std::string_view> linhas = LinhasExtrato(texto);
  if (!ConfereCRCExtrato(linhas))
    return Falha(FalhaExtrato::CRC, {kMensagemCRC});
  try {
    std::string falha = CarregaTabelasExtrato(banco, linhas);
    if (!falha.empty())
      return Falha(FalhaExtrato::Carga, {falha, kMensagemCarga});
  } catch (const ErroBanco& erro) {
    // A full disk or a read-only folder is the database's, not the archive's.
    if (erro.codigo() == 0)
      return Falha(FalhaExtrato::Tratamento, {kMensagemTratamento});
    // Any other database error shows the message that MensagemErroBanco builds for it.
    return Falha(FalhaExtrato::Tratamento, {MensagemErroBanco(erro, "")});
  }
  return {};
}

}  // namespace quv
