/*
 * Reads one named member of a zip archive into memory with libzip. The archive is opened read-only
 * with consistency checks and its entry count is bounded. Procura then finds the single entry
 * whose base name matches without regard to case. Its declared size and encryption are checked
 * before LeBytes reads it in 64 KiB blocks. The unique_ptr deleters discard the archive and close
 * the member on every return.
 */
#include "base/membros_zip.h"

#include <zip.h>

#include <array>
#include <memory>
#include <optional>

#include "base/texto.h"

namespace quv {

namespace {

struct Descarta {
  // zip_discard closes the archive without writing anything back to it.
  void operator()(zip_t* zip) const { zip_discard(zip); }
};

struct Fecha {
  void operator()(zip_file_t* membro) const { zip_fclose(membro); }
};

// The index and stat of the member named `nome`; nothing when none has it;
// Recusado in `falha` when an entry cannot be read or two have the name.
std::optional<zip_stat_t> Procura(zip_t* zip, const std::string& nome,
                                  LeituraMembro& falha) {
  std::optional<zip_stat_t> achado;
  const std::string procurado = Maiusculas(nome);
  const zip_int64_t membros = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < membros; ++i) {
    zip_stat_t dados;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &dados) < 0 ||
        !(dados.valid & ZIP_STAT_NAME)) {
      falha = LeituraMembro::Recusado;
      return {};
    }
    // Entries match by base name, so "pasta/DADOS.txt" matches "dados.txt"; the same base name in
    // two folders is refused.
    if (Maiusculas(NomeBaseMembro(dados.name)) != procurado) continue;
    if (achado) {
      falha = LeituraMembro::Recusado;
      return {};
    }
    achado = dados;
  }
  if (!achado) falha = LeituraMembro::Ausente;
  return achado;
}

// Reads exactly `tamanho` bytes of the open member.
bool LeBytes(zip_file_t* membro, std::uint64_t tamanho, std::string& conteudo) {
  conteudo.reserve(tamanho);
  std::array<char, 64 * 1024> bloco;
  zip_int64_t lidos = 0;
  while ((lidos = zip_fread(membro, bloco.data(), bloco.size())) > 0) {
    // Stops as soon as the data runs past the declared size, so the string never grows beyond
    // `tamanho`.
    if (static_cast<std::uint64_t>(lidos) > tamanho - conteudo.size())
      return false;
    conteudo.append(bloco.data(), static_cast<std::size_t>(lidos));
  }
  // A read error (-1) also ends the loop, and a member shorter than declared fails the size test.
  return lidos == 0 && conteudo.size() == tamanho;
}

}  // namespace

LeituraMembro LeMembroZip(const std::filesystem::path& origem,
                          const std::string& nome, std::uint64_t limite,
                          std::string& conteudo) {
  conteudo.clear();
  int codigo = 0;
  std::unique_ptr<zip_t, Descarta> zip(
      zip_open(origem.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
  if (!zip) return LeituraMembro::Recusado;
  zip_int64_t membros = zip_get_num_entries(zip.get(), 0);
  if (membros < 0 || membros > kMaisMembrosZip) return LeituraMembro::Recusado;
  LeituraMembro falha = LeituraMembro::Lido;
  std::optional<zip_stat_t> dados = Procura(zip.get(), nome, falha);
  if (!dados) return falha;
  if (!(dados->valid & ZIP_STAT_SIZE) || dados->size > limite ||
      !(dados->valid & ZIP_STAT_ENCRYPTION_METHOD) ||
      dados->encryption_method != ZIP_EM_NONE)
    return LeituraMembro::Recusado;
  std::unique_ptr<zip_file_t, Fecha> membro(
      zip_fopen_index(zip.get(), dados->index, 0));
  if (!membro || !LeBytes(membro.get(), dados->size, conteudo)) {
    conteudo.clear();
    return LeituraMembro::Recusado;
  }
  return LeituraMembro::Lido;
}

}  // namespace quv
