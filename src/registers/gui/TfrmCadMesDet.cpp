/*
 * Builds and drives the monthly register of movements or corrections for one establishment. It
 * holds a panel with the establishment's identifier and values, the Incluir, Alterar and Excluir
 * commands, and a stacked area that shows either the list of rows or the data fields, with Fechar
 * and Ajuda below. The tipo passed to the constructor selects the model's Regras, which decide the
 * title, whether the establishment's values and the competência field appear, the list columns and
 * the help topic. Widgets are registered by name or by field in controles_, edits_, opcoes_ and
 * the lookup maps, which OrdenaTab and the other methods read. Commands run through Executa, and
 * edits reach the model through Editado and the option groups' Define calls.
 */
#include "registers/gui/TfrmCadMesDet.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/rotulo_elidido.h"
#include "gui/tela.h"
#include "gui/texto_qt.h"
#include "registers/gui/TQuvConPISPASEP.h"
#include "registers/gui/lista_mes_det.h"

namespace {

using quv::CampoMov;
using C = quv::CampoMov;

// One entry per movement field: a group caption, and either an entry mask or, when mascara is
// null, the two radio captions.
struct Apresentacao {
  const char* grupo;
  const char* mascara;  // "" free text; null an option group
  const char* opcao1;   // captions of the answers "1" and "2"
  const char* opcao2;
};

// Group caption and entry of each field, in the model's order.
const Apresentacao kCampos[quv::kNumCamposMov] = {
    {" PIS/PASEP ", "999.99999.99-9;0;_", nullptr, nullptr},
    {" CPF ", "999.999.999-99;0;_", nullptr, nullptr},
    {" Nome do Empregado ", "", nullptr, nullptr},
    {" CEP ", "99.999-999;0;_", nullptr, nullptr},
    {" Atualização ", nullptr, "Exclusão", "Inclusão"},
    {" Competência ", "99/9999;0;_", nullptr, nullptr},
    {" Tipo de Movimento ", "99;0;_", nullptr, nullptr},
    {" Dia do Deslig. ", "99;0;_", nullptr, nullptr},
    {" Sexo ? ", nullptr, "Masc.", "Fem."},
    {" Nascimento ", "99/99/9999;0;_", nullptr, nullptr},
    {" Código de Ocupação Brasileira (CBO) ", "999999;0;_", nullptr, nullptr},
    {"Grau de Instrução ", "99;0;_", nullptr, nullptr},
    {"Salário Mensal (R$) ", "", nullptr, nullptr},
    {" Horas Trab. ", "99;0;_", nullptr, nullptr},
    {"Data de Admissão ", "99/99/9999;0;_", nullptr, nullptr},
    {"Núm. CTPS", "99999999;0;_", nullptr, nullptr},
    {"Série CTPS", ">aaaa;0;_", nullptr, nullptr},
    {"UF CTPS", ">ll;0;_", nullptr, nullptr},
    {" Raça/Cor ", "9;0;_", nullptr, nullptr},
    {"Pes. Defic.? ", nullptr, "Sim", "Não"},
    {" Tipo Deficiência ", "9;0;_", nullptr, nullptr},
    {" Aprendiz? ", nullptr, "Sim", "Não"},
};

// The field's index into kCampos and into the arrays kept per field.
std::size_t I(CampoMov campo) { return static_cast<std::size_t>(campo); }

// A value of the establishment: a long name or address is cut to the room
// the panel has, never widening the window.
QLabel* Valor(const QString& nome) {
  auto* valor = new RotuloElidido;
  valor->setObjectName(nome);
  valor->setMinimumWidth(60);
  QFont fonte = valor->font();
  fonte.setBold(true);
  valor->setFont(fonte);
  return valor;
}

}  // namespace

