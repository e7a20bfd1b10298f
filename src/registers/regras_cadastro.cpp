/*
 * Holds the two fixed rule sets, movements and corrections, and picks one by register type.
 */
#include "registers/regras_cadastro.h"

#include "base/literal_cp1252.h"

namespace quv {

namespace {

// Movements control stock, accept a zero PIS/PASEP, copy the CEP and prefill the admission date,
// but take no typed competência; corrections set the opposite on all five.
const RegrasCadastro kMovimento = {
    TipoCadastro::Movimento,
    "QUVMOVCAD",
    "C",
    true,
    true,
    true,
    true,
    false,
    "Cadastro de Admissões/Desligamentos"_cp,
    "Grava admissões/desligamentos"_cp,
    "Cancela inclusão/alteração"_cp,
    "Fecha cadastro de admissões/desligamentos"_cp,
    7,
};

const RegrasCadastro kAcerto = {
    TipoCadastro::Acerto,
    "QUVCADACERTO",
    "X",
    false,
    false,
    false,
    false,
    true,
    "Cadastro de Acertos",
    "Grava acertos",
    "Cancela inclusão/alteração"_cp,
    "Fecha cadastro de acertos",
    15,
};

}  // namespace

const RegrasCadastro& Regras(TipoCadastro tipo) {
  // Any type other than Acerto gets the movement rules.
  return tipo == TipoCadastro::Acerto ? kAcerto : kMovimento;
}

}  // namespace quv
