/*
 * A dialog that drives a ModeloImportacao through a CSV import. Le opens the file in the model,
 * then the column grid, preview and refusal grid are rebuilt from the model, and Atualiza
 * refreshes the description, totals and buttons. Each column combo lists opcoes_ in order, so a
 * chosen item index maps straight back to the ColunaMapeada given to DefineColuna. Before each
 * check, CopiaEscolhas writes the check boxes, mode and establishment into the model. Importar
 * always checks first, and it imports only when the model gives no reason against it and the user
 * confirms.
 */
#include "registers/gui/TImportaMovimentos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/consultas.h"
#include "gui/ajuda.h"
#include "gui/interacao_qt.h"
#include "gui/texto_qt.h"
#include "registers/planilhas_saida.h"
#include "registers/valores_planilha.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/relatorio_importacao.h"

using quv::operator""_cp;

namespace {

// Each command button takes Enter while it has the focus.
QPushButton* Botao(const char* texto, const char* nome) {
  auto* botao = new QPushButton(QString::fromUtf8(texto));
  botao->setObjectName(nome);
  botao->setAutoDefault(true);
  return botao;
}

// A read-only grid with one column per title and no rows; the Mostra methods set the row count
// later.
QTableWidget* Grade(const char* nome, const QStringList& titulos) {
  auto* grade = new QTableWidget(0, static_cast<int>(titulos.size()));
  grade->setObjectName(nome);
  grade->setHorizontalHeaderLabels(titulos);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->verticalHeader()->setVisible(false);
  // Tab leaves the grid for the next field; the arrows move inside it.
  grade->setTabKeyNavigation(false);
  grade->horizontalHeader()->setStretchLastSection(true);
  grade->resizeColumnsToContents();
  return grade;
}

// The grid takes ownership of the new item and deletes any item already in that cell.
void Celula(QTableWidget* grade, int linha, int coluna, const QString& texto) {
  grade->setItem(linha, coluna, new QTableWidgetItem(texto));
}

// The name of a column's destination in the combos.
QString NomeDestino(quv::TipoCadastro tipo, const quv::ColunaMapeada& coluna) {
  if (coluna.destino == quv::DestinoColuna::Nenhum)
    return QString::fromUtf8("(não importar)");
  return DoCp1252(quv::TituloDaColuna(tipo, coluna));
}

}  // namespace

TImportaMovimentos::TImportaMovimentos(quv::TipoCadastro tipo,
                                       quv::TDataMod& dados,
                                       quv::MesDoCadastro mes, QWidget* pai)
    : QDialog(pai),
      dados_(dados),
      mes_(mes),
      modelo_(tipo, dados.banco(), dados.referencias(), mes) {
  setObjectName("TImportaMovimentos");
  setWindowTitle(QString::fromUtf8(tipo == quv::TipoCadastro::Acerto
                                       ? "Importar Acertos"
                                       : "Importar Movimentações"));
  // Index 0 is a default-built ColunaMapeada, followed by each known column of the type, so combo
  // item i always stands for opcoes_[i].
  opcoes_.push_back({});
  for (const auto& conhecida : quv::ColunasConhecidas(tipo))
    opcoes_.push_back(conhecida.coluna);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MontaArquivo());
  // Stretch factor 1 gives the tabs all the extra height when the window grows.
  layout->addWidget(MontaColunas(), 1);
  layout->addWidget(MontaEscolhas());
  lblResultado_ = new QLabel;
  lblResultado_->setObjectName("lblResultado");
  lblResultado_->setWordWrap(true);
  layout->addWidget(lblResultado_);
  layout->addWidget(MontaBotoes());
  resize(780, 560);
  // Called before any file is read, so the buttons start out following the model's Aberto and an
  // empty result.
  Atualiza();
}

