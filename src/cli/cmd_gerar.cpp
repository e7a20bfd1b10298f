/*
 * Runs the gerar command, which produces a DOVRA or ACERTO file from the registered data and then
 * runs the usual file analysis on the lines produced. It rejects options that would change the
 * competência or salary. It stops DOVRA generation when corrections exist for the month unless
 * --anexar-acertos states whether to attach them. PreparaGeracao fills the generated lines through
 * a terminal interaction, and ExecutaAnalise checks those lines as coming from the generator
 * rather than from a file.
 */
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/execucao_analise.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "declaration/geracao/comando_geracao.h"
#include "declaration/layout/layout.h"

namespace quv::cli {

namespace {

// The file kind of the argument; false when it is neither.
bool TipoDoArgumento(const Argumentos& argumentos, TipoGeracao& tipo) {
  if (argumentos.posicionais.size() != 1) return false;
  const std::string& nome = argumentos.posicionais[0];
  // tipo is set before the name is checked; when the name is neither word it becomes Dovra, but
  // false is returned so the caller ignores it.
  tipo = nome == "acerto" ? TipoGeracao::Acerto : TipoGeracao::Dovra;
  return nome == "dovra" || nome == "acerto";
}

// --anexar-acertos: "sim" or "nao"; false with the usage error.
bool LeAnexar(const Argumentos& argumentos, bool& anexar, std::string& erro) {
  if (!argumentos.Tem("anexar-acertos")) return true;
  const std::string valor = argumentos.Valor("anexar-acertos");
  // anexar is assigned even for a bad value, but the caller then stops on the usage error.
  anexar = valor == "sim";
  if (valor == "sim" || valor == "nao") return true;
  erro = "--anexar-acertos recebe sim ou nao.";
  return false;
}

}  // namespace

int Gerar(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  TipoGeracao tipo;
  if (!TipoDoArgumento(argumentos, tipo))
    return UsoErrado(
        "Informe o tipo do arquivo: quvcli gerar dovra|acerto [opções]."_cp);
  OpcoesAnalise opcoes = LeOpcoesAnalise(argumentos, {"anexar-acertos"});
  bool anexar = false;
  // Each later check runs only while no error is recorded, so the first problem found is the one
  // reported.
  if (opcoes.erro.empty()) LeAnexar(argumentos, anexar, opcoes.erro);
  if (opcoes.erro.empty() &&
      (argumentos.Tem("competencia") || argumentos.Tem("salario")))
    opcoes.erro =
        "O arquivo é gerado na competência em vigor e com o salário "_cp
        "mínimo cadastrados; mude-os com quvcli parametros."_cp;
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  AnaliseDoComando analise =
      PreparaAnalise(argumentos, std::move(opcoes), pastaDados);
  Banco& banco = analise.dados->banco();
  const ParametrosSistema& parametros = analise.parametros;
  // The question arises only for DOVRA when the user gave no explicit choice. With either answer
  // the run goes on.
  if (tipo == TipoGeracao::Dovra && !argumentos.Tem("anexar-acertos") &&
      ExistemAcertos(banco, parametros.Competencia)) {
    EscreveErro(
        "Existem registros de Acertos na competência em vigor: informe "_cp
        "--anexar-acertos sim para anexá-los ao arquivo DOVRA ou "_cp
        "--anexar-acertos nao para deixá-los de fora.\rSe já foram "_cp
        "informados, não há a necessidade de se anexar tais registros."_cp);
    return kSaidaInterrompida;
  }
  InteracaoTerminal interacao(anexar, "--anexar-acertos sim", true);
  std::vector<std::string> geradas;
  const DesfechoPreparo desfecho =
      PreparaGeracao(banco, parametros, tipo, interacao, geradas);
  // The hint to run pendencias is given only for a refused DOVRA. Any outcome other than Pronto
  // ends the command.
  if (desfecho == DesfechoPreparo::Recusado && tipo == TipoGeracao::Dovra)
    EscreveErro("Veja o que impede a geração com: quvcli pendencias"_cp);
  if (desfecho != DesfechoPreparo::Pronto) return kSaidaInterrompida;
  LinhasArquivo linhas(geradas);
  // The generated lines are analysed in memory with an empty file name, using the current record
  // size and the request that matches the file type.
  return ExecutaAnalise(analise, {"", OrigemLinhas::Gerador, linhas, {}},
                        [&](ContextoAnalise& contexto) {
                          return AnalisaLinhas(linhas, kTamanhoAtual,
                                               PedidoDaGeracao(tipo), contexto);
                        });
}

}  // namespace quv::cli
