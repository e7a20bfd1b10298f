/*
 * Runs the import of older Paradox tables in a fixed order: in Substituindo mode it first empties
 * the four working tables, then reads QUVD00 for the data version, then imports establishments,
 * stocks, movements and corrections, stopping at the first failure.
 */
#include "data/importa_paradox.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/importa_tabelas.h"
#include "data/sequencia.h"

namespace quv {

bool ImportaParadox(TDataMod& dados, const std::string& pasta,
                    ModoImportacaoParadox modo, Progresso& progresso,
                    std::string& falha) {
  falha.clear();
  Banco& banco = dados.banco();
  if (modo == ModoImportacaoParadox::Substituindo)
    for (const char* tabela :
         {"QUVESTABCAD", "QUVESTABESTQ", "QUVMOVCAD", "QUVCADACERTO"})
      if (!LimpaTabela(banco, tabela)) {
        falha =
            std::string("A tabela ") + tabela + " não pôde ser esvaziada."_cp;
        return false;
      }
  // The version of the declarant decides the layout of movements and
  // corrections; without one nothing more can be read.
  std::string versao;
  if (!ImpQUVD00(banco, pasta, versao, progresso, falha)) return false;
  if (Vazio(versao)) {
    falha =
        "A tabela QUVD00 da versão anterior não pôde ser recuperada: "_cp
        "ela não tem a versão dos dados."_cp;
    return false;
  }
  // The && chain stops at the first failed import, whose reason stays in falha; tables imported
  // before it keep their rows.
  return ImpQUVESTABCAD(banco, pasta, progresso, falha) &&
         ImpQUVESTABESTQ(banco, pasta, progresso, falha) &&
         ImpQUVMOVCAD(banco, pasta, versao, progresso, falha) &&
         ImpQUVCADACERTO(banco, pasta, versao, progresso, falha);
}

// Keeps the reason in a local string and drops it.
bool ImportaParadox(TDataMod& dados, const std::string& pasta,
                    ModoImportacaoParadox modo, Progresso& progresso) {
  std::string falha;
  return ImportaParadox(dados, pasta, modo, progresso, falha);
}

}  // namespace quv
