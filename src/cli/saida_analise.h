#pragma once

#include <optional>
#include <string>
#include <vector>

#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/analise_estado.h"
#include "declaration/analise/respostas_analise.h"
#include "declaration/unificacao/unificacao.h"

// What "quvcli analisar" prints about one analysis: a readable Portuguese
// report or one JSON object. Both are built from the same record of the
// run, read from the result tables after the analysis ended.

namespace quv::cli {

// Everything shown about one analysis. Texts are Windows-1252, except the
// paths, which are the file system's bytes.
struct RelatorioAnalise {
  std::string arquivo;
  // Lines held in memory have no file: they tell where they came from.
  std::optional<OrigemLinhas> origem;
  SituacaoAnalise situacao = SituacaoAnalise::Interrompido;
  std::string mensagem;  // why the analysis stopped; empty otherwise
  ResultadoAnalise resultado;
  std::vector<LinhaErro> erros;
  std::vector<ListaConfirmacao> avisos;  // the non-empty lists, in order
  std::vector<LinhaOcorrencia> ocorrencias;
  // The establishments a conversion needs registered first.
  std::vector<LinhaErro> naoCadastrados;
  // The files a unification read, in order; empty for other analyses.
  std::vector<ArquivoUnificado> arquivos;
  std::vector<MensagemRegistrada> mensagens;
  std::optional<CabecalhoErros> cabecalho;
};

// The JSON object of the analysis, in UTF-8, without a final line break.
std::string JsonAnalise(const RelatorioAnalise& relatorio);

// The readable report, in UTF-8, each line ended by a line break.
std::string TextoAnalise(const RelatorioAnalise& relatorio);

}  // namespace quv::cli
