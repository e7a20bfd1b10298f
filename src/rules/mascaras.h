#pragma once

#include <string>

// Display masks of identifiers, postal codes and telephones: each "#", "0"
// or "9" of the mask takes the next character of the value, other mask
// characters are written as they are; missing characters show as blanks.

namespace quv {

std::string AplicaMascara(const std::string& valor, const std::string& mascara);

std::string FormataCNPJ(const std::string& cnpj14);  // ##.###.###/####-##
std::string FormataCEI(const std::string& cei12);    // #####.#####-##
std::string FormataCPF(const std::string& cpf11);    // ###.###.###-##
std::string FormataPIS(const std::string& pis11);    // ###.#####.##-#
std::string FormataCEP(const std::string& cep8);     // #####-###
std::string FormataTelefone(const std::string& telefone8);  // ####-####

// "CNPJ: " + the identifier formatted, or for type "2" "CEI: " + its
// characters 3 to 14 formatted.
std::string IdentificacaoEstabelecimento(const std::string& tipo,
                                         const std::string& identificador);

}  // namespace quv
