/*
 * Judges a file's movement lines ahead of the analysis that reads them. Lines are taken in blocks
 * of kLinhasPorBloco, held in a ring of kBlocos slots, with block n in slot n % kBlocos. Each
 * block is claimed once through proximo_, either by the worker in Trabalha or by the analysis
 * inside Espera, and Julga publishes it by storing n + 1 in its slot's pronto. Julgado moves
 * liberado_ to the block it reads, and blocks are only claimed below liberado_ + kBlocos, so the
 * slot being read is never rewritten.
 */
#include "declaration/analise/julgamentos_antecipados.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/em_paralelo.h"
#include "base/texto.h"
#include "rules/crc16.h"

namespace quv {

namespace {

// The line cut to the copy's length and blank-filled to it.
void CopiaAjustada(std::string_view origem, std::span<char> copia) {
  // An 8-character copy of a 5-character line takes 5 characters and 3 blanks, while a
  // 10-character line is cut to 8.
  const std::size_t copiados = std::min(origem.size(), copia.size());
  std::memcpy(copia.data(), origem.data(), copiados);
  std::fill(copia.begin() + static_cast<std::ptrdiff_t>(copiados), copia.end(),
            ' ');
}

}  // namespace

// With `inicio` 130, both counters start at block 2, so claiming and freeing begin where the
// analysis does; 1000 lines make 16 blocks, the last holding 40.
JulgamentosAntecipados::JulgamentosAntecipados(const LinhasArquivo& linhas,
                                               std::size_t inicio,
                                               bool arquivoAcerto,
                                               BaseJulgamento base,
                                               bool segundaLinha)
    : linhas_(linhas),
      arquivoAcerto_(arquivoAcerto),
      base_(std::move(base)),
      inicio_(inicio),
      totalBlocos_((linhas.size() + kLinhasPorBloco - 1) / kLinhasPorBloco),
      blocos_(std::make_unique_for_overwrite<std::array<Bloco, kBlocos>>()),
      proximo_(inicio / kLinhasPorBloco),
      liberado_(inicio / kLinhasPorBloco),
      atual_(kNenhum) {
  // Line k of a block sits at offset k * tamanho, so each slot needs room for kLinhasPorBloco
  // lines of the base's size.
  for (Bloco& bloco : *blocos_)
    bloco.texto.resize(kLinhasPorBloco * base_.tamanho);
  if (segundaLinha) linha_ = std::thread([this] { Trabalha(); });
}

JulgamentosAntecipados::~JulgamentosAntecipados() {
  if (!linha_.joinable()) return;
  parar_.store(true);
  // Changing liberado_ wakes the worker from its wait in Trabalha, which then sees parar_ and
  // returns.
  liberado_.fetch_add(1, std::memory_order_release);
  liberado_.notify_one();
  linha_.join();
}

bool JulgamentosAntecipados::Compensa(std::size_t linhas) {
  return TemSegundoProcessador() && linhas > kLinhasComSegundaLinha;
}

std::optional<MovimentoJulgado> JulgamentosAntecipados::Julgado(std::size_t i) {
  const std::size_t numero = i / kLinhasPorBloco;
  Bloco& bloco = (*blocos_)[numero % kBlocos];
  if (numero != atual_) {
    // The blocks before this one are read: their places are free.
    liberado_.store(numero, std::memory_order_release);
    liberado_.notify_one();
    // Returns only once pronto shows this block; a failure stored by Julga is rethrown here, on
    // the analysis' thread.
    Espera(bloco, numero);
    if (bloco.falha) std::rethrow_exception(bloco.falha);
    atual_ = numero;
  }
  const std::size_t k = i % kLinhasPorBloco;
  if (!bloco.movimento[k]) return std::nullopt;
  const std::size_t tamanho = base_.tamanho;
  return MovimentoJulgado{{bloco.texto.data() + k * tamanho, tamanho},
                          bloco.alterada[k],
                          bloco.crc[k],
                          &bloco.julgamentos[k]};
}

const JulgamentoMovimento* JulgamentosAntecipados::Adiante(
    std::size_t i) const {
  // Looks only at the block being read, so it never waits; the size check refuses the unused tail
  // of the last block.
  if (i / kLinhasPorBloco != atual_) return nullptr;
  const Bloco& bloco = (*blocos_)[atual_ % kBlocos];
  const std::size_t k = i % kLinhasPorBloco;
  return i < linhas_.size() && bloco.movimento[k] ? &bloco.julgamentos[k]
                                                  : nullptr;
}

char JulgamentosAntecipados::TipoDaLinha(std::size_t i) const {
  if (i / kLinhasPorBloco != atual_) return quv::TipoDaLinha(linhas_[i]);
  return (*blocos_)[atual_ % kBlocos].tipo[i % kLinhasPorBloco];
}

bool JulgamentosAntecipados::EhMovimento(char tipo) const {
  return tipo == 'X' || (tipo == 'C' && !arquivoAcerto_);
}

bool JulgamentosAntecipados::JulgaProximo(std::size_t limite) {
  // The compare-exchange gives each block number to exactly one caller; on failure it reloads
  // numero and the bounds are checked again. Relaxed order is enough because a block's contents
  // are published through pronto.
  std::size_t numero = proximo_.load(std::memory_order_relaxed);
  do {
    if (numero >= totalBlocos_ || numero >= limite) return false;
  } while (!proximo_.compare_exchange_weak(numero, numero + 1,
                                           std::memory_order_relaxed));
  Julga(numero);
  return true;
}

void JulgamentosAntecipados::Julga(std::size_t numero) {
  Bloco& bloco = (*blocos_)[numero % kBlocos];
  bloco.falha = nullptr;
  const std::size_t tamanho = base_.tamanho;
  const std::size_t fim =
      std::min((numero + 1) * kLinhasPorBloco, linhas_.size());
  try {
    for (std::size_t i = std::max(numero * kLinhasPorBloco, inicio_); i < fim;
         ++i) {
      const std::size_t k = i % kLinhasPorBloco;
      const std::string_view origem = linhas_[i];
      bloco.tipo[k] = quv::TipoDaLinha(origem);
      bloco.movimento[k] = EhMovimento(bloco.tipo[k]);
      if (!bloco.movimento[k]) continue;
      std::span<char> copia(bloco.texto.data() + k * tamanho, tamanho);
      CopiaAjustada(origem, copia);
      MaiusculasNoLugar(copia);
      JulgaMovimento(copia, i, base_, bloco.julgamentos[k]);
      // True when the judged copy differs from the file's text, through padding, cutting,
      // upper-casing or what JulgaMovimento wrote into it.
      bloco.alterada[k] = std::string_view(copia.data(), tamanho) != origem;
      bloco.crc[k] = AtualizaCRC16(copia.data(), tamanho, 0);
    }
  } catch (...) {
    // The failure is kept rather than thrown so that pronto is still published and a waiting
    // thread wakes.
    bloco.falha = std::current_exception();
  }
  // Storing n + 1 tells this block from the slot's previous one: block 17 is ready at 18, while
  // block 1 left 2 in the same slot.
  bloco.pronto.store(numero + 1, std::memory_order_release);
  bloco.pronto.notify_one();
}

// Waits for the block, judging the blocks after it meanwhile when they are
// free: the block is then judged already, or being judged by the thread.
void JulgamentosAntecipados::Espera(Bloco& bloco, std::size_t numero) {
  const std::size_t esperado = numero + 1;
  for (;;) {
    const std::size_t visto = bloco.pronto.load(std::memory_order_acquire);
    if (visto == esperado) return;
    // Claims go in order, so while this block is unclaimed a claim lands on it or on an earlier
    // one; once it is claimed, later blocks are judged instead of idling.
    if (JulgaProximo(numero + kBlocos)) continue;
    bloco.pronto.wait(visto, std::memory_order_acquire);
  }
}

void JulgamentosAntecipados::Trabalha() {
  while (!parar_.load()) {
    const std::size_t livre = liberado_.load(std::memory_order_acquire);
    // With block 3 being read, the worker may judge up to block 18, whose slot, 2, is already
    // free.
    if (JulgaProximo(livre + kBlocos)) continue;
    if (proximo_.load(std::memory_order_relaxed) >= totalBlocos_) return;
    liberado_.wait(livre, std::memory_order_acquire);
  }
}

}  // namespace quv
