#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "declaration/analise/tabelas_analise.h"
#include "declaration/layout/layout.h"
#include "rules/contagem_admdes.h"
#include "rules/referencias.h"
#include "rules/valores_movimento.h"

// The checks of a record C or X that read only its line and the values the
// whole file shares. They depend on nothing an earlier record leaves, so a
// movement can be judged ahead of the analysis, on another thread; the
// analysis then records what was found, in order (RegistraMovimento).

namespace quv {

// What every movement of a file is judged against; fixed once record A is
// read. A judge on another thread keeps its own copy, so that it reads
// nothing the analysis writes.
struct BaseJulgamento {
  const Referencias& refs;
  std::size_t tamanho;
  ValoresDoMes valoresDoMes;
  std::string competenciaMesAno;   // in force, MMAAAA
  std::string competenciaAAAAMM;   // in force, AAAAMM
  std::string competenciaArquivo;  // of record A, AAAAMM
};

// An error of a movement with its field as it stood, or the place of a
// warning.
struct OcorrenciaMovimento {
  int codigo = 0;  // the error's code; 0 for the next of the warnings
  std::string conteudo;
};

// How the movement type rule counted an accepted type.
enum class ContagemTipo { Nenhuma, Admissao, Desligamento };

// What a movement's checks found, in the order the analysis records it.
struct JulgamentoMovimento {
  VisaoMovimento m;     // views into the judged line, normalised and corrected
  bool acerto = false;  // a record X
  // The identification type's error comes before the identifier rule's,
  // which needs the establishment and is left to the analysis.
  int codigoTipoIdentificacao = 0;
  std::vector<OcorrenciaMovimento> ocorrencias;  // after the identifier rule
  std::vector<LinhaAviso> avisos;  // in the order of their occurrences
  // A PIS/PASEP of no digits is replaced by zeros: the errors found before
  // show it as read.
  bool pisTrocado = false;
  std::string pisLido;
  std::size_t ocorrenciasComPisLido = 0;
  int pisZerados = 0;  // the movement's PIS/PASEP of zeros counted
  ContagemTipo contagem = ContagemTipo::Nenhuma;
  // The balance key of a record C of digits, from its fields as read; none
  // once its PIS/PASEP or occupation was replaced, when the analysis counts
  // it by its final fields.
  std::optional<ListaContaAdmDes::Chave> chaveBalanco;

  // The PIS/PASEP an error shows; `ocorrencia` is its place in the list,
  // or none for the errors before it.
  std::string_view PisDoErro(std::optional<std::size_t> ocorrencia) const {
    const bool antes = !ocorrencia || *ocorrencia < ocorrenciasComPisLido;
    return pisTrocado && antes ? std::string_view(pisLido) : m.pisPasep;
  }
};

// A movement line as judged ahead of its recording: the copy of the line,
// fitted to the record length, in upper case, normalised and corrected, whether
// it differs from the file's line, its control code (CRC from 0) and what its
// checks found.
struct MovimentoJulgado {
  std::span<const char> linha;
  bool alterada;
  std::uint16_t crc;
  JulgamentoMovimento* julgamento;
};

// Judges the movement in `linha`, the line at index `i` of the file, which
// is `base.tamanho` long and in upper case: normalises it, runs its checks
// and writes their corrections into it. `julgamento` is reused from
// movement to movement.
void JulgaMovimento(std::span<char> linha, std::size_t i,
                    const BaseJulgamento& base,
                    JulgamentoMovimento& julgamento);

}  // namespace quv
