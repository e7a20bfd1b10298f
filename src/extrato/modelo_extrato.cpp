/*
 * Keeps the list of items, a marcados_ counter that matches the number of marked items, and the
 * locate state (tipo_, identificador_). Mostra fills the list from the database. Marca and the two
 * bulk calls keep the counter in step and feed the enabled flags of the buttons. Prepara turns the
 * list into a numReg-to-mark map for PreparaExtrato.
 */
#include "extrato/modelo_extrato.h"

#include <map>

#include "base/texto.h"
#include "declaration/unificacao/dados_reg_a.h"
#include "extrato/extrato_consulta.h"
#include "extrato/extrato_paginas.h"

namespace quv {

// Resets every piece of state before reading, so calling it again starts from scratch. autor_
// stays empty when LeAutorExtrato fails.
void ModeloArqExtrato::Mostra() {
  itens_.clear();
  marcados_ = 0;
  mudouMarcas_ = false;
  tipo_ = TipoLocalizacao::Nenhum;
  identificador_.clear();
  AutorExtrato autor;
  autor_ =
      LeAutorExtrato(banco_, autor)
          ? TextoItemExtrato(autor.tpIdent, autor.identificador, autor.razao)
          : std::string();
  for (const EstabExtrato& e : LeEstabsExtrato(banco_))
    itens_.push_back(
        {e.numReg, TextoItemExtrato(e.tipo, e.identificador, e.razao), false});
}

std::string ModeloArqExtrato::TextoListados() const {
  return "Listados: " + std::to_string(itens_.size());
}

std::string ModeloArqExtrato::TextoSelecionados() const {
  // The only visible difference is the space before the colon once Marca has run, even a call that
  // changed nothing: "Selecionados: 0" becomes "Selecionados : 0".
  return (mudouMarcas_ ? "Selecionados : " : "Selecionados: ") +
         std::to_string(marcados_);
}

void ModeloArqExtrato::EscolheTipo(TipoLocalizacao tipo) { tipo_ = tipo; }

std::string ModeloArqExtrato::MascaraIdentificador() const {
  switch (tipo_) {
    case TipoLocalizacao::CNPJ:
      // "1" is the CNPJ type and "2" the CEI type.
      return quv::MascaraIdentificador("1");
    case TipoLocalizacao::CEI:
      return quv::MascaraIdentificador("2");
    case TipoLocalizacao::Nenhum:
      break;
  }
  return {};
}

void ModeloArqExtrato::MudaIdentificador(const std::string& texto) {
  identificador_.clear();
  // Keeps only digits and spaces, so "11.222.333/0001-81" becomes "11222333000181".
  for (char c : texto)
    if (EhDigito(c) || c == ' ') identificador_ += c;
  identificador_ = Apara(identificador_);
}

bool ModeloArqExtrato::LocalizarHabilitado() const {
  const std::size_t esperado = tipo_ == TipoLocalizacao::CNPJ  ? 14
                               : tipo_ == TipoLocalizacao::CEI ? 12
                                                               : 0;
  // An exact length is required: 14 for CNPJ, 12 for CEI. Without a type, esperado is 0 and the
  // button stays disabled.
  return esperado > 0 && identificador_.size() == esperado;
}

int ModeloArqExtrato::Localiza(AvisoExtrato& aviso) {
  const bool cnpj = tipo_ == TipoLocalizacao::CNPJ;
  std::int64_t numReg = LocalizaEstabExtrato(
      banco_, cnpj ? "1" : "2", cnpj ? identificador_ : "00" + identificador_);
  // A numReg of 0 skips the loop. Not found in the database and found but absent from the list
  // lead to the same message.
  for (std::size_t i = 0; numReg != 0 && i < itens_.size(); ++i)
    if (itens_[i].numReg == numReg) return static_cast<int>(i);
  aviso = {TipoMensagem::Atencao, kMensagemEstabNaoExiste};
  return -1;
}

void ModeloArqExtrato::Marca(std::size_t indice, bool marcado) {
  // at() throws std::out_of_range for a bad index.
  ItemExtrato& item = itens_.at(indice);
  mudouMarcas_ = true;
  // marcados_ moves only on a real change, so marking an item twice still counts it once.
  if (item.marcado == marcado) return;
  item.marcado = marcado;
  if (marcado)
    ++marcados_;
  else
    --marcados_;
}

void ModeloArqExtrato::MarcaTodos() {
  for (std::size_t i = 0; i < itens_.size(); ++i) Marca(i, true);
  // Also set when the list is empty and the loop does not run.
  mudouMarcas_ = true;
}

void ModeloArqExtrato::DesmarcaTodos() {
  for (std::size_t i = 0; i < itens_.size(); ++i) Marca(i, false);
  mudouMarcas_ = true;
}

bool ModeloArqExtrato::Prepara(Relatorio& relatorio, AvisoExtrato& aviso) {
  std::map<std::int64_t, bool> marcas;
  // Every item goes into the map, so unmarked rows are written as "0". If two items share a
  // numReg, the later one wins.
  for (const ItemExtrato& item : itens_) marcas[item.numReg] = item.marcado;
  if (!PreparaExtrato(banco_, marcas, relatorio)) {
    aviso = {TipoMensagem::Erro, kMensagemProblemasExtrato};
    return false;
  }
  if (relatorio.paginas.empty()) {
    aviso = {TipoMensagem::Atencao, kMensagemSemExtrato};
    return false;
  }
  return true;
}

}  // namespace quv
