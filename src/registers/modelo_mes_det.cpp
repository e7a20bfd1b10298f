/*
 * Drives the register window for one establishment and its rows, movements or corrections
 * according to Regras(tipo), without its widgets. The state starts in Identificacao, where the
 * identifier is typed or picked and Identifica reads the establishment. It then moves to Consulta,
 * where AtualizaLista loads the rows, and from there to Inclusao or Alteracao for one row held in
 * campos_. The row checks in criticas_ are built over the same rules, month, interaction and
 * fields. Database errors are caught and reported through interacao_, not thrown. Habilitado and
 * CampoHabilitado derive widget enablement from the state and the field values.
 */
#include "registers/modelo_mes_det.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/sequencia.h"
#include "data/totais_estabelecimento.h"
#include "rules/criticas_comum.h"
#include "rules/digitos.h"
#include "rules/mensagens.h"

namespace quv {

ModeloMesDet::ModeloMesDet(TipoCadastro tipo, Banco& banco,
                           const Referencias& referencias, MesDoCadastro mes,
                           Interacao& interacao)
    : regras_(quv::Regras(tipo)),
      banco_(banco),
      referencias_(referencias),
      mes_(std::move(mes)),
      interacao_(interacao),
      criticas_(regras_, referencias, mes_, interacao, campos_) {}

// --- The establishment.

void ModeloMesDet::EscolheTipo(const std::string& tipo) {
  // Any value other than "2" is taken as "1". Changing the type clears the typed digits and drops
  // the establishment and the list.
  tipo_ = tipo == "2" ? "2" : "1";
  identificadorCampo_.clear();
  EntraIdentificador();
}

bool ModeloMesDet::DefineIdentificador(const std::string& texto) {
  std::string digitos;
  // Mask punctuation (". / - " and space) is dropped, and any other non-digit refuses the whole
  // text with the field unchanged; "12.345.678/0001-90" keeps "12345678000190".
  for (char c : texto) {
    if (EhDigito(c))
      digitos += c;
    else if (c != '.' && c != '/' && c != '-' && c != ' ')
      return false;
  }
  // Type "2" takes at most 12 digits and the other type 14; empty text is accepted and leaves the
  // field empty.
  if (digitos.size() > (tipo_ == "2" ? 12u : 14u)) return false;
  identificadorCampo_ = digitos;
  return true;
}

std::string ModeloMesDet::MascaraIdentificador() const {
  // The two masks have 12 and 14 digit positions, matching the limits in DefineIdentificador.
  return tipo_ == "2" ? "99999.99999-99;0;_" : "99.999.999/9999-99;0;_";
}

// Returning to identification forgets the establishment, the list and the selection, so list
// commands are refused until Identifica succeeds.
void ModeloMesDet::EntraIdentificador() {
  estado_ = EstadoMesDet::Identificacao;
  estab_.reset();
  lista_.clear();
  atual_ = 0;
}

Aceite ModeloMesDet::SaiIdentificador(const std::string& destino) {
  // Moving toward the type buttons, Close, Help or the establishment picker does not trigger
  // identification; any other destination does.
  if (destino == mesdet::kRdbCNPJ || destino == mesdet::kRdbCEI ||
      destino == mesdet::kBtnFechar || destino == mesdet::kBtnAjuda ||
      destino == mesdet::kBtnConsEstab)
    return Recusa{};
  return Identifica();
}

std::string ModeloMesDet::Identificador14() const {
  // The stored form is always 14 characters: "123456789012" becomes "00123456789012".
  return PreencheEsquerda(identificadorCampo_, '0', 14);
}

int ModeloMesDet::CompetenciaEmVigor() const {
  return static_cast<int>(NumeroOuMenosUm(mes_.Competencia));
}

Aceite ModeloMesDet::Identifica() {
  EntraIdentificador();
  // Digits are padded to the type's width so the field shows full length; type "2" with "123"
  // becomes "000000000123", which Identificador14 then widens to 14.
  if (!Vazio(identificadorCampo_))
    identificadorCampo_ =
        PreencheEsquerda(identificadorCampo_, '0', tipo_ == "2" ? 12 : 14);
  identificador_ = Identificador14();
  // A nonzero code from CriticaIdentificacao becomes a refusal on the identifier field, before the
  // database is read.
  if (int erro = CriticaIdentificacao(identificador_, "", tipo_, "", ""))
    return RecusaDoErro(erro, mesdet::kMedIdentificador, referencias_);
  std::optional<EstabelecimentoMes> estab;
  try {
    estab = LeEstabelecimentoMes(banco_, CompetenciaEmVigor(), tipo_,
                                 identificador_);
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
    return Recusa{};
  }
  const char* recusa = nullptr;
  // Either a missing establishment or, under stock control, a missing stock row refuses on the
  // identifier field. Only when neither applies is the establishment kept, the list loaded and
  // focus moved to the grid.
  if (!estab)
    recusa = "Estabelecimento não cadastrado."_cp;
  else if (regras_.controlaEstoque && !estab->temEstoque)
    recusa = "Erro no controle de estoque deste Estabelecimento."_cp;
  if (recusa != nullptr) return Recusa{mesdet::kMedIdentificador, 0, recusa};
  estab_ = std::move(estab);
  AtualizaLista();
  foco_ = mesdet::kGrid;
  return {};
}

std::vector<EstabelecimentoLista> ModeloMesDet::Estabelecimentos() const {
  // Under stock control the picker offers establishments with stock in the competência in force;
  // otherwise it lists them by type alone.
  if (regras_.controlaEstoque)
    return QRYESTABCAD(banco_, CompetenciaEmVigor(), tipo_);
  return qryEstabAcerto(banco_, tipo_);
}

Aceite ModeloMesDet::EscolheEstabelecimento(
    const EstabelecimentoLista& estabelecimento) {
  tipo_ = estabelecimento.tipoIdentificador == "2" ? "2" : "1";
  const std::string& escolhido = estabelecimento.identificador;
  // A type "2" identifier stored with more than 12 characters is cut to its last 12, which
  // DefineIdentificador would accept; Identifica pads it back.
  identificadorCampo_ = tipo_ == "2" && escolhido.size() > 12
                            ? escolhido.substr(escolhido.size() - 12)
                            : escolhido;
  return Identifica();
}

// --- The list.

void ModeloMesDet::AtualizaLista() {
  // Resets to Consulta with a blank row, an empty alternation tally and the first row selected. It
  // then rereads the establishment, whose totals may have changed, and the rows in the current
  // order.
  alterado_ = false;
  NovaLinha();
  estado_ = EstadoMesDet::Consulta;
  alternancia_.clear();
  classeAoAlterar_.clear();
  atual_ = 0;
  try {
    estab_ = LeEstabelecimentoMes(banco_, CompetenciaEmVigor(), tipo_,
                                  identificador_);
    lista_ = ListaMovimentos(banco_, regras_.tipo,
                             {tipo_, identificador_, "", CompetenciaEmVigor()},
                             ordem_);
  } catch (const ErroBanco&) {
    // If either read fails, the list is empty and a message is shown; estab_ keeps whatever was
    // read before the failure.
    lista_.clear();
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
  }
  if (!regras_.controlaEstoque) return;
  // Under stock control each listed row is replayed into alternancia_, so later saves are checked
  // against the admissions and dismissals already stored for each PIS/PASEP.
  for (const LinhaMovimento& linha : lista_)
    ContaAdmDes(tipo_, identificador_, linha[CampoMov::medPISPASEP], false,
                alternancia_, "", linha[CampoMov::medCBO],
                linha[CampoMov::medTipoMov]);
}

void ModeloMesDet::Seleciona(std::size_t linha) {
  // An index past the list is ignored and the selection stays.
  if (linha < lista_.size()) atual_ = linha;
}

void ModeloMesDet::Ordena(ColunaLista coluna) {
  // Sorting is only allowed in Consulta, because reloading discards the row being edited.
  if (estado_ != EstadoMesDet::Consulta) return;
  ordem_.Clica(coluna);
  AtualizaLista();
}

// --- The commands.

void ModeloMesDet::RestauraCampos() {
  // Clears every lock and re-enables PIS/PASEP and the movement type.
  travados_.reset();
  pisHabilitado_ = true;
  tipoMovHabilitado_ = true;
}

void ModeloMesDet::NovaLinha() {
  campos_.Limpa();
  numReg_ = 0;
  RestauraCampos();
}

bool ModeloMesDet::Incluir() {
  if (estado_ != EstadoMesDet::Consulta) return false;
  NovaLinha();
  alterado_ = false;
  estado_ = EstadoMesDet::Inclusao;
  foco_ = NomeCampo(CampoMov::medPISPASEP);
  return true;
}

bool ModeloMesDet::Alterar() {
  if (estado_ != EstadoMesDet::Consulta || atual_ >= lista_.size())
    return false;
  std::optional<LinhaMovimento> linha;
  try {
    // The row is reread by numReg rather than taken from the list, so the editor gets every field.
    // A database error and a row that is no longer there both lead to the error message and a
    // reload.
    linha = LeMovimento(banco_, regras_.tipo, lista_[atual_].numReg);
  } catch (const ErroBanco&) {
  }
  if (!linha) {
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
    AtualizaLista();
    return false;
  }
  NovaLinha();
  campos_ = linha->campos;
  numReg_ = linha->numReg;
  // The class at opening is kept so that ConfereAlternancia can tell whether the save changed it.
  if (regras_.controlaEstoque) classeAoAlterar_ = linha->classe;
  // An admission has no dismissal day; CampoHabilitado also disables that field.
  if (criticas_.Admissao()) Campo(CampoMov::medDiaDesl).clear();
  // A zero PIS/PASEP, where accepted, locks the movement type. PIS/PASEP itself is never editable
  // while altering, so focus goes to CPF.
  if (regras_.aceitaPISZerado && ValorZero(Texto(CampoMov::medPISPASEP)))
    tipoMovHabilitado_ = false;
  pisHabilitado_ = false;
  alterado_ = false;
  estado_ = EstadoMesDet::Alteracao;
  foco_ = NomeCampo(CampoMov::medCPF);
  return true;
}

bool ModeloMesDet::Excluir() {
  if (estado_ != EstadoMesDet::Consulta || atual_ >= lista_.size())
    return false;
  classeAoAlterar_.clear();
  bool excluido = false;
  // A declined confirmation just reloads the list. Deletion and, under stock control, the totals
  // recount share one transaction, which is confirmed only when both succeed. ExcluiMovimento
  // returning false is reported like a database error.
  if (interacao_.Pergunta("Confirma exclusão?"_cp)) {
    try {
      Transacao transacao(banco_);
      if (ExcluiMovimento(banco_, regras_.tipo, lista_[atual_].numReg)) {
        if (regras_.controlaEstoque)
          RecontaTotaisEstab(banco_, CompetenciaEmVigor(), tipo_,
                             identificador_);
        transacao.Confirma();
        excluido = true;
      }
    } catch (const ErroBanco&) {
    }
    if (!excluido) interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
  }
  AtualizaLista();
  return excluido;
}

bool ModeloMesDet::Cancelar() {
  if (!DadosNaFrente()) return false;
  // With unsaved changes the user is asked. Answering No keeps editing and returns focus to the
  // first field of the mode, re-enabling PIS/PASEP for an inclusion. Without changes, or on Yes,
  // the reload discards the row.
  if (alterado_ && !interacao_.Pergunta(
                       "Deseja cancelar a inclusão/alteração de dados?"_cp)) {
    if (estado_ == EstadoMesDet::Inclusao) pisHabilitado_ = true;
    foco_ = NomeCampo(estado_ == EstadoMesDet::Inclusao ? CampoMov::medPISPASEP
                                                        : CampoMov::medCPF);
    return false;
  }
  AtualizaLista();
  return true;
}

Aceite ModeloMesDet::Grava() {
  if (!DadosNaFrente() || !GravarHabilitado()) return Recusa{};
  // All checks run before writing, given whether stock would run short. The alternation check
  // comes only after a successful write, because it warns but keeps the row.
  if (Aceite aceite = criticas_.ValidaGravacao(EstoqueInsuficiente()); !aceite)
    return aceite;
  if (!GravaBase()) return Recusa{};
  ConfereAlternancia();
  // After an alteration the window returns to the list. After an inclusion it stays in Inclusao
  // with a blank row and rereads the establishment for its totals; a failure there is reported,
  // but the save stands.
  if (estado_ == EstadoMesDet::Alteracao) {
    AtualizaLista();
    return {};
  }
  NovaLinha();
  alterado_ = false;
  try {
    estab_ = LeEstabelecimentoMes(banco_, CompetenciaEmVigor(), tipo_,
                                  identificador_);
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro, kErroReleituraTotais);
  }
  foco_ = NomeCampo(CampoMov::medPISPASEP);
  return {};
}

