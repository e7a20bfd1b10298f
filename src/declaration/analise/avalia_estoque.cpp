#include "declaration/analise/avalia_estoque.h"

#include <optional>

#include "base/cp1252.h"

namespace quv {

namespace {

struct LinhaEstoque {
  std::int64_t numReg;
  std::string tipo;
  std::string identificador;
  int competencia;
  std::int64_t estoqueFinal;
};

// The establishment's first row (its lowest competência) and the row after
// it in the order of QUVESTQANALISAI1, which may be another establishment's.
std::vector<LinhaEstoque> PrimeirasLinhas(Banco& banco, const std::string& tipo,
                                          const std::string& identificador) {
  Comando& consulta = banco.Preparado(
      "SELECT NUMREG, TIPO, IDENTIFICADOR, COMPETENCIA, EstoqueFinal "
      "FROM QuvEstqAnalisador WHERE (TIPO, IDENTIFICADOR) >= "
      "(?1 COLLATE NOCASE, ?2 COLLATE NOCASE) "
      "ORDER BY TIPO COLLATE NOCASE, IDENTIFICADOR COLLATE NOCASE, "
      "COMPETENCIA COLLATE NOCASE LIMIT 2");
  consulta.Liga(1, Cp1252ParaUtf8(tipo)).Liga(2, Cp1252ParaUtf8(identificador));
  std::vector<LinhaEstoque> linhas;
  while (consulta.Proxima())
    linhas.push_back({consulta.Inteiro(0), Utf8ParaCp1252(consulta.Texto(1)),
                      Utf8ParaCp1252(consulta.Texto(2)),
                      static_cast<int>(consulta.Inteiro(3)),
                      std::stoll("0" + consulta.Texto(4))});
  return linhas;
}

bool MesmoEstabelecimento(const LinhaEstoque& linha, const std::string& tipo,
                          const std::string& identificador) {
  return linha.tipo == tipo && linha.identificador == identificador;
}

void Apaga(Banco& banco, std::int64_t numReg) {
  banco.Preparado("DELETE FROM QuvEstqAnalisador WHERE NUMREG = ?")
      .Liga(1, numReg)
      .Executa();
}

void Acrescenta(Banco& banco, std::int64_t numReg, const std::string& tipo,
                const std::string& identificador, int competencia,
                std::int64_t inicial, std::int64_t final) {
  banco
      .Preparado(
          "INSERT INTO QuvEstqAnalisador (NUMREG, TIPO, IDENTIFICADOR, "
          "COMPETENCIA, ESTOQUEINICIAL, EstoqueFinal) "
          "VALUES (?, ?, ?, ?, ?, ?)")
      .Liga(1, numReg)
      .Liga(2, Cp1252ParaUtf8(tipo))
      .Liga(3, Cp1252ParaUtf8(identificador))
      .Liga(4, std::int64_t{competencia})
      .Liga(5, std::to_string(inicial))
      .Liga(6, std::to_string(final))
      .Executa();
}

}  // namespace

std::vector<int> AvaliaEstoque(Banco& banco, NumeracaoEmLote& numeracao,
                               int competenciaVigente, std::int64_t s,
                               const std::string& tipo,
                               const std::string& identificador, std::int64_t d,
                               std::int64_t a) {
  std::vector<LinhaEstoque> linhas =
      PrimeirasLinhas(banco, tipo, identificador);
  std::optional<std::int64_t> finalAnterior;
  bool acrescenta = true;
  if (!linhas.empty() && MesmoEstabelecimento(linhas[0], tipo, identificador)) {
    const LinhaEstoque& primeira = linhas[0];
    if (primeira.competencia == competenciaVigente) {
      Apaga(banco, primeira.numReg);
    } else {
      finalAnterior = primeira.estoqueFinal;
      if (linhas.size() > 1 &&
          MesmoEstabelecimento(linhas[1], tipo, identificador)) {
        const LinhaEstoque& proxima = linhas[1];
        if (proxima.competencia == competenciaVigente)
          Apaga(banco, proxima.numReg);
        else if (proxima.competencia < competenciaVigente)
          Apaga(banco, primeira.numReg);
        else
          acrescenta = false;
      }
    }
  }
  std::vector<int> ocorrencias;
  if (acrescenta) {
    Acrescenta(banco, numeracao.Proximo(), tipo, identificador,
               competenciaVigente, s, s + a - d);
    if (finalAnterior && *finalAnterior != s) ocorrencias.push_back(500);
  }
  if (s == 0 && (a > 50 || d > 50)) ocorrencias.push_back(501);
  if (s > 0 && a > 0 && d > 0 &&
      (a > 2 * s || (d > 2 * s && (a > 100 || d > 100))))
    ocorrencias.push_back(502);
  if (s > 1500) ocorrencias.push_back(503);
  return ocorrencias;
}

}  // namespace quv
