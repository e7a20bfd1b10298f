#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "declaration/analise_estado.h"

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
                                       std::vector<std::string>& linhasArquivo);

// Where the lines of an analysis came from. The generator and unification
// mark their lines with the origin flag "2" of record Z.
enum class OrigemLinhas { Arquivo, Gerador, Unificacao, Conversao };

// How the lines held in memory are shown while they are analysed.
struct PedidoAnalise {
  std::string titulo;  // in place of the file name: "MOVIMENTAÇÃO MENSAL", ...
  OrigemLinhas origem = OrigemLinhas::Arquivo;
  bool mostraTotalEstabelecimentos = true;
  // Unified lines carry the generator's flag only when every file did.
  bool unificadosDoGerador = false;
};

// Analyses lines held in memory (the generator, unification, the conversion
// and the viewer): empties the result tables, starts the error numbering
// again and analyses the lines with the record length given.
ResultadoAnalise AnalisaLinhas(std::vector<std::string>& linhas,
                               std::size_t tamanho, const PedidoAnalise& pedido,
                               ContextoAnalise& contexto);

// Analyses lines already loaded, with the result tables as they stand.
ResultadoAnalise AnalisaArquivo(std::vector<std::string>& linhas,
                                std::size_t tamanho, ContextoAnalise& contexto);

// Empties QuvErro, QuvPisZerado and QuvCaso6, in one transaction.
void LimpaResultadosAnalise(Banco& banco);

}  // namespace quv