TfrmCadMesDet::TfrmCadMesDet(quv::TipoCadastro tipo, quv::TDataMod& dados,
                             quv::MesDoCadastro mes, ConsultaCodigoQt consulta,
                             QWidget* pai)
    : QDialog(pai),
      interacao_(this, std::move(consulta)),
      modelo_(tipo, dados.banco(), dados.referencias(), std::move(mes),
              interacao_) {
  setObjectName("TfrmCadMesDet");
  setWindowTitle(DoCp1252(modelo_.Regras().titulo));
  // When the model's PIS lookup finds rows, this opens TQuvConPISPASEP over them and answers true
  // only when the user chose Novo Registro.
  modelo_.DefineConsultaPIS(
      [this](const std::vector<quv::LinhaMovimento>& linhas) {
        TQuvConPISPASEP janela(linhas, this);
        return janela.exec() == QDialog::Accepted;
      });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MontaEstabelecimento());
  layout->addWidget(MontaComandos());
  // Page 0 of frente_ is the list and page 1 the data fields, in the order they are added; the
  // stack takes the spare height.
  frente_ = new QStackedWidget;
  frente_->addWidget(MontaLista());
  frente_->addWidget(MontaDados());
  layout->addWidget(frente_, 1);
  layout->addWidget(MontaFechamento());
  // OrdenaTab needs every control built, so it runs after the four panels; Mostra then puts the
  // model's state on them before the identifier takes the focus.
  OrdenaTab();
  Mostra();
  // focusChanged is application-wide, so every focus move reaches FocoMudou while the window
  // lives.
  connect(qApp, &QApplication::focusChanged, this, &TfrmCadMesDet::FocoMudou);
  identificador_->setFocus();
  CabeNaTela(this);
}

TfrmCadMesDet::~TfrmCadMesDet() {
  // The disconnect comes first because Qt's automatic disconnect happens only in ~QObject, after
  // this class's members and the child widgets are gone. A focus change during that teardown would
  // otherwise call FocoMudou on a half-destroyed window.
  disconnect(qApp, &QApplication::focusChanged, this,
             &TfrmCadMesDet::FocoMudou);
}

