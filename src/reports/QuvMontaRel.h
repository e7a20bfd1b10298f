#pragma once

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "base/progresso.h"
#include "data/banco.h"
#include "declaration/geracao/textos_geracao.h"
#include "declaration/layout/leitura_arquivo.h"
#include "rules/referencias.h"

// The report tables QuvEstabRel, QuvMovRel and TabAuxAcerto filled from the
// lines of a declaration (a chosen file or one the generator built in
// memory) or from the register of the competência in force. Each loader
// empties the tables it fills and writes them in one transaction; the
// progress shows the source's name as its label and follows the lines.

namespace quv {

// Which lines a file report keeps besides the blank ones it drops.
enum class FiltroRel {
  Nenhum,
  SemRegistroZ,   // establishments informed: records Z left out
  Admissoes,      // records C of admission types only
  Desligamentos,  // records C of dismissal types only
  PisZerado,      // records C whose PIS/PASEP is blank or zero only
};

// The kind of movements a selection report lists.
enum class TipoRel { Admitidos, Desligados, PisZerado };

// What the loaders work with.
struct ContextoRel {
  Banco& banco;
  const Referencias& referencias;
  Progresso& progresso;
};

// The outcome of reading or loading: `mensagem` (with its caption) tells
// why nothing can be reported, empty when the tables were filled.
struct CargaRel {
  std::string mensagem;
  std::string legenda = "Erro";
  std::string competencia;  // CompetenciaRel: MMAAAA of the source
  bool Ok() const { return mensagem.empty(); }
};

inline constexpr const char* kSemEstabSemMovimento =
    "Não existem Estabelecimentos sem movimentação."_cp;
inline constexpr const char* kSemEstabCadastrados =
    "Não existem Estabelecimentos cadastrados."_cp;
inline constexpr const char* kTodosComMovimento =
    "Para TODOS os Estabelecimentos \rexistem Movimentos.";
inline constexpr const char* kNadaAImprimir =
    "Não existem registros a serem impressos."_cp;

// Name the progress shows when the source is not a file of the user.
inline constexpr const char* kMovimentacaoMensal = "MOVIMENTAÇÃO MENSAL"_cp;

// Checks the lines of a declaration file read (LeArquivoDeclaracao): at
// least two, record A first and B second; then keeps the lines `filtro`
// keeps and checks the count again.
CargaRel PreparaLinhasRel(std::vector<std::string>& linhas, FiltroRel filtro,
                          const Referencias& referencias);

// Record length of a declaration: 240 when positions 2 to 6 of its first
// line read "L2009" in either case, else 150.
std::size_t TamanhoRel(const std::vector<std::string>& linhas);

// Establishments with their movements and full totals, and corrections.
// A record B gets its row when its own records C follow it or a record X
// does. A non-numeric first-day count, pay or corrected month stops the
// load with the structure message naming the line; nothing is kept then.
CargaRel MontaMovimentacao(ContextoRel& contexto,
                           const std::vector<std::string>& linhas);

// One row per record B, with admissions and dismissals only.
CargaRel MontaEstabelecimentos(ContextoRel& contexto,
                               const std::vector<std::string>& linhas);

// Every record C following its establishment's record B, and the
// establishments that have at least one, with admissions and dismissals.
CargaRel MontaMovimentosSelecionados(ContextoRel& contexto,
                                     const std::vector<std::string>& linhas);

// The establishments whose record B declares the end of their activity.
CargaRel MontaEncerramentos(ContextoRel& contexto,
                            const std::vector<std::string>& linhas);

// The establishments of a file whose record B is followed by another
// record B, a record X or Z, or ends the file; their final stock is the
// first-day count as written. Checks the structure as LeArquivoRel does.
CargaRel MontaSemMovimento(ContextoRel& contexto,
                           const std::vector<std::string>& linhas);

// The register's movements of the kind in `competencia` (AAAAMM), with
// their establishments. "Nenhum Registro encontrado." when none is.
CargaRel MontaAdmDesCadastro(ContextoRel& contexto, TipoRel tipo,
                             int competencia);

// The register's establishments without movement and correction in
// `competencia` (AAAAMM) that have its stock row, with their final stock.
CargaRel MontaSemMovimentoCadastro(ContextoRel& contexto, int competencia);

// The records X of a corrections declaration built in memory, without the
// tests of the full load.
CargaRel MontaAcertosGerados(ContextoRel& contexto,
                             const std::vector<std::string>& linhas);

}  // namespace quv
