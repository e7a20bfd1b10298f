#pragma once

#include <string>
#include <vector>

#include "data/banco.h"
#include "rules/consulta_codigo.h"
#include "rules/referencias.h"

// The rows a code lookup window lists: a reference table read whole with
// its own fixed statement, then searched and sorted in memory. Texts are
// Windows-1252.

namespace quv {

// Rows of the lookup table named `tabela` (TABUF, TABCNAE20, TABTIPOMOV,
// TABINSTRUCAO, TABCBO2000, TABRACACOR, TABDEFFISICO, in any case), with
// A_FLAG for the CNAE table; an unknown name gives no rows. Throws ErroBanco.
std::vector<LinhaConsulta> LinhasConsulta(Banco& banco,
                                          const std::string& tabela);

// The search of the lookup windows: codes beginning with `codigo`,
// descriptions containing `descricao` (both ignoring the case of letters;
// blank means any), and for the CNAE table never a row flagged "1".
std::vector<LinhaConsulta> FiltraConsulta(
    const std::vector<LinhaConsulta>& linhas, const std::string& tabela,
    const std::string& codigo, const std::string& descricao);

// The row a lookup list shows as current after a search or a sort: the
// row of `codigo` when the list holds it, else the first; -1 for an empty
// list. A search that lists again the row the user was on keeps them there.
int LinhaCorrente(const std::vector<LinhaConsulta>& linhas,
                  const std::string& codigo);

// The search of a code table's lookup window and its printed list (quvcli
// codigo): the codes beginning with `inicio` as the code field takes it,
// whose description holds `descricao` without its accents (each blank
// means any), in code order, never a CNAE code flagged "1". Throws
// ErroBanco.
std::vector<LinhaConsulta> LinhasDaLista(Banco& banco, TabelaConsulta tabela,
                                         const std::string& inicio,
                                         std::string descricao = {});

// The order of the list: by the table's code column at first; a click on
// the title of a column already in use toggles descending order, on another
// one sorts by it ascending. Titles are "CODIGO" and "DESCRICAO".
class OrdemConsulta {
 public:
  explicit OrdemConsulta(std::string colunaCodigo)
      : coluna_(std::move(colunaCodigo)) {}

  void Clica(const std::string& titulo);
  bool PorDescricao() const { return coluna_ == "DESCRICAO"; }
  bool Decrescente() const { return decrescente_; }

  // Sorts the rows in this order.
  void Ordena(std::vector<LinhaConsulta>& linhas) const;

 private:
  std::string coluna_;
  bool decrescente_ = false;
};

}  // namespace quv
