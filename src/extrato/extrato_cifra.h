#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "params/chave_extrato.h"

// The enciphered extract: the member N.QuvCr of the archive the register
// returns. Its format is this program's own:
//
//   bytes 0-5   magic "QUVEXT"
//   byte  6     version, 1
//   bytes 7-30  nonce (24 random bytes)
//   bytes 31-   libsodium crypto_secretbox_easy (XSalsa20-Poly1305: a
//               16-byte tag, then the cipher text) of the extract text
//               compressed as one zlib stream
//
// The 32-byte key is libsodium's crypto_generichash (BLAKE2b, no key) of
// the context "QUV extrato do DOVRA, versao 1" (ASCII, without its NUL),
// the six password digits (ASCII) and MultKey and AddKey as four bytes
// each, least significant first. A wrong key or a changed byte fails the
// authentication, which is the key check: nothing is deciphered then.

namespace quv {

// Most bytes of deciphered text taken from one extract (256 MiB), several
// times the 40 MB of an extract of 100,000 establishments; a compressed
// text that inflates beyond it is refused as it is inflated.
inline constexpr std::uint64_t kLimiteTextoExtrato = std::uint64_t{256} << 20;

// The text compressed and sealed under the key, with a fresh nonce.
std::string CifraExtrato(std::string_view texto, const ChaveExtrato& chave);

// Opens a sealed extract into `texto`. False when the header is not ours,
// the authentication fails (wrong key or changed bytes), the inflated text
// would pass `limite` bytes or the compressed stream is broken or followed
// by other bytes; `texto` is then empty.
bool DecifraExtrato(std::string_view cifrado, const ChaveExtrato& chave,
                    std::uint64_t limite, std::string& texto);

}  // namespace quv
