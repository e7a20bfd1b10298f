/*
 * Implements the master-detail model of the monthly register, with mestre_ holding the
 * establishment and its list, and estado_ moving between Identificacao, Consulta, Inclusao and
 * Alteracao. Identification runs through mestre_ and ends in AtualizaLista, which puts the list in
 * front. Incluir and Alterar load campos_ and move to the data panel. Grava runs the checks of
 * criticas_, writes in a transaction through GravaBase, checks alternation, and then returns to
 * the list or starts a blank row. criticas_ is built over campos_ and mes_, so every check sees
 * the row being edited. The enabled state of controls derives from estado_, the two enabling flags
 * and the lock bits.
 */
#include "registers/ModeloMesDet.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/sequencia.h"
#include "data/totais_estabelecimento.h"
#include "rules/criticas_comum.h"

namespace quv {

// Members initialise in declaration order: regras_, mes_ and campos_ precede mestre_ and
// criticas_, which receive them.
ModeloMesDet::ModeloMesDet(TipoCadastro tipo, Banco& banco,
                           const Referencias& referencias, MesDoCadastro mes,
                           Interacao& interacao)
    : regras_(quv::Regras(tipo)),
      banco_(banco),
      referencias_(referencias),
      mes_(std::move(mes)),
      interacao_(interacao),
      mestre_(regras_, banco, referencias, interacao,
              static_cast<int>(NumeroOuMenosUm(mes_.Competencia))),
      criticas_(regras_, referencias, mes_, interacao, campos_) {}

// --- The establishment.

void ModeloMesDet::EscolheTipo(const std::string& tipo) {
  // A type choice always drops back to identification.
  mestre_.EscolheTipo(tipo);
  EntraIdentificador();
}

void ModeloMesDet::EntraIdentificador() {
  estado_ = EstadoMesDet::Identificacao;
  // Forgets the establishment in hand, so nothing stays listed while identifying.
  mestre_.Esquece();
}

Aceite ModeloMesDet::SaiIdentificador(const std::string& destino) {
  // Moving to these controls refuses emptily without identifying, so the type buttons, closing,
  // help and the picker stay usable with a half-typed identifier.
  if (destino == mesdet::kRdbCNPJ || destino == mesdet::kRdbCEI ||
      destino == mesdet::kBtnFechar || destino == mesdet::kBtnAjuda ||
      destino == mesdet::kBtnConsEstab)
    return Recusa{};
  return Identifica();
}

Aceite ModeloMesDet::Identifica() {
  // Called first so that a failed identification leaves the state Identificacao and nothing in
  // hand.
  EntraIdentificador();
  if (Aceite aceite = mestre_.Identifica(); !aceite) return aceite;
  AtualizaLista();
  foco_ = mesdet::kGrid;
  return {};
}

Aceite ModeloMesDet::EscolheEstabelecimento(
    const EstabelecimentoLista& estabelecimento) {
  // The picked establishment is put in mestre_ and then identified exactly as if typed.
  mestre_.Escolhe(estabelecimento);
  return Identifica();
}

// --- The list.

void ModeloMesDet::AtualizaLista() {
  // Discards the row in hand and its locks, then reloads the list through mestre_.
  alterado_ = false;
  NovaLinha();
  estado_ = EstadoMesDet::Consulta;
  classeAoAlterar_.clear();
  mestre_.Atualiza();
}

void ModeloMesDet::Ordena(ColunaLista coluna) {
  // Sorting is ignored while the data panel is in front.
  if (estado_ != EstadoMesDet::Consulta) return;
  mestre_.Clica(coluna);
  AtualizaLista();
}

// --- The commands.

void ModeloMesDet::RestauraCampos() {
  // Unlocks every field and re-enables the PIS/PASEP and the movement type.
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
  // Inclusion starts only from the list, on a blank row with the focus on the PIS/PASEP.
  if (estado_ != EstadoMesDet::Consulta) return false;
  NovaLinha();
  alterado_ = false;
  estado_ = EstadoMesDet::Inclusao;
  foco_ = NomeCampo(CampoMov::medPISPASEP);
  return true;
}

bool ModeloMesDet::Alterar() {
  const LinhaMovimento* corrente = mestre_.Corrente();
  // A change needs the list in front and a current row.
  if (estado_ != EstadoMesDet::Consulta || corrente == nullptr) return false;
  std::optional<LinhaMovimento> linha;
  try {
    linha = LeMovimento(banco_, regras_.tipo, corrente->numReg);
  } catch (const ErroBanco&) {
  }
  // A database error and a missing row end the same way: an error message and a reloaded list.
  if (!linha) {
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
    AtualizaLista();
    return false;
  }
  NovaLinha();
  campos_ = linha->campos;
  numReg_ = linha->numReg;
  // The class at load is kept only under stock control, for EstoqueInsuficiente and
  // ConfereAlternancia.
  if (regras_.controlaEstoque) classeAoAlterar_ = linha->classe;
  // An admission clears the dismissal day, which CampoHabilitado disables for it.
  if (criticas_.Admissao()) Campo(CampoMov::medDiaDesl).clear();
  // A PIS of zeros, where the rules accept one, locks the movement type.
  if (regras_.aceitaPISZerado && ValorZero(Texto(CampoMov::medPISPASEP)))
    tipoMovHabilitado_ = false;
  // The PIS/PASEP cannot change during a change, so the focus starts at the CPF.
  pisHabilitado_ = false;
  alterado_ = false;
  estado_ = EstadoMesDet::Alteracao;
  foco_ = NomeCampo(CampoMov::medCPF);
  return true;
}

bool ModeloMesDet::Excluir() {
  const LinhaMovimento* corrente = mestre_.Corrente();
  if (estado_ != EstadoMesDet::Consulta || corrente == nullptr) return false;
  classeAoAlterar_.clear();
  bool excluido = false;
  // Only on Yes: the delete and the totals recount share one transaction, confirmed only if
  // ExcluiMovimento returned true. Any other outcome shows the error. The list is reloaded even on
  // No.
  if (interacao_.Pergunta("Confirma exclusão?"_cp)) {
    try {
      Transacao transacao(banco_);
      if (ExcluiMovimento(banco_, regras_.tipo, corrente->numReg)) {
        if (regras_.controlaEstoque)
          RecontaTotaisEstab(banco_, mestre_.Competencia(), mestre_.Tipo(),
                             mestre_.IdentificadorEmMaos());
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
  // On No the panel stays, and the focus returns to the first editable field: PIS/PASEP for an
  // inclusion (re-enabled), CPF for a change.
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
  // The order is checks, then write, then alternation; a failed write returns an empty refusal
  // because GravaBase already showed the message.
  if (!DadosNaFrente() || !GravarHabilitado()) return Recusa{};
  if (Aceite aceite = criticas_.ValidaGravacao(EstoqueInsuficiente()); !aceite)
    return aceite;
  if (!GravaBase()) return Recusa{};
  ConfereAlternancia();
  if (estado_ == EstadoMesDet::Alteracao) {
    AtualizaLista();
    return {};
  }
  // Totals after an inclusion: PeloChamador adds the row's class to the totals in hand; PorLinha
  // already recounted them in the database, so they are read again. A failed reread only shows a
  // message, because the row is saved.
  if (totais_ == TotaisNaGravacao::PeloChamador)
    mestre_.ContaIncluido(criticas_.ClasseDoTipo());
  else if (!mestre_.ReleTotais())
    interacao_.Mensagem(TipoMensagem::Erro, kErroReleituraTotais);
  // State stays Inclusao with a blank row, without reloading the list.
  DescartaLinha();
  return {};
}

bool ModeloMesDet::DescartaLinha() {
  if (estado_ != EstadoMesDet::Inclusao) return false;
  NovaLinha();
  alterado_ = false;
  foco_ = NomeCampo(CampoMov::medPISPASEP);
  return true;
}

bool ModeloMesDet::GravaBase() {
  LinhaMovimento linha;
  linha.campos = campos_;
  // numReg_ of 0 marks a row never written.
  bool novo = numReg_ == 0;
  const std::string& tipo = mestre_.Tipo();
  const std::string& identificador = mestre_.IdentificadorEmMaos();
  int emVigor = mestre_.Competencia();
  // Both competences start as the one in force; with competenciaDigitada, competencia takes the
  // typed correction competence instead.
  DestinoMovimento destino{tipo, identificador, emVigor, emVigor};
  if (regras_.competenciaDigitada)
    destino.competencia =
        static_cast<int>(NumeroOuMenosUm(criticas_.CompetenciaDoAcerto()));
  try {
    Transacao transacao(banco_);
    linha.numReg = novo ? ProximoNumReg(banco_, regras_.tabela) : numReg_;
    GravaMovimento(banco_, regras_.tipo, linha, destino, novo);
    // Without stock control, the establishment is marked altered. With stock control, only
    // PorLinha recounts here; PeloChamador leaves the totals to Grava's caller.
    if (!regras_.controlaEstoque)
      MarcaEstabelecimentoAlterado(banco_, emVigor, tipo, identificador);
    else if (totais_ == TotaisNaGravacao::PorLinha)
      RecontaTotaisEstab(banco_, emVigor, tipo, identificador);
    transacao.Confirma();
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro, kErroBancoMesDet);
    return false;
  }
  numReg_ = linha.numReg;
  return true;
}

// The alternation of admissions and dismissals, counted for a new row or a
// row whose class changed; a break is told, the row stays saved.
void ModeloMesDet::ConfereAlternancia() {
  if (!regras_.controlaEstoque) return;
  std::string classe = criticas_.ClasseDoTipo();
  // Counts as a class change only in Alteracao when a class was kept at load and differs now. It
  // is cleared right after, whatever follows.
  bool trocouClasse = estado_ == EstadoMesDet::Alteracao &&
                      !classeAoAlterar_.empty() && classe != classeAoAlterar_;
  classeAoAlterar_.clear();
  if (estado_ != EstadoMesDet::Inclusao && !trocouClasse) return;
  // A positive count from ContaAdmDes means the alternation is broken; only a warning follows.
  if (ContaAdmDes(mestre_.Tipo(), mestre_.IdentificadorEmMaos(),
                  Texto(CampoMov::medPISPASEP), trocouClasse,
                  mestre_.Alternancia(), 0, Texto(CampoMov::medCBO),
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

bool ModeloMesDet::Define(CampoMov campo, const std::string& texto) {
  std::string normalizado;
  if (!NormalizaCampo(campo, texto, normalizado)) return false;
  // Same text: true without marking the row altered.
  if (normalizado == Texto(campo)) return true;
  Campo(campo) = std::move(normalizado);
  alterado_ = true;
  // A deficiency answer other than "1" clears the deficiency type, which GravarHabilitado requires
  // empty then.
  if (campo == CampoMov::rgDeficiencia && Texto(campo) != "1")
    Campo(CampoMov::medTipoDeficiencia).clear();
  return true;
}

void ModeloMesDet::Entra(CampoMov campo) {
  // Prefills only an empty admission date of a month-admission type: two blanks followed by the
  // competence month and year.
  if (campo == CampoMov::medAdmissao && regras_.preencheAdmissao &&
      Vazio(Texto(campo)) &&
      NaLista(Texto(CampoMov::medTipoMov), kTiposAdmissaoMes))
    Campo(campo) = "  " + mes_.CompetenciaMesAno;
}

Aceite ModeloMesDet::Sai(CampoMov campo, const std::string& destino) {
  // A move that Avanca does not treat as forward is accepted without a check.
  if (!Avanca(regras_.tipo, campo, destino)) return {};
  return Critica(campo);
}

bool ModeloMesDet::Travado(CampoMov campo) const {
  return travados_.test(static_cast<std::size_t>(campo));
}

bool ModeloMesDet::CampoHabilitado(CampoMov campo) const {
  // A lock overrides every enabling rule below.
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
  // Identification controls are enabled only while the data panel is not in front.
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
    return consulta && !mestre_.Lista().empty();
  if (componente == "pnlDadosFilho" || componente == mesdet::kBtnCancelar)
    return dados;
  if (componente == mesdet::kBtnGravar) return dados && GravarHabilitado();
  CampoMov campo;
  if (CampoDoNome(componente, campo)) return dados && CampoHabilitado(campo);
  // Component names matching none of the above are always enabled.
  return true;
}

bool ModeloMesDet::GravarHabilitado() const {
  using C = CampoMov;
  // Needs an identifier in hand. Every field of the type's order must then be filled, except the
  // CPF, the CEP, the deficiency type and a disabled dismissal day.
  if (Vazio(mestre_.IdentificadorEmMaos())) return false;
  for (C campo : OrdemCampos(regras_.tipo)) {
    if (campo == C::medCPF || campo == C::medCEP ||
        campo == C::medTipoDeficiencia)
      continue;
    if (campo == C::medDiaDesl && !CampoHabilitado(campo)) continue;
    if (Vazio(Texto(campo))) return false;
  }
  bool comDeficiencia = Texto(C::rgDeficiencia) == "1";
  // The deficiency type must be filled exactly when the deficiency is "1", e.g. "1" with an empty
  // type gives true != true, false.
  return comDeficiencia != Vazio(Texto(C::medTipoDeficiencia));
}

}  // namespace quv
