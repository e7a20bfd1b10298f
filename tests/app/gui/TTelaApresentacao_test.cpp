/*
 * Tests the main window TTelaApresentacao through its buttons and menu actions, using gtest and Qt
 * Test. Each test builds the window over a temporary base under a fixed date, then checks menu
 * texts, enabled states, the modal windows each command opens, database effects, labels, and the
 * pages sent to the desktop. Modal windows are answered by callbacks (Respostas, Respondedor,
 * QuandoAbrirModal) that also record what opened. Navegador intercepts URL opening, so the tests
 * can see which pages were requested and no browser starts.
 */
#include "app/TTelaApresentacao.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "app/gui/janela_principal_teste.h"
#include "base/relogio.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"

namespace {

using quv::teste::BaseTemporaria;
using quv::teste::QuandoAbrirModal;

// Every action of a menu and of its submenus, by text.
void ColetaTextos(const QList<QAction*>& acoes, QStringList& textos) {
  // Separators are skipped so only command items are collected. Submenus are walked recursively,
  // so nested items such as the report orderings are included.
  for (QAction* acao : acoes) {
    if (acao->isSeparator()) continue;
    textos << acao->text();
    if (acao->menu() != nullptr) ColetaTextos(acao->menu()->actions(), textos);
  }
}

// Depth-first search by exact text, mnemonic "&" included. It returns the first match in menu
// order and null when nothing matches.
QAction* Acao(const QList<QAction*>& acoes, const QString& texto) {
  for (QAction* acao : acoes) {
    if (acao->text() == texto) return acao;
    if (acao->menu() != nullptr)
      if (QAction* achada = Acao(acao->menu()->actions(), texto)) return achada;
  }
  return nullptr;
}

// Catches the addresses the program asks the desktop to open.
class Navegador : public QObject {
  Q_OBJECT

 public:
  // Routes QDesktopServices::openUrl calls for these schemes to the Abre slot instead of a
  // browser. The slot is named by a string, which is why the class needs Q_OBJECT and the moc
  // include at the end of the file.
  Navegador() {
    for (const char* esquema : {"https", "http", "file"})
      QDesktopServices::setUrlHandler(esquema, this, "Abre");
  }
  // Unregisters the schemes so that no handler points at this object after it is destroyed.
  ~Navegador() override {
    for (const char* esquema : {"https", "http", "file"})
      QDesktopServices::unsetUrlHandler(esquema);
  }
  // Every URL requested, in call order; the tests index it by the order of their commands.
  QList<QUrl> abertos;

