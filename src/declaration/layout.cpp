/*
 * Reads and writes fixed-width record lines through one table per record type, each linking a
 * struct member to its layout field. LeCampos and MontaCampos walk the same table, so reading and
 * writing a record share one field list. FaixaDe gives each field's 1-based position and width for
 * the record length passed in. A width of 0 means the field does not exist at that length, so it
 * is skipped on read and left blank on write. Le and Escreve are the primitives: reads pad missing
 * text with spaces, and writes truncate or pad to the field width.
 */
#include "declaration/layout.h"

#include <algorithm>

#include "declaration/layout_campos.h"

namespace quv {

namespace {

// A member of a record struct and the field it is read from and written to.
template <typename Registro>
struct Ligacao {
  // A pointer to a std::string member, applied to a record with .* in LeCampos and MontaCampos.
  std::string Registro::*membro;
  Campo campo;
};

constexpr Ligacao<RegistroA> kLigacoesA[] = {
    {&RegistroA::campo2, registro_a::kCampo2},
    {&RegistroA::campo3a9, registro_a::kCampo3a9},
    {&RegistroA::competencia, registro_a::kCompetencia},
    {&RegistroA::indicador, registro_a::kIndicador},
    {&RegistroA::sequencia, registro_a::kSequencia},
    {&RegistroA::tipoIdentificador, registro_a::kTipoIdentificador},
    {&RegistroA::identificador, registro_a::kIdentificador},
    {&RegistroA::razaoSocial, registro_a::kRazaoSocial},
    {&RegistroA::endereco, registro_a::kEndereco},
    {&RegistroA::cep, registro_a::kCep},
    {&RegistroA::uf, registro_a::kUf},
    {&RegistroA::ddd, registro_a::kDdd},
    {&RegistroA::telefone, registro_a::kTelefone},
    {&RegistroA::ramal, registro_a::kRamal},
    {&RegistroA::totalEstabelecimentos, registro_a::kTotalEstabelecimentos},
    {&RegistroA::totalMovimentos, registro_a::kTotalMovimentos},
};

constexpr Ligacao<RegistroB> kLigacoesB[] = {
    {&RegistroB::tipoIdentificador, registro_b::kTipoIdentificador},
    {&RegistroB::identificador, registro_b::kIdentificador},
    {&RegistroB::sequencia, registro_b::kSequencia},
    {&RegistroB::primeiraDeclaracao, registro_b::kPrimeiraDeclaracao},
    {&RegistroB::alteracao, registro_b::kAlteracao},
    {&RegistroB::cep, registro_b::kCep},
    {&RegistroB::classeAntiga, registro_b::kClasseAntiga},
    {&RegistroB::razaoSocial, registro_b::kRazaoSocial},
    {&RegistroB::endereco, registro_b::kEndereco},
    {&RegistroB::bairro, registro_b::kBairro},
    {&RegistroB::uf, registro_b::kUf},
    {&RegistroB::estoqueInicial, registro_b::kEstoqueInicial},
    {&RegistroB::porte, registro_b::kPorte},
    {&RegistroB::cnae, registro_b::kCnae},
    {&RegistroB::ddd, registro_b::kDdd},
    {&RegistroB::telefone, registro_b::kTelefone},
    {&RegistroB::email, registro_b::kEmail},
};

namespace m = registro_movimento;
using Mov = RegistroMovimento;

constexpr Ligacao<Mov> kLigacoesMovimento[] = {
    {&Mov::tipoRegistro, m::kTipoRegistro},
    {&Mov::tipoIdentificador, m::kTipoIdentificador},
    {&Mov::identificador, m::kIdentificador},
    {&Mov::sequencia, m::kSequencia},
    {&Mov::pisPasep, m::kPisPasep},
    {&Mov::sexo, m::kSexo},
    {&Mov::nascimento, m::kNascimento},
    {&Mov::instrucao, m::kInstrucao},
    {&Mov::enchimento, m::kEnchimento},
    {&Mov::remuneracao, m::kRemuneracao},
    {&Mov::horas, m::kHoras},
    {&Mov::admissao, m::kAdmissao},
    {&Mov::tipoMovimento, m::kTipoMovimento},
    {&Mov::diaDesligamento, m::kDiaDesligamento},
    {&Mov::nome, m::kNome},
    {&Mov::ctps, m::kCtps},
    {&Mov::serieCtps, m::kSerieCtps},
    {&Mov::atualizacao, m::kAtualizacao},
    {&Mov::competenciaAcerto, m::kCompetenciaAcerto},
    {&Mov::racaCor, m::kRacaCor},
    {&Mov::deficiencia, m::kDeficiencia},
    {&Mov::cbo, m::kCbo},
    {&Mov::aprendiz, m::kAprendiz},
    {&Mov::ufCtps, m::kUfCtps},
    {&Mov::tipoDeficiencia, m::kTipoDeficiencia},
    {&Mov::cpf, m::kCpf},
    {&Mov::cep, m::kCep},
};

constexpr Ligacao<RegistroZ> kLigacoesZ[] = {
    {&RegistroZ::contato, registro_z::kContato},
    {&RegistroZ::email, registro_z::kEmail},
    {&RegistroZ::cpf, registro_z::kCpf},
    {&RegistroZ::origem, registro_z::kOrigem},
    {&RegistroZ::versao, registro_z::kVersao},
    {&RegistroZ::controle, registro_z::kControle},
};

// Every field of the layout read into its member; fields the layout lacks
// stay empty.
template <typename Registro, std::size_t N>
Registro LeCampos(const std::string& linha, std::size_t tamanho,
                  const Ligacao<Registro> (&ligacoes)[N]) {
  Registro registro;
  for (const auto& ligacao : ligacoes) {
    Faixa faixa = FaixaDe(ligacao.campo, tamanho);
    // A width of 0 means this field is not in the layout for this record length.
    if (faixa.largura > 0) registro.*ligacao.membro = Le(linha, faixa);
  }
  return registro;
}

// A blank line of the record length with the record type in position 1
// and every member of the layout written at its field.
template <typename Registro, std::size_t N>
std::string MontaCampos(const Registro& registro, std::size_t tamanho,
                        const std::string& tipo,
                        const Ligacao<Registro> (&ligacoes)[N]) {
  // The line starts as spaces, so any position no field covers stays blank.
  std::string linha(tamanho, ' ');
  Escreve(linha, FaixaDe(registro::kTipo, tamanho), tipo);
  for (const auto& ligacao : ligacoes)
    Escreve(linha, FaixaDe(ligacao.campo, tamanho), registro.*ligacao.membro);
  // Escreve lengthens the line when a field ends past tamanho, so the result is passed through
  // AjustaTamanho.
  return AjustaTamanho(linha, tamanho);
}

}  // namespace

std::string Le(const std::string& linha, Faixa faixa) {
  // The field starts as all spaces, and whatever the line holds is copied over it. Example:
  // position 5, width 4, line "ABCDEF": inicio is 4, min(4, 2) gives 2 characters "EF", and the
  // value is "EF  ". A line ending before position 5 gives "    ".
  std::string valor(faixa.largura, ' ');
  std::size_t inicio = faixa.posicao - 1;
  if (inicio < linha.size())
    valor.replace(0, std::min(faixa.largura, linha.size() - inicio), linha,
                  inicio, faixa.largura);
  return valor;
}

void Escreve(std::string& linha, Faixa faixa, const std::string& valor) {
  // Nothing is written for a field absent from the layout, so its place keeps its blanks.
  if (faixa.largura == 0) return;
  std::size_t inicio = faixa.posicao - 1;
  // The line is grown with spaces when the field ends past it. Example: a line of 10, position 9,
  // width 5: inicio is 8, and the line becomes 13 long.
  if (linha.size() < inicio + faixa.largura)
    linha.resize(inicio + faixa.largura, ' ');
  // The value is cut or padded to exactly the field width: "12345678" in width 5 becomes "12345",
  // and "ab" becomes "ab   ".
  std::string ajustado = valor.substr(0, faixa.largura);
  ajustado.resize(faixa.largura, ' ');
  linha.replace(inicio, faixa.largura, ajustado);
}

RegistroA LeRegistroA(const std::string& linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesA);
}

