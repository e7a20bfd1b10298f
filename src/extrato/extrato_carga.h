#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/banco.h"

// The deciphered extract text checked and loaded into the four extract
// tables (TabAutorExtrato, TabEstabExtrato, TabDovraExtrato,
// TabAcertoExtrato).

namespace quv {

inline constexpr const char* kMensagemCargaAutor =
    "Inconsistência de dados na tabela de Autorizado para impressão do "_cp
    "extrato"_cp;
inline constexpr const char* kMensagemCargaEstab =
    "Inconsistência de dados na tabela de Estabelecimentos para impressão "_cp
    "do extrato"_cp;
inline constexpr const char* kMensagemCargaDovra =
    "Inconsistência de dados na tabela de Movimentação do DOVRA para "_cp
    "impressão do extrato"_cp;
inline constexpr const char* kMensagemCargaAcerto =
    "Inconsistência de dados na tabela de Movimentação do ACERTO para "_cp
    "impressão do extrato"_cp;

// Whether the CRC held by the last five characters of the last line
// (surrounding blanks dropped) is the decimal CRCExtrato of the lines.
// An empty text fails.
bool ConfereCRCExtrato(const std::vector<std::string_view>& linhas);

// Empties the four extract tables and stores the M, N, O and P records of
// the lines in them, in file order, all in one transaction. Lines of other
// types are skipped, and so is a line equal to an earlier one; the first
// line must be an M record, and an establishment (N) given again with other
// data is refused with its table's message. A count
// must be digits only (a field past the line's end is stored empty). Answers ""
// when every record was stored, otherwise the message of the first record
// that could not be (the table's message above) with the tables left as
// they were. Throws ErroBanco when the database fails.
std::string CarregaTabelasExtrato(Banco& banco,
                                  const std::vector<std::string_view>& linhas);

}  // namespace quv