QWidget* TfrmCadMesDet::MontaEstabelecimento() {
  auto* painel = new QWidget;
  painel->setObjectName("pnlDadosPai");
  // controles_ maps object names to widgets, so other methods reach the panels and buttons by
  // name.
  controles_["pnlDadosPai"] = painel;
  auto* grade = new QGridLayout(painel);
  grade->setContentsMargins(0, 0, 0, 0);

  auto* tipo = new QGroupBox(" Tipo Identificador ");
  auto* linhaTipo = new QHBoxLayout(tipo);
  rdbCNPJ_ = new QRadioButton("CNPJ");
  rdbCNPJ_->setObjectName(quv::mesdet::kRdbCNPJ);
  rdbCNPJ_->setChecked(true);
  rdbCEI_ = new QRadioButton("CEI");
  rdbCEI_->setObjectName(quv::mesdet::kRdbCEI);
  linhaTipo->addWidget(rdbCNPJ_);
  linhaTipo->addWidget(rdbCEI_);
  connect(rdbCNPJ_, &QRadioButton::clicked, this, [this] { EscolheTipo("1"); });
  connect(rdbCEI_, &QRadioButton::clicked, this, [this] { EscolheTipo("2"); });
  EnterAvanca(rdbCNPJ_);
  EnterAvanca(rdbCEI_);

  auto* grupoIdentificador = new QGroupBox(" Identificador ");
  auto* linhaId = new QHBoxLayout(grupoIdentificador);
  identificador_ = new QLineEdit;
  identificador_->setObjectName(quv::mesdet::kMedIdentificador);
  // The identifier's mask comes from the model's Mestre rather than a fixed string. Each keystroke
  // passes the field's value through ValorCampo to DefineIdentificador.
  DefineMascara(identificador_, modelo_.Mestre().MascaraIdentificador());
  EnterAvanca(identificador_);
  connect(identificador_, &QLineEdit::textEdited, this,
          [this] { modelo_.DefineIdentificador(ValorCampo(identificador_)); });
  spbConsEstab_ = new QToolButton;
  spbConsEstab_->setObjectName(quv::mesdet::kBtnConsEstab);
  spbConsEstab_->setText("...");
  spbConsEstab_->setFocusPolicy(Qt::NoFocus);
  spbConsEstab_->setEnabled(false);
  connect(spbConsEstab_, &QToolButton::clicked, this,
          &TfrmCadMesDet::ConsultaEstabelecimento);
  TeclaF8(identificador_, [this] { ConsultaEstabelecimento(); });
  linhaId->addWidget(identificador_);
  linhaId->addWidget(spbConsEstab_);
  grade->addWidget(tipo, 0, 0);
  grade->addWidget(grupoIdentificador, 0, 1);
  // Without stock control the panel holds only the type and the identifier, and column 2 takes the
  // spare width so both stay left. valoresEstab_ then stays empty.
  if (!modelo_.Regras().controlaEstoque) {
    grade->setColumnStretch(2, 1);
    return painel;
  }

  auto* marcas = new QVBoxLayout;
  for (auto [nome, texto] :
       {std::pair{"lblAutorizado", "Autorizado"},
        {"lblPrimeiraDecla", "1ª declaração ao DOVRA"},
        {"lblEncerrando", "Estabelecimento encerrando atividades"}}) {
    auto* rotulo = new QLabel(QString::fromUtf8(texto));
    rotulo->setObjectName(nome);
    rotulo->setStyleSheet("color: #a00000; font-weight: bold;");
    // Its room is kept while hidden: the window never widens when an
    // establishment shows it.
    QSizePolicy politica = rotulo->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    rotulo->setSizePolicy(politica);
    rotulo->hide();
    valoresEstab_[nome] = rotulo;
    marcas->addWidget(rotulo);
  }
  grade->addLayout(marcas, 0, 2);
  auto* dados = new QGridLayout;
  const std::pair<const char*, const char*> kValores[] = {
      {"lblRazaoSocial", "Razão Social:"},
      {"lblEndereco", "Endereço:"},
      {"lblBairro", "Bairro:"},
      {"lblCEP", "CEP:"},
      {"lblUF", "UF:"},
      {"lblPrimeiroDia", "Primeiro dia:"},
      {"lblAdmissoes", "Admissões:"},
      {"lblDesligamentos", "Desligamentos:"},
      {"lblUltimoDia", "Último dia:"}};
  int n = 0;
  for (const auto& [nome, titulo] : kValores) {
    QLabel* valor = Valor(nome);
    valoresEstab_[nome] = valor;
    // The first five values fill rows 0 to 4 in columns 0 and 1, and the other four fill rows 0 to
    // 3 in columns 2 and 3. For example, lblPrimeiroDia has n 5, so it lands in row 0 with its
    // caption in column 2 and its value in column 3.
    int linha = n < 5 ? n : n - 5, coluna = n < 5 ? 0 : 2;
    dados->addWidget(new QLabel(QString::fromUtf8(titulo)), linha, coluna,
                     Qt::AlignRight);
    dados->addWidget(valor, linha, coluna + 1);
    ++n;
  }
  // Only the first value column stretches; it holds the name and the address.
  dados->setColumnStretch(1, 1);
  grade->addLayout(dados, 1, 0, 1, 3);
  return painel;
}

QWidget* TfrmCadMesDet::MontaComandos() {
  auto* painel = new QWidget;
  painel->setObjectName("pnlBotoes");
  controles_["pnlBotoes"] = painel;
  auto* linha = new QHBoxLayout(painel);
  linha->setContentsMargins(0, 0, 0, 0);
  const std::tuple<const char*, const char*, std::function<void()>> kBotoes[] =
      {
          {"&Incluir", quv::mesdet::kBtnIncluir, [this] { modelo_.Incluir(); }},
          {"&Alterar", quv::mesdet::kBtnAlterar, [this] { modelo_.Alterar(); }},
          {"&Excluir", quv::mesdet::kBtnExcluir, [this] { modelo_.Excluir(); }},
      };
  for (const auto& [texto, nome, comando] : kBotoes) {
    QPushButton* botao = BotaoComando(texto, nome);
    // The tooltip is the caption without its ampersand: "&Incluir" gives "Incluir".
    botao->setToolTip(QString(texto).remove('&'));
    // Each command runs through Executa, wrapped so that whatever the model call does, the wrapper
    // reports a default Aceite.
    connect(botao, &QPushButton::clicked, this, [this, acao = comando] {
      Executa([acao] {
        acao();
        return quv::Aceite();
      });
    });
    controles_[nome] = botao;
    linha->addWidget(botao);
  }
  linha->addStretch();
  return painel;
}

