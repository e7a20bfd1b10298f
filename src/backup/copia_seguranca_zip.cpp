#include "backup/copia_seguranca_zip.h"

#include <zip.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "base/texto.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

std::string ErroZip(int codigo) {
  zip_error_t erro;
  zip_error_init_with_code(&erro, codigo);
  std::string texto = zip_error_strerror(&erro);
  zip_error_fini(&erro);
  return texto;
}

// An archive open for reading, discarded when it goes out of scope.
struct Descarta {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipLido = std::unique_ptr<zip_t, Descarta>;

// Opens the archive for reading; null, with the reason, when it is not a
// zip archive or holds too many members.
ZipLido AbreZip(const fs::path& origem, std::string& erro) {
  int codigo = 0;
  ZipLido zip(zip_open(origem.c_str(), ZIP_RDONLY, &codigo));
  if (!zip) {
    erro = ErroZip(codigo);
    return nullptr;
  }
  zip_int64_t membros = zip_get_num_entries(zip.get(), 0);
  if (membros < 0 || membros > kMaisMembrosZip) {
    erro = "o arquivo tem membros demais";
    return nullptr;
  }
  return zip;
}

// Adds the members to an open archive and writes it; false with the
// reason when anything fails (the archive is then discarded).
bool EscreveMembros(zip_t* zip, const std::vector<MembroZip>& membros,
                    std::string& erro) {
  for (const MembroZip& membro : membros) {
    zip_source_t* fonte = zip_source_file(zip, membro.arquivo.c_str(), 0, 0);
    if (fonte == nullptr ||
        zip_file_add(zip, membro.nome.c_str(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
      erro = zip_strerror(zip);
      if (fonte != nullptr) zip_source_free(fonte);
      zip_discard(zip);
      return false;
    }
  }
  if (zip_close(zip) < 0) {
    erro = zip_strerror(zip);
    zip_discard(zip);
    return false;
  }
  return true;
}

// A member to extract: its index, its size as declared and the name it is
// written under.
struct Escolhido {
  zip_uint64_t indice;
  std::uint64_t tamanho;
  std::string nome;
};

// The members whose base names are among `escolhidos`, keyed by the upper
// case of the name; false, with the reason, for an unreadable entry, a
// name held twice or declared sizes above the limit.
bool Escolhe(zip_t* zip, const std::vector<std::string>& escolhidos,
             std::uint64_t limite, std::map<std::string, Escolhido>& achados,
             std::string& erro) {
  std::map<std::string, std::string> procurados;
  for (const std::string& nome : escolhidos)
    procurados.emplace(Maiusculas(nome), nome);
  std::uint64_t total = 0;
  zip_int64_t membros = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < membros; ++i) {
    zip_stat_t dados;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &dados) < 0) {
      erro = zip_strerror(zip);
      return false;
    }
    std::string nome = (dados.valid & ZIP_STAT_NAME) ? dados.name : "";
    auto procurado = procurados.find(Maiusculas(NomeBaseMembro(nome)));
    if (procurado == procurados.end()) continue;
    if (!(dados.valid & ZIP_STAT_SIZE) || dados.size > limite - total) {
      erro = nome + ": tamanho ausente ou acima do limite";
      return false;
    }
    total += dados.size;
    if (!achados
             .emplace(procurado->first,
                      Escolhido{static_cast<zip_uint64_t>(i), dados.size,
                                procurado->second})
             .second) {
      erro = nome + ": nome repetido no arquivo";
      return false;
    }
  }
  return true;
}

// Copies one open member into the file, refusing more bytes than the
// archive declared.
bool CopiaMembro(zip_file_t* entrada, const fs::path& destino,
                 std::uint64_t declarado, std::string& erro) {
  std::ofstream saida(destino, std::ios::binary | std::ios::trunc);
  std::array<char, 64 * 1024> bloco;
  std::uint64_t total = 0;
  zip_int64_t lidos = 0;
  while ((lidos = zip_fread(entrada, bloco.data(), bloco.size())) > 0) {
    total += static_cast<std::uint64_t>(lidos);
    if (total > declarado) {
      erro = "o membro passa do tamanho declarado";
      return false;
    }
    saida.write(bloco.data(), lidos);
  }
  if (lidos < 0) {
    erro = zip_file_strerror(entrada);
    return false;
  }
  if (total != declarado) {
    erro = "o membro tem menos bytes que o declarado";
    return false;
  }
  saida.close();
  if (!saida) {
    erro = destino.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool ExtraiMembro(zip_t* zip, const Escolhido& membro, const fs::path& pasta,
                  std::string& erro) {
  zip_file_t* entrada = zip_fopen_index(zip, membro.indice, 0);
  if (entrada == nullptr) {
    erro = membro.nome + ": " + zip_strerror(zip);
    return false;
  }
  bool copiado =
      CopiaMembro(entrada, pasta / membro.nome, membro.tamanho, erro);
  int fechamento = zip_fclose(entrada);
  if (copiado && fechamento != 0) {
    erro = membro.nome + ": " + ErroZip(fechamento);
    return false;
  }
  return copiado;
}

}  // namespace

bool GravaZip(const fs::path& destino, const std::vector<MembroZip>& membros,
              std::string& erro) {
  int codigo = 0;
  zip_t* zip = zip_open(destino.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  if (zip == nullptr) {
    erro = ErroZip(codigo);
    return false;
  }
  return EscreveMembros(zip, membros, erro);
}

bool ListaMembrosZip(const fs::path& origem, std::vector<std::string>& nomes,
                     std::string& erro) {
  ZipLido zip = AbreZip(origem, erro);
  if (!zip) return false;
  nomes.clear();
  zip_int64_t membros = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < membros; ++i) {
    const char* nome = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0);
    if (nome == nullptr) {
      erro = zip_strerror(zip.get());
      return false;
    }
    nomes.push_back(nome);
  }
  return true;
}

bool ExtraiMembrosZip(const fs::path& origem,
                      const std::vector<std::string>& escolhidos,
                      const fs::path& pasta, std::uint64_t limite,
                      std::string& erro) {
  ZipLido zip = AbreZip(origem, erro);
  std::map<std::string, Escolhido> achados;
  if (!zip || !Escolhe(zip.get(), escolhidos, limite, achados, erro))
    return false;
  for (const auto& [chave, membro] : achados)
    if (!ExtraiMembro(zip.get(), membro, pasta, erro)) return false;
  return true;
}

}  // namespace quv
