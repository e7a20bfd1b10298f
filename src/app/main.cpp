#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "app/TTelaApresentacao.h"
#include "app/interacao_qt.h"
#include "data/abertura.h"
#include "data/QuvDataModule.h"

namespace {

// The data folder given with --dados, if any.
std::string PastaDaLinhaDeComando(const QStringList& argumentos) {
  int posicao = argumentos.indexOf("--dados");
  if (posicao < 0 || posicao + 1 >= argumentos.size()) return {};
  return argumentos.at(posicao + 1).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("QUV Windows");
  std::unique_ptr<quv::TDataMod> dados;
  try {
    dados = std::make_unique<quv::TDataMod>(
        quv::PastaDados(PastaDaLinhaDeComando(app.arguments())));
  } catch (const quv::ErroBanco&) {
    QMessageBox::critical(nullptr, "Erro",
                          QString::fromUtf8("Erro na abertura da base de "
                                            "dados.\nO aplicativo será "
                                            "finalizado."));
    return 1;
  }
  InteracaoQt interacao;
  if (!quv::AbreBase(*dados, interacao)) {
    interacao.Mensagem(quv::TipoMensagem::Erro,
                       "Erro na abertura da base de dados.\rO aplicativo "
                       "ser\xE1 finalizado.");
    return 1;
  }
  if (!quv::RecuperaBaseAnterior(*dados, interacao)) {
    interacao.Mensagem(quv::TipoMensagem::Erro,
                       "Erro na convers\xE3o de dados.\rO aplicativo ser\xE1 "
                       "finalizado.");
    return 1;
  }
  TTelaApresentacao janela(*dados);
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  return app.exec();
}