QWidget* TfrmCadMesDet::MontaLista() {
  auto* painel = new QWidget;
  painel->setObjectName("pnlGrid");
  auto* layout = new QVBoxLayout(painel);
  layout->setContentsMargins(0, 0, 0, 0);
  grade_ = new QTableWidget;
  grade_->setObjectName(quv::mesdet::kGrid);
  controles_[quv::mesdet::kGrid] = grade_;
  layout->addWidget(grade_);
  // The list starts with its type's columns and no rows.
  PreencheLista(grade_, ColunasMesDet(modelo_.Regras().tipo), {});
  // Moving the current row selects the same index in the model; only the row argument is used.
  connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) {
    modelo_.Seleciona(static_cast<std::size_t>(linha));
  });
  connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int secao) {
            // The column list is rebuilt on each click. An index outside it is ignored; otherwise
            // the model sorts by that column's key through Executa.
            auto colunas = ColunasMesDet(modelo_.Regras().tipo);
            if (secao < 0 || secao >= static_cast<int>(colunas.size())) return;
            Executa([this, coluna = colunas[std::size_t(secao)].coluna] {
              modelo_.Ordena(coluna);
              return quv::Aceite();
            });
          });
  // WidgetShortcut makes F5, F6 and F7 act only while the grid has the focus. Each key clicks its
  // button only when that button is enabled, so the keys obey the same state as the buttons.
  const std::pair<Qt::Key, const char*> kTeclas[] = {
      {Qt::Key_F5, quv::mesdet::kBtnIncluir},
      {Qt::Key_F6, quv::mesdet::kBtnAlterar},
      {Qt::Key_F7, quv::mesdet::kBtnExcluir}};
  for (const auto& [tecla, botao] : kTeclas)
    connect(new QShortcut(QKeySequence(tecla), grade_, nullptr, nullptr,
                          Qt::WidgetShortcut),
            &QShortcut::activated, this, [this, nome = botao] {
              auto* alvo = static_cast<QPushButton*>(controles_[nome]);
              if (alvo->isEnabled()) alvo->click();
            });
  return painel;
}

// Returns the framed entry of one field. A null mask makes a QButtonGroup of two radios with ids 1
// and 2, each named after the field plus its id, and a click passes the id as text to Define: for
// Sexo, "Masc." sends "1" and "Fem." sends "2". The option box then trades its grp-prefixed name
// for the field's plain name, while a text field gives that name to its QLineEdit.
QWidget* TfrmCadMesDet::Grupo(CampoMov campo) {
  const Apresentacao& a = kCampos[I(campo)];
  auto* caixa = new QGroupBox(QString::fromUtf8(a.grupo));
  caixa->setObjectName(QString("grp") + quv::NomeCampo(campo));
  auto* linha = new QHBoxLayout(caixa);
  linha->setContentsMargins(6, 2, 6, 4);
  grupos_[I(campo)] = caixa;
  if (a.mascara == nullptr) {
    caixa->setObjectName(quv::NomeCampo(campo));
    auto* botoes = new QButtonGroup(caixa);
    int valor = 1;
    for (const char* texto : {a.opcao1, a.opcao2}) {
      auto* opcao = new QRadioButton(QString::fromUtf8(texto));
      opcao->setObjectName(QString(quv::NomeCampo(campo)) +
                           QString::number(valor));
      botoes->addButton(opcao, valor++);
      EnterAvanca(opcao);
      linha->addWidget(opcao);
    }
    connect(botoes, &QButtonGroup::idClicked, this, [this, campo](int id) {
      modelo_.Define(campo, std::to_string(id));
      Mostra();
    });
    opcoes_[I(campo)] = botoes;
    return caixa;
  }
  auto* edit = new QLineEdit;
  edit->setObjectName(quv::NomeCampo(campo));
  if (*a.mascara) {
    // A masked field is as wide as its mask, no wider.
    DefineMascara(edit, a.mascara);
    edit->setMaximumWidth(edit->minimumWidth());
  } else {
    // Free text is bounded by the field definition's maximum; the salary field alone also gets a
    // width of 10 characters.
    edit->setMaxLength(static_cast<int>(quv::Definicao(campo).maximo));
    if (campo == C::edSalario) LarguraParaCaracteres(edit, 10);
  }
  EnterAvanca(edit);
  connect(edit, &QLineEdit::textEdited, this,
          [this, campo] { Editado(campo); });
  edits_[I(campo)] = edit;
  linha->addWidget(edit);
  // A field without a lookup ends in a stretch so it stays left, except the name, which fills its
  // group.
  if (!modelo_.TemConsulta(campo)) {
    if (campo != C::edNome) linha->addStretch();
    return caixa;
  }
  {
    auto* botao = new QToolButton;
    botao->setObjectName(QString("spb") + quv::NomeCampo(campo));
    botao->setText("...");
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setEnabled(false);
    connect(botao, &QToolButton::clicked, this,
            [this, campo] { Consulta(campo); });
    TeclaF8(edit, [this, campo] { Consulta(campo); });
    botoesConsulta_[campo] = botao;
    linha->addWidget(botao);
    // A long description is cut to the group's room, so the window keeps
    // its width whatever code is typed.
    auto* descricao = new RotuloElidido;
    descricao->setObjectName(QString("lbl") + quv::NomeCampo(campo));
    descricoes_[campo] = descricao;
    linha->addWidget(descricao, 1);
  }
  return caixa;
}

