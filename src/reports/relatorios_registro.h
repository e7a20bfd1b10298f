#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/banco.h"
#include "reports/documento.h"
#include "reports/linhas_relatorio.h"
#include "reports/relatorios_movimento.h"
#include "reports/tabelas_rel.h"

// The reports of the register itself: the complete and the reduced list of
// the establishments with their stock of the month, the corrections
// declared in the month and the deactivated CBO codes.

namespace quv {

// An establishment of the register with its stock row of the month.
struct EstabCadastroRel {
  EstabRel estab;  // register fields; totUltDia holds the final stock
  std::string estoqueInicial;
  std::string totalAdm;
  std::string totalDesl;
  std::string primeiraDeclaracao;
  std::string alteracao;
  bool declarante = false;  // the declarant of QuvD00
};

// The establishments with a stock row of `competencia` (AAAAMM), in the
// order; one whose CNAE is missing from the tables is listed too.
std::vector<EstabCadastroRel> EstabelecimentosCadastro(Banco& banco,
                                                       int competencia,
                                                       OrdemRel ordem);

// Every establishment of the register by type and identifier.
std::map<std::pair<std::string, std::string>, EstabRel> CadastroPorChave(
    Banco& banco);

// A deactivated CBO code, its replacement and the replacement's
// description.
struct CboDesativadoRel {
  std::string antigo;
  std::string atual;
  std::string descricao;
};

std::vector<CboDesativadoRel> CbosDesativados(Banco& banco);

Relatorio TRelCadEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                       const ContextoLayout& contexto);
void TRelCadEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                  const ContextoLayout& contexto, DestinoPaginas& destino);
Relatorio TRelReduEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                        const ContextoLayout& contexto);
void TRelReduEstab(const std::vector<EstabCadastroRel>& estabelecimentos,
                   const ContextoLayout& contexto, DestinoPaginas& destino);

// The corrections of TabAuxAcerto in the order written, a new page for
// each establishment with its register data ("NÃO INFORMADO - USO APENAS
// NO ACERTO" when it is not registered).
Relatorio TRelGerAce(
    const std::vector<MovimentoRel>& acertos,
    const std::map<std::pair<std::string, std::string>, EstabRel>& cadastro,
    const ContextoLayout& contexto);
void TRelGerAce(
    const std::vector<MovimentoRel>& acertos,
    const std::map<std::pair<std::string, std::string>, EstabRel>& cadastro,
    const ContextoLayout& contexto, DestinoPaginas& destino);

Relatorio TRelCBODesativado(const std::vector<CboDesativadoRel>& linhas,
                            const ContextoLayout& contexto);
void TRelCBODesativado(const std::vector<CboDesativadoRel>& linhas,
                       const ContextoLayout& contexto, DestinoPaginas& destino);

}  // namespace quv
