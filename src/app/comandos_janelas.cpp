/*
 * Builds the commands that the main window binds to menu items and tool buttons. Each Comando*
 * returns a lambda that captures this and the chosen variant, so the work is done only when the
 * command fires, and the window must outlive it. Most commands first let the user pick a
 * declaration file. They then pass the data, parameters and ConsultaNasTabelas to a window or an
 * analysis. Windows that may change parameters, or the database through a backup, are followed by
 * CarregaParametros. The bool methods at the end report whether their window's step succeeded.
 */
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QToolButton>

#include "app/TTelaApresentacao.h"
#include "app/selecao_arquivo.h"
#include "backup/gui/janelas_copia.h"
#include "declaration/comando_geracao.h"
#include "declaration/consulta_arquivo.h"
#include "declaration/conversao_layout_acerto.h"
#include "declaration/gui/InteracaoAnaliseQt.h"
#include "declaration/gui/TConsArq.h"
#include "declaration/gui/TUnifica.h"
#include "declaration/layout.h"
#include "gui/texto_qt.h"
#include "params/gui/janelas_parametros.h"
#include "registers/gui/interacao_janelas.h"
#include "registers/gui/janelas_cadastro.h"
#include "registers/gui/janelas_consulta.h"
#include "registers/gui/janelas_estabelecimento.h"

std::function<void()> TTelaApresentacao::ComandoAnalisador() {
  return [this] {
    QString arquivo;
    if (!SelecionaArquivoDeclaracao(this, arquivo)) return;
    // QFile::encodeName turns the chosen name into the local 8-bit form, the std::string path the
    // core opens.
    ExecutaAnalisador(dados_, parametros_,
                      QFile::encodeName(arquivo).toStdString(),
                      ConsultaNasTabelas(dados_, parametros_), this);
  };
}

std::function<void()> TTelaApresentacao::ComandoConsulta() {
  return [this] {
    QString arquivo;
    if (!SelecionaArquivoDeclaracao(this, arquivo)) return;
    // The messages of this consultation have no parent window (nullptr).
    InteracaoQt interacao(nullptr, ConsultaNasTabelas(dados_, parametros_));
    quv::ModeloConsultaArquivo modelo(
        dados_.referencias(),
        {parametros_.Competencia, parametros_.SalarioMinimo}, interacao);
    // If the file cannot be loaded, nothing more is shown.
    if (!modelo.CarregaConsulta(QFile::encodeName(arquivo).toStdString()))
      return;
    // Binds this window as parent, so the consultation window only passes the lines and the two
    // positions.
    auto localiza = [this](const std::vector<std::string>& linhas, int atual,
                           int ultimo) {
      return LocalizaSequencia(linhas, atual, ultimo, this);
    };
    MostraConsultaArquivo(
        modelo, localiza,
        [this, arquivo](const std::vector<std::string>& linhas,
                        const std::string&) {
          AnalisaCorrigido(linhas, arquivo);
        },
        this);
  };
}

// The corrected lines are analysed in memory under the file's name; the
// analysis saves the correct file where the user chooses.
void TTelaApresentacao::AnalisaCorrigido(const std::vector<std::string>& linhas,
                                         const QString& arquivo) {
  // The analysis gets its own copy, so nothing it does to the vector reaches the consultation's
  // lines.
  std::vector<std::string> corrigidas = linhas;
  quv::PedidoAnalise pedido;
  // The title is the path with the system's separators, converted to Windows-1252 like every text
  // the core takes.
  pedido.titulo = ParaCp1252(QDir::toNativeSeparators(arquivo));
  ExecutaAnaliseLinhas(dados_, parametros_, corrigidas, quv::kTamanhoAtual,
                       pedido, ConsultaNasTabelas(dados_, parametros_), this);
}

std::function<void()> TTelaApresentacao::ComandoParametros() {
  return [this] {
    // Parameters are reloaded only when the window reports that it saved them.
    if (MostraParametros(dados_, configuracao_, parametros_,
                         ConsultaNasTabelas(dados_, parametros_), this))
      CarregaParametros();
  };
}

std::function<void()> TTelaApresentacao::ComandoDV(quv::RotuloDV rotulo) {
  return [this, rotulo] { VerificarDV(rotulo, dados_.referencias(), this); };
}

std::function<void()> TTelaApresentacao::ComandoCodigo(
    quv::TabelaConsulta tabela) {
  return [this, tabela] {
    VerificarCodigo(tabela, dados_.banco(), dados_.referencias(), this);
  };
}

std::function<void()> TTelaApresentacao::ComandoCopia(ModoCopia modo) {
  return [this, modo] {
    const quv::ResultadoCopia resultado =
        MostraCopiaSeguranca(modo, dados_, parametros_, this);
    // After a failed restore the database cannot be used: the program ends.
    if (resultado == quv::ResultadoCopia::Finaliza)
      close();
    else if (dados_.Conectada())
      CarregaParametros();
  };
}

