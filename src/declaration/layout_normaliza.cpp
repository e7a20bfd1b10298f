/*
 * Brings records A, B and movement records to one normal form. Each record is parsed for its
 * record length, then its numeric fields are trimmed and zero-filled to their layout width and its
 * name and address texts lose their accents. It is then rebuilt by the matching Monta function.
 * Field widths come from FaixaDe for the record length, so a field with width 0 in that layout is
 * left untouched. NormalizaMovimento only wraps NormalizaCampos between reading and building, and
 * NormalizaCampos works on a record that is already parsed.
 */
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "declaration/layout.h"
#include "declaration/layout_campos.h"
#include "base/texto.h"

namespace quv {

namespace {

// Trims the value and fills it on the left with "0" to the field's width
// in the layout; letters are kept. Nothing is done to a field the layout
// lacks.
void ZeroEsquerda(std::string& valor, Campo campo, std::size_t tamanho) {
  // For example, " 12" in a field of width 5 is trimmed to "12" and becomes "00012".
  std::size_t largura = FaixaDe(campo, tamanho).largura;
  if (largura > 0) valor = PreencheEsquerda(Apara(valor), '0', largura);
}

using Numericos = std::initializer_list<std::pair<std::string*, Campo>>;

// Every listed value trimmed and zero-filled to its field.
void ZeroEsquerda(Numericos numericos, std::size_t tamanho) {
  // The pointers are to the record's own members, so the record is changed in place.
  for (auto [valor, campo] : numericos) ZeroEsquerda(*valor, campo, tamanho);
}

// The value trimmed, with accented letters made plain; the writer fills it
// with blanks.
void SemAcentos(std::string& valor) { RemoveAcentos(valor); }

// Telephone digits: every blank and "-" removed, then zero-filled.
void SoNumeroTelefone(std::string& valor, Campo campo, std::size_t tamanho) {
  // For example, " 11 3456-7890" becomes "1134567890" before the zero fill.
  valor.erase(std::remove_if(valor.begin(), valor.end(),
                             [](char c) { return c == ' ' || c == '-'; }),
              valor.end());
  ZeroEsquerda(valor, campo, tamanho);
}

}  // namespace

// Fills in what record A may lack before the zero fill, so a competência taken from
// competenciaMesAno is zero-filled like a read one.
std::string NormalizaRegistroA(const std::string& linha, std::size_t tamanho,
                               const std::string& competenciaMesAno) {
  namespace a = registro_a;
  RegistroA r = LeRegistroA(linha, tamanho);
  // Only the old layout gets a default campo2 of "1" when it is blank; the current layout keeps
  // what was read.
  if (LayoutAntigo(tamanho) && Vazio(r.campo2)) r.campo2 = "1";
  // A competência that is blank or zero is replaced by the month and year being processed.
  if (Vazio(r.competencia) || ValorZero(r.competencia))
    r.competencia = competenciaMesAno;
  // indicador becomes "1" whatever the line held.
  r.indicador = "1";
  ZeroEsquerda({{&r.competencia, a::kCompetencia},
                {&r.sequencia, a::kSequencia},
                {&r.tipoIdentificador, a::kTipoIdentificador},
                {&r.identificador, a::kIdentificador},
                {&r.cep, a::kCep},
                {&r.ddd, a::kDdd},
                {&r.totalEstabelecimentos, a::kTotalEstabelecimentos},
                {&r.totalMovimentos, a::kTotalMovimentos}},
               tamanho);
  SemAcentos(r.razaoSocial);
  SemAcentos(r.endereco);
  // The telephone and the extension lose blanks and dashes first, so that only digits are
  // zero-filled.
  SoNumeroTelefone(r.telefone, a::kTelefone, tamanho);
  SoNumeroTelefone(r.ramal, a::kRamal, tamanho);
  return MontaRegistroA(r, tamanho);
}

std::string NormalizaRegistroB(const std::string& linha, std::size_t tamanho) {
  namespace b = registro_b;
  RegistroB r = LeRegistroB(linha, tamanho);
  ZeroEsquerda({{&r.tipoIdentificador, b::kTipoIdentificador},
                {&r.identificador, b::kIdentificador},
                {&r.sequencia, b::kSequencia},
                {&r.primeiraDeclaracao, b::kPrimeiraDeclaracao},
                {&r.alteracao, b::kAlteracao},
                {&r.cep, b::kCep},
                {&r.estoqueInicial, b::kEstoqueInicial},
                {&r.porte, b::kPorte},
                {&r.cnae, b::kCnae},
                {&r.ddd, b::kDdd},
                {&r.telefone, b::kTelefone}},
               tamanho);
  // The old layout keeps the CNAE class here; the current one only blanks.
  if (LayoutAntigo(tamanho))
    ZeroEsquerda(r.classeAntiga, b::kClasseAntiga, tamanho);
  SemAcentos(r.razaoSocial);
  SemAcentos(r.endereco);
  SemAcentos(r.bairro);
  // The old-layout class field is zero-filled only when LayoutAntigo holds; otherwise it goes to
  // MontaRegistroB as read.
  return MontaRegistroB(r, tamanho);
}

// Reads, normalizes through NormalizaCampos, and rebuilds with the same record length.
std::string NormalizaMovimento(const std::string& linha, std::size_t tamanho) {
  RegistroMovimento r = LeMovimento(linha, tamanho);
  NormalizaCampos(r, tamanho);
  return MontaMovimento(r, tamanho);
}

void NormalizaCampos(RegistroMovimento& r, std::size_t tamanho) {
  namespace m = registro_movimento;
  ZeroEsquerda({{&r.tipoIdentificador, m::kTipoIdentificador},
                {&r.identificador, m::kIdentificador},
                {&r.sequencia, m::kSequencia},
                {&r.pisPasep, m::kPisPasep},
                {&r.sexo, m::kSexo},
                {&r.nascimento, m::kNascimento},
                {&r.instrucao, m::kInstrucao},
                {&r.remuneracao, m::kRemuneracao},
                {&r.horas, m::kHoras},
                {&r.admissao, m::kAdmissao},
                {&r.tipoMovimento, m::kTipoMovimento},
                {&r.diaDesligamento, m::kDiaDesligamento},
                {&r.atualizacao, m::kAtualizacao},
                {&r.deficiencia, m::kDeficiencia},
                {&r.aprendiz, m::kAprendiz},
                {&r.cpf, m::kCpf},
                {&r.cep, m::kCep}},
               tamanho);
  // The filler becomes all "0" of its layout width, whatever it held; a layout width of 0 leaves
  // it empty.
  r.enchimento.assign(FaixaDe(m::kEnchimento, tamanho).largura, '0');
  SemAcentos(r.nome);
  // A blank CBO is emptied rather than zero-filled, so it stays blank instead of becoming all
  // zeros.
  if (Vazio(r.cbo))
    r.cbo.clear();
  else
    ZeroEsquerda(r.cbo, m::kCbo, tamanho);
  // The competência of a correction is rebuilt from its month and year.
  std::string mes = r.competenciaAcerto.substr(0, m::kLarguraMesAcerto);
  // The month is the first kLarguraMesAcerto characters and the year is the rest. Each part is
  // trimmed and zero-filled back to its own width, so " 32010" with a month width of 2 becomes
  // "03" + "2010", which is "032010".
  std::string ano = r.competenciaAcerto.substr(m::kLarguraMesAcerto);
  r.competenciaAcerto = PreencheEsquerda(Apara(mes), '0', mes.size()) +
                        PreencheEsquerda(Apara(ano), '0', ano.size());
}

}  // namespace quv
