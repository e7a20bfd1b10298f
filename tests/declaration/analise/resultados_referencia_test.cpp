#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/relogio.h"
#include "data/linha_tabela.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/tabelas_analise.h"
#include "declaration/arquivo_teste.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/unificacao/unificacao.h"
#include "interacao_teste.h"

// Holds the analyser and the unification to what they produced when the
// digests in fixtures/resultados_referencia.txt were recorded: for every
// fixture, every fuzz seed and variants of them, the digest of everything
// an analysis leaves (the result, the messages and questions, the error,
// warning and occurrence tables, the lines and the saved file) and of the
// unified lines. QUV_GRAVA_REFERENCIA=1 records the digests anew.

namespace quv {
namespace {

namespace fs = std::filesystem;
namespace m = registro_movimento;

const fs::path kReferencia =
    fs::path(QUV_FIXTURES) / "resultados_referencia.txt";

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string LeBytes(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> linhas;
  std::istringstream entrada(bytes);
  for (std::string linha; std::getline(entrada, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
  }
  return linhas;
}

std::string Juntas(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const auto& linha : linhas) texto += linha + "\r\n";
  return texto;
}

// A small deterministic generator of the variants.
class Sorteio {
 public:
  explicit Sorteio(std::uint64_t semente) : estado_(semente | 1) {}
  std::size_t Ate(std::size_t n) {
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 7;
    estado_ ^= estado_ << 17;
    return n == 0 ? 0 : static_cast<std::size_t>(estado_ % n);
  }

 private:
  std::uint64_t estado_;
};

// A variant of the file as a fuzzer makes them: lines repeated, swapped,
// lowered, and bytes changed, most of them in the fields of the admission
// and dismissal balance.
std::string Variante(const std::string& bytes, std::uint64_t semente) {
  std::vector<std::string> linhas = Linhas(bytes);
  if (linhas.empty()) return bytes;
  Sorteio s(semente);
  static const std::string kCaracteres = "0123456789 AaXxCcB.-\t#";
  const Faixa faixas[] = {m::kPisPasep.atual, m::kCbo.atual,
                          m::kIdentificador.atual, m::kTipoIdentificador.atual,
                          m::kTipoMovimento.atual};
  const std::size_t mudancas = 1 + s.Ate(6);
  for (std::size_t k = 0; k < mudancas; ++k) {
    std::string& linha = linhas[s.Ate(linhas.size())];
    switch (s.Ate(6)) {
      case 0:
        linhas.push_back(linhas[s.Ate(linhas.size())]);
        break;
      case 1:
        std::swap(linha, linhas[s.Ate(linhas.size())]);
        break;
      case 2:
        for (char& c : linha) c = static_cast<char>(std::tolower(c));
        break;
      case 3:
        if (!linha.empty())
          linha[s.Ate(linha.size())] = kCaracteres[s.Ate(kCaracteres.size())];
        break;
      default: {
        const Faixa f = faixas[s.Ate(std::size(faixas))];
        linha.resize(std::max(linha.size(), f.posicao + f.largura), ' ');
        linha[f.posicao - 1 + s.Ate(f.largura)] =
            kCaracteres[s.Ate(kCaracteres.size())];
      }
    }
  }
  return Juntas(linhas);
}

// The movements of the file repeated three times over, with the PIS/PASEP,
// CBO or identifier of some copies holding letters and blanks: the
// balance's keys as digits, as text, and both.
std::string Repetidos(const std::string& bytes) {
  std::vector<std::string> linhas = Linhas(bytes);
  std::vector<std::string> saida;
  const char* trocas[] = {"", "1200000001A", " 2000000012", "21 4A5",
                          "1122233300018x"};
  const Faixa faixas[] = {{1, 0},
                          m::kPisPasep.atual,
                          m::kPisPasep.atual,
                          m::kCbo.atual,
                          m::kIdentificador.atual};
  for (const auto& linha : linhas) {
    saida.push_back(linha);
    if (linha.empty() || (linha[0] != 'C' && linha[0] != 'X')) continue;
    for (int vez = 0; vez < 3; ++vez)
      for (std::size_t t = 0; t < std::size(trocas); ++t) {
        std::string copia = linha;
        copia.resize(std::max<std::size_t>(copia.size(), kTamanhoAtual), ' ');
        if (faixas[t].largura > 0) Escreve(copia, faixas[t], trocas[t]);
        saida.push_back(copia);
      }
  }
  return Juntas(saida);
}

// The inputs: every fixture and fuzz seed, their variants, and files
// whose movements repeat.
std::map<std::string, std::string> Entradas() {
  std::map<std::string, std::string> entradas;
  const fs::path raiz = fs::path(QUV_FIXTURES).parent_path();
  for (const char* pasta : {"fixtures/analise", "fixtures/consulta",
                            "fuzz/corpus", "fuzz/corpus_conversao"})
    for (const auto& item : fs::directory_iterator(raiz / pasta)) {
      if (item.path().extension() == ".md") continue;
      const std::string nome =
          std::string(pasta) + "/" + item.path().filename().string();
      const std::string bytes = LeBytes(item.path());
      entradas[nome] = bytes;
      entradas[nome + "#repetidos"] = Repetidos(bytes);
      for (std::uint64_t v = 1; v <= 6; ++v)
        entradas[nome + "#" + std::to_string(v)] =
            Variante(bytes, Fnv1a(nome) + v);
    }
  return entradas;
}

std::map<std::string, std::string> LeReferencia() {
  std::map<std::string, std::string> digestos;
  std::istringstream entrada(LeBytes(kReferencia));
  for (std::string nome, digesto; entrada >> nome >> digesto;)
    digestos[nome] = digesto;
  return digestos;
}

class Relato {
 public:
  explicit Relato(std::string pasta) : pasta_(std::move(pasta)) {}
  template <typename T>
  Relato& operator<<(const T& valor) {
    texto_ << valor << '|';
    return *this;
  }
  Relato& Linhas(const std::vector<std::string>& linhas) {
    for (const auto& linha : linhas) *this << linha;
    return *this << "\n";
  }
  // The digest with the paths of the scratch folder and of the folder of
  // every test's scratch folders taken out.
  std::string Digesto() const {
    std::string texto = texto_.str();
    for (const auto& [caminho, nome] :
         {std::pair<std::string, std::string>{pasta_, "<pasta>"},
          {QUV_PASTA_TESTES, "<testes>"}})
      for (std::size_t p; (p = texto.find(caminho)) != std::string::npos;)
        texto.replace(p, caminho.size(), nome);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(texto)));
    return hex;
  }

