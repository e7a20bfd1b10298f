#include <filesystem>
#include <vector>

#include "backup/copia_seguranca.h"
#include "backup/copia_seguranca_comum.h"
#include "backup/copia_seguranca_tabelas.h"
#include "backup/copia_seguranca_zip.h"
#include "base/literal_cp1252.h"
#include "base/provisorios.h"
#include "base/texto.h"
#include "data/abertura.h"
#include "data/importa_paradox.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

const ResultadoMensagem kSucesso{
    TipoMensagem::Informacao,
    "Restauração da Cópia de Segurança realizada com sucesso."_cp};
const ResultadoMensagem kErro{TipoMensagem::Erro,
                              "Erro na restauração da Cópia de Segurança."_cp};
const ResultadoMensagem kPosterior{
    TipoMensagem::Erro,
    "Esta Cópia de Segurança foi feita por uma versão posteriora "_cp
    "que esta sendo utilizada, não podendo ser restaurada."_cp};
const ResultadoMensagem kErroFechamento{
    TipoMensagem::Erro,
    "Erro no fechamento das Tabelas.\rRestauração da Cópia de "_cp
    "Segurança Cancelada."_cp};
constexpr const char* kErroConversao =
    "Erro na conversão de dados.\rO aplicativo será finalizado."_cp;

// The tables of an archive of the older generation, as Paradox files.
const std::vector<std::string> kTabelasAnteriores = {
    "QUVD00.DB", "QUVESTABCAD.DB", "QUVESTABESTQ.DB", "QUVMOVCAD.DB",
    "QUVCADACERTO.DB"};

// An archive holding any ".DB" member was made by the older generation.
bool GeracaoAnterior(const std::vector<std::string>& membros) {
  for (const std::string& membro : membros)
    if (Maiusculas(NomeBaseMembro(membro)).ends_with(".DB")) return true;
  return false;
}

std::vector<std::string> MembrosAtuais() {
  std::vector<std::string> nomes;
  for (const TabelaCopia& tabela : TabelasCopia())
    nomes.push_back(tabela.membro);
  return nomes;
}

// An archive of the older generation: its Paradox tables replace the four
// working tables and the declarant in one transaction, so a failing import
// leaves the data as it was. The database is open only for the import.
bool ImportaAnterior(TDataMod& dados, const fs::path& pasta,
                     Progresso& progresso) {
  bool importado = false;
  try {
    dados.Conecta();
    Transacao transacao(dados.banco());
    importado = ImportaParadox(dados, pasta.string(),
                               ModoImportacaoParadox::Substituindo, progresso);
    if (importado) transacao.Confirma();
  } catch (const ErroBanco&) {
    importado = false;
  }
  return FechaBase(dados) && importado;
}

ResultadoMensagem MensagemDe(Restauracao restauracao) {
  switch (restauracao) {
    case Restauracao::Feita:
      return kSucesso;
    case Restauracao::Posterior:
      return kPosterior;
    case Restauracao::Falhou:
      break;
  }
  return kErro;
}

// The version check before reopening: false, with the version text, for a
// database of a newer version. A version that cannot be read is left for
// AbreBase to report.
bool VersaoAceita(const std::string& arquivoBanco, std::string& versaoTexto) {
  try {
    Banco banco(arquivoBanco);
    return VerificaVersao(banco, versaoTexto);
  } catch (const ErroBanco&) {
    return true;
  }
}

// Today's date as the last day the program was used.
void DataCadastroHoje(Banco& banco) {
  Transacao transacao(banco);
  banco.Executa("UPDATE QuvD00 SET DataCad = NULL");
  MarcaDataCadastro(banco);
  transacao.Confirma();
}

}  // namespace

Restauracao RestauraTabelas(TDataMod& dados, const std::string& origem,
                            Progresso& progresso, std::uint64_t limite) {
  try {
    PastaProvisoria pasta(dados.pasta());
    std::vector<std::string> membros;
    std::string erro;
    if (!ListaMembrosZip(origem, membros, erro)) return Restauracao::Falhou;
    if (GeracaoAnterior(membros))
      return ExtraiMembrosZip(origem, kTabelasAnteriores, pasta.caminho(),
                              limite, erro) &&
                     ImportaAnterior(dados, pasta.caminho(), progresso)
                 ? Restauracao::Feita
                 : Restauracao::Falhou;
    if (!ExtraiMembrosZip(origem, MembrosAtuais(), pasta.caminho(), limite,
                          erro))
      return Restauracao::Falhou;
    return SubstituiTabelas(ArquivoBancoDe(dados), pasta.caminho(),
                            progresso) == Substituicao::Feita
               ? Restauracao::Feita
               : Restauracao::Posterior;
  } catch (const ErroBanco&) {
    return Restauracao::Falhou;
  } catch (const fs::filesystem_error&) {
    return Restauracao::Falhou;
  }
}

ResultadoCopia RestauraCopiaSeguranca(
    TDataMod& dados, const std::string& origem, ParametrosSistema& parametros,
    Interacao& interacao, Progresso& progresso, std::uint64_t limite) {
  std::error_code erro;
  if (origem.empty() || !fs::is_regular_file(origem, erro)) {
    interacao.Mensagem(TipoMensagem::Erro, kCaminhoInvalido);
    interacao.Foca(kEdPathOrigem);
    return ResultadoCopia::Interrompida;
  }
  ResultadoMensagem resultado =
      FechaBase(dados)
          ? MensagemDe(RestauraTabelas(dados, origem, progresso, limite))
          : kErroFechamento;
  std::string versaoTexto;
  if (!VersaoAceita(ArquivoBancoDe(dados), versaoTexto)) {
    interacao.Mensagem(TipoMensagem::Erro, MensagemVersaoInferior(versaoTexto));
    return ResultadoCopia::Finaliza;
  }
  // The restored file replaced the database wholesale: it is checked as at
  // the opening after a run that did not close.
  if (!AbreBase(dados, interacao, VerificacaoAbertura::Sempre)) {
    interacao.Mensagem(resultado.tipo, resultado.texto);
    interacao.Mensagem(TipoMensagem::Erro, kErroAbertura);
    return ResultadoCopia::Finaliza;
  }
  bool finaliza = !RecuperaBaseAnterior(dados, interacao);
  if (finaliza) interacao.Mensagem(TipoMensagem::Erro, kErroConversao);
  try {
    if (resultado.tipo != TipoMensagem::Erro) DataCadastroHoje(dados.banco());
    interacao.Mensagem(resultado.tipo, resultado.texto);
    parametros = CarregaParametros(dados.banco());
  } catch (const ErroBanco&) {
    interacao.Mensagem(TipoMensagem::Erro, kErroAbertura);
    return ResultadoCopia::Finaliza;
  }
  return finaliza ? ResultadoCopia::Finaliza : ResultadoDe(resultado);
}

}  // namespace quv
