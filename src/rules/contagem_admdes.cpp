/*
 * Counts admissions and dismissals per key (identifier type, identifier, PIS/PASEP, CBO) and
 * reports keys whose counts drift 2 or more apart as error 195. A key of digits is packed into two
 * 64-bit numbers and placed in an open-addressing table. Its slots in casas_ point by index into
 * chaves_ and contas_, which grow in step. Any other key goes to an ordered map by its text.
 * ContaAdmDes finds or makes the counter and Registra updates it. ListaAdmDes collects the
 * unbalanced counters in key order, builds their messages and clears the list.
 */
#include "rules/contagem_admdes.h"

#include <algorithm>
#include <cstdlib>

#include "base/digitos_palavra.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

// Widths of the parts of a key in a declaration file.
constexpr std::size_t kLarguraTipo = 1;
constexpr std::size_t kLarguraIdentificador = 14;
constexpr std::size_t kLarguraPis = 11;
constexpr std::size_t kLarguraCbo = 6;
constexpr std::size_t kDigitosChave =
    kLarguraTipo + kLarguraIdentificador + kLarguraPis + kLarguraCbo;
// 32 digits make two halves of 16; each half is below 10^16, which fits a uint64_t.
constexpr std::size_t kDigitosMetade = kDigitosChave / 2;

bool Desequilibrado(const TContaADMDES& conta) {
  // Example: 3 admissions and 1 dismissal differ by 2, so they are unbalanced; 2 and 1 are not.
  return std::abs(conta.admissoes - conta.demissoes) >= 2;
}

// Ten to the power of n.
constexpr std::uint64_t Potencia10(std::size_t n) {
  return n == 0 ? 1 : 10 * Potencia10(n - 1);
}

// The number written by a part of `Largura` digits (8 to 16), read as two
// words that may overlap, straight from the part (copying the parts side by
// side first would make the processor wait for each word to be stored
// before reading it); false when a character is not a digit.
template <std::size_t Largura>
bool NumeroDaParte(std::string_view parte, std::uint64_t& numero) {
  static_assert(Largura >= 8 && Largura <= 16);
  const std::uint64_t primeiros = PalavraDe(parte.data());
  // For the identifier (14) the words cover bytes 0–7 and 6–13; for the PIS/PASEP (11), bytes 0–7
  // and 3–10.
  const std::uint64_t ultimos = PalavraDe(parte.data() + Largura - 8);
  if (!OitoDigitos(primeiros) || !OitoDigitos(ultimos)) return false;
  numero = NumeroDeDuasPalavras(primeiros, ultimos, Largura);
  return true;
}

// The occupation of six digits, read into a word whose last two bytes are
// "0"s: the number of the word is a hundred times the occupation's.
bool NumeroDoCbo(std::string_view cbo, std::uint64_t& numero) {
  // Fills the two bytes after the six read with '0', so the word reads as the occupation followed
  // by 00, and the division below removes them. Example: "252105" reads as 25210500, then 252105.
  constexpr std::uint64_t kZerosNoFim = 0x30 * kUns << (8 * kLarguraCbo);
  const std::uint64_t palavra =
      PalavraParcial<kLarguraCbo>(cbo.data()) | kZerosNoFim;
  if (!OitoDigitos(palavra)) return false;
  numero = NumeroDeOito(palavra) / 100;
  return true;
}

}  // namespace

void ListaContaAdmDes::reserve(std::size_t chaves) {
  contas_.reserve(chaves);
  chaves_.reserve(chaves);
  // Slots at twice the keys keep the table at most half full, the same bound Conta keeps.
  if (casas_.size() < 2 * chaves) Cresce(2 * chaves);
}

void ListaContaAdmDes::clear() {
  casas_.clear();
  chaves_.clear();
  contas_.clear();
  // With casas_ empty, the next Conta grows to 64 slots before probing; Antecipa checks for
  // emptiness because Inicio would index nothing.
  porTexto_.clear();
}

