#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Balance of admissions and dismissals of one employee in one occupation of
// an establishment: an employee is not admitted twice without a dismissal
// between, nor dismissed twice without an admission.

namespace quv {

// Counts of one key; `registro` is the number of the first record met.
struct TContaADMDES {
  std::size_t registro = 0;
  int admissoes = 0;
  int demissoes = 0;
};

// A counter left unbalanced, with its key as text and the key's occupation.
struct ContaDesequilibrada {
  std::string chave;
  std::string cbo;
  const TContaADMDES* conta;
};

// Counters keyed by identifier type + identifier + PIS/PASEP + CBO. A key
// of the widths of a declaration file (1 + 14 + 11 + 6) made of digits only
// is held as two numbers in a flat table, with no text of its own; any
// other key is kept as text. The analyser or the movement register owns it.
class ListaContaAdmDes {
 public:
  // Room for `chaves` keys without the table growing.
  void reserve(std::size_t chaves);
  bool empty() const { return contas_.empty() && porTexto_.empty(); }
  void clear();

  // The 32 digits of a key: its first 16 and its last 16 as numbers, so
  // that their order is the order of the texts.
  struct Chave {
    std::uint64_t alta = 0;
    std::uint64_t baixa = 0;
    bool operator==(const Chave&) const = default;
  };

  // The key of digits of the parts, or none when a part is not digits of
  // its width (the counter is then kept by the parts' text).
  static std::optional<Chave> ChaveDe(std::string_view tipo,
                                      std::string_view identificador,
                                      std::string_view pis,
                                      std::string_view cbo);

  // The counter of the key, made empty when the key is new; `criada` tells
  // which. A key of text keeps its occupation `cbo`; a key of digits holds
  // it in its last six.
  TContaADMDES& Conta(std::string_view tipo, std::string_view identificador,
                      std::string_view pis, std::string_view cbo, bool& criada);
  // The same for a key of digits already worked out.
  TContaADMDES& Conta(const Chave& chave, bool& criada);

  // Asks the processor to bring in the slot of the key, which Conta will
  // read a little later; the large table is rarely in the cache.
  void Antecipa(const Chave& chave) const;

  // The counters whose counts differ by 2 or more, in key order.
  std::vector<ContaDesequilibrada> Desequilibradas() const;

 private:
  static constexpr std::uint32_t kLivre = UINT32_MAX;

  // A slot holds the low half of its key's hash beside the key's index, so
  // that a probe passing other keys' slots reads no key but its own.
  struct Casa {
    std::uint32_t resumo = 0;
    std::uint32_t indice = kLivre;
  };

  static std::uint64_t Mistura(const Chave& chave);
  std::size_t Inicio(std::uint64_t mistura) const;
  // The slot of the key, or the free one where it goes, which then holds
  // the key's half hash already and waits for its index.
  Casa& Procura(const Chave& chave);
  void Cresce(std::size_t capacidade);
  TContaADMDES& ContaDoTexto(std::string_view tipo,
                             std::string_view identificador,
                             std::string_view pis, std::string_view cbo,
                             bool& criada);
  static std::string Texto(const Chave& chave);

  std::vector<Casa> casas_;
  unsigned deslocamento_ = 58;  // 64 - log2 of the number of casas_
  std::vector<Chave> chaves_;   // one per counter of contas_
  std::vector<TContaADMDES> contas_;
  struct ContaPorTexto {
    TContaADMDES conta;
    std::string cbo;
  };
  std::map<std::string, ContaPorTexto, std::less<>> porTexto_;
};

// A counter left unbalanced: error 195 against the record `registro`, with
// its explanation text (Windows-1252) and the key's establishment and
// PIS/PASEP.
struct ErroAdmDes {
  std::size_t registro;
  std::string texto;
  std::string tipo;
  std::string identificador;
  std::string pis;
};

// Counts one movement, the record `registro` (an admission when `tipoMov`
// is an admission type, otherwise a dismissal). A PIS/PASEP of eleven zeros
// is not counted. When `substitui`, the movement replaces one of the other
// kind, whose count goes down. Answers 195 when the key's counts now differ
// by 2 or more, else 0; a new key always answers 0.
int ContaAdmDes(std::string_view tipo, std::string_view identificador,
                std::string_view pis, bool substitui, ListaContaAdmDes& lista,
                std::size_t registro, std::string_view cbo,
                std::string_view tipoMov);

// The same for a movement whose key of digits was worked out from its
// parts (ListaContaAdmDes::ChaveDe) and whose parts did not change since;
// `pis` is its PIS/PASEP.
int ContaAdmDes(const ListaContaAdmDes::Chave& chave, std::string_view pis,
                bool substitui, ListaContaAdmDes& lista, std::size_t registro,
                std::string_view tipoMov);

// The errors to record for every counter whose counts differ by more than
// one, in key order; empties the list.
std::vector<ErroAdmDes> ListaAdmDes(ListaContaAdmDes& lista);

}  // namespace quv
