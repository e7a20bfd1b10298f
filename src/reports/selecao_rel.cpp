/*
 * Keeps the marks of the establishment choice for an admitted, dismissed or zero PIS/PASEP list.
 * The constructor makes one unmarked item per establishment in the given order. Each change of
 * marks recomputes whether every item is marked, which sets the toggle's caption and what
 * AlternaTodos does next. Escolhidos collects the marked keys in item order.
 */
#include "reports/selecao_rel.h"

#include "base/literal_cp1252.h"
#include "reports/exibicao_rel.h"

namespace quv {

ModeloSelRelAdmDes::ModeloSelRelAdmDes(TipoRel tipo,
                                       const std::vector<EstabRel>& estabs)
    : tipo_(tipo) {
  for (const EstabRel& e : estabs)
    itens_.push_back({ItemSelecao(e), {e.tipo, e.identificador}, false});
}

std::string ModeloSelRelAdmDes::Titulo() const {
  switch (tipo_) {
    case TipoRel::Admitidos:
      return "QUV - Relação de Admitidos"_cp;
    case TipoRel::Desligados:
      return "QUV - Relação de Desligados"_cp;
    case TipoRel::PisZerado:
      break;
  }
  // PisZerado breaks out of the switch to reach this title.
  return "QUV - Relação de PIS/PASEP Zerados"_cp;
}

void ModeloSelRelAdmDes::Marca(std::size_t item, bool marcado) {
  itens_[item].marcado = marcado;
  legendaDesmarca_ = Selecionados() == itens_.size();
}

void ModeloSelRelAdmDes::AlternaTodos() {
  const bool marca = !legendaDesmarca_;
  for (ItemSel& item : itens_) item.marcado = marca;
  legendaDesmarca_ = marca;
}

void ModeloSelRelAdmDes::Inverte() {
  for (ItemSel& item : itens_) item.marcado = !item.marcado;
  legendaDesmarca_ = Selecionados() == itens_.size();
}

std::size_t ModeloSelRelAdmDes::Selecionados() const {
  std::size_t n = 0;
  for (const ItemSel& item : itens_) n += item.marcado;
  return n;
}

std::string ModeloSelRelAdmDes::LegendaAlterna() const {
  return legendaDesmarca_ ? "Desmarca Todos" : "Marca &Todos";
}

std::vector<ChaveEstab> ModeloSelRelAdmDes::Escolhidos() const {
  std::vector<ChaveEstab> chaves;
  for (const ItemSel& item : itens_)
    if (item.marcado) chaves.push_back(item.chave);
  return chaves;
}

}  // namespace quv
