#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "data/banco.h"
#include "reports/documento.h"

// The form model of the extract window TArqExtrato: the authorised party,
// one check item per establishment, the locate field with its type, the
// two counters and which buttons are enabled. The window only shows it.

namespace quv {

inline constexpr const char* kMensagemEstabNaoExiste =
    "O Estabelecimento informado não existe na lista"_cp;
inline constexpr const char* kMensagemSemImpressora =
    "Nenhuma impressora instalada.";

// The identifier type chosen in "Tipo".
enum class TipoLocalizacao { Nenhum, CNPJ, CEI };

// An item of the list: the row it shows and whether it is marked.
struct ItemExtrato {
  std::int64_t numReg = 0;
  std::string texto;
  bool marcado = false;
};

// A message box to show (caption and icon from its kind).
struct AvisoExtrato {
  TipoMensagem tipo = TipoMensagem::Erro;
  std::string texto;
};

class ModeloArqExtrato {
 public:
  explicit ModeloArqExtrato(Banco& banco) : banco_(banco) {}

  // Fills the window from the extract tables, nothing chosen or marked.
  // Throws ErroBanco.
  void Mostra();

  const std::string& Autor() const { return autor_; }  // Pan_Autor
  const std::vector<ItemExtrato>& Itens() const { return itens_; }
  std::size_t Marcados() const { return marcados_; }
  std::string TextoListados() const;      // Pan_List
  std::string TextoSelecionados() const;  // Pan_Sel

  // "Tipo": the identifier field is enabled, with its mask, once a type is
  // chosen; choosing clears nothing of what was typed.
  void EscolheTipo(TipoLocalizacao tipo);
  TipoLocalizacao Tipo() const { return tipo_; }
  bool IdentificadorHabilitado() const {
    return tipo_ != TipoLocalizacao::Nenhum;
  }
  // The edit mask of the identifier field; empty without a type.
  std::string MascaraIdentificador() const;
  // The identifier typed, literals of the mask left out.
  void MudaIdentificador(const std::string& texto);
  // 14 digits with CNPJ, 12 with CEI.
  bool LocalizarHabilitado() const;

  // "Localizar": the index of the item of the establishment typed, or -1
  // with the message to show in `aviso`. Throws ErroBanco.
  int Localiza(AvisoExtrato& aviso);

  // A click on an item's box, and the two buttons.
  void Marca(std::size_t indice, bool marcado);
  void MarcaTodos();
  void DesmarcaTodos();

  bool VisualizarHabilitado() const { return marcados_ > 0; }
  bool ImprimirHabilitado() const { return marcados_ > 0; }
  bool DesmarcarHabilitado() const { return marcados_ > 0; }
  bool MarcarHabilitado() const { return marcados_ < itens_.size(); }

  // Writes the marks and lays out the pages of the marked establishments.
  // False, with the message to show, when that fails or nothing is
  // printable.
  bool Prepara(Relatorio& relatorio, AvisoExtrato& aviso);

 private:
  Banco& banco_;
  std::string autor_;
  std::vector<ItemExtrato> itens_;
  std::size_t marcados_ = 0;
  bool mudouMarcas_ = false;
  TipoLocalizacao tipo_ = TipoLocalizacao::Nenhum;
  std::string identificador_;
};

}  // namespace quv
