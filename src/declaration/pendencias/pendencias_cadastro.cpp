/*
 * Turns what the registers hold for one month into items for the user: the file would not show
 * these because the generator leaves them out or no record carries them. Each function runs its
 * own queries on the given Banco, binds the competência (AAAAMM) as parameter ?1 where it uses
 * one, and returns its items in query order. Each item has a description and an action that names
 * the menu where the fix is made. The functions share no state, so they can be called in any
 * order. Texts read from the database are converted with Utf8ParaCp1252 so they match the `_cp`
 * literals they are joined to.
 */
#include "declaration/pendencias/pendencias_cadastro.h"

#include <string>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/pendencias/textos_pendencias.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// Per establishment with movements in the month: its register row, its
// stock row in the month, its first-day number and the latest month
// before this one in which it closed.
const char* const kSituacaoMovimentos =
    "SELECT M.TIPOIDENTIFICADOR, M.IDENTIFICADOR, COUNT(*), "
    "(SELECT COUNT(*) FROM QUVESTABCAD C WHERE C.TIPOIDENTIFICADOR = "
    "M.TIPOIDENTIFICADOR AND C.IDENTIFICADOR = M.IDENTIFICADOR), "
    "(SELECT COUNT(*) FROM QUVESTABESTQ E WHERE E.COMPETENCIA = ?1 AND "
    "E.TIPOIDENTIFICADOR = M.TIPOIDENTIFICADOR AND E.IDENTIFICADOR = "
    "M.IDENTIFICADOR), "
    "(SELECT MIN(COALESCE(E.ESTOQUEINICIAL, -1)) FROM QUVESTABESTQ E WHERE "
    "E.COMPETENCIA = ?1 AND E.TIPOIDENTIFICADOR = M.TIPOIDENTIFICADOR AND "
    "E.IDENTIFICADOR = M.IDENTIFICADOR), "
    "(SELECT MAX(E.COMPETENCIA) FROM QUVESTABESTQ E WHERE E.COMPETENCIA < ?1 "
    "AND E.ALTERACAO = '3' AND E.TIPOIDENTIFICADOR = M.TIPOIDENTIFICADOR AND "
    "E.IDENTIFICADOR = M.IDENTIFICADOR) "
    "FROM QUVMOVCAD M WHERE M.COMPETENCIA = ?1 "
    "GROUP BY M.TIPOIDENTIFICADOR, M.IDENTIFICADOR "
    "ORDER BY M.TIPOIDENTIFICADOR, M.IDENTIFICADOR";

// Builds an item from a query row whose columns 0 and 1 hold the identifier type and the
// identifier. The destination defaults to the establishment; only the closed-establishment case
// sends the user to the movements instead.
Pendencia DoEstabelecimento(
    const Comando& linha, std::string descricao, std::string acao,
    DestinoPendencia destino = DestinoPendencia::Estabelecimento) {
  Pendencia p;
  p.destino = destino;
  p.tipo = Utf8ParaCp1252(linha.Texto(0));
  p.identificador = Utf8ParaCp1252(linha.Texto(1));
  p.descricao = std::move(descricao);
  p.acao = std::move(acao);
  return p;
}

// Only exactly 1 takes the singular: 3 gives "3 movimentos". The count comes from a GROUP BY row,
// so it is at least 1 here.
std::string Movimentos(std::int64_t n) {
  return n == 1 ? "1 movimento" : std::to_string(n) + " movimentos";
}

// Turns the integer month into its digits before formatting, e.g. 202403 becomes "202403" for
// MesBarraAno.
std::string MesBarraAnoDe(std::int64_t anoMes) {
  return MesBarraAno(std::to_string(anoMes));
}

}  // namespace

// Each row is one establishment with movements in the month. The checks form one else-if chain, so
// an establishment gets at most one item: the first check that fails. An establishment that passes
// every check gets none.
std::vector<Pendencia> PendenciasDosMovimentos(Banco& banco,
                                               std::int64_t competencia) {
  std::vector<Pendencia> itens;
  Comando consulta(banco, kSituacaoMovimentos);
  consulta.Liga(1, competencia);
  // Shared ending of the actions that send the user to the establishment register.
  const std::string onde = std::string(" em ") + kMenuEstabelecimentos + ".";
  while (consulta.Proxima()) {
    const std::string n = Movimentos(consulta.Inteiro(2));
    // Columns: 2 counts the movements, 3 the register rows, 4 the stock rows in the month, 5 the
    // smallest first-day number with NULL read as -1 (so any NULL row gives -1), and 6 the latest
    // earlier month with ALTERACAO '3' (NULL when there is none). The order is: not registered;
    // then no stock row but an earlier closing; then no stock row; then no first-day number.
    if (consulta.Inteiro(3) == 0)
      itens.push_back(DoEstabelecimento(
          consulta,
          "Estabelecimento não cadastrado, com "_cp + n + " no mês."_cp,
          "Cadastre o estabelecimento" + onde +
              " Se os movimentos são de outro, corrija-os em "_cp +
              kMenuMovimentos + "."));
    else if (consulta.Inteiro(4) == 0 && !consulta.Nulo(6))
      itens.push_back(DoEstabelecimento(
          consulta,
          "Encerrou as atividades em "_cp + MesBarraAnoDe(consulta.Inteiro(6)) +
              " e tem " + n + " depois do encerramento.",
          "Exclua os movimentos depois do encerramento em "_cp +
              std::string(kMenuMovimentos) + ".",
          DestinoPendencia::Movimento));
    else if (consulta.Inteiro(4) == 0)
      itens.push_back(DoEstabelecimento(
          consulta,
          "Sem o estoque do primeiro dia no mês, com "_cp + n +
              ": os movimentos ficariam fora do arquivo.",
          "Cadastre o estoque do primeiro dia do estabelecimento" + onde));
    else if (consulta.Inteiro(5) < 0)
      itens.push_back(DoEstabelecimento(
          consulta,
          "O número de empregados no primeiro dia não foi "_cp
          "informado.",
          "Informe e confirme o primeiro dia do estabelecimento" + onde));
  }
  return itens;
}

