#include "declaration/unificacao/unificacao_ordem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {
namespace {

// A record of the current layout with its type, establishment, PIS/PASEP
// and a mark at its end that tells records of equal key apart.
std::string Registro(char tipo, const std::string& estab,
                     const std::string& pis, const std::string& marca) {
  std::string linha(kTamanhoAtual, ' ');
  linha[0] = tipo;
  Escreve(linha, registro::kChaveEstabelecimento.atual, estab);
  Escreve(linha, registro::kSequencia.atual, "99999");
  Escreve(linha, registro_movimento::kPisPasep.atual, pis);
  linha.replace(linha.size() - marca.size(), marca.size(), marca);
  return linha;
}

std::vector<std::string> ComoOrdenaRenumera(const std::vector<std::string>& r) {
  std::vector<std::string> linhas{"A"};
  linhas.insert(linhas.end(), r.begin(), r.end());
  OrdenaRenumera(linhas);
  return linhas;
}

// The unified lines of the records, each a run of its own: the runs of one
// group are put together.
std::vector<std::string> Ordenadas(const std::vector<std::string>& textos) {
  LinhasArquivo registros(textos);
  std::vector<LinhaArquivo> vistas(registros.begin(), registros.end());
  std::vector<std::uint32_t> trechos(vistas.size());
  std::iota(trechos.begin(), trechos.end(), 0);
  std::vector<LinhasArquivo> acervo;
  acervo.push_back(std::move(registros));
  return LinhasOrdenadas("A", vistas, trechos, std::move(acervo)).Textos();
}

// The unified lines come in the order, and with the numbers, that sorting
// the lines of a file gives them.
TEST(UnificacaoOrdem, ComoAsLinhasDeUmArquivoOrdenadas) {
  const std::string e1 = "111222333000181";
  const std::string e2 = "111444777000161";
  const std::string e3 = "255666777000";  // shorter than its field
  struct Caso {
    const char* nome;
    std::vector<std::string> registros;
  } casos[] = {
      {"vazio", {}},
      {"em ordem",
       {Registro('B', e1, "", "1"), Registro('C', e1, "10000000001", "2"),
        Registro('C', e1, "10000000002", "3"), Registro('B', e2, "", "4")}},
      {"PIS fora de ordem e repetido",
       {Registro('B', e1, "", "1"), Registro('C', e1, "30000000001", "2"),
        Registro('C', e1, "10000000001", "3"),
        Registro('C', e1, "30000000001", "4"),
        Registro('X', e1, "00000000009", "5"),
        Registro('X', e1, "00000000001", "6")}},
      {"grupos espalhados",
       {Registro('B', e2, "", "1"), Registro('C', e2, "20000000001", "2"),
        Registro('X', e1, "50000000001", "3"), Registro('B', e1, "", "4"),
        Registro('C', e1, "40000000001", "5"),
        Registro('X', e1, "10000000001", "6"),
        Registro('C', e2, "10000000001", "7"),
        Registro('C', e2, "20000000001", "8"), Registro('B', e3, "", "9"),
        Registro('C', e3, "1", "a")}},
      {"campos além do fim", {Registro('C', e1, "2", "1"), "C" + e1, "B"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(Ordenadas(caso.registros), ComoOrdenaRenumera(caso.registros));
  }
}

// Enough records to be numbered in two halves at once: groups scattered
// and crossing the middle, or a single group that the second half has none
// of.
TEST(UnificacaoOrdem, MuitosRegistrosComoAsLinhasDeUmArquivoOrdenadas) {
  std::vector<std::string> espalhados;
  std::vector<std::string> umGrupo;
  for (unsigned i = 0; i < 20000; ++i) {
    const unsigned mistura = i * 2654435761u;
    const std::string estab =
        "1112223330" + std::to_string(10000 + mistura % 97);
    const std::string pis = std::to_string(10000000000ull + mistura % 5003);
    const std::string marca = std::to_string(i);
    espalhados.push_back(Registro(mistura % 3 ? 'C' : 'X', estab, pis, marca));
    umGrupo.push_back(Registro('C', "111222333000181", pis, marca));
  }
  EXPECT_EQ(Ordenadas(espalhados), ComoOrdenaRenumera(espalhados));
  EXPECT_EQ(Ordenadas(umGrupo), ComoOrdenaRenumera(umGrupo));
}

}  // namespace
}  // namespace quv
