#include "data/leitor_paradox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quv {

namespace {

namespace fs = std::filesystem;

// Header positions (little-endian numbers).
constexpr std::size_t kPosTamanhoRegistro = 0;
constexpr std::size_t kPosTamanhoCabecalho = 2;
constexpr std::size_t kPosCodigoBloco = 5;
constexpr std::size_t kPosRegistros = 6;
constexpr std::size_t kPosBlocos = 12;
constexpr std::size_t kBytesCabecalhoLidos = 14;

// Block positions: the size of the records beyond the first one, and where
// the records begin.
constexpr std::size_t kPosTamanhoDados = 4;
constexpr std::size_t kInicioRegistros = 6;

// Every record opens with the row number of the older program, skipped.
constexpr std::size_t kNumeroLinhaAntigo = 4;
constexpr std::size_t kLarguraNumero = 4;
constexpr std::size_t kLarguraDataHora = 8;

struct Cabecalho {
  std::size_t tamanhoRegistro = 0;
  std::size_t tamanhoBloco = 0;
  std::uintmax_t inicioBlocos = 0;
  std::uint32_t registros = 0;
  std::size_t blocos = 0;
};

std::uint32_t Le16(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1])
                                                << 8;
}

std::uint32_t Le32(const unsigned char* p) {
  return Le16(p) | Le16(p + 2) << 16;
}

// The block size of the header's code: 1, 2, 3 and 4 kilobytes for the
// codes 1 to 4, and 8, 16 and 32 kilobytes for the codes of the larger
// blocks of later writers; any other code means 2048 bytes.
std::size_t TamanhoBloco(unsigned char codigo) {
  switch (codigo) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 16:
    case 32:
      return std::size_t{codigo} * 1024;
    default:
      return 2048;
  }
}

Cabecalho LeCabecalho(const unsigned char* bytes) {
  Cabecalho cabecalho;
  cabecalho.tamanhoRegistro = Le16(bytes + kPosTamanhoRegistro);
  cabecalho.tamanhoBloco = TamanhoBloco(bytes[kPosCodigoBloco]);
  // The first block starts where the header ends (a header of 2048 bytes is
  // followed by blocks of 1024 to 16384); a file that does not record its
  // header size has a header one block long.
  std::uint32_t tamanhoCabecalho = Le16(bytes + kPosTamanhoCabecalho);
  cabecalho.inicioBlocos =
      tamanhoCabecalho != 0 ? tamanhoCabecalho : cabecalho.tamanhoBloco;
  cabecalho.registros = Le32(bytes + kPosRegistros);
  cabecalho.blocos = Le16(bytes + kPosBlocos);
  return cabecalho;
}

// The older program wrote each byte as two hexadecimal digits, read the
// digits in file order as one number and cleared its highest bit, which
// gives the value of a non-negative Paradox long integer.
std::int64_t LeNumero(const unsigned char* p) {
  std::uint32_t valor = 0;
  for (std::size_t i = 0; i < kLarguraNumero; ++i) valor = valor << 8 | p[i];
  return valor & 0x7FFFFFFFu;
}

std::string LeTexto(const unsigned char* p, std::size_t largura) {
  const unsigned char* fim = std::find(p, p + largura, 0);
  return std::string(reinterpret_cast<const char*>(p), fim - p);
}

RegistroParadox LeRegistro(const unsigned char* p,
                           const std::vector<CampoParadox>& campos) {
  RegistroParadox registro;
  registro.reserve(campos.size());
  p += kNumeroLinhaAntigo;
  for (const CampoParadox& campo : campos) {
    switch (campo.tipo) {
      case TipoCampoParadox::Texto:
        registro.emplace_back(LeTexto(p, campo.largura));
        break;
      case TipoCampoParadox::Numero:
        registro.emplace_back(LeNumero(p));
        break;
      case TipoCampoParadox::DataHora:
        registro.emplace_back(std::monostate{});
        break;
    }
    p += campo.largura;
  }
  return registro;
}

std::size_t LarguraCampos(const std::vector<CampoParadox>& campos) {
  std::size_t largura = kNumeroLinhaAntigo;
  for (const CampoParadox& campo : campos) largura += campo.largura;
  return largura;
}

