#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "backup/copia_seguranca_zip.h"
#include "base/membros_zip.h"

// The zip functions as the zip module (quvzip.so) hands them to quvcli,
// which loads it at the first archive it reads or writes.

namespace quv {

struct FuncoesZip {
  LeituraMembro (*leMembro)(const std::filesystem::path& origem,
                            const std::string& nome, std::uint64_t limite,
                            std::string& conteudo);
  bool (*grava)(const std::filesystem::path& destino,
                const std::vector<MembroZip>& membros, std::string& erro);
  bool (*lista)(const std::filesystem::path& origem,
                std::vector<std::string>& nomes, std::string& erro);
  bool (*extrai)(const std::filesystem::path& origem,
                 const std::vector<std::string>& escolhidos,
                 const std::filesystem::path& pasta, std::uint64_t limite,
                 std::string& erro);
};

}  // namespace quv