bool ModeloMesDet::GravaBase() {
  LinhaMovimento linha;
  linha.campos = campos_;
  // numReg_ 0 marks a new row; its number is taken by ProximoNumReg inside the same transaction as
  // the write.
  bool novo = numReg_ == 0;
  int emVigor = CompetenciaEmVigor();
  DestinoMovimento destino{tipo_, identificador_, emVigor, emVigor};
  // For corrections the destination's last competência is the typed corrected month, not the one
  // in force.
  if (regras_.competenciaDigitada)
    destino.competencia =
        static_cast<int>(NumeroOuMenosUm(criticas_.CompetenciaDoAcerto()));
  try {
    Transacao transacao(banco_);
    linha.numReg = novo ? ProximoNumReg(banco_, regras_.tabela) : numReg_;
    GravaMovimento(banco_, regras_.tipo, linha, destino, novo);
    // Stock registers recount the establishment's totals; the others only mark the establishment
    // as changed.
    if (regras_.controlaEstoque)
      RecontaTotaisEstab(banco_, emVigor, tipo_, identificador_);
    else
      MarcaEstabelecimentoAlterado(banco_, emVigor, tipo_, identificador_);
    transacao.Confirma();
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
    return false;
  }
  // numReg_ is set only after Confirma, so a failed insert leaves it 0 and a retry inserts again.
  numReg_ = linha.numReg;
  return true;
}