std::optional<ListaContaAdmDes::Chave> ListaContaAdmDes::ChaveDe(
    std::string_view tipo, std::string_view identificador, std::string_view pis,
    std::string_view cbo) {
  if (tipo.size() != kLarguraTipo || !EhDigito(tipo[0]) ||
      identificador.size() != kLarguraIdentificador ||
      pis.size() != kLarguraPis || cbo.size() != kLarguraCbo)
    return std::nullopt;
  std::uint64_t numeroIdentificador;
  std::uint64_t numeroPis;
  std::uint64_t numeroCbo;
  if (!NumeroDaParte<kLarguraIdentificador>(identificador,
                                            numeroIdentificador) ||
      !NumeroDaParte<kLarguraPis>(pis, numeroPis) ||
      !NumeroDoCbo(cbo, numeroCbo))
    return std::nullopt;
  // The 32 digits cut in two halves of sixteen: type, identifier and the
  // PIS/PASEP's first digit; its other ten and the occupation.
  constexpr std::uint64_t kRestoPis = Potencia10(kLarguraPis - 1);
  const auto digitoTipo = static_cast<std::uint64_t>(tipo[0] - '0');
  Chave chave;
  // Example: type 1, identifier 12345678000195, PIS 12345678901, CBO 252105 give alta
  // 1123456780001951 and baixa 2345678901252105.
  chave.alta =
      (digitoTipo * Potencia10(kLarguraIdentificador) + numeroIdentificador) *
          10 +
      numeroPis / kRestoPis;
  chave.baixa = numeroPis % kRestoPis * Potencia10(kLarguraCbo) + numeroCbo;
  return chave;
}

void ListaContaAdmDes::Antecipa(const Chave& chave) const {
  if (!casas_.empty()) __builtin_prefetch(&casas_[Inicio(Mistura(chave))]);
}

TContaADMDES& ListaContaAdmDes::Conta(std::string_view tipo,
                                      std::string_view identificador,
                                      std::string_view pis,
                                      std::string_view cbo, bool& criada) {
  const std::optional<Chave> chave = ChaveDe(tipo, identificador, pis, cbo);
  if (!chave) return ContaDoTexto(tipo, identificador, pis, cbo, criada);
  return Conta(*chave, criada);
}

TContaADMDES& ListaContaAdmDes::Conta(const Chave& chave, bool& criada) {
  // Grows before probing so the slot Procura returns belongs to the current table. Keeping slots
  // at twice the counters leaves a free slot, which ends every probe.
  if (2 * (contas_.size() + 1) > casas_.size())
    Cresce(std::max<std::size_t>(64, 2 * casas_.size()));
  Casa& casa = Procura(chave);
  // A free slot means the key was absent; Procura already stored its half hash there, so only the
  // index is set.
  criada = casa.indice == kLivre;
  if (criada) {
    casa.indice = static_cast<std::uint32_t>(contas_.size());
    chaves_.push_back(chave);
    contas_.emplace_back();
  }
  // The reference stays valid only until a new key makes contas_ reallocate.
  return contas_[casa.indice];
}

TContaADMDES& ListaContaAdmDes::ContaDoTexto(std::string_view tipo,
                                             std::string_view identificador,
                                             std::string_view pis,
                                             std::string_view cbo,
                                             bool& criada) {
  std::string chave;
  chave.reserve(tipo.size() + identificador.size() + pis.size() + cbo.size());
  chave.append(tipo).append(identificador).append(pis).append(cbo);
  // An existing text key keeps the occupation stored at its first call.
  auto [it, nova] = porTexto_.try_emplace(std::move(chave));
  criada = nova;
  if (nova) it->second.cbo.assign(cbo);
  return it->second.conta;
}

std::vector<ContaDesequilibrada> ListaContaAdmDes::Desequilibradas() const {
  std::vector<ContaDesequilibrada> saida;
  for (std::size_t i = 0; i < contas_.size(); ++i) {
    if (!Desequilibrado(contas_[i])) continue;
    // A key of digits ends in its occupation.
    std::string chave = Texto(chaves_[i]);
    std::string cbo = chave.substr(kDigitosChave - kLarguraCbo);
    saida.push_back({std::move(chave), std::move(cbo), &contas_[i]});
  }
  for (const auto& [chave, porTexto] : porTexto_)
    if (Desequilibrado(porTexto.conta))
      saida.push_back({chave, porTexto.cbo, &porTexto.conta});
  // Digit keys and text keys are merged into one order by text. Zero-filled 16-digit halves make
  // numeric order equal text order.
  std::sort(saida.begin(), saida.end(),
            [](const auto& a, const auto& b) { return a.chave < b.chave; });
  return saida;
}

std::uint64_t ListaContaAdmDes::Mistura(const Chave& chave) {
  const std::uint64_t mistura = (chave.alta * 0x9E3779B97F4A7C15ull) ^
                                (chave.baixa * 0xC2B2AE3D27D4EB4Full);
  return mistura * 0x9E3779B97F4A7C15ull;
}

std::size_t ListaContaAdmDes::Inicio(std::uint64_t mistura) const {
  // The high bits of the product depend on every digit of the key; the
  // keys of one establishment differ only in their last digits.
  return static_cast<std::size_t>(mistura >> deslocamento_);
}

