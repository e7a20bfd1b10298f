#pragma once

#include <string>
#include <vector>

#include "data/declarante.h"
#include "declaration/analise/analise_estado.h"

// What happens after the last record of an analysis: the error list, or the
// confirmation lists, the stock occurrences, the contact confirmation and
// the saving of a correct file with its record Z and check value.

namespace quv {

// Decides the outcome of an analysis whose records were all read, its
// confirmation lists in `resultado`; fills the rest of `resultado`
// (situation, totals, saved path, check value, receipt).
void ConcluiAnalise(EstadoAnalise& estado, ResultadoAnalise& resultado);

// Shows the error list with the declarant of record A.
void MostraErros(EstadoAnalise& estado);

// The declarant header of the error and occurrence lists rebuilt after an
// analysis from its lines: record A from the first line (when it is one),
// the contact and e-mail of record Z when the last line is one, else those
// of `declarante`, and the error list's title naming the file kind and the
// competência of `resultado`.
CabecalhoErros CabecalhoDoArquivo(const LinhasArquivo& linhas,
                                  const ResultadoAnalise& resultado,
                                  const Declarante& declarante);

// Asks whether a DOVRA file of an earlier competência is to be converted;
// both competências as MMAAAA.
bool PerguntaConversao(Interacao& interacao,
                       const std::string& competenciaArquivo,
                       const std::string& competenciaVigente);

// The confirmation lists in the order they are shown: category, title and
// visible columns (from the table of warning categories).
const std::vector<ListaConfirmacao>& DefinicaoListasConfirmacao();

// The confirmation lists that have entries, in the order they are shown,
// with their rows read from QuvPisZerado.
std::vector<ListaConfirmacao> LeListasConfirmacao(Banco& banco);

// The same lists made from warnings in the order they were written, as the
// table's query orders them (its text compared as the database stores it).
std::vector<ListaConfirmacao> ListasConfirmacao(std::vector<LinhaAviso> avisos);

}  // namespace quv
