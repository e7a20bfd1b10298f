#include "data/abertura.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/provisorios.h"
#include "base/texto.h"
#include "data/atualizacao_versao.h"
#include "data/catalogo.h"
#include "data/erros_banco.h"
#include "data/sequencia.h"

namespace quv {

namespace {

// The first complaint of SQLite's check of every page and row, in
// English; empty when the database is sound. Indexes are left to the rebuild
// that follows, which repairs one that disagrees with its table.
std::string DefeitoIntegridade(Banco& banco) {
  Comando verificacao(banco, "PRAGMA quick_check(1)");
  if (!verificacao.Proxima()) return {};
  std::string resposta = verificacao.Texto(0);
  if (resposta == "ok") return {};
  // A heading line names the database; the defect is on the last line.
  return resposta.substr(resposta.find_last_of('\n') + 1);
}

// Upgrades an older database and completes the catalogue, each in its own
// transaction, then rebuilds the indexes, empties the scratch tables and
// dates the declarant in a third.
void PreparaBase(TDataMod& dados, int versao) {
  Banco& banco = dados.banco();
  if (versao < kVersaoPrograma) AtualizaVersao(banco, versao);
  if (!dados.Completada()) dados.Completa();
  Transacao transacao(banco);
  for (const auto& tabela : Catalogo()) RecriaIndices(banco, tabela.nome);
  LimpaTabelasTrabalho(banco);
  MarcaDataCadastro(banco);
  transacao.Confirma();
}

}  // namespace

std::optional<int> VersaoBanco(Banco& banco) {
  Comando consulta(banco, "SELECT Versao FROM QuvD00 ORDER BY NUMREG LIMIT 1");
  if (!consulta.Proxima()) return std::nullopt;
  std::string versao = Apara(consulta.Texto(0));
  if (versao.empty() || versao.size() > 6 || !SoDigitos(versao))
    return std::nullopt;
  return std::stoi(versao);
}

bool VerificaVersao(Banco& banco, std::string& versaoTexto) {
  std::optional<int> versao = VersaoBanco(banco);
  if (!versao) throw ErroBanco("A versão da base de dados não pode ser lida.");
  if (*versao <= kVersaoPrograma) return true;
  std::string digitos = std::to_string(*versao);
  versaoTexto = digitos.substr(0, 1) + "." + digitos.substr(1, 2);
  return false;
}

std::string MensagemVersaoInferior(const std::string& versaoTexto) {
  return "A versão do QUV foi atualizada com uma versão inferior.\r"_cp
         "Execute a atualização com a versão "_cp +
         versaoTexto + " ou superior.";
}

bool AbreBase(TDataMod& dados, Interacao& interacao) {
  std::string motivo;
  return AbreBase(dados, interacao, motivo);
}

bool AbreBase(TDataMod& dados, Interacao& interacao, std::string& motivo) {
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
    if (!DefeitoIntegridade(banco).empty()) {
      interacao.Mensagem(TipoMensagem::Erro,
                         MensagemBaseDanificada(dados.pasta()));
      return false;
    }
    if (dados.Recriada())
      interacao.Mensagem(TipoMensagem::Atencao,
                         MensagemBaseVaziaRecriada(dados.pasta()));
    PreparaBase(dados, *VersaoBanco(banco));
    return true;
  } catch (const ErroBanco& erro) {
    motivo = MensagemErroBanco(erro, dados.pasta());
    return false;
  }
}

bool FechaBase(TDataMod& dados) {
  dados.Desconecta();
  return true;
}

void LimpaTabelasTrabalho(Banco& banco) {
  Transacao transacao(banco);
  for (const char* tabela :
       {"QuvErro", "QuvPisZerado", "QuvCaso6", "QuvEstabRel", "QuvMovRel",
        "TabAuxAcerto", "QuvEstqAnalisador", "TabAcertoExtrato",
        "TabAutorExtrato", "TabDovraExtrato", "TabEstabExtrato"})
    LimpaTabela(banco, tabela);
  transacao.Confirma();
}

void RecriaIndices(Banco& banco, const std::string& tabela) {
  const TabelaCatalogo* entrada = BuscaTabela(tabela);
  if (entrada == nullptr)
    throw ErroBanco("Tabela fora do catálogo: " + Cp1252ParaUtf8(tabela));
  banco.ExecutaScript(DDLTabela(*entrada));
  banco.ExecutaScript("REINDEX \"" + entrada->nome + "\"");
}

}  // namespace quv
