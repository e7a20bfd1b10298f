#pragma once

#include <cstddef>

#include "declaration/layout/layout.h"

// The table of layouts: every field of records A, B, C, X and Z with its
// place in the current layout (240) and in the old one (150). Readers and
// writers of declaration files take positions from here only.

namespace quv {

// A field in both layouts; a width of zero marks a layout without it.
struct Campo {
  Faixa atual;
  Faixa antiga;
};

// A field that lies in the same place in both layouts.
constexpr Campo Igual(std::size_t posicao, std::size_t largura) {
  return {{posicao, largura}, {posicao, largura}};
}

inline constexpr Faixa kAusente{0, 0};

// True when lines of this record length follow the old layout.
constexpr bool LayoutAntigo(std::size_t tamanho) {
  return tamanho == kTamanhoAntigo;
}

// The field's place in the layout of the record length.
constexpr Faixa FaixaDe(Campo campo, std::size_t tamanho) {
  return LayoutAntigo(tamanho) ? campo.antiga : campo.atual;
}

// Fields shared by records A, B, C and X: the record type, the
// establishment key that orders the file, and the sequence number.
namespace registro {
inline constexpr Campo kTipo = Igual(1, 1);
inline constexpr Campo kChaveEstabelecimento = Igual(2, 15);
inline constexpr Campo kSequencia = Igual(17, 5);
}  // namespace registro

namespace registro_a {
inline constexpr char kEtiquetaLayout[] = "L2009";
inline constexpr Campo kEtiqueta{{2, 5}, kAusente};
inline constexpr Campo kCampo2{kAusente, {2, 1}};
inline constexpr Campo kCampo3a9{kAusente, {3, 7}};
inline constexpr Campo kCompetencia = Igual(10, 6);
inline constexpr Campo kIndicador = Igual(16, 1);
inline constexpr Campo kSequencia = registro::kSequencia;
inline constexpr Campo kTipoIdentificador = Igual(22, 1);
inline constexpr Campo kIdentificador = Igual(23, 14);
inline constexpr Campo kRazaoSocial = Igual(37, 35);
inline constexpr Campo kEndereco = Igual(72, 40);
inline constexpr Campo kCep = Igual(112, 8);
inline constexpr Campo kUf = Igual(120, 2);
inline constexpr Campo kDdd = Igual(122, 4);
inline constexpr Campo kTelefone = Igual(126, 8);
inline constexpr Campo kRamal = Igual(134, 5);
inline constexpr Campo kTotalEstabelecimentos = Igual(139, 5);
inline constexpr Campo kTotalMovimentos = Igual(144, 5);
// The declarant's identifier type and identifier together.
inline constexpr Campo kChaveDeclarante = Igual(22, 15);
}  // namespace registro_a

namespace registro_b {
inline constexpr Campo kTipoIdentificador = Igual(2, 1);
inline constexpr Campo kIdentificador = Igual(3, 14);
inline constexpr Campo kSequencia = registro::kSequencia;
inline constexpr Campo kPrimeiraDeclaracao = Igual(22, 1);
inline constexpr Campo kAlteracao = Igual(23, 1);
inline constexpr Campo kCep = Igual(24, 8);
inline constexpr Campo kClasseAntiga = Igual(32, 5);
inline constexpr Campo kRazaoSocial = Igual(37, 40);
inline constexpr Campo kEndereco = Igual(77, 40);
inline constexpr Campo kBairro = Igual(117, 20);
inline constexpr Campo kUf = Igual(137, 2);
inline constexpr Campo kEstoqueInicial = Igual(139, 5);
inline constexpr Campo kPorte = Igual(144, 1);
inline constexpr Campo kCnae{{145, 7}, {145, 2}};
inline constexpr Campo kDdd{{152, 4}, kAusente};
inline constexpr Campo kTelefone{{156, 8}, kAusente};
inline constexpr Campo kEmail{{164, 50}, kAusente};
}  // namespace registro_b

// Records C and X.
namespace registro_movimento {
inline constexpr Campo kTipoRegistro = registro::kTipo;
inline constexpr Campo kTipoIdentificador = Igual(2, 1);
inline constexpr Campo kIdentificador = Igual(3, 14);
inline constexpr Campo kSequencia = registro::kSequencia;
inline constexpr Campo kPisPasep = Igual(22, 11);
inline constexpr Campo kSexo = Igual(33, 1);
inline constexpr Campo kNascimento = Igual(34, 8);
inline constexpr Campo kInstrucao{{42, 2}, {42, 1}};
inline constexpr Campo kEnchimento{{44, 4}, {43, 5}};
inline constexpr Campo kRemuneracao = Igual(48, 8);
inline constexpr Campo kHoras = Igual(56, 2);
inline constexpr Campo kAdmissao = Igual(58, 8);
inline constexpr Campo kTipoMovimento = Igual(66, 2);
inline constexpr Campo kDiaDesligamento = Igual(68, 2);
inline constexpr Campo kNome = Igual(70, 40);
inline constexpr Campo kCtps = Igual(110, 8);
inline constexpr Campo kSerieCtps = Igual(118, 4);
inline constexpr Campo kAtualizacao = Igual(122, 1);
inline constexpr Campo kCompetenciaAcerto = Igual(123, 6);
inline constexpr Campo kRacaCor = Igual(129, 1);
inline constexpr Campo kDeficiencia = Igual(130, 1);
inline constexpr Campo kCbo = Igual(131, 6);
inline constexpr Campo kAprendiz = Igual(137, 1);
inline constexpr Campo kUfCtps = Igual(138, 2);
inline constexpr Campo kTipoDeficiencia = Igual(140, 1);
inline constexpr Campo kCpf{{141, 11}, kAusente};
inline constexpr Campo kCep{{152, 8}, kAusente};
// Month and year inside the competência of a correction (MMAAAA).
inline constexpr std::size_t kLarguraMesAcerto = 2;
}  // namespace registro_movimento

namespace registro_z {
inline constexpr Campo kTipo = registro::kTipo;
inline constexpr Campo kContato = Igual(2, 40);
inline constexpr Campo kEmail = Igual(42, 50);
inline constexpr Campo kCpf = Igual(99, 11);
inline constexpr Campo kOrigem{{232, 1}, {142, 1}};
inline constexpr Campo kVersao{{233, 3}, {143, 3}};
inline constexpr Campo kControle{{236, 5}, {146, 5}};
}  // namespace registro_z

}  // namespace quv