RegistroB LeRegistroB(const std::string& linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesB);
}

RegistroMovimento LeMovimento(const std::string& linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesMovimento);
}

RegistroZ LeRegistroZ(const std::string& linha, std::size_t tamanho) {
  return LeCampos(linha, tamanho, kLigacoesZ);
}

std::string MontaRegistroA(const RegistroA& registro, std::size_t tamanho) {
  std::string linha = MontaCampos(registro, tamanho, "A", kLigacoesA);
  // Record A also gets the layout label at its own field, written after all the other fields.
  Escreve(linha, FaixaDe(registro_a::kEtiqueta, tamanho),
          registro_a::kEtiquetaLayout);
  return linha;
}

std::string MontaRegistroB(const RegistroB& registro, std::size_t tamanho) {
  return MontaCampos(registro, tamanho, "B", kLigacoesB);
}

std::string MontaMovimento(const RegistroMovimento& registro,
                           std::size_t tamanho) {
  // Movement lines take their type letter from the record itself, while A, B and Z use fixed
  // letters.
  return MontaCampos(registro, tamanho, registro.tipoRegistro,
                     kLigacoesMovimento);
}

std::string MontaRegistroZ(const RegistroZ& registro, std::size_t tamanho) {
  return MontaCampos(registro, tamanho, "Z", kLigacoesZ);
}

}  // namespace quv
