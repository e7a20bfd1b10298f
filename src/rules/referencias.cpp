#include "rules/referencias.h"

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

}  // namespace

const CodigoDescricao* Referencias::Busca(TabelaCodigo tabela,
                                          std::string_view codigo) const {
  return Procura(codigos_[static_cast<std::size_t>(tabela)], codigo);
}

const Ocupacao* Referencias::BuscaCBO(ClassificacaoCBO classificacao,
                                      std::string_view codigo) const {
  return Procura(classificacao == ClassificacaoCBO::Cbo2000 ? cbo2000_ : cbo_,
                 codigo);
}

const TipoMovimento* Referencias::BuscaTipoMov(std::string_view codigo) const {
  return Procura(tiposMov_, codigo);
}

const UnidadeFederacao* Referencias::BuscaUF(std::string_view codigo) const {
  return Procura(ufs_, codigo);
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
  std::string chave = linha.codigo;
  codigos_[static_cast<std::size_t>(tabela)][chave] = std::move(linha);
}

void Referencias::AcrescentaCBO(ClassificacaoCBO classificacao,
                                Ocupacao linha) {
  auto& mapa = classificacao == ClassificacaoCBO::Cbo2000 ? cbo2000_ : cbo_;
  std::string chave = linha.codigo;
  mapa[chave] = std::move(linha);
}

void Referencias::AcrescentaTipoMov(TipoMovimento linha) {
  std::string chave = linha.codigo;
  tiposMov_[chave] = std::move(linha);
}

void Referencias::AcrescentaUF(UnidadeFederacao linha) {
  std::string chave = linha.codigo;
  ufs_[chave] = std::move(linha);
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
  std::vector<CodigoDescricao> linhas;
  for (const auto& [codigo, linha] : codigos_[static_cast<std::size_t>(tabela)])
    linhas.push_back(linha);
  return linhas;
}

}  // namespace quv
