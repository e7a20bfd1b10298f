/*
 * Lays out report bands on pages one at a time, moving a vertical cursor down the current page and
 * starting a new page when the next band, with any group headers still waiting for it, would pass
 * the bottom limit. Each new page gets the page header, the title (first page only), the column
 * header and any repeating headers of groups already printed, and the page before it goes to the
 * destination. Group headers wait in `pendentes_` until their first detail, and then move to
 * `grupos_`. The first detail starts the first page, so the title, column header and group headers
 * must be given before it.
 */
#include "reports/motor_relatorio.h"

#include <algorithm>
#include <utility>

namespace quv {

namespace {

// Tolerance of the page-break test against rounding of summed heights.
constexpr double kTolerancia = 1e-6;

}  // namespace

MotorRelatorio::MotorRelatorio(std::function<Banda(int)> cabecalhoPagina)
    : cabecalhoPagina_(std::move(cabecalhoPagina)), destino_(coleta_) {}

MotorRelatorio::MotorRelatorio(std::function<Banda(int)> cabecalhoPagina,
                               DestinoPaginas& destino)
    : cabecalhoPagina_(std::move(cabecalhoPagina)), destino_(destino) {}

void MotorRelatorio::Titulo(Banda banda) { titulo_ = std::move(banda); }

void MotorRelatorio::CabecalhoColunas(Banda banda) {
  colunas_ = std::move(banda);
}

void MotorRelatorio::CabecalhoGrupo(Banda banda, OpcoesGrupo opcoes) {
  AbreGrupo(0, {std::move(banda), opcoes});
}

void MotorRelatorio::CabecalhoSubgrupo(Banda banda, OpcoesGrupo opcoes) {
  AbreGrupo(1, {std::move(banda), opcoes});
}

void MotorRelatorio::AbreGrupo(int nivel, Grupo grupo) {
  // Opening level n drops levels n and deeper, so a new group also ends its subgroup while a new
  // subgroup leaves the group open.
  for (int n = nivel; n < kNiveis; ++n) {
    grupos_[n].reset();
    pendentes_[n].reset();
  }
  pendentes_[nivel] = std::move(grupo);
}

void MotorRelatorio::FechaGrupos() {
  for (int n = 0; n < kNiveis; ++n) {
    grupos_[n].reset();
    pendentes_[n].reset();
  }
}

void MotorRelatorio::Detalhe(Banda banda) {
  if (paginas_ == 0) NovaPagina();
  double altura = banda.altura;
  bool novaPagina = false;
  // The detail's height includes every header still waiting, so those headers never end up at the
  // bottom of one page with their first detail on the next. With the cursor at 270, a limit of
  // 280, a 6-high header and a 6-high detail, the total of 12 does not fit, so both go to a new
  // page.
  for (const auto& pendente : pendentes_) {
    if (!pendente) continue;
    altura += pendente->banda.altura;
    novaPagina =
        novaPagina || (pendente->opcoes.novaPagina && cursor_ != inicioCorpo_);
  }
  if (novaPagina || !Cabe(altura)) NovaPagina();
  for (int n = 0; n < kNiveis; ++n) {
    if (!pendentes_[n]) continue;
    Coloca(pendentes_[n]->banda);
    // Once placed, the header moves to `grupos_`, so NovaPagina can repeat it and RodapeGrupo can
    // tell that the group printed.
    grupos_[n] = std::move(pendentes_[n]);
    pendentes_[n].reset();
  }
  Coloca(banda);
}

void MotorRelatorio::RodapeGrupo(Banda banda) {
  // Only the first level is checked: a group whose header never met a detail is still pending, so
  // its footer is dropped.
  const bool imprimiu = grupos_[0].has_value();
  if (imprimiu) {
    if (!Cabe(banda.altura)) NovaPagina();
    Coloca(banda);
  }
  FechaGrupos();
}

void MotorRelatorio::Resumo(Banda banda) {
  if (paginas_ == 0) return;
  // Groups are closed first, so a page break caused by the summary does not repeat a group header
  // above it.
  FechaGrupos();
  if (!Cabe(banda.altura)) NovaPagina();
  Coloca(banda);
}

Relatorio MotorRelatorio::Conclui(std::string titulo) {
  // The last page is delivered here because NovaPagina only delivers the page before the one it
  // starts. When an outside destination was given, `coleta_` received nothing and the report it
  // returns holds no pages.
  EntregaAtual();
  return coleta_.Entrega(std::move(titulo));
}

void MotorRelatorio::EntregaAtual() {
  if (!atual_) return;
  Pagina pagina = std::move(*atual_);
  atual_.reset();
  destino_.Recebe(std::move(pagina));
}

void MotorRelatorio::NovaPagina() {
  EntregaAtual();
  atual_.emplace();
  ++paginas_;
  cursor_ = kMargem;
  Coloca(cabecalhoPagina_(paginas_));
  // `inicioCorpo_` is taken after the headers, so Cabe and Detalhe treat a page that holds only
  // its headers as empty.
  if (paginas_ == 1) Coloca(titulo_);
  Coloca(colunas_);
  for (const auto& grupo : grupos_)
    if (grupo && grupo->opcoes.repete) Coloca(grupo->banda);
  inicioCorpo_ = cursor_;
}

// A band that does not fit an otherwise empty page goes there anyway.
bool MotorRelatorio::Cabe(double altura) const {
  // The tolerance stops a sum of heights that only misses the limit by rounding from forcing a
  // page break.
  return cursor_ == inicioCorpo_ ||
         cursor_ + altura <= kLimiteInferior + kTolerancia;
}

void MotorRelatorio::Coloca(const Banda& banda) {
  std::vector<Item>& itens = atual_->itens;
  // Each item is copied and moved down by the cursor. An item whose bottom passes the limit is
  // dropped, which cuts a band taller than the room left. A negative item height counts as zero.
  // The cursor advances by the band's declared height, not by the extent of its items.
  for (Item item : banda.itens) {
    item.caixa.y += cursor_;
    double fundo = item.caixa.y + std::max(item.caixa.altura, 0.0);
    if (fundo > kLimiteInferior + kTolerancia) continue;
    itens.push_back(std::move(item));
  }
  cursor_ += banda.altura;
}

}  // namespace quv