// Scans the month's movements first and then the corrections declared in it, each in NUMREG order.
// A deactivated CBO is checked before the not-permitted list, so a code found in both only gets
// the replacement message. Rows whose CBO passes both checks are skipped. Every item is an Aviso.
std::vector<Pendencia> PendenciasDosCbo(Banco& banco,
                                        const Referencias& referencias,
                                        std::int64_t competencia) {
  std::vector<Pendencia> itens;
  const struct {
    const char* consulta;
    DestinoPendencia destino;
    const char* menu;
  } kOrigens[] = {
      {"SELECT TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, Cbo2000 FROM "
       "QUVMOVCAD WHERE COMPETENCIA = ?1 ORDER BY NUMREG",
       DestinoPendencia::Movimento, kMenuMovimentos},
      {"SELECT TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, Cbo2000 FROM "
       "QUVCADACERTO WHERE COMPTDECL = ?1 ORDER BY NUMREG",
       DestinoPendencia::Acerto, kMenuAcertos}};
  for (const auto& origem : kOrigens) {
    Comando consulta(banco, origem.consulta);
    consulta.Liga(1, competencia);
    while (consulta.Proxima()) {
      const std::string cbo = Apara(Utf8ParaCp1252(consulta.Texto(3)));
      std::string descricao;
      // Starts as the shared " em <menu>." ending; each branch puts its instruction in front of
      // it.
      std::string acao = " em " + std::string(origem.menu) + ".";
      if (const std::string_view* atual = referencias.CBOAtual(cbo)) {
        descricao = "O CBO " + cbo + " foi desativado.";
        acao = "Troque-o pelo CBO " + std::string(*atual) + acao;
      } else if (referencias.Busca(TabelaCodigo::CboNaoPermitido, cbo)) {
        descricao = "O CBO " + cbo + " não é permitido no DOVRA."_cp;
        acao = "Informe outro CBO" + acao;
      } else {
        continue;
      }
      Pendencia p;
      p.gravidade = GravidadePendencia::Aviso;
      p.destino = origem.destino;
      p.tipo = Utf8ParaCp1252(consulta.Texto(0));
      p.identificador = Utf8ParaCp1252(consulta.Texto(1));
      p.pis = Utf8ParaCp1252(consulta.Texto(2));
      // E.g. "O CBO X foi desativado. PIS/PASEP " followed by FormataPIS of the stored PIS and a
      // final period.
      p.descricao = descricao + " PIS/PASEP " + FormataPIS(p.pis) + ".";
      p.acao = std::move(acao);
      itens.push_back(std::move(p));
    }
  }
  return itens;
}

// These items set neither tipo nor identificador, only gravidade, destino, descricao and acao.
std::vector<Pendencia> PendenciasDosParametros(
    Banco& banco, const ParametrosSistema& parametros) {
  std::vector<Pendencia> itens;
  auto parametro = [&](GravidadePendencia gravidade, std::string descricao,
                       std::string acao) {
    Pendencia p;
    p.gravidade = gravidade;
    p.destino = DestinoPendencia::Parametros;
    p.descricao = std::move(descricao);
    p.acao = std::move(acao);
    itens.push_back(std::move(p));
  };
  const std::string onde = std::string(" em ") + kMenuParametros + ".";
  // A value that Apara leaves empty counts as not informed and blocks generation (Impede).
  if (Apara(parametros.Competencia).empty())
    parametro(GravidadePendencia::Impede,
              "A competência em vigor não foi informada."_cp,
              "Informe a competência"_cp + onde);
  if (Apara(parametros.SalarioMinimo).empty())
    parametro(GravidadePendencia::Impede,
              "O salário mínimo não foi informado."_cp,
              "Informe o salário mínimo"_cp + onde);
  // Reads GerouArquivo from the first row of QuvD00. No row or a NULL value gives 0, so no item. A
  // nonzero value only warns (Aviso), so the file can still be generated again.
  if (banco.Escalar("SELECT GerouArquivo FROM QuvD00 LIMIT 1").value_or(0) != 0)
    parametro(GravidadePendencia::Aviso,
              "O arquivo DOVRA desta competência já foi gerado."_cp,
              "Gere-o de novo só para substituir o anterior, e imprima o "_cp
              "recibo de geração ao gravá-lo."_cp);
  return itens;
}

}  // namespace quv