QWidget* TImportaMovimentos::MontaArquivo() {
  auto* painel = new QWidget;
  auto* grade = new QVBoxLayout(painel);
  grade->setContentsMargins(0, 0, 0, 0);
  auto* linha = new QHBoxLayout;
  auto* rotulo = new QLabel(QString::fromUtf8("&Arquivo CSV:"));
  edArquivo_ = new QLineEdit;
  edArquivo_->setObjectName("edArquivo");
  rotulo->setBuddy(edArquivo_);
  auto* escolher = Botao("&Escolher...", "btnEscolher");
  connect(escolher, &QPushButton::clicked, this, [this] { EscolheArquivo(); });
  // The filter makes Enter in the path field read the file instead of pressing a button.
  edArquivo_->installEventFilter(this);
  auto* ler = Botao("&Ler", "btnLer");
  connect(ler, &QPushButton::clicked, this, [this] { Le(); });
  linha->addWidget(rotulo);
  linha->addWidget(edArquivo_, 1);
  linha->addWidget(escolher);
  linha->addWidget(ler);
  grade->addLayout(linha);
  lblDescricao_ = new QLabel;
  lblDescricao_->setObjectName("lblDescricao");
  grade->addWidget(lblDescricao_);
  auto* estab = new QHBoxLayout;
  auto* rotuloEstab = new QLabel(QString::fromUtf8("E&stabelecimento:"));
  cbEstabelecimento_ = new QComboBox;
  cbEstabelecimento_->setObjectName("cbEstabelecimento");
  rotuloEstab->setBuddy(cbEstabelecimento_);
  // This first item has no data, so CopiaEscolhas sends an empty type and identifier, and each
  // row's establishment comes from the file.
  cbEstabelecimento_->addItem(
      QString::fromUtf8("(da coluna Estabelecimento do arquivo)"));
  const int competencia =
      static_cast<int>(quv::NumeroOuMenosUm(mes_.Competencia));
  // Each further item shows the identifier cell and the trimmed name, and carries only the
  // identifier cell as data, for EstabelecimentoDaCelula to split.
  for (const auto& e :
       quv::EstabelecimentosDaCompetencia(dados_.banco(), competencia))
    cbEstabelecimento_->addItem(
        DoCp1252(
            quv::CelulaDoEstabelecimento(e.tipoIdentificador, e.identificador) +
            " - " + quv::Apara(e.razaoSocial)),
        DoCp1252(quv::CelulaDoEstabelecimento(e.tipoIdentificador,
                                              e.identificador)));
  estab->addWidget(rotuloEstab);
  estab->addWidget(cbEstabelecimento_, 1);
  grade->addLayout(estab);
  return painel;
}

QWidget* TImportaMovimentos::MontaColunas() {
  abas_ = new QTabWidget;
  abas_->setObjectName("abas");
  gridColunas_ = Grade("gridColunas", {QString::fromUtf8("Coluna do arquivo"),
                                       QString::fromUtf8("Campo do cadastro"),
                                       QString::fromUtf8("Primeira linha")});
  // No columns yet; MostraPrevia sets them from the model's columns after each read.
  gridPrevia_ = Grade("gridPrevia", {});
  gridRecusas_ =
      Grade("gridRecusas", {"Linha", "Coluna", "Valor", "Regra", "Mensagem"});
  abas_->addTab(gridColunas_, QString::fromUtf8("C&olunas"));
  abas_->addTab(gridPrevia_, QString::fromUtf8("&Prévia"));
  abas_->addTab(gridRecusas_, QString::fromUtf8("&Recusas"));
  return abas_;
}

QWidget* TImportaMovimentos::MontaEscolhas() {
  auto* grupo = new QGroupBox(QString::fromUtf8(
      "Respostas às perguntas do cadastro, para todas as linhas"));
  auto* layout = new QVBoxLayout(grupo);
  auto marca = [&](const char* texto, const char* nome, bool marcado) {
    auto* caixa = new QCheckBox(QString::fromUtf8(texto));
    caixa->setObjectName(nome);
    caixa->setChecked(marcado);
    layout->addWidget(caixa);
    return caixa;
  };
  chkNovoRegistro_ = marca(
      "Incluir nova movimentação para PIS/PASEP já cadastrado na "
      "competência",
      "chkNovoRegistro", true);
  chkSalario_ = marca("Confirmar salário abaixo do mínimo ou acima da média",
                      "chkSalario", false);
  chkMetade_ = marca("Confirmar salário menor que 1/2 salário mínimo",
                     "chkMetade", false);
  chkIdade_ =
      marca("Confirmar empregado com mais de 80 anos", "chkIdade", false);
  auto* modos = new QHBoxLayout;
  rbTodas_ = new QRadioButton(QString::fromUtf8(
      "Importar somente se todas as linhas estiverem corretas"));
  rbTodas_->setObjectName("rbTodas");
  rbTodas_->setChecked(true);
  rbCorretas_ =
      new QRadioButton(QString::fromUtf8("Importar as linhas corretas"));
  rbCorretas_->setObjectName("rbCorretas");
  modos->addWidget(rbTodas_);
  modos->addWidget(rbCorretas_);
  layout->addLayout(modos);
  return grupo;
}

