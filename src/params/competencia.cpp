/*
 * Guards the month a register opens, measured against the parameters' month in force and previous
 * month. LiberaCompetencia probes QUVESTABESTQ through ExisteCompetencia and calls
 * TrocaCompetencia when the month has no rows. TrocaCompetencia reads the latest stored month and
 * writes the carried stock rows inside one transaction.
 */
#include "params/competencia.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/consultas.h"
#include "data/sequencia.h"

namespace quv {

namespace {

const char* const kErroTroca =
    "Erro na geração de registros na troca de competência!"_cp;

std::string MensagemMesAntigo(const std::string& competencia,
                              TipoCadastro tipo) {
  // Acerto callers are told to pass the month in force as the parameter; the other callers are
  // pointed to the Acerto module.
  if (tipo == TipoCadastro::Acerto)
    return "Para cadastrar movimentações de competências "_cp
           "anteriores é necessário que seja informada como "_cp
           "parâmetro a competência em vigor."_cp;
  return "Para cadastrar movimentação da competência "_cp +
         MesBarraAno(competencia) +
         ", utilize o Módulo Acerto no Menu Principal.\r"_cp
         "Este Módulo somente é liberado para a movimentação "_cp
         "da competência em vigor."_cp;
}

// The stock of every establishment of month `origem`, carried into `destino`.
void GeraRegistrosEstoque(Banco& banco, int origem, int destino) {
  for (const auto& linha : qryRegsEstq(banco, origem)) {
    // Final stock is initial plus admissions minus dismissals: 10 + 3 − 2 = 13 becomes the new
    // month's initial stock, with the two totals zero.
    std::int64_t estoque = std::get<std::int64_t>(linha.at("ESTOQUEINICIAL")) +
                           std::get<std::int64_t>(linha.at("TOTALADM")) -
                           std::get<std::int64_t>(linha.at("TOTALDESL"));
    // Each carried row takes a fresh number from ProximoNumReg for QUVESTABESTQ.
    qryGeraRegsEstq(banco, ProximoNumReg(banco, "QUVESTABESTQ"), destino,
                    std::get<std::string>(linha.at("TIPOIDENTIFICADOR")),
                    std::get<std::string>(linha.at("IDENTIFICADOR")), estoque,
                    0, 0);
  }
}

}  // namespace

bool LiberaCompetencia(Banco& banco, const ParametrosSistema& parametros,
                       const std::string& competencia, TipoCadastro tipo,
                       Interacao& interacao) {
  // A month at or after the one in force opens at once when it has rows, and is created otherwise.
  if (competencia >= parametros.CompetenciaVigente) {
    if (ExisteCompetencia(banco, competencia, OperadorCompetencia::Igual))
      return true;
    return TrocaCompetencia(banco, competencia, interacao);
  }
  // Of the earlier months, only the previous one may be opened.
  if (competencia != parametros.CompetenciaAnterior) {
    interacao.Mensagem(TipoMensagem::Informacao,
                       MensagemMesAntigo(competencia, tipo));
    return false;
  }
  // With no rows from the previous month on, it is created. With rows in it but none later, it
  // opens. Rows in a later month block it.
  if (!ExisteCompetencia(banco, competencia, OperadorCompetencia::MaiorOuIgual))
    return TrocaCompetencia(banco, competencia, interacao);
  if (!ExisteCompetencia(banco, competencia, OperadorCompetencia::Maior))
    return true;
  interacao.Mensagem(TipoMensagem::Informacao,
                     "Já existe movimentação cadastrada em uma "_cp
                     "competência posterior a "_cp +
                         MesBarraAno(competencia) + ".");
  return false;
}

bool ExisteCompetencia(Banco& banco, const std::string& competencia,
                       OperadorCompetencia operador) {
  const char* sql = nullptr;
  switch (operador) {
    case OperadorCompetencia::Igual:
      sql = "SELECT COMPETENCIA FROM QUVESTABESTQ WHERE COMPETENCIA = ?";
      break;
    case OperadorCompetencia::MaiorOuIgual:
      sql = "SELECT COMPETENCIA FROM QUVESTABESTQ WHERE COMPETENCIA >= ?";
      break;
    case OperadorCompetencia::Maior:
      sql = "SELECT COMPETENCIA FROM QUVESTABESTQ WHERE COMPETENCIA > ?";
      break;
  }
  try {
    Comando consulta(banco, std::string(sql) + " LIMIT 1");
    // The "aaaamm" text is bound as a whole number. LIMIT 1 stops at the first match, and Proxima
    // answers whether one came.
    consulta.Liga(1, static_cast<std::int64_t>(NumeroOuMenosUm(competencia)));
    return consulta.Proxima();
  } catch (const ErroBanco&) {
    // A failed query reads as no row. LiberaCompetencia may then go on to TrocaCompetencia.
    return false;
  }
}

bool TrocaCompetencia(Banco& banco, const std::string& competencia,
                      Interacao& interacao) {
  try {
    Transacao transacao(banco);
    // With no stored month nothing is carried, and the change still answers true.
    if (auto ultima = qryMaxComp(banco))
      GeraRegistrosEstoque(banco, *ultima,
                           static_cast<int>(NumeroOuMenosUm(competencia)));
    // Confirma comes last, so an exception from any insert skips it and the transaction is not
    // confirmed.
    transacao.Confirma();
  } catch (const ErroBanco&) {
    interacao.Mensagem(TipoMensagem::Erro, kErroTroca);
    return false;
  }
  return true;
}

}  // namespace quv