 public slots:
  void Abre(const QUrl& url) { abertos << url; }
};

// Today's date fixed for as long as the object lives.
struct HojeFixo {
  // DefineHoje overrides the clock's date, and passing nullopt on destruction returns to the real
  // date, so a fixed day does not carry into the next test.
  explicit HojeFixo(quv::Data data) { quv::DefineHoje(data); }
  ~HojeFixo() { quv::DefineHoje(std::nullopt); }
};

class TelaPrincipal : public ::testing::Test {
 protected:
  // Fixed before the base is created, which records the day of its last
  // use: a later real date would make the fixed one look earlier.
  HojeFixo hoje{quv::Data{13, 12, 2026}};
  // Declared after hoje, so it is built with the fixed day already in force. Members are destroyed
  // in reverse order, so the base goes before the date is released.
  BaseTemporaria base;
  // Default settings; tests change fields before constructing the window, which reads them at
  // construction.
  quv::Configuracao configuracao;
};

TEST_F(TelaPrincipal, MenuTemTodosOsItensComSeparadoresDeFerramentas) {
  TTelaApresentacao janela(*base.dados, configuracao);
  EXPECT_EQ(janela.windowTitle(), QString("QUV Windows"));
  QStringList textos;
  ColetaTextos(janela.menuBar()->actions(), textos);
  // The texts keep their "&" mnemonics, so a change of accelerator letter fails here.
  const QStringList esperados = {
      "&Analisador",
      "&Gerador",
      "Cadastro de &Estabelecimentos",
      "Cadastro de &Admissões/Desligamentos",
      "&Gerar Arquivo DOVRA",
      "Pendências do &Mês",
      "Re&latórios",
      "Cadastro de &Estabelecimento",
      "Relação Completa do Cadastro",
      "Alfabética",
      "Numérica",
      "Relação Reduzida do Cadastro",
      "&Relação da Movimentação Mensal",
      "Relação Completa da Movimentação",
      "Relação por Tipo de Movimento",
      "Resumo das Movimentações",
      "&Admitidos por Estabelecimento",
      "&Desligados por Estabelecimento",
      "Es&tabelecimentos sem Movimentação",
      "Empregados com PIS/PASEP Zerado - Primeiro Emprego",
      "Esta&belecimentos Encerrando Atividade",
      "&Alfabética",
      "&Numérica",
      "A&certo",
      "Cadastro de Acertos",
      "Gerar Arquivo Acerto",
      "Relação de Acertos Cadastrados",
      "C&onsulta",
      "&Ferramentas",
      "&Atualizar Parâmetros",
      "&Unificar Arquivos",
      "&Verificar DV",
      "&CNPJ",
      "C&EI",
      "&PIS/PASEP",
      "CP&F",
      "Verificar &Códigos",
      "&CBO",
      "C&NAE",
      "&UF",
      "C&EP",
      "&Gerar Cópia de Segurança",
      "&Restaurar Cópia de Segurança",
      "Converter &Layout do Arquivo de Acerto",
      "&Transmitir Arquivo",
      "&Imprimir Extrato",
      "Download - Nova Versão do QUV",
      "Relação de C&BO's Desativados",
      "Configurar Im&pressão",
      "&Relatórios",
      "Estabelecimentos &Informados",
      "&Alfabético",
      "&Numérico",
      "Relação da &Movimentação Mensal",
      "&Relação Completa da Movimentação",
      "R&elação por Tipo de Movimento",
      "Re&sumo das Movimentações",
      "E&stabelecimentos sem Movimentação",
      "&Estabelecimentos Encerrando Atividade",
      "Aju&da",
      "So&bre",
      "&Sair"};
  // contains checks only presence, not order or count.
  for (const QString& texto : esperados)
    EXPECT_TRUE(textos.contains(texto)) << texto.toStdString();
  // This item sits in two menus, so it must appear exactly twice.
  EXPECT_EQ(textos.count("Empregados com PIS/PASEP Zerado - Primeiro Emprego"),
            2);

  // Ferramentas: a separator after each of seven groups.
  QMenu* ferramentas =
      Acao(janela.menuBar()->actions(), "&Ferramentas")->menu();
  QStringList antesDoSeparador;
  const QList<QAction*> itens = ferramentas->actions();
  // The loop starts at 1 so that itens[i - 1] always exists. It records the item just before each
  // separator, which gives the last item of each group, in order.
  for (int i = 1; i < itens.size(); ++i)
    if (itens[i]->isSeparator()) antesDoSeparador << itens[i - 1]->text();
  EXPECT_EQ(antesDoSeparador,
            QStringList({"Verificar &Códigos", "&Restaurar Cópia de Segurança",
                         "Converter &Layout do Arquivo de Acerto",
                         "&Transmitir Arquivo", "&Imprimir Extrato",
                         "Download - Nova Versão do QUV",
                         "Relação de C&BO's Desativados"}));
}

TEST_F(TelaPrincipal, TodosOsComandosFicamHabilitados) {
  TTelaApresentacao janela(*base.dados, configuracao);
  const QList<QAction*> menu = janela.menuBar()->actions();
  // The texts hold non-ASCII letters, so they are read as UTF-8 before comparison.
  for (const char* texto : {"&Analisador",
                            "C&onsulta",
                            "Relação de Acertos Cadastrados",
                            "Relação de C&BO's Desativados",
                            "&Admitidos por Estabelecimento",
                            "R&elação por Tipo de Movimento",
                            "Cadastro de &Estabelecimentos",
                            "&Gerar Arquivo DOVRA",
                            "Pendências do &Mês",
                            "Gerar Arquivo Acerto",
                            "Cadastro de &Admissões/Desligamentos",
                            "Cadastro de Acertos",
                            "&Atualizar Parâmetros",
                            "&Unificar Arquivos",
                            "&CNPJ",
                            "CP&F",
                            "&CBO",
                            "C&EP",
                            "&Gerar Cópia de Segurança",
                            "&Restaurar Cópia de Segurança",
                            "Converter &Layout do Arquivo de Acerto",
                            "&Transmitir Arquivo",
                            "&Imprimir Extrato",
                            "Download - Nova Versão do QUV",
                            "Configurar Im&pressão",
                            "Aju&da",
                            "So&bre",
                            "&Sair"})
    EXPECT_TRUE(Acao(menu, QString::fromUtf8(texto))->isEnabled()) << texto;
  // The toolbar buttons are found by object name.
  for (const char* nome :
       {"spbtnAnalisador", "spbtnConsulta", "spbtnCadEstab", "spbtnGerador",
        "spbtnGerarArq", "spbtnAcerto", "spbtnArqAcerto", "spbtnParametros",
        "spbtnUnifica", "spbtnGeraBkp", "spbtnRestauraBkp", "spbtnTransmitir",
        "spbtnImpExtrato", "spbtnConfigImp", "spbtnAjuda", "spbtnSair"})
    EXPECT_TRUE(janela.findChild<QToolButton*>(nome)->isEnabled()) << nome;
}

TEST_F(TelaPrincipal, ComandosAbremSuasJanelas) {
  TTelaApresentacao janela(*base.dados, configuracao);
  // Closes each modal as it opens, so each click returns and the next command can run.
  auto fecha = [](QWidget* modal) { modal->close(); };
  // Seven answers, one for each modal the seven commands below open. vistos records what opened,
  // in order.
  quv::teste::Respostas respostas(
      {fecha, fecha, fecha, fecha, fecha, fecha, fecha});
  janela.findChild<QToolButton*>("spbtnAnalisador")->click();
  janela.findChild<QToolButton*>("spbtnConsulta")->click();
  janela.findChild<QToolButton*>("spbtnParametros")->click();
  janela.findChild<QToolButton*>("spbtnGeraBkp")->click();
  const QList<QAction*> menu = janela.menuBar()->actions();
  Acao(menu, "C&EI")->trigger();
  Acao(menu, "C&EP")->trigger();
  Acao(menu, "C&NAE")->trigger();
  // The Analisador and Consulta buttons both open a window named OpenDialog1, C&EI and C&EP share
  // TConsDV, and C&NAE opens TConsCod.
  EXPECT_EQ(
      respostas.vistos,
      QStringList({"OpenDialog1", "OpenDialog1", "Ttelaparametros",
                   "TfrmCopiaSeguranca", "TConsDV", "TConsDV", "TConsCod"}));
  // Once its modal has closed, the clicked button is not left drawn pressed.
  EXPECT_FALSE(janela.findChild<QToolButton*>("spbtnAnalisador")->isDown());
}

// After the closing message of a backup and of a restore, the main window
// has the keyboard again without a click.
TEST_F(TelaPrincipal, CopiaERestauracaoDevolvemOTeclado) {
  // With this date the version notice cannot open among the modals the responder must answer.
  configuracao.dataNovaVersao = quv::Data{1, 1, 2100};  // no notice
  TTelaApresentacao janela(*base.dados, configuracao);
  const QString arquivo = base.pasta.filePath("copia.quv");
  // Confirms the date, then types the archive's path in the backup or
  // restore window and runs it; message boxes are answered with OK.
  janelas::Respondedor respondedor;
  // Handles the windows that are not message boxes. The backup window is told apart from the
  // restore window by having an edPathBkp field.
  respondedor.outras = [&](QWidget* modal) {
    if (modal->objectName() == "TDataHoje")
      return quv::teste::Clica("btnProsseguir")(modal);
    const bool gera = modal->findChild<QLineEdit*>("edPathBkp") != nullptr;
    digitacao::Substitui(
        modal->findChild<QLineEdit*>(gera ? "edPathBkp" : "edPathOrigem"),
        arquivo);
    quv::teste::Clica(gera ? "btnGerar" : "btnRestaurar")(modal);
  };
  // The first activation runs before the window is shown, with the responder already in place for
  // any modal it opens.
  ASSERT_TRUE(janela.PrimeiraAtivacao());
  janela.show();
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  // Captured once the window is active, as the widget the focus must return to after each command.
  QWidget* const foco = QApplication::focusWidget();
  // The backup runs first so that the restore finds copia.quv to read.
  for (const char* botao : {"spbtnGeraBkp", "spbtnRestauraBkp"}) {
    janela.findChild<QToolButton*>(botao)->click();
    // caixas holds the message boxes answered; the last one is the command's closing message.
    ASSERT_FALSE(respondedor.caixas.empty());
    EXPECT_TRUE(
        respondedor.caixas.back().texto.contains("realizada com sucesso"));
    // Polled, because activation comes back through the event loop rather than during click().
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return QApplication::activeWindow() == &janela;
    })) << botao;
    EXPECT_EQ(QApplication::focusWidget(), foco) << botao;
  }
}

