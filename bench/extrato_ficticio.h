#pragma once

#include <filesystem>
#include <string>

#include "params/chave_extrato.h"

// Extract archives as the register returns them, with fictitious
// establishments: for the quvgeraextrato tool, demonstrations and the
// benchmarks.

namespace quv::bench {

struct ParametrosExtrato {
  bool acerto = false;        // an ACERTO extract (else DOVRA)
  long estabelecimentos = 3;  // N records; every fifth one a CEI
  long acertosPorEstab = -1;  // P records of each; -1: 3 for ACERTO, else 0
};

// The closed extract text (records M, N, then O for DOVRA and the P
// records, CR LF line ends and the CRC), for March 2009.
std::string TextoExtratoFicticio(const ParametrosExtrato& parametros);

// The text with the CRC at the end of its last line changed, so that the
// check fails.
std::string ComCRCErrado(std::string texto);

// Writes the zip archive `destino` holding the text sealed with the key
// under the member name; false, with the reason, when it cannot.
bool GravaArquivoExtrato(const std::filesystem::path& destino,
                         const std::string& membro, const std::string& texto,
                         const ChaveExtrato& chave, std::string& erro);

}  // namespace quv::bench
