/*
 * Builds the establishment register's widgets. Each Monta part creates its controls, keeps them in
 * the members the rest of the class reads, and wires their signals to the model through Editado,
 * the Consulta and Escolhe handlers and Comando. NovoCampo is the one path by which a text field
 * is made, so every field lands in campos_ at its model index, takes the model's name and length,
 * and reports the user's edits. The helpers in the anonymous namespace frame controls in titled
 * groups, fix field widths, and make the lookup buttons and the hidden warnings. MontaPorte must
 * run before pnlPorte_ is placed, because it creates that panel.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"
#include "registers/gui/TQuvCadEstab.h"

// The widgets of the establishment register, laid out in tab order.

namespace {

using C = quv::CampoEstab;
namespace ce = quv::componente_estab;

// Frames the items in a titled box on one row. A group counts as fixed when every item has a
// capped maximum width or a horizontal policy without GrowFlag, and only then does a trailing
// stretch keep it to the left. For " Razão Social " the plain QLineEdit has no cap and can grow,
// so no stretch is added and the field fills the box. An empty list stays fixed and gets only the
// stretch.
QGroupBox* Grupo(const QString& titulo, std::initializer_list<QWidget*> itens) {
  auto* caixa = new QGroupBox(titulo);
  auto* linha = new QHBoxLayout(caixa);
  linha->setContentsMargins(6, 2, 6, 4);
  bool fixos = true;
  for (QWidget* item : itens) {
    linha->addWidget(item);
    fixos = fixos &&
            (item->maximumWidth() < QWIDGETSIZE_MAX ||
             !(item->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag));
  }
  // Fields of a fixed width stay at the group's left edge.
  if (fixos) linha->addStretch();
  return caixa;
}

// A field as wide as its longest value and no wider.
QLineEdit* Curto(QLineEdit* campo, int caracteres) {
  // The minimum width is set for that many characters and the maximum is then pinned to it, so the
  // field neither grows nor shrinks; the cap also makes Grupo count it as fixed.
  LarguraParaCaracteres(campo, caracteres);
  campo->setMaximumWidth(campo->minimumWidth());
  return campo;
}

// Lookup buttons take no focus, so Tab passes over them and F8 in the field is the keyboard way to
// them; they start disabled.
QToolButton* BotaoConsulta(const char* nome, const char* dica) {
  auto* botao = new QToolButton;
  botao->setObjectName(nome);
  botao->setText("...");
  botao->setToolTip(QString::fromUtf8(dica));
  botao->setFocusPolicy(Qt::NoFocus);
  botao->setEnabled(false);
  return botao;
}

QRadioButton* Item(const char* texto, const char* nome) {
  auto* item = new QRadioButton(QString::fromUtf8(texto));
  item->setObjectName(nome);
  EnterAvanca(item);
  return item;
}

// Warnings start hidden and show in dark red bold.
QLabel* Aviso(const char* texto, const char* nome) {
  auto* rotulo = new QLabel(QString::fromUtf8(texto));
  rotulo->setObjectName(nome);
  rotulo->setStyleSheet("color: #a00000; font-weight: bold;");
  rotulo->hide();
  return rotulo;
}

}  // namespace

// The field's slot in campos_ is its enum value, so campos_ follows the model's order. A non-empty
// mask shapes the entry; an empty one falls back to the model's maximum length for that field.
// textEdited fires only for the user's typing and not for setText, so Mostra filling a field does
// not call Editado back.
QLineEdit* TQuvCadEstab::NovoCampo(C campo, const char* mascara) {
  auto i = static_cast<std::size_t>(campo);
  auto* edit = new QLineEdit;
  edit->setObjectName(quv::NomeCampo(campo));
  if (*mascara)
    DefineMascara(edit, mascara);
  else
    edit->setMaxLength(static_cast<int>(modelo_.TamanhoMaximo(campo)));
  EnterAvanca(edit);
  connect(edit, &QLineEdit::textEdited, this,
          [this, campo] { Editado(campo); });
  campos_[i] = edit;
  return edit;
}

QWidget* TQuvCadEstab::MontaIdentificacao() {
  rdbCGC_ = Item("CNPJ", ce::kRdbCGC);
  rdbCEI_ = Item("CEI", ce::kRdbCEI);
  // CNPJ is the type at the start; the click handlers pass "1" for CNPJ and "2" for CEI to
  // EscolheTipo.
  rdbCGC_->setChecked(true);
  connect(rdbCGC_, &QRadioButton::clicked, this, [this] { EscolheTipo("1"); });
  connect(rdbCEI_, &QRadioButton::clicked, this, [this] { EscolheTipo("2"); });
  QLineEdit* identificador =
      NovoCampo(C::medidentificador, "99.999.999/9999-99;0;_");
  // 18 characters is the length of the masked identifier with its punctuation.
  Curto(identificador, 18);
  TeclaF8(identificador, [this] { ConsultaEstab(); });
  spbtnConsEstab_ =
      BotaoConsulta(ce::kSpbtnConsEstab, "Seleciona estabelecimento");
  connect(spbtnConsEstab_, &QToolButton::clicked, this,
          &TQuvCadEstab::ConsultaEstab);
  lblAutorizado_ = Aviso("Autorizado", "lblAutorizado");
  lblEncerrando_ =
      Aviso("Estabelecimento encerrando atividades", "lblEncerrando");
  lblPrimeiraDecla_ = Aviso("1ª declaração ao DOVRA", "lblPrimeiraDecla");

  auto* painel = new QWidget;
  auto* linha = new QHBoxLayout(painel);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->addWidget(Grupo(" Tipo Identificador ", {rdbCGC_, rdbCEI_}));
  linha->addWidget(Grupo(" Identificador ", {identificador, spbtnConsEstab_}));
  auto* avisos = new QVBoxLayout;
  for (QLabel* aviso : {lblAutorizado_, lblEncerrando_, lblPrimeiraDecla_})
    avisos->addWidget(aviso);
  linha->addLayout(avisos);
  linha->addStretch();
  return painel;
}

QWidget* TQuvCadEstab::MontaDados() {
  // de builds one framed text field; a width above zero makes it short, while zero leaves it free
  // to grow with its grid column.
  auto de = [this](const char* titulo, C campo, const char* mascara = "",
                   int largura = 0) {
    QLineEdit* edit = NovoCampo(campo, mascara);
    if (largura > 0) Curto(edit, largura);
    return Grupo(QString::fromUtf8(titulo), {edit});
  };
  auto* painel = new QWidget;
  auto* grade = new QGridLayout(painel);
  grade->setContentsMargins(0, 0, 0, 0);
  grade->setVerticalSpacing(4);
  grade->addWidget(de(" Razão Social ", C::edrazaosocial), 0, 0, 1, 4);
  grade->addWidget(de(" Endereço ", C::edendereco), 1, 0, 1, 4);
  grade->addWidget(de(" Bairro ", C::edbairro), 2, 0, 1, 2);
  // 10 is the length of the masked CEP with its dot and dash.
  grade->addWidget(de(" CEP ", C::medcep, "99.999-999;0;_", 10), 2, 2);
  QLineEdit* uf = Curto(NovoCampo(C::meduf, ">ll;0;_"), 3);
  TeclaF8(uf, [this] { ConsultaUF(); });
  spbtnUF_ = BotaoConsulta(ce::kSpbtnUF, "Seleciona unidade de federação");
  connect(spbtnUF_, &QToolButton::clicked, this, &TQuvCadEstab::ConsultaUF);
  grade->addWidget(Grupo(" UF ", {uf, spbtnUF_}), 2, 3);
  grade->addWidget(de(" DDD ", C::medDDD, "9999;0;_", 5), 3, 0);
  grade->addWidget(de(" Telefone ", C::medtelefone, "9999.9999;0;_", 10), 3, 1);
  grade->addWidget(de(" E-mail ", C::edemail), 3, 2, 1, 2);
  QLineEdit* cnae = NovoCampo(C::dbeCNAE, "9999999;0;_");
  Curto(cnae, 8);
  TeclaF8(cnae, [this] { ConsultaCNAE(); });
  spbtnCNAE_ = BotaoConsulta(ce::kSpbtnCNAE, "Seleciona atividade econômica");
  connect(spbtnCNAE_, &QToolButton::clicked, this, &TQuvCadEstab::ConsultaCNAE);
  lblDescCNAE_ = new QLabel;
  lblDescCNAE_->setObjectName("lblDescCNAE");
  lblDescCNAE_->setWordWrap(true);
  auto* grupoCnae =
      Grupo(QString::fromUtf8(" Código de Atividade Econômica (CNAE) "),
            {cnae, spbtnCNAE_, lblDescCNAE_});
  // In this group the code field and the button are capped, but the label keeps QLabel's Preferred
  // policy, which can grow. So Grupo adds no stretch and the layout holds exactly three items, and
  // index 2 is lblDescCNAE_, which takes the spare width.
  static_cast<QHBoxLayout*>(grupoCnae->layout())->setStretch(2, 1);
  grade->addWidget(grupoCnae, 4, 0, 1, 4);
  // MontaPorte creates pnlPorte_, so it must run before the next line places that panel; pnlPorte_
  // is null until then.
  grade->addWidget(MontaPorte(), 5, 0, 1, 2);
  grade->addWidget(pnlPorte_, 5, 2, 1, 2);
  // Equal stretch for the four columns, so spans of one, two and four columns line up.
  for (int coluna = 0; coluna < 4; ++coluna) grade->setColumnStretch(coluna, 1);
  return painel;
}

QGroupBox* TQuvCadEstab::MontaPorte() {
  const char* const itens[] = {"Microempresa", "Empresa de pequeno porte",
                               "Empresa/órgão não classificados",
                               "Micro empreendedor individual"};
  rgpPorte_ = new QGroupBox(" Porte do Estabelecimeto ");
  rgpPorte_->setObjectName("rgpPorte");
  auto* grade = new QGridLayout(rgpPorte_);
  grade->setContentsMargins(6, 2, 6, 4);
  // Items answer 1 to 4 to EscolhePorte. The placement at row i % 2, column i / 2 fills column by
  // column: item 0 goes to (0,0), 1 to (1,0), 2 to (0,1) and 3 to (1,1).
  for (int i = 0; i < 4; ++i) {
    std::string nome = "rdbPorte" + std::to_string(i + 1);
    portes_[i] = Item(itens[i], nome.c_str());
    connect(portes_[i], &QRadioButton::clicked, this,
            [this, i] { EscolhePorte(i + 1); });
    grade->addWidget(portes_[i], i % 2, i / 2);
  }
  // The explanation panel is built here but not returned; it is handed over through pnlPorte_, and
  // MontaDados places it beside the group.
  pnlPorte_ = new QGroupBox;
  pnlPorte_->setObjectName("pnlPorte");
  auto* explicacao = new QVBoxLayout(pnlPorte_);
  lblTituloPorte_ = new QLabel;
  lblTituloPorte_->setStyleSheet("font-weight: bold;");
  lblTextoPorte_ = new QLabel;
  lblTextoPorte_->setWordWrap(true);
  lblTextoPorte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for the longest explanation, so the panel never cuts it.
  lblTextoPorte_->setMinimumHeight(lblTextoPorte_->fontMetrics().lineSpacing() *
                                   5);
  explicacao->addWidget(lblTituloPorte_);
  explicacao->addWidget(lblTextoPorte_);
  // Its room stays while it is hidden, so showing it never moves the
  // items under the mouse.
  QSizePolicy politica = pnlPorte_->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  pnlPorte_->setSizePolicy(politica);
  pnlPorte_->setVisible(false);
  return rgpPorte_;
}

QWidget* TQuvCadEstab::MontaTotais() {
  auto* grupo = new QGroupBox(QString::fromUtf8(" Total de empregados no mês"));
  auto* linha = new QHBoxLayout(grupo);
  linha->setContentsMargins(6, 2, 6, 4);
  // The model's month and year of the competência, in red, before the counts.
  auto* competencia = new QLabel(DoCp1252(modelo_.CompetenciaMesAno()));
  competencia->setObjectName("lblCompetencia");
  competencia->setStyleSheet("color: red; font-weight: bold;");
  linha->addWidget(competencia);
  linha->addWidget(new QLabel(QString::fromUtf8("1º dia")));
  QLineEdit* primeiro = NovoCampo(C::edprimeirodia, "");
  Curto(primeiro, 6);
  linha->addWidget(primeiro);
  const char* const rotulos[] = {"Adm.", "Desl.", "Último dia"};
  const char* const nomes[] = {"edtotaladm", "edtotaldesl", "edestoquefinal"};
  // The three totals are not model fields. They stay out of campos_, are read-only and take no
  // focus, so neither Tab nor Editado reaches them; rotulosTotais_ keeps their captions.
  for (int i = 0; i < 3; ++i) {
    rotulosTotais_[i] = new QLabel(QString::fromUtf8(rotulos[i]));
    totais_[i] = new QLineEdit;
    totais_[i]->setObjectName(nomes[i]);
    totais_[i]->setReadOnly(true);
    totais_[i]->setFocusPolicy(Qt::NoFocus);
    MostraSomenteLeitura(totais_[i]);
    Curto(totais_[i], 6);
    linha->addWidget(rotulosTotais_[i]);
    linha->addWidget(totais_[i]);
  }
  linha->addStretch();
  return grupo;
}

QWidget* TQuvCadEstab::MontaQuestoes() {
  rdbEncerraSim_ = Item("Sim", "rdbEncerraSim");
  rdbEncerraNao_ = Item("Não", "rdbEncerraNao");
  // The box takes the model's name after Grupo has built it, so NomeNoModelo can answer that name
  // for the Sim and Não items inside.
  rgpEncerra_ = Grupo(" Encerra Atividade Empresariais ? ",
                      {rdbEncerraSim_, rdbEncerraNao_});
  rgpEncerra_->setObjectName(ce::kRgpEncerra);
  // Each answer goes to the model at once and Mostra then redraws, so the screen reflects the
  // click right away.
  connect(rdbEncerraSim_, &QRadioButton::clicked, this,
          [this] { modelo_.RespondeEncerra(true), Mostra(); });
  connect(rdbEncerraNao_, &QRadioButton::clicked, this,
          [this] { modelo_.RespondeEncerra(false), Mostra(); });
  rdbPrimeiraSim_ = Item("Sim", "rdbPrimeiraSim");
  rdbPrimeiraNao_ = Item("Não", "rdbPrimeiraNao");
  rgpPrimeiraDecla_ =
      Grupo(QString::fromUtf8(" 1ª vez que informa ao DOVRA ? "),
            {rdbPrimeiraSim_, rdbPrimeiraNao_});
  rgpPrimeiraDecla_->setObjectName(ce::kRgpPrimeiraDecla);
  connect(rdbPrimeiraSim_, &QRadioButton::clicked, this,
          [this] { modelo_.RespondePrimeiraDeclaracao(true), Mostra(); });
  connect(rdbPrimeiraNao_, &QRadioButton::clicked, this,
          [this] { modelo_.RespondePrimeiraDeclaracao(false), Mostra(); });
  auto* painel = new QWidget;
  auto* linha = new QHBoxLayout(painel);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->addWidget(rgpEncerra_);
  linha->addWidget(rgpPrimeiraDecla_);
  return painel;
}

QWidget* TQuvCadEstab::MontaBotoes() {
  struct Definicao {
    const char* texto;
    const char* nome;
    const char* dica;
  } const botoes[] = {
      {"&Alterar", ce::kBtnAlterar, "Altera estabelecimento"},
      {"&Excluir", ce::kBtnExcluir, "Exclui estabelecimento"},
      {"&Gravar", ce::kBtnGravar, "Grava estabelecimento"},
      {"&Cancelar", ce::kBtnCancelar, "Cancela inclusão/alteração"},
      {"&Fechar", ce::kBtnFechar, "Fecha cadastro de estabelecimento"},
      {"Aju&da", ce::kBtnAjuda, ""},
  };
  auto* painel = new QWidget;
  auto* linha = new QHBoxLayout(painel);
  linha->addStretch();
  // criados maps each button's object name to the button, so the wiring below finds the buttons by
  // the same names.
  std::map<std::string, QPushButton*> criados;
  for (const Definicao& d : botoes) {
    QPushButton* botao = BotaoComando(d.texto, d.nome);
    if (*d.dica) botao->setToolTip(QString::fromUtf8(d.dica));
    linha->addWidget(botao);
    criados[d.nome] = botao;
  }
  // A command's action returns an Aceite that Comando receives. Only Gravar passes on the model's
  // own verdict; the others make their model call and return a default Aceite.
  auto liga = [&](const char* nome, std::function<quv::Aceite()> acao) {
    connect(criados[nome], &QPushButton::clicked, this,
            [this, acao = std::move(acao)] { Comando(acao); });
  };
  liga(ce::kBtnAlterar, [this] {
    modelo_.Altera();
    return quv::Aceite();
  });
  liga(ce::kBtnExcluir, [this] {
    modelo_.Exclui();
    return quv::Aceite();
  });
  liga(ce::kBtnGravar, [this] { return modelo_.Grava(); });
  liga(ce::kBtnCancelar, [this] {
    modelo_.Cancela();
    return quv::Aceite();
  });
  // Fechar does not go through Comando: it calls reject directly.
  connect(criados[ce::kBtnFechar], &QPushButton::clicked, this,
          &QDialog::reject);
  // Ajuda has an empty tip, so it gets no tooltip; it opens the establishment help topic.
  LigaAjuda(criados[ce::kBtnAjuda], kAjudaEstabelecimento);
  return painel;
}