// The establishment register opens once the month guard releases the
// competência in force.
TEST_F(TelaPrincipal, CadastroDeEstabelecimentosAbreNoMesEmVigor) {
  // The base is set one month behind the fixed 12/2026, so both commands pass through the month
  // guard before the register opens. Each of the two answers closes one window.
  base.dados->banco().Executa("UPDATE QuvD00 SET Competencia = 202611");
  TTelaApresentacao janela(*base.dados, configuracao);
  auto fecha = [](QWidget* modal) { modal->close(); };
  quv::teste::Respostas respostas({fecha, fecha});
  janela.findChild<QToolButton*>("spbtnCadEstab")->click();
  Acao(janela.menuBar()->actions(), "Cadastro de &Estabelecimentos")->trigger();
  EXPECT_EQ(respostas.vistos, QStringList({"TQuvCadEstab", "TQuvCadEstab"}));
}

// The generate commands: nothing to declare ends with its message; a
// generated file asks whether to analyse it now, and No cancels.
TEST_F(TelaPrincipal, GerarArquivoPerguntaSeAnalisa) {
  // Moves today to 03/2011, the competência the temporary base holds. The fixture's destructor
  // still resets the date.
  quv::DefineHoje(quv::Data{10, 3, 2011});
  TTelaApresentacao janela(*base.dados, configuracao);
  auto fecha = [](QWidget* modal) { modal->close(); };
  auto nao = [](QWidget* modal) {
    static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
  };
  {
    quv::teste::Respostas respostas({fecha});
    // With no rows in the base, the acerto generator ends with its error message.
    janela.findChild<QToolButton*>("spbtnArqAcerto")->click();
    EXPECT_EQ(respostas.vistos,
              QStringList({"Erro: Nenhum Registro encontrado."}));
  }
  quv::Banco& banco = base.dados->banco();
  // One establishment and its stock row for 201103 give the DOVRA generation something to write.
  banco.Executa(
      "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
      "RAZAOSOCIAL) VALUES (1, '1', '11222333000181', 'PADARIA')");
  banco.Executa(
      "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
      "ALTERACAO) VALUES (1, 201103, '1', '11222333000181', 7, 0, 0, '2', "
      "'2')");
  bool pressionado = false;
  auto naoVendoOBotao = [&](QWidget* modal) {
    pressionado = janela.findChild<QToolButton*>("spbtnGerarArq")->isDown();
    nao(modal);
  };
  quv::teste::Respostas respostas({naoVendoOBotao, fecha});
  Acao(janela.menuBar()->actions(), "&Gerar Arquivo DOVRA")->trigger();
  ASSERT_EQ(respostas.vistos.size(), 2);
  EXPECT_TRUE(respostas.vistos[0].startsWith(
      QString::fromUtf8("Confirmação: O Arquivo foi GERADO")))
      << respostas.vistos[0].toStdString();
  EXPECT_EQ(respostas.vistos[1],
            QString::fromUtf8("Erro: Geração do Arquivo CANCELADA."));
  // The file counts as generated even though analysing it was refused.
  EXPECT_EQ(banco.Escalar("SELECT GerouArquivo FROM QuvD00"), 1);
  EXPECT_TRUE(pressionado);
  EXPECT_FALSE(janela.findChild<QToolButton*>("spbtnGerarArq")->isDown());
}

