#include "rules/referencias.h"

#include <algorithm>

namespace quv {

static_assert(static_cast<std::size_t>(TabelaCodigo::CboNaoPermitido) + 1 ==
              kTabelasCodigo);

namespace {

template <typename Mapa>
const typename Mapa::mapped_type* Procura(const Mapa& mapa,
                                          std::string_view chave) {
  auto it = mapa.find(chave);
  return it == mapa.end() ? nullptr : &it->second;
}

// The row of a code in the short index when the code is short, else in
// the table.
template <typename Valor>
const Valor* Procura(const IndiceCurto<Valor>& curtos,
                     const TabelaCodigos<Valor>& tabela,
                     std::string_view chave) {
  if (auto casa = curtos.Casa(chave)) return curtos.Busca(*casa);
  return tabela.Busca(chave);
}

// Stores the row under its code in the table and, for a short code, in the
// short index.
template <typename Valor>
void Guarda(IndiceCurto<Valor>& curtos, TabelaCodigos<Valor>& tabela,
            Valor valor) {
  if (auto casa = curtos.Casa(valor.codigo)) curtos.Guarda(*casa, valor);
  tabela.Guarda(std::move(valor));
}

}  // namespace

const CodigoDescricao* Referencias::Busca(TabelaCodigo tabela,
                                          std::string_view codigo) const {
  const auto indice = static_cast<std::size_t>(tabela);
  return Procura(codigosCurtos_[indice], codigos_[indice], codigo);
}

const Ocupacao* Referencias::BuscaCBO(ClassificacaoCBO classificacao,
                                      std::string_view codigo) const {
  return (classificacao == ClassificacaoCBO::Cbo2000 ? cbo2000_ : cbo_)
      .Busca(codigo);
}

const TipoMovimento* Referencias::BuscaTipoMov(std::string_view codigo) const {
  return Procura(tiposMovCurtos_, tiposMov_, codigo);
}

const UnidadeFederacao* Referencias::BuscaUF(std::string_view codigo) const {
  return Procura(ufsCurtas_, ufs_, codigo);
}

namespace {

// The number of a five-digit prefix, or -1.
int NumeroPrefixo(std::string_view prefixo) {
  if (prefixo.size() != 5) return -1;
  int numero = 0;
  for (char c : prefixo) {
    if (c < '0' || c > '9') return -1;
    numero = numero * 10 + (c - '0');
  }
  return numero;
}

}  // namespace

const std::string* Referencias::BitmapCEP(std::string_view prefixo) const {
  return ceps_.Mapa(NumeroPrefixo(prefixo));
}

bool Referencias::PalavraReservada(std::string_view nome) const {
  std::size_t fim = nome.find_last_not_of(' ');
  return palavras_.contains(fim == std::string_view::npos
                                ? std::string_view()
                                : nome.substr(0, fim + 1));
}

const std::string* Referencias::CBOAtual(std::string_view codigoAntigo) const {
  return Procura(cboDesativados_, codigoAntigo);
}

const std::string* Referencias::Mensagem(std::string_view codigo) const {
  return Procura(mensagens_, codigo);
}

void Referencias::Acrescenta(TabelaCodigo tabela, CodigoDescricao linha) {
  const auto indice = static_cast<std::size_t>(tabela);
  Guarda(codigosCurtos_[indice], codigos_[indice], std::move(linha));
}

void Referencias::AcrescentaCBO(ClassificacaoCBO classificacao,
                                Ocupacao linha) {
  (classificacao == ClassificacaoCBO::Cbo2000 ? cbo2000_ : cbo_)
      .Guarda(std::move(linha));
}

void Referencias::AcrescentaTipoMov(TipoMovimento linha) {
  Guarda(tiposMovCurtos_, tiposMov_, std::move(linha));
}

void Referencias::AcrescentaUF(UnidadeFederacao linha) {
  Guarda(ufsCurtas_, ufs_, std::move(linha));
}

void Referencias::AcrescentaCEP(const std::string& prefixo,
                                std::string bitmap) {
  ceps_.Define(NumeroPrefixo(prefixo), std::move(bitmap));
}

void Referencias::DefineCEPs(MapasCEP mapas) { ceps_ = std::move(mapas); }

void Referencias::AcrescentaPalavra(const std::string& palavra) {
  palavras_[palavra] = true;
}

void Referencias::AcrescentaCBODesativado(const std::string& antigo,
                                          const std::string& atual) {
  cboDesativados_[antigo] = atual;
}

void Referencias::AcrescentaMensagem(const std::string& codigo,
                                     const std::string& texto) {
  mensagens_[codigo] = texto;
}

std::vector<CodigoDescricao> Referencias::Linhas(TabelaCodigo tabela) const {
  std::vector<CodigoDescricao> linhas =
      codigos_[static_cast<std::size_t>(tabela)].Valores();
  std::sort(linhas.begin(), linhas.end(),
            [](const CodigoDescricao& a, const CodigoDescricao& b) {
              return a.codigo < b.codigo;
            });
  return linhas;
}

}  // namespace quv
