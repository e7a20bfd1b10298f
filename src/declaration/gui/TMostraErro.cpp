/*
 * Builds three list windows on top of TfrmMostra: the analysis errors, the establishments that
 * must be registered before a unification or conversion, and the "CASO 6" occurrences. Each
 * constructor names the window, sets its title, adds labels to topo_ above the table, fills the
 * table through Preenche with column captions and rows of strings, and adds a print button. Each
 * window stores its data in its own members, and the button's lambda reads only those, so printing
 * still works after the caller's vectors are gone. A click builds the matching report object and
 * passes it to ImprimeRelatorioQt.
 */
#include "declaration/gui/TMostraErro.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/texto_qt.h"
#include "reports/documento.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/relatorio_caso6.h"
#include "reports/relatorio_erro.h"
#include "reports/relatorio_estab_ncad.h"

namespace {

// The errors under the error window's columns.
std::vector<std::vector<std::string>> LinhasErro(
    const std::vector<quv::LinhaErro>& erros) {
  // Each row holds five cells, one per caption in TitulosErro and in the same order.
  std::vector<std::vector<std::string>> linhas;
  for (const quv::LinhaErro& erro : erros)
    linhas.push_back({erro.registro, erro.sequencia, erro.identificacao,
                      erro.conteudo, erro.mensagem});
  return linhas;
}

// The error window's column captions.
QStringList TitulosErro() {
  return {QString::fromUtf8("Registro"), QString::fromUtf8("Seqüência"),
          QString::fromUtf8("Identificação do Registro"),
          QString::fromUtf8("Conteúdo do Campo"),
          QString::fromUtf8("Código e Descrição do Erro Encontrado")};
}

// A word-wrapped label named for the tests.
QLabel* Rotulo(QWidget* pai, const QString& texto, const char* nome) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setObjectName(nome);
  rotulo->setWordWrap(true);
  return rotulo;
}

}  // namespace

// The header, the errors and the emission data are stored by value, because the print lambda below
// builds TRelErro from them on each click.
TMostraErro::TMostraErro(const quv::CabecalhoErros& cabecalho,
                         const std::vector<quv::LinhaErro>& erros,
                         const quv::Emissao& emissao, QWidget* pai)
    : TfrmMostra(pai), cabecalho_(cabecalho), erros_(erros), emissao_(emissao) {
  setObjectName("MostraErro");
  setWindowTitle(DoCp1252(cabecalho.titulo));
  // The total is zero-padded to five decimal digits, so 42 errors show as "00042".
  topo_->addWidget(Rotulo(this,
                          QString("Total de Erros no Arquivo: %1")
                              .arg(erros.size(), 5, 10, QChar('0')),
                          "lblTotal"));
  Preenche(TitulosErro(), LinhasErro(erros));
  connect(AdicionaBotao(QString::fromUtf8("&Imprimir"), "btnImprimir"),
          &QPushButton::clicked, this, [this] {
            // A new TRelErro is built from the stored copies on every click.
            quv::ImprimeRelatorioQt(quv::TRelErro(cabecalho_, erros_, emissao_),
                                    this);
          });
}

TMostraEstabNCad::TMostraEstabNCad(const std::string& texto,
                                   const std::vector<quv::LinhaErro>& erros,
                                   const quv::Emissao& emissao, QWidget* pai)
    : TfrmMostra(pai), emissao_(emissao) {
  setObjectName("MostraEstabNCad");
  setWindowTitle(
      QString::fromUtf8("Relação de Estabelecimentos não Cadastrados no QUV"));
  topo_->addWidget(Rotulo(this, DoCp1252(texto), "lblMsg"));
  // Only the identification of each error is kept, both for the one-column table and in
  // identificacoes_, which the print lambda reads. The other fields of LinhaErro are dropped here.
  std::vector<std::vector<std::string>> linhas;
  for (const quv::LinhaErro& erro : erros) {
    identificacoes_.push_back(erro.identificacao);
    linhas.push_back({erro.identificacao});
  }
  Preenche({QString::fromUtf8("Identificação")}, linhas);
  connect(AdicionaBotao(QString::fromUtf8("&Imprimir"), "btnImprimir"),
          &QPushButton::clicked, this, [this] {
            quv::ImprimeRelatorioQt(
                quv::TRelRegBNDecl(identificacoes_, emissao_), this);
          });
}

TMostraCaso6::TMostraCaso6(const quv::CabecalhoErros& declarante,
                           const std::vector<quv::LinhaOcorrencia>& ocorrencias,
                           const quv::Emissao& emissao, QWidget* pai)
    : TfrmMostra(pai),
      declarante_(declarante),
      ocorrencias_(ocorrencias),
      emissao_(emissao) {
  setObjectName("MostraCaso6");
  setWindowTitle(QString::fromUtf8("Mostra Caso 6"));
  // Explanatory text placed above the total and the table.
  topo_->addWidget(Rotulo(
      this,
      QString::fromUtf8(
          "O CASO 6, é uma série de \"Checks\" feitos no arquivo para tentar "
          "minimizar ao máximo ocorrências de erros nos mesmos. Verifique com "
          "atenção as ocorrências descritas abaixo e, se corretas, "
          "confirme-as, caso contrário cancele a operação e refaça-as."),
      "lblTexto"));
  // Unlike the error window, this total is not padded, so 7 occurrences show as "7".
  topo_->addWidget(
      Rotulo(this,
             QString::fromUtf8("Total de Ocorrências no Arquivo: ") +
                 QString::number(ocorrencias.size()),
             "lblTotal"));
  std::vector<std::vector<std::string>> linhas;
  // The four cells follow the four captions passed to Preenche just below.
  for (const quv::LinhaOcorrencia& o : ocorrencias)
    linhas.push_back({o.tipo, o.identificador, o.razaoSocial, o.ocorrencia});
  Preenche({"Tipo", "Identificador", QString::fromUtf8("Razão Social"),
            QString::fromUtf8("Ocorrência")},
           linhas);
  connect(AdicionaBotao(QString::fromUtf8("&Imprime"), "btnImprime"),
          &QPushButton::clicked, this, [this] {
            quv::ImprimeRelatorioQt(
                quv::TRelCaso6(declarante_, ocorrencias_, emissao_), this);
          });
}
