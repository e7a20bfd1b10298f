#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "params/tipo_cadastro.h"
#include "registers/campos_movimento.h"

// The columns of a spreadsheet of movements or corrections: the names a
// header may give each field (accents, case, blanks and signs ignored) and
// how a header is matched to the register's fields. The first name of each
// column is the one the export writes. Texts are Windows-1252.

namespace quv {

// What a column of the file fills.
enum class DestinoColuna {
  Nenhum,           // not matched: the user may assign it
  Campo,            // a field of the register
  Estabelecimento,  // the establishment: "1:CNPJ", "2:CEI" or its digits
  Competencia,      // movements only: the month the row belongs to
};

struct ColunaMapeada {
  DestinoColuna destino = DestinoColuna::Nenhum;
  CampoMov campo = CampoMov::medPISPASEP;  // when destino is Campo
  bool operator==(const ColunaMapeada& outra) const {
    return destino == outra.destino && campo == outra.campo;
  }
  bool operator<(const ColunaMapeada& outra) const {
    return destino != outra.destino ? destino < outra.destino
                                    : campo < outra.campo;
  }
};

// One column the program knows, with the names it is recognised by.
struct ColunaConhecida {
  ColunaMapeada coluna;
  std::vector<const char*> nomes;  // the first is the exported title
  bool obrigatoria = false;        // the file must have it
};

// The columns of the register, in the export's order: the establishment,
// the competência (movements), then the fields in tab order.
const std::vector<ColunaConhecida>& ColunasConhecidas(TipoCadastro tipo);

// The name as headers are compared: accents taken off, upper case, only
// letters and digits kept ("Data de admissão" -> "DATADEADMISSAO").
std::string NomeComparavel(std::string_view nome);

// The column a header title names, or Nenhum.
ColunaMapeada ColunaDoTitulo(TipoCadastro tipo, std::string_view titulo);

// Each title of the header matched; a column already matched by an
// earlier title is left Nenhum in the later one.
std::vector<ColunaMapeada> MapeiaCabecalho(
    TipoCadastro tipo, const std::vector<std::string>& cabecalho);

// The exported title of a column (the first accepted name).
std::string TituloDaColuna(TipoCadastro tipo, const ColunaMapeada& coluna);

// Why the columns cannot be imported: no known column, a column matched
// twice, or a required one missing (the establishment only when
// `estabelecimentoUnico` is false); "" when they can.
std::string ConfereColunas(TipoCadastro tipo,
                           const std::vector<ColunaMapeada>& colunas,
                           bool estabelecimentoUnico);

}  // namespace quv
