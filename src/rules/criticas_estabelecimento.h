#pragma once

#include <string>
#include <string_view>

#include "rules/referencias.h"

// Rules of the fields of the declarant (record A) and of the establishments
// (record B). Each answers 0 when the value is acceptable or the number of
// the message that tells what is wrong; the first failing test decides.

namespace quv {

// When a declared total is judged: at the A record, on the declared text
// alone, or after the whole file was read, against the counted number.
enum class Apuracao { Registro, Final };

// Whether an establishment may still declare a CNAE 1.x class.
enum class CNAEAnterior { Recusa, Aceita };

// Identifier type, "1" (CNPJ) or "2" (CEI): 0, 19, 20 or 21.
int CriticaTipoIdentificacao(std::string_view tipo);

// Company name: 0, 31 (blank), 152 (a refused word as the whole name) or
// 144 (the special declarant CNPJ 00000000000191 must be BANCO DO BRASIL).
int CriticaRazaoSocial(std::string_view razaoSocial, std::string_view tipo,
                       std::string_view identificador,
                       const Referencias& referencias);

// Address: 0, 32 (blank) or 123 (no house number nor a rural word such as
// FAZENDA or S/N).
int CriticaEndereco(std::string_view endereco);

// District: 0 or 33 (blank).
int CriticaBairro(std::string_view bairro);

// CEP of eight digits: 0, 34, 35, 36, 37 or 38.
int CriticaCEP(std::string_view cep, const Referencias& referencias);
// The CEP of a movement, which may be left blank or zero: 0 then,
// otherwise as CriticaCEP.
int CriticaCEPOpcional(std::string_view cep, const Referencias& referencias);

// True when the eight-digit CEP is marked in the bitmap of its five-digit
// prefix (bit n mod 8 of byte n div 8, n being digits 6-8).
bool CEPExiste(std::string_view cep, const Referencias& referencias);

// UF and whether the CEP's prefix lies in the UF's range: 0, 43, 44 or 45.
// A blank CEP is not compared.
int CriticaUF(std::string_view uf, std::string_view cep,
              const Referencias& referencias);

// Area code, zero-filled to four digits by the caller, against the UF's
// area codes: 0, 46, 47, 48 or 191. An establishment (record "B") may leave
// it blank or zero.
int CriticaDDD(std::string_view tipoRegistro, std::string_view ddd,
               std::string_view uf, const Referencias& referencias);

// Telephone number: 0, 49, 50, 51 or 163 (fewer than eight significant
// digits). An establishment (record "B") may leave it blank or zero.
int CriticaTelefone(std::string_view tipoRegistro, std::string_view telefone);

// E-mail holding a blank: 201; otherwise (also when blank) 0.
int CriticaEspaco(std::string_view email);

// Contact person's name: 0, 133 (blank), 197 (a single word) or 199 (a
// first word that is not a valid name).
int CriticaContato(std::string_view contato);

// A first name of at least two characters whose first two are upper-case
// letters A-Z; one of exactly two characters must not repeat its letter.
bool NomeValido(std::string_view palavra);

// Establishment's change code 1, 2 or 3: 0, 13, 14 or 15.
int CriticaAlteracaoEstab(std::string_view alteracao);

// First-declaration code 1 or 2: 0, 28, 29 or 30.
int CriticaPrimeiraDeclaracao(std::string_view primeiraDeclaracao);

// Size class 1 to 4: 0, 134 or 135.
int CriticaPorte(std::string_view porte);

// Activity code: the five-digit class followed by the two-digit complement
// as a CNAE 2.0 subclass, or (when accepted) the class alone as CNAE 1.x:
// 0, 39, 40, 41, 42, 147 or 407. `classificacao` tells which matched: "0"
// none, "7" CNAE 2.0, "5" CNAE 1.x. Condominiums, city halls and the
// declarants whose CNPJ root is 00000000 must declare their own code.
int CriticaCNAE(std::string_view classe, std::string_view razaoSocial,
                std::string_view tipo, CNAEAnterior cnaeAnterior,
                std::string_view complemento, std::string_view identificador,
                const Referencias& referencias, std::string& classificacao);

// Initial stock: 59 when not digits only; at the final judgement, 112 when
// the stock plus admissions minus dismissals falls below zero; else 0.
int CriticaEstoque(std::string_view estoque, Apuracao apuracao, int admissoes,
                   int demissoes);

// Declared number of establishments: at the A record 0, 53, 54 or 144 (the
// special declarant declares at least 500); at the end 52 when a numeric
// declared value differs from `contado`.
int CriticaTotalEstab(std::string_view declarado, std::string_view tipo,
                      std::string_view identificador, long contado,
                      Apuracao apuracao);

// Declared number of movements and corrections: at the A record 0, 56 or
// 144 (none of them when `arquivoAceito`); at the end 55 when a numeric
// declared value differs from `contado`.
int CriticaTotalMov(std::string_view declarado, std::string_view tipo,
                    std::string_view identificador, long contado,
                    Apuracao apuracao, bool arquivoAceito);

// Sequence number of the record at `posicao` (counted from 0), which must
// carry posicao + 1: 0, 16, 17 or 18.
int CriticaSequencia(std::string_view sequencia, long long posicao);

}  // namespace quv
