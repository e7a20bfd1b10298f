#include "app/TTelaApresentacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/fundo.h"
#include "base/literal_cp1252.h"
#include "data/abertura.h"
#include "gui/ajuda.h"
#include "gui/texto_qt.h"
#include "params/apresentacao.h"
#include "params/aviso_versao.h"
#include "reclass/cbo_desativados.h"

using quv::operator""_cp;

const char* const TTelaApresentacao::kMensagemSemParametros =
    "Sem os parâmetros o QUV não pode continuar.\r"_cp
    "Ao abrir o programa de novo, informe-os e clique em Gravar."_cp;

TTelaApresentacao::TTelaApresentacao(quv::TDataMod& dados,
                                     const quv::Configuracao& configuracao,
                                     QWidget* parent)
    : QMainWindow(parent),
      dados_(dados),
      configuracao_(configuracao),
      interacao_(this, dados, parametros_) {
  setObjectName("TelaApresentacao");
  DefineAjuda(this, kAjudaPrincipal);
  setWindowTitle("QUV Windows");
  MontaMenu();
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(MontaPainel());
  layout->addWidget(new Fundo(central), 1);
  setCentralWidget(central);
  CarregaParametros();
}

void TTelaApresentacao::CarregaParametros() {
  parametros_ = quv::CarregaParametros(dados_.banco());
  quv::RotulosPrincipais rotulos = quv::MontaRotulos(parametros_);
  lblCompetencia_->setText(DoCp1252(rotulos.competencia));
  lblSalMin_->setText(DoCp1252(rotulos.salarioMinimo));
  lblDataSistema_->setText(DoCp1252(rotulos.dataSistema));
}

void TTelaApresentacao::AvisaNovaVersao() {
  const quv::AvisoNovaVersao aviso =
      quv::AvisoVersao(parametros_, configuracao_);
  downloadNovaVersao_->setVisible(aviso.mostraDownload);
  if (!aviso.mensagem.empty())
    interacao_.Mensagem(quv::TipoMensagem::Informacao, aviso.mensagem);
}

bool TTelaApresentacao::PrimeiraAtivacao() {
  if (ativado_) return true;
  bool resultado = true;
  if (quv::DeclaranteIncompleto(dados_.banco()))
    resultado = Apresentacao() && ParametrosIniciais();
  if (resultado) {
    const auto convertidos =
        quv::ConverteCBODesativados(dados_.banco(), parametros_.Competencia);
    if (convertidos && *convertidos > 0)
      interacao_.Mensagem(quv::TipoMensagem::Atencao,
                          quv::kMensagemCBOConvertidos);
  }
  if (resultado) resultado = DataHoje();
  ativado_ = true;
  return resultado;
}

void TTelaApresentacao::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (mostrado_) return;
  mostrado_ = true;
  // The notice and the checks open modal windows: they run once the window
  // is on the screen.
  QMetaObject::invokeMethod(
      this,
      [this] {
        AvisaNovaVersao();
        if (!PrimeiraAtivacao()) close();
      },
      Qt::QueuedConnection);
}

void TTelaApresentacao::closeEvent(QCloseEvent* evento) {
  quv::FechaBase(dados_);
  evento->accept();
}
