#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/TTelaApresentacao.h"
#include "app/selecao_arquivo.h"
#include "backup/gui/janelas_copia.h"
#include "declaration/consulta_arquivo.h"
#include "declaration/gravacao_arquivo.h"
#include "declaration/gui/InteracaoAnaliseQt.h"
#include "declaration/gui/TConsArq.h"
#include "params/gui/janelas_parametros.h"
#include "registers/gui/interacao_janelas.h"
#include "registers/gui/janelas_cadastro.h"
#include "registers/gui/janelas_consulta.h"
#include "registers/gui/janelas_estabelecimento.h"

std::function<void()> TTelaApresentacao::ComandoAnalisador() {
  return [this] {
    QString arquivo;
    if (!SelecionaArquivoDeclaracao(this, arquivo)) return;
    ExecutaAnalisador(dados_, parametros_,
                      QFile::encodeName(arquivo).toStdString(),
                      ConsultaNasTabelas(dados_, parametros_), this);
  };
}

std::function<void()> TTelaApresentacao::ComandoConsulta() {
  return [this] {
    QString arquivo;
    if (!SelecionaArquivoDeclaracao(this, arquivo)) return;
    InteracaoQt interacao(nullptr, ConsultaNasTabelas(dados_, parametros_));
    quv::ModeloConsultaArquivo modelo(
        dados_.referencias(),
        {parametros_.Competencia, parametros_.SalarioMinimo}, interacao);
    if (!modelo.CarregaConsulta(QFile::encodeName(arquivo).toStdString()))
      return;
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

// The analyser reads files: the corrected lines are written under the
// file's own name in a temporary folder and analysed there; the analysis
// saves the correct file where the user chooses.
void TTelaApresentacao::AnalisaCorrigido(const std::vector<std::string>& linhas,
                                         const QString& arquivo) {
  QTemporaryDir pasta;
  const QString caminho =
      QDir(pasta.path()).filePath(QFileInfo(arquivo).fileName());
  const std::string destino = QFile::encodeName(caminho).toStdString();
  if (!pasta.isValid() || !quv::GravaLinhas(destino, linhas, dados_.pasta())) {
    MostraMensagem(this, quv::TipoMensagem::Erro, quv::kMensagemErroInesperado);
    return;
  }
  ExecutaAnalisador(dados_, parametros_, destino,
                    ConsultaNasTabelas(dados_, parametros_), this);
}

std::function<void()> TTelaApresentacao::ComandoParametros() {
  return [this] {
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

bool TTelaApresentacao::Apresentacao() {
  return MostraApresentacao(configuracao_, this);
}

bool TTelaApresentacao::Parametros() {
  const bool gravou =
      MostraParametros(dados_, configuracao_, parametros_,
                       ConsultaNasTabelas(dados_, parametros_), this);
  if (gravou) CarregaParametros();
  return gravou;
}

bool TTelaApresentacao::DataHoje() {
  return MostraDataHoje(dados_, parametros_, this);
}