// The alternation of admissions and dismissals, counted for a new row or a
// row whose class changed; a break is told, the row stays saved.
void ModeloMesDet::ConfereAlternancia() {
  if (!regras_.controlaEstoque) return;
  std::string classe = criticas_.ClasseDoTipo();
  // A class change counts only in Alteracao with a class recorded at opening. The record is
  // cleared next so it is used once.
  bool trocouClasse = estado_ == EstadoMesDet::Alteracao &&
                      !classeAoAlterar_.empty() && classe != classeAoAlterar_;
  classeAoAlterar_.clear();
  if (estado_ != EstadoMesDet::Inclusao && !trocouClasse) return;
  // A positive count means the alternation broke. The user is only warned; the row stays saved.
  if (ContaAdmDes(tipo_, identificador_, Texto(CampoMov::medPISPASEP),
                  trocouClasse, alternancia_, "", Texto(CampoMov::medCBO),
                  Texto(CampoMov::medTipoMov)) > 0)
    interacao_.Mensagem(
        TipoMensagem::Atencao,
        "Inconsistência de Movimentações para este PIS/PASEP.\r\r"_cp
        "Para o cadastramento de várias movimentações para o mesmo "_cp
        "PIS/PASEP,\ras Admissões e os Desligamentos devem ser "_cp
        "alternadas.\rEsta movimentação foi gravada, porém o arquivo "_cp
        "não será gerado até\rque as movimentações para este PIS/PASEP "_cp
        "estejam corretas.");
}

