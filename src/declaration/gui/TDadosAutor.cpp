/*
 * Implements the dialogs where the user picks between the application's data and the data read
 * from a DOVRA file. TDadosEscolha builds two form groups side by side from a list of
 * ItemComparacao, with one row per item in each group. Its three buttons store their answer and
 * accept. Escolhe resets the answer, runs the dialog modally and returns what was stored.
 * TDadosAutor and TDadosContato only supply the title, the message and the items, which come from
 * quv::ComparaAutor and quv::ComparaContato.
 */
#include "declaration/gui/TDadosAutor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/texto_qt.h"

namespace {

// A titled group whose items are laid out as a form.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, const char* nome) {
  auto* grupo = new QGroupBox(titulo, pai);
  grupo->setObjectName(nome);
  // The form layout installs itself on the group; the constructor later reaches it through
  // layout() with a static_cast, which holds only while this is the group's layout.
  new QFormLayout(grupo);
  return grupo;
}

// A read-only value the user can select.
QLabel* Valor(QWidget* pai, const std::string& texto) {
  auto* rotulo = new QLabel(DoCp1252(texto), pai);
  // Selectable, so the user can copy a value; the text arrives in Windows-1252.
  rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return rotulo;
}

}  // namespace

TDadosEscolha::TDadosEscolha(const QString& titulo, const QString& texto,
                             const std::vector<quv::ItemComparacao>& itens,
                             QWidget* pai)
    : QDialog(pai) {
  setWindowTitle(titulo);
  DefineAjuda(this, kAjudaDeclarante);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* aplicativo =
      Grupo(this, QString::fromUtf8(" Dados no Aplicativo "), "grpAplicativo");
  auto* arquivo =
      Grupo(this, QString::fromUtf8(" Dados no Arquivo DOVRA "), "grpArquivo");
  // Each item adds its legend to both groups in the same order, so the rows of the two columns
  // line up.
  for (const quv::ItemComparacao& item : itens) {
    static_cast<QFormLayout*>(aplicativo->layout())
        ->addRow(DoCp1252(item.legenda), Valor(this, item.aplicativo));
    static_cast<QFormLayout*>(arquivo->layout())
        ->addRow(DoCp1252(item.legenda), Valor(this, item.arquivo));
  }
  auto* grupos = new QHBoxLayout;
  grupos->addWidget(aplicativo);
  grupos->addWidget(arquivo);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  const std::pair<const char*, quv::EscolhaDados> escolhas[] = {
      {"Aplicativo", quv::EscolhaDados::Aplicativo},
      {"Arquivo DOVRA", quv::EscolhaDados::Arquivo},
      {"Cancela", quv::EscolhaDados::Cancela}};
  const char* nomes[] = {"btnAplicativo", "btnArquivo", "btnCancela"};
  for (int i = 0; i < 3; ++i) {
    auto* botao = new QPushButton(QString::fromUtf8(escolhas[i].first), this);
    botao->setObjectName(nomes[i]);
    // With auto-default off, Enter does not press whichever button holds the focus.
    botao->setAutoDefault(false);
    quv::EscolhaDados escolha = escolhas[i].second;
    // `escolha` is captured by value, so each button keeps its own answer after the loop ends.
    connect(botao, &QPushButton::clicked, this, [this, escolha] {
      escolha_ = escolha;
      accept();
    });
    botoes->addWidget(botao);
  }
  auto* msg = new QLabel(texto, this);
  msg->setObjectName("lblMsg");
  msg->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(msg);
  layout->addWidget(new QLabel(
      QString::fromUtf8("Selecione os dados a serem informados:"), this));
  layout->addLayout(grupos);
  layout->addLayout(botoes);
}

quv::EscolhaDados TDadosEscolha::Escolhe() {
  // The reset makes a close by Escape or reject answer Cancela, and a second call does not return
  // the previous answer.
  escolha_ = quv::EscolhaDados::Cancela;
  exec();
  return escolha_;
}

TDadosAutor::TDadosAutor(const quv::Declarante& aplicativo,
                         const quv::RegistroA& registroA, QWidget* pai)
    : TDadosEscolha(
          QString::fromUtf8("Dados do Estabelecimento Autorizado"),
          QString::fromUtf8("Os dados cadastrais do Autorizado, informados no "
                            "arquivo DOVRA, estão diferentes dos informados no "
                            "Aplicativo."),
          quv::ComparaAutor(aplicativo, registroA), pai) {
  // Sets a separate object name for each subclass.
  setObjectName("DadosAutor");
}

TDadosContato::TDadosContato(std::size_t tamanho,
                             const quv::Declarante& aplicativo,
                             const quv::RegistroZ& registroZ, QWidget* pai)
    : TDadosEscolha(
          QString::fromUtf8("Confirmação de Responsável"),
          QString::fromUtf8("Os dados referentes ao CONTATO,  informados no "
                            "arquivo DOVRA, estão diferentes dos informados no "
                            "Aplicativo."),
          quv::ComparaContato(tamanho, aplicativo, registroZ), pai) {
  setObjectName("DadosContato");
}
