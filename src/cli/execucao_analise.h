#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/base.h"
#include "cli/comandos.h"
#include "data/QuvDataModule.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/respostas_analise.h"
#include "declaration/unificacao/unificacao.h"
#include "params/parametros_sistema.h"

// What every quvcli command that ends in an analysis shares with
// "analisar": its options (the competência and minimum wage of the run, the
// answers of the analysis, --json and the PDF reports), the headless run and
// the report it prints. Texts are Windows-1252.

namespace quv::cli {

// The options as the analysis uses them; `erro` tells what was wrong.
struct OpcoesAnalise {
  RespostasAnalise respostas;
  std::string competencia;  // MMAAAA, empty: the stored one
  std::string salario;      // as stored, empty: the stored one
  bool json = false;
  std::string erro;
};

// Reads the analysis options; the command's own options are `valores`
// (taking a value) and `sinais` (flags). Any other option is refused.
OpcoesAnalise LeOpcoesAnalise(const Argumentos& argumentos,
                              const std::set<std::string>& valores = {},
                              const std::set<std::string>& sinais = {});

// The analysis options of the commands that confirm employees on the first
// day, with their repeatable --primeiro-dia TIPO:IDENTIFICADOR=N: type 1
// (CNPJ) or 2 (CEI), the identifier's digits (punctuation allowed) and up
// to five digits, kept in the answers by type and identifier zero-filled
// to 14.
OpcoesAnalise LeOpcoesComPrimeiroDia(const Argumentos& argumentos);

// The competência and minimum wage of the run: the options', else the
// stored ones.
struct ValoresAnalise {
  std::string competencia;  // MMAAAA
  std::string salario;
};

// An analysis command once its options were read: its data folder open,
// the parameters and the run's competência and minimum wage.
struct AnaliseDoComando {
  const Argumentos& argumentos;
  OpcoesAnalise opcoes;
  DadosDoComando dados;
  ParametrosSistema parametros;
  ValoresAnalise valores;
};

// The preamble of every analysis command, once `opcoes` were read without
// error: refuses PDF options that cannot be written, opens the data folder
// and takes the run's competência and minimum wage. Throws
// ComandoEncerrado, with the reason written, when the command ends there.
AnaliseDoComando PreparaAnalise(const Argumentos& argumentos,
                                OpcoesAnalise opcoes,
                                const PastaDoComando& pasta);

// The lines an analysis reads, as its report names them.
struct LinhasDaAnalise {
  std::string arquivo;                 // the analysed file's path, or empty
  std::optional<OrigemLinhas> origem;  // where lines held in memory came from
  const LinhasArquivo& linhas;         // for the reports' header
  std::vector<ArquivoUnificado> arquivos;  // the files a unification read
};

// Runs `analisa` with the answers of the options, prints the report (with
// the file's path, or with the origin of lines held in memory), writes the
// PDF reports asked for and answers the exit status of the analysis.
using AnalisaComContexto = std::function<ResultadoAnalise(ContextoAnalise&)>;
int ExecutaAnalise(AnaliseDoComando& analise, const LinhasDaAnalise& linhas,
                   const AnalisaComContexto& analisa);

// Ends a command whose lines were not built because establishments must be
// registered first: the message and the list on the standard error, or
// with --json the analysis object (interrupted, with the list) on the
// standard output. Answers the negative exit status.
int SaidaNaoCadastrados(const OpcoesAnalise& opcoes, OrigemLinhas origem,
                        const std::string& mensagem,
                        const std::vector<LinhaErro>& naoCadastrados);

}  // namespace quv::cli