// --- The fields.

std::string& ModeloMesDet::Campo(CampoMov campo) { return campos_[campo]; }

const std::string& ModeloMesDet::Texto(CampoMov campo) const {
  return campos_[campo];
}

// Text that NormalizaCampo refuses returns false and leaves the field unchanged. An unchanged
// normalized value returns true without marking the row altered.
bool ModeloMesDet::Define(CampoMov campo, const std::string& texto) {
  std::string normalizado;
  if (!NormalizaCampo(campo, texto, normalizado)) return false;
  if (normalizado == Texto(campo)) return true;
  Campo(campo) = std::move(normalizado);
  alterado_ = true;
  // A deficiency answer other than "1" clears the deficiency type, which keeps the pairing that
  // GravarHabilitado demands.
  if (campo == CampoMov::rgDeficiencia && Texto(campo) != "1")
    Campo(CampoMov::medTipoDeficiencia).clear();
  return true;
}

void ModeloMesDet::Entra(CampoMov campo) {
  // On entering an empty admission date of an admission-type movement, the field is prefilled as
  // two spaces plus "mmaaaa", leaving the day to type.
  if (campo == CampoMov::medAdmissao && regras_.preencheAdmissao &&
      Vazio(Texto(campo)) &&
      NaLista(Texto(CampoMov::medTipoMov), kTiposAdmissaoMes))
    Campo(campo) = "  " + mes_.CompetenciaMesAno;
}

