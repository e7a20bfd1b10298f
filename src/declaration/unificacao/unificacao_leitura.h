#pragma once

#include <cstddef>
#include <string>

#include "declaration/layout/leitura_arquivo.h"
#include "declaration/layout/linhas_arquivo.h"
#include "declaration/unificacao/unificacao.h"
#include "declaration/unificacao/unificacao_juncao.h"

// Reading one file of a unification: its structure and competência are
// checked, then its records join those of the files read before.

namespace quv {

struct LeituraUnificacao {
  // Unificada when read; Ilegivel or Recusada with the message in `recusa`.
  SituacaoUnificacao situacao = SituacaoUnificacao::Unificada;
  std::string recusa;
  ArquivoUnificado arquivo;
  std::size_t tamanho = kTamanhoAntigo;
  bool origemGerador = false;  // its last record Z carried origin "2"
};

// A file of a unification as read from the disk, its lines prepared for
// its record length: all of it that needs nothing of the files before.
struct ArquivoLido {
  std::string caminho;
  SituacaoLeitura situacao = SituacaoLeitura::Lida;
  std::string mensagem;  // the reading's refusal when the file is not whole
  std::size_t tamanho = kTamanhoAntigo;
  LinhasArquivo linhas;
};

// Reads the file of `caminho`; its lines are prepared when it could be read
// whole. Touches nothing but the file, so it may run on any thread.
ArquivoLido LeArquivoLido(const std::string& caminho);

// Joins the file `lido` into `juncao`. Blank lines are dropped before
// the checks: record A first, a record B or X second, the competência of
// record A (blank or zero stands for it) the one in force, every record C
// after a record B of its establishment, and no record types but B, C, X
// and Z after record A. Records Z are left out. The panel shows the file's
// totals and the bar follows its lines.
LeituraUnificacao LeArquivoUnificacao(ArquivoLido lido,
                                      ContextoUnificacao& contexto,
                                      PainelUnificacao& painel, Juncao& juncao);

}  // namespace quv
