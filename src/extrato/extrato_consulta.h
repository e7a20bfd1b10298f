#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/banco.h"

// The extract as it was loaded into the extract tables, read back for the
// extract window, quvcli and the two page layouts. Text is Windows-1252.

namespace quv {

// The authorised party of the first TabAutorExtrato row.
struct AutorExtrato {
  std::string tpIdent;
  std::string identificador;
  std::string tpArq;  // "1" DOVRA, otherwise ACERTO
  std::string razao;
  std::string cpt;  // MMAAAA
};

// An establishment of TabEstabExtrato.
struct EstabExtrato {
  std::int64_t numReg = 0;
  std::string tipo;
  std::string identificador;
  std::string razao;
};

// The first authorised party; false when the table is empty.
bool LeAutorExtrato(Banco& banco, AutorExtrato& autor);

// Every establishment, in NUMREG (file) order.
std::vector<EstabExtrato> LeEstabsExtrato(Banco& banco);

// "CNPJ - 11.222.333/0001-81" for type "1", else "CEI - 12345.67890-12"
// of characters 3-14: how the window lists an identifier.
std::string IdentificacaoLista(const std::string& tipo,
                               const std::string& identificador);

// The window's text of a party: identification, " - " and the name.
std::string TextoItemExtrato(const std::string& tipo,
                             const std::string& identificador,
                             const std::string& razao);

// Writes IMPRIMIR of every row named: "1" marked, "0" not; one
// transaction. Throws ErroBanco.
void GravaMarcasExtrato(Banco& banco,
                        const std::map<std::int64_t, bool>& marcas);

// The NUMREG of the establishment of that type and identifier, or 0.
std::int64_t LocalizaEstabExtrato(Banco& banco, const std::string& tipo,
                                  const std::string& identificador);

// What a page prints of a marked establishment and of the authorised party.
struct CabecalhoExtrato {
  std::string tpAuto, identAuto, razaoAuto, cpt;
  std::string tpEstab, identEstab, razaoEstab;
  std::string bairro, municipio, cep, uf, cnae, mensagem, dataEmiss;
};

// A row of the DOVRA print query: the establishment and its O counts in
// the order of the DOVRA table's columns (PRIMDIA ... ULTDIA).
struct LinhaDovraExtrato {
  CabecalhoExtrato cabecalho;
  std::map<std::string, std::int64_t> contagens;
};

// A row of the ACERTO print query; `cptAcerto` empty for an establishment
// without P records.
struct LinhaAcertoExtrato {
  CabecalhoExtrato cabecalho;
  std::string tipoAutor, identAutor;
  std::string cptAcerto;
  std::int64_t admInc = 0, admAlt = 0, admExc = 0;
  std::int64_t desInc = 0, desAlt = 0, desExc = 0;
  std::string numExt;
};

// The DOVRA print query: one row per marked establishment with an O
// record, in file order.
std::vector<LinhaDovraExtrato> ConsultaImpExtrato(Banco& banco);

// The ACERTO print query: one row per P record of each marked
// establishment (one with empty correction columns when it has none),
// establishments in file order, corrected months from the latest.
std::vector<LinhaAcertoExtrato> ConsultaImpExtratoAc(Banco& banco);

}  // namespace quv
