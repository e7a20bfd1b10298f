#include "data/importa_paradox.h"

#include "base/texto.h"
#include "data/importa_tabelas.h"
#include "data/sequencia.h"

namespace quv {

bool ImportaParadox(TDataMod& dados, const std::string& pasta,
                    ModoImportacao modo, Progresso& progresso) {
  Banco& banco = dados.banco();
  if (modo == ModoImportacao::Substituindo)
    for (const char* tabela :
         {"QUVESTABCAD", "QUVESTABESTQ", "QUVMOVCAD", "QUVCADACERTO"})
      if (!LimpaTabela(banco, tabela)) return false;
  // The version of the declarant decides the layout of movements and
  // corrections; without one nothing more can be read.
  std::string versao;
  if (!ImpQUVD00(banco, pasta, versao, progresso) || Vazio(versao))
    return false;
  return ImpQUVESTABCAD(banco, pasta, progresso) &&
         ImpQUVESTABESTQ(banco, pasta, progresso) &&
         ImpQUVMOVCAD(banco, pasta, versao, progresso) &&
         ImpQUVCADACERTO(banco, pasta, versao, progresso);
}

}  // namespace quv
