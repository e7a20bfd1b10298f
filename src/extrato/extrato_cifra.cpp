/*
 * Seals extract text and opens it again. CifraExtrato compresses the text with zlib, writes the
 * magic, the version and a random nonce, and seals the compressed bytes under a key that Chave
 * derives from the key material. DecifraExtrato checks the same header, opens the box under a key
 * derived the same way and inflates the result through Expande, bounded by the caller's limit.
 * Both entry points initialise libsodium first. The key bytes exist only inside a Chave local to
 * the call, which wipes them when it goes out of scope.
 */
#include "extrato/extrato_cifra.h"

#include <sodium.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace quv {

namespace {

constexpr std::string_view kMagica = "QUVEXT";
constexpr unsigned char kVersao = 1;
constexpr std::string_view kContexto = "QUV extrato do DOVRA, versao 1";
// The sealed box, with its tag first and then the cipher text, starts right after the magic, the
// version byte and the nonce.
constexpr std::size_t kCabecalho =
    kMagica.size() + 1 + crypto_secretbox_NONCEBYTES;

using Bytes = std::vector<unsigned char>;

// sodium_init reports success with 0 or 1, so only a negative result stops the program. Nothing is
// sealed or opened without the library.
void IniciaSodium() {
  if (sodium_init() < 0) std::abort();
}

// The secret-box key of the key material, wiped by its owner after use.
struct Chave {
  std::array<unsigned char, crypto_secretbox_KEYBYTES> bytes;

  explicit Chave(const ChaveExtrato& material) {
    crypto_generichash_state estado;
    // The hash has no key, and its output length is the secret-box key size, so the digest is used
    // directly as the key.
    crypto_generichash_init(&estado, nullptr, 0, bytes.size());
    // The inputs go in a fixed order: context, password, MultKey, then AddKey. Changing the order
    // or any input yields a different key, and boxes sealed before would no longer open.
    Acrescenta(estado, kContexto);
    Acrescenta(estado, material.senha);
    for (std::uint32_t numero : {material.multKey, material.addKey}) {
      std::array<unsigned char, 4> le;
      // The bytes are little-endian whatever the host. For example, 0x01020304 is hashed as 04 03
      // 02 01.
      for (std::size_t i = 0; i < le.size(); ++i)
        le[i] = static_cast<unsigned char>(numero >> (8 * i));
      crypto_generichash_update(&estado, le.data(), le.size());
    }
    crypto_generichash_final(&estado, bytes.data(), bytes.size());
  }
  ~Chave() { sodium_memzero(bytes.data(), bytes.size()); }
  // Copying is deleted so the key bytes live in one object only, the one whose destructor wipes
  // them.
  Chave(const Chave&) = delete;
  Chave& operator=(const Chave&) = delete;

