#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one definition of the declaration file: positions and widths of every
// field of records A, B, C, X and Z in the current layout (240 characters)
// and the old one (150), how lines are fitted to the record length, and how
// records are read into fields, normalised and written back. Every reader
// and writer of declaration files uses it. Text is Windows-1252; positions
// are 1-based, as the file's documentation counts them.

namespace quv {

inline constexpr std::size_t kTamanhoAtual = 240;
inline constexpr std::size_t kTamanhoAntigo = 150;

// A field: first position (1-based) and width.
struct Faixa {
  std::size_t posicao;
  std::size_t largura;
};

// The field's characters; positions beyond the line read as blanks.
std::string Le(std::string_view linha, Faixa faixa);

// The field's characters as a view into the line; positions beyond the
// line are left out of it.
inline std::string_view TrechoDe(std::string_view linha, Faixa faixa) {
  std::size_t inicio = faixa.posicao - 1;
  if (inicio >= linha.size()) return {};
  return linha.substr(inicio, faixa.largura);
}

// Writes exactly `faixa.largura` characters at the field: the value cut or
// blank-filled on the right to the width; the line grows with blanks when
// shorter (then the value must not be a view into the line).
void Escreve(std::string& linha, Faixa faixa, std::string_view valor);

// Record length of a file: 240 when some line starts with "A" and holds
// "L2009" in positions 2 to 6 (either case), else 150.
std::size_t DecideTamanhoRegistro(const std::vector<std::string>& linhas);
std::size_t DecideTamanhoRegistro(const std::vector<std::string_view>& linhas);

// The line cut to the record length and blank-filled to it.
std::string AjustaTamanho(std::string_view linha, std::size_t tamanho);

// A line's record type as the analysis reads it: its first character in
// upper case, a blank for an empty line.
char TipoDaLinha(std::string_view linha);

// Loading of a file's lines: blank lines dropped, each line cut to the
// record length, trimmed of blanks and control characters at both ends and
// blank-filled to it, and a blank race/colour (position 129) of a record C
// or X (either case) replaced by "9".
std::vector<std::string> PreparaLinhas(std::vector<std::string> linhas,
                                       std::size_t tamanho);

// One line of the record length prepared as PreparaLinhas prepares each,
// in place.
void PreparaLinha(std::span<char> linha);

// Splits file contents into lines at CR, LF or CR LF; the last line needs
// no line end. Contents made of line ends only hold no lines.
std::vector<std::string> SeparaLinhas(const std::string& conteudo);

// Record A (declarant).
struct RegistroA {
  std::string campo2;             // old layout: position 2 (one character)
  std::string campo3a9;           // old layout: positions 3 to 9 (seven digits)
  std::string competencia;        // MMAAAA, positions 10 to 15
  std::string indicador;          // position 16, always "1"
  std::string sequencia;          // 17-21
  std::string tipoIdentificador;  // 22
  std::string identificador;      // 23-36
  std::string razaoSocial;        // 37-71 (35)
  std::string endereco;           // 72-111 (40)
  std::string cep;                // 112-119
  std::string uf;                 // 120-121
  std::string ddd;                // 122-125
  std::string telefone;           // 126-133
  std::string ramal;              // 134-138
  std::string totalEstabelecimentos;  // 139-143
  std::string totalMovimentos;        // 144-148
};

// Record B (establishment).
struct RegistroB {
  std::string tipoIdentificador;   // 2
  std::string identificador;       // 3-16
  std::string sequencia;           // 17-21
  std::string primeiraDeclaracao;  // 22
  std::string alteracao;           // 23
  std::string cep;                 // 24-31
  std::string classeAntiga;        // 32-36: old layout CNAE class; blanks now
  std::string razaoSocial;         // 37-76
  std::string endereco;            // 77-116
  std::string bairro;              // 117-136
  std::string uf;                  // 137-138
  std::string estoqueInicial;      // 139-143
  std::string porte;               // 144
  std::string cnae;                // current: 145-151 (7); old: 145-146 (2)
  std::string ddd;                 // current only: 152-155
  std::string telefone;            // current only: 156-163
  std::string email;               // current only: 164-213
};

// Records C (movement) and X (correction): the same fields. With
// std::string the record owns its values; with std::string_view they are
// views into the line it was read from (VisaoMovimento).
template <typename Texto>
struct MovimentoDe {
  Texto tipoRegistro;       // "C" or "X"
  Texto tipoIdentificador;  // 2
  Texto identificador;      // 3-16
  Texto sequencia;          // 17-21
  Texto pisPasep;           // 22-32
  Texto sexo;               // 33
  Texto nascimento;         // 34-41 DDMMAAAA
  Texto instrucao;          // current 42-43; old 42
  Texto enchimento;         // current 44-47; old 43-47
  Texto remuneracao;        // 48-55
  Texto horas;              // 56-57
  Texto admissao;           // 58-65
  Texto tipoMovimento;      // 66-67
  Texto diaDesligamento;    // 68-69
  Texto nome;               // 70-109
  Texto ctps;               // 110-117
  Texto serieCtps;          // 118-121
  Texto atualizacao;        // 122
  Texto competenciaAcerto;  // 123-128 MMAAAA
  Texto racaCor;            // 129
  Texto deficiencia;        // 130
  Texto cbo;                // 131-136
  Texto aprendiz;           // 137
  Texto ufCtps;             // 138-139
  Texto tipoDeficiencia;    // 140
  Texto cpf;                // current only: 141-151
  Texto cep;                // current only: 152-159
};

using RegistroMovimento = MovimentoDe<std::string>;
using VisaoMovimento = MovimentoDe<std::string_view>;

// Record Z (contact and trailer).
struct RegistroZ {
  std::string contato;   // 2-41
  std::string email;     // 42-91, as written (first "@" as "$")
  std::string cpf;       // 99-109
  std::string origem;    // current 232; old 142
  std::string versao;    // current 233-235; old 143-145
  std::string controle;  // current 236-240; old 146-150
};

// Reading: each field's characters as they stand in the line.
RegistroA LeRegistroA(std::string_view linha, std::size_t tamanho);
RegistroB LeRegistroB(std::string_view linha, std::size_t tamanho);
RegistroMovimento LeMovimento(std::string_view linha, std::size_t tamanho);
RegistroZ LeRegistroZ(std::string_view linha, std::size_t tamanho);

// Writing: the record of the layout, each field written at its position
// (values placed as they are, cut or blank-filled to the width), the rest
// blank, and the line exactly `tamanho` long. Record A of the current
// layout carries "L2009" in positions 2 to 6.
std::string MontaRegistroA(const RegistroA& registro, std::size_t tamanho);
std::string MontaRegistroB(const RegistroB& registro, std::size_t tamanho);
std::string MontaMovimento(const RegistroMovimento& registro,
                           std::size_t tamanho);
std::string MontaRegistroZ(const RegistroZ& registro, std::size_t tamanho);

// Normalisation on reading, as the analyser does it: numeric fields trimmed
// and zero-filled, names and addresses without accents and blank-filled,
// the telephone of record A stripped of blanks and "-" and zero-filled, the
// competência of record A replaced by `competenciaMesAno` when blank or
// zero, the filler of C/X set to zeros, positions 122 to 128 rebuilt from
// their parts, a blank CBO kept as blanks. Answers the rebuilt line.
std::string NormalizaRegistroA(std::string_view linha, std::size_t tamanho,
                               const std::string& competenciaMesAno);
std::string NormalizaRegistroB(std::string_view linha, std::size_t tamanho);
// The same normalisation of a record B in its line of the record length.
void NormalizaRegistroBNaLinha(std::span<char> linha, std::size_t tamanho);
std::string NormalizaMovimento(const std::string& linha, std::size_t tamanho);

// The same normalisation of a record C or X done in its line, which must be
// `tamanho` long; answers views into the line of the values as normalised
// (a name without its trailing blanks, a blank CBO as empty).
VisaoMovimento NormalizaMovimentoNaLinha(std::span<char> linha,
                                         std::size_t tamanho);
// The same normalisation, for a caller that reads no value after it.
void NormalizaMovimentoNoLugar(std::span<char> linha, std::size_t tamanho);

// File names: "DVRA" + year + ".M" + month of an AAAAMM competência, and
// "A" + day + year + ".M" + month of a date.
std::string NomeArquivoDovra(const std::string& competenciaAAAAMM);
std::string NomeArquivoAcerto(int dia, int mes, int ano);

// Sorts the lines after the first by positions 2 to 16, then 1, then 22 to
// 32, and writes each line's number (from "00002") in positions 17 to 21.
void OrdenaRenumera(std::vector<std::string>& linhas);

}  // namespace quv
