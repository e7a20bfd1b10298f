/*
 * The unification dialog: the user types how many files to unify, and "&Unificar" runs
 * quv::Unifica. The dialog itself is passed twice in ContextoUnificacao, so during the run Unifica
 * calls back into it to select files, confirm record A and record B data, ask whether to analyse
 * the result, and update the panel and the progress bar. The panel and progress updates run
 * processEvents so the window repaints without taking user input. MostraUnificacao builds the
 * file-selection and analysis actions, confirms the declarant before showing the window, and then
 * runs the dialog.
 */
#include "declaration/gui/TUnifica.h"

#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "declaration/gui/TDadosRegA.h"
#include "declaration/gui/TMostraRegB.h"
#include "declaration/unificacao/declarante_unificacao.h"
#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"

namespace {

constexpr int kLarguraNome = 420;  // room for a folder and a file name

// A total of record A as the panel shows it: "0" when blank.
QString Total(const std::string& total) {
  // A total is trimmed and a blank becomes "0", so "  " shows "0" and " 12" shows "12".
  const QString texto = DoCp1252(total).trimmed();
  return texto.isEmpty() ? QStringLiteral("0") : texto;
}

}  // namespace

TUnifica::TUnifica(quv::TDataMod& dados,
                   const quv::ParametrosSistema& parametros,
                   AcoesUnificacao acoes, ConsultaCodigoQt consulta,
                   QWidget* pai)
    : QDialog(pai),
      dados_(dados),
      parametros_(parametros),
      acoes_(std::move(acoes)),
      interacao_(dados, parametros, nullptr, semLinhas_, std::move(consulta)) {
  setObjectName("Unifica");
  setWindowTitle(QString::fromUtf8("Unificação de Arquivos"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Monta();
  HabilitaUnificar();
}

QLabel* TUnifica::Valor(const char* nome) {
  auto* valor = new QLabel(this);
  valor->setObjectName(nome);
  return valor;
}

void TUnifica::Monta() {
  edQtdArquivos_ = new QLineEdit(this);
  edQtdArquivos_->setObjectName("edQtdArquivos");
  DefineMascara(edQtdArquivos_, "99;0;_");
  LarguraParaCaracteres(edQtdArquivos_, 3);
  // The maximum width is set to the minimum, so the two-digit field never stretches.
  edQtdArquivos_->setMaximumWidth(edQtdArquivos_->minimumWidth());
  lblNomeArquivo_ = Valor("lblNomeArquivo");
  lblNomeArquivo_->setWordWrap(true);
  lblNomeArquivo_->setMinimumWidth(kLarguraNome);
  lblSequencia_ = Valor("lblSequencia");
  lblTotEstab_ = Valor("lblTotEstab");
  lblTotMov_ = Valor("lblTotMov");
  lblTotRegistros_ = Valor("lblTotRegistros");
  pbProgresso_ = new QProgressBar(this);
  pbProgresso_->setObjectName("pbProgresso");
  pbProgresso_->setValue(0);

  // The two-digit field keeps its size; the values and the bar take the
  // rest of the row.
  auto* quantidade = new QHBoxLayout;
  quantidade->addWidget(edQtdArquivos_);
  quantidade->addStretch();
  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8("Quantidade de arquivos a Unificar......:"),
               quantidade);
  form->addRow(QString::fromUtf8("Nome do arquivo selecionado:"),
               lblNomeArquivo_);
  form->addRow(QString::fromUtf8("Sequência:"), lblSequencia_);
  form->addRow(QString::fromUtf8("Total de Estabelecimentos: "), lblTotEstab_);
  form->addRow(QString::fromUtf8("Total de Movimentos:"), lblTotMov_);
  form->addRow(QString::fromUtf8("Total de Registros no Arquivo"),
               lblTotRegistros_);
  form->addRow(QString::fromUtf8("Progresso"), pbProgresso_);

  btnUnificar_ = new QPushButton(QString::fromUtf8("&Unificar"), this);
  btnUnificar_->setObjectName("btnUnificar");
  auto* fechar = new QPushButton(QString::fromUtf8("&Fechar"), this);
  fechar->setObjectName("btnFechar");
  auto* ajuda = new QPushButton(QString::fromUtf8("&Ajuda"), this);
  ajuda->setObjectName("btnAjuda");
  for (QPushButton* botao : {btnUnificar_, fechar, ajuda})
    botao->setAutoDefault(false);
  LigaAjuda(ajuda, kAjudaUnificacao);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  for (QPushButton* botao : {btnUnificar_, fechar, ajuda})
    botoes->addWidget(botao);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(botoes);
  // The tab order runs from the quantity field through Unificar, Fechar and Ajuda.
  setTabOrder(edQtdArquivos_, btnUnificar_);
  setTabOrder(btnUnificar_, fechar);
  setTabOrder(fechar, ajuda);

  connect(edQtdArquivos_, &QLineEdit::textChanged, this,
          &TUnifica::HabilitaUnificar);
  connect(edQtdArquivos_, &QLineEdit::returnPressed, this, [this] {
    // Enter runs the unification only when the button is enabled, so with a quantity of "1" or
    // blank it does nothing.
    if (btnUnificar_->isEnabled()) Unificar();
  });
  connect(btnUnificar_, &QPushButton::clicked, this, &TUnifica::Unificar);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

int TUnifica::Quantidade() const {
  // A blank or unreadable quantity converts to 0, which keeps Unificar disabled.
  return DoCp1252(ValorCampo(edQtdArquivos_)).trimmed().toInt();
}

void TUnifica::HabilitaUnificar() {
  // Unifying needs at least two files; "3" enables the button, while "1" or blank does not.
  btnUnificar_->setEnabled(Quantidade() > 1);
}

bool TUnifica::ConfirmaDeclarante() {
  return quv::ConfirmaDeclaranteUnificacao(dados_.banco(), *this);
}

void TUnifica::Unificar() {
  // The button stays disabled for the whole run; only the Recusada and Ilegivel outcomes turn it
  // back on.
  btnUnificar_->setEnabled(false);
  quv::ContextoUnificacao contexto{
      dados_.banco(), dados_.referencias(),         interacao_, *this,
      *this,          parametros_.CompetenciaMesAno};
  quv::ResultadoUnificacao resultado = quv::Unifica(Quantidade(), contexto);
  switch (resultado.situacao) {
    // The window is hidden before the analysis, the analysis runs, and only then is the dialog
    // accepted.
    case quv::SituacaoUnificacao::Unificada:
      hide();
      acoes_.analisa(resultado);
      accept();
      return;
    case quv::SituacaoUnificacao::Recusada:
    case quv::SituacaoUnificacao::Ilegivel:
      // The button is re-enabled according to the current quantity, so the user can try again.
      HabilitaUnificar();
      return;
    default:
      // Any other outcome closes the dialog as rejected.
      reject();
  }
}

bool TUnifica::ConfirmaDadosRegA(const std::string& titulo,
                                 const std::string& mensagem,
                                 quv::BlocoDeclarante& bloco) {
  // The record A confirmation is parented to this dialog's parent rather than to the dialog
  // itself.
  return ::ConfirmaDadosRegA(titulo, mensagem, bloco, dados_.referencias(),
                             interacao_, parentWidget());
}

bool TUnifica::SelecionaArquivoUnificacao(const std::string& aviso,
                                          std::string& caminho) {
  interacao_.Mensagem(quv::TipoMensagem::Atencao, aviso);
  QString arquivo;
  if (!acoes_.seleciona(arquivo)) return false;
  // The chosen name is converted to the local 8-bit file-name encoding; AtualizaPainelUnificacao
  // reverses this with decodeName.
  caminho = QFile::encodeName(arquivo).toStdString();
  return true;
}

void TUnifica::AtualizaPainelUnificacao(const quv::PainelUnificacao& painel) {
  lblSequencia_->setText(DoCp1252(painel.sequencia));
  lblNomeArquivo_->setText(QFile::decodeName(painel.nomeArquivo.c_str()));
  lblTotEstab_->setText(Total(painel.totalEstabelecimentos));
  lblTotMov_->setText(Total(painel.totalMovimentos));
  lblTotRegistros_->setText(Total(painel.totalRegistros));
  // Repaints the panel during the long run while keeping user input queued.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Both text arguments are ignored; only the record B data goes to the first-day confirmation.
bool TUnifica::ConfirmaRegB(const std::string&, const std::string&,
                            const quv::DadosRegB& dados, std::string& numero) {
  return ConfirmaPrimeiroDiaRegB(dados, numero, this);
}

bool TUnifica::AnalisaUnificado() {
  return interacao_.Pergunta(quv::kPerguntaAnalisaUnificado);
}

// The label text sent by the unification is ignored.
void TUnifica::Rotulo(const std::string&) {}

void TUnifica::Barra(long posicao, long maximo) {
  // The maximum is set before the value, because QProgressBar ignores a value outside its current
  // range.
  pbProgresso_->setMaximum(static_cast<int>(maximo));
  pbProgresso_->setValue(static_cast<int>(posicao));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MostraUnificacao(quv::TDataMod& dados,
                      const quv::ParametrosSistema& parametros,
                      std::function<bool(QString& arquivo)> seleciona,
                      ConsultaCodigoQt consulta, QWidget* pai) {
  AcoesUnificacao acoes;
  acoes.seleciona = std::move(seleciona);
  // The lambda copies consulta before consulta is moved into the window below, and it holds dados
  // and parametros by reference, which stay valid because it is called within exec.
  acoes.analisa = [&dados, &parametros, consulta,
                   pai](quv::ResultadoUnificacao& resultado) {
    std::vector<std::string> linhas = resultado.linhas.Textos();
    ExecutaAnaliseLinhas(dados, parametros, linhas, resultado.tamanho,
                         quv::PedidoDaUnificacao(resultado), consulta, pai);
  };
  TUnifica janela(dados, parametros, std::move(acoes), std::move(consulta),
                  pai);
  // If the declarant is not confirmed, the window is never shown.
  if (!janela.ConfirmaDeclarante()) return;
  janela.exec();
}
