// embute_referencias PASTA SAIDA: writes the C++ source of the tables of
// PASTA (data/ref) that src/data/referencias_embutidas.h declares, each
// CSV file read by the core's own reader and its fields turned into
// Windows-1252, with the index of each by its first column, which the
// rules look codes up in. Fails when a field holds a character Windows-1252
// lacks, since the database, which stores UTF-8, takes its rows back from them.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "data/csv.h"
#include "rules/mapas_cep.h"
#include "rules/tabela_codigos.h"
#include "rules/tabela_fixa.h"

namespace {

namespace fs = std::filesystem;

// A file's rows in Windows-1252, every row `colunas` fields long.
struct Tabela {
  std::string arquivo;
  std::size_t colunas = 0;
  std::vector<std::vector<std::string>> linhas;
};

std::string LeArquivo(const fs::path& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) throw std::runtime_error(caminho.string() + ": ilegível");
  std::ostringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

// The field in Windows-1252; throws when UTF-8 would not give it back.
std::string CampoCp1252(const std::string& campo, const std::string& onde) {
  std::optional<std::string> cp1252 = quv::Utf8ParaCp1252Exato(campo);
  if (!cp1252 || quv::Cp1252ParaUtf8(*cp1252) != campo)
    throw std::runtime_error(onde + ": texto fora do Windows-1252: " + campo);
  return *cp1252;
}

Tabela LeTabela(const fs::path& caminho) {
  Tabela tabela{caminho.filename().string(), 0, {}};
  std::size_t numero = 1;
  for (auto& linha : quv::LeCSV(LeArquivo(caminho))) {
    const std::string onde =
        tabela.arquivo + ", linha " + std::to_string(++numero);
    for (auto& campo : linha) campo = CampoCp1252(campo, onde);
    tabela.colunas = std::max(tabela.colunas, linha.size());
    tabela.linhas.push_back(std::move(linha));
  }
  for (auto& linha : tabela.linhas) linha.resize(tabela.colunas);
  return tabela;
}

// A C++ string literal of the bytes: printable ASCII as it stands, the
// rest as three-digit octal escapes, which never run into the next byte.
std::string Literal(const std::string& bytes) {
  std::string literal = "\"";
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      literal += static_cast<char>(c);
      continue;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\%03o", c);
    literal += escape;
  }
  return literal + "\"";
}

// The starts of every field of a table in its text, and its end.
std::vector<std::uint32_t> Inicios(const Tabela& tabela) {
  std::vector<std::uint32_t> inicios = {0};
  for (const auto& linha : tabela.linhas)
    for (const auto& campo : linha)
      inicios.push_back(
          static_cast<std::uint32_t>(inicios.back() + campo.size()));
  return inicios;
}

// A row of a lookup table: its code and its position in the file; a code
// repeated keeps its first place and takes the last row's fields.
struct LinhaDeBusca {
  std::string_view codigo;
  std::size_t linha;
};

quv::TabelaCodigos<LinhaDeBusca> IndiceDeBusca(const Tabela& tabela) {
  quv::TabelaCodigos<LinhaDeBusca> indice;
  for (std::size_t l = 0; l < tabela.linhas.size(); ++l)
    indice.Guarda(
        {tabela.linhas[l].empty() ? std::string_view() : tabela.linhas[l][0],
         l});
  return indice;
}

template <typename Numero>
void EscreveNumeros(std::ostream& saida, const char* tipo,
                    const std::string& nome,
                    const std::vector<Numero>& numeros) {
  saida << "constexpr " << tipo << ' ' << nome << "[] = {";
  for (std::size_t i = 0; i < numeros.size(); ++i)
    saida << (i % 12 == 0 ? "\n    " : " ") << numeros[i] << ',';
  saida << "\n};\n";
}

