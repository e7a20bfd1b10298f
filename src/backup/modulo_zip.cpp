#include "backup/funcoes_zip.h"

// The entry of the zip module (quvzip.so), which quvcli loads at the first
// archive it reads or writes.
extern "C" __attribute__((visibility("default"))) const quv::FuncoesZip*
quv_funcoes_zip() {
  static const quv::FuncoesZip kFuncoes{&quv::LeMembroZip, &quv::GravaZip,
                                        &quv::ListaMembrosZip,
                                        &quv::ExtraiMembrosZip};
  return &kFuncoes;
}