QWidget* TfrmCadMesDet::MontaDados() {
  auto* painel = new QWidget;
  painel->setObjectName("pnlDadosFilho");
  controles_["pnlDadosFilho"] = painel;
  // The fields scroll when the screen is short; "&Gravar" and "&Cancelar"
  // stay in sight under them.
  auto* campos = new QWidget;
  auto* grade = new QGridLayout(campos);
  grade->setContentsMargins(0, 0, 0, 0);
  grade->setVerticalSpacing(2);
  const bool acerto = modelo_.Regras().competenciaDigitada;
  // Rows of the panel, in tab order, left to right.
  std::vector<std::vector<CampoMov>> linhas = {
      {C::medPISPASEP, C::medCPF},
      {C::edNome, C::medCEP},
      {C::medTipoMov, C::medDiaDesl, C::rgSexo, C::medNascimento},
      {C::medCBO},
      {C::medInstrucao, C::edSalario, C::medHoras},
      {C::medAdmissao, C::medCTPS, C::medSerieCTPS, C::medUFCTPS},
      {C::medRacaCor, C::rgDeficiencia},
      {C::medTipoDeficiencia, C::rgAprendiz},
  };
  // Corrections insert Atualização and Competência as the third row, between the name row and the
  // movement row.
  if (acerto)
    linhas.insert(linhas.begin() + 2, {C::rgAtualizacao, C::medCompetencia});
  int linha = 0;
  for (const auto& campos : linhas) {
    auto* faixa = new QHBoxLayout;
    bool estica = false;
    for (CampoMov campo : campos) {
      // The name or a lookup field gets stretch 1 and fills the row's width. A row with neither
      // ends in a stretch so its fixed groups sit to the left.
      bool largo = campo == C::edNome || modelo_.TemConsulta(campo);
      faixa->addWidget(Grupo(campo), largo ? 1 : 0);
      estica |= largo;
    }
    if (!estica) faixa->addStretch();
    grade->addLayout(faixa, linha++, 0);
  }
  auto* explicacao = new QLabel(QString::fromUtf8(
      "<b>Admissão:</b> Informe o salário mensal prometido para o primeiro "
      "mês de atividade.<br><b>Desligamento:</b> Informe o salário mensal "
      "que o empregado faria jus no último mês completo de atividade, sem "
      "as verbas rescisórias."));
  explicacao->setObjectName("pnlSalario");
  explicacao->setWordWrap(true);
  explicacao->setFrameShape(QFrame::StyledPanel);
  QFont fonte = explicacao->font();
  fonte.setPointSizeF(fonte.pointSizeF() * 0.85);
  explicacao->setFont(fonte);
  // Five lines of the smaller font plus 4 pixels, the room the two paragraphs need.
  explicacao->setMinimumHeight(5 * QFontMetrics(fonte).lineSpacing() + 4);
  // Beside "&Gravar", its place kept while hidden: the window never jumps.
  QSizePolicy politica(QSizePolicy::Ignored, QSizePolicy::Preferred);
  politica.setRetainSizeWhenHidden(true);
  explicacao->setSizePolicy(politica);
  explicacao->hide();
  explicacaoSalario_ = explicacao;

  auto* botoes = new QHBoxLayout;
  auto* gravar = BotaoComando("&Gravar", quv::mesdet::kBtnGravar);
  gravar->setToolTip(DoCp1252(modelo_.Regras().dicaGravar));
  auto* cancelar = BotaoComando("&Cancelar", quv::mesdet::kBtnCancelar);
  cancelar->setToolTip(DoCp1252(modelo_.Regras().dicaCancelar));
  connect(gravar, &QPushButton::clicked, this, &TfrmCadMesDet::Grava);
  connect(cancelar, &QPushButton::clicked, this, [this] {
    Executa([this] {
      modelo_.Cancelar();
      return quv::Aceite();
    });
  });
  controles_[quv::mesdet::kBtnGravar] = gravar;
  controles_[quv::mesdet::kBtnCancelar] = cancelar;
  botoes->addWidget(explicacao, 1);
  botoes->addWidget(gravar);
  botoes->addWidget(cancelar);
  // After the loop linha equals the number of rows, so this stretches an empty row below them and
  // keeps the fields at the top.
  grade->setRowStretch(linha, 1);
  auto* layout = new QVBoxLayout(painel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AreaRolagem(campos), 1);
  layout->addLayout(botoes);
  return painel;
}

