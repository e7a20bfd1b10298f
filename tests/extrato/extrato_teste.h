#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "params/chave_extrato.h"

// Extract archives for the tests, made the way the register makes them and
// in the hostile shapes the intake must refuse.

namespace quv::teste {

// An obviously fake key, and another one.
ChaveExtrato ChaveFalsa();
ChaveExtrato OutraChaveFalsa();

// A member to write: its name, its bytes and whether it is encrypted with a
// zip password.
struct MembroTeste {
  std::string nome;
  std::string bytes;
  bool cifradoZip = false;
};

// Writes a zip archive with the members, in order.
void GravaZipTeste(const std::filesystem::path& destino,
                   const std::vector<MembroTeste>& membros);

// The M line of an authorised party (CNPJ 11222333000181) for MARÇO/2009,
// of kind `tpArq` ('1' DOVRA, '2' ACERTO), with the layout flag at 66 (none
// when `layout` is '\0').
std::string LinhaM(char tpArq = '1', char layout = '1');

// An N line of the CNPJ `id` in the layout given ('1' long, else short),
// with its message and date of issue.
std::string LinhaN(const std::string& id, bool longo = true);

// An O line of the CNPJ `id` whose counts are 1, 2, 3, ... in order.
std::string LinhaO(const std::string& id);

// A P line of the CNPJ `id` for the month (MMAAAA) with the six counts.
std::string LinhaP(const std::string& id, const std::string& mes,
                   const std::vector<int>& contagens = {1, 2, 0, 1, 3, 0});

}  // namespace quv::teste
