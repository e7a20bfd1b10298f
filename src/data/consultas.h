#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/banco.h"
#include "data/linha_tabela.h"

// The named queries of the data module, as functions. Texts in and out are
// Windows-1252; every value is bound.

namespace quv {

// An establishment as the registers list it.
struct EstabelecimentoLista {
  std::string tipoIdentificador;
  std::string identificador;
  std::string razaoSocial;
};

// QRYESTABCAD: establishments with a stock row in the competência, of one
// identifier type, by company name.
std::vector<EstabelecimentoLista> QRYESTABCAD(Banco& banco, int competencia,
                                              const std::string& tipo);

// Establishments of QUVESTABCAD with a stock row in the competência, of any
// type (the selection before the movement and correction registers).
std::vector<EstabelecimentoLista> EstabelecimentosDaCompetencia(
    Banco& banco, int competencia);

// Company name given to the establishments that occur only in corrections.
std::string NomeSoNoAcerto();

// qryEstabAcerto for one identifier type: the registered establishments and
// those that occur only in QUVCADACERTO, by name.
std::vector<EstabelecimentoLista> qryEstabAcerto(Banco& banco,
                                                 const std::string& tipo);

// qryRelEstab: establishments with their stock row of the competência, the
// CNAE description and the final stock.
struct EstabelecimentoRelatorio {
  LinhaTabela cadastro;  // the QUVESTABCAD columns
  std::int64_t estoqueInicial = 0;
  std::int64_t totalAdm = 0;
  std::int64_t totalDesl = 0;
  std::int64_t estoqueFinal = 0;
  std::string primeiraDecla;
  std::string alteracao;
  std::string descricaoCnae;
};
std::vector<EstabelecimentoRelatorio> qryRelEstab(Banco& banco,
                                                  int competencia);

// qryContaMov: movements of an establishment in a competência whose
// movement type has TABTIPOMOV.Tipo `tipoMov` ("1" or "2").
std::int64_t qryContaMov(Banco& banco, const std::string& tipoMov,
                         int competencia, const std::string& tipo,
                         const std::string& identificador);

// qryAtuEstq: sets TOTALADM and TOTALDESL of one stock row.
void qryAtuEstq(Banco& banco, int competencia, const std::string& tipo,
                const std::string& identificador, std::int64_t totalAdm,
                std::int64_t totalDesl);

// qryMaxComp: the largest COMPETENCIA of QUVESTABESTQ.
std::optional<int> qryMaxComp(Banco& banco);

// qryRegsEstq: stock rows of a competência whose ALTERACAO is not "3".
std::vector<LinhaTabela> qryRegsEstq(Banco& banco, int competencia);

// qryGeraRegsEstq: inserts a stock row with PRIMEIRADECLA "2" and
// ALTERACAO "1".
void qryGeraRegsEstq(Banco& banco, std::int64_t numReg, int competencia,
                     const std::string& tipo, const std::string& identificador,
                     std::int64_t estoqueInicial, std::int64_t totalAdm,
                     std::int64_t totalDesl);

// The import statements of older data: the single declarant row updated
// with every column given, and one row inserted into each other table.
void QryImpQuvD00(Banco& banco, const LinhaTabela& linha);
void QryImpQUVESTABESTQ(Banco& banco, const LinhaTabela& linha);
void QryImpQUVMOVCAD(Banco& banco, const LinhaTabela& linha);
void QryImpQUVESTABCAD(Banco& banco, const LinhaTabela& linha);
void QryImpQUVCADACERTO(Banco& banco, const LinhaTabela& linha);

// Busca_Cep: the bitmap of a five-digit CEP prefix.
std::optional<std::string> Busca_Cep(Banco& banco, const std::string& prefixo);

}  // namespace quv
