#pragma once

#include <string>
#include <vector>

#include "data/banco.h"
#include "data/sequencia.h"
#include "reports/linhas_relatorio.h"

// Writing and reading the rows of the report tables. Writers number the
// rows in memory and are meant to run inside the loader's transaction.

namespace quv {

class GravadorRel {
 public:
  explicit GravadorRel(Banco& banco);

  void GravaEstabRel(const EstabRel& estab);
  void GravaMovRel(const MovimentoRel& movimento);
  // `registro` is the record X as read; its first 150 characters are kept.
  void GravaAuxAcerto(const MovimentoRel& acerto, const std::string& registro);

  // Stores the row numbers drawn; call before committing.
  void Conclui();

 private:
  Banco& banco_;
  NumeracaoEmLote estab_;
  NumeracaoEmLote movimentos_;
  NumeracaoEmLote acertos_;
};

// Order of the establishments of a report.
enum class OrdemRel {
  Numerica,    // type, identifier
  Alfabetica,  // company name, then type and identifier
};

// The rows of QuvEstabRel in the order.
std::vector<EstabRel> EstabelecimentosRel(Banco& banco, OrdemRel ordem);

// The rows of QuvMovRel in the order they were written.
std::vector<MovimentoRel> MovimentosRel(Banco& banco);

// The rows of TabAuxAcerto in the order they were written.
std::vector<MovimentoRel> AcertosRel(Banco& banco);

// The three tables, establishments in type + identifier order.
DadosRel LeDadosRel(Banco& banco);

// Deletes an establishment and its movements from the report tables.
void ExcluiEstabelecimentoRel(Banco& banco, const std::string& tipo,
                              const std::string& identificador);

}  // namespace quv
