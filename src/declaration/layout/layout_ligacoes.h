#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

// The tables that bind the members of the record structs to their fields in
// the table of layouts, and the generic reading and writing over them; for
// the layout's own files.

namespace quv {

// A member of a record struct and the field it is read from and written to.
template <typename Registro, typename Texto = std::string>
struct Ligacao {
  Texto Registro::*membro;
  Campo campo;
};

inline constexpr Ligacao<RegistroA> kLigacoesA[] = {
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

inline constexpr Ligacao<RegistroB> kLigacoesB[] = {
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

// The same table for records that own their values and for views.
template <typename Texto, typename Mov = MovimentoDe<Texto>>
inline constexpr Ligacao<Mov, Texto> kLigacoesMovimento[] = {
    {&Mov::tipoRegistro, registro_movimento::kTipoRegistro},
    {&Mov::tipoIdentificador, registro_movimento::kTipoIdentificador},
    {&Mov::identificador, registro_movimento::kIdentificador},
    {&Mov::sequencia, registro_movimento::kSequencia},
    {&Mov::pisPasep, registro_movimento::kPisPasep},
    {&Mov::sexo, registro_movimento::kSexo},
    {&Mov::nascimento, registro_movimento::kNascimento},
    {&Mov::instrucao, registro_movimento::kInstrucao},
    {&Mov::enchimento, registro_movimento::kEnchimento},
    {&Mov::remuneracao, registro_movimento::kRemuneracao},
    {&Mov::horas, registro_movimento::kHoras},
    {&Mov::admissao, registro_movimento::kAdmissao},
    {&Mov::tipoMovimento, registro_movimento::kTipoMovimento},
    {&Mov::diaDesligamento, registro_movimento::kDiaDesligamento},
    {&Mov::nome, registro_movimento::kNome},
    {&Mov::ctps, registro_movimento::kCtps},
    {&Mov::serieCtps, registro_movimento::kSerieCtps},
    {&Mov::atualizacao, registro_movimento::kAtualizacao},
    {&Mov::competenciaAcerto, registro_movimento::kCompetenciaAcerto},
    {&Mov::racaCor, registro_movimento::kRacaCor},
    {&Mov::deficiencia, registro_movimento::kDeficiencia},
    {&Mov::cbo, registro_movimento::kCbo},
    {&Mov::aprendiz, registro_movimento::kAprendiz},
    {&Mov::ufCtps, registro_movimento::kUfCtps},
    {&Mov::tipoDeficiencia, registro_movimento::kTipoDeficiencia},
    {&Mov::cpf, registro_movimento::kCpf},
    {&Mov::cep, registro_movimento::kCep},
};

inline constexpr Ligacao<RegistroZ> kLigacoesZ[] = {
    {&RegistroZ::contato, registro_z::kContato},
    {&RegistroZ::email, registro_z::kEmail},
    {&RegistroZ::cpf, registro_z::kCpf},
    {&RegistroZ::origem, registro_z::kOrigem},
    {&RegistroZ::versao, registro_z::kVersao},
    {&RegistroZ::controle, registro_z::kControle},
};

// Every field of the layout read into its member; fields the layout lacks
// stay empty.
template <typename Registro, typename Texto, std::size_t N>
Registro LeCampos(std::string_view linha, std::size_t tamanho,
                  const Ligacao<Registro, Texto> (&ligacoes)[N]) {
  Registro registro;
  for (const auto& ligacao : ligacoes) {
    Faixa faixa = FaixaDe(ligacao.campo, tamanho);
    if (faixa.largura == 0) continue;
    if constexpr (std::is_same_v<Texto, std::string_view>)
      registro.*ligacao.membro = TrechoDe(linha, faixa);
    else
      registro.*ligacao.membro = Le(linha, faixa);
  }
  return registro;
}

// A blank line of the record length with the record type in position 1
// and every member of the layout written at its field.
template <typename Registro, std::size_t N>
std::string MontaCampos(const Registro& registro, std::size_t tamanho,
                        std::string_view tipo,
                        const Ligacao<Registro> (&ligacoes)[N]) {
  std::string linha(tamanho, ' ');
  Escreve(linha, FaixaDe(registro::kTipo, tamanho), tipo);
  for (const auto& ligacao : ligacoes)
    Escreve(linha, FaixaDe(ligacao.campo, tamanho), registro.*ligacao.membro);
  return AjustaTamanho(linha, tamanho);
}

// Blanks every position of the line outside the fields of the table, as a
// record built field by field leaves it. The table lists its fields in the
// order of their positions.
template <typename Registro, typename Texto, std::size_t N>
void LimpaForaDosCampos(std::span<char> linha, std::size_t tamanho,
                        const Ligacao<Registro, Texto> (&ligacoes)[N]) {
  std::size_t livre = 0;  // first position (0-based) after the fields seen
  auto limpa = [&linha](std::size_t de, std::size_t ate) {
    if (de < ate) std::fill(linha.begin() + de, linha.begin() + ate, ' ');
  };
  for (const auto& ligacao : ligacoes) {
    Faixa faixa = FaixaDe(ligacao.campo, tamanho);
    if (faixa.largura == 0) continue;
    limpa(livre, std::min(faixa.posicao - 1, linha.size()));
    livre = std::max(livre, faixa.posicao - 1 + faixa.largura);
  }
  limpa(livre, linha.size());
}

}  // namespace quv