// Writes the index of a table by its first column (its rows once per
// code, the slots of their codes and the direct index of the short ones)
// and answers the initializer of its IndiceEmbutido.
std::string EscreveIndice(std::ostream& saida, const Tabela& tabela,
                          const std::string& sufixo) {
  const quv::TabelaCodigos<LinhaDeBusca> indice = IndiceDeBusca(tabela);
  if (indice.Valores().empty()) return "{}";
  if (indice.Valores().size() >= 0xFFFF)
    throw std::runtime_error(tabela.arquivo + ": linhas demais");
  std::vector<std::uint32_t> linhas;
  for (const auto& linha : indice.Valores())
    linhas.push_back(static_cast<std::uint32_t>(linha.linha));
  EscreveNumeros(saida, "std::uint32_t", "kLinhas" + sufixo, linhas);
  EscreveNumeros(saida, "std::uint32_t", "kCasas" + sufixo, indice.Casas());
  const std::vector<std::uint16_t> curtas =
      quv::IndiceCurtoDe(indice.Valores());
  if (curtas.empty()) return "{kLinhas" + sufixo + ", kCasas" + sufixo + "}";
  EscreveNumeros(saida, "std::uint16_t", "kCurtas" + sufixo, curtas);
  return "{kLinhas" + sufixo + ", kCasas" + sufixo + ", kCurtas" + sufixo + "}";
}

// Writes the text of a table, the starts of its fields and its index;
// answers the initializer of its IndiceEmbutido.
std::string EscreveTabela(std::ostream& saida, const Tabela& tabela,
                          std::size_t indice) {
  saida << "// " << tabela.arquivo << "\nconstexpr char kTexto" << indice
        << "[] =";
  for (const auto& linha : tabela.linhas) {
    saida << "\n   ";
    for (const auto& campo : linha) saida << ' ' << Literal(campo);
  }
  if (tabela.linhas.empty()) saida << " \"\"";
  saida << ";\n";
  const std::string sufixo = std::to_string(indice);
  EscreveNumeros(saida, "std::uint32_t", "kInicios" + sufixo, Inicios(tabela));
  std::string inicial = EscreveIndice(saida, tabela, sufixo);
  saida << '\n';
  return inicial;
}

int LeVersao(const fs::path& caminho) {
  const std::string texto = LeArquivo(caminho);
  std::size_t lidos = 0;
  const int versao = std::stoi(texto, &lidos);
  if (texto.find_first_not_of(" \r\n", lidos) != std::string::npos)
    throw std::runtime_error(caminho.string() + ": versão ilegível");
  return versao;
}

// An eight-digit CEP of the range file, or -1 when the field is not one.
long NumeroCEP(const std::string& campo) {
  long numero = 0;
  const char* fim = campo.data() + campo.size();
  auto [resto, erro] = std::from_chars(campo.data(), fim, numero);
  return erro != std::errc() || resto == campo.data() ? -1 : numero;
}

// Writes the CEP bitmaps of the ranges in the form MapasCEP::Prontos
// takes: by prefix 0 or 1 + the number of its bitmap, each bitmap once,
// the full one the whole prefixes share numbered as `cheio`.
void EscreveMapasCEP(std::ostream& saida, const Tabela& faixas) {
  quv::MapasCEP mapas;
  for (const auto& faixa : faixas.linhas) {
    const long inicio = faixa.size() < 2 ? -1 : NumeroCEP(faixa[0]);
    const long fim = faixa.size() < 2 ? -1 : NumeroCEP(faixa[1]);
    if (inicio >= 0 && fim >= 0) mapas.MarcaFaixa(inicio, fim);
  }
  std::map<const std::string*, std::uint32_t> numeros;
  std::map<std::uint32_t, int> usos;
  std::string bytes;
  saida << "constexpr std::uint32_t kPrefixosCEP[] = {";
  for (int p = 0; p < quv::MapasCEP::kPrefixos; ++p) {
    const std::string* mapa = mapas.Mapa(p);
    std::uint32_t numero = 0;
    if (mapa != nullptr) {
      auto [posicao, novo] =
          numeros.emplace(mapa, static_cast<std::uint32_t>(numeros.size() + 1));
      if (novo) bytes += *mapa;
      numero = posicao->second;
      ++usos[numero];
    }
    saida << (p % 16 == 0 ? "\n    " : " ") << numero << ',';
  }
  std::uint32_t cheio = 0;
  const std::string completo(quv::MapasCEP::kBytesMapa,
                             static_cast<char>(0xFF));
  for (const auto& [mapa, numero] : numeros)
    if (*mapa == completo && (cheio == 0 || usos[numero] > usos[cheio]))
      cheio = numero;
  saida << "\n};\nconstexpr char kBytesCEP[] =";
  for (std::size_t i = 0; i < bytes.size(); i += quv::MapasCEP::kBytesMapa)
    saida << "\n    " << Literal(bytes.substr(i, quv::MapasCEP::kBytesMapa));
  if (bytes.empty()) saida << " \"\"";
  saida << ";\nconstexpr std::uint32_t kCheioCEP = " << cheio << ";\n\n";
}