Aceite ModeloMesDet::Sai(CampoMov campo, const std::string& destino) {
  // Checks run only when Avanca accepts the move toward the destination; any other exit is
  // accepted unchecked.
  if (!Avanca(regras_.tipo, campo, destino)) return {};
  return Critica(campo);
}

bool ModeloMesDet::Travado(CampoMov campo) const {
  return travados_.test(static_cast<std::size_t>(campo));
}

bool ModeloMesDet::CampoHabilitado(CampoMov campo) const {
  // A locked field stays disabled whatever the rules below say.
  if (Travado(campo)) return false;
  switch (campo) {
    case CampoMov::medPISPASEP:
      return pisHabilitado_;
    case CampoMov::medTipoMov:
      return tipoMovHabilitado_;
    case CampoMov::medDiaDesl:
      return !criticas_.Admissao();
    case CampoMov::medTipoDeficiencia:
      return Texto(CampoMov::rgDeficiencia) == "1";
    case CampoMov::rgAtualizacao:
    case CampoMov::medCompetencia:
      return regras_.competenciaDigitada;
    default:
      return true;
  }
}

bool ModeloMesDet::Habilitado(const std::string& componente) const {
  const bool consulta = estado_ == EstadoMesDet::Consulta;
  const bool dados = DadosNaFrente();
  // The identification widgets, the panel holding them and Close are enabled only while no row is
  // being edited.
  if (componente == mesdet::kRdbCNPJ || componente == mesdet::kRdbCEI ||
      componente == mesdet::kMedIdentificador ||
      componente == mesdet::kBtnConsEstab || componente == "pnlDadosPai" ||
      componente == mesdet::kBtnFechar)
    return !dados;
  if (componente == "pnlBotoes" || componente == mesdet::kBtnIncluir)
    return consulta;
  // The list, empty while no establishment is in hand, stays reachable so
  // that Tab or Enter from the identifier goes to it and identifies.
  if (componente == mesdet::kGrid || componente == "pnlGrid") return !dados;
  if (componente == mesdet::kBtnAlterar || componente == mesdet::kBtnExcluir)
    return consulta && !lista_.empty();
  if (componente == "pnlDadosFilho" || componente == mesdet::kBtnCancelar)
    return dados;
  if (componente == mesdet::kBtnGravar) return dados && GravarHabilitado();
  CampoMov campo;
  // Widgets that map to a field follow CampoHabilitado, but only while a row is being edited;
  // unknown names are enabled.
  if (CampoDoNome(componente, campo)) return dados && CampoHabilitado(campo);
  return true;
}

bool ModeloMesDet::GravarHabilitado() const {
  using C = CampoMov;
  // Every field in the type's order must be filled, except CPF, CEP, the deficiency type and a
  // disabled dismissal day.
  if (Vazio(identificador_)) return false;
  for (C campo : OrdemCampos(regras_.tipo)) {
    if (campo == C::medCPF || campo == C::medCEP ||
        campo == C::medTipoDeficiencia)
      continue;
    if (campo == C::medDiaDesl && !CampoHabilitado(campo)) continue;
    if (Vazio(Texto(campo))) return false;
  }
  bool comDeficiencia = Texto(C::rgDeficiencia) == "1";
  // The deficiency type must be filled exactly when the deficiency is "1". "1" with an empty type
  // gives true != true, which disables Save; "2" with a type gives false != false, which also
  // disables it.
  return comDeficiencia != Vazio(Texto(C::medTipoDeficiencia));
}

}  // namespace quv
