/*
 * Dialog that finds a record among the file's lines by sequence number, by identifier (CNPJ or
 * CEI) or by PIS/PASEP. The mode buttons call EscolheModo, which clears the input and sets the
 * group's title and mask. It shows the CNPJ/CEI buttons only for identifier and the "from start"
 * box for every mode but sequence. The input is completed through quv::CompletaBusca when it loses
 * focus and again on Ok, then quv::LocalizaRegistro searches. indice_ starts at `atual` and
 * changes only on a successful search; LocalizaSequencia returns the dialog's Indice once it
 * closes.
 */
#include "declaration/gui/TLocSequencia.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/interacao_qt.h"

namespace {

QRadioButton* Opcao(const QString& texto, const QString& nome) {
  auto* opcao = new QRadioButton(texto);
  opcao->setObjectName(nome);
  return opcao;
}

}  // namespace

TLocSequencia::TLocSequencia(const std::vector<std::string>& linhas, int atual,
                             int ultimo, QWidget* pai)
    : QDialog(pai),
      linhas_(linhas),
      atual_(atual),
      ultimo_(ultimo),
      indice_(atual) {
  setObjectName("TLocSequencia");
  setWindowTitle("Localiza Registro");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* tipoBusca = new QGroupBox("Tipo de Busca");
  tipoBusca->setObjectName("rgTipoBusca");
  auto* rdbSequencia = Opcao(QString::fromUtf8("Seqüência"), "rdbSequencia");
  auto* rdbIdentificador = Opcao("Identificador", "rdbIdentificador");
  auto* rdbPIS = Opcao("PIS/PASEP", "rdbPISPASEP");
  auto* layoutTipo = new QVBoxLayout(tipoBusca);
  for (QRadioButton* opcao : {rdbSequencia, rdbIdentificador, rdbPIS})
    layoutTipo->addWidget(opcao);
  // clicked fires only on user clicks, not on setChecked, which is why the constructor calls
  // EscolheModo itself at the end.
  connect(rdbSequencia, &QRadioButton::clicked, this,
          [this] { EscolheModo(quv::ModoBusca::Sequencia); });
  connect(rdbIdentificador, &QRadioButton::clicked, this,
          [this] { EscolheModo(quv::ModoBusca::Identificador); });
  connect(rdbPIS, &QRadioButton::clicked, this,
          [this] { EscolheModo(quv::ModoBusca::PISPASEP); });

  grpInforme_ = new QGroupBox;
  grpInforme_->setObjectName("grpInforme");
  meInforme_ = new QLineEdit;
  meInforme_->setObjectName("meInforme");
  // The filter catches the input losing focus, so the value is completed as soon as the user
  // leaves it.
  meInforme_->installEventFilter(this);
  EnterAvanca(meInforme_);
  rdbCNPJ_ = Opcao("CNPJ", "rdbCNPJ");
  rdbCEI_ = Opcao("CEI", "rdbCEI");
  connect(rdbCNPJ_, &QRadioButton::clicked, this, [this] { EscolheTipo("1"); });
  connect(rdbCEI_, &QRadioButton::clicked, this, [this] { EscolheTipo("2"); });
  auto* layoutInforme = new QHBoxLayout(grpInforme_);
  layoutInforme->addWidget(meInforme_, 1);
  layoutInforme->addWidget(rdbCNPJ_);
  layoutInforme->addWidget(rdbCEI_);
  chkInicio_ = new QCheckBox("Busca do inicio do arquivo");
  chkInicio_->setObjectName("chkInicio");

  auto* ok = BotaoComando("&Ok", "btnOk");
  // Default, so Enter in the dialog presses Ok.
  ok->setDefault(true);
  auto* fechar = BotaoComando("&Fechar", "btnFechar");
  auto* ajuda = BotaoComando("&Ajuda", "btnAjuda");
  connect(ok, &QPushButton::clicked, this, &TLocSequencia::Ok);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  LigaAjuda(ajuda, kAjudaLocalizar);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  for (QPushButton* botao : {ok, fechar, ajuda}) botoes->addWidget(botao);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tipoBusca);
  layout->addWidget(grpInforme_);
  layout->addWidget(chkInicio_);
  layout->addLayout(botoes);

  rdbSequencia->setChecked(true);
  EscolheModo(quv::ModoBusca::Sequencia);
}

void TLocSequencia::EscolheModo(quv::ModoBusca modo) {
  modo_ = modo;
  meInforme_->clear();
  bool identificador = modo == quv::ModoBusca::Identificador;
  rdbCNPJ_->setVisible(identificador);
  rdbCEI_->setVisible(identificador);
  chkInicio_->setVisible(modo != quv::ModoBusca::Sequencia);
  if (modo == quv::ModoBusca::Sequencia) {
    grpInforme_->setTitle(QString::fromUtf8(" Informe a Seqüência "));
    DefineMascara(meInforme_, "99999;0;_");
  } else if (identificador) {
    grpInforme_->setTitle(" Informe o Identificador ");
    // setChecked does not emit clicked, so the CNPJ mask is applied here by calling EscolheTipo
    // directly.
    rdbCNPJ_->setChecked(true);
    EscolheTipo("1");
  } else {
    grpInforme_->setTitle(" Informe o PIS/PASEP ");
    DefineMascara(meInforme_, "999.99999.99-9;0;_");
  }
}

void TLocSequencia::EscolheTipo(const std::string& tipo) {
  tipo_ = tipo;
  meInforme_->clear();
  // Type "2" gets the CEI mask; any other type gets the CNPJ mask.
  DefineMascara(meInforme_,
                tipo == "2" ? "99999.99999-99;0;_" : "99.999.999/9999-99;0;_");
}

void TLocSequencia::Completa() {
  DefineValor(meInforme_,
              quv::CompletaBusca(modo_, tipo_, ValorCampo(meInforme_)));
}

bool TLocSequencia::eventFilter(QObject* objeto, QEvent* evento) {
  // Passes on the base result, so the focus change still happens after the completion.
  if (objeto == meInforme_ && evento->type() == QEvent::FocusOut) Completa();
  return QDialog::eventFilter(objeto, evento);
}

void TLocSequencia::Ok() {
  // Completes again in case the focus never left the input, for example when Enter reaches Ok
  // directly.
  Completa();
  quv::Localizacao achada =
      quv::LocalizaRegistro(linhas_, atual_, ultimo_, modo_, tipo_,
                            ValorCampo(meInforme_), chkInicio_->isChecked());
  if (!achada.achou) {
    InteracaoQt(this).Mensagem(quv::TipoMensagem::Erro, achada.mensagem);
    // On failure the dialog stays open with the focus back in the input.
    meInforme_->setFocus();
    return;
  }
  indice_ = achada.indice;
  accept();
}

int LocalizaSequencia(const std::vector<std::string>& linhas, int atual,
                      int ultimo, QWidget* pai) {
  TLocSequencia janela(linhas, atual, ultimo, pai);
  // The exec result is not used: a close without a find leaves the index at `atual`.
  janela.exec();
  return janela.Indice();
}
