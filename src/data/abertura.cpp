/*
 * Opens a data module's database and readies it for the session. The version is read from the
 * first declarant row; a newer one is refused with a message. An older one, or any when the caller
 * asks, gets an integrity check first. PreparaBase then upgrades, completes the catalogue and, in
 * one transaction, rebuilds indexes, makes the scratch tables anew and dates the declarant.
 * ErroBanco thrown on the way is turned into the caller's `motivo`.
 */
#include "data/abertura.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/provisorios.h"
#include "base/texto.h"
#include "data/atualizacao_versao.h"
#include "data/catalogo.h"
#include "data/erros_banco.h"
#include "data/sequencia.h"
#include "data/tabelas_trabalho.h"
#include "data/verificacao_base.h"

namespace quv {

namespace {

// Empties the copies of the scratch tables in the database file, which the
// TEMP tables shadow, so that rows an older version left there take no
// room.
void EsvaziaRascunhosDoArquivo(Banco& banco) {
  // The "main." prefix targets the file's copy and not the TEMP table of the same name that
  // shadows it once CriaTabelasTrabalho has run.
  for (const auto& tabela : Catalogo())
    if (Rascunho(tabela))
      banco.Executa("DELETE FROM main.\"" + tabela.nome + "\"");
}

// Upgrades an older database and completes the catalogue, each in its own
// transaction; then, in a third, rebuilds the indexes and empties the
// file's scratch tables when asked, makes the scratch tables anew and dates
// the declarant.
void PreparaBase(TDataMod& dados, int versao, bool recriaIndices) {
  Banco& banco = dados.banco();
  // Only a stored version below the program's is upgraded; for example 311 runs AtualizaVersao and
  // 406 skips it.
  if (versao < kVersaoPrograma) AtualizaVersao(banco, versao);
  if (!dados.Completada()) dados.Completa();
  // Begun after the upgrade and completion, so a failure from here on rolls back only the indexes,
  // the scratch tables and the date.
  Transacao transacao(banco);
  if (recriaIndices) {
    RecriaTodosIndices(banco);
    EsvaziaRascunhosDoArquivo(banco);
  }
  CriaTabelasTrabalho(banco);
  MarcaDataCadastro(banco);
  transacao.Confirma();
}

}  // namespace

std::optional<int> VersaoBanco(Banco& banco) {
  // Ordering by NUMREG picks the same declarant row every time; a table with no row gives nullopt.
  Comando consulta(banco, "SELECT Versao FROM QuvD00 ORDER BY NUMREG LIMIT 1");
  if (!consulta.Proxima()) return std::nullopt;
  std::string versao = Apara(consulta.Texto(0));
  // At most six digits keeps std::stoi inside int range. For example " 406 " trimmed gives 406,
  // while "4.06" or an empty field gives nullopt.
  if (versao.empty() || versao.size() > 6 || !SoDigitos(versao))
    return std::nullopt;
  return std::stoi(versao);
}

bool VerificaVersao(Banco& banco, std::string& versaoTexto) {
  std::optional<int> versao = VersaoBanco(banco);
  if (!versao) throw ErroBanco("A versão da base de dados não pode ser lida.");
  if (*versao <= kVersaoPrograma) return true;
  std::string digitos = std::to_string(*versao);
  // For example 407 gives digits "407" and the text "4" + "." + "07" = "4.07".
  versaoTexto = digitos.substr(0, 1) + "." + digitos.substr(1, 2);
  return false;
}

std::string MensagemVersaoInferior(const std::string& versaoTexto) {
  return "A versão do QUV foi atualizada com uma versão inferior.\r"_cp
         "Execute a atualização com a versão "_cp +
         versaoTexto + " ou superior.";
}

bool AbreBase(TDataMod& dados, Interacao& interacao,
              VerificacaoAbertura verificacao) {
  std::string motivo;
  // The reason is discarded here, so a caller of this overload only learns true or false.
  return AbreBase(dados, interacao, motivo, verificacao);
}

bool AbreBase(TDataMod& dados, Interacao& interacao, std::string& motivo,
              VerificacaoAbertura verificacao) {
  // Cleared first so that a true answer, or a refusal already shown in a message box, leaves it
  // empty.
  motivo.clear();
  try {
    dados.Conecta();
    LimpaProvisorios(dados.pasta());
    Banco& banco = dados.banco();
    std::string versaoTexto;
    if (!VerificaVersao(banco, versaoTexto)) {
      interacao.Mensagem(TipoMensagem::Erro,
                         MensagemVersaoInferior(versaoTexto));
      return false;
    }
    // VerificaVersao has just proved the version readable, so the optional is known to hold a
    // value.
    const int versao = *VersaoBanco(banco);
    const bool verifica =
        verificacao == VerificacaoAbertura::Sempre || versao < kVersaoPrograma;
    // A non-empty result from ConfereIntegridade means a problem was found; the opening stops
    // before anything is written.
    if (verifica && !ConfereIntegridade(dados).empty()) {
      interacao.Mensagem(TipoMensagem::Erro,
                         MensagemBaseDanificada(dados.pasta()));
      return false;
    }
    // Only a warning: the opening goes on with the freshly created database.
    if (dados.Recriada())
      interacao.Mensagem(TipoMensagem::Atencao,
                         MensagemBaseVaziaRecriada(dados.pasta()));
    PreparaBase(dados, versao, verifica);
    return true;
  } catch (const ErroBanco& erro) {
    // Only ErroBanco is caught; any other exception leaves AbreBase.
    motivo = MensagemErroBanco(erro, dados.pasta());
    return false;
  }
}

bool FechaBase(TDataMod& dados) {
  dados.Desconecta();
  return true;
}

void CriaTabelasTrabalho(Banco& banco) {
  Transacao transacao(banco);
  std::string ddl;
  for (const auto& tabela : Catalogo()) {
    if (!Rascunho(tabela)) continue;
    // Each scratch table's TEMP copy is dropped. It is created again here unless it is one that
    // CriadaAoLimpar says is made when first emptied.
    ddl += "DROP TABLE IF EXISTS temp.\"" + tabela.nome + "\";\n";
    if (!CriadaAoLimpar(tabela)) ddl += DDLTabelaTrabalho(tabela);
  }
  banco.ExecutaScript(ddl);
  EsvaziaCopiasCriadasAoLimpar(banco);
  Comando reinicia(
      banco, "UPDATE TABELAS SET VALOR = 1 WHERE TABELA = ? AND VALOR <> 1");
  for (const auto& tabela : Catalogo()) {
    if (!Rascunho(tabela)) continue;
    reinicia.Reinicia();
    reinicia.Liga(1, NomeSequencia(tabela));
    reinicia.Executa();
  }
  transacao.Confirma();
}

void LimpaTabelasTrabalho(Banco& banco) {
  Transacao transacao(banco);
  for (const char* tabela :
       {"QuvErro", "QuvPisZerado", "QuvCaso6", "QuvEstabRel", "QuvMovRel",
        "TabAuxAcerto", "QuvEstqAnalisador", "TabAcertoExtrato",
        "TabAutorExtrato", "TabDovraExtrato", "TabEstabExtrato"})
    LimpaTabela(banco, tabela);
  // All eleven tables are emptied together or, on a failure, none of them.
  transacao.Confirma();
}

void RecriaIndices(Banco& banco, const std::string& tabela) {
  const TabelaCatalogo* entrada = BuscaTabela(tabela);
  // The name is converted to UTF-8 for the error text, since text crossing the Banco layer is
  // UTF-8.
  if (entrada == nullptr)
    throw ErroBanco("Tabela fora do catálogo: " + Cp1252ParaUtf8(tabela));
  // The table's DDL comes first so that indexes it lacks exist before REINDEX rebuilds them all.
  banco.ExecutaScript(DDLTabela(*entrada));
  banco.ExecutaScript("REINDEX \"" + entrada->nome + "\"");
}

}  // namespace quv