QWidget* TImportaMovimentos::MontaBotoes() {
  auto* painel = new QWidget;
  auto* linha = new QHBoxLayout(painel);
  linha->setContentsMargins(0, 0, 0, 0);
  btnConferir_ = Botao("&Conferir", "btnConferir");
  btnImportar_ = Botao("&Importar", "btnImportar");
  btnVisualizar_ = Botao("&Visualizar Recusas", "btnVisualizar");
  btnSalvarCSV_ = Botao("Salvar Recusas e&m CSV", "btnSalvarCSV");
  auto* fechar = Botao("&Fechar", "btnFechar");
  auto* ajuda = Botao("A&juda", "btnAjuda");
  connect(btnConferir_, &QPushButton::clicked, this, [this] { Conferir(); });
  connect(btnImportar_, &QPushButton::clicked, this, [this] { Importar(); });
  connect(btnVisualizar_, &QPushButton::clicked, this,
          [this] { Visualizar(); });
  connect(btnSalvarCSV_, &QPushButton::clicked, this, [this] { SalvarCSV(); });
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  LigaAjuda(ajuda, kAjudaImportarMovimentacoes);
  for (auto* botao : {btnConferir_, btnImportar_, btnVisualizar_, btnSalvarCSV_,
                      fechar, ajuda})
    linha->addWidget(botao);
  return painel;
}

