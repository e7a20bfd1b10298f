/*
 * Runs SQLite's quick check, records each outcome in the data module, and rebuilds every catalogue
 * index only when no defect is found. ConfereIntegridade records a check that throws as a failure
 * before rethrowing it, and RecriaTodosIndices rebuilds the indexes of all tables within one
 * transaction.
 */
#include "data/verificacao_base.h"

#include "base/literal_cp1252.h"
#include "data/abertura.h"
#include "data/catalogo.h"
#include "data/erros_banco.h"

namespace quv {

namespace {

constexpr const char* kBaseIntegra =
    "A base de dados está íntegra: nenhum defeito foi encontrado e os "
    "índices foram reconstruídos."_cp;

}  // namespace

std::string DefeitoIntegridade(Banco& banco) {
  // A limit of one makes SQLite stop at its first complaint.
  Comando verificacao(banco, "PRAGMA quick_check(1)");
  // A check that returns no row counts as sound.
  if (!verificacao.Proxima()) return {};
  std::string resposta = verificacao.Texto(0);
  if (resposta == "ok") return {};
  // A heading line names the database; the defect is on the last line.
  return resposta.substr(resposta.find_last_of('\n') + 1);
}

void RecriaTodosIndices(Banco& banco) {
  Transacao transacao(banco);
  for (const auto& tabela : Catalogo()) RecriaIndices(banco, tabela.nome);
  transacao.Confirma();
}

std::string ConfereIntegridade(TDataMod& dados) {
  try {
    std::string defeito = DefeitoIntegridade(dados.banco());
    dados.RegistraVerificacao(defeito.empty());
    return defeito;
  } catch (const ErroBanco&) {
    // A page the check cannot even read.
    dados.RegistraVerificacao(false);
    throw;
  }
}

ResultadoVerificacao VerificaBase(TDataMod& dados) {
  ResultadoVerificacao resultado;
  resultado.defeito = ConfereIntegridade(dados);
  resultado.integra = resultado.defeito.empty();
  // A damaged database is not reindexed; only its defect is reported.
  if (resultado.integra) RecriaTodosIndices(dados.banco());
  return resultado;
}

std::string MensagemVerificacao(const ResultadoVerificacao& resultado,
                                const std::string& pasta) {
  return resultado.integra ? kBaseIntegra : MensagemBaseDanificada(pasta);
}

}  // namespace quv