QWidget* TfrmCadMesDet::MontaFechamento() {
  auto* painel = new QWidget;
  painel->setObjectName("pnlBtns");
  auto* linha = new QHBoxLayout(painel);
  linha->setContentsMargins(0, 0, 0, 0);
  auto* fechar = BotaoComando("&Fechar", quv::mesdet::kBtnFechar);
  fechar->setToolTip(DoCp1252(modelo_.Regras().dicaFechar));
  auto* ajuda = BotaoComando("Aju&da", quv::mesdet::kBtnAjuda);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  // Corrections open the Acertos help topic, and movements the Movimentos topic.
  LigaAjuda(ajuda, modelo_.Regras().competenciaDigitada ? kAjudaAcertos
                                                        : kAjudaMovimentos);
  controles_[quv::mesdet::kBtnFechar] = fechar;
  controles_[quv::mesdet::kBtnAjuda] = ajuda;
  linha->addStretch();
  linha->addWidget(fechar);
  linha->addWidget(ajuda);
  return painel;
}

void TfrmCadMesDet::OrdenaTab() {
  // Tab order: the type radios, the identifier, the three commands and the list, then the fields
  // in the model's order for this type, then Gravar, Cancelar, Fechar and Ajuda.
  std::vector<QWidget*> ordem{rdbCNPJ_,
                              rdbCEI_,
                              identificador_,
                              controles_[quv::mesdet::kBtnIncluir],
                              controles_[quv::mesdet::kBtnAlterar],
                              controles_[quv::mesdet::kBtnExcluir],
                              grade_};
  for (CampoMov campo : quv::OrdemCampos(modelo_.Regras().tipo)) {
    // A field built as text joins by its QLineEdit; otherwise each radio button of its option
    // group joins.
    if (QLineEdit* edit = edits_[I(campo)]) {
      ordem.push_back(edit);
      continue;
    }
    for (QAbstractButton* botao : opcoes_[I(campo)]->buttons())
      ordem.push_back(botao);
  }
  for (const char* nome : {quv::mesdet::kBtnGravar, quv::mesdet::kBtnCancelar,
                           quv::mesdet::kBtnFechar, quv::mesdet::kBtnAjuda})
    ordem.push_back(controles_[nome]);
  // Links neighbours pairwise: n widgets take n-1 setTabOrder calls, each putting ordem[i] right
  // after ordem[i-1].
  for (std::size_t i = 1; i < ordem.size(); ++i)
    QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}
