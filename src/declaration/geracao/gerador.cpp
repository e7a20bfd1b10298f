/*
 * Builds the lines of a DOVRA or ACERTO file for one competência. Record A comes first, then each
 * written establishment's record B, followed by its records C (movements) and records X
 * (corrections) as the file type requires. The Geracao value carries the output, the counts and
 * the refusal state through every helper. Each helper returns false at the first refusal, leaving
 * the message, the establishment then in `corrente` and any refused PIS for GeraArquivo to report.
 * On success, GeraArquivo writes the totals into record A and has the lines sorted and renumbered.
 */
#include "declaration/geracao/gerador.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/declarante.h"
#include "declaration/geracao/gerador_registros.h"
#include "declaration/geracao/textos_geracao.h"
#include "declaration/layout/layout.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

using Chave = ChaveEstabelecimento;

const char* const kCancelada = "A geração do arquivo será CANCELADA."_cp;

// The generation in progress: the lines, the counts and the refusal.
struct Geracao {
  Banco& banco;
  const OpcoesGeracao& opcoes;
  std::vector<std::string>& linhas;
  // The competência as the number AAAAMM, produced by AnoMes, for binding in every query.
  std::int64_t competencia;  // AAAAMM
  long estabelecimentos = 0;
  long movimentos = 0;
  std::string recusa{};
  // Set before each establishment is checked, so a refusal names the establishment being written.
  // It is cleared on success.
  std::optional<Chave> corrente{};  // the establishment being written
  std::string pisRecusado{};

  bool Deixado(const Chave& chave) const {
    return opcoes.deixados.count(chave) > 0;
  }

  // A record carrying a refusal is not added. Its message replaces any earlier one, and generation
  // stops.
  bool Acrescenta(RegistroGerado registro) {
    if (!registro.recusa.empty()) {
      recusa = std::move(registro.recusa);
      return false;
    }
    linhas.push_back(std::move(registro.linha));
    return true;
  }
};

std::string SelecaoEstabelecimentos(const std::string& condicao) {
  return std::string("SELECT ") + kColunasEstabelecimento +
         " FROM QUVESTABCAD C JOIN QUVESTABESTQ E ON E.COMPETENCIA = ?1 AND "
         "E.TIPOIDENTIFICADOR = C.TIPOIDENTIFICADOR AND E.IDENTIFICADOR = "
         "C.IDENTIFICADOR " +
         condicao;
}

// The refusal of a closing establishment whose last day is not zero.
std::string RecusaEncerramento(const EstabelecimentoGerado& e) {
  return "O estabelecimento\r" + Apara(e.razaoSocial) + "\r" +
         NomeEstabelecimento(e.tipo, e.identificador) +
         "\rpossui o último dia diferente de zero.\rEncerramento de "_cp
         "Atividades não permitido.\r"_cp +
         kCancelada;
}

// An establishment belongs in a DOVRA file when it had admissions or dismissals, is on its first
// declaration ("1"), or has an alteracao other than "1".
bool Declarado(const EstabelecimentoGerado& e) {
  return e.totalAdmissoes > 0 || e.totalDesligamentos > 0 ||
         e.primeiraDeclaracao == "1" || e.alteracao != "1";
}

// Record B of the establishment, after the closing check.
bool AcrescentaB(Geracao& g, const EstabelecimentoGerado& e) {
  g.corrente = Chave{e.tipo, e.identificador};
  // A closing establishment (alteracao "3") with a nonzero final stock is refused, but only when
  // the options ask for the check. OpcoesRelatorio turns the check off.
  if (e.alteracao == "3" && e.estoqueFinal != 0 &&
      g.opcoes.verificaEncerramento) {
    g.recusa = RecusaEncerramento(e);
    return false;
  }
  if (!g.Acrescenta(MontaRegistroBGerado(e))) return false;
  ++g.estabelecimentos;
  return true;
}

// Records C or X of the rows the statement selects.
bool AcrescentaMovimentos(Geracao& g, Comando& consulta, bool acerto) {
  // Stops at the first refused row. Column 2 of that row is kept as the refused PIS.
  while (consulta.Proxima()) {
    if (!g.Acrescenta(
            MontaMovimentoGerado(consulta, acerto, g.opcoes.exigeCBO))) {
      g.pisRecusado = Utf8ParaCp1252(consulta.Texto(2));
      return false;
    }
    ++g.movimentos;
  }
  return true;
}