 private:
  std::string pasta_;
  std::ostringstream texto_;
};

void RelataTabelas(Relato& r, Banco& banco) {
  for (const auto& e : LeErros(banco))
    r << e.registro << e.sequencia << e.recNo << e.identificacao << e.conteudo
      << e.mensagem << "\n";
  for (const auto& a : LeTodosAvisos(banco))
    r << a.categoria << a.tipoRegistro << a.sequencia << a.pisPasep << a.nome
      << a.remuneracao << a.horaTrab << a.dataNascimento << a.cboDesativado
      << a.cbo << a.instrucao << a.identificacao << a.razaoSocial
      << a.cnaeDesativado << a.cnae << "\n";
  for (const auto& o : LeOcorrencias(banco))
    r << o.tipo << o.identificador << o.razaoSocial << o.ocorrencia << "\n";
}

void RelataResultado(Relato& r, const ResultadoAnalise& x) {
  r << static_cast<int>(x.situacao) << x.mensagem << static_cast<int>(x.tipo)
    << x.tamanhoRegistro << x.competencia << x.linhas << x.estabelecimentos
    << x.movimentos << x.acertosEmDovra << x.pisZerados << x.gravado
    << x.codigoControle.value_or(-1) << "\n";
  if (!x.recibo) return;
  const DadosRecibo& d = *x.recibo;
  r << d.tipoArquivo << d.autorizado << d.identificador << d.razaoSocial
    << d.endereco << d.uf << d.cep << d.telefone << d.contato << d.email
    << d.totalEstabelecimentos << d.totalMovimentos << d.totalRegistros
    << d.totalAcertosEmDovra << d.totalPisZerados << d.codigoControle
    << d.competencia << d.textoCompetencia << d.codigoEtiqueta << "\n";
}

// The analysis of one input as "quvcli analisar" runs it, on a database
// kept for every input, and the digest of all it left.
class Analises {
 public:
  Analises() {
    teste::PreparaDeclarante(base_.banco());
    DefineHoje(Data{15, 4, 2011});
    fs::create_directories(destino_);
  }
  ~Analises() { DefineHoje(std::nullopt); }

