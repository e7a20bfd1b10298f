#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/banco.h"
#include "extrato/extrato_consulta.h"
#include "reports/documento.h"

// The pages of the register's extract, laid out as fixed forms on A4
// portrait with their own margins: 10 mm at the top, 13 mm at the bottom,
// 30 mm on the left and 142 mm of content.

namespace quv {

// Most correction lines on one page of an ACERTO extract.
inline constexpr std::size_t kLinhasAcertoPorPagina = 18;

// "MARÇO/2009" of a month written MMAAAA; "MM/AAAA" as written when the
// month is not 01 to 12.
std::string MesReferenciaExtrato(const std::string& mesAno);

// "CNPJ:11.222.333/0001-81" for type "1", else "CEI: 12345.67890-12" of
// characters 3-14: how the pages print an identifier.
std::string IdentificacaoPagina(const std::string& tipo,
                                const std::string& identificador);

// The DOVRA extract: one framed page per row of ConsultaImpExtrato. No
// pages without rows.
Relatorio TExtratoDovra(const std::vector<LinhaDovraExtrato>& linhas);

// The ACERTO extract: for each establishment (rows of ConsultaImpExtratoAc
// in order) pages of at most kLinhasAcertoPorPagina correction lines, a new
// page also wherever NUMEXT changes, each with its own totals. No pages
// without rows.
Relatorio TExtratoAcerto(const std::vector<LinhaAcertoExtrato>& linhas);

inline constexpr const char* kMensagemProblemasExtrato =
    "Problemas na geração do extrato."_cp;
inline constexpr const char* kMensagemSemExtrato =
    "Não foi gerado nenhum Extrato."_cp;

// Writes the marks into IMPRIMIR (every row named: "1" marked, "0" not)
// and lays out the pages of the marked establishments with the layout of
// the extract's kind (TPARQ "1" DOVRA, any other ACERTO). False when the
// database fails; `relatorio` has no pages when nothing is printable.
bool PreparaExtrato(Banco& banco, const std::map<std::int64_t, bool>& marcas,
                    Relatorio& relatorio);

}  // namespace quv