// A refused DOVRA file offers the month's pending items, which the
// Gerador menu also opens.
TEST_F(TelaPrincipal, GeracaoRecusadaOfereceAsPendencias) {
  quv::DefineHoje(quv::Data{10, 3, 2011});
  TTelaApresentacao janela(*base.dados, configuracao);
  auto fecha = [](QWidget* modal) { modal->close(); };
  auto responde = [](QMessageBox::StandardButton botao) {
    return [botao](QWidget* modal) {
      static_cast<QMessageBox*>(modal)->button(botao)->click();
    };
  };
  // The answers are traced in order. The first click gives an error (closed), the question (Yes)
  // and TPendencias (closed). The second click gives an error (closed) and the question (No),
  // which opens no window. The menu command then opens TPendencias directly, without asking.
  quv::teste::Respostas respostas({fecha, responde(QMessageBox::Yes), fecha,
                                   fecha, responde(QMessageBox::No), fecha});
  janela.findChild<QToolButton*>("spbtnGerarArq")->click();
  janela.findChild<QToolButton*>("spbtnGerarArq")->click();
  Acao(janela.menuBar()->actions(), "Pendências do &Mês")->trigger();
  EXPECT_EQ(respostas.vistos,
            QStringList({"Erro: Nenhum Registro encontrado.",
                         QString::fromUtf8("Confirmação: Ver as pendências do "
                                           "mês?"),
                         "TPendencias", "Erro: Nenhum Registro encontrado.",
                         QString::fromUtf8("Confirmação: Ver as pendências do "
                                           "mês?"),
                         "TPendencias"}));
}

