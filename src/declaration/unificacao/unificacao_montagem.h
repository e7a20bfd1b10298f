#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "declaration/unificacao/unificacao.h"
#include "declaration/unificacao/unificacao_juncao.h"

// The unified lines built from the merged files: record A of the declarant
// of QuvD00, then each establishment's record B with its records C and X.

namespace quv {

// Moved, never copied: `registros` views the lines of `montados`.
struct Montagem {
  Montagem() = default;
  Montagem(Montagem&&) = default;
  Montagem& operator=(Montagem&&) = default;

  SituacaoUnificacao situacao = SituacaoUnificacao::Unificada;
  std::string mensagem;  // the message shown when it stopped
  std::string registroA;
  // The records B built and the records turned back into the old layout.
  LinhasArquivo montados;
  // The records B, C and X written, over `montados` and the records the
  // merge kept; not yet ordered nor numbered.
  std::vector<LinhaArquivo> registros;
  // Where each run of records of one establishment and record type starts
  // in `registros`.
  std::vector<std::uint32_t> trechos;
  std::vector<LinhaErro> naoCadastrados;
};

// The establishments of the merge: those of the files first, in type +
// identifier order (a repeated one after the user confirms its first day,
// which is the number written), then those that only corrections name,
// from the register after the first day is confirmed, or listed as error
// 206 when not registered. Record A counts the records B and the records C
// and X written. A cancelled dialog, a register without its stock row or
// the list of establishments to register stops it after its message.
Montagem MontaUnificado(const Juncao& juncao, std::size_t tamanho,
                        ContextoUnificacao& contexto);

}  // namespace quv
