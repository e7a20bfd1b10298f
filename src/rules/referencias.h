#pragma once

#include <map>
#include <string>
#include <vector>

// The reference tables the rules consult, held in memory: the data layer
// fills them once per open of the database and tests fill them by hand.
// Codes and texts are Windows-1252, as stored in the tables.

namespace quv {

// Tables with a code and a description only.
enum class TabelaCodigo {
  Instrucao,     // TABINSTRUCAO
  RacaCor,       // TabRacaCor
  DefFisico,     // TabDefFisico
  Cnae,          // TABCNAE (CNAE 1.x classes, five digits)
  Cnae20,        // TABCNAE20 (CNAE 2.0 subclasses, seven digits)
  CboNaoPermitido,  // TABCBO2000NAOPERMITIDO
};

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
  std::string ddds;        // area codes of the state, comma separated
};

// Which occupation table a CBO rule consults.
enum class ClassificacaoCBO { Cbo2000, Cbo };

class Referencias {
 public:
  const CodigoDescricao* Busca(TabelaCodigo tabela,
                               const std::string& codigo) const;
  const Ocupacao* BuscaCBO(ClassificacaoCBO classificacao,
                           const std::string& codigo) const;
  const TipoMovimento* BuscaTipoMov(const std::string& codigo) const;
  const UnidadeFederacao* BuscaUF(const std::string& codigo) const;

  // The 125-byte bitmap of a five-digit CEP prefix, or null.
  const std::string* BitmapCEP(const std::string& prefixo) const;

  // Whole company names refused as such (TabPalavras); the blanks that
  // fill a fixed-width field are not part of the name.
  bool PalavraReservada(const std::string& nome) const;

  // CODATUAL of a deactivated CBO 2002 code, or null.
  const std::string* CBOAtual(const std::string& codigoAntigo) const;

  // DESERRO of a three-digit key of TabMsg, or null.
  const std::string* Mensagem(const std::string& codigo) const;

  void Acrescenta(TabelaCodigo tabela, CodigoDescricao linha);
  void AcrescentaCBO(ClassificacaoCBO classificacao, Ocupacao linha);
  void AcrescentaTipoMov(TipoMovimento linha);
  void AcrescentaUF(UnidadeFederacao linha);
  void AcrescentaCEP(const std::string& prefixo, std::string bitmap);
  void AcrescentaPalavra(const std::string& palavra);
  void AcrescentaCBODesativado(const std::string& antigo,
                               const std::string& atual);
  void AcrescentaMensagem(const std::string& codigo,
                          const std::string& texto);

  // Rows of a code table in code order (lookups and printed lists).
  std::vector<CodigoDescricao> Linhas(TabelaCodigo tabela) const;

 private:
  std::map<TabelaCodigo, std::map<std::string, CodigoDescricao>> codigos_;
  std::map<std::string, Ocupacao> cbo2000_;
  std::map<std::string, Ocupacao> cbo_;
  std::map<std::string, TipoMovimento> tiposMov_;
  std::map<std::string, UnidadeFederacao> ufs_;
  std::vector<std::string> ceps_;  // by prefix number; empty when absent
  std::map<std::string, bool> palavras_;
  std::map<std::string, std::string> cboDesativados_;
  std::map<std::string, std::string> mensagens_;
};

}  // namespace quv
