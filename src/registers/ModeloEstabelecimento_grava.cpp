/*
 * Covers the record-level commands of the establishment register. "&Gravar" runs the first-day
 * question during a change, then every check, then writes the register row, the month's stock row,
 * the recount and the declarant's data in one transaction, and resets. "&Alterar" remembers the
 * CNAE and first day that later checks compare against. "&Excluir" refuses an establishment with
 * movements or corrections, and otherwise deletes its rows in one transaction. `Reinicia` clears
 * every field and flag back to the identification state.
 */
#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/sequencia.h"
#include "data/totais_estabelecimento.h"
#include "registers/ModeloEstabelecimento.h"

// "&Gravar", "&Alterar", "&Excluir", "&Cancelar" and the reset of the
// establishment register.

namespace quv {

namespace {

using C = CampoEstab;
namespace ce = componente_estab;

}  // namespace

Aceite ModeloEstabelecimento::Grava() {
  bool alterando = estado_ == EstadoEstab::Alteracao;
  // Cleared before anything else, so that after any press of "&Gravar", even a refused one, `Sai`
  // goes back to moving the focus to the next field.
  modoAlteracao_ = false;
  // A refusal with no field means nothing was done.
  if (!DadosEditaveis()) return Recusa{};
  if (alterando)
    if (Aceite aceite = ConfirmaPrimeiroDia(); !aceite) return aceite;
  if (Aceite aceite = criticas_.ValidaTudo({totalAdm_, totalDesl_}); !aceite)
    return aceite;
  if (!GravaBase()) return Recusa{};
  Reinicia();
  return {};
}

// The first day is kept by the program from month to month: changing it
// is asked; No puts the earlier number back.
Aceite ModeloEstabelecimento::ConfirmaPrimeiroDia() {
  // Compares trimmed texts, so a change in padding alone is not asked about.
  if (Apara(Texto(C::edprimeirodia)) == Apara(primeiroDiaLembrado_)) return {};
  if (interacao_.Pergunta("A informação do PRIMEIRO DIA é controlada pelo "_cp
                          "aplicativo.\rDeseja realmente alterá-la?"_cp))
    return {};
  // The remembered number is restored, and the refusal names the field so the focus can return to
  // it.
  Campo(C::edprimeirodia) = primeiroDiaLembrado_;
  return Recusa{NomeCampo(C::edprimeirodia)};
}

bool ModeloEstabelecimento::GravaBase() {
  // Field texts are trimmed and converted from Windows-1252 to UTF-8 before they reach the
  // database.
  auto u = [&](C campo) { return Valor{Cp1252ParaUtf8(Apara(Texto(campo)))}; };
  std::int64_t primeiroDia = NumeroOuMenosUm(Texto(C::edprimeirodia));
  try {
    Transacao transacao(banco_);
    // A register row that was never stored gets the next NUMREG; a known one is updated in place.
    if (numRegCadastro_ == 0) {
      banco_.Executa(
          "INSERT INTO QUVESTABCAD (RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF, "
          "DDD, TELEFONE, EMAIL, CNAE, MICROEMPRESA, NUMREG, "
          "TIPOIDENTIFICADOR, IDENTIFICADOR) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {u(C::edrazaosocial), u(C::edendereco), u(C::edbairro), u(C::medcep),
           u(C::meduf), u(C::medDDD), u(C::medtelefone), u(C::edemail),
           u(C::dbeCNAE), u(C::rgpPorte), ProximoNumReg(banco_, "QUVESTABCAD"),
           tipo_, identificador_});
    } else {
      banco_.Executa(
          "UPDATE QUVESTABCAD SET RAZAOSOCIAL = ?, ENDERECO = ?, BAIRRO = ?, "
          "CEP = ?, UF = ?, DDD = ?, TELEFONE = ?, EMAIL = ?, CNAE = ?, "
          "MICROEMPRESA = ?, TIPOIDENTIFICADOR = ?, IDENTIFICADOR = ? "
          "WHERE NUMREG = ?",
          {u(C::edrazaosocial), u(C::edendereco), u(C::edbairro), u(C::medcep),
           u(C::meduf), u(C::medDDD), u(C::medtelefone), u(C::edemail),
           u(C::dbeCNAE), u(C::rgpPorte), tipo_, identificador_,
           numRegCadastro_});
    }
    // A new NUMREG is drawn on every save and overwrites the one of an existing stock row.
    std::int64_t numRegEstoque = ProximoNumReg(banco_, "QUVESTABESTQ");
    // The same values serve both statements, so the order of this vector must match the
    // placeholders of both the UPDATE and the INSERT.
    std::vector<Valor> estoque = {numRegEstoque,
                                  primeiroDia,
                                  primeiraDecla_,
                                  alteracaoPendente_,
                                  std::int64_t{competencia_},
                                  tipo_,
                                  identificador_};
    banco_.Executa(
        "UPDATE QUVESTABESTQ SET NUMREG = ?, ESTOQUEINICIAL = ?, "
        "PRIMEIRADECLA = ?, ALTERACAO = ? WHERE COMPETENCIA = ? AND "
        "TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ?",
        estoque);
    // No stock row exists yet for this month, so one is created with totals of zero for the
    // recount below to fill.
    if (banco_.LinhasAlteradas() == 0)
      banco_.Executa(
          "INSERT INTO QUVESTABESTQ (NUMREG, ESTOQUEINICIAL, PRIMEIRADECLA, "
          "ALTERACAO, COMPETENCIA, TIPOIDENTIFICADOR, IDENTIFICADOR, "
          "TOTALADM, TOTALDESL) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)",
          estoque);
    RecontaTotaisEstab(banco_, competencia_, tipo_, identificador_);
    // No WHERE clause is used, so every row of QuvD00 takes the declarant's name, address, CEP and
    // UF.
    if (declarante_)
      banco_.Executa(
          "UPDATE QuvD00 SET RazaoSoc = ?, Endereco = ?, Cep = ?, Uf = ?",
          {u(C::edrazaosocial), u(C::edendereco), u(C::medcep), u(C::meduf)});
    transacao.Confirma();
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro,
                        "Erro na gravação do estabelecimento. Nada foi "_cp
                        "gravado; tente gravar de novo."_cp);
    return false;
  }
  return true;
}