TEST_F(TelaPrincipal, AbrirOGeradorNumMesNovoCriaOEstoqueDoMes) {
  quv::DefineHoje(quv::Data{10, 3, 2011});
  // The stock row exists only for 201102, the month before the fixed 03/2011.
  base.dados->banco().Executa(
      "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
      "ALTERACAO) VALUES (1, 201102, '1', '11222333000181', 7, 0, 0, '1', "
      "'1')");
  TTelaApresentacao janela(*base.dados, configuracao);
  auto* gerador = janela.findChild<QMenu*>("Gerador1");
  ASSERT_NE(gerador, nullptr);
  // Emitting aboutToShow runs what opening the menu runs, without showing it. The count of 1 shows
  // that a row for 201103 was created.
  emit gerador->aboutToShow();
  EXPECT_EQ(base.dados->banco().Escalar(
                "SELECT COUNT(*) FROM QUVESTABESTQ WHERE COMPETENCIA = 201103"),
            1);
}

TEST_F(TelaPrincipal, BotoesDaBarraComDicasNaOrdem) {
  TTelaApresentacao janela(*base.dados, configuracao);
  const std::pair<const char*, const char*> botoes[] = {
      {"spbtnAnalisador", "Analisador"},
      {"spbtnCadEstab", "Cadastro de Estabelecimentos"},
      {"spbtnGerador", "Cadastro de Admissões/Desligamentos"},
      {"spbtnImportaMov", "Importar Movimentações"},
      {"spbtnGerarArq", "Gerar Arquivo DOVRA"},
      {"spbtnAcerto", "Cadastro de Acertos"},
      {"spbtnArqAcerto", "Gerar Arquivo Acerto"},
      {"spbtnConsulta", "Consulta"},
      {"spbtnParametros", "Atualizar Parâmetros"},
      {"spbtnUnifica", "Unificar arquivos"},
      {"spbtnGeraBkp", "Gerar Cópia de Segurança"},
      {"spbtnRestauraBkp", "Restaurar Cópia de Segurança"},
      {"spbtnTransmitir", "Transmitir Arquivo"},
      {"spbtnImpExtrato", "Imprimir Extrato"},
      {"spbtnConfigImp", "Configurar Impressão"},
      {"spbtnAjuda", "Ajuda"},
      {"spbtnSair", "Sair do Aplicativo"}};
  QWidget* painel = janela.findChild<QWidget*>("Panel1");
  ASSERT_NE(painel, nullptr);
  // findChildren searches recursively and returns children in creation order, which the order
  // check below relies on. Comparing sizes rules out extra buttons.
  const QList<QToolButton*> naBarra = painel->findChildren<QToolButton*>();
  ASSERT_EQ(naBarra.size(), int(std::size(botoes)));
  qsizetype anterior = -1;
  for (const auto& [nome, dica] : botoes) {
    auto* botao = painel->findChild<QToolButton*>(nome);
    ASSERT_NE(botao, nullptr) << nome;
    EXPECT_EQ(botao->toolTip(), QString::fromUtf8(dica)) << nome;
    EXPECT_EQ(botao->size(), QSize(30, 30)) << nome;
    EXPECT_FALSE(botao->icon().isNull()) << nome;
    EXPECT_GT(naBarra.indexOf(botao), anterior) << nome;
    anterior = naBarra.indexOf(botao);
  }
}

