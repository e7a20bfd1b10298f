#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rules/indice_curto.h"
#include "rules/mapas_cep.h"
#include "rules/tabela_codigos.h"

// The reference tables the rules consult, held in memory: the data layer
// fills them once per open of the database and tests fill them by hand.
// Codes and texts are Windows-1252, as stored in the tables.

namespace quv {

// Tables with a code and a description only.
enum class TabelaCodigo {
  Instrucao,        // TABINSTRUCAO
  RacaCor,          // TabRacaCor
  DefFisico,        // TabDefFisico
  Cnae,             // TABCNAE (CNAE 1.x classes, five digits)
  Cnae20,           // TABCNAE20 (CNAE 2.0 subclasses, seven digits)
  CboNaoPermitido,  // TABCBO2000NAOPERMITIDO
};

// How many TabelaCodigo there are.
inline constexpr std::size_t kTabelasCodigo = 6;

struct CodigoDescricao {
  std::string codigo;
  std::string descricao;
  std::string flag;  // A_FLAG of the CNAE tables; empty elsewhere
};

// An occupation of TABCBO2000 or TABCBO, with the level C_NIVEL.
struct Ocupacao {
  std::string codigo;
  std::string descricao;
  std::string nivel;
};

struct TipoMovimento {
  std::string codigo;
  std::string descricao;
  std::string tipo;  // "1" admission, "2" dismissal
};

struct UnidadeFederacao {
  std::string codigo;
  std::string descricao;
  std::string cepInicial;  // five-digit prefixes
  std::string cepFinal;
  std::string ddds;  // area codes of the state, comma separated
};

// Which occupation table a CBO rule consults.
enum class ClassificacaoCBO { Cbo2000, Cbo };

class Referencias {
 public:
  // Lookups take the code as it stands (a view into a record is fine) and
  // build no text.
  const CodigoDescricao* Busca(TabelaCodigo tabela,
                               std::string_view codigo) const;
  const Ocupacao* BuscaCBO(ClassificacaoCBO classificacao,
                           std::string_view codigo) const;
  const TipoMovimento* BuscaTipoMov(std::string_view codigo) const;
  const UnidadeFederacao* BuscaUF(std::string_view codigo) const;

  // The 125-byte bitmap of a five-digit CEP prefix, or null.
  const std::string* BitmapCEP(std::string_view prefixo) const;

  // Whole company names refused as such (TabPalavras); the blanks that
  // fill a fixed-width field are not part of the name.
  bool PalavraReservada(std::string_view nome) const;

  // CODATUAL of a deactivated CBO 2002 code, or null.
  const std::string* CBOAtual(std::string_view codigoAntigo) const;

  // DESERRO of a three-digit key of TabMsg, or null.
  const std::string* Mensagem(std::string_view codigo) const;

  void Acrescenta(TabelaCodigo tabela, CodigoDescricao linha);
  void AcrescentaCBO(ClassificacaoCBO classificacao, Ocupacao linha);
  void AcrescentaTipoMov(TipoMovimento linha);
  void AcrescentaUF(UnidadeFederacao linha);
  void AcrescentaCEP(const std::string& prefixo, std::string bitmap);
  // Every CEP bitmap at once, in place of those added before.
  void DefineCEPs(MapasCEP mapas);
  void AcrescentaPalavra(const std::string& palavra);
  void AcrescentaCBODesativado(const std::string& antigo,
                               const std::string& atual);
  void AcrescentaMensagem(const std::string& codigo, const std::string& texto);

  // Rows of a code table in code order (lookups and printed lists).
  std::vector<CodigoDescricao> Linhas(TabelaCodigo tabela) const;

 private:
  // Maps by code that are searched with views (std::less<> compares a
  // view with the keys).
  template <typename Valor>
  using PorCodigo = std::map<std::string, Valor, std::less<>>;

  std::array<TabelaCodigos<CodigoDescricao>, kTabelasCodigo> codigos_;
  // The short codes of the same tables, found without a search.
  std::array<IndiceCurto<CodigoDescricao>, kTabelasCodigo> codigosCurtos_;
  IndiceCurto<TipoMovimento> tiposMovCurtos_;
  IndiceCurto<UnidadeFederacao> ufsCurtas_;
  TabelaCodigos<Ocupacao> cbo2000_;
  TabelaCodigos<Ocupacao> cbo_;
  TabelaCodigos<TipoMovimento> tiposMov_;
  TabelaCodigos<UnidadeFederacao> ufs_;
  MapasCEP ceps_;
  PorCodigo<bool> palavras_;
  PorCodigo<std::string> cboDesativados_;
  PorCodigo<std::string> mensagens_;
};

}  // namespace quv