 private:
  static void Acrescenta(crypto_generichash_state& estado,
                         std::string_view texto) {
    crypto_generichash_update(
        &estado, reinterpret_cast<const unsigned char*>(texto.data()),
        texto.size());
  }
};

Bytes Comprime(std::string_view texto) {
  // compressBound gives the worst-case output size, so compress2 has enough room. tamanho comes
  // back as the number of bytes actually written, and the vector is trimmed to that.
  uLongf tamanho = compressBound(static_cast<uLong>(texto.size()));
  Bytes saida(tamanho);
  // A failed compression aborts the program rather than sealing a partial stream.
  if (compress2(saida.data(), &tamanho,
                reinterpret_cast<const Bytef*>(texto.data()),
                static_cast<uLong>(texto.size()), Z_BEST_COMPRESSION) != Z_OK)
    std::abort();
  saida.resize(tamanho);
  return saida;
}

// Inflates one whole zlib stream into `texto`, a block at a time, stopping
// as soon as the output would pass `limite`.
bool Expande(const Bytes& comprimido, std::uint64_t limite,
             std::string& texto) {
  // Zero-initialising leaves zalloc, zfree and opaque null, so zlib uses its default allocator.
  z_stream fluxo{};
  if (inflateInit(&fluxo) != Z_OK) return false;
  fluxo.next_in = const_cast<Bytef*>(comprimido.data());
  fluxo.avail_in = static_cast<uInt>(comprimido.size());
  std::array<char, 64 * 1024> bloco;
  int estado = Z_OK;
  while (estado == Z_OK) {
    fluxo.next_out = reinterpret_cast<Bytef*>(bloco.data());
    fluxo.avail_out = static_cast<uInt>(bloco.size());
    estado = inflate(&fluxo, Z_NO_FLUSH);
    std::size_t produzidos = bloco.size() - fluxo.avail_out;
    // texto never grows past limite, so the subtraction cannot wrap. For example, with limite 100,
    // 90 bytes held and 20 produced, 20 > 10: the block is not appended and Z_MEM_ERROR ends the
    // loop.
    if (produzidos > limite - texto.size())
      estado = Z_MEM_ERROR;
    else
      texto.append(bloco.data(), produzidos);
    // This ends the loop when a call produced nothing and no input is left to feed it. A stream
    // cut short is then refused instead of being retried.
    if (estado == Z_OK && produzidos == 0 && fluxo.avail_in == 0)
      estado = Z_DATA_ERROR;
  }
  // Success needs the stream's end marker and all input consumed, so bytes trailing the zlib
  // stream make the whole text fail.
  bool inteiro = estado == Z_STREAM_END && fluxo.avail_in == 0;
  // inflateEnd runs on every path once inflateInit succeeded, freeing zlib's state.
  inflateEnd(&fluxo);
  return inteiro;
}

}  // namespace

std::string CifraExtrato(std::string_view texto, const ChaveExtrato& chave) {
  IniciaSodium();
  Bytes claro = Comprime(texto);
  // The output is sized exactly: the header, the 16-byte tag and one cipher byte per compressed
  // byte.
  std::string saida(kCabecalho + crypto_secretbox_MACBYTES + claro.size(),
                    '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(saida.data());
  saida.replace(0, kMagica.size(), kMagica);
  bytes[kMagica.size()] = kVersao;
  unsigned char* nonce = bytes + kMagica.size() + 1;
  // A new random nonce on each call means sealing the same text twice under one key gives
  // different bytes.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  Chave chaveCaixa(chave);
  // The box is sealed straight into the output after the header. The tag and the cipher text fill
  // the rest of the string exactly.
  crypto_secretbox_easy(bytes + kCabecalho, claro.data(), claro.size(), nonce,
                        chaveCaixa.bytes.data());
  return saida;
}

bool DecifraExtrato(std::string_view cifrado, const ChaveExtrato& chave,
                    std::uint64_t limite, std::string& texto) {
  IniciaSodium();
  // texto is cleared first, so every false return leaves it empty.
  texto.clear();
  // Anything shorter than the header plus the tag cannot hold even an empty box. The magic and the
  // version are checked before any key work.
  if (cifrado.size() < kCabecalho + crypto_secretbox_MACBYTES ||
      cifrado.substr(0, kMagica.size()) != kMagica ||
      static_cast<unsigned char>(cifrado[kMagica.size()]) != kVersao)
    return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(cifrado.data());
  const unsigned char* nonce = bytes + kMagica.size() + 1;
  // The plain size is the total minus the header and the tag. The size check above makes this at
  // least zero.
  Bytes claro(cifrado.size() - kCabecalho - crypto_secretbox_MACBYTES);
  Chave chaveCaixa(chave);
  // Authentication is checked over the whole box, from the tag onward. A wrong key or any changed
  // byte fails here, before any inflating.
  if (crypto_secretbox_open_easy(claro.data(), bytes + kCabecalho,
                                 cifrado.size() - kCabecalho, nonce,
                                 chaveCaixa.bytes.data()) != 0)
    return false;
  if (Expande(claro, limite, texto)) return true;
  // Expande may have appended part of the text before it failed. Clearing it means the caller
  // never sees a partial text.
  texto.clear();
  return false;
}

}  // namespace quv