void ModeloEstabelecimento::Altera() {
  if (estado_ != EstadoEstab::Consulta) return;
  estado_ = EstadoEstab::Alteracao;
  // These copies are what `CriticaCnae` and `ConfirmaPrimeiroDia` compare the edited values
  // against.
  cnaeLembrado_ = Texto(C::dbeCNAE);
  primeiroDiaLembrado_ = Texto(C::edprimeirodia);
  // An establishment stored as closing keeps "3"; any other is declared as changed.
  alteracaoPendente_ = alteracaoArmazenada_ == "3" ? "3" : "2";
  modoAlteracao_ = true;
  // Counts the company name as entered, so "&Gravar" can be enabled without revisiting that field.
  visitado_ = true;
  foco_ = NomeCampo(C::edrazaosocial);
}

// Movements of the month (counted or stored in the totals) or corrections
// of any month keep an establishment.
bool ModeloEstabelecimento::TemMovimentos() {
  std::vector<Valor> chave = {std::int64_t{competencia_}, tipo_,
                              identificador_};
  auto conta = [&](const char* sql, const std::vector<Valor>& valores) {
    return banco_.Escalar(sql, valores).value_or(0) > 0;
  };
  // With no stock row the COALESCE gives 0+0, which is not a movement. Corrections are counted for
  // every month, since that query ignores the competência.
  return conta(
             "SELECT COALESCE(MAX(TOTALADM), 0) + COALESCE(MAX(TOTALDESL), 0) "
             "FROM QUVESTABESTQ WHERE COMPETENCIA = ? AND "
             "TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ?",
             chave) ||
         conta(
             "SELECT COUNT(*) FROM QUVMOVCAD WHERE COMPETENCIA = ? AND "
             "TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ?",
             chave) ||
         conta(
             "SELECT COUNT(*) FROM QUVCADACERTO WHERE TIPOIDENTIFICADOR = ? "
             "AND IDENTIFICADOR = ?",
             {tipo_, identificador_});
}

bool ModeloEstabelecimento::Exclui() {
  modoAlteracao_ = false;
  if (estado_ != EstadoEstab::Consulta) return false;
  // Database errors from the movement count are caught here too, and they show the deletion error.
  try {
    if (TemMovimentos()) {
      interacao_.Mensagem(TipoMensagem::Erro,
                          "Exclusão inválida. Já foram incluídas "_cp
                          "movimentações\rpara este estabelecimento."_cp);
      return false;
    }
    if (!interacao_.Pergunta("Confirma exclusão?"_cp)) return false;
    Transacao transacao(banco_);
    // The register row is deleted whatever the month, while only this month's stock row goes.
    banco_.Executa(
        "DELETE FROM QUVESTABCAD WHERE TIPOIDENTIFICADOR = ? AND "
        "IDENTIFICADOR = ?",
        {tipo_, identificador_});
    banco_.Executa(
        "DELETE FROM QUVESTABESTQ WHERE COMPETENCIA = ? AND "
        "TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ?",
        {std::int64_t{competencia_}, tipo_, identificador_});
    transacao.Confirma();
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro,
                        "Erro na exclusão do estabelecimento. Nada foi "_cp
                        "excluído; tente de novo."_cp);
    return false;
  }
  Reinicia();
  return true;
}

bool ModeloEstabelecimento::Cancela() {
  // Nothing happens, and there is no reset, while identifying or when no field has actually
  // changed.
  if (estado_ == EstadoEstab::Identificacao || !alterado_) return false;
  if (!interacao_.Pergunta("Deseja realmente cancelar a operação ?"_cp))
    return false;
  Reinicia();
  return true;
}

// The reset also forgets the CNAE remembered at "&Alterar", so a new
// establishment is never compared with another one's activity.
void ModeloEstabelecimento::Reinicia() {
  estado_ = EstadoEstab::Identificacao;
  modoAlteracao_ = alterado_ = visitado_ = declarante_ = false;
  mostraTotais_ = consultaEstab_ = false;
  textos_.Limpa();
  identificador_.clear();
  numRegCadastro_ = totalAdm_ = totalDesl_ = 0;
  alteracaoArmazenada_.clear();
  alteracaoPendente_ = "1";
  primeiraDecla_ = "2";
  encerra_.reset();
  cnaeLembrado_.clear();
  primeiroDiaLembrado_.clear();
  // After a reset the identifier is the field to type next.
  foco_ = NomeCampo(C::medidentificador);
}

}  // namespace quv
