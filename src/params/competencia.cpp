#include "params/competencia.h"

#include "data/consultas.h"
#include "data/sequencia.h"
#include "base/texto.h"

namespace quv {

namespace {

const char kErroTroca[] =
    "Erro na gera\xE7\xE3o de registros na troca de compet\xEAncia!";

std::string MensagemMesAntigo(const std::string& competencia,
                              ModoCompetencia modo) {
  if (modo == ModoCompetencia::Acerto)
    return "Para cadastrar movimenta\xE7\xF5"
           "es de compet\xEAncias "
           "anteriores \xE9 necess\xE1rio que seja informada como "
           "par\xE2metro a compet\xEAncia em vigor.";
  return "Para cadastrar movimenta\xE7\xE3o da compet\xEAncia " +
         MesBarraAno(competencia) +
         ", utilize o M\xF3"
         "dulo Acerto no Menu Principal.\r"
         "Este M\xF3"
         "dulo somente \xE9 liberado para a movimenta\xE7\xE3o "
         "da compet\xEAncia em vigor.";
}

// The stock of every establishment of month `origem`, carried into `destino`.
void GeraRegistrosEstoque(Banco& banco, int origem, int destino) {
  for (const auto& linha : qryRegsEstq(banco, origem)) {
    std::int64_t estoque = std::get<std::int64_t>(linha.at("ESTOQUEINICIAL")) +
                           std::get<std::int64_t>(linha.at("TOTALADM")) -
                           std::get<std::int64_t>(linha.at("TOTALDESL"));
    qryGeraRegsEstq(banco, ProximoNumReg(banco, "QUVESTABESTQ"), destino,
                    std::get<std::string>(linha.at("TIPOIDENTIFICADOR")),
                    std::get<std::string>(linha.at("IDENTIFICADOR")), estoque,
                    0, 0);
  }
}

}  // namespace

bool LiberaCompetencia(Banco& banco, const ParametrosSistema& parametros,
                       const std::string& competencia, ModoCompetencia modo,
                       Interacao& interacao) {
  if (competencia >= parametros.CompetenciaVigente) {
    if (ExisteCompetencia(banco, competencia, OperadorCompetencia::Igual))
      return true;
    return TrocaCompetencia(banco, competencia, interacao);
  }
  if (competencia != parametros.CompetenciaAnterior) {
    interacao.Mensagem(TipoMensagem::Informacao,
                       MensagemMesAntigo(competencia, modo));
    return false;
  }
  if (!ExisteCompetencia(banco, competencia, OperadorCompetencia::MaiorOuIgual))
    return TrocaCompetencia(banco, competencia, interacao);
  if (!ExisteCompetencia(banco, competencia, OperadorCompetencia::Maior))
    return true;
  interacao.Mensagem(TipoMensagem::Informacao,
                     "J\xE1 existe movimenta\xE7\xE3o cadastrada em uma "
                     "compet\xEAncia posterior a " +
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
    consulta.Liga(1, static_cast<std::int64_t>(NumeroOuMenosUm(competencia)));
    return consulta.Proxima();
  } catch (const ErroBanco&) {
    return false;
  }
}

bool TrocaCompetencia(Banco& banco, const std::string& competencia,
                      Interacao& interacao) {
  try {
    Transacao transacao(banco);
    if (auto ultima = qryMaxComp(banco))
      GeraRegistrosEstoque(banco, *ultima,
                           static_cast<int>(NumeroOuMenosUm(competencia)));
    transacao.Confirma();
  } catch (const ErroBanco&) {
    interacao.Mensagem(TipoMensagem::Erro, kErroTroca);
    return false;
  }
  return true;
}

}  // namespace quv
