#pragma once

#include <string>
#include <vector>

#include "reports/QuvMontaRel.h"
#include "reports/linhas_relatorio.h"
#include "reports/relatorios_declaracao.h"

// The form model of TSelRelAdmDes, the choice of the establishments an
// admitted, dismissed or zero PIS/PASEP list prints: one item per
// establishment, all unmarked at first, a toggle that marks or unmarks
// them all, an inversion, and "Visualizar" while at least one is marked.
// Each item keeps its establishment's type and identifier.

namespace quv {

class ModeloSelRelAdmDes {
 public:
  ModeloSelRelAdmDes(TipoRel tipo, const std::vector<EstabRel>& estabs);

  // "QUV - Relação de Admitidos", "... de Desligados" or "... de PIS/PASEP
  // Zerados".
  std::string Titulo() const;

  std::size_t Quantidade() const { return itens_.size(); }
  const std::string& Texto(std::size_t item) const {
    return itens_[item].texto;
  }
  bool Marcado(std::size_t item) const { return itens_[item].marcado; }

  void Marca(std::size_t item, bool marcado);
  // "Marca &Todos" marks every item; "Desmarca Todos" unmarks them.
  void AlternaTodos();
  void Inverte();

  std::size_t Selecionados() const;
  // "Marca &Todos" unless every item is marked: "Desmarca Todos".
  std::string LegendaAlterna() const;
  bool VisualizarHabilitado() const { return Selecionados() > 0; }

  // The marked establishments, for AplicaSelecao.
  std::vector<ChaveEstab> Escolhidos() const;

 private:
  struct ItemSel {
    std::string texto;
    ChaveEstab chave;
    bool marcado = false;
  };
  TipoRel tipo_;
  std::vector<ItemSel> itens_;
  bool legendaDesmarca_ = false;
};

}  // namespace quv
