#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/mapas_cep.h"
#include "rules/tabela_fixa.h"
#include "rules/tabela_referencia.h"

// The reference tables the rules consult, held in memory: the data layer
// serves the tables compiled into the program and tests fill them by hand.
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

// The rows are views: of the tables compiled into the program, which
// live as long as it does, or of the copies a Referencias keeps of the rows
// added to it. `Campos()` lists the text fields, for those copies.

struct CodigoDescricao {
  std::string_view codigo;
  std::string_view descricao;
  std::string_view flag;  // A_FLAG of the CNAE tables; empty elsewhere

  std::array<std::string_view*, 3> Campos() {
    return {&codigo, &descricao, &flag};
  }
};

// An occupation of TABCBO2000 or TABCBO, with the level C_NIVEL.
struct Ocupacao {
  std::string_view codigo;
  std::string_view descricao;
  std::string_view nivel;

  std::array<std::string_view*, 3> Campos() {
    return {&codigo, &descricao, &nivel};
  }
};

struct TipoMovimento {
  std::string_view codigo;
  std::string_view descricao;
  std::string_view tipo;  // "1" admission, "2" dismissal

  std::array<std::string_view*, 3> Campos() {
    return {&codigo, &descricao, &tipo};
  }
};

struct UnidadeFederacao {
  std::string_view codigo;
  std::string_view descricao;
  std::string_view cepInicial;  // five-digit prefixes
  std::string_view cepFinal;
  std::string_view ddds;  // area codes of the state, comma separated

  std::array<std::string_view*, 5> Campos() {
    return {&codigo, &descricao, &cepInicial, &cepFinal, &ddds};
  }
};

// The tables compiled into the program, each read in place. The word,
// deactivated-CBO and message tables use CodigoDescricao: the word alone;
// the old code and the current one; the key and the text.
struct TabelasFixas {
  TabelaFixa<CodigoDescricao> instrucao;
  TabelaFixa<CodigoDescricao> racaCor;
  TabelaFixa<CodigoDescricao> defFisico;
  TabelaFixa<CodigoDescricao> cnae;
  TabelaFixa<CodigoDescricao> cnae20;
  TabelaFixa<CodigoDescricao> cboNaoPermitido;
  TabelaFixa<Ocupacao> cbo2000;
  TabelaFixa<Ocupacao> cbo;
  TabelaFixa<TipoMovimento> tiposMov;
  TabelaFixa<UnidadeFederacao> ufs;
  TabelaFixa<CodigoDescricao> palavras;
  TabelaFixa<CodigoDescricao> cboDesativados;
  TabelaFixa<CodigoDescricao> mensagens;
};

// Which occupation table a CBO rule consults.
enum class ClassificacaoCBO { Cbo2000, Cbo };

class Referencias {
 public:
  // Empty tables, to be filled by the Acrescenta functions.
  Referencias() = default;
  // The compiled tables, which must outlive this object and its copies.
  explicit Referencias(const TabelasFixas& fixas);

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
  // The same of the prefix's number (0 to 99999).
  const std::string* BitmapDoPrefixo(int prefixo) const;

  // Whole company names refused as such (TabPalavras); the blanks that
  // fill a fixed-width field are not part of the name.
  bool PalavraReservada(std::string_view nome) const;

  // CODATUAL of a deactivated CBO 2002 code, or null.
  const std::string_view* CBOAtual(std::string_view codigoAntigo) const;

  // DESERRO of a three-digit key of TabMsg, or null.
  const std::string_view* Mensagem(std::string_view codigo) const;

  // Rows added by hand, their texts copied; each takes the place of the
  // row of the same code.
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
  std::array<TabelaReferencia<CodigoDescricao>, kTabelasCodigo> codigos_;
  TabelaReferencia<Ocupacao> cbo2000_;
  TabelaReferencia<Ocupacao> cbo_;
  TabelaReferencia<TipoMovimento> tiposMov_;
  TabelaReferencia<UnidadeFederacao> ufs_;
  MapasCEP ceps_;
  TabelaReferencia<CodigoDescricao> palavras_;
  TabelaReferencia<CodigoDescricao> cboDesativados_;
  TabelaReferencia<CodigoDescricao> mensagens_;
};

}  // namespace quv
