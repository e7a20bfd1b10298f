/*
 * Opens a data folder step by step: take the lock, mark the folder in use, build the data module,
 * run AbreBase, then deal with an older installation's tables. Each step's outcome is kept in
 * PastaDeDados.situacao, and the first failing step ends the chain. When the mark was left by an
 * incomplete closing, the integrity check always runs. The destructor reverses the steps: database
 * first, then the mark when sound, then the lock with the struct.
 */
#include "data/abertura_pasta.h"

#include "data/abertura.h"
#include "data/erros_banco.h"

namespace quv {

namespace {

// The folder's lock; a command holding it is waited for only after the
// caller was told.
std::unique_ptr<TravaPasta> TravaAPasta(const std::string& pasta,
                                        const PedidoAbertura& pedido) {
  // The first attempt never waits; waiting is tried only when a command holds the folder and a
  // positive wait was asked for.
  auto trava = std::make_unique<TravaPasta>(pasta, pedido.uso);
  if (trava->situacao() != SituacaoTrava::EmUsoPorComando ||
      pedido.espera.count() <= 0)
    return trava;
  // The first lock object is released before the caller is told and the wait begins, so the two
  // attempts never coexist.
  trava.reset();
  if (pedido.aoEsperar) pedido.aoEsperar();
  return std::make_unique<TravaPasta>(pasta, pedido.uso, pedido.espera);
}

// Opens the database of the locked folder into `abertura`; how far it went.
SituacaoAbertura AbreBaseDaPasta(PastaDeDados& abertura,
                                 const std::string& pasta,
                                 const PedidoAbertura& pedido,
                                 Interacao& interacao) {
  try {
    // The module's constructor may throw ErroBanco, which becomes BaseRecusada with its reason.
    abertura.dados = std::make_unique<TDataMod>(pasta);
  } catch (const ErroBanco& erro) {
    abertura.motivo = MensagemErroBanco(erro, pasta);
    return SituacaoAbertura::BaseRecusada;
  }
  const VerificacaoAbertura verificacao =
      abertura.marca->FechamentoIncompleto()
          ? VerificacaoAbertura::Sempre
          : VerificacaoAbertura::SeAtualizada;
  if (!AbreBase(*abertura.dados, interacao, abertura.motivo, verificacao))
    return SituacaoAbertura::BaseRecusada;
  // When asking is not allowed, older tables stop the opening here, before RecuperaBaseAnterior
  // could ask.
  if (!pedido.perguntaBaseAnterior && ExisteBaseAnterior(pasta))
    return SituacaoAbertura::BaseAnteriorSemResposta;
  if (!RecuperaBaseAnterior(*abertura.dados, interacao))
    return SituacaoAbertura::RecuperacaoFalhou;
  return SituacaoAbertura::Aberta;
}

}  // namespace

PastaDeDados::~PastaDeDados() {
  // Computed before `dados` is reset, since Danificada needs the module.
  const bool sadia = Aberta() && dados && !dados->Danificada();
  dados.reset();
  // A folder that failed or was damaged keeps its mark, so the next opening checks it again.
  if (marca && sadia) marca->Remove();
}

PastaDeDados AbrePastaDeDados(const std::string& pasta,
                              const PedidoAbertura& pedido,
                              Interacao& interacao) {
  PastaDeDados abertura;
  abertura.trava = TravaAPasta(pasta, pedido);
  // Without the lock, `situacao` keeps its default PastaRecusada and no mark is made.
  if (!abertura.trava->Obtida()) return abertura;
  abertura.marca = std::make_unique<MarcaAbertura>(pasta);
  abertura.situacao = AbreBaseDaPasta(abertura, pasta, pedido, interacao);
  if (!abertura.Aberta()) abertura.dados.reset();
  return abertura;
}

}  // namespace quv