bool TImportaMovimentos::eventFilter(QObject* objeto, QEvent* evento) {
  // Only Return or Enter on the path field is consumed; every other event goes on unchanged.
  if (objeto == edArquivo_ && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Le();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TImportaMovimentos::EscolheArquivo() {
  QString arquivo = QFileDialog::getOpenFileName(
      this, QString::fromUtf8("Escolher planilha"), edArquivo_->text(),
      QString::fromUtf8("Planilha CSV (*.csv *.txt);;Todos os arquivos (*)"));
  // A cancelled dialog gives an empty name, which keeps the current file and grids.
  if (arquivo.isEmpty()) return;
  edArquivo_->setText(arquivo);
  Le();
}

void TImportaMovimentos::Le() {
  // The path reaches the model in the local 8-bit encoding. After an error the message is shown,
  // but the grids are still rebuilt, so they show whatever the model holds after the failed open.
  const std::string erro =
      modelo_.Abre(edArquivo_->text().toLocal8Bit().toStdString());
  if (!erro.empty()) MostraMensagem(this, quv::TipoMensagem::Erro, erro);
  MostraColunas();
  MostraPrevia();
  MostraRecusas();
  Atualiza();
}

void TImportaMovimentos::MostraColunas() {
  const auto& tabela = modelo_.Tabela();
  // One row per header cell. Each call builds a new combo for every row, and setCellWidget deletes
  // the combo it replaces.
  gridColunas_->setRowCount(static_cast<int>(tabela.cabecalho.size()));
  QWidget* anterior = gridColunas_;
  for (int i = 0; i < gridColunas_->rowCount(); ++i) {
    const auto indice = static_cast<std::size_t>(i);
    Celula(gridColunas_, i, 0, DoCp1252(tabela.cabecalho[indice]));
    auto* combo = new QComboBox;
    combo->setObjectName(QString("cbColuna%1").arg(i));
    for (const auto& opcao : opcoes_)
      combo->addItem(NomeDestino(modelo_.Tipo(), opcao));
    // The current item is the position of this column's mapping in opcoes_; a mapping equal to
    // opcoes_[3] selects item 3.
    auto atual =
        std::find(opcoes_.begin(), opcoes_.end(), modelo_.Colunas()[indice]);
    combo->setCurrentIndex(static_cast<int>(atual - opcoes_.begin()));
    // activated fires only on a user's choice, not on the setCurrentIndex above, so rebuilding the
    // grid does not re-enter ColunaEscolhida; i is captured by value for its row.
    connect(combo, &QComboBox::activated, this,
            [this, i](int escolha) { ColunaEscolhida(i, escolha); });
    gridColunas_->setCellWidget(i, 1, combo);
    // Tab goes from the grid through each column's field, then on.
    QWidget::setTabOrder(anterior, combo);
    anterior = combo;
    // The third column shows the first data row's cell, left blank when there are no rows or that
    // row is shorter than the header.
    const bool temLinha =
        !tabela.linhas.empty() && indice < tabela.linhas[0].celulas.size();
    Celula(gridColunas_, i, 2,
           temLinha ? DoCp1252(tabela.linhas[0].celulas[indice]) : QString());
  }
  // The last combo, or the grid itself when there are no columns, passes Tab on to the first check
  // box.
  QWidget::setTabOrder(anterior, chkNovoRegistro_);
  gridColunas_->resizeColumnsToContents();
}

void TImportaMovimentos::ColunaEscolhida(int indice, int escolha) {
  // escolha is a combo index and therefore an index into opcoes_. All grids and labels are redrawn
  // because they show the model's state after the new mapping.
  modelo_.DefineColuna(static_cast<std::size_t>(indice),
                       opcoes_[static_cast<std::size_t>(escolha)]);
  MostraColunas();
  MostraPrevia();
  MostraRecusas();
  Atualiza();
}

void TImportaMovimentos::MostraPrevia() {
  const auto& tabela = modelo_.Tabela();
  const auto& colunas = modelo_.Colunas();
  QStringList titulos;
  for (std::size_t i = 0; i < colunas.size(); ++i)
    titulos << NomeDestino(modelo_.Tipo(), colunas[i]) + "\n" +
                   DoCp1252(tabela.cabecalho[i]);
  // clear drops the old items and header labels before the column count changes.
  gridPrevia_->clear();
  gridPrevia_->setColumnCount(static_cast<int>(titulos.size()));
  gridPrevia_->setHorizontalHeaderLabels(titulos);
  // At most kLinhasPrevia rows; a file with fewer data rows than the limit shows all of them.
  const auto linhas = std::min(tabela.linhas.size(), quv::kLinhasPrevia);
  gridPrevia_->setRowCount(static_cast<int>(linhas));
  // Cells beyond the mapped columns, or beyond the end of a short row, stay empty.
  for (std::size_t l = 0; l < linhas; ++l)
    for (std::size_t c = 0;
         c < colunas.size() && c < tabela.linhas[l].celulas.size(); ++c)
      Celula(gridPrevia_, static_cast<int>(l), static_cast<int>(c),
             DoCp1252(tabela.linhas[l].celulas[c]));
  gridPrevia_->resizeColumnsToContents();
}

void TImportaMovimentos::MostraRecusas() {
  const auto& ocorrencias = modelo_.Resultado().ocorrencias;
  gridRecusas_->setRowCount(static_cast<int>(ocorrencias.size()));
  for (int i = 0; i < gridRecusas_->rowCount(); ++i) {
    const auto& o = ocorrencias[static_cast<std::size_t>(i)];
    Celula(gridRecusas_, i, 0, QString::number(o.linha));
    Celula(gridRecusas_, i, 1, DoCp1252(o.coluna));
    Celula(gridRecusas_, i, 2, DoCp1252(o.valor));
    // A rule of 0 or below leaves the cell blank.
    Celula(gridRecusas_, i, 3, o.regra > 0 ? QString::number(o.regra) : "");
    // Warnings get a prefix, and carriage returns become spaces so each message stays on one line
    // in its cell.
    Celula(
        gridRecusas_, i, 4,
        DoCp1252((o.aviso ? "Aviso: " : "") + o.mensagem).replace('\r', ' '));
  }
  gridRecusas_->resizeColumnsToContents();
}

// Conferir calls this first, so every check uses the choices the widgets show at that moment.
void TImportaMovimentos::CopiaEscolhas() {
  auto& escolhas = modelo_.Escolhas();
  escolhas.novoRegistroMesmoPIS = chkNovoRegistro_->isChecked();
  escolhas.salarioForaDoEsperado = chkSalario_->isChecked();
  escolhas.salarioMenorQueMetade = chkMetade_->isChecked();
  escolhas.idadeMaisDe80Anos = chkIdade_->isChecked();
  modelo_.DefineModo(rbCorretas_->isChecked()
                         ? quv::ModoImportacao::LinhasCorretas
                         : quv::ModoImportacao::SomenteSeTodasCorretas);
  // The type and identifier stay empty when the chosen item carries no data.
  std::string tipo, identificador;
  const QString estab = cbEstabelecimento_->currentData().toString();
  if (!estab.isEmpty())
    quv::EstabelecimentoDaCelula(estab.toStdString(), tipo, identificador);
  modelo_.DefineEstabelecimento(tipo, identificador);
}

void TImportaMovimentos::Conferir() {
  CopiaEscolhas();
  // The grid and labels are refreshed before the error test, so a failed check still shows the
  // model's result.
  const auto& resultado = modelo_.Confere();
  MostraRecusas();
  Atualiza();
  if (!resultado.erro.empty()) {
    MostraMensagem(this, quv::TipoMensagem::Erro, resultado.erro);
    return;
  }
  // When there are occurrences, the Recusas tab is brought forward.
  if (!resultado.ocorrencias.empty()) abas_->setCurrentWidget(gridRecusas_);
}

void TImportaMovimentos::Importar() {
  // Importar always checks again with the current choices, and Resultado then holds that check.
  Conferir();
  const auto& conferido = modelo_.Resultado();
  // Conferir has already shown the error, so the import just stops here.
  if (!conferido.erro.empty()) return;
  if (const std::string motivo = modelo_.MotivoSemImportacao();
      !motivo.empty()) {
    MostraMensagem(this, quv::TipoMensagem::Atencao, motivo);
    return;
  }
  InteracaoQt interacao(this);
  // The count asked about is the check's importadas, the figure Atualiza labels as correct rows.
  if (!interacao.Pergunta("Confirma a importação de "_cp +
                          std::to_string(conferido.importadas) + " linha(s)?"))
    return;
  const auto& resultado = modelo_.Importa();
  MostraRecusas();
  Atualiza();
  // An error takes precedence over success. When there is no error and gravado is false, no
  // message is shown.
  if (!resultado.erro.empty())
    MostraMensagem(this, quv::TipoMensagem::Erro, resultado.erro);
  else if (resultado.gravado)
    MostraMensagem(
        this, quv::TipoMensagem::Informacao,
        std::to_string(resultado.importadas) + " linha(s) importada(s)."_cp);
}

void TImportaMovimentos::Visualizar() {
  // The report uses the last result and the month's system date, and is shown as a modal preview.
  quv::Relatorio relatorio =
      quv::TRelImportacao(modelo_.Tipo(), modelo_.Caminho(),
                          modelo_.Resultado(), {mes_.DataSistema, ""});
  TVisualizaRelatorio previa(relatorio, this);
  previa.exec();
}

void TImportaMovimentos::SalvarCSV() {
  QString destino = QFileDialog::getSaveFileName(
      this, QString::fromUtf8("Salvar recusas"), QString(),
      QString::fromUtf8("Planilha CSV (*.csv)"));
  if (destino.isEmpty()) return;
  // Writes the current result's occurrences, with the path in the local 8-bit encoding.
  const std::string falha =
      quv::GravaPlanilha(destino.toLocal8Bit().toStdString(),
                         quv::PlanilhaDasOcorrencias(modelo_.Resultado()));
  if (!falha.empty()) MostraMensagem(this, quv::TipoMensagem::Erro, falha);
}

void TImportaMovimentos::Atualiza() {
  lblDescricao_->setText(DoCp1252(modelo_.Descricao()));
  const auto& resultado = modelo_.Resultado();
  // A result with no occurrences and no correct or already-registered rows counts as unchecked and
  // blanks the label. For example, 5 correct, 1 registered, 2 refused and saved reads "Linhas
  // corretas: 5   Já cadastradas: 1   Recusadas: 2   (importadas)".
  const bool conferido = !resultado.ocorrencias.empty() ||
                         resultado.importadas > 0 ||
                         resultado.jaCadastradas > 0;
  lblResultado_->setText(
      conferido ? QString::fromUtf8("Linhas corretas: %1   Já cadastradas: %2"
                                    "   Recusadas: %3%4")
                      .arg(resultado.importadas)
                      .arg(resultado.jaCadastradas)
                      .arg(resultado.recusadas)
                      .arg(resultado.gravado ? "   (importadas)" : "")
                : QString());
  // Checking and importing need an open file; viewing and saving the refusals need at least one
  // occurrence.
  btnConferir_->setEnabled(modelo_.Aberto());
  btnImportar_->setEnabled(modelo_.Aberto());
  btnVisualizar_->setEnabled(!resultado.ocorrencias.empty());
  btnSalvarCSV_->setEnabled(!resultado.ocorrencias.empty());
}