// The records C of one establishment, or the refusal of one of its
// movements (the CBO guard, a value too long), told only when the
// establishment is declared.
struct RegistrosC {
  std::vector<std::string> linhas;
  std::string recusa;
  std::string pisRecusado;
};
using MovimentosPorEstabelecimento = std::map<Chave, RegistrosC>;

// Records C of every movement of the competência, by establishment: one
// pass over the table in its stored order, which reads far fewer pages
// than one index walk per establishment.
MovimentosPorEstabelecimento MontaMovimentos(Geracao& g) {
  MovimentosPorEstabelecimento grupos;
  Comando consulta(g.banco, std::string("SELECT ") + kColunasMovimento +
                                " FROM QUVMOVCAD WHERE +COMPETENCIA = ?1");
  consulta.Liga(1, g.competencia);
  while (consulta.Proxima()) {
    RegistrosC& grupo = grupos[{Utf8ParaCp1252(consulta.Texto(0)),
                                Utf8ParaCp1252(consulta.Texto(1))}];
    // After one movement of an establishment is refused, its later rows are skipped. The group
    // keeps only the first refusal.
    if (!grupo.recusa.empty()) continue;
    RegistroGerado registro =
        MontaMovimentoGerado(consulta, false, g.opcoes.exigeCBO);
    if (registro.recusa.empty())
      grupo.linhas.push_back(std::move(registro.linha));
    else {
      grupo.recusa = std::move(registro.recusa);
      grupo.pisRecusado = Utf8ParaCp1252(consulta.Texto(2));
    }
  }
  return grupos;
}

// The establishment's records C, taken out of `grupos`; false after a
// refusal.
bool AcrescentaC(Geracao& g, MovimentosPorEstabelecimento& grupos,
                 const EstabelecimentoGerado& e) {
  // An establishment with no movements has no group and adds nothing. Groups of establishments
  // never written stay in the map unused.
  auto grupo = grupos.find({e.tipo, e.identificador});
  if (grupo == grupos.end()) return true;
  if (!grupo->second.recusa.empty()) {
    g.recusa = std::move(grupo->second.recusa);
    g.pisRecusado = std::move(grupo->second.pisRecusado);
    return false;
  }
  // The group's lines are moved into the output and the group is erased, so each establishment's
  // records C are added at most once.
  g.movimentos += static_cast<long>(grupo->second.linhas.size());
  for (std::string& linha : grupo->second.linhas)
    g.linhas.push_back(std::move(linha));
  grupos.erase(grupo);
  return true;
}

// The corrections declared in the competência for the establishment.
bool AcrescentaX(Geracao& g, const Chave& chave) {
  g.corrente = chave;
  // All three parameters are rebound on every call, so the same statement text serves each
  // establishment.
  Comando& consulta = g.banco.Preparado(
      std::string("SELECT ") + kColunasAcerto +
      " FROM QUVCADACERTO WHERE COMPTDECL = ?1 AND TIPOIDENTIFICADOR = ?2 AND "
      "IDENTIFICADOR = ?3");
  consulta.Liga(1, g.competencia)
      .Liga(2, Cp1252ParaUtf8(chave.first))
      .Liga(3, Cp1252ParaUtf8(chave.second));
  return AcrescentaMovimentos(g, consulta, true);
}

// The establishments with corrections declared in the competência.
std::set<Chave> ChavesComAcertos(const Geracao& g) {
  Comando consulta(g.banco,
                   "SELECT DISTINCT TIPOIDENTIFICADOR, IDENTIFICADOR FROM "
                   "QUVCADACERTO WHERE COMPTDECL = ?1");
  consulta.Liga(1, g.competencia);
  std::set<Chave> chaves;
  while (consulta.Proxima()) {
    Chave chave{Utf8ParaCp1252(consulta.Texto(0)),
                Utf8ParaCp1252(consulta.Texto(1))};
    // Left-out establishments are dropped here, so neither DOVRA nor ACERTO generation writes
    // their corrections. The set keeps the keys in type and identifier order.
    if (!g.Deixado(chave)) chaves.insert(std::move(chave));
  }
  return chaves;
}

// Checks whether the competência has any movement row, stopping at the first one found.
bool ExisteMovimento(Banco& banco, std::int64_t competencia) {
  Comando consulta(banco,
                   "SELECT 1 FROM QUVMOVCAD WHERE COMPETENCIA = ?1 "
                   "LIMIT 1");
  consulta.Liga(1, competencia);
  return consulta.Proxima();
}

