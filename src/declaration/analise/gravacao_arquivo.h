#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "declaration/analise/analise_estado.h"

// The saving of a correct declaration file: contact confirmation, record A
// completed, record Z with the origin flag, version and check value, the
// file written in the folder the user chooses, and the receipt.

namespace quv {

// Saves the lines of an analysis without errors whose warnings were
// confirmed. Answers Correto when the file was saved or the user declined
// to save it, Interrompido when a dialog was cancelled or the file could not
// be written (`resultado.mensagem` then holds the message shown); fills the
// saved path, the check value, the receipt and whether it was asked for.
SituacaoAnalise GravaArquivoAnalisado(EstadoAnalise& estado,
                                      ResultadoAnalise& resultado);

// The check value of the lines: CRC-16 over each line without its end, the
// last one counting only its first (tamanho - 5) characters.
std::uint16_t CodigoControle(const LinhasArquivo& linhas, std::size_t tamanho);

// Writes the lines, each ended by CR LF, as the file `caminho`: first into a
// new temporary file of the same folder (ArquivoProvisorio, recorded in the
// data folder `pastaDados`), then renamed over the destination, so a
// failure or a kill leaves neither a partial file nor a changed
// destination. False when anything failed.
bool GravaLinhas(const std::string& caminho, const LinhasArquivo& linhas,
                 const std::string& pastaDados);

}  // namespace quv