TEST_F(TelaPrincipal, RotulosMostramOsParametrosCarregados) {
  TTelaApresentacao janela(*base.dados, configuracao);
  // The temporary base starts at 03/2011 with a minimum wage of 545,00. The system date shows the
  // fixture's fixed day.
  EXPECT_EQ(janela.findChild<QLabel*>("lblCompetencia")->text(), "03/2011");
  EXPECT_EQ(janela.findChild<QLabel*>("lblSalMin")->text(), "R$ 545,00");
  EXPECT_EQ(janela.findChild<QLabel*>("lblDataSistema")->text(), "13/12/2026");

  // The stored salary carries a thousands separator, and it still displays as R$ 1.518,00.
  base.dados->banco().Executa(
      "UPDATE QuvD00 SET Salario = '1.518,00', "
      "Competencia = 202612");
  // The labels change only when the parameters are loaded again.
  janela.CarregaParametros();
  EXPECT_EQ(janela.findChild<QLabel*>("lblCompetencia")->text(), "12/2026");
  EXPECT_EQ(janela.findChild<QLabel*>("lblSalMin")->text(), "R$ 1.518,00");
  EXPECT_EQ(janela.parametros().CompetenciaVigente, "202612");
}

TEST_F(TelaPrincipal, AvisoDeNovaVersaoMostraODownload) {
  {
    // The default configuration sets no notice date, so the download item stays hidden.
    TTelaApresentacao padrao(*base.dados, configuracao);
    padrao.AvisaNovaVersao();
    EXPECT_FALSE(
        Acao(padrao.menuBar()->actions(), "Download - Nova Versão do QUV")
            ->isVisible())
        << "sem anúncio configurado";
  }

  configuracao.dataNovaVersao = quv::Data{15, 10, 2011};
  TTelaApresentacao janela(*base.dados, configuracao);
  QAction* download =
      Acao(janela.menuBar()->actions(), "Download - Nova Versão do QUV");
  ASSERT_EQ(download->objectName(), "DownloadNovaVersodoQUV1");

  // The day before the notice date, the item stays hidden and no message opens. From that date on,
  // the message and the item appear together.
  quv::DefineHoje(quv::Data{14, 10, 2011});
  janela.AvisaNovaVersao();
  EXPECT_FALSE(download->isVisible());

  quv::DefineHoje(quv::Data{15, 10, 2011});
  QString titulo, texto;
  // The callback runs on the next modal. An ASSERT inside the lambda only leaves the lambda, and
  // the EXPECTs after the command then fail instead.
  QuandoAbrirModal([&](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(caixa, nullptr);
    titulo = caixa->windowTitle();
    texto = caixa->text();
    caixa->accept();
  });
  janela.AvisaNovaVersao();
  EXPECT_TRUE(download->isVisible());
  EXPECT_EQ(titulo, "Informação");
  EXPECT_TRUE(texto.contains("(4.06)")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("(03/2011).")) << texto.toStdString();
}

TEST_F(TelaPrincipal, PaginasDoOperadorEAjudaAbremNoNavegador) {
  // Created before the window so that every command's URL is caught.
  Navegador navegador;
  configuracao.paginaTransmissao = "https://transmissao.teste/envio";
  configuracao.paginaDownload = "https://download.teste/quv";
  TTelaApresentacao janela(*base.dados, configuracao);
  janela.findChild<QToolButton*>("spbtnTransmitir")->click();
  Acao(janela.menuBar()->actions(), "Download - Nova Versão do QUV")->trigger();
  janela.findChild<QToolButton*>("spbtnAjuda")->click();
  // Three opens, in the order of the three commands.
  ASSERT_EQ(navegador.abertos.size(), 3);
  EXPECT_EQ(navegador.abertos[0], QUrl("https://transmissao.teste/envio"));
  EXPECT_EQ(navegador.abertos[1], QUrl("https://download.teste/quv"));
  // Help is a local file and must exist on disk.
  ASSERT_TRUE(navegador.abertos[2].isLocalFile());
  EXPECT_TRUE(navegador.abertos[2].toLocalFile().endsWith("/index.html"));
  EXPECT_TRUE(QFile::exists(navegador.abertos[2].toLocalFile()));
}

