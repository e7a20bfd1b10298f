#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "declaration/analise/analise_estado.h"

// The analyser: reads a declaration file, checks every record and field,
// fills the result tables and, when the file is correct and the user
// confirms, saves it with its record Z and check value.

namespace quv {

// The "Analisador" command on a file: loads it into `linhasArquivo`,
// empties the result tables, decides the record length and analyses. A file
// that cannot be read, an empty file or a file of one line ends with its
// message.
ResultadoAnalise CarregaArquivoAnalise(const std::string& caminho,
                                       ContextoAnalise& contexto,
                                       LinhasArquivo& linhasArquivo);

// Analyses lines held in memory (the generator, unification, the conversion
// and the viewer): empties the result tables and analyses the lines with
// the record length given.
ResultadoAnalise AnalisaLinhas(LinhasArquivo& linhas, std::size_t tamanho,
                               const PedidoAnalise& pedido,
                               ContextoAnalise& contexto);

// Analyses lines already loaded, with the result tables as they stand; the
// error numbering starts at one.
ResultadoAnalise AnalisaArquivo(LinhasArquivo& linhas, std::size_t tamanho,
                                ContextoAnalise& contexto,
                                const PedidoAnalise& pedido = {});

// The same over texts, which end as the analysis left the lines.
ResultadoAnalise AnalisaArquivo(std::vector<std::string>& linhas,
                                std::size_t tamanho, ContextoAnalise& contexto,
                                const PedidoAnalise& pedido = {});

// Empties QuvErro, QuvPisZerado and QuvCaso6, in one transaction.
void LimpaResultadosAnalise(Banco& banco);

}  // namespace quv
