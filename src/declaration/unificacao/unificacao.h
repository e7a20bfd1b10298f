#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "base/progresso.h"
#include "data/banco.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/interacao_analise.h"
#include "declaration/analise/tabelas_analise.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/linhas_arquivo.h"
#include "declaration/unificacao/interacao_unificacao.h"
#include "rules/referencias.h"

// Unification of declaration files of the competência in force: the files
// are chosen and read one by one, repeated establishments and repeated
// records are merged, and new lines are built with a record A of the
// declarant, ready for the analyser. Nothing is saved here.

namespace quv {

inline constexpr int kMinimoArquivosUnificacao = 2;
inline constexpr int kMaximoArquivosUnificacao = 99;

// What the run of the program gives the unification. The bar follows the
// lines of the file being read.
struct ContextoUnificacao {
  Banco& banco;
  const Referencias& referencias;
  InteracaoAnalise& interacao;      // messages and the analyser's dialogs
  InteracaoUnificacao& unificacao;  // what only the unification asks
  Progresso& progresso;
  std::string competenciaMesAno;  // competência in force, MMAAAA
};

enum class SituacaoUnificacao {
  Unificada,       // the lines are built and the user asked for the analysis
  Cancelada,       // a file not chosen, a dialog cancelled, or no analysis
  Ilegivel,        // a file could not be read
  Recusada,        // a file refused, or a register without its stock row
  NaoCadastrados,  // establishments to register first (error 206)
};

// One file as it was read.
struct ArquivoUnificado {
  std::string caminho;
  long linhas = 0;            // lines that are not blank
  long estabelecimentos = 0;  // records B
  long movimentos = 0;        // records C and X
};

struct ResultadoUnificacao {
  SituacaoUnificacao situacao = SituacaoUnificacao::Cancelada;
  std::string mensagem;  // the message that ended it, as shown
  // Unificada: record A first, then the records in establishment order,
  // numbered from "00001", in one buffer; otherwise empty.
  LinhasArquivo linhas;
  std::size_t tamanho = kTamanhoAntigo;  // 240 when any file is current
  bool origemGerador = false;  // every file's record Z carried origin "2"
  std::vector<ArquivoUnificado> arquivos;  // those read, in order
  std::vector<LinhaErro> naoCadastrados;   // NaoCadastrados: error 206 rows
};

// Unifies `quantidade` files (2 to 99), asking for each in turn. A refusal
// or a cancel ends it with its message shown and no lines; establishments
// with corrections only that are not registered are listed (error 206)
// and end it too.
ResultadoUnificacao Unifica(int quantidade, ContextoUnificacao& contexto);

// The analysis of the unified lines: the window's title, the origin and
// the generator's flag kept only when every file carried it.
PedidoAnalise PedidoDaUnificacao(const ResultadoUnificacao& resultado);

}  // namespace quv