// The reason the header cannot describe this file with these fields, or
// an empty text.
std::string ConfereCabecalho(const Cabecalho& c, std::uintmax_t tamanhoArquivo,
                             const std::vector<CampoParadox>& campos) {
  for (const CampoParadox& campo : campos)
    if (campo.tipo == TipoCampoParadox::Numero &&
        campo.largura != kLarguraNumero)
      return "campo num\xE9rico de " + std::to_string(campo.largura) + " bytes";
  if (c.tamanhoRegistro == 0) return "tamanho de registro zero";
  if (LarguraCampos(campos) > c.tamanhoRegistro)
    return "os campos n\xE3o cabem no registro de " +
           std::to_string(c.tamanhoRegistro) + " bytes";
  if (kInicioRegistros + c.tamanhoRegistro > c.tamanhoBloco)
    return "registro maior que o bloco";
  if (c.inicioBlocos + std::uintmax_t{c.blocos} * c.tamanhoBloco >
      tamanhoArquivo)
    return "o cabe\xE7"
           "alho indica " +
           std::to_string(c.blocos) + " blocos, al\xE9m do fim do arquivo";
  return {};
}

// Reads the records of every block after checking that each block holds
// no more records than fit in it and that together they are as many as
// the header says.
std::string LeBlocos(std::ifstream& entrada, const Cabecalho& c,
                     const std::vector<CampoParadox>& campos,
                     std::vector<RegistroParadox>& registros) {
  std::size_t cabem = (c.tamanhoBloco - kInicioRegistros) / c.tamanhoRegistro;
  registros.reserve(std::min<std::uintmax_t>(c.registros, c.blocos * cabem));
  std::vector<unsigned char> bloco(c.tamanhoBloco);
  for (std::size_t i = 0; i < c.blocos; ++i) {
    entrada.seekg(static_cast<std::streamoff>(
        c.inicioBlocos + std::uintmax_t{i} * c.tamanhoBloco));
    entrada.read(reinterpret_cast<char*>(bloco.data()),
                 static_cast<std::streamsize>(bloco.size()));
    if (!entrada) return "falha na leitura do bloco " + std::to_string(i + 1);
    std::size_t quantos =
        (Le16(bloco.data() + kPosTamanhoDados) & 0x7FFFu) / c.tamanhoRegistro +
        1;
    if (quantos > cabem)
      return "o bloco " + std::to_string(i + 1) +
             " indica mais registros do que cabem nele";
    if (registros.size() + quantos > c.registros) break;
    for (std::size_t r = 0; r < quantos; ++r)
      registros.push_back(LeRegistro(
          bloco.data() + kInicioRegistros + r * c.tamanhoRegistro, campos));
  }
  if (registros.size() != c.registros)
    return "o cabe\xE7"
           "alho indica " +
           std::to_string(c.registros) +
           " registros e os blocos guardam outro n\xFAmero";
  return {};
}

LeituraParadox Recusa(const std::string& arquivo, const std::string& motivo) {
  LeituraParadox leitura;
  leitura.erro = "Tabela Paradox " + arquivo + " recusada: " + motivo + ".";
  return leitura;
}

}  // namespace

CampoParadox CampoTexto(std::size_t largura) {
  return {TipoCampoParadox::Texto, largura};
}

CampoParadox CampoNumero() {
  return {TipoCampoParadox::Numero, kLarguraNumero};
}

CampoParadox CampoDataHora() {
  return {TipoCampoParadox::DataHora, kLarguraDataHora};
}

LeituraParadox LeTabelaParadox(const std::string& arquivo,
                               const std::vector<CampoParadox>& campos) {
  std::error_code erro;
  if (!fs::is_regular_file(arquivo, erro))
    return Recusa(arquivo, "arquivo n\xE3o encontrado");
  std::uintmax_t tamanho = fs::file_size(arquivo, erro);
  std::ifstream entrada(arquivo, std::ios::binary);
  if (erro || !entrada) return Recusa(arquivo, "arquivo ileg\xEDvel");
  unsigned char bytes[kBytesCabecalhoLidos];
  if (tamanho < sizeof bytes ||
      !entrada.read(reinterpret_cast<char*>(bytes), sizeof bytes))
    return Recusa(arquivo,
                  "cabe\xE7"
                  "alho incompleto");
  Cabecalho cabecalho = LeCabecalho(bytes);
  LeituraParadox leitura;
  if (cabecalho.registros == 0) return leitura;
  std::string motivo = ConfereCabecalho(cabecalho, tamanho, campos);
  if (motivo.empty())
    motivo = LeBlocos(entrada, cabecalho, campos, leitura.registros);
  if (!motivo.empty()) return Recusa(arquivo, motivo);
  return leitura;
}

}  // namespace quv
