#pragma once

#include <cstdint>
#include <string>

#include "data/banco.h"
#include "data/declarante.h"

// The records the generator writes, built from rows of the registers. A
// value longer than its field is never cut: the record is refused with a
// message naming the establishment and the field.

namespace quv {

// An establishment and its stock row of the competência.
struct EstabelecimentoGerado {
  std::string tipo;
  std::string identificador;
  std::string razaoSocial;
  std::string endereco;
  std::string bairro;
  std::string cep;
  std::string uf;
  std::string cnae;
  std::string porte;
  std::string ddd;
  std::string telefone;
  std::string email;
  std::int64_t estoqueInicial = 0;
  std::int64_t totalAdmissoes = 0;
  std::int64_t totalDesligamentos = 0;
  std::int64_t estoqueFinal = 0;
  std::string primeiraDeclaracao;
  std::string alteracao;
};

// The columns SELECT lists for EstabelecimentoDaConsulta, of QUVESTABCAD
// as C and QUVESTABESTQ as E.
extern const char* const kColunasEstabelecimento;
EstabelecimentoGerado EstabelecimentoDaConsulta(const Comando& consulta);

// The columns SELECT lists for MovimentoDaConsulta; `colunas` of a
// correction add ATUALIZACAO and COMPETENCIA.
extern const char* const kColunasMovimento;
extern const char* const kColunasAcerto;

// A record built, or the refusal.
struct RegistroGerado {
  std::string linha;
  std::string recusa;  // Windows-1252; empty when built
};

// "CNPJ: ..." or "CEI: ..." of the establishment, for messages.
std::string NomeEstabelecimento(const std::string& tipo,
                                const std::string& identificador);

RegistroGerado MontaRegistroAGerado(const Declarante& declarante,
                                    const std::string& competenciaMesAno);
RegistroGerado MontaRegistroBGerado(const EstabelecimentoGerado& estab);

// Record C (acerto false) or X of the row read with the columns above; the
// CBO guard refuses "000000" always and a blank CBO when `exigeCBO`.
RegistroGerado MontaMovimentoGerado(const Comando& consulta, bool acerto,
                                    bool exigeCBO);

// Record A with its totals in positions 139 to 148.
void EscreveTotais(std::string& registroA, long estabelecimentos,
                   long movimentos);

}  // namespace quv