TEST_F(TelaPrincipal, AjudaDeUmaJanelaAbreSuaPagina) {
  Navegador navegador;
  TTelaApresentacao janela(*base.dados, configuracao);
  // One answer: press the parameters window's help button, then close that window.
  quv::teste::Respostas respostas({[](QWidget* modal) {
    quv::teste::Clica("btnAjuda")(modal);
    modal->close();
  }});
  janela.findChild<QToolButton*>("spbtnParametros")->click();
  ASSERT_EQ(navegador.abertos.size(), 1);
  EXPECT_TRUE(navegador.abertos[0].toLocalFile().endsWith("/parametros.html"));
}

// F1 opens the main window's page, also with a tool button in focus.
TEST_F(TelaPrincipal, F1AbreAPaginaDaJanelaPrincipal) {
  Navegador navegador;
  TTelaApresentacao janela(*base.dados, configuracao);
  auto* botao = janela.findChild<QToolButton*>("spbtnAnalisador");
  // Focus is placed on a tool button to show that F1 still opens the main window's page when a
  // child widget has focus.
  botao->setFocus(Qt::TabFocusReason);
  QTest::keyClick(botao, Qt::Key_F1);
  ASSERT_EQ(navegador.abertos.size(), 1);
  EXPECT_EQ(navegador.abertos[0].fileName(), "principal.html");
}

TEST_F(TelaPrincipal, PaginaQueNaoAbreDaMensagemDeErro) {
  // An empty transmission address makes the command show an error box.
  configuracao.paginaTransmissao = "";
  TTelaApresentacao janela(*base.dados, configuracao);
  QString titulo, texto;
  QuandoAbrirModal([&](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(caixa, nullptr);
    titulo = caixa->windowTitle();
    texto = caixa->text();
    caixa->accept();
  });
  janela.findChild<QToolButton*>("spbtnTransmitir")->click();
  EXPECT_EQ(titulo, "Erro");
  EXPECT_EQ(texto,
            "Não foi possível localizar a página do DOVRA Web.\n"
            "Transmissão CANCELADA.");
}

TEST_F(TelaPrincipal, ConfigurarImpressaoSemImpressoraAvisa) {
  // The message is expected only on a machine with no printers, so the test is skipped elsewhere.
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "há impressora instalada";
  TTelaApresentacao janela(*base.dados, configuracao);
  QString texto;
  QuandoAbrirModal([&](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(caixa, nullptr);
    texto = caixa->text();
    caixa->accept();
  });
  janela.findChild<QToolButton*>("spbtnConfigImp")->click();
  EXPECT_EQ(texto, "Nenhuma impressora instalada");
}

TEST_F(TelaPrincipal, SobreMostraAVersao) {
  TTelaApresentacao janela(*base.dados, configuracao);
  QString titulo, versao, fechar;
  // The About window is checked through its widgets; clicking its button ends the modal.
  QuandoAbrirModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    titulo = modal->windowTitle();
    versao = modal->findChild<QLabel*>("lblVersao")->text();
    auto* botao = modal->findChild<QAbstractButton*>("btnFechar");
    fechar = botao->text();
    botao->click();
  });
  Acao(janela.menuBar()->actions(), "So&bre")->trigger();
  EXPECT_EQ(titulo, "QUV");
  EXPECT_EQ(versao, "Versão : 4.06");
  EXPECT_EQ(fechar, "&Fechar");
}

TEST_F(TelaPrincipal, SairFechaAJanelaEABase) {
  // A far-off version date keeps the notice from opening. Showing the window opens the date
  // window, which Prosseguir answers.
  configuracao.dataNovaVersao = quv::Data{1, 1, 2099};
  TTelaApresentacao janela(*base.dados, configuracao);
  quv::teste::Respostas respostas({quv::teste::Clica("btnProsseguir")});
  janela.show();
  while (respostas.vistos.isEmpty()) QApplication::processEvents();
  EXPECT_EQ(respostas.vistos, QStringList({"TDataHoje"}));
  janela.findChild<QToolButton*>("spbtnSair")->click();
  EXPECT_FALSE(janela.isVisible());
  // Sair hides the window and disconnects the base.
  EXPECT_FALSE(base.dados->Conectada());
}

}  // namespace

#include "TTelaApresentacao_test.moc"