// The establishment and its stock row; nullopt when either is missing.
std::optional<EstabelecimentoGerado> LeEstabelecimento(Geracao& g,
                                                       const Chave& chave) {
  Comando& consulta = g.banco.Preparado(SelecaoEstabelecimentos(
      "WHERE C.TIPOIDENTIFICADOR = ?2 AND C.IDENTIFICADOR = ?3 LIMIT 1"));
  consulta.Liga(1, g.competencia)
      .Liga(2, Cp1252ParaUtf8(chave.first))
      .Liga(3, Cp1252ParaUtf8(chave.second));
  if (!consulta.Proxima()) return std::nullopt;
  return EstabelecimentoDaConsulta(consulta);
}

// Corrections of an establishment the loop did not declare: declared with
// its stock row, refused without one.
bool AcrescentaAcertosSemMovimento(Geracao& g, const std::set<Chave>& chaves) {
  // Only keys the establishment loop did not erase reach this function. Because the lookup uses
  // the same join, a key missing from it is refused here.
  for (const Chave& chave : chaves) {
    g.corrente = chave;
    auto estab = LeEstabelecimento(g, chave);
    if (!estab) {
      g.recusa = "Existem acertos do estabelecimento "_cp +
                 NomeEstabelecimento(chave.first, chave.second) +
                 "\rque não está cadastrado na competência em vigor.\r"_cp
                 "Cadastre o estabelecimento ou exclua os acertos.\r"_cp +
                 kCancelada;
      return false;
    }
    if (!AcrescentaB(g, *estab) || !AcrescentaX(g, chave)) return false;
  }
  return true;
}

bool GeraDovra(Geracao& g) {
  std::set<Chave> acertos = ChavesComAcertos(g);
  // Corrections are appended only when some exist and the options allow it.
  bool anexa = !acertos.empty() && g.opcoes.acertos != AcertosDovra::NaoAnexa;
  // With AnexaConfirmado, a month that has corrections but no movements is refused, since the file
  // should then be an ACERTO file.
  if (anexa && g.opcoes.acertos == AcertosDovra::AnexaConfirmado &&
      !ExisteMovimento(g.banco, g.competencia)) {
    g.recusa =
        "Só foi encontrada movimentação de ACERTO.\rÉ necessário que seja "_cp
        "gerado um arquivo de ACERTO e não DOVRA.\rGeração do Arquivo "_cp
        "CANCELADA.";
    return false;
  }
  MovimentosPorEstabelecimento registrosC = MontaMovimentos(g);
  Comando consulta(g.banco, SelecaoEstabelecimentos("ORDER BY C.NUMREG"));
  consulta.Liga(1, g.competencia);
  while (consulta.Proxima()) {
    EstabelecimentoGerado e = EstabelecimentoDaConsulta(consulta);
    Chave chave{e.tipo, e.identificador};
    bool temAcertos = anexa && acertos.count(chave) > 0;
    // An undeclared establishment is still written when it has corrections to append. A left-out
    // one is never written.
    if ((!Declarado(e) && !temAcertos) || g.Deixado(chave)) continue;
    if (!AcrescentaB(g, e) || !AcrescentaC(g, registrosC, e)) return false;
    if (temAcertos) {
      if (!AcrescentaX(g, chave)) return false;
      // Erasing the written key leaves in `acertos` only the establishments the loop never
      // reached, for AcrescentaAcertosSemMovimento.
      acertos.erase(chave);
    }
  }
  return !anexa || AcrescentaAcertosSemMovimento(g, acertos);
}

// Corrections whose establishment or stock row is missing name the table
// and the establishment.
std::string RecusaAcesso(Banco& banco, const Chave& chave) {
  Comando consulta(banco,
                   "SELECT 1 FROM QUVESTABCAD WHERE TIPOIDENTIFICADOR = ?1 "
                   "AND IDENTIFICADOR = ?2");
  consulta.Liga(1, Cp1252ParaUtf8(chave.first))
      .Liga(2, Cp1252ParaUtf8(chave.second));
  // If the register row exists, the stock table is named. Otherwise the register table is named.
  const char* tabela = consulta.Proxima() ? "QUVESTABESTOQ" : "QUVESTABCAD";
  return std::string("Problemas no acesso a tabela: ") + tabela +
         ".\rContate o Administrador\r" +
         NomeEstabelecimento(chave.first, chave.second);
}