ListaContaAdmDes::Casa& ListaContaAdmDes::Procura(const Chave& chave) {
  const std::uint64_t mistura = Mistura(chave);
  const auto resumo = static_cast<std::uint32_t>(mistura);
  const std::size_t mascara = casas_.size() - 1;
  std::size_t i = Inicio(mistura);
  // Linear probing, wrapping by the power-of-two mask; it stops at the key's slot or at the first
  // free one.
  while (casas_[i].indice != kLivre &&
         !(casas_[i].resumo == resumo && chaves_[casas_[i].indice] == chave))
    i = (i + 1) & mascara;
  if (casas_[i].indice == kLivre) casas_[i].resumo = resumo;
  return casas_[i];
}

void ListaContaAdmDes::Cresce(std::size_t capacidade) {
  std::size_t casas = 64;
  // 64 slots take the hash's top 6 bits, hence shift 58; each doubling takes one more bit.
  // Example: capacity 200 gives 256 slots and shift 56.
  deslocamento_ = 58;
  while (casas < capacidade) {
    casas *= 2;
    --deslocamento_;
  }
  casas_.assign(casas, Casa{});
  // Reinserts every key under its existing index; only the slots move.
  for (std::size_t i = 0; i < chaves_.size(); ++i)
    Procura(chaves_[i]).indice = static_cast<std::uint32_t>(i);
}

std::string ListaContaAdmDes::Texto(const Chave& chave) {
  std::string texto(kDigitosChave, '0');
  std::uint64_t partes[] = {chave.alta, chave.baixa};
  for (std::size_t p = 0; p < 2; ++p)
    for (std::size_t i = 0; i < kDigitosMetade; ++i) {
      // Each half is written from its last digit back, zero-filled: half p fills characters 16p to
      // 16p+15.
      texto[(p + 1) * kDigitosMetade - 1 - i] =
          static_cast<char>('0' + partes[p] % 10);
      partes[p] /= 10;
    }
  return texto;
}

namespace {

// Counts the movement in its counter, `nova` when the key is new.
int Registra(TContaADMDES& conta, bool nova, std::size_t registro,
             bool substitui, std::string_view tipoMov) {
  const bool admissao = GruposDoTipo(tipoMov).admissao;
  if (nova) {
    conta.registro = registro;
    conta.admissoes = admissao ? 1 : 0;
    conta.demissoes = admissao ? 0 : 1;
    return 0;
  }
  int& mesmoTipo = admissao ? conta.admissoes : conta.demissoes;
  int& outroTipo = admissao ? conta.demissoes : conta.admissoes;
  ++mesmoTipo;
  // Example: after 1 admission and 0 dismissals, a replacing admission makes 2 and −1, which
  // differ by 3, so the answer is 195.
  if (substitui) --outroTipo;
  return Desequilibrado(conta) ? 195 : 0;
}

constexpr std::string_view kPisZerado = "00000000000";

}  // namespace

int ContaAdmDes(std::string_view tipo, std::string_view identificador,
                std::string_view pis, bool substitui, ListaContaAdmDes& lista,
                std::size_t registro, std::string_view cbo,
                std::string_view tipoMov) {
  if (pis == kPisZerado) return 0;
  bool nova = false;
  TContaADMDES& conta = lista.Conta(tipo, identificador, pis, cbo, nova);
  return Registra(conta, nova, registro, substitui, tipoMov);
}

int ContaAdmDes(const ListaContaAdmDes::Chave& chave, std::string_view pis,
                bool substitui, ListaContaAdmDes& lista, std::size_t registro,
                std::string_view tipoMov) {
  if (pis == kPisZerado) return 0;
  bool nova = false;
  TContaADMDES& conta = lista.Conta(chave, nova);
  return Registra(conta, nova, registro, substitui, tipoMov);
}

std::vector<ErroAdmDes> ListaAdmDes(ListaContaAdmDes& lista) {
  std::vector<ErroAdmDes> erros;
  for (const auto& [chave, cbo, conta] : lista.Desequilibradas())
    erros.push_back(
        {conta->registro,
         "CBO: " + std::string(cbo) + " - Total de Admissões: "_cp +
             std::to_string(conta->admissoes) + " - Total de Demissões: "_cp +
             std::to_string(conta->demissoes),
         Trecho(chave, 0, 1), Trecho(chave, 1, 14), Trecho(chave, 15, 11)});
  // The ContaDesequilibrada pointers refer into the list, so the messages are built before it is
  // cleared.
  lista.clear();
  return erros;
}

}  // namespace quv
