/*
 * Keeps the master-detail window in step with ModeloMesDet. Each user action calls the model
 * first, either on a focus change (FocoMudou), an edit (Editado) or a command (Executa). The
 * window then redraws from the model's state with Mostra and its three parts: the fields, the
 * establishment panel and the list. Focus moves that the window makes itself would otherwise
 * re-enter the checks, so the flag conferindo_ holds them off. The flag saidaRecusada_ carries a
 * refused exit over to the Gravar click that caused it.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include "base/texto.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"
#include "registers/gui/TQuvConEstab.h"
#include "registers/gui/TfrmCadMesDet.h"
#include "registers/gui/lista_mes_det.h"
#include "rules/mascaras.h"

// How the master-detail window follows its model: what it shows after each
// step, the checks on leaving a field and the commands.

namespace {

using quv::CampoMov;

// Index of a field in the per-field arrays, which follow the CampoMov order.
std::size_t I(CampoMov campo) { return static_cast<std::size_t>(campo); }

// The answer an option group focuses when none is chosen.
int OpcaoPadrao(CampoMov campo) { return campo == CampoMov::rgSexo ? 1 : 2; }

}  // namespace

void TfrmCadMesDet::Mostra() {
  const bool dados = modelo_.DadosNaFrente();
  // Page 1 of the stack is the data panel and page 0 is the list.
  frente_->setCurrentIndex(dados ? 1 : 0);
  for (auto& [nome, controle] : controles_)
    controle->setEnabled(modelo_.Habilitado(nome));
  // The command in hand shows pressed.
  static_cast<QPushButton*>(controles_[quv::mesdet::kBtnIncluir])
      ->setDown(modelo_.Estado() == quv::EstadoMesDet::Inclusao);
  static_cast<QPushButton*>(controles_[quv::mesdet::kBtnAlterar])
      ->setDown(modelo_.Estado() == quv::EstadoMesDet::Alteracao);
  // The type radios and the identifier follow the enabled state of kRdbCNPJ, so they always switch
  // on and off together.
  for (QWidget* controle :
       {static_cast<QWidget*>(rdbCNPJ_), static_cast<QWidget*>(rdbCEI_),
        static_cast<QWidget*>(identificador_)})
    controle->setEnabled(modelo_.Habilitado(quv::mesdet::kRdbCNPJ));
  (modelo_.Mestre().Tipo() == "2" ? rdbCEI_ : rdbCNPJ_)->setChecked(true);
  // Type "2" checks CEI. Any other type checks CNPJ.
  DefineValor(identificador_, modelo_.Mestre().Identificador());
  MostraCampos();
  MostraEstabelecimento();
  MostraLista();
  // The focus goes last, after every control has its enabled state, because Foca skips disabled
  // targets.
  Foca(modelo_.TomaFoco());
}

void TfrmCadMesDet::MostraDesfecho(const quv::Aceite& aceite) {
  MostraRecusa(this, aceite);
  Mostra();
  // The refused field gets the focus back even when the model asked for another one in Mostra.
  if (!aceite) Foca(aceite.Recusado().campo);
}

void TfrmCadMesDet::Foca(const std::string& nome) {
  if (nome.empty()) return;
  // The target is found by object name among the window's children, so the names the model gives
  // must match the component names.
  if (auto* alvo = findChild<QWidget*>(QString::fromStdString(nome));
      alvo && alvo->isEnabled())
    alvo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadMesDet::MostraCampos() {
  for (std::size_t i = 0; i < quv::kNumCamposMov; ++i) {
    auto campo = static_cast<CampoMov>(i);
    if (grupos_[i] == nullptr) continue;
    const bool habilitado = modelo_.CampoHabilitado(campo);
    const bool travado = modelo_.Travado(campo);
    // A locked field keeps its group enabled, so it stays readable, but it is read-only and gets
    // no focus.
    grupos_[i]->setEnabled(habilitado || travado);
    if (QLineEdit* edit = edits_[i]) {
      DefineValor(edit, modelo_.Texto(campo));
      edit->setReadOnly(travado);
      edit->setFocusPolicy(travado || !habilitado ? Qt::NoFocus
                                                  : Qt::StrongFocus);
      if (travado)
        MostraSomenteLeitura(edit);
      else
        edit->setPalette(QPalette());
    } else if (QButtonGroup* botoes = opcoes_[i]) {
      const std::string& valor = modelo_.Texto(campo);
      // Exclusivity is off while the buttons are set, because an exclusive QButtonGroup will not
      // uncheck its checked button. With it off, a value that matches no id can leave every button
      // clear.
      botoes->setExclusive(false);
      for (QAbstractButton* botao : botoes->buttons()) {
        botao->setChecked(std::to_string(botoes->id(botao)) == valor);
        botao->setEnabled(!travado);
      }
      botoes->setExclusive(true);
      // Tab and Enter reach the group through the answer in hand only.
      QAbstractButton* proxy = botoes->button(
          valor == "1" || valor == "2" ? std::stoi(valor) : OpcaoPadrao(campo));
      for (QAbstractButton* botao : botoes->buttons())
        botao->setFocusPolicy(botao == proxy ? Qt::StrongFocus
                                             : Qt::ClickFocus);
      grupos_[i]->setFocusProxy(proxy);
    }
    if (auto it = descricoes_.find(campo); it != descricoes_.end())
      it->second->setText(DoCp1252(modelo_.Descricao(campo)));
  }
}

void TfrmCadMesDet::MostraEstabelecimento() {
  // When the establishment labels were never built, nothing is shown.
  if (valoresEstab_.empty()) return;
  const auto& estab = modelo_.Mestre().Estabelecimento();
  auto mostra = [&](const char* nome, const std::string& texto) {
    valoresEstab_[nome]->setText(DoCp1252(quv::Apara(texto)));
  };
  // With no establishment, the counts show blank instead of 0.
  auto numero = [&](const char* nome, std::int64_t valor) {
    mostra(nome, estab ? std::to_string(valor) : "");
  };
  mostra("lblRazaoSocial", estab ? estab->razaoSocial : "");
  mostra("lblEndereco", estab ? estab->endereco : "");
  mostra("lblBairro", estab ? estab->bairro : "");
  mostra("lblCEP",
         estab && !quv::Vazio(estab->cep) ? quv::FormataCEP(estab->cep) : "");
  mostra("lblUF", estab ? estab->uf : "");
  numero("lblPrimeiroDia", estab ? estab->estoqueInicial : 0);
  numero("lblAdmissoes", estab ? estab->totalAdm : 0);
  numero("lblDesligamentos", estab ? estab->totalDesl : 0);
  numero("lblUltimoDia", estab ? estab->estoqueFinal : 0);
  valoresEstab_["lblAutorizado"]->setVisible(estab && estab->autorizado);
  valoresEstab_["lblPrimeiraDecla"]->setVisible(estab &&
                                                estab->primeiraDecla == "1");
  valoresEstab_["lblEncerrando"]->setVisible(estab && estab->alteracao == "3");
}

void TfrmCadMesDet::MostraLista() {
  // Signals are blocked, so refilling and selecting the row do not reach the list's own handlers.
  const QSignalBlocker bloqueio(grade_);
  PreencheLista(grade_, ColunasMesDet(modelo_.Regras().tipo),
                modelo_.Mestre().Lista());
  if (!modelo_.Mestre().Lista().empty())
    grade_->selectRow(static_cast<int>(modelo_.Mestre().Atual()));
}

void TfrmCadMesDet::Editado(CampoMov campo) {
  QLineEdit* edit = edits_[I(campo)];
  std::string valor = ValorCampo(edit);
  bool mascarado = !edit->inputMask().isEmpty();
  bool aceito = modelo_.Define(campo, valor);
  // A masked edit that the model accepted keeps its text as typed. In every other case the edit is
  // rewritten with the model's text. After a refusal the cursor steps back one place: a character
  // refused at position 3 leaves the cursor at 3, not 4.
  if (!mascarado || !aceito) {
    int cursor = edit->cursorPosition();
    DefineValor(edit, modelo_.Texto(campo));
    edit->setCursorPosition(aceito ? cursor : cursor - 1);
  }
  // Only Gravar is refreshed after each keystroke, not the whole window.
  controles_[quv::mesdet::kBtnGravar]->setEnabled(
      modelo_.Habilitado(quv::mesdet::kBtnGravar));
  // These two fields change which other fields are enabled or locked, so all the fields are
  // redrawn.
  if (campo == CampoMov::medTipoMov || campo == CampoMov::rgDeficiencia)
    MostraCampos();
}

// An edit matches itself. An option button matches through its parent, which is the field's group
// widget. A null control matches nothing.
bool TfrmCadMesDet::CampoDe(const QWidget* controle, CampoMov& campo) const {
  for (std::size_t i = 0; i < quv::kNumCamposMov; ++i) {
    if (controle == nullptr) return false;
    if (controle == edits_[i] ||
        (opcoes_[i] && controle->parentWidget() == grupos_[i])) {
      campo = static_cast<CampoMov>(i);
      return true;
    }
  }
  return false;
}

void TfrmCadMesDet::FocoMudou(QWidget* anterior, QWidget* atual) {
  // The flag stops re-entry while a check or command is moving the focus itself. A hidden window
  // is not checked.
  if (conferindo_ || !isVisible()) return;
  const bool daJanela = atual && atual->window() == this;
  // The destination sent to the model is the widget's name, or the model's field name when it is a
  // field. It is empty when the focus left the window.
  std::string destino = daJanela ? atual->objectName().toStdString() : "";
  CampoMov entrou{}, saiu{};
  const bool entrouCampo = CampoDe(atual, entrou);
  if (entrouCampo) destino = quv::NomeCampo(entrou);
  conferindo_ = true;
  bool aceito = true;
  if (anterior == identificador_ && daJanela) {
    // The establishment lookup button only works while the identifier has the focus.
    spbConsEstab_->setEnabled(false);
    MostraDesfecho(modelo_.SaiIdentificador(destino));
  } else if (CampoDe(anterior, saiu) && !(entrouCampo && entrou == saiu)) {
    saidaRecusada_ = false;
    if (saiu == CampoMov::edSalario) explicacaoSalario_->hide();
    if (botoesConsulta_.count(saiu)) botoesConsulta_[saiu]->setEnabled(false);
    quv::Aceite aceite;
    // When the focus leaves for another window, the model is not asked, and the default Aceite is
    // treated as accepted.
    if (daJanela) aceite = modelo_.Sai(saiu, destino);
    aceito = static_cast<bool>(aceite);
    MostraDesfecho(aceite);
    // The refusal is remembered so that the Gravar click which took the focus is swallowed by
    // Grava.
    if (!aceito) saidaRecusada_ = true;
  }
  if (atual == identificador_) {
    modelo_.EntraIdentificador();
    Mostra();
    spbConsEstab_->setEnabled(!modelo_.Mestre().Estabelecimentos().empty());
  } else if (aceito && entrouCampo &&
             !(CampoDe(anterior, saiu) && saiu == entrou)) {
    modelo_.Entra(entrou);
    if (QLineEdit* edit = edits_[I(entrou)])
      DefineValor(edit, modelo_.Texto(entrou));
    if (entrou == CampoMov::edSalario) explicacaoSalario_->show();
    if (botoesConsulta_.count(entrou))
      botoesConsulta_[entrou]->setEnabled(true);
  }
  conferindo_ = false;
}

void TfrmCadMesDet::Executa(const std::function<quv::Aceite()>& comando) {
  // The flag is set while the command runs, so focus lost to a refusal message is not checked as
  // an exit. It is cleared before Mostra, so the focus Mostra gives goes through FocoMudou like a
  // user's move.
  conferindo_ = true;
  quv::Aceite aceite = comando();
  MostraRecusa(this, aceite);
  conferindo_ = false;
  Mostra();
  if (!aceite) Foca(aceite.Recusado().campo);
}

void TfrmCadMesDet::Consulta(CampoMov campo) {
  Executa([this, campo] {
    modelo_.Consulta(campo);
    // A lookup is never refused. The model takes the chosen code, and the window is redrawn.
    return quv::Aceite();
  });
}

void TfrmCadMesDet::ConsultaEstabelecimento() {
  // The list is a copy (auto), so the loop does not depend on what EscolheEstabelecimento does to
  // the model.
  auto lista = modelo_.Mestre().Estabelecimentos();
  if (lista.empty()) return;
  // The lookup starts on the identifier type of the first establishment.
  quv::ModeloConEstab consulta(lista.front().tipoIdentificador, lista);
  TQuvConEstab janela(consulta, this);
  if (janela.exec() != QDialog::Accepted) return;
  for (const quv::EstabelecimentoLista& estabelecimento : lista)
    if (estabelecimento.identificador == janela.Escolhido())
      Executa([&] { return modelo_.EscolheEstabelecimento(estabelecimento); });
}

void TfrmCadMesDet::VaiPara(const quv::PosicaoCadastro& posicao) {
  // Any type other than "2" opens as type "1".
  EscolheTipo(posicao.tipo == "2" ? "2" : "1");
  for (const quv::EstabelecimentoLista& estabelecimento :
       modelo_.Mestre().Estabelecimentos())
    if (estabelecimento.identificador == posicao.identificador)
      Executa([&] { return modelo_.EscolheEstabelecimento(estabelecimento); });
  const auto& linhas = modelo_.Mestre().Lista();
  // Rows are compared by PIS with punctuation removed. An empty PIS selects nothing, and only the
  // first match is selected.
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (!posicao.pis.empty() &&
        quv::RemovePontuacao(linhas[i][quv::CampoMov::medPISPASEP]) ==
            quv::RemovePontuacao(posicao.pis)) {
      modelo_.Seleciona(i);
      MostraLista();
      break;
    }
}

void TfrmCadMesDet::EscolheTipo(const char* tipo) {
  modelo_.EscolheTipo(tipo);
  DefineMascara(identificador_, modelo_.Mestre().MascaraIdentificador());
  Mostra();
}

void TfrmCadMesDet::Grava() {
  // The click comes right after a refused exit, so it is dropped once and the flag is cleared.
  if (saidaRecusada_) {
    saidaRecusada_ = false;
    return;
  }
  Executa([this] { return modelo_.Grava(); });
}

void TfrmCadMesDet::reject() {
  // Esc on the data panel cancels the row in hand and keeps the window open. Esc on the list
  // closes the window.
  if (modelo_.DadosNaFrente()) {
    Executa([this] {
      modelo_.Cancelar();
      return quv::Aceite();
    });
    return;
  }
  QDialog::reject();
}