// Without corrections declared in the month there is nothing to correct:
// changed establishments go into an ACERTO file only beside corrections.
bool GeraAcerto(Geracao& g) {
  std::set<Chave> acertos = ChavesComAcertos(g);
  // With no corrections, only record A remains, and GeraArquivo then refuses the file with
  // kNenhumRegistro.
  if (acertos.empty()) return true;
  for (const Chave& chave : acertos) {
    g.corrente = chave;
    auto estab = LeEstabelecimento(g, chave);
    if (!estab) {
      g.recusa = RecusaAcesso(g.banco, chave);
      return false;
    }
    if (!AcrescentaB(g, *estab) || !AcrescentaX(g, chave)) return false;
  }
  // Establishments whose data changed or that close, without corrections.
  Comando consulta(
      g.banco,
      SelecaoEstabelecimentos(
          "WHERE E.ALTERACAO <> '1' AND NOT EXISTS (SELECT 1 FROM "
          "QUVCADACERTO A WHERE A.COMPTDECL = ?1 AND A.TIPOIDENTIFICADOR = "
          "C.TIPOIDENTIFICADOR AND A.IDENTIFICADOR = C.IDENTIFICADOR) ORDER "
          "BY C.NUMREG"));
  consulta.Liga(1, g.competencia);
  while (consulta.Proxima()) {
    EstabelecimentoGerado e = EstabelecimentoDaConsulta(consulta);
    // These establishments get only a record B, with no records X.
    if (!g.Deixado({e.tipo, e.identificador}) && !AcrescentaB(g, e))
      return false;
  }
  return true;
}

// For example, "032004" becomes "2004" + "03", which NumeroOuMenosUm turns into 200403.
std::int64_t AnoMes(const std::string& competenciaMesAno) {
  return static_cast<std::int64_t>(NumeroOuMenosUm(
      Trecho(competenciaMesAno, 2, 4) + Trecho(competenciaMesAno, 0, 2)));
}

}  // namespace

// Options for reports: the closing check and the CBO requirement are off.
OpcoesGeracao OpcoesRelatorio(TipoGeracao tipo) {
  OpcoesGeracao opcoes;
  opcoes.tipo = tipo;
  opcoes.verificaEncerramento = false;
  opcoes.exigeCBO = false;
  return opcoes;
}

bool ExistemAcertos(Banco& banco, const std::string& competencia) {
  Comando consulta(banco,
                   "SELECT 1 FROM QUVCADACERTO WHERE COMPTDECL = ?1 LIMIT 1");
  // The competência text is converted with NumeroOuMenosUm before binding. The query stops at the
  // first matching row.
  consulta.Liga(1, static_cast<std::int64_t>(NumeroOuMenosUm(competencia)));
  return consulta.Proxima();
}

ResultadoGeracao GeraArquivo(Banco& banco, const std::string& competenciaMesAno,
                             const OpcoesGeracao& opcoes,
                             std::vector<std::string>& linhas) {
  linhas.clear();
  ResultadoGeracao resultado;
  Geracao g{banco, opcoes, linhas, AnoMes(competenciaMesAno)};
  // Record A is added first, so it is linhas[0] when the totals are written.
  bool montado = g.Acrescenta(
      MontaRegistroAGerado(LeDeclarante(banco), competenciaMesAno));
  if (montado)
    montado = opcoes.tipo == TipoGeracao::Dovra ? GeraDovra(g) : GeraAcerto(g);
  // After success, `corrente` is cleared, so the empty-file and size refusals below name no
  // establishment.
  if (montado) g.corrente.reset();
  // One line means only record A was written.
  if (montado && linhas.size() == 1) {
    g.recusa = kNenhumRegistro;
    resultado.vazio = true;
    montado = false;
  }
  // The file is refused when it would exceed 99,999 lines, record A included.
  if (montado && linhas.size() > 99999) {
    g.recusa =
        "O arquivo teria mais de 99.999 registros.\rDivida a declaração e "_cp
        "gere o arquivo novamente.\r"_cp +
        std::string(kCancelada);
    montado = false;
  }
  // The counts are returned even when the file is refused.
  resultado.estabelecimentos = g.estabelecimentos;
  resultado.movimentos = g.movimentos;
  if (!montado) {
    resultado.mensagem = g.recusa;
    resultado.recusado = g.corrente;
    resultado.pisRecusado = g.pisRecusado;
    return resultado;
  }
  // Totals are written before sorting, while record A is still known to be linhas[0].
  EscreveTotais(linhas[0], g.estabelecimentos, g.movimentos);
  OrdenaRenumera(linhas);
  resultado.gerado = true;
  return resultado;
}

void MarcaArquivoGerado(Banco& banco) {
  // The statement has no WHERE clause, so every row of QuvD00 is marked.
  banco.Executa("UPDATE QuvD00 SET GerouArquivo = 1");
}

}  // namespace quv
