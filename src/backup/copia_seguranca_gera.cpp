/*
 * Generates a backup. It checks the destination path, refuses the program's own files and asks
 * before overwriting, then closes the database, archives the working tables and reopens it before
 * reporting. ArquivaTabelas runs only after FechaBase succeeds. It empties the scratch tables
 * through a connection of its own, writes each table as a one-table member file in a temporary
 * folder under the data folder, zips them there and copies the archive to the destination through
 * a temporary file. AbreBase is always attempted before the result message is shown. A failed
 * reopen adds the opening error and returns Finaliza.
 */
#include <filesystem>
#include <vector>

#include "backup/copia_seguranca.h"
#include "backup/copia_seguranca_comum.h"
#include "backup/copia_seguranca_tabelas.h"
#include "backup/copia_seguranca_zip.h"
#include "base/arquivos.h"
#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/provisorios.h"
#include "base/texto.h"
#include "data/abertura.h"
#include "data/trava_pasta.h"
#include "params/gravacao_usuario.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTituloDestino =
    "Selecione o Diretório destino do arquivo BACKUP.QUV"_cp;
constexpr const char* kPelaCopia = "pela Cópia de Segurança"_cp;

// A bare file name has an empty parent and passes. An error from is_directory is reported through
// the error_code and counts as a missing folder rather than throwing.
bool PastaDoArquivoExiste(const fs::path& arquivo) {
  fs::path pasta = arquivo.parent_path();
  std::error_code erro;
  return pasta.empty() || fs::is_directory(pasta, erro);
}

// Empties the scratch tables, writes one member per working table into a
// private folder of the data folder, zips them there and copies the
// archive beside `destino` under a temporary name that replaces `destino`
// once complete; false when anything fails. Nothing is left behind.
bool ArquivaTabelas(const TDataMod& dados, const fs::path& destino,
                    Progresso& progresso) {
  const std::string arquivoBanco = ArquivoBancoDe(dados);
  try {
    {
      // The braces limit this connection to the emptying, so it has ended before each member
      // attaches the same file in GravaMembroTabela.
      Banco banco(arquivoBanco);
      LimpaTabelasTrabalho(banco);
    }
    PastaProvisoria pasta(dados.pasta());
    const auto& tabelas = TabelasCopia();
    const long total = static_cast<long>(tabelas.size());
    // The bar counts members written, out of the six tables: after QuvD00 it reads 1 of 6.
    progresso.Barra(0, total);
    std::vector<MembroZip> membros;
    for (const TabelaCopia& tabela : tabelas) {
      fs::path membro = pasta.caminho() / tabela.membro;
      GravaMembroTabela(arquivoBanco, *tabela.tabela, membro);
      membros.push_back({tabela.membro, membro});
      progresso.Barra(static_cast<long>(membros.size()), total);
    }
    const fs::path arquivo = pasta.caminho() / kArquivoCopia;
    std::string erro;
    // The zip error text is dropped; a failing archive only makes the result false.
    if (!GravaZip(arquivo, membros, erro)) return false;
    ArquivoProvisorio saida(destino, pasta);
    return saida.CopiaDe(arquivo) && saida.Confirma();
  } catch (const ErroBanco&) {
    return false;
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

}  // namespace

std::string ArquivoBancoDe(const TDataMod& dados) {
  return (fs::path(dados.pasta()) / kArquivoBanco).string();
}

ResultadoCopia ResultadoDe(const ResultadoMensagem& resultado) {
  return resultado.tipo == TipoMensagem::Erro ? ResultadoCopia::Falhou
                                              : ResultadoCopia::Concluida;
}

bool EscolheDestinoCopia(Interacao& interacao, std::string& caminho) {
  std::string pasta;
  // Cleared first, so a cancelled choice leaves an empty path.
  caminho.clear();
  if (!SelecionaDestino(kTituloDestino, "", kArquivoCopia, pasta, interacao))
    return false;
  // The chosen folder text is joined to kArquivoCopia without a separator being added.
  caminho = pasta + kArquivoCopia;
  return true;
}

std::string DestinoDigitado(const std::string& digitado) {
  const fs::path caminho(Apara(digitado));
  // A relative or empty entry gives an empty path, which GeraCopiaSeguranca then rejects as an
  // invalid path.
  if (!caminho.is_absolute()) return {};
  std::error_code erro;
  // An existing folder gets kArquivoCopia appended; anything else is taken as the file name
  // itself.
  if (fs::is_directory(caminho, erro))
    return (caminho / kArquivoCopia).string();
  return caminho.string();
}

ResultadoCopia GeraCopiaSeguranca(TDataMod& dados, const std::string& arquivo,
                                  Interacao& interacao, Progresso& progresso,
                                  SubstituicaoArquivo substituicao) {
  fs::path destino(arquivo);
  // These checks run before anything is closed, so each refusal returns Interrompida with the
  // database still open and the focus back on kEdPathBkp.
  if (arquivo.empty() || !PastaDoArquivoExiste(destino)) {
    interacao.Mensagem(TipoMensagem::Erro, kCaminhoInvalido);
    interacao.Foca(kEdPathBkp);
    return ResultadoCopia::Interrompida;
  }
  if (std::string recusa = RecusaArquivoDoPrograma(destino, kPelaCopia);
      !recusa.empty()) {
    interacao.Mensagem(TipoMensagem::Erro, recusa);
    interacao.Foca(kEdPathBkp);
    return ResultadoCopia::Interrompida;
  }
  std::error_code erro;
  // The question is asked only in Pergunta mode. An error while checking existence counts as no
  // file, so no question is asked.
  if (substituicao == SubstituicaoArquivo::Pergunta &&
      fs::exists(destino, erro) &&
      !interacao.Pergunta("Deseja sobrescrever o arquivo " +
                          Utf8ParaCp1252(arquivo) + " ?"))
    return ResultadoCopia::Interrompida;
  // Starts as the closing failure, which stands when FechaBase fails.
  ResultadoMensagem resultado{TipoMensagem::Erro,
                              "Erro no fechamento das Tabelas.\rCópia de "_cp
                              "Segurança Cancelada."_cp};
  if (FechaBase(dados))
    resultado = ArquivaTabelas(dados, destino, progresso)
                    ? ResultadoMensagem{TipoMensagem::Informacao,
                                        "Geração da Cópia de "_cp
                                        "Segurança realizada com "_cp
                                        "sucesso."}
                    : ResultadoMensagem{TipoMensagem::Erro,
                                        "Erro na geração da Cópia de "_cp
                                        "Segurança."_cp};
  // The reopen is tried whatever happened before. The result message is still shown when it fails,
  // followed by the opening error.
  bool aberta = AbreBase(dados, interacao);
  interacao.Mensagem(resultado.tipo, resultado.texto);
  if (!aberta) {
    interacao.Mensagem(TipoMensagem::Erro, kErroAbertura);
    return ResultadoCopia::Finaliza;
  }
  return ResultadoDe(resultado);
}

}  // namespace quv
