/*
 * Tests the command line at three levels: LeLinhaComando turns arguments into a request, a data
 * folder and an error text, and RespondeLinhaComando writes help or a usage error and gives an
 * exit code. The built program, started through QUV_PATH, must give the same answers with no
 * display available.
 */
#include "app/linha_comando.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <sstream>

namespace {

TEST(LinhaComandoQuv, LeAsOpcoesDoPrograma) {
  const auto R = OutrosArgumentos::Recusar;
  const auto I = OutrosArgumentos::Ignorar;
  struct Caso {
    std::vector<std::string> argumentos;
    OutrosArgumentos outros;
    PedidoLinhaComando pedido;
    std::string pasta;
  } casos[] = {
      {{}, R, PedidoLinhaComando::Abrir, ""},
      {{"--dados", "/tmp/x"}, R, PedidoLinhaComando::Abrir, "/tmp/x"},
      {{"--dados=/tmp/y"}, R, PedidoLinhaComando::Abrir, "/tmp/y"},
      {{"--dados", "/tmp/x", "--help"}, R, PedidoLinhaComando::Ajuda, ""},
      {{"-h"}, R, PedidoLinhaComando::Ajuda, ""},
      {{"--dados"}, R, PedidoLinhaComando::UsoErrado, ""},
      {{"--dados", ""}, I, PedidoLinhaComando::UsoErrado, ""},
      {{"--dados="}, R, PedidoLinhaComando::UsoErrado, ""},
      {{"--dados", "a", "--dados", "b"}, I, PedidoLinhaComando::UsoErrado, ""},
      {{"--dado", "a"}, R, PedidoLinhaComando::UsoErrado, ""},
      {{"-platform", "offscreen", "--dados", "a"},
       I,
       PedidoLinhaComando::Abrir,
       "a"},
  };
  // The cases check that: help wins over a valid --dados; an empty folder fails whether given
  // apart or after '='; a repeated --dados fails even when extra arguments are ignored; "--dado"
  // fails under refusal; Qt's own "-platform offscreen" is passed over when extra arguments are
  // ignored.
  for (const auto& caso : casos) {
    const LinhaComandoQuv linha = LeLinhaComando(caso.argumentos, caso.outros);
    const std::string nome =
        caso.argumentos.empty() ? "(nada)" : caso.argumentos.front();
    EXPECT_EQ(linha.pedido, caso.pedido) << nome;
    EXPECT_EQ(linha.pasta, caso.pasta) << nome;
    // An error text is present exactly when the request is UsoErrado.
    EXPECT_EQ(linha.erro.empty(), caso.pedido != PedidoLinhaComando::UsoErrado)
        << nome;
  }
}

TEST(LinhaComandoQuv, RespondeAjudaEUsoErrado) {
  std::ostringstream saida, erro;
  EXPECT_EQ(
      RespondeLinhaComando(
          LeLinhaComando({"--help"}, OutrosArgumentos::Recusar), saida, erro),
      0);
  EXPECT_NE(saida.str().find("Uso: quv [--dados PASTA]"), std::string::npos);
  EXPECT_NE(saida.str().find("QUV_CONFIG"), std::string::npos);
  EXPECT_TRUE(erro.str().empty());
  EXPECT_EQ(
      RespondeLinhaComando(
          LeLinhaComando({"--dados"}, OutrosArgumentos::Recusar), saida, erro),
      kSaidaUsoErradoQuv);
  EXPECT_NE(erro.str().find("--dados precisa"), std::string::npos);
  // A plain start produces no exit code, meaning the program goes on to open.
  EXPECT_FALSE(RespondeLinhaComando(
                   LeLinhaComando({}, OutrosArgumentos::Recusar), saida, erro)
                   .has_value());
}

// The program itself answers without a display and without opening a
// data folder.
TEST(LinhaComandoQuv, ProgramaRespondeSemTela) {
  struct Caso {
    QStringList argumentos;
    int saida;
    const char* texto;
  } casos[] = {
      {{"--help"}, 0, "Uso: quv"},
      {{"--dados"}, 3, "--dados precisa"},
  };
  for (const auto& caso : casos) {
    QProcess quv;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Removing DISPLAY and QT_QPA_PLATFORM leaves no usable display, and QUV_DADOS points at a
    // folder that does not exist. Both answers must therefore come before any display or data
    // folder is touched.
    ambiente.remove("DISPLAY");
    ambiente.remove("QT_QPA_PLATFORM");
    ambiente.insert("QUV_DADOS", "/nao/existe/quv");
    quv.setProcessEnvironment(ambiente);
    quv.start(QUV_PATH, caso.argumentos);
    ASSERT_TRUE(quv.waitForFinished(30000));
    EXPECT_EQ(quv.exitCode(), caso.saida) << caso.texto;
    // Standard output and standard error are joined, so the text is found wherever the program
    // writes it.
    const QString texto = QString::fromUtf8(quv.readAllStandardOutput() +
                                            quv.readAllStandardError());
    EXPECT_TRUE(texto.contains(caso.texto)) << texto.toStdString();
  }
}

}  // namespace