std::function<void()> TTelaApresentacao::ComandoEstabelecimentos() {
  return [this] { MostraCadastroEstab(dados_, parametros_, this); };
}

std::function<void()> TTelaApresentacao::ComandoCadastro(
    quv::TipoCadastro tipo) {
  return [this, tipo] {
    AbreCadastroMesDet(tipo, dados_, parametros_,
                       ConsultaNasTabelas(dados_, parametros_), interacao_,
                       this);
  };
}

std::function<void()> TTelaApresentacao::ComandoGeraArquivo(
    quv::TipoGeracao tipo) {
  return [this, tipo] {
    // From the menu as from the tool bar, the command's button shows down
    // while it runs.
    auto* botao = findChild<QToolButton*>(
        tipo == quv::TipoGeracao::Dovra ? "spbtnGerarArq" : "spbtnArqAcerto");
    // A tool-button click already holds the button down. Only a button that is found and not yet
    // down is pressed here, and only that one is released later.
    const bool pressionado = botao != nullptr && !botao->isDown();
    if (pressionado) botao->setDown(true);
    // The guard releases the button on every return below, including the early ones.
    const auto solta = qScopeGuard([botao, pressionado] {
      if (pressionado) botao->setDown(false);
    });
    std::vector<std::string> linhas;
    if (!quv::PreparaGeracao(dados_.banco(), parametros_, tipo, interacao_,
                             linhas))
      return;
    // Declining the analysis question cancels the generation with an error message, and the
    // prepared lines are dropped.
    if (!interacao_.Pergunta(quv::kPerguntaAnalisa)) {
      interacao_.Mensagem(quv::TipoMensagem::Erro, quv::kGeracaoCancelada);
      return;
    }
    ExecutaAnaliseLinhas(dados_, parametros_, linhas, quv::kTamanhoAtual,
                         quv::PedidoDaGeracao(tipo),
                         ConsultaNasTabelas(dados_, parametros_), this);
  };
}

// "Converter Layout do Arquivo de Acerto": an older correction file rebuilt
// from the register, then analysed when the user asks.
std::function<void()> TTelaApresentacao::ComandoConverteLayout() {
  return [this] {
    QString arquivo;
    if (!SelecionaArquivoDeclaracao(this, arquivo)) return;
    // No lines exist before the conversion, so the interaction starts with an empty list.
    const std::vector<std::string> semLinhas;
    InteracaoAnaliseQt interacao(dados_, parametros_, nullptr, semLinhas,
                                 ConsultaNasTabelas(dados_, parametros_));
    quv::ConversaoLayout conversao = quv::ConverteArquivoLayoutAcerto(
        dados_, QFile::encodeName(arquivo).toStdString(),
        parametros_.CompetenciaMesAno, interacao);
    // Every result other than Convertido ends the command here, with no further message from this
    // code.
    if (conversao.situacao != quv::ConversaoLayout::Situacao::Convertido)
      return;
    if (!interacao_.Pergunta(quv::kPerguntaAnalisa)) {
      interacao_.Mensagem(quv::TipoMensagem::Erro, quv::kGeracaoCancelada);
      return;
    }
    quv::PedidoAnalise pedido{quv::kTituloConvertido,
                              quv::OrigemLinhas::Conversao, false};
    // The conversion's own tamanho is passed, where the other analyses use kTamanhoAtual.
    ExecutaAnaliseLinhas(dados_, parametros_, conversao.linhas,
                         conversao.tamanho, pedido,
                         ConsultaNasTabelas(dados_, parametros_), this);
  };
}

// "Unificar Arquivos": each file is chosen as the analyser's are.
std::function<void()> TTelaApresentacao::ComandoUnifica() {
  return [this] {
    MostraUnificacao(
        dados_, parametros_,
        [this](QString& arquivo) {
          return SelecionaArquivoDeclaracao(this, arquivo);
        },
        ConsultaNasTabelas(dados_, parametros_), this);
  };
}

bool TTelaApresentacao::Apresentacao() {
  return MostraApresentacao(configuracao_, this);
}

bool TTelaApresentacao::Parametros() {
  const bool gravou =
      MostraParametros(dados_, configuracao_, parametros_,
                       ConsultaNasTabelas(dados_, parametros_), this);
  // Returns the window's answer after reloading, so callers know whether parameters now exist.
  if (gravou) CarregaParametros();
  return gravou;
}

bool TTelaApresentacao::ParametrosIniciais() {
  if (Parametros()) return true;
  // Only this variant warns with kMensagemSemParametros when nothing was saved.
  interacao_.Mensagem(quv::TipoMensagem::Atencao, kMensagemSemParametros);
  return false;
}

bool TTelaApresentacao::DataHoje() {
  return MostraDataHoje(dados_, parametros_, this);
}
