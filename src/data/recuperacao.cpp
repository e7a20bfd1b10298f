#include <filesystem>

#include "base/arquivos.h"
#include "base/literal_cp1252.h"
#include "data/abertura.h"
#include "data/erros_banco.h"
#include "data/importa_paradox.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

// Deletes the older generation's table files and their index files.
void ApagaBaseAnterior(const std::string& pasta) {
  for (const char* mascara : {"*.DB", "*.PX", "*.?G?"})
    ApagaArquivos((fs::path(pasta) / mascara).string());
}

}  // namespace

bool ExisteBaseAnterior(const std::string& pasta) {
  for (const char* tabela :
       {"QUVD00", "QUVESTABESTQ", "QUVESTABCAD", "QUVMOVCAD", "QUVCADACERTO"})
    if (ListaArquivos(
            (fs::path(pasta) / (std::string(tabela) + ".DB")).string())
            .empty())
      return false;
  return true;
}

std::string PerguntaBaseAnterior() {
  return "Foi encontrada uma base de dados de uma versão anterior.\r"_cp
         "Deseja que o QUV recupere esses dados?";
}

// The import runs in one transaction, so a failed recovery leaves the
// database as it was and the next attempt does not add the rows twice. A
// failure is shown with the table and its reason.
bool RecuperaBaseAnterior(TDataMod& dados, Interacao& interacao) {
  const std::string& pasta = dados.pasta();
  if (!ExisteBaseAnterior(pasta)) return true;
  if (!interacao.Pergunta(PerguntaBaseAnterior())) {
    ApagaBaseAnterior(pasta);
    return true;
  }
  std::string falha;
  bool importado = false;
  try {
    Banco& banco = dados.banco();
    Transacao transacao(banco);
    ProgressoMudo progresso;
    importado = ImportaParadox(
        dados, pasta, ModoImportacaoParadox::Acrescentando, progresso, falha);
    if (importado) {
      banco.Executa("UPDATE QuvD00 SET Versao = ?",
                    {std::to_string(kVersaoPrograma)});
      transacao.Confirma();
    }
  } catch (const ErroBanco& erro) {
    importado = false;
    falha = MensagemErroBanco(erro, pasta);
  }
  if (!importado) {
    if (!falha.empty()) interacao.Mensagem(TipoMensagem::Erro, falha);
    return false;
  }
  ApagaBaseAnterior(pasta);
  return true;
}

}  // namespace quv
