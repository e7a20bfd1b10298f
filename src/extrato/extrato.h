#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/banco.h"
#include "extrato/extrato_cifra.h"
#include "params/chave_extrato.h"

// The intake of the extract the register returns: the archive the user
// chose, its enciphered member, the check of its CRC and the load of its
// records into the extract tables. All of it runs in memory: nothing of the
// archive or of the deciphered text is ever written to disk.

namespace quv {

inline constexpr const char* kMensagemDescompactacao =
    "Erro na descompactação do arquivo para impressão do extrato."_cp;
inline constexpr const char* kMensagemDecifracao =
    "Erro na decriptografia do arquivo para impressão do extrato."_cp;
inline constexpr const char* kMensagemCRC =
    "Erro na verificação do CRC do arquivo para impressão do extrato."_cp;
inline constexpr const char* kMensagemCarga =
    "Erro carregando as tabelas para impressão do extrato."_cp;
inline constexpr const char* kMensagemTratamento =
    "Erro no tratamento do arquivo para impressão do extrato."_cp;

// The step at which an intake stopped.
enum class FalhaExtrato {
  Nenhuma,
  Descompactacao,  // not a zip archive, or its member cannot be read safely
  Decifracao,      // no key, wrong key, changed bytes or too large a text
  CRC,             // the text's CRC does not match, or the text is empty
  Carga,           // a record could not be stored
  Tratamento,      // no member N.QuvCr, or the database failed
};

struct ResultadoExtrato {
  FalhaExtrato falha = FalhaExtrato::Nenhuma;
  // The messages to show, in order (caption "Erro", error icon).
  std::vector<std::string> mensagens;

  bool Carregado() const { return falha == FalhaExtrato::Nenhuma; }
};

// Bounds of one intake; tests lower them.
struct LimitesExtrato {
  std::uint64_t membro = kLimiteTextoExtrato;  // bytes of the member
  std::uint64_t texto = kLimiteTextoExtrato;   // bytes of deciphered text
};

// Reads the archive `arquivo` (the file the user chose, opened as it is),
// whose member N + ".QuvCr" (N the archive's name without folder and last
// extension; ASCII case ignored) holds the enciphered extract, and replaces
// the extract tables by its records. Without a key the decipher fails. On
// any failure the extract tables keep what they held.
ResultadoExtrato ExtratoCarregaArquivo(Banco& banco,
                                       const std::filesystem::path& arquivo,
                                       const std::optional<ChaveExtrato>& chave,
                                       const LimitesExtrato& limites = {});

}  // namespace quv
