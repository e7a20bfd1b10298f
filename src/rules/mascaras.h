#pragma once

#include <string>
#include <string_view>

// Display masks of identifiers, postal codes and telephones: each "#", "0"
// or "9" of the mask takes the next character of the value, other mask
// characters are written as they are; missing characters show as blanks.

namespace quv {

std::string AplicaMascara(std::string_view valor, std::string_view mascara);

std::string FormataCNPJ(std::string_view cnpj14);         // ##.###.###/####-##
std::string FormataCEI(std::string_view cei12);           // #####.#####-##
std::string FormataCPF(std::string_view cpf11);           // ###.###.###-##
std::string FormataPIS(std::string_view pis11);           // ###.#####.##-#
std::string FormataCEP(std::string_view cep8);            // #####-###
std::string FormataTelefone(std::string_view telefone8);  // ####-####

// "CNPJ: " + the identifier formatted, or for type "2" "CEI: " + its
// characters 3 to 14 formatted.
std::string IdentificacaoEstabelecimento(std::string_view tipo,
                                         std::string_view identificador);

}  // namespace quv