  std::string Digesto(const std::string& bytes) {
    const fs::path arquivo = base_.pasta() / "DVRA2011.M03";
    std::ofstream(arquivo, std::ios::binary) << bytes;
    base_.dados().historicoEstoque().clear();
    teste::InteracaoTeste interacao(true);
    interacao.pastaPadrao = destino_.string() + "/";
    ContextoAnalise contexto{base_.dados(), interacao, "032011", "545,00"};
    LinhasArquivo linhas;
    const ResultadoAnalise resultado =
        CarregaArquivoAnalise(arquivo.string(), contexto, linhas);
    Relato r(base_.pasta().string());
    RelataResultado(r, resultado);
    r.Linhas(interacao.chamadas).Linhas(linhas.Textos());
    RelataTabelas(r, base_.banco());
    for (const auto& gravado : fs::directory_iterator(destino_))
      r << gravado.path().filename().string() << LeBytes(gravado.path());
    fs::remove_all(destino_);
    fs::create_directories(destino_);
    return r.Digesto();
  }

 private:
  teste::BaseTemporaria base_;
  fs::path destino_ = base_.pasta() / "destino";
};

// The unification of two inputs (each read, merged and numbered) on a
// database kept for every pair, and the digest of its lines and of what it
// showed.
class Unificacoes {
 public:
  Unificacoes() { teste::PreparaDeclarante(base_.banco()); }

  std::string Digesto(const std::string& a, const std::string& b) {
    teste::InteracaoTeste interacao(true);
    ProgressoMudo progresso;
    ContextoUnificacao contexto{base_.banco(), base_.dados().referencias(),
                                interacao,     interacao,
                                progresso,     "032011"};
    int n = 0;
    for (const std::string* bytes : {&a, &b}) {
      const fs::path arquivo =
          base_.pasta() / ("arq" + std::to_string(++n) + ".M03");
      std::ofstream(arquivo, std::ios::binary) << *bytes;
      interacao.arquivos.push_back(arquivo.string());
    }
    const ResultadoUnificacao x = Unifica(2, contexto);
    Relato r(base_.pasta().string());
    r << static_cast<int>(x.situacao) << x.mensagem << x.tamanho
      << x.origemGerador << "\n";
    r.Linhas(x.linhas.Textos()).Linhas(interacao.chamadas);
    for (const auto& e : x.naoCadastrados) r << e.identificacao << e.mensagem;
    for (const auto& d : interacao.dadosRegB)
      r << d.primeiroDia << d.admitidos << d.desligados;
    return r.Digesto();
  }

 private:
  teste::BaseTemporaria base_;
};

// The pairs unified: each input with itself (every record repeated) and
// with the next one, for the originals, the repeated movements and one
// variant of each.
std::map<std::string, std::string> DigestosUnificacao(
    const std::map<std::string, std::string>& entradas) {
  Unificacoes unificacoes;
  std::map<std::string, std::string> digestos;
  const std::string* anterior = nullptr;
  std::string nomeAnterior;
  for (const auto& [nome, bytes] : entradas) {
    const auto variante = nome.find('#');
    if (variante != std::string::npos && nome.substr(variante) != "#1" &&
        nome.substr(variante) != "#repetidos")
      continue;
    digestos["unifica:" + nome] = unificacoes.Digesto(bytes, bytes);
    if (anterior)
      digestos["unifica:" + nomeAnterior + "+" + nome] =
          unificacoes.Digesto(*anterior, bytes);
    anterior = &bytes;
    nomeAnterior = nome;
  }
  return digestos;
}

TEST(ResultadosReferencia, AnaliseEUnificacaoComoGravadas) {
  const std::map<std::string, std::string> entradas = Entradas();
  std::map<std::string, std::string> digestos;
  {
    Analises analises;
    for (const auto& [nome, bytes] : entradas)
      digestos["analisa:" + nome] = analises.Digesto(bytes);
  }
  digestos.merge(DigestosUnificacao(entradas));
  if (std::getenv("QUV_GRAVA_REFERENCIA") != nullptr) {
    std::ofstream saida(kReferencia, std::ios::binary);
    for (const auto& [nome, digesto] : digestos)
      saida << nome << ' ' << digesto << '\n';
    return;
  }
  const std::map<std::string, std::string> referencia = LeReferencia();
  ASSERT_FALSE(referencia.empty()) << kReferencia;
  for (const auto& [nome, digesto] : digestos) {
    auto achado = referencia.find(nome);
    ASSERT_NE(achado, referencia.end()) << nome;
    EXPECT_EQ(achado->second, digesto) << nome;
  }
  EXPECT_EQ(referencia.size(), digestos.size());
}

}  // namespace
}  // namespace quv
