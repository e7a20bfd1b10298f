#include "reports/motor_relatorio.h"

#include <algorithm>
#include <utility>

namespace quv {

namespace {

// Tolerance of the page-break test against rounding of summed heights.
constexpr double kTolerancia = 1e-6;

}  // namespace

MotorRelatorio::MotorRelatorio(std::function<Banda(int)> cabecalhoPagina)
    : cabecalhoPagina_(std::move(cabecalhoPagina)) {}

void MotorRelatorio::Titulo(Banda banda) { titulo_ = std::move(banda); }

void MotorRelatorio::CabecalhoColunas(Banda banda) {
  colunas_ = std::move(banda);
}

void MotorRelatorio::CabecalhoGrupo(Banda banda) {
  grupo_.reset();
  grupoPendente_ = std::move(banda);
}

void MotorRelatorio::Detalhe(Banda banda) {
  if (relatorio_.paginas.empty()) NovaPagina();
  if (grupoPendente_) {
    if (!Cabe(grupoPendente_->altura + banda.altura)) NovaPagina();
    Coloca(*grupoPendente_);
    grupo_ = std::move(grupoPendente_);
    grupoPendente_.reset();
  } else if (!Cabe(banda.altura)) {
    NovaPagina();
  }
  Coloca(banda);
}

void MotorRelatorio::Resumo(Banda banda) {
  if (relatorio_.paginas.empty()) return;
  grupo_.reset();
  if (!Cabe(banda.altura)) NovaPagina();
  Coloca(banda);
}

Relatorio MotorRelatorio::Conclui(std::string titulo) {
  relatorio_.titulo = std::move(titulo);
  return std::move(relatorio_);
}

void MotorRelatorio::NovaPagina() {
  relatorio_.paginas.emplace_back();
  cursor_ = kMargem;
  Coloca(cabecalhoPagina_(static_cast<int>(relatorio_.paginas.size())));
  if (relatorio_.paginas.size() == 1) Coloca(titulo_);
  Coloca(colunas_);
  if (grupo_) Coloca(*grupo_);
  inicioCorpo_ = cursor_;
}

// A band that does not fit an otherwise empty page goes there anyway.
bool MotorRelatorio::Cabe(double altura) const {
  return cursor_ == inicioCorpo_ ||
         cursor_ + altura <= kLimiteInferior + kTolerancia;
}

void MotorRelatorio::Coloca(const Banda& banda) {
  std::vector<Item>& itens = relatorio_.paginas.back().itens;
  for (Item item : banda.itens) {
    item.caixa.y += cursor_;
    double fundo = item.caixa.y + std::max(item.caixa.altura, 0.0);
    if (fundo > kLimiteInferior + kTolerancia) continue;
    itens.push_back(std::move(item));
  }
  cursor_ += banda.altura;
}

}  // namespace quv
