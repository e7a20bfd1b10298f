#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {

namespace {

// Record type, "L2009" tag and line start of a current-layout record A.
constexpr Faixa kInicioRegistroA{
    registro::kTipo.atual.posicao,
    registro::kTipo.atual.largura + registro_a::kEtiqueta.atual.largura};
constexpr char kInicioAtual[] = "AL2009";

// Position 129 holds the race/colour of records C and X.
constexpr Faixa kRacaCor = registro_movimento::kRacaCor.atual;
constexpr char kRacaCorNaoInformada[] = "9";

bool EhRegistroAAtual(std::string_view linha) {
  return Maiusculas(Le(linha, kInicioRegistroA)) == kInicioAtual;
}

bool EhMovimento(std::string_view linha) {
  std::string_view tipo = TrechoDe(linha, registro::kTipo.atual);
  return tipo == "C" || tipo == "c" || tipo == "X" || tipo == "x";
}

// The key the lines of a file are sorted by: establishment, record type,
// then PIS/PASEP, each of fixed width so that one comparison serves.
std::string ChaveOrdem(const std::string& linha) {
  return Le(linha, registro::kChaveEstabelecimento.atual) +
         Le(linha, registro::kTipo.atual) +
         Le(linha, registro_movimento::kPisPasep.atual);
}

// The position where the line's final run of blanks (" " only) starts,
// found eight bytes at a time while whole words are blank.
std::size_t InicioDosBrancosFinais(std::string_view linha) {
  constexpr std::uint64_t kOitoBrancos = 0x2020202020202020ULL;
  std::size_t fim = linha.size();
  for (std::uint64_t palavra; fim >= sizeof palavra; fim -= sizeof palavra) {
    std::memcpy(&palavra, linha.data() + fim - sizeof palavra, sizeof palavra);
    if (palavra != kOitoBrancos) break;
  }
  while (fim > 0 && linha[fim - 1] == ' ') --fim;
  return fim;
}

// The position of the first CR or LF from `inicio`, or the end.
std::size_t FimDaLinha(std::string_view conteudo, std::size_t inicio) {
  std::size_t lf = std::min(conteudo.find('\n', inicio), conteudo.size());
  std::size_t cr = conteudo.substr(inicio, lf - inicio).find('\r');
  return cr == std::string_view::npos ? lf : inicio + cr;
}

}  // namespace

std::size_t DecideTamanhoRegistro(const std::vector<std::string>& linhas) {
  for (const auto& linha : linhas)
    if (EhRegistroAAtual(linha)) return kTamanhoAtual;
  return kTamanhoAntigo;
}

std::size_t DecideTamanhoRegistro(const std::vector<std::string_view>& linhas) {
  for (std::string_view linha : linhas)
    if (EhRegistroAAtual(linha)) return kTamanhoAtual;
  return kTamanhoAntigo;
}

std::string AjustaTamanho(std::string_view linha, std::size_t tamanho) {
  std::string ajustada(linha.substr(0, tamanho));
  ajustada.resize(tamanho, ' ');
  return ajustada;
}

char TipoDaLinha(std::string_view linha) {
  return linha.empty() ? ' '
                       : static_cast<char>(std::toupper(
                             static_cast<unsigned char>(linha[0])));
}

void PreparaLinha(std::span<char> linha) {
  // The run of plain blanks at the end stays as it is; only what lies
  // before it is trimmed and rewritten.
  const std::size_t brancos =
      InicioDosBrancosFinais({linha.data(), linha.size()});
  std::string_view aparada = Aparado({linha.data(), brancos});
  // Most lines start with their record type and need no move.
  if (aparada.data() != linha.data())
    std::memmove(linha.data(), aparada.data(), aparada.size());
  std::fill(linha.begin() + static_cast<std::ptrdiff_t>(aparada.size()),
            linha.begin() + static_cast<std::ptrdiff_t>(brancos), ' ');
  std::string_view texto(linha.data(), linha.size());
  if (EhMovimento(texto) && TrechoDe(texto, kRacaCor) == " ")
    linha[kRacaCor.posicao - 1] = kRacaCorNaoInformada[0];
}

std::vector<std::string> PreparaLinhas(std::vector<std::string> linhas,
                                       std::size_t tamanho) {
  std::erase_if(linhas, [](const std::string& linha) { return Vazio(linha); });
  for (std::string& linha : linhas) {
    linha.resize(tamanho, ' ');
    PreparaLinha(linha);
  }
  return linhas;
}

std::vector<std::string> SeparaLinhas(const std::string& conteudo) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  while (inicio < conteudo.size()) {
    std::size_t fim = FimDaLinha(conteudo, inicio);
    linhas.emplace_back(conteudo, inicio, fim - inicio);
    if (fim == conteudo.size()) break;
    bool crlf = conteudo[fim] == '\r' && fim + 1 < conteudo.size() &&
                conteudo[fim + 1] == '\n';
    inicio = fim + (crlf ? 2 : 1);
  }
  bool soFinais = std::all_of(linhas.begin(), linhas.end(),
                              [](const std::string& l) { return l.empty(); });
  if (soFinais) linhas.clear();
  return linhas;
}

std::string NomeArquivoDovra(const std::string& competenciaAAAAMM) {
  std::string competencia = AjustaTamanho(competenciaAAAAMM, 6);
  return "DVRA" + competencia.substr(0, 4) + ".M" + competencia.substr(4, 2);
}

std::string NomeArquivoAcerto(int dia, int mes, int ano) {
  char nome[32];
  std::snprintf(nome, sizeof nome, "A%02d%04d.M%02d", dia, ano, mes);
  return nome;
}

void OrdenaRenumera(std::vector<std::string>& linhas) {
  if (linhas.size() < 2) return;
  std::vector<std::pair<std::string, std::string>> ordenadas;
  for (std::size_t i = 1; i < linhas.size(); ++i)
    ordenadas.emplace_back(ChaveOrdem(linhas[i]), std::move(linhas[i]));
  std::stable_sort(
      ordenadas.begin(), ordenadas.end(),
      [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < linhas.size(); ++i)
    linhas[i] = std::move(ordenadas[i - 1].second);
  const Faixa sequencia = registro::kSequencia.atual;
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    std::string numero = std::to_string(i + 1);
    Escreve(linhas[i], sequencia,
            PreencheEsquerda(numero, '0', sequencia.largura));
  }
}

}  // namespace quv
