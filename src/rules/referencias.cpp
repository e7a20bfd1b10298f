/*
 * Holds the reference tables and routes each lookup or addition to the right table. The code
 * tables sit in an array indexed by TabelaCodigo. CBO calls choose between two occupation tables
 * by classification. CEP calls turn a five-digit prefix into a number for MapasCEP. Word,
 * deactivated-CBO and message tables reuse CodigoDescricao rows.
 */
#include "rules/referencias.h"

#include <algorithm>
#include <utility>

namespace quv {

// `codigos_` is indexed by the enum's value, so adding an enumerator without raising
// kTabelasCodigo stops the build here.
static_assert(static_cast<std::size_t>(TabelaCodigo::CboNaoPermitido) + 1 ==
              kTabelasCodigo);

// This list must follow the TabelaCodigo order, since Busca indexes by it. `ceps_` starts empty
// and is filled by DefineCEPs or AcrescentaCEP.
Referencias::Referencias(const TabelasFixas& fixas)
    : codigos_{TabelaReferencia(fixas.instrucao),
               TabelaReferencia(fixas.racaCor),
               TabelaReferencia(fixas.defFisico),
               TabelaReferencia(fixas.cnae),
               TabelaReferencia(fixas.cnae20),
               TabelaReferencia(fixas.cboNaoPermitido)},
      cbo2000_(fixas.cbo2000),
      cbo_(fixas.cbo),
      tiposMov_(fixas.tiposMov),
      ufs_(fixas.ufs),
      palavras_(fixas.palavras),
      cboDesativados_(fixas.cboDesativados),
      mensagens_(fixas.mensagens) {}

const CodigoDescricao* Referencias::Busca(TabelaCodigo tabela,
                                          std::string_view codigo) const {
  return codigos_[static_cast<std::size_t>(tabela)].Busca(codigo);
}

const Ocupacao* Referencias::BuscaCBO(ClassificacaoCBO classificacao,
                                      std::string_view codigo) const {
  // Every classification other than Cbo2000 goes to `cbo_`.
  return (classificacao == ClassificacaoCBO::Cbo2000 ? cbo2000_ : cbo_)
      .Busca(codigo);
}

const TipoMovimento* Referencias::BuscaTipoMov(std::string_view codigo) const {
  return tiposMov_.Busca(codigo);
}

const UnidadeFederacao* Referencias::BuscaUF(std::string_view codigo) const {
  return ufs_.Busca(codigo);
}

namespace {

// The number of a five-digit prefix, or -1.
int NumeroPrefixo(std::string_view prefixo) {
  // "01310" gives 1310. "1310" or "0131A" give -1, which MapasCEP rejects, so the result is no
  // bitmap.
  if (prefixo.size() != 5) return -1;
  int numero = 0;
  for (char c : prefixo) {
    if (c < '0' || c > '9') return -1;
    numero = numero * 10 + (c - '0');
  }
  return numero;
}

// The description of the row of `codigo`, or null.
const std::string_view* Descricao(const TabelaReferencia<CodigoDescricao>& t,
                                  std::string_view codigo) {
  const CodigoDescricao* linha = t.Busca(codigo);
  // The pointer refers into the table's row and lives as long as that row does.
  return linha == nullptr ? nullptr : &linha->descricao;
}

}  // namespace

const std::string* Referencias::BitmapCEP(std::string_view prefixo) const {
  return ceps_.Mapa(NumeroPrefixo(prefixo));
}

const std::string* Referencias::BitmapDoPrefixo(int prefixo) const {
  return ceps_.Mapa(prefixo);
}

bool Referencias::PalavraReservada(std::string_view nome) const {
  // A fixed-width "ABC   " is looked up as "ABC".
  std::size_t fim = nome.find_last_not_of(' ');
  return palavras_.Busca(fim == std::string_view::npos
                             ? std::string_view()
                             : nome.substr(0, fim + 1)) != nullptr;
}

const std::string_view* Referencias::CBOAtual(
    std::string_view codigoAntigo) const {
  return Descricao(cboDesativados_, codigoAntigo);
}

const std::string_view* Referencias::Mensagem(std::string_view codigo) const {
  return Descricao(mensagens_, codigo);
}

void Referencias::Acrescenta(TabelaCodigo tabela, CodigoDescricao linha) {
  codigos_[static_cast<std::size_t>(tabela)].Acrescenta(linha);
}

void Referencias::AcrescentaCBO(ClassificacaoCBO classificacao,
                                Ocupacao linha) {
  (classificacao == ClassificacaoCBO::Cbo2000 ? cbo2000_ : cbo_)
      .Acrescenta(linha);
}

void Referencias::AcrescentaTipoMov(TipoMovimento linha) {
  tiposMov_.Acrescenta(linha);
}

void Referencias::AcrescentaUF(UnidadeFederacao linha) {
  ufs_.Acrescenta(linha);
}

void Referencias::AcrescentaCEP(const std::string& prefixo,
                                std::string bitmap) {
  // An invalid prefix becomes -1, which Define ignores. An empty bitmap clears the prefix.
  ceps_.Define(NumeroPrefixo(prefixo), std::move(bitmap));
}

// Replaces every bitmap added before, including the owned and borrowed indexes.
void Referencias::DefineCEPs(MapasCEP mapas) { ceps_ = std::move(mapas); }

void Referencias::AcrescentaPalavra(const std::string& palavra) {
  // The word is the key, with an empty description and flag.
  palavras_.Acrescenta({palavra, {}, {}});
}

void Referencias::AcrescentaCBODesativado(const std::string& antigo,
                                          const std::string& atual) {
  // The old code is the key and the current one is the description that CBOAtual returns.
  cboDesativados_.Acrescenta({antigo, atual, {}});
}

void Referencias::AcrescentaMensagem(const std::string& codigo,
                                     const std::string& texto) {
  // The key and text are stored the same way, and Mensagem returns the text.
  mensagens_.Acrescenta({codigo, texto, {}});
}

// Codes are compared as text, so "10" comes before "2".
std::vector<CodigoDescricao> Referencias::Linhas(TabelaCodigo tabela) const {
  std::vector<CodigoDescricao> linhas =
      codigos_[static_cast<std::size_t>(tabela)].Linhas();
  std::sort(linhas.begin(), linhas.end(),
            [](const CodigoDescricao& a, const CodigoDescricao& b) {
              return a.codigo < b.codigo;
            });
  return linhas;
}

}  // namespace quv
