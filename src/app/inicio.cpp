#include "app/inicio.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTranslator>
#include <QTreeView>
#include <clocale>
#include <utility>

#include "base/cp1252.h"
#include "data/erros_banco.h"

namespace {

// Texts of Qt's file dialogs that its Portuguese translation leaves in
// English: the kinds of the entries in the folder list.
class TextosDosDialogos : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char* contexto, const char* texto,
                    const char* /*desambiguacao*/, int /*n*/) const override {
    if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
    static const std::pair<const char*, const char*> kTextos[] = {
        {"Folder", "Pasta"},
        {"File Folder", "Pasta"},
        {"Drive", "Unidade"},
        {"Shortcut", "Atalho"},
        {"Unknown", "Desconhecido"}};
    for (const auto& [original, traduzido] : kTextos)
      if (qstrcmp(texto, original) == 0) return QString::fromUtf8(traduzido);
    return {};
  }
};

// Sizes each file dialog as it is shown.
class DialogosDeArquivo : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show)
      if (auto* dialogo = qobject_cast<QFileDialog*>(objeto))
        AjustaDialogoArquivo(*dialogo);
    return false;
  }
};

// Room the dialog asks for, within the screen.
constexpr int kLarguraDialogo = 760;
constexpr int kAlturaDialogo = 480;

}  // namespace

void FormatosDoSistemaEmPortugues() {
  // Qt writes file dates and sizes (the file dialogs' "Data de
  // Modificação" and "Tamanho") in the system locale, which the
  // environment names; only dates and numbers change.
  if (qEnvironmentVariableIsSet("LC_ALL")) {
    if (!qEnvironmentVariableIsSet("LANG")) qputenv("LANG", qgetenv("LC_ALL"));
    qunsetenv("LC_ALL");
  }
  qputenv("LC_TIME", "pt_BR.UTF-8");
  qputenv("LC_NUMERIC", "pt_BR.UTF-8");
}

void AjustaDialogosDeArquivo(QApplication& aplicacao) {
  aplicacao.installEventFilter(new DialogosDeArquivo(&aplicacao));
}

void AjustaDialogoArquivo(QFileDialog& dialogo) {
  if (auto* lista = dialogo.findChild<QTreeView*>("treeView")) {
    // Qt sizes these columns for English texts; the name takes the rest.
    QHeaderView* colunas = lista->header();
    colunas->setStretchLastSection(false);
    colunas->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int coluna = 1; coluna < colunas->count(); ++coluna)
      colunas->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
  }
  auto* divisao = dialogo.findChild<QSplitter*>("splitter");
  auto* lugares = dialogo.findChild<QListView*>("sidebar");
  if (divisao != nullptr && lugares != nullptr && divisao->count() == 2) {
    const QList<int> tamanhos = divisao->sizes();
    const int total = tamanhos[0] + tamanhos[1];
    const int largura =
        static_cast<QAbstractItemView*>(lugares)->sizeHintForColumn(0) +
        2 * lugares->frameWidth() + 4;
    if (largura > tamanhos[0] && largura < total / 2)
      divisao->setSizes({largura, total - largura});
  }
  QSize tamanho = dialogo.size().expandedTo({kLarguraDialogo, kAlturaDialogo});
  if (const QScreen* tela = dialogo.screen())
    tamanho = tamanho.boundedTo(tela->availableGeometry().size());
  dialogo.resize(tamanho);
}

void TraduzTextosQt(QApplication& aplicacao) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* traducao = new QTranslator(&aplicacao);
  if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase",
                     "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    aplicacao.installTranslator(traducao);
  else
    delete traducao;
  aplicacao.installTranslator(new TextosDosDialogos(&aplicacao));
  // Starting Qt set the C library's formats from the environment; numbers
  // stay in the C format there, the one the program reads and writes.
  std::setlocale(LC_NUMERIC, "C");
}

bool TelaSuficiente(int largura, int altura, int profundidade) {
  return largura >= 800 && altura >= 600 && profundidade >= 8;
}

std::string MensagemPastaRecusada(quv::SituacaoTrava situacao,
                                  const std::string& pasta) {
  switch (situacao) {
    case quv::SituacaoTrava::EmUsoPeloPrograma:
      return quv::Utf8ParaCp1252(kMensagemCopiaExecutando);
    case quv::SituacaoTrava::EmUsoPorComando:
      return quv::Utf8ParaCp1252(kMensagemComandoExecutando);
    case quv::SituacaoTrava::SomenteLeitura:
      return quv::MensagemPastaSomenteLeitura(pasta);
    default:
      return quv::MensagemPastaInacessivel(pasta);
  }
}
