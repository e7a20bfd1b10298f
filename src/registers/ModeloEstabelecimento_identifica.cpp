/*
 * Identifies an establishment typed in the establishment register and puts the window in the
 * matching state. Identifica pads and checks the identifier, then compares it with the declarant.
 * If there is no register row, AbreNovo opens a new record, prefilled from the declarant when they
 * match. If there is a register row, the stock row of competencia_ is read; when it is missing,
 * Reativa asks the user and may insert an empty stock row before the read is retried. The outcome
 * lands in MostraCadastrado or AbreNovo, which set estado_, foco_ and the totals flag, and every
 * query is keyed by tipo_ and identificador_.
 */
#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/consultas.h"
#include "data/declarante.h"
#include "data/sequencia.h"
#include "registers/ModeloEstabelecimento.h"
#include "rules/digitos.h"

// The identification of the establishment typed: a registered one is shown
// (after the reactivation question when it closed in an earlier month), an
// unknown one opens for inclusion.

namespace quv {

namespace {

using C = CampoEstab;
namespace ce = componente_estab;

// Each text column read below goes through this: converted from UTF-8 to Windows-1252, then passed
// through Apara.
std::string W(const std::string& utf8) { return Apara(Utf8ParaCp1252(utf8)); }

}  // namespace

void ModeloEstabelecimento::AtualizaConsultaEstab() {
  // True only while in Identificacao and when QRYESTABCAD returns something for competencia_ and
  // tipo_.
  consultaEstab_ = estado_ == EstadoEstab::Identificacao &&
                   !QRYESTABCAD(banco_, competencia_, tipo_).empty();
}

Aceite ModeloEstabelecimento::EscolheEstabelecimento(
    const std::string& identificador) {
  // A picked identifier of type "2" longer than two characters loses its first two, e.g.
  // "00123456789012" (14) becomes "123456789012" (12), the width Identifica pads CEI to.
  std::string campo = tipo_ == "2" && identificador.size() > 2
                          ? identificador.substr(2)
                          : identificador;
  if (!Define(C::medidentificador, campo)) return Recusa{};
  // The identifier is left toward the corporate-name field, so the answer is whatever leaving that
  // field gives.
  return Sai(C::medidentificador, NomeCampo(C::edrazaosocial));
}

Aceite ModeloEstabelecimento::Identifica() {
  std::string& campo = Campo(C::medidentificador);
  if (!Vazio(campo))
    campo = PreencheEsquerda(Apara(campo), '0', tipo_ == "2" ? 12 : 14);
  // A refused identifier returns before any database read.
  if (Aceite aceite = criticas_.Critica(C::medidentificador, {}); !aceite)
    return aceite;
  identificador_ = Identificador14();
  Declarante declarante = LeDeclarante(banco_);
  // Both the type and the identifier must equal the declarant's.
  declarante_ =
      declarante.tpIdent == tipo_ && declarante.identificador == identificador_;
  consultaEstab_ = false;
  // No register row: the window opens for inclusion and returns accepted, with the focus on the
  // corporate name.
  if (!LeCadastro()) {
    AbreNovo();
    if (declarante_) {
      Campo(C::edrazaosocial) = Apara(declarante.razaoSoc);
      Campo(C::edendereco) = Apara(declarante.endereco);
      Campo(C::medcep) = Apara(declarante.cep);
      Campo(C::meduf) = Apara(declarante.uf);
    }
    foco_ = NomeCampo(C::edrazaosocial);
    return {};
  }
  // With a register row but no stock row for competencia_, the answer of Reativa is returned if
  // refused. Otherwise the read is retried, and it gives an empty refusal if the row is still
  // absent.
  if (!LeEstoque()) {
    if (Aceite aceite = Reativa(); !aceite) return aceite;
    if (!LeEstoque()) return Recusa{};
  }
  MostraCadastrado();
  return {};
}

// Fills the data fields from the register row; false when there is none.
bool ModeloEstabelecimento::LeCadastro() {
  // If several register rows share the key, the lowest NUMREG wins.
  Comando consulta(banco_,
                   "SELECT NUMREG, RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF, "
                   "DDD, TELEFONE, EMAIL, CNAE, MICROEMPRESA "
                   "FROM QUVESTABCAD WHERE TIPOIDENTIFICADOR = ? AND "
                   "IDENTIFICADOR = ? ORDER BY NUMREG LIMIT 1");
  consulta.Liga(1, tipo_).Liga(2, identificador_);
  if (!consulta.Proxima()) return false;
  numRegCadastro_ = consulta.Inteiro(0);
  // This order must match SELECT columns 1 to 10; column 0 is NUMREG, read above.
  const C campos[] = {
      C::edrazaosocial, C::edendereco,  C::edbairro, C::medcep,  C::meduf,
      C::medDDD,        C::medtelefone, C::edemail,  C::dbeCNAE, C::rgpPorte};
  int coluna = 1;
  for (C campo : campos) Campo(campo) = W(consulta.Texto(coluna++));
  return true;
}

// Reads the stock row of the month in force; false when there is none.
bool ModeloEstabelecimento::LeEstoque() {
  // If several stock rows exist for the month, the highest NUMREG wins.
  Comando consulta(banco_,
                   "SELECT ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
                   "ALTERACAO FROM QUVESTABESTQ WHERE COMPETENCIA = ? AND "
                   "TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ? "
                   "ORDER BY NUMREG DESC LIMIT 1");
  consulta.Liga(1, competencia_).Liga(2, tipo_).Liga(3, identificador_);
  if (!consulta.Proxima()) return false;
  Campo(C::edprimeirodia) = std::to_string(consulta.Inteiro(0));
  totalAdm_ = consulta.Inteiro(1);
  totalDesl_ = consulta.Inteiro(2);
  // Any stored value other than "1" becomes "2", so primeiraDecla_ holds only those two.
  primeiraDecla_ = W(consulta.Texto(3)) == "1" ? "1" : "2";
  alteracaoArmazenada_ = W(consulta.Texto(4));
  return true;
}

// An establishment without a stock row in the month closed in an earlier
// one: on Yes it gets a row with no employees, else the window resets.
Aceite ModeloEstabelecimento::Reativa() {
  // The latest competence with any stock row; when there is none, mesAno stays empty and the
  // question shows no month.
  auto ultima = banco_.Escalar(
      "SELECT MAX(COMPETENCIA) FROM QUVESTABESTQ WHERE TIPOIDENTIFICADOR = ? "
      "AND IDENTIFICADOR = ?",
      {tipo_, identificador_});
  std::string mesAno;
  if (ultima) {
    // The AAAAMM value is padded to six digits and rearranged to MM/AAAA.
    std::string aaaamm = NumeroComZeros(*ultima, 6);
    mesAno = aaaamm.substr(4, 2) + "/" + aaaamm.substr(0, 4);
  }
  if (!interacao_.Pergunta("Este estabelecimento encerrou suas\ratividades "
                           "na competência "_cp +
                           mesAno +
                           ".\rDeseja reativar este estabelecimento ?")) {
    // On No the window resets and the refusal carries no field or message.
    Reinicia();
    return Recusa{};
  }
  try {
    Transacao transacao(banco_);
    // The new stock row gets the next NUMREG and zero for all three counts, and it is confirmed
    // only after the insert succeeds.
    qryGeraRegsEstq(banco_, ProximoNumReg(banco_, "QUVESTABESTQ"), competencia_,
                    tipo_, identificador_, 0, 0, 0);
    transacao.Confirma();
  } catch (const ErroBanco&) {
    Reinicia();
    return Recusa{NomeCampo(C::medidentificador), 0,
                  "Não foi possível reativar o estabelecimento. "_cp
                  "Tente de novo."_cp};
  }
  return {};
}

void ModeloEstabelecimento::MostraCadastrado() {
  estado_ = EstadoEstab::Consulta;
  // Stored alteration "3" is the only value that answers true here.
  RespondeEncerra(alteracaoArmazenada_ == "3");
  mostraTotais_ = true;
  foco_ = ce::kBtnAlterar;
}

void ModeloEstabelecimento::AbreNovo() {
  estado_ = EstadoEstab::Novo;
  numRegCadastro_ = 0;
  // Clears every field text except index 0.
  for (std::size_t i = 1; i < kNumCamposEstab; ++i) textos_[i].clear();
  // A new record starts with porte "2", first declaration "2" and no stored alteration.
  Campo(C::rgpPorte) = "2";
  primeiraDecla_ = "2";
  alteracaoArmazenada_.clear();
  totalAdm_ = totalDesl_ = 0;
  mostraTotais_ = false;
  RespondeEncerra(false);
}

}  // namespace quv
