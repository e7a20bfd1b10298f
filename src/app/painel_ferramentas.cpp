/*
 * Builds the strip of tool buttons along the main window, calling the same command factories as
 * the menus, followed by three title-and-value pairs. Botao connects each button to its command or
 * disables it when the command is empty. MontaPar stores the value labels in lblCompetencia_,
 * lblSalMin_ and lblDataSistema_, so code elsewhere in the window can fill them in later. The
 * stretch before the pairs pushes them to the right end.
 */
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "app/TTelaApresentacao.h"

void TTelaApresentacao::Botao(QHBoxLayout* linha, Icone icone, const char* nome,
                              const QString& dica,
                              std::function<void()> comando) {
  // Created without a parent; addWidget at the end puts it under the panel, which then owns it.
  auto* botao = new QToolButton;
  botao->setObjectName(nome);
  botao->setToolTip(dica);
  botao->setIcon(IconeFerramenta(icone));
  botao->setIconSize(QSize(26, 26));
  botao->setAutoRaise(true);
  botao->setFixedSize(32, 32);
  // Clicking a button does not take the keyboard focus from the window's other widgets.
  botao->setFocusPolicy(Qt::NoFocus);
  if (comando) {
    connect(botao, &QToolButton::clicked, this,
            [botao, comando = std::move(comando)] {
              // The button stays drawn pressed while the command runs, for example while a modal
              // window it opened is up, and is released when the command returns.
              botao->setDown(true);
              comando();
              botao->setDown(false);
            });
  } else {
    // An empty command leaves a disabled button, as Liga does for the menu entries.
    botao->setEnabled(false);
  }
  linha->addWidget(botao);
}

// `valor` is an out reference: the new value label is stored through it into the caller's member,
// and its object name is `nome`.
QWidget* TTelaApresentacao::MontaPar(const QString& titulo, QLabel*& valor,
                                     const QString& nome) {
  auto* par = new QWidget;
  auto* layout = new QVBoxLayout(par);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->setSpacing(0);
  auto* rotulo = new QLabel(titulo);
  QFont fonte = rotulo->font();
  fonte.setPointSize(8);
  rotulo->setFont(fonte);
  rotulo->setAlignment(Qt::AlignCenter);
  valor = new QLabel;
  valor->setObjectName(nome);
  valor->setAlignment(Qt::AlignCenter);
  // Copied from the title's 8-point font, so the value is the same size, only bold.
  QFont negrito = fonte;
  negrito.setBold(true);
  valor->setFont(negrito);
  layout->addWidget(rotulo);
  layout->addWidget(valor);
  return par;
}

QWidget* TTelaApresentacao::MontaPainel() {
  auto* painel = new QWidget;
  painel->setObjectName("Panel1");
  painel->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(painel);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  Botao(layout, Icone::Analisador, "spbtnAnalisador", "Analisador",
        ComandoAnalisador());
  Botao(layout, Icone::CadEstab, "spbtnCadEstab",
        "Cadastro de Estabelecimentos", ComandoEstabelecimentos());
  Botao(layout, Icone::Gerador, "spbtnGerador",
        "Cadastro de Admissões/Desligamentos",
        ComandoCadastro(quv::TipoCadastro::Movimento));
  Botao(layout, Icone::GerarArq, "spbtnGerarArq", "Gerar Arquivo DOVRA",
        ComandoGeraArquivo(quv::TipoGeracao::Dovra));
  Botao(layout, Icone::Acerto, "spbtnAcerto", "Cadastro de Acertos",
        ComandoCadastro(quv::TipoCadastro::Acerto));
  Botao(layout, Icone::ArqAcerto, "spbtnArqAcerto", "Gerar Arquivo Acerto",
        ComandoGeraArquivo(quv::TipoGeracao::Acerto));
  Botao(layout, Icone::Consulta, "spbtnConsulta", "Consulta",
        ComandoConsulta());
  Botao(layout, Icone::Parametros, "spbtnParametros", "Atualizar Parâmetros",
        ComandoParametros());
  Botao(layout, Icone::Unifica, "spbtnUnifica", "Unificar arquivos",
        ComandoUnifica());
  Botao(layout, Icone::GeraBkp, "spbtnGeraBkp", "Gerar Cópia de Segurança",
        ComandoCopia(ModoCopia::Gerar));
  Botao(layout, Icone::RestauraBkp, "spbtnRestauraBkp",
        "Restaurar Cópia de Segurança", ComandoCopia(ModoCopia::Restaurar));
  Botao(layout, Icone::Transmitir, "spbtnTransmitir", "Transmitir Arquivo",
        [this] { Transmitir(); });
  Botao(layout, Icone::ImpExtrato, "spbtnImpExtrato", "Imprimir Extrato",
        ComandoExtrato());
  Botao(layout, Icone::ConfigImp, "spbtnConfigImp", "Configurar Impressão",
        [this] { ConfiguraImpressao(); });
  Botao(layout, Icone::Ajuda, "spbtnAjuda", "Ajuda", [this] { Ajuda(); });
  Botao(layout, Icone::Sair, "spbtnSair", "Sair do Aplicativo",
        [this] { close(); });
  // The stretch takes the free width, so the buttons sit on the left and the pairs on the right.
  layout->addStretch(1);
  layout->addWidget(MontaPar("Competência", lblCompetencia_, "lblCompetencia"));
  layout->addWidget(MontaPar("Salário Mínimo", lblSalMin_, "lblSalMin"));
  layout->addWidget(
      MontaPar("Data do Sistema", lblDataSistema_, "lblDataSistema"));
  return painel;
}
