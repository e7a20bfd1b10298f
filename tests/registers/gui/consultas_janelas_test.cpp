/*
 * Tests for the lookup and check-digit windows, each found and driven through its components'
 * object names. TConsDV answers a typed CNPJ, CEP or CPF in a message box. TConsCod filters and
 * sorts a code table in its grid, and ConsultaCodigoDescricaoQt runs it as a modal chooser handled
 * through respondedor.outras. TLocSequencia searches a list of fixed-width file lines by sequence
 * number, identifier or PIS/PASEP and reports the index it found.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/gui/TLocSequencia.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"
#include "registers/gui/TConsCod.h"
#include "registers/gui/TConsDV.h"
#include "registers/gui/janelas_consulta.h"

using quv::operator""_cp;

// The lookup and check-digit windows driven by their component names.

namespace {

using janelas::Filho;
// Shows a window and makes it the active one, as the user sees it.
void Mostra(QWidget& janela) {
  janela.show();
  QApplication::setActiveWindow(&janela);
  // Fails the test if the window does not become active, since the key tests depend on its focus.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
}

// Collects one column's text from every row; each cell is expected to have an item.
std::vector<QString> Coluna(QTableWidget* grade, int coluna) {
  std::vector<QString> textos;
  for (int i = 0; i < grade->rowCount(); ++i)
    textos.push_back(grade->item(i, coluna)->text());
  return textos;
}

TEST(ConsDV, RespondeCNPJECEPEEsvaziaOCampo) {
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  struct Caso {
    quv::RotuloDV rotulo;
    const char* mascara;
    const char* digitado;
    const char* titulo;
    const char* resposta;
  };
  // A valid and an invalid CNPJ and CEP, each with the box title and text it must bring.
  const Caso casos[] = {
      {quv::RotuloDV::CNPJ, "99.999.999/9999-99;0;_", "11222333000181",
       "Informação", "Dígito Verificador OK"},
      {quv::RotuloDV::CNPJ, "99.999.999/9999-99;0;_", "11222333000180", "Erro",
       "Dígito Verificador Errado"},
      {quv::RotuloDV::CEP, "99999-999;0;_", "01001000", "Informação",
       "Código de CEP Correto"},
      {quv::RotuloDV::CEP, "99999-999;0;_", "10000100", "Erro",
       "Código de CEP Inválido"},
  };
  for (const Caso& caso : casos) {
    respondedor.caixas.clear();
    TConsDV janela(caso.rotulo, "Verificar", caso.mascara,
                   base.dados().referencias());
    Mostra(janela);
    auto* campo = Filho<QLineEdit>(janela, "meCodigo");
    EXPECT_TRUE(campo->hasFocus());
    QTest::keyClicks(campo, caso.digitado);
    QTest::keyClick(campo, Qt::Key_Return);
    ASSERT_EQ(respondedor.caixas.size(), 1u) << caso.digitado;
    EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8(caso.titulo));
    EXPECT_EQ(respondedor.caixas[0].texto, QString::fromUtf8(caso.resposta));
    // RemovePontuacao strips the mask's punctuation, so an emptied masked field compares as "".
    EXPECT_EQ(quv::RemovePontuacao(campo->text().toStdString()), "");
  }
}

TEST(ConsDV, CampoVazioNaoResponde) {
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  TConsDV janela(quv::RotuloDV::CPF, "Verificar CPF", "999.999.999-99;0;_",
                 base.dados().referencias());
  Mostra(janela);
  // With nothing typed, "Consultar" shows no box.
  Filho<QPushButton>(janela, "btnConsultar")->click();
  EXPECT_TRUE(respondedor.caixas.empty());
}

class ConsCod : public ::testing::Test {
 protected:
  // Each call builds a new TConsCod, which replaces and destroys the previous one, and points
  // grade at the new window's grid.
  void Abre(const char* tabela, const char* codigo, const char* descricao,
            const char* mascara) {
    janela = std::make_unique<TConsCod>(base.dados().banco());
    quv::ConsultaCodigo consulta;
    consulta.tabela = tabela;
    consulta.colunaCodigo = codigo;
    consulta.colunaDescricao = descricao;
    consulta.mascara = mascara;
    consulta.titulo = "Consulta";
    // Also the word used in the not-found message checked later, "UF não encontrado.".
    consulta.legendaCodigo = "UF";
    janela->DefineParametros(consulta);
    Mostra(*janela);
    grade = Filho<QTableWidget>(*janela, "dbgConsulta");
  }

  // Types in a field and presses Enter there.
  void Busca(const char* nome, const char* texto) {
    auto* campo = Filho<QLineEdit>(*janela, nome);
    digitacao::Substitui(campo, texto);
    QTest::keyClick(campo, Qt::Key_Return);
  }

  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  std::unique_ptr<TConsCod> janela;
  QTableWidget* grade = nullptr;
};

TEST_F(ConsCod, UFsComADescricaoEmQualquerPosicaoECodigoComoPrefixo) {
  Abre("TABUF", "U_CODI", "U_DESC", ">ll;0;_");
  // Worked count: all 27 rows when shown; the search for "a" below leaves 26, since only SERGIPE
  // lacks the letter.
  EXPECT_EQ(grade->rowCount(), 27) << "ao mostrar, todas";
  Busca("EdDescricao", "a");
  // The lowercase letter typed is shown uppercased.
  EXPECT_EQ(Filho<QLineEdit>(*janela, "EdDescricao")->text(), "A");
  std::vector<QString> ufs = Coluna(grade, 0);
  for (const QString& descricao : Coluna(grade, 1))
    EXPECT_TRUE(descricao.contains('A')) << descricao.toStdString();
  EXPECT_NE(std::find(ufs.begin(), ufs.end(), "AC"), ufs.end());
  EXPECT_EQ(std::find(ufs.begin(), ufs.end(), "SE"), ufs.end()) << "SERGIPE";
  EXPECT_EQ(grade->rowCount(), 26);
  // A successful search moves the focus to the grid.
  EXPECT_TRUE(grade->hasFocus());

  Busca("EdDescricao", "");
  // A code is matched as a prefix: "s" gives exactly SC, SE and SP, in that order.
  Busca("meCodigo", "s");
  EXPECT_EQ(Coluna(grade, 0), (std::vector<QString>{"SC", "SE", "SP"}));

  Busca("meCodigo", "");
  auto* descricao = Filho<QLineEdit>(*janela, "EdDescricao");
  // The accent is dropped and the text uppercased, so "Paraíba" searches as "PARAIBA" and finds
  // only PB.
  descricao->setText(QString::fromUtf8("Paraíba"));
  QTest::keyClick(descricao, Qt::Key_Return);
  EXPECT_EQ(Filho<QLineEdit>(*janela, "EdDescricao")->text(), "PARAIBA");
  EXPECT_EQ(Coluna(grade, 0), std::vector<QString>{"PB"});

  Busca("EdDescricao", "XYZ");
  // A search with no match shows one box and empties the grid.
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].texto,
            QString::fromUtf8("UF não encontrado."));
  EXPECT_EQ(grade->rowCount(), 0);
}

TEST_F(ConsCod, CNAEMarcadoNuncaListado) {
  Abre("TABCNAE20", "A_CODI", "A_DESC", "9999999;0;_");
  // True when code 1091100 is absent from the grid's code column.
  auto ausente = [&] {
    std::vector<QString> codigos = Coluna(grade, 0);
    return std::find(codigos.begin(), codigos.end(), "1091100") ==
           codigos.end();
  };
  EXPECT_GT(grade->rowCount(), 100);
  EXPECT_TRUE(ausente());
  // Even a code prefix that covers 1091100, or a description search, does not list it.
  Busca("meCodigo", "10911");
  EXPECT_TRUE(ausente());
  Busca("meCodigo", "");
  Busca("EdDescricao", "PANIFICACAO");
  EXPECT_TRUE(ausente());
}

TEST_F(ConsCod, TituloDaColunaAlternaAOrdem) {
  Abre("TABUF", "U_CODI", "U_DESC", ">ll;0;_");
  QHeaderView* titulos = grade->horizontalHeader();
  // On the code column the first click keeps the ascending order (AC first), the second reverses
  // it (TO first), the third restores it.
  emit titulos->sectionClicked(0);
  EXPECT_EQ(grade->item(0, 0)->text(), "AC") << "o primeiro clique mantém"_cp;
  emit titulos->sectionClicked(0);
  EXPECT_EQ(grade->item(0, 0)->text(), "TO");
  emit titulos->sectionClicked(0);
  EXPECT_EQ(grade->item(0, 0)->text(), "AC");
  emit titulos->sectionClicked(1);
  EXPECT_EQ(grade->item(0, 1)->text(), "ACRE");
  EXPECT_EQ(grade->item(1, 1)->text(), "ALAGOAS");

  // A table whose code column is itself CODIGO sorts down at the first click.
  Abre("TABRACACOR", "CODIGO", "DESCRICAO", "9;0;_");
  std::vector<QString> antes = Coluna(grade, 0);
  emit grade->horizontalHeader()->sectionClicked(0);
  std::reverse(antes.begin(), antes.end());
  EXPECT_EQ(Coluna(grade, 0), antes);
}

// Keys pressed where the focus is in the window on top.
void Teclas(QWidget* janela, std::initializer_list<Qt::Key> teclas) {
  for (Qt::Key tecla : teclas) {
    janelas::Ativa(*janela);
    QTest::keyClick(QApplication::focusWidget(), tecla);
  }
}

// The chooser opens on the starting code; Enter in the code field searches
// again and keeps that row, a second Enter takes it.
TEST(ConsCodDesc, ComecaNoCodigoDadoESelecionaALinhaAtual) {
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  QString atual;
  // Handles the modal chooser: records the code in its current row, then presses Enter twice, once
  // to search again and once to take the row.
  respondedor.outras = [&](QWidget* modal) {
    auto* grade = modal->findChild<QTableWidget*>("dbgConsulta");
    atual = grade->item(grade->currentRow(), 0)->text();
    Teclas(modal, {Qt::Key_Return, Qt::Key_Return});
  };
  // Fields given in declaration order; the last one, "MG", is the starting code the chooser opens
  // on.
  quv::ConsultaCodigo consulta{"TABUF",         "U_CODI",      "U_DESC",
                               ">ll;0;_",       "Consulta UF", "UF",
                               {"", "UFS", ""}, "MG"};
  std::string codigo;
  EXPECT_TRUE(ConsultaCodigoDescricaoQt(consulta, codigo, base.dados().banco(),
                                        {"05/03/2010", "4.06"}, nullptr));
  EXPECT_EQ(atual, "MG");
  EXPECT_EQ(codigo, "MG");

  // A starting code that is not in the table leaves the first row current, so AC is taken.
  consulta.codigoInicial = "ZZ";
  EXPECT_TRUE(ConsultaCodigoDescricaoQt(consulta, codigo, base.dados().banco(),
                                        {"05/03/2010", "4.06"}, nullptr));
  EXPECT_EQ(codigo, "AC") << "sem o código, a primeira linha"_cp;
}

// The chooser searched from the keyboard alone: the focus starts in the
// code field, Tab goes on to the description, Enter there searches and
// takes the focus to the grid; Tab leaves the grid for the buttons, and
// back in the grid the arrows choose the row that Enter takes.
TEST(ConsCodDesc, PesquisaEEscolhaPeloTeclado) {
  janelas::Respondedor respondedor;
  QStringList focos;
  // Records which widget has the focus after each step, to compare with the expected order below.
  respondedor.outras = [&](QWidget* modal) {
    janelas::Ativa(*modal);
    focos << janelas::Foco();
    Teclas(modal, {Qt::Key_Tab});
    focos << janelas::Foco();
    QTest::keyClicks(QApplication::focusWidget(), "construcao");
    Teclas(modal, {Qt::Key_Return});
    focos << janelas::Foco();
    Teclas(modal, {Qt::Key_Tab});
    focos << janelas::Foco();
    // Backtab goes back to the grid, Down moves to the second row, and Enter takes it.
    Teclas(modal, {Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Return});
  };
  std::string codigo;
  EXPECT_TRUE(ConsultaCodigoDescricaoQt(
      quv::ConsultaDeEscolha(quv::TabelaConsulta::Cnae, ""), codigo,
      janelas::DadosCompartilhados().banco(), {"05/03/2010", "4.06"}, nullptr));
  EXPECT_EQ(focos, (QStringList{"meCodigo", "EdDescricao", "dbgConsulta",
                                "btnSelecionar"}));
  EXPECT_EQ(codigo, "1622699") << "a segunda linha da lista";
  EXPECT_TRUE(respondedor.caixas.empty());
}

// Lines of a small file: record A, an establishment, two movements (one
// with a zero PIS/PASEP), a second establishment.
std::vector<std::string> Arquivo() {
  // Builds a 240-character blank line with inicio at the start and chave at posicao. For example,
  // linha("A", 21, "111222333000181") has 'A' at 0 and the 15 digits at 21 to 35.
  auto linha = [](std::string inicio, std::size_t posicao, std::string chave) {
    std::string texto(240, ' ');
    texto.replace(0, inicio.size(), inicio);
    texto.replace(posicao, chave.size(), chave);
    return texto;
  };
  // Indices: 0 record A, 1 establishment, 2 movement with PIS/PASEP 12345678919, 3 movement with
  // zero PIS/PASEP, 4 establishment.
  return {linha("A", 21, "111222333000181"), linha("B111222333000181", 0, ""),
          linha("C111222333000181", 21, "12345678919"),
          linha("C111222333000181", 21, "00000000000"),
          linha("B111222333000181", 0, "")};
}

TEST(LocSequencia, MensagensEIndiceEncontrado) {
  std::vector<std::string> linhas = Arquivo();
  struct Caso {
    const char* modo;
    const char* digitado;
    int atual;
    bool doInicio;
    const char* mensagem;  // empty: found
    int indice;
  };
  const Caso casos[] = {
      {"rdbSequencia", "1", 2, false, "", 0},
      {"rdbSequencia", "0", 2, false, "Número de Seqüência inválido.", 0},
      {"rdbSequencia", "6", 2, false,
       "Seqüência informada maior que o tamanho do arquivo.", 0},
      {"rdbIdentificador", "11222333000180", 2, false,
       "Identificador inválido.", 0},
      {"rdbIdentificador", "11222333000181", 2, false, "", 3},
      {"rdbIdentificador", "11222333000181", 4, false,
       "Identificador não encontrado.", 0},
      {"rdbIdentificador", "11222333000181", 4, true, "", 0},
      {"rdbPISPASEP", "12345678910", 2, false, "PIS/PASEP inválido.", 0},
      {"rdbPISPASEP", "12345678919", 2, true, "", 2},
      {"rdbPISPASEP", "12345678919", 2, false, "PIS/PASEP não encontrado.", 0},
      {"rdbPISPASEP", "0", 2, false, "", 3},
  };
  for (const Caso& caso : casos) {
    janelas::Respondedor respondedor;
    TLocSequencia janela(linhas, caso.atual, 4);
    Mostra(janela);
    Filho<QRadioButton>(janela, caso.modo)->click();
    auto* campo = Filho<QLineEdit>(janela, "meInforme");
    digitacao::Digita(campo, digitacao::Foco::Clique, caso.digitado);
    if (caso.doInicio) Filho<QCheckBox>(janela, "chkInicio")->setChecked(true);
    QTest::mouseClick(Filho<QPushButton>(janela, "btnOk"), Qt::LeftButton);
    std::string rotulo = std::string(caso.modo) + " " + caso.digitado;
    // An empty message means the case expects a match.
    if (*caso.mensagem) {
      ASSERT_EQ(respondedor.caixas.size(), 1u) << rotulo;
      EXPECT_EQ(respondedor.caixas[0].titulo, "Erro");
      EXPECT_EQ(respondedor.caixas[0].texto, QString::fromUtf8(caso.mensagem));
      EXPECT_TRUE(janela.isVisible()) << rotulo;
      // A refused search keeps the dialog open and leaves the index at the starting line.
      EXPECT_EQ(janela.Indice(), caso.atual) << rotulo;
    } else {
      EXPECT_TRUE(respondedor.caixas.empty()) << rotulo;
      EXPECT_EQ(janela.result(), QDialog::Accepted) << rotulo;
      EXPECT_EQ(janela.Indice(), caso.indice) << rotulo;
    }
  }
}

// From the keyboard: Enter in the field moves to "&Ok", Enter there
// searches; "&Ok" is also the default button, which Enter on a search mode
// presses.
TEST(LocSequencia, EnterNoOkFocadoLocaliza) {
  std::vector<std::string> linhas = Arquivo();
  TLocSequencia janela(linhas, 4, 4);
  Mostra(janela);
  digitacao::Digita(Filho<QLineEdit>(janela, "meInforme"),
                    digitacao::Foco::Clique, "2");
  // The first Enter only moves to "&Ok"; the second accepts with sequence 2, which is index 1.
  Teclas(&janela, {Qt::Key_Return});
  EXPECT_EQ(janelas::Foco(), "btnOk");
  Teclas(&janela, {Qt::Key_Return});
  EXPECT_EQ(janela.result(), QDialog::Accepted);
  EXPECT_EQ(janela.Indice(), 1);

  TLocSequencia outra(linhas, 4, 4);
  Mostra(outra);
  digitacao::Digita(Filho<QLineEdit>(outra, "meInforme"),
                    digitacao::Foco::Clique, "3");
  // Backtab leaves the field for a search mode, where Enter presses the default "&Ok"; sequence 3
  // gives index 2.
  Teclas(&outra, {Qt::Key_Backtab, Qt::Key_Return});
  EXPECT_EQ(outra.result(), QDialog::Accepted);
  EXPECT_EQ(outra.Indice(), 2);
}

TEST(LocSequencia, CampoCompletadoAoSairEModoTrocaAMascara) {
  std::vector<std::string> linhas = Arquivo();
  TLocSequencia janela(linhas, 0, 4);
  Mostra(janela);
  auto* campo = Filho<QLineEdit>(janela, "meInforme");
  digitacao::Digita(campo, digitacao::Foco::Tab, "42");
  QTest::keyClick(campo, Qt::Key_Tab);
  // A short sequence number is padded to five digits on leaving the field.
  EXPECT_EQ(campo->text(), "00042");
  EXPECT_FALSE(Filho<QCheckBox>(janela, "chkInicio")->isVisible());
  Filho<QRadioButton>(janela, "rdbIdentificador")->click();
  // Switching to identifier search starts with the CNPJ choice and an empty field showing only the
  // mask's punctuation; chkInicio appears only for this kind of search.
  EXPECT_EQ(campo->text(), "../-");
  EXPECT_TRUE(Filho<QRadioButton>(janela, "rdbCNPJ")->isChecked());
  EXPECT_TRUE(Filho<QCheckBox>(janela, "chkInicio")->isVisible());
  Filho<QRadioButton>(janela, "rdbCEI")->click();
  EXPECT_EQ(campo->inputMask(), "00000.00000-00;_");
}

}  // namespace
