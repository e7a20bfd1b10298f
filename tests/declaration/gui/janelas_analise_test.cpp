/*
 * Tests for the analysis dialogs: contact confirmation, the first-day number, the confirmation
 * list and the error list, plus full analyser runs over fixture files. Each test builds a window
 * and drives it either directly or from a zero-delay QTimer callback. That callback fires only
 * once the window's own modal loop (Confirma or exec) is running, so the test can click and then
 * read what happened. A Respondedor records every message box shown while it lives, with its
 * title, icon and text, and answers them. It hands any other modal window to its outras callback,
 * which clicks through or rejects nested dialogs. Tests that touch the database start from
 * BaseJanelas, write the declarant with GravaDeclaranteDasFixtures, and pin today's date with
 * DefineHoje, clearing it afterwards.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/gui/InteracaoAnaliseQt.h"
#include "declaration/gui/TConfirmaContato.h"
#include "declaration/gui/TMostraErro.h"
#include "declaration/gui/TTelaPrimDia.h"
#include "declaration/gui/TfrmMostra.h"
#include "declaration/gui/janelas_teste.h"
#include "declaration/layout/layout.h"
#include "gui/TfrmSelDir.h"
#include "gui/campos_qt.h"
#include "gui/digitacao.h"
#include "gui/interacao_qt.h"

using quv::operator""_cp;

namespace {

using janelas::DadosCompartilhados;
using janelas::Filho;
namespace fs = std::filesystem;
using janelas::BaseJanelas;
using janelas::Respondedor;

// A contact block that passes every check but the e-mail, which is blank.
quv::BlocoContato ContatoSemEmail() {
  quv::BlocoContato bloco;
  bloco.contato = "MARIA DE SOUZA";
  bloco.cep = "01001000";
  bloco.uf = "SP";
  bloco.ddd = "0011";
  bloco.telefone = "32223333";
  // The CPF is filled because 240-character records show that field; the 150-character test below
  // expects it hidden.
  bloco.cpf = "98765432100";
  return bloco;
}

// A mistyped e-mail no longer ends the analysis: "C&onfirmar" shows the
// field's message and keeps the dialog open on the e-mail, which the user
// corrects; only "&Cancelar" gives up.
TEST(JanelasAnalise, ConfirmaContatoRecusaEmailEFicaNoCampo) {
  // Two refused e-mails: a blank one, whose message starts with "225", and one without "@". Its
  // empty prefix matches any text, so that case checks only that exactly one error box appeared.
  const struct {
    const char* email;
    const char* inicioMensagem;
  } casos[] = {{"", "225"}, {"maria.empresa.com.br", ""}};
  for (const auto& caso : casos) {
    Respondedor respondedor;
    InteracaoQt caixas;
    quv::BlocoContato inicial = ContatoSemEmail();
    inicial.email = caso.email;
    TConfirmaContato janela(240, "Confirma Contato", "Confirme.", inicial,
                            DadosCompartilhados().referencias(), caixas);
    EXPECT_EQ(janela.windowTitle(), "Confirma Contato");
    EXPECT_FALSE(Filho<QGroupBox>(janela, "grpbDadosAplicativo")->isEnabled());
    bool aberta = false;
    QString foco;
    // Runs inside Confirma's modal loop. The first click is refused, the dialog is checked to
    // still be visible, and activation is restored so the focused field can be read. Then the
    // corrected e-mail is confirmed, which ends the loop.
    QTimer::singleShot(0, &janela, [&] {
      Filho<QPushButton>(janela, "BtnConfirma")->click();
      aberta = janela.isVisible();
      QApplication::setActiveWindow(&janela);
      foco = janelas::Foco();
      digitacao::Substitui(Filho<QLineEdit>(janela, "EdE_mail"),
                           "maria@empresa.com.br");
      Filho<QPushButton>(janela, "BtnConfirma")->click();
    });
    quv::BlocoContato bloco;
    // Confirma returns true only after the second, accepted click. The block then carries the
    // typed e-mail and keeps the CPF from the initial contact.
    EXPECT_TRUE(janela.Confirma(bloco)) << caso.email;
    EXPECT_TRUE(aberta) << caso.email;
    EXPECT_EQ(foco, "EdE_mail") << caso.email;
    EXPECT_EQ(bloco.email, "maria@empresa.com.br");
    EXPECT_EQ(bloco.cpf, "98765432100");
    // A single box in both cases: the first click raises it and the corrected e-mail passes
    // silently.
    ASSERT_EQ(respondedor.caixas.size(), 1u) << caso.email;
    EXPECT_EQ(respondedor.caixas[0].titulo, "Erro");
    EXPECT_EQ(respondedor.caixas[0].icone, QMessageBox::Critical);
    EXPECT_TRUE(respondedor.caixas[0].texto.startsWith(caso.inicioMensagem))
        << respondedor.caixas[0].texto.toStdString();
  }
}

// Cancel returns false. The block still comes back with the initial contact, and no box appears
// because the blank e-mail is never checked.
TEST(JanelasAnalise, ConfirmaContatoCanceladoNaoConfereNada) {
  Respondedor respondedor;
  InteracaoQt caixas;
  TConfirmaContato janela(240, "Confirma Contato", "Confirme.",
                          ContatoSemEmail(),
                          DadosCompartilhados().referencias(), caixas);
  QTimer::singleShot(0, &janela, [&janela] {
    Filho<QPushButton>(janela, "BtnCancela")->click();
  });
  quv::BlocoContato bloco;
  EXPECT_FALSE(janela.Confirma(bloco));
  EXPECT_EQ(bloco.contato, "MARIA DE SOUZA");
  EXPECT_TRUE(respondedor.caixas.empty());
}

TEST(JanelasAnalise, ConfirmaContatoConfereAoAvancarENaoAoVoltar) {
  Respondedor respondedor;
  InteracaoQt caixas;
  quv::BlocoContato inicial = ContatoSemEmail();
  // A CEP the field refuses, so Tab out of it below raises the one error box of this test.
  inicial.cep = "00000000";
  TConfirmaContato janela(150, "Confirma Contato", "Confirme.", inicial,
                          DadosCompartilhados().referencias(), caixas);
  janela.show();
  QApplication::setActiveWindow(&janela);
  auto* cpf = Filho<QLineEdit>(janela, "medCPF");
  auto* contato = Filho<QLineEdit>(janela, "edContato");
  auto* cep = Filho<QLineEdit>(janela, "medcep");
  auto* uf = Filho<QLineEdit>(janela, "medUF");
  auto* ramal = Filho<QLineEdit>(janela, "medramal");
  auto* email = Filho<QLineEdit>(janela, "EdE_mail");
  EXPECT_FALSE(cpf->isVisible());  // records of 150 characters have no CPF

  // BtnAltera unlocks the data group and puts the focus on the contact name, the first editable
  // field.
  Filho<QPushButton>(janela, "BtnAltera")->click();
  EXPECT_TRUE(Filho<QGroupBox>(janela, "grpbDadosAplicativo")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), contato);
  // Enter in the contact name moves on without a check to refuse.
  QTest::keyClick(contato, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), cep);
  // Tab out of a wrong CEP: its message, and the focus stays.
  QTest::keyClick(cep, Qt::Key_Tab);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].titulo, "Erro");
  QApplication::setActiveWindow(&janela);  // the box took the activation
  EXPECT_EQ(QApplication::focusWidget(), cep);

  digitacao::Substitui(cep, "01001000");
  QTest::keyClick(cep, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), uf);
  email->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), email);
  // Back from the blank e-mail: no check.
  QTest::keyClick(email, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), ramal);
  // Still one box: moving backwards out of a field skips its check.
  EXPECT_EQ(respondedor.caixas.size(), 1u);
  janela.close();
}

TEST(JanelasAnalise, PrimeiroDiaPerguntaAntesDeMudarONumero) {
  Respondedor respondedor;
  // The one question this test expects is answered No, which must undo the edit.
  respondedor.respostas = {QMessageBox::No};
  quv::DadosPrimeiroDia dados{"CNPJ",
                              "11.222.333/0001-81",
                              "Primeiro dia em 03/2011:",
                              "12",
                              "EMPRESA MODELO LTDA",
                              "RUA DAS FLORES 100",
                              "CENTRO",
                              "01001000",
                              "SP"};
  InteracaoQt caixas;
  TTelaPrimDia janela(dados, DadosCompartilhados().referencias(), caixas);
  auto* numero = Filho<QLineEdit>(janela, "EdPrimDia");
  auto* confirmar = Filho<QPushButton>(janela, "btnConfirmar");
  // The number field stays locked until btnAlterar is clicked.
  EXPECT_FALSE(numero->isEnabled());
  QString depoisDoNao;
  bool ficouAberta = false;
  QTimer::singleShot(0, &janela, [&] {
    // After No, the field reverts to the stored "12" shown padded to five digits ("00012"), and
    // the dialog stays open. The second click finds the number unchanged, so it asks nothing and
    // closes with that value.
    Filho<QPushButton>(janela, "btnAlterar")->click();
    digitacao::Substitui(numero, "15");
    confirmar->click();  // the question, answered No
    depoisDoNao = numero->text();
    ficouAberta = janela.isVisible();
    confirmar->click();  // the number as it was: no question
  });
  ASSERT_TRUE(janela.Confirma(dados));
  EXPECT_TRUE(ficouAberta);
  EXPECT_EQ(depoisDoNao, "00012");
  EXPECT_EQ(dados.numero, "00012");
  EXPECT_EQ(dados.cep, "01001000");
  // Only the question about changing the number appears; the plain second confirm adds none.
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8("Confirmação"));
  EXPECT_EQ(respondedor.caixas[0].texto,
            QString::fromUtf8("A informação do PRIMEIRO DIA é controlada pelo "
                              "aplicativo.\nDeseja realmente alterá-la?"));
}

TEST(JanelasAnalise, ListaDeConfirmacaoMostraTituloColunasELinhas) {
  quv::ListaConfirmacao lista = quv::DefinicaoListasConfirmacao()[2];  // "H"
  quv::LinhaAviso aviso;
  aviso.tipoRegistro = "C";
  aviso.pisPasep = "120.00000.01-2";
  aviso.nome = "JOSE DA SILVA";
  aviso.remuneracao = "200,00";
  aviso.sequencia = "00003";
  aviso.horaTrab = "44";
  // Two rows from one notice, the second renamed, so the test can check that rows keep their order
  // and that cells come from the right fields.
  lista.linhas = {aviso, aviso};
  lista.linhas[1].nome = "ANA";
  TMostraConfirmacao janela(lista);
  EXPECT_EQ(janela.windowTitle(),
            QString::fromUtf8("RELAÇÃO DE EMPREGADOS COM SALÁRIO MENSAL MENOR "
                              "QUE 1/2 SALÁRIO MÍNIMO"));
  auto* grade = Filho<QTableWidget>(janela, "grdLista");
  QStringList titulos;
  for (int c = 0; c < grade->columnCount(); ++c)
    titulos << grade->horizontalHeaderItem(c)->text();
  EXPECT_EQ(titulos.join("|"),
            QString::fromUtf8("Tipo de Registro|PIS/PASEP|Nome do Empregado|"
                              "Salário Mensal|Seqüência|Horas Trabalhadas"));
  ASSERT_EQ(grade->rowCount(), 2);
  EXPECT_EQ(grade->item(1, 2)->text(), "ANA");
  EXPECT_EQ(grade->item(0, 3)->text(), "200,00");
  // The salary column is right-aligned and the name column is not.
  EXPECT_TRUE(grade->item(0, 3)->textAlignment() & Qt::AlignRight);
  EXPECT_FALSE(grade->item(0, 2)->textAlignment() & Qt::AlignRight);
  QTimer::singleShot(0, &janela, [&janela] {
    janela.findChild<QPushButton*>("btnConfirma")->click();
  });
  // exec starts the modal loop; the queued click on btnConfirma accepts it.
  EXPECT_EQ(janela.exec(), QDialog::Accepted);
}

// The _cp suffix supplies these texts through literal_cp1252.h. The window's title and cells are
// compared with their UTF-8 forms, so TMostraErro converts them.
constexpr const char* kTituloErros =
    "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - COMPETÊNCIA: 03/2011"_cp;
constexpr const char* kPisInvalido = "064 - PIS/PASEP inválido"_cp;

TEST(JanelasAnalise, ListaDeErrosComTituloTotalEImpressao) {
  quv::CabecalhoErros cabecalho;
  cabecalho.titulo = kTituloErros;
  cabecalho.identificacao = "CNPJ: 11.222.333/0001-81";
  cabecalho.razaoSocial = "EMPRESA MODELO LTDA";
  std::vector<quv::LinhaErro> erros = {
      {"C", "00003", "00001", "CNPJ: 11.222.333/0001-81", "12000000013",
       kPisInvalido},
      {"A", "00001", "00002", "CNPJ: 11.222.333/0001-81", "00002",
       "111 - Total de movimentos"}};
  TMostraErro janela(cabecalho, erros, quv::Emissao{"15/04/2011", "4.06"});
  EXPECT_EQ(janela.windowTitle(),
            QString::fromUtf8("ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - "
                              "COMPETÊNCIA: 03/2011"));
  // The total is the number of error rows, 2, padded to five digits.
  EXPECT_EQ(Filho<QLabel>(janela, "lblTotal")->text(),
            "Total de Erros no Arquivo: 00002");
  auto* grade = Filho<QTableWidget>(janela, "grdLista");
  ASSERT_EQ(grade->columnCount(), 5);
  EXPECT_EQ(grade->horizontalHeaderItem(4)->text(),
            QString::fromUtf8("Código e Descrição do Erro Encontrado"));
  // "PIS/PASEP" is glued at its "/" (an invisible word joiner), so a wrapped
  // line never splits it; the tip shows the text as written.
  EXPECT_EQ(grade->item(0, 4)->text(),
            QString::fromUtf8("064 - PIS/\u2060PASEP inválido"));
  EXPECT_EQ(grade->item(0, 4)->toolTip(),
            QString::fromUtf8("064 - PIS/PASEP inválido"));

  // The responder is created only for the print step. Its outras callback names the preview window
  // and rejects it so the click returns.
  Respondedor respondedor;
  QString previa;
  respondedor.outras = [&previa](QWidget* janelaModal) {
    previa = janelaModal->metaObject()->className();
    static_cast<QDialog*>(janelaModal)->reject();
  };
  Filho<QPushButton>(janela, "btnImprimir")->click();
  EXPECT_EQ(previa, "TVisualizaRelatorio");
}

// The declarant of the analysis fixtures, as record A and record Z hold it.
void GravaDeclaranteDasFixtures(quv::Banco& banco) {
  // The UPDATE has no WHERE clause, so every row of QuvD00 gets this declarant. Competencia 201103
  // is the 03/2011 period used by the analysis tests.
  banco.Executa(
      "UPDATE QuvD00 SET TpIdent = ?, Identificador = ?, RazaoSoc = ?, "
      "Endereco = ?, Cep = ?, Uf = ?, DDD = ?, Telefone = ?, Ramal = ?, "
      "Contato = ?, E_Mail = ?, CpfResponsavel = ?, Competencia = 201103, "
      "Salario = ?",
      {std::string("1"), std::string("11222333000181"),
       std::string("EMPRESA MODELO LTDA"), std::string("RUA DAS FLORES 100"),
       std::string("01001000"), std::string("SP"), std::string("0011"),
       std::string("32223333"), std::string("00000"),
       std::string("MARIA DE SOUZA"), std::string("MARIA@EMPRESA.COM.BR"),
       std::string("98765432100"), std::string("545,00")});
}

fs::path Fixture(const char* nome) {
  // Three parent_path calls climb from this file's folder (gui, declaration) up to tests, so
  // fixtures resolve under tests/fixtures/analise.
  return fs::path(__FILE__).parent_path().parent_path().parent_path() /
         "fixtures" / "analise" / nome;
}

TEST(JanelasAnalise, AnalisadorGravaArquivoCorretoEMostraRecibo) {
  BaseJanelas base;
  GravaDeclaranteDasFixtures(base.dados().banco());
  // A fixed date for the run; it is reset right after the analyser returns so later tests see the
  // real clock.
  quv::DefineHoje(quv::Data{15, 4, 2011});
  fs::path destino = base.pasta() / "destino";
  fs::create_directories(destino);
  quv::ParametrosSistema parametros;
  parametros.DataSistema = "15/04/2011";
  parametros.Versao = "4.06";
  parametros.Competencia = "201103";
  parametros.CompetenciaMesAno = "032011";
  parametros.SalarioMinimo = "545,00";

  Respondedor respondedor;
  std::vector<std::string> janelas;
  QString analisados, arquivo;
  // Records each modal by object name, or by class name when it has none. It reads the analysis
  // window's panels before confirming the contact, points the folder dialog at destino, and
  // rejects anything else, such as the report preview.
  respondedor.outras = [&](QWidget* modal) {
    std::string nome = modal->objectName().toStdString();
    janelas.push_back(nome.empty() ? modal->metaObject()->className() : nome);
    if (nome == "ConfirmaContato") {
      QWidget* analise = modal->parentWidget();
      if (auto* painel = analise->findChild<QLabel*>("pnlRegistrosAnalisados"))
        analisados = painel->text();
      if (auto* painel = analise->findChild<QLabel*>("pnlNomeArquivo"))
        arquivo = painel->text();
      modal->findChild<QPushButton*>("BtnConfirma")->click();
    } else if (nome == "frmSelDir") {
      static_cast<TfrmSelDir*>(modal)->DefinePasta(
          QString::fromStdString(destino.string()));
      modal->findChild<QPushButton*>("btnOK")->click();
    } else {
      static_cast<QDialog*>(modal)->reject();
    }
  };
  // The empty braces and nullptr are passed as given; this run needs only the database, the
  // parameters and the fixture path.
  quv::ResultadoAnalise resultado =
      ExecutaAnalisador(base.dados(), parametros,
                        Fixture("correto_atual.M03").string(), {}, nullptr);
  quv::DefineHoje(std::nullopt);

  EXPECT_EQ(resultado.situacao, quv::SituacaoAnalise::Correto);
  EXPECT_EQ(janelas, (std::vector<std::string>{"ConfirmaContato", "frmSelDir",
                                               "TVisualizaRelatorio"}));
  // Four records analysed, the same count the in-memory test below asserts for this fixture.
  EXPECT_EQ(analisados, "4");
  EXPECT_EQ(arquivo.toStdString(), Fixture("correto_atual.M03").string());
  EXPECT_TRUE(fs::exists(destino / "DVRA2011.M03"));
  // The result reports the written file's full path inside the folder chosen in frmSelDir.
  EXPECT_EQ(resultado.gravado, (destino / "DVRA2011.M03").string());
  // "Grava Arquivo?" and the receipt question, both answered Yes.
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_TRUE(respondedor.caixas[0].texto.contains("Grava Arquivo?"));
  EXPECT_TRUE(respondedor.caixas[1].texto.contains(
      QString::fromUtf8("RECIBO DE GERAÇÃO")));
}

// Lines held in memory are analysed in the same window under the caller's
// title, here with the establishment total hidden.
TEST(JanelasAnalise, LinhasEmMemoriaComTituloESemTotalDeEstabelecimentos) {
  BaseJanelas base;
  GravaDeclaranteDasFixtures(base.dados().banco());
  quv::ParametrosSistema parametros;
  parametros.Competencia = "201103";
  parametros.CompetenciaMesAno = "032011";
  parametros.SalarioMinimo = "545,00";
  // The whole fixture is read in binary mode, then split into lines and brought to the current
  // record length before analysis.
  std::ifstream entrada(Fixture("correto_atual.M03"), std::ios::binary);
  std::string conteudo((std::istreambuf_iterator<char>(entrada)), {});
  std::vector<std::string> linhas =
      quv::PreparaLinhas(quv::SeparaLinhas(conteudo), quv::kTamanhoAtual);
  ASSERT_EQ(linhas.size(), 4u);

  Respondedor respondedor;
  QString titulo;
  bool totalOculto = false;
  // Every modal is rejected at once. The title and total panels are read from its parent analysis
  // window first, while they still exist.
  respondedor.outras = [&](QWidget* modal) {
    QWidget* analise = modal->parentWidget();
    if (auto* painel = analise->findChild<QLabel*>("pnlNomeArquivo"))
      titulo = painel->text();
    if (auto* painel = analise->findChild<QLabel*>("pnlTotalEstab"))
      totalOculto = painel->isHidden();
    static_cast<QDialog*>(modal)->reject();
  };
  // A request carrying its own title, lines from Gerador, and false, with which the test expects
  // pnlTotalEstab hidden.
  quv::PedidoAnalise pedido{"ACERTO DE MOVIMENTAÇÃO"_cp,
                            quv::OrigemLinhas::Gerador, false};
  ExecutaAnaliseLinhas(base.dados(), parametros, linhas, quv::kTamanhoAtual,
                       pedido, {}, nullptr);
  EXPECT_EQ(titulo, QString::fromUtf8("ACERTO DE MOVIMENTAÇÃO"));
  EXPECT_TRUE(totalOculto);
}

// An old CNAE class opens the reclassification window: "&Gravar" waits
// for seven digits, and the stored code lets the analysis go on.
TEST(JanelasAnalise, AnalisadorReclassificaCNAEAntigo) {
  BaseJanelas base;
  GravaDeclaranteDasFixtures(base.dados().banco());
  quv::DefineHoje(quv::Data{15, 4, 2011});
  // The parameters are given positionally; the first five match the named fields set in the
  // earlier tests.
  quv::ParametrosSistema parametros{"15/04/2011", "4.06",   "201103", "032011",
                                    "545,00",     "201104", "201103"};
  Respondedor respondedor;
  std::vector<std::string> janelas;
  bool comSeis = true, comSete = false;
  respondedor.outras = [&](QWidget* modal) {
    janelas.push_back(modal->objectName().toStdString());
    if (modal->objectName() != "frmReclassificacao") {
      static_cast<QDialog*>(modal)->reject();
      return;
    }
    // Six digits leave btnGravar disabled and the seventh enables it; clicking stores the code so
    // the analysis continues.
    auto* cnae = modal->findChild<QLineEdit*>("dbeCNAE");
    auto* gravar = modal->findChild<QPushButton*>("btnGravar");
    QTest::keyClicks(cnae, "471130");
    comSeis = gravar->isEnabled();
    QTest::keyClicks(cnae, "2");
    comSete = gravar->isEnabled();
    gravar->click();
  };
  quv::ResultadoAnalise resultado =
      ExecutaAnalisador(base.dados(), parametros,
                        Fixture("cnae_antigo.M03").string(), {}, nullptr);
  quv::DefineHoje(std::nullopt);

  EXPECT_FALSE(comSeis);
  EXPECT_TRUE(comSete);
  // The reclassification window comes first and the contact confirmation last. Rejecting that
  // confirmation interrupts the analysis, so nothing is written.
  ASSERT_GE(janelas.size(), 2u);
  EXPECT_EQ(janelas.front(), "frmReclassificacao");
  EXPECT_EQ(janelas.back(), "ConfirmaContato");  // cancelled: nothing saved
  EXPECT_EQ(resultado.situacao, quv::SituacaoAnalise::Interrompido);
  ASSERT_FALSE(respondedor.caixas.empty());
  // The first box is the "Atenção" warning about the old CNAE, shown before any later boxes.
  EXPECT_TRUE(respondedor.caixas[0].texto.contains("CNAE 1.1"));
  EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8("Atenção"));
}

}  // namespace
