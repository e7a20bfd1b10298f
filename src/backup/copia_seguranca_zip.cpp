#include "backup/copia_seguranca_zip.h"

#include <unistd.h>
#include <zip.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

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

// A file removed when it goes out of scope unless it was kept.
class ArquivoProvisorio {
 public:
  explicit ArquivoProvisorio(fs::path caminho) : caminho_(std::move(caminho)) {}
  ~ArquivoProvisorio() {
    std::error_code ignorado;
    if (!mantido_) fs::remove(caminho_, ignorado);
  }
  void Mantem() { mantido_ = true; }

 private:
  fs::path caminho_;
  bool mantido_ = false;
};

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

// Copies one open member into the file, refusing more bytes than the
// limit or than the archive declared.
bool CopiaMembro(zip_file_t* entrada, const fs::path& destino,
                 std::uint64_t declarado, std::string& erro) {
  std::ofstream saida(destino, std::ios::binary | std::ios::trunc);
  std::array<char, 64 * 1024> bloco;
  std::uint64_t total = 0;
  zip_int64_t lidos = 0;
  while ((lidos = zip_fread(entrada, bloco.data(), bloco.size())) > 0) {
    total += static_cast<std::uint64_t>(lidos);
    if (total > declarado || total > kMaiorMembroZip) {
      erro = "o membro passa do tamanho declarado ou do limite";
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

// Extracts the member at `indice`, if it is a file with a usable name.
bool ExtraiMembro(zip_t* zip, zip_uint64_t indice, const fs::path& pasta,
                  std::string& erro) {
  zip_stat_t dados;
  if (zip_stat_index(zip, indice, 0, &dados) < 0) {
    erro = zip_strerror(zip);
    return false;
  }
  std::string nome = (dados.valid & ZIP_STAT_NAME) ? dados.name : "";
  std::string base = NomeBaseMembro(nome);
  if (base.empty()) return true;
  if (!(dados.valid & ZIP_STAT_SIZE) || dados.size > kMaiorMembroZip) {
    erro = nome + ": tamanho ausente ou acima do limite";
    return false;
  }
  zip_file_t* entrada = zip_fopen_index(zip, indice, 0);
  if (entrada == nullptr) {
    erro = nome + ": " + zip_strerror(zip);
    return false;
  }
  bool copiado = CopiaMembro(entrada, pasta / base, dados.size, erro);
  int fechamento = zip_fclose(entrada);
  if (copiado && fechamento != 0) {
    erro = nome + ": " + ErroZip(fechamento);
    return false;
  }
  return copiado;
}

}  // namespace

std::string NomeBaseMembro(const std::string& nome) {
  auto barra = nome.find_last_of("/\\");
  std::string base = barra == std::string::npos ? nome : nome.substr(barra + 1);
  return base == "." || base == ".." ? std::string() : base;
}

bool GravaZip(const fs::path& destino, const std::vector<MembroZip>& membros,
              std::string& erro) {
  std::string modelo = destino.string() + ".XXXXXX";
  int descritor = mkstemp(modelo.data());
  if (descritor < 0) {
    erro = modelo + ": " + std::strerror(errno);
    return false;
  }
  // The name is reserved only to be unique; libzip creates the file anew,
  // with the permissions of a new file.
  close(descritor);
  ArquivoProvisorio provisorio(modelo);
  std::remove(modelo.c_str());
  int codigo = 0;
  zip_t* zip = zip_open(modelo.c_str(), ZIP_CREATE | ZIP_EXCL, &codigo);
  if (zip == nullptr) {
    erro = ErroZip(codigo);
    return false;
  }
  if (!EscreveMembros(zip, membros, erro)) return false;
  std::error_code falha;
  fs::rename(modelo, destino, falha);
  if (falha) {
    erro = destino.string() + ": " + falha.message();
    return false;
  }
  provisorio.Mantem();
  return true;
}

bool ExtraiZip(const fs::path& origem, const fs::path& pasta,
               std::string& erro) {
  int codigo = 0;
  zip_t* zip = zip_open(origem.c_str(), ZIP_RDONLY, &codigo);
  if (zip == nullptr) {
    erro = ErroZip(codigo);
    return false;
  }
  zip_int64_t membros = zip_get_num_entries(zip, 0);
  bool extraido = membros >= 0 && membros <= kMaisMembrosZip;
  if (!extraido) erro = "o arquivo tem membros demais";
  for (zip_int64_t i = 0; extraido && i < membros; ++i)
    extraido = ExtraiMembro(zip, static_cast<zip_uint64_t>(i), pasta, erro);
  zip_discard(zip);
  return extraido;
}

}  // namespace quv
