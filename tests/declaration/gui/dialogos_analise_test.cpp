/*
 * Builds each analysis dialog directly from fixed data and checks its texts, tables and buttons by
 * object name. Buttons are pressed through zero-delay timers, which fire inside the dialog's own
 * modal loop. A Respondedor answers and records message boxes, and hands print previews and the
 * code chooser to an `outras` handler that each test sets. The reclassification tests go through
 * InteracaoAnaliseQt::Reclassifica over a BaseJanelas database and read the stored row back with
 * SQL. Texts handed in are `_cp` literals while expected ones use QString::fromUtf8, so each check
 * also covers the conversion between them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>

#include "base/literal_cp1252.h"
#include "declaration/gui/InteracaoAnaliseQt.h"
#include "declaration/gui/TDadosAutor.h"
#include "declaration/gui/TMostraErro.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"
#include "registers/gui/interacao_janelas.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/gui/render_teste.h"

using quv::operator""_cp;

// The analyser's dialogs driven by their component names: the declarant
// and contact choices, the occurrence and unregistered-establishment lists
// and the reclassification window.

// Failures show texts as texts.
static void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}

namespace {

using janelas::Ativa;
using janelas::BaseJanelas;
using janelas::Filho;
using janelas::Respondedor;

// Handed to the dialogs as `_cp` bytes; the grid check compares this one with the same words
// written through fromUtf8.
constexpr const char* kAguaClara = "OBRA ÁGUA CLARA"_cp;
constexpr const char* kEstoqueSuperior =
    "503 - Verifique: estoque no 1º dia superior a 1.500 empregados"_cp;
constexpr const char* kNaoCadastrado =
    "206 - Estabelecimento não cadastrado"_cp;

// Reads this window's own focus widget; an empty name means no child holds its focus.
QString Foco(QWidget& janela) {
  QWidget* foco = janela.focusWidget();
  return foco ? foco->objectName() : QString();
}

// A record of `tamanho` blanks with the texts written from their positions
// (from 1).
std::string Registro(std::size_t tamanho,
                     const std::map<std::size_t, std::string>& campos) {
  // Example: Registro(5, {{2, "AB"}}) gives " AB  ". Positions start at 1. A position of 0 wraps
  // to the largest size_t and replace throws std::out_of_range, while a text running past the end
  // lengthens the record.
  std::string registro(tamanho, ' ');
  for (const auto& [posicao, texto] : campos)
    registro.replace(posicao - 1, texto.size(), texto);
  return registro;
}

// Each row of a group of values as "caption|value", the value trimmed.
QStringList Itens(QWidget& janela, const char* grupo) {
  // A group whose layout is not a QFormLayout gives a null cast and an empty list. Every row is
  // taken to hold a QLabel on each side.
  auto* form =
      qobject_cast<QFormLayout*>(Filho<QGroupBox>(janela, grupo)->layout());
  QStringList itens;
  for (int r = 0; form != nullptr && r < form->rowCount(); ++r) {
    auto* legenda = qobject_cast<QLabel*>(
        form->itemAt(r, QFormLayout::LabelRole)->widget());
    auto* valor = qobject_cast<QLabel*>(
        form->itemAt(r, QFormLayout::FieldRole)->widget());
    // Only the value is trimmed: "DDD:|(  61)" keeps the blanks inside the parentheses, and
    // captions keep a trailing blank, as in "Identificador: ".
    itens << legenda->text() + "|" + valor->text().trimmed();
  }
  return itens;
}

// Presses `botao` once the dialog is shown and answers its choice.
quv::EscolhaDados Escolhe(TDadosEscolha& janela, const char* botao) {
  // The timer fires inside Escolhe's loop, once the dialog is shown. With `janela` as its context,
  // it is dropped if the dialog goes first.
  QTimer::singleShot(0, &janela, [&janela, botao] {
    Filho<QPushButton>(janela, botao)->click();
  });
  return janela.Escolhe();
}

// The application's declarant, a CNPJ (type "1"); each test changes only the fields it needs.
quv::Declarante DeclaranteDoAplicativo() {
  quv::Declarante d;
  d.tpIdent = "1";
  d.identificador = "11222333000181";
  d.razaoSoc = "EMPRESA LTDA";
  d.endereco = "RUA A 1";
  d.cep = "01001000";
  d.uf = "SP";
  d.ddd = "0011";
  d.telefone = "32223333";
  d.contato = "MARIA";
  d.email = "MARIA@EMPRESA.COM.BR";
  return d;
}

TEST(DialogosAnalise, DadosAutorMostraOsDoisLadosEResponde) {
  // Record A fields by start position: type 22, identifier 23, name 37, address 72, CEP 112, UF
  // 120, DDD 122 and phone 126.
  const std::string registroA = Registro(240, {{1, "A"},
                                               {22, "2"},
                                               {23, "00123456789012"},
                                               {37, "EMPRESA DO ARQUIVO LTDA"},
                                               {72, "RUA DO ARQUIVO 5"},
                                               {112, "70000000"},
                                               {120, "DF"},
                                               {122, "  61"},
                                               {126, "33334444"}});
  // Each button is paired with the choice Escolhe must return. A new dialog is built per button
  // because the press closes it.
  const std::pair<const char*, quv::EscolhaDados> botoes[] = {
      {"btnAplicativo", quv::EscolhaDados::Aplicativo},
      {"btnArquivo", quv::EscolhaDados::Arquivo},
      {"btnCancela", quv::EscolhaDados::Cancela}};
  for (const auto& [botao, escolha] : botoes) {
    TDadosAutor janela(DeclaranteDoAplicativo(),
                       quv::LeRegistroA(registroA, 240));
    EXPECT_EQ(janela.windowTitle(),
              QString::fromUtf8("Dados do Estabelecimento Autorizado"));
    // Without the close button the title bar offers no way out. Esc still rejects, and the next
    // test maps that to Cancela.
    EXPECT_FALSE(janela.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Filho<QLabel>(janela, "lblMsg")->text(),
              QString::fromUtf8("Os dados cadastrais do Autorizado, informados "
                                "no arquivo DOVRA, estão diferentes dos "
                                "informados no Aplicativo."));
    // The application side formats its raw values: 11222333000181 becomes 11.222.333/0001-81,
    // 01001000 becomes 01001-000 and 32223333 becomes 3222-3333.
    EXPECT_EQ(Itens(janela, "grpAplicativo").join("\n"),
              QString::fromUtf8("Identificador: |CNPJ: 11.222.333/0001-81\n"
                                "Razão Social: |EMPRESA LTDA\n"
                                "Endereço: |RUA A 1\n"
                                "CEP: |01001-000\n"
                                "UF:|SP\n"
                                "DDD:|(0011)\n"
                                "Telefone:|3222-3333"));
    // File type "2" selects the CEI mask, so 00123456789012 is shown as 12345.67890-12 with its
    // two leading zeros dropped.
    EXPECT_EQ(Itens(janela, "grpArquivo").join("\n"),
              QString::fromUtf8("Identificador: |CEI: 12345.67890-12\n"
                                "Razão Social: |EMPRESA DO ARQUIVO LTDA\n"
                                "Endereço: |RUA DO ARQUIVO 5\n"
                                "CEP: |70000-000\n"
                                "UF:|DF\n"
                                "DDD:|(  61)\n"
                                "Telefone:|3333-4444"));
    EXPECT_EQ(Escolhe(janela, botao), escolha) << botao;
    EXPECT_FALSE(janela.isVisible()) << botao;
  }
}

// The identifier of each side follows its own type.
TEST(DialogosAnalise, DadosAutorIdentificadorPeloTipo) {
  // The types are swapped against the first test: the application holds the CEI and record A the
  // CNPJ, and each side must still follow its own type.
  quv::Declarante cei = DeclaranteDoAplicativo();
  cei.tpIdent = "2";
  cei.identificador = "00123456789012";
  TDadosAutor janela(
      cei,
      quv::LeRegistroA(
          Registro(240, {{1, "A"}, {22, "1"}, {23, "11222333000181"}}), 240));
  EXPECT_EQ(Itens(janela, "grpAplicativo").first(),
            "Identificador: |CEI: 12345.67890-12");
  EXPECT_EQ(Itens(janela, "grpArquivo").first(),
            "Identificador: |CNPJ: 11.222.333/0001-81");
  // Closed without a button (Esc): cancel.
  QTimer::singleShot(0, &janela, [&janela] { janela.reject(); });
  EXPECT_EQ(janela.Escolhe(), quv::EscolhaDados::Cancela);
}

TEST(DialogosAnalise, DadosContatoMostraCPFSoNoLayoutAtual) {
  // One CPF case: the record length, the CPF at position 99 of record Z, the application's CPF and
  // the two expected rows.
  struct Caso {
    std::size_t tamanho;
    const char* cpfArquivo;
    const char* cpfAplicativo;
    const char* itemAplicativo;  // empty: no CPF row
    const char* itemArquivo;
  };
  // In the 240 layout, a file CPF of zeros or of blanks shows as an empty row, a real one is
  // masked (98765432100 as 987.654.321-00) and the application's is shown as stored. The 150
  // layout has no CPF row on either side.
  const Caso casos[] = {
      {240, "98765432100", "", "CPF:|", "CPF:|987.654.321-00"},
      {240, "00000000000", "12345678909", "CPF:|12345678909", "CPF:|"},
      {240, "           ", "", "CPF:|", "CPF:|"},
      {150, "98765432100", "12345678909", "", ""},
  };
  for (const Caso& caso : casos) {
    quv::Declarante d = DeclaranteDoAplicativo();
    d.cpfResponsavel = caso.cpfAplicativo;
    std::string registroZ = Registro(caso.tamanho, {{1, "Z"},
                                                    {2, "JOSE DO ARQUIVO"},
                                                    {42, "Jose$Arquivo.COM.BR"},
                                                    {99, caso.cpfArquivo}});
    TDadosContato janela(caso.tamanho, d,
                         quv::LeRegistroZ(registroZ, caso.tamanho));
    EXPECT_EQ(janela.windowTitle(),
              QString::fromUtf8("Confirmação de Responsável"));
    EXPECT_EQ(
        Filho<QLabel>(janela, "lblMsg")->text(),
        QString::fromUtf8("Os dados referentes ao CONTATO,  informados no "
                          "arquivo DOVRA, estão diferentes dos informados "
                          "no Aplicativo."));
    QStringList aplicativo = {"Contato: |MARIA",
                              "E_mail: |MARIA@EMPRESA.COM.BR"};
    QStringList arquivo = {"Contato: |JOSE DO ARQUIVO",
                           "E_mail: |jose@arquivo.com.br"};
    // An empty itemAplicativo marks the layout without a CPF, so neither list gets a third row.
    if (*caso.itemAplicativo) {
      aplicativo << caso.itemAplicativo;
      arquivo << caso.itemArquivo;
    }
    // Labels a failure with the length and the file's CPF, since the same checks run four times.
    std::string rotulo = std::to_string(caso.tamanho) + " " + caso.cpfArquivo;
    EXPECT_EQ(Itens(janela, "grpAplicativo"), aplicativo) << rotulo;
    EXPECT_EQ(Itens(janela, "grpArquivo"), arquivo) << rotulo;
    // Every case closes with btnArquivo, which also checks the returned choice.
    EXPECT_EQ(Escolhe(janela, "btnArquivo"), quv::EscolhaDados::Arquivo);
  }
}

// The previews a list's print button opened, by their titles; each is
// closed at once.
struct Previas {
  // The handler replaces the Respondedor's default for as long as the object lives. Each window is
  // recorded as class name and title, then rejected so the print click returns.
  Previas() {
    respondedor.outras = [this](QWidget* janela) {
      titulos << janela->metaObject()->className() + QString(": ") +
                     janela->windowTitle();
      static_cast<QDialog*>(janela)->reject();
    };
  }
  Respondedor respondedor;
  QStringList titulos;
};

TEST(DialogosAnalise, Caso6MostraOcorrenciasImprimeEConfirma) {
  quv::CabecalhoErros declarante;
  declarante.identificacao = "CNPJ: 11.222.333/0001-81";
  declarante.razaoSocial = "EMPRESA LTDA";
  const std::vector<quv::LinhaOcorrencia> ocorrencias = {
      {"CNPJ", "11.222.333/0001-81", "EMPRESA LTDA",
       "500 - Estoque do primeiro dia diferente"},
      {"CEI", "12345.67890-12", kAguaClara, "501 - Estoque final negativo"}};
  // QDialog::exec gives Accepted for btnConfirma and Rejected for btnCancela.
  const std::pair<const char*, int> botoes[] = {
      {"btnConfirma", QDialog::Accepted}, {"btnCancela", QDialog::Rejected}};
  for (const auto& [botao, resultado] : botoes) {
    // The trailing pair holds the same two values that open `parametros` in the reclassification
    // fixture.
    TMostraCaso6 janela(declarante, ocorrencias, {"15/04/2011", "4.06"});
    EXPECT_EQ(janela.windowTitle(), "Mostra Caso 6");
    EXPECT_EQ(Filho<QLabel>(janela, "lblTexto")->text(),
              QString::fromUtf8(
                  "O CASO 6, é uma série de \"Checks\" feitos no arquivo para "
                  "tentar minimizar ao máximo ocorrências de erros nos mesmos. "
                  "Verifique com atenção as ocorrências descritas abaixo e, se "
                  "corretas, confirme-as, caso contrário cancele a operação e "
                  "refaça-as."));
    // The total counts the occurrence rows passed in, two here.
    EXPECT_EQ(Filho<QLabel>(janela, "lblTotal")->text(),
              QString::fromUtf8("Total de Ocorrências no Arquivo: 2"));
    auto* grade = Filho<QTableWidget>(janela, "grdLista");
    QStringList titulos;
    for (int c = 0; c < grade->columnCount(); ++c)
      titulos << grade->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos.join("|"),
              QString::fromUtf8("Tipo|Identificador|Razão Social|Ocorrência"));
    ASSERT_EQ(grade->rowCount(), 2);
    // Row 1, column 2 is the second occurrence's name, kAguaClara, read back as Unicode.
    EXPECT_EQ(grade->item(1, 2)->text(), QString::fromUtf8("OBRA ÁGUA CLARA"));
    EXPECT_EQ(grade->item(1, 3)->text(), "501 - Estoque final negativo");

    // Made before the click, so its Respondedor timer is running when the print button opens the
    // preview modally.
    Previas previas;
    Filho<QPushButton>(janela, "btnImprime")->click();
    EXPECT_EQ(previas.titulos,
              QStringList{QString::fromUtf8(
                  "TVisualizaRelatorio: RELAÇÃO DE OCORRÊNCIAS ENCONTRADAS "
                  "(CASO6)")});
    // The init-capture copies the button name, since C++17 lambdas cannot capture a structured
    // binding.
    QTimer::singleShot(0, &janela, [&janela, nome = botao] {
      Filho<QPushButton>(janela, nome)->click();
    });
    EXPECT_EQ(janela.exec(), resultado) << botao;
  }
}

// A long occurrence wraps in the width its column gets from the window,
// as shown and after the window is narrowed or widened.
TEST(DialogosAnalise, Caso6OcorrenciaLongaCabeNaLinha) {
  quv::CabecalhoErros declarante;
  const std::vector<quv::LinhaOcorrencia> ocorrencias = {
      {"CNPJ", "11.222.333/0001-81", "EMPRESA MODELO LTDA", kEstoqueSuperior}};
  TMostraCaso6 janela(declarante, ocorrencias, {"15/04/2011", "4.06"});
  janela.show();
  // Waits until the window is mapped, so the sizes read below belong to a laid-out window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  auto* grade = Filho<QTableWidget>(janela, "grdLista");
  // Tries the current width, then narrower and wider ones, 520 and 1000 pixels.
  for (int largura : {janela.width(), 520, 1000}) {
    janela.resize(largura, janela.height());
    QApplication::processEvents();
    // Already fitted: fitting the rows again changes nothing.
    const int altura = grade->rowHeight(0);
    // If the window had not refitted the row on resize, resizeRowsToContents would change its
    // height here and the check would fail.
    grade->resizeRowsToContents();
    EXPECT_EQ(grade->rowHeight(0), altura) << largura;
  }
}

TEST(DialogosAnalise, EstabelecimentosNaoCadastradosListaIdentificacoes) {
  const char* kTexto =
      "Para unificar os arquivos escolhidos, é necessário cadastrar os "_cp
      "Estabelecimentos abaixo no módulo \"Gerador - Cadastro de "_cp
      "Estabelecimentos\".";
  // Only the fourth field, the formatted identification, reaches the grid's single column. The
  // printed page below must also leave out the 206 message.
  const std::vector<quv::LinhaErro> erros = {
      {"X", "00003", "00001", "CNPJ: 11.222.333/0001-81", "111222333000181",
       kNaoCadastrado},
      {"X", "00007", "00002", "CEI: 12345.67890-12", "200123456789012",
       kNaoCadastrado}};
  TMostraEstabNCad janela(kTexto, erros, {"15/04/2011", "4.06"});
  EXPECT_EQ(
      janela.windowTitle(),
      QString::fromUtf8("Relação de Estabelecimentos não Cadastrados no QUV"));
  EXPECT_EQ(Filho<QLabel>(janela, "lblMsg")->text(),
            QString::fromUtf8("Para unificar os arquivos escolhidos, é "
                              "necessário cadastrar os Estabelecimentos abaixo "
                              "no módulo \"Gerador - Cadastro de "
                              "Estabelecimentos\"."));
  auto* grade = Filho<QTableWidget>(janela, "grdLista");
  ASSERT_EQ(grade->columnCount(), 1);
  ASSERT_EQ(grade->rowCount(), 2);
  EXPECT_EQ(grade->item(0, 0)->text(), "CNPJ: 11.222.333/0001-81");
  EXPECT_EQ(grade->item(1, 0)->text(), "CEI: 12345.67890-12");

  // The printed list: its two titles and the identifications alone.
  if (!quv::teste::TemPoppler()) GTEST_SKIP() << "sem pdftotext";
  // Reached only when pdftotext exists; the folder holding the PDF is removed with `pasta` at the
  // end of the test.
  QTemporaryDir pasta;
  const QString pdf = pasta.filePath("lista.pdf");
  Respondedor respondedor;
  QString previa;
  // The preview is saved as a PDF before it is rejected. The cast takes the modal to be the
  // TVisualizaRelatorio that the print button opens.
  respondedor.outras = [&](QWidget* modal) {
    previa = modal->windowTitle();
    static_cast<TVisualizaRelatorio*>(modal)->SalvaPdf(pdf);
    static_cast<QDialog*>(modal)->reject();
  };
  // This list's button is btnImprimir, while the occurrence list uses btnImprime.
  Filho<QPushButton>(janela, "btnImprimir")->click();
  EXPECT_EQ(previa, QString::fromUtf8("RELAÇÃO DE ESTABELECIMENTOS EXISTENTES "
                                      "NO ARQUIVO E NÃO DECLARADOS NO QUV"));
  const QString pagina =
      QString::fromStdString(quv::teste::TextoDaPagina(pdf, 1));
  EXPECT_TRUE(pagina.contains(QString::fromUtf8(
      "RELAÇÃO DE ESTABELECIMENTOS EXISTENTES NO ARQUIVO E NÃO DECLARADOS NO "
      "QUV")));
  EXPECT_TRUE(
      pagina.contains("PARA GERAR O ARQUIVO, ESTES ESTABELECIMENTOS "
                      "DEVEM SER CADASTRADOS NO QUV"));
  EXPECT_TRUE(pagina.contains("CNPJ: 11.222.333/0001-81"));
  EXPECT_TRUE(pagina.contains("CEI: 12345.67890-12"));
  EXPECT_FALSE(pagina.contains("206")) << pagina.toStdString();
  EXPECT_FALSE(pagina.contains("Para unificar"));
}

// The reclassification window as the analyser opens it, driven from inside
// its modal loop over a database of its own.
class JanelaReclassificacao : public ::testing::Test {
 protected:
  // The reclassification window is also a modal that is not a box. The handler sees it each time
  // the timer fires and returns at once, leaving it to `roteiro`.
  JanelaReclassificacao() {
    // The code chooser, when it opens: `consulta` answers it.
    respondedor.outras = [this](QWidget* modal) {
      if (modal->objectName() != "TConsCodDesc") return;
      consultas << modal->windowTitle();
      consulta(*modal);
    };
  }

  // Opens the window for the establishment whose old class is `antigo`, runs
  // `roteiro` once it is shown and active, and answers whether a code was
  // stored (then in `cnae20`). A window the script left open is cancelled.
  bool Abre(const char* antigo, const std::function<void(QDialog&)>& roteiro) {
    // Type "1" and the unformatted 11222333000181 are the key that Guardadas and Guardada query
    // by; `antigo` is the old class shown in LbCNAE11.
    quv::PedidoReclassificacao pedido{
        "CNPJ", "11.222.333/0001-81", "ESCOLA MODELO LTDA",
        "1",    "11222333000181",     antigo};
    quv::LinhasArquivo linhas;
    // Uses the fixture's own database and parameters with no file lines; Reclassifica opens the
    // window itself.
    InteracaoAnaliseQt interacao(base.dados(), parametros, nullptr, linhas,
                                 ConsultaNasTabelas(base.dados(), parametros));
    // This timer has no context object. It fires inside Reclassifica's modal loop, where the
    // active modal must be the reclassification window.
    QTimer::singleShot(0, [&roteiro] {
      auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(janela, nullptr);
      ASSERT_EQ(janela->objectName(), "frmReclassificacao");
      Ativa(*janela);
      roteiro(*janela);
      if (janela->isVisible()) janela->reject();
    });
    // `cnae20` starts as "-", so a test can tell whether Reclassifica wrote it; the cancel test
    // expects it emptied.
    return interacao.Reclassifica(pedido, cnae20);
  }

  // Rows of QUVESTABCNAE for the establishment.
  std::int64_t Guardadas() {
    // -1 when the query yields no value, which keeps that case apart from a real count of 0.
    return base.dados()
        .banco()
        .Escalar(
            "SELECT COUNT(*) FROM QUVESTABCNAE WHERE "
            "TIPOIDENTIFICADORESTAB = '1' AND IDENTIFICADORESTAB = ?",
            {std::string("11222333000181")})
        .value_or(-1);
  }

  // The stored row's old class, new code and whether it was numbered.
  std::string Guardada() {
    // A prepared statement held by the database object. Reinicia after reading lets the next call
    // bind and run it again.
    auto& comando = base.dados().banco().Preparado(
        "SELECT CNAE11, CNAE20, NUMREG > 0 FROM QUVESTABCNAE WHERE "
        "TIPOIDENTIFICADORESTAB = '1' AND IDENTIFICADORESTAB = ?");
    comando.Liga(1, "11222333000181");
    std::string linha;
    // Only the first row is read, and with no row the result is empty. NUMREG > 0 reads as "1" or
    // "0", as in "85111 8511200 1".
    if (comando.Proxima())
      linha =
          comando.Texto(0) + " " + comando.Texto(1) + " " + comando.Texto(2);
    comando.Reinicia();
    return linha;
  }

  BaseJanelas base;
  quv::ParametrosSistema parametros{"15/04/2011", "4.06",   "201103", "032011",
                                    "545,00",     "201104", "201103"};
  Respondedor respondedor;
  std::function<void(QWidget&)> consulta;
  QStringList consultas;
  std::string cnae20 = "-";
};

TEST_F(JanelaReclassificacao, GravarPedeSeteDigitosEGuardaALinha) {
  bool gravado = Abre("85111", [](QDialog& janela) {
    EXPECT_EQ(janela.windowTitle(),
              QString::fromUtf8("Reclassificação para o novo código CNAE"));
    EXPECT_EQ(Filho<QLabel>(janela, "LbTpIdent")->text(), "CNPJ");
    EXPECT_EQ(Filho<QLabel>(janela, "LbIdent")->text(), "11.222.333/0001-81");
    EXPECT_EQ(Filho<QLabel>(janela, "LbRazao")->text(), "ESCOLA MODELO LTDA");
    EXPECT_EQ(Filho<QLabel>(janela, "LbCNAE11")->text(), "85111");
    EXPECT_EQ(Filho<QLabel>(janela, "LbDescCNAE11")->text(),
              "ATIVIDADES DE ATENDIMENTO HOSPITALAR");
    auto* cnae = Filho<QLineEdit>(janela, "dbeCNAE");
    auto* gravar = Filho<QPushButton>(janela, "btnGravar");
    EXPECT_EQ(Foco(janela), "dbeCNAE");
    EXPECT_FALSE(gravar->isEnabled());
    // The letter is dropped, leaving six digits, 851120, which are too few to enable Gravar.
    QTest::keyClicks(cnae, "85x1120");  // the letter is refused
    EXPECT_EQ(cnae->text(), "851120");
    EXPECT_FALSE(gravar->isEnabled());
    // Only the 0 fits: the field takes seven digits, so the 9 is dropped and 8511200 enables
    // Gravar and shows its description.
    QTest::keyClicks(cnae, "09");  // the eighth digit is refused
    EXPECT_EQ(cnae->text(), "8511200");
    EXPECT_TRUE(gravar->isEnabled());
    EXPECT_EQ(Filho<QLabel>(janela, "lblDescCNAE20")->text(),
              "EDUCACAO INFANTIL - CRECHE");
    QTest::keyClick(cnae, Qt::Key_Return);  // moves on: the code passes
    EXPECT_EQ(Foco(janela), "btnGravar");
    QTest::mouseClick(gravar, Qt::LeftButton);
  });
  EXPECT_TRUE(gravado);
  EXPECT_EQ(cnae20, "8511200");
  EXPECT_TRUE(
      respondedor.caixas.empty());  // same first four digits: no question
  // The row keeps the old class beside the new code and has been numbered.
  EXPECT_EQ(Guardada(), "85111 8511200 1");
}

TEST_F(JanelaReclassificacao, SaidaParaFrenteConfereMasNaoParaCancelarOuAjuda) {
  bool gravado = Abre("85111", [this](QDialog& janela) {
    auto* cnae = Filho<QLineEdit>(janela, "dbeCNAE");
    // Seven digits but not a code in the table: leaving with Tab checks them and refuses them with
    // code 041.
    QTest::keyClicks(cnae, "9999999");
    QTest::keyClick(cnae, Qt::Key_Tab);
    ASSERT_EQ(respondedor.caixas.size(), 1u);
    EXPECT_EQ(respondedor.caixas[0].titulo, "Erro");
    EXPECT_EQ(respondedor.caixas[0].icone, QMessageBox::Critical);
    EXPECT_EQ(respondedor.caixas[0].texto,
              QString::fromUtf8(
                  "041 - CNAE inexistente na tabela de atividades econômicas"));
    Ativa(janela);
    EXPECT_EQ(Foco(janela), "dbeCNAE");
    // Back from the edit lands on "&Ajuda": no check.
    QTest::keyClick(cnae, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(janela), "btnAjuda");
    EXPECT_EQ(respondedor.caixas.size(), 1u);
    cnae->setFocus();
    QTest::mouseClick(Filho<QPushButton>(janela, "btnCancelar"),
                      Qt::LeftButton);
  });
  EXPECT_FALSE(gravado);
  // Cancelling empties `cnae20`, replacing the "-" it started with.
  EXPECT_EQ(cnae20, "");
  // "&Cancelar" took the focus without a check and said the analysis stops.
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_EQ(respondedor.caixas[1].titulo, QString::fromUtf8("Atenção"));
  EXPECT_EQ(respondedor.caixas[1].icone, QMessageBox::Warning);
  EXPECT_EQ(respondedor.caixas[1].texto,
            QString::fromUtf8("Análise do arquivo cancelada."));
  // Nothing was stored for the establishment.
  EXPECT_EQ(Guardadas(), 0);
}

TEST_F(JanelaReclassificacao, ConsultaPorF8OuBotaoEscreveOCodigoEFocaGravar) {
  // `vez` counts the chooser openings: the first picks 4711302, and the second closes with no
  // choice so the code stays.
  int vez = 0;
  consulta = [&vez](QWidget& chooser) {
    if (vez++ > 0) {  // the second time: closed without a choice
      Filho<QPushButton>(chooser, "btnFechar")->click();
      return;
    }
    auto* codigo = Filho<QLineEdit>(chooser, "meCodigo");
    digitacao::Digita(codigo, digitacao::Foco::Clique, "4711302");
    // Return in the code field and then in the dbgConsulta grid is what picks the code that
    // reaches dbeCNAE.
    QTest::keyClick(codigo, Qt::Key_Return);
    QTest::keyClick(Filho<QTableWidget>(chooser, "dbgConsulta"),
                    Qt::Key_Return);
  };
  bool gravado = Abre("52116", [](QDialog& janela) {
    auto* cnae = Filho<QLineEdit>(janela, "dbeCNAE");
    auto* botao = Filho<QToolButton>(janela, "spbtnSeleCNAE");
    EXPECT_TRUE(botao->isEnabled());
    // F8 in the edit opens the chooser; Ativa follows because the chooser left the window
    // inactive.
    QTest::keyClick(cnae, Qt::Key_F8);
    Ativa(janela);
    EXPECT_EQ(cnae->text(), "4711302");
    EXPECT_EQ(Foco(janela), "btnGravar");
    // The lookup button follows the edit's focus, and the choice moved the focus on to Gravar.
    EXPECT_FALSE(botao->isEnabled()) << "the edit lost the focus";
    EXPECT_TRUE(Filho<QPushButton>(janela, "btnGravar")->isEnabled());
    EXPECT_TRUE(Filho<QLabel>(janela, "lblDescCNAE20")
                    ->text()
                    .endsWith("SUPERMERCADOS"));

    cnae->setFocus();
    // Back in the edit the button is enabled again. The second opening closes without a choice, so
    // the code is unchanged.
    EXPECT_TRUE(botao->isEnabled());
    botao->click();
    Ativa(janela);
    EXPECT_EQ(cnae->text(), "4711302");
    // 52116 and 47113 correspond: stored without a question.
    QTest::mouseClick(Filho<QPushButton>(janela, "btnGravar"), Qt::LeftButton);
  });
  // Both openings, by F8 and by the button, show the same chooser title.
  EXPECT_EQ(consultas, (QStringList{"Consulta CNAE", "Consulta CNAE"}));
  EXPECT_TRUE(gravado);
  EXPECT_EQ(cnae20, "4711302");
  EXPECT_TRUE(respondedor.caixas.empty());
  EXPECT_EQ(Guardada(), "52116 4711302 1");
}

TEST_F(JanelaReclassificacao,
       RespostaNaoAPerguntaDeCorrespondenciaLimpaOCodigo) {
  // The correspondence question is the only Yes/No box and gets No. Once the queue is empty, the
  // Respondedor answers Yes.
  respondedor.respostas = {QMessageBox::No};
  bool gravado = Abre("52116", [this](QDialog& janela) {
    auto* cnae = Filho<QLineEdit>(janela, "dbeCNAE");
    auto* gravar = Filho<QPushButton>(janela, "btnGravar");
    // 8511200 for the old class 52116 raises the correspondence question when Gravar is clicked.
    QTest::keyClicks(cnae, "8511200");
    QTest::mouseClick(gravar, Qt::LeftButton);
    ASSERT_EQ(respondedor.caixas.size(), 1u);
    Ativa(janela);
    EXPECT_TRUE(janela.isVisible());
    // No empties the code, disables Gravar, puts the focus back in the edit and keeps the window
    // open with nothing stored.
    EXPECT_EQ(cnae->text(), "");
    EXPECT_FALSE(gravar->isEnabled());
    EXPECT_EQ(Foco(janela), "dbeCNAE");
    EXPECT_EQ(Guardadas(), 0);
    // 4711302 corresponds to 52116, as in the chooser test, so this save asks nothing and the box
    // count stays at 1.
    QTest::keyClicks(cnae, "4711302");
    QTest::mouseClick(gravar, Qt::LeftButton);
  });
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8("Atenção"));
  EXPECT_EQ(respondedor.caixas[0].icone, QMessageBox::Question);
  EXPECT_EQ(
      respondedor.caixas[0].texto,
      QString::fromUtf8("O código da atividade econômica indicado não "
                        "corresponde\nao código da atividade informada "
                        "anteriormente.\nConfirma a atividade indicada?"));
  EXPECT_TRUE(gravado);
  EXPECT_EQ(Guardada(), "52116 4711302 1");
}

}  // namespace
