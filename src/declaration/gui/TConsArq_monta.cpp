/*
 * Builds the widget tree of the file-viewer dialog TConsArq. Monta stacks a header of six value
 * groups over a QStackedWidget with one scrollable page per record panel (A, B and movement), and
 * puts a column of command buttons on the right. Each record panel is generated from
 * quv::CamposDoPainel: every field gets a legend and a line edit or editable combo, plus an
 * optional lookup button and description label. The field's Controle is stored in controles_ and
 * passed to Liga. The buttons' handlers first call Comando, then touch the model, then call
 * Mostra, so the model moves only once Comando agrees.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "declaration/gui/TConsArq.h"
#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/rotulo_elidido.h"
#include "gui/tela.h"
#include "gui/texto_qt.h"

// The widgets of the file viewer: header groups, the three stacked record
// panels built from the table of their fields, the command buttons and the
// pay help panel.

using quv::CampoConsulta;
using quv::PainelConsulta;

namespace {

// Gives the group a horizontal layout holding just this centred label, and returns the label so
// the caller can keep it. Call it once per group, since the new layout becomes the group's own.
QLabel* Valor(QGroupBox* grupo, const char* nome, QLabel* valor) {
  auto* layout = new QHBoxLayout(grupo);
  valor->setObjectName(nome);
  valor->setAlignment(Qt::AlignCenter);
  layout->addWidget(valor);
  return valor;
}

// Plain-label form; the three-argument form lets the file-name group use an eliding label instead.
QLabel* Valor(QGroupBox* grupo, const char* nome) {
  return Valor(grupo, nome, new QLabel);
}

// The narrowest a code's description gets; it wraps to as many lines as it
// needs there.
constexpr int kLarguraDescricao = 130;

// The edit mask of a field that has one.
const char* Mascara(CampoConsulta campo) {
  // Any field not listed gets nullptr, and MontaPainel then limits it by its maximum length
  // instead. The three CEP fields share one mask, as do birth and admission.
  switch (campo) {
    case CampoConsulta::medCEPA:
    case CampoConsulta::medCEPB:
    case CampoConsulta::medCEPMov:
      return "99.999-999;0;_";
    case CampoConsulta::medDDDA:
      return "(9999);0;_";
    case CampoConsulta::medTelefoneA:
      return "9999-9999;0;_";
    case CampoConsulta::medCNAE:
      return "9999999;0;_";
    case CampoConsulta::medDDDB:
      return "9999;0;_";
    case CampoConsulta::medTelefoneB:
      return "9999.9999;0;_";
    case CampoConsulta::medNascimento:
    case CampoConsulta::medAdmissao:
      return "99/99/9999;0;_";
    case CampoConsulta::medCPF:
      return "999.999.999-99;0;_";
    case CampoConsulta::medCompetenciaAcerto:
      return "99/9999;0;_";
    default:
      return nullptr;
  }
}

// Titles go through UTF-8 because several carry accented letters, as in " Sequência ".
QGroupBox* Grupo(const char* titulo) {
  return new QGroupBox(QString::fromUtf8(titulo));
}

}  // namespace

// Customize plus title hint alone leaves the title bar without its close and size buttons, so the
// dialog is left through the Fechar button.
void TConsArq::Monta() {
  setWindowTitle("Consulta Arquivo");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* principal = new QHBoxLayout(this);
  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(MontaCabecalho());
  // Each panel scrolls on its own when the screen is short; the header and
  // the buttons stay in sight.
  pilha_ = new QStackedWidget;
  // Pages enter the stack as A, B, movement, so their stack indexes are 0, 1, 2; paginas_ lets a
  // page be found by its panel instead.
  for (auto [painel, nome] : {std::pair{PainelConsulta::A, "pnlRegistroA"},
                              {PainelConsulta::B, "pnlRegistroB"},
                              {PainelConsulta::Movimento, "pnlRegistroC"}}) {
    paginas_[painel] = MontaPagina(painel, nome);
    pilha_->addWidget(paginas_[painel]);
  }
  esquerda->addWidget(pilha_, 1);
  principal->addLayout(esquerda, 1);
  auto* direita = new QVBoxLayout;
  direita->addWidget(MontaBotoes());
  direita->addStretch(1);
  principal->addLayout(direita);
}

QWidget* TConsArq::MontaPagina(PainelConsulta painel, const char* nome) {
  // For A and B the scroll area itself is the page; only the movement page needs an outer column.
  auto* campos = new AreaRolagem(MontaPainel(painel, nome));
  if (painel != PainelConsulta::Movimento) return campos;
  // The pay help shows under the movement's fields, always in sight; the
  // fields give it their room while it shows.
  auto* pagina = new QWidget;
  auto* coluna = new QVBoxLayout(pagina);
  coluna->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 makes the scrolling fields take all spare height, leaving the help panel its natural
  // size.
  coluna->addWidget(campos, 1);
  coluna->addWidget(MontaAjudaSalario());
  return pagina;
}

// Zero margins keep the header's groups flush with the record panels below. grpCompetencia_ is the
// only group kept as a member; the others are reached only through their labels.
QWidget* TConsArq::MontaCabecalho() {
  auto* cabecalho = new QWidget;
  auto* layout = new QGridLayout(cabecalho);
  layout->setContentsMargins(0, 0, 0, 0);
  QGroupBox* estab = Grupo(" Total de Estabelecimentos ");
  lblTotalEstab_ = Valor(estab, "lblTotalEstab");
  QGroupBox* mov = Grupo(" Total de Movimentos ");
  lblTotalMov_ = Valor(mov, "lblTotalMov");
  QGroupBox* sequencia = Grupo(" Sequência ");
  lblSequencia_ = Valor(sequencia, "lblSequencia");
  grpCompetencia_ = Grupo(" Competência ");
  lblCompetencia_ = Valor(grpCompetencia_, "lblCompetencia");
  QGroupBox* tipo = Grupo(" Tipo do Arquivo ");
  lblTipoArquivo_ = Valor(tipo, "lblTipoArquivo");
  QGroupBox* nome = Grupo(" Nome do Arquivo ");
  // A long path loses its middle, not the file's name, and never widens
  // the window.
  lblNomeArquivo_ =
      Valor(nome, "lblNomeArquivo", new RotuloElidido(Qt::ElideMiddle));
  // Three groups a line, so their titles fit the narrowest screen.
  layout->addWidget(estab, 0, 0);
  layout->addWidget(mov, 0, 1);
  layout->addWidget(sequencia, 0, 2);
  layout->addWidget(grpCompetencia_, 1, 0);
  layout->addWidget(tipo, 1, 1);
  layout->addWidget(nome, 1, 2);
  return cabecalho;
}

// Any panel other than A or B gets the employee title, which is the movement panel. Grid columns
// are 0 legend, 1 editor, 2 lookup button, 3 description.
QWidget* TConsArq::MontaPainel(PainelConsulta painel, const char* nome) {
  const char* titulo = painel == PainelConsulta::A ? "Registro A - Autorizado"
                       : painel == PainelConsulta::B
                           ? "Registro B - Estabelecimento"
                           : "Registro C - Empregado";
  auto* grupo = new QGroupBox(QString::fromUtf8(titulo));
  grupo->setObjectName(nome);
  auto* layout = new QGridLayout(grupo);
  int linha = 0;
  auto* identificador = new QLabel;
  identificador->setObjectName(QString(nome) + "Identificador");
  // The identifier label takes row 0 across all four columns; the post-increment starts the next
  // item on row 1.
  layout->addWidget(identificador, linha++, 0, 1, 4);
  identificadores_[painel] = identificador;
  if (painel == PainelConsulta::Movimento) {
    layout->addWidget(new QLabel(QString::fromUtf8("Razão Social:")), linha, 0);
    lblRazaoEstab_ = new QLabel;
    lblRazaoEstab_->setObjectName("lblRazaoSocialEstab");
    // The establishment's razão social is shown greyed, as a value the user does not edit here.
    lblRazaoEstab_->setEnabled(false);
    layout->addWidget(lblRazaoEstab_, linha++, 1, 1, 3);
    layout->addWidget(new QLabel("PIS/PASEP:"), linha, 0);
    lblPis_ = new QLabel;
    lblPis_->setObjectName("medPISPASEP");
    layout->addWidget(lblPis_, linha++, 1, 1, 3);
  }
  // One column of fields, in tab order: each code's description has the
  // room beside it, and the panel scrolls.
  for (const CampoConsulta campo : quv::CamposDoPainel(painel)) {
    const auto& definicao = quv::Definicao(campo);
    Controle controle{campo};
    // Legends and choice texts come in Windows-1252 and go through DoCp1252, unlike this file's
    // UTF-8 literals.
    controle.legenda = new QLabel(DoCp1252(definicao.legenda));
    layout->addWidget(controle.legenda, linha, 0);
    if (definicao.tipo == quv::TipoCampoConsulta::Escolha) {
      controle.escolha = new QComboBox;
      // Editable, so the user may type a value that is not in the list.
      controle.escolha->setEditable(true);
      for (const auto& texto : quv::Escolhas(campo))
        controle.escolha->addItem(DoCp1252(texto));
      controle.escolha->setObjectName(definicao.nome);
      layout->addWidget(controle.escolha, linha, 1);
    } else {
      controle.linha = new QLineEdit;
      controle.linha->setObjectName(definicao.nome);
      // A mask and a maximum length are never both set: the mask fixes the length itself.
      if (const char* mascara = Mascara(campo))
        DefineMascara(controle.linha, mascara);
      else
        controle.linha->setMaxLength(static_cast<int>(definicao.maximo));
      // A long field with no lookup or description beside it takes their
      // room, so a name or address is seen whole.
      const bool sozinho = definicao.maximo > 14 &&
                           !modelo_.TemConsulta(campo) &&
                           !definicao.temDescricao;
      layout->addWidget(controle.linha, linha, 1, 1, sozinho ? 3 : 1);
    }
    if (modelo_.TemConsulta(campo)) {
      controle.consulta = new QToolButton;
      controle.consulta->setText("...");
      controle.consulta->setObjectName(QString("spb") + definicao.nome);
      // The lookup button starts disabled and is kept out of the tab chain, so Tab goes from field
      // to field.
      controle.consulta->setEnabled(false);
      controle.consulta->setFocusPolicy(Qt::NoFocus);
      layout->addWidget(controle.consulta, linha, 2);
    }
    if (definicao.temDescricao) {
      controle.descricao = new QLabel;
      controle.descricao->setObjectName(QString("lbl") + definicao.nome);
      controle.descricao->setWordWrap(true);
      controle.descricao->setMinimumWidth(kLarguraDescricao);
      layout->addWidget(controle.descricao, linha, 3);
    }
    ++linha;
    // Liga gets the stored entry rather than the local `controle`, which goes out of scope at the
    // end of this pass.
    controles_[campo] = controle;
    Liga(controles_[campo]);
  }
  // Column 3 takes the extra width, so descriptions get wider before anything else. The stretch
  // row after the last field keeps the fields at the top.
  layout->setColumnStretch(3, 1);
  layout->setRowStretch(linha, 1);
  paineis_[painel] = grupo;
  return grupo;
}

// Próximo, Anterior and Gravar are kept as members; Localizar, Fechar and Ajuda stay local.
QWidget* TConsArq::MontaBotoes() {
  auto* botoes = new QWidget;
  auto* layout = new QVBoxLayout(botoes);
  layout->setContentsMargins(0, 0, 0, 0);
  btnProximo_ = BotaoComando("&Próximo", quv::consarq::kBtnProximo);
  btnAnterior_ = BotaoComando("A&nterior", quv::consarq::kBtnAnterior);
  btnGravar_ = BotaoComando("&Gravar", quv::consarq::kBtnGravar);
  auto* localizar = BotaoComando("&Localizar", quv::consarq::kBtnLocalizar);
  auto* fechar = BotaoComando("&Fechar", quv::consarq::kBtnFechar);
  auto* ajuda = BotaoComando("&Ajuda", quv::consarq::kBtnAjuda);
  for (QPushButton* botao :
       {btnProximo_, btnAnterior_, btnGravar_, localizar, fechar, ajuda})
    layout->addWidget(botao);
  // Each handler returns without touching the model when Comando answers false.
  connect(btnProximo_, &QPushButton::clicked, this, [this] {
    if (!Comando()) return;
    modelo_.Proximo();
    Mostra();
  });
  connect(btnAnterior_, &QPushButton::clicked, this, [this] {
    if (!Comando()) return;
    modelo_.Anterior();
    Mostra();
  });
  connect(btnGravar_, &QPushButton::clicked, this, [this] {
    if (!Comando()) return;
    modelo_.Gravar();
    Mostra();
  });
  connect(localizar, &QPushButton::clicked, this, [this] {
    if (!Comando()) return;
    // The current record is saved before the search, so a search that finds nothing still leaves
    // the edits saved. Mostra runs whether or not localiza_ is set.
    modelo_.Gravar();
    if (localiza_)
      modelo_.VaiPara(
          localiza_(modelo_.Linhas(), modelo_.Atual(), modelo_.Ultimo()));
    Mostra();
  });
  // Fechar skips Comando, so closing is never held back by it.
  connect(fechar, &QPushButton::clicked, this, [this] { Fechar(); });
  LigaAjuda(ajuda, kAjudaConsulta);
  return botoes;
}

// Builds a two-column grid with the titles on row 0 and the texts on row 1. `texto` joins its
// fragments into one wrapping paragraph.
QWidget* TConsArq::MontaAjudaSalario() {
  ajudaSalario_ = new QGroupBox;
  ajudaSalario_->setObjectName("pnlAjudaSalario");
  // Admission and dismissal side by side, so the panel is short; each text
  // wraps to the room it has, never widening the window.
  auto texto = [](const std::initializer_list<const char*> linhas) {
    QString junto;
    for (const char* linha : linhas) junto += QString::fromUtf8(linha);
    auto* rotulo = new QLabel(junto);
    rotulo->setWordWrap(true);
    return rotulo;
  };
  auto* layout = new QGridLayout(ajudaSalario_);
  layout->addWidget(new QLabel(QString::fromUtf8("Admissão:")), 0, 0);
  layout->addWidget(
      texto({"Informe o salário mensal prometido para o primeiro ",
             "mês de atividade."}),
      1, 0, Qt::AlignTop);
  layout->addWidget(new QLabel("Desligamento:"), 0, 1);
  layout->addWidget(texto({"Informe o  salário  mensal  que  o empregado ",
                           "faria jus no último mês completo de atividade, ",
                           "sem as verbas rescisórias."}),
                    1, 1);
  // Starts hidden, so the movement page first shows only its fields.
  ajudaSalario_->hide();
  return ajudaSalario_;
}
