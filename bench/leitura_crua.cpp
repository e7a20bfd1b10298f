/*
 * Reads a whole declaration file into one buffer and cuts each line into fixed-position fields
 * with no checks, as a baseline for timing. LeituraCrua loads the file and walks it line by line.
 * Each line goes to Corta, which picks the field table by the line's first character and fills a
 * shared array of spans. LeituraCrua then folds every span's width and first byte into one sum.
 */
#include "bench/leitura_crua.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "declaration/layout/layout_campos.h"

namespace quv::bench {

namespace {

namespace a = registro_a;
namespace b = registro_b;
namespace m = registro_movimento;
namespace z = registro_z;

// The fields of each record type, as the layout table places them.
constexpr Campo kCamposA[] = {a::kEtiqueta,
                              a::kCompetencia,
                              a::kIndicador,
                              a::kSequencia,
                              a::kTipoIdentificador,
                              a::kIdentificador,
                              a::kRazaoSocial,
                              a::kEndereco,
                              a::kCep,
                              a::kUf,
                              a::kDdd,
                              a::kTelefone,
                              a::kRamal,
                              a::kTotalEstabelecimentos,
                              a::kTotalMovimentos};
constexpr Campo kCamposB[] = {b::kTipoIdentificador,
                              b::kIdentificador,
                              b::kSequencia,
                              b::kPrimeiraDeclaracao,
                              b::kAlteracao,
                              b::kCep,
                              b::kClasseAntiga,
                              b::kRazaoSocial,
                              b::kEndereco,
                              b::kBairro,
                              b::kUf,
                              b::kEstoqueInicial,
                              b::kPorte,
                              b::kCnae,
                              b::kDdd,
                              b::kTelefone,
                              b::kEmail};
// With 27 fields this is the longest of the four tables, so the 32 spans LeituraCrua provides hold
// any of them.
constexpr Campo kCamposMovimento[] = {m::kTipoRegistro,
                                      m::kTipoIdentificador,
                                      m::kIdentificador,
                                      m::kSequencia,
                                      m::kPisPasep,
                                      m::kSexo,
                                      m::kNascimento,
                                      m::kInstrucao,
                                      m::kEnchimento,
                                      m::kRemuneracao,
                                      m::kHoras,
                                      m::kAdmissao,
                                      m::kTipoMovimento,
                                      m::kDiaDesligamento,
                                      m::kNome,
                                      m::kCtps,
                                      m::kSerieCtps,
                                      m::kAtualizacao,
                                      m::kCompetenciaAcerto,
                                      m::kRacaCor,
                                      m::kDeficiencia,
                                      m::kCbo,
                                      m::kAprendiz,
                                      m::kUfCtps,
                                      m::kTipoDeficiencia,
                                      m::kCpf,
                                      m::kCep};
constexpr Campo kCamposZ[] = {z::kContato, z::kEmail,  z::kCpf,
                              z::kOrigem,  z::kVersao, z::kControle};

// A field's bytes inside the loaded buffer, pointed at rather than copied; a field past the line's
// end gets width 0 and points at the line's end.
struct Span {
  const char* inicio;
  std::size_t largura;
};

// Cuts the line's fields into `spans`; answers how many.
std::size_t Corta(const char* linha, std::size_t tamanho, Span* spans) {
  const Campo* campos = nullptr;
  std::size_t quantos = 0;
  // An empty line switches on a blank. A blank, or any first character other than A, B, C, X or Z,
  // matches no case, so there is no table and the answer is 0 fields.
  switch (tamanho > 0 ? linha[0] : ' ') {
    case 'A':
      campos = kCamposA;
      quantos = sizeof kCamposA / sizeof kCamposA[0];
      break;
    case 'B':
      campos = kCamposB;
      quantos = sizeof kCamposB / sizeof kCamposB[0];
      break;
    case 'C':
    // C and X lines share the movement layout.
    case 'X':
      campos = kCamposMovimento;
      quantos = sizeof kCamposMovimento / sizeof kCamposMovimento[0];
      break;
    case 'Z':
      campos = kCamposZ;
      quantos = sizeof kCamposZ / sizeof kCamposZ[0];
      break;
  }
  for (std::size_t i = 0; i < quantos; ++i) {
    // Only the current layout of each field is used; positions are 1-based, hence the minus one.
    const Faixa faixa = campos[i].atual;
    const std::size_t inicio = faixa.posicao - 1;
    if (inicio >= tamanho) {
      spans[i] = {linha + tamanho, 0};
    } else {
      // Fields are clipped at the line's end: a field at position 5 of width 10 on a 12-byte line
      // starts at offset 4 and keeps the 8 bytes left.
      const std::size_t resto = tamanho - inicio;
      spans[i] = {linha + inicio,
                  faixa.largura < resto ? faixa.largura : resto};
    }
  }
  return quantos;
}

}  // namespace

std::size_t LeituraCrua(const char* caminho) {
  std::FILE* arquivo = std::fopen(caminho, "rb");
  if (arquivo == nullptr) return 0;
  std::fseek(arquivo, 0, SEEK_END);
  const long tamanho = std::ftell(arquivo);
  std::fseek(arquivo, 0, SEEK_SET);
  // At least one byte is asked for, so an empty file still gets a buffer; with nothing read the
  // loop never runs and the answer is 0.
  char* texto = static_cast<char*>(std::malloc(tamanho > 0 ? tamanho : 1));
  const std::size_t lidos =
      std::fread(texto, 1, static_cast<std::size_t>(tamanho), arquivo);
  std::fclose(arquivo);
  Span spans[32];
  std::size_t soma = 0;
  const char* fim = texto + lidos;
  for (const char* linha = texto; linha < fim;) {
    const char* quebra =
        static_cast<const char*>(std::memchr(linha, '\n', fim - linha));
    const char* fimLinha = quebra ? quebra : fim;
    std::size_t largura = fimLinha - linha;
    // A CR before the LF is dropped, so CRLF files are cut the same as LF ones.
    if (largura > 0 && linha[largura - 1] == '\r') --largura;
    const std::size_t quantos = Corta(linha, largura, spans);
    // Adding each width and first byte makes the result depend on every span, so the cutting
    // cannot be optimized away.
    for (std::size_t i = 0; i < quantos; ++i)
      soma +=
          spans[i].largura +
          (spans[i].largura > 0 ? static_cast<unsigned char>(spans[i].inicio[0])
                                : 0);
    // Steps past the LF. On a last line without one this passes fim and ends the loop, and a final
    // LF leaves linha at fim, so no empty trailing line is cut.
    linha = fimLinha + 1;
  }
  std::free(texto);
  return soma;
}

}  // namespace quv::bench