const Tabela& TabelaDe(const std::vector<Tabela>& tabelas,
                       const std::string& arquivo) {
  for (const auto& tabela : tabelas)
    if (tabela.arquivo == arquivo) return tabela;
  throw std::runtime_error(arquivo + ": ausente");
}

std::string Fonte(const std::vector<Tabela>& tabelas, int versao) {
  std::ostringstream saida;
  saida << "// Written by embute_referencias from data/ref; do not edit.\n"
           "#include \"data/referencias_embutidas.h\"\n\n"
           "namespace quv {\nnamespace {\n\n";
  std::vector<std::string> indices;
  for (std::size_t i = 0; i < tabelas.size(); ++i)
    indices.push_back(EscreveTabela(saida, tabelas[i], i));
  EscreveMapasCEP(saida, TabelaDe(tabelas, "tabcep_faixas.csv"));
  saida << "constexpr TabelaEmbutida kTabelas[] = {\n";
  for (std::size_t i = 0; i < tabelas.size(); ++i)
    saida << "    {\"" << tabelas[i].arquivo << "\", " << tabelas[i].colunas
          << ", " << tabelas[i].linhas.size() << ", kTexto" << i << ", kInicios"
          << i << ", " << indices[i] << "},\n";
  saida << "};\n\n}  // namespace\n\n"
           "std::span<const TabelaEmbutida> TabelasEmbutidas() {\n"
           "  return kTabelas;\n}\n\n"
           "MapasCEPProntos MapasCEPDasFaixas() {\n"
           "  return {kPrefixosCEP, {kBytesCEP, sizeof kBytesCEP - 1}, "
           "kCheioCEP};\n}\n\n"
           "int VersaoTabelasEmbutidas() { return "
        << versao << "; }\n\n}  // namespace quv\n";
  return saida.str();
}

// Writes the file only when its text changes, so that nothing recompiles
// for an unchanged source.
void Grava(const fs::path& caminho, const std::string& texto) {
  std::error_code erro;
  if (fs::exists(caminho, erro) && LeArquivo(caminho) == texto) return;
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida << texto;
  if (!saida.flush())
    throw std::runtime_error(caminho.string() + ": não gravado");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: embute_referencias PASTA SAIDA\n";
    return 2;
  }
  try {
    const fs::path pasta = argv[1];
    std::vector<fs::path> arquivos;
    for (const auto& entrada : fs::directory_iterator(pasta))
      if (entrada.path().extension() == ".csv")
        arquivos.push_back(entrada.path());
    std::sort(arquivos.begin(), arquivos.end());
    std::vector<Tabela> tabelas;
    for (const auto& arquivo : arquivos) tabelas.push_back(LeTabela(arquivo));
    Grava(argv[2], Fonte(tabelas, LeVersao(pasta / "VERSAO")));
  } catch (const std::exception& erro) {
    std::cerr << "embute_referencias: " << erro.what() << '\n';
    return 1;
  }
  return 0;
}
