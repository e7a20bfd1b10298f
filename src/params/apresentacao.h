#pragma once

#include <string>
#include <vector>

#include "data/banco.h"
#include "params/configuracao.h"

// What the first activation needs from this folder: whether the declarant's
// data is incomplete, and the texts of the presentation window that is then
// shown before the parameters window. Texts are Windows-1252.

namespace quv {

// True when any of QuvD00's Competencia, TpIdent, Identificador, RazaoSoc,
// Endereco, Cep, Uf, DDD, Telefone and Contato is blank (also when the row
// is missing): the installation is new or incomplete.
bool DeclaranteIncompleto(Banco& banco);

// The presentation window "Apresentação": its paragraphs in order and the
// two web links it shows (from the settings).
struct TextosApresentacao {
  std::vector<std::string> paragrafos;
  std::string link1;
  std::string link2;
};
TextosApresentacao MontaApresentacao(const Configuracao& configuracao);

}  // namespace quv
