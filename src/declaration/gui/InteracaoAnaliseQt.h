#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/analise_estado.h"
#include "gui/interacao_qt.h"
#include "params/parametros_sistema.h"
#include "reports/relatorio_cabecalho.h"

class TAnalise;

// The desktop program's answers to the analyser: the analysis window's
// panels, the declarant, contact and first-day dialogs, the
// reclassification window, the result lists, the folder chooser, and
// message boxes for the rest.
class InteracaoAnaliseQt : public quv::InteracaoAnalise {
 public:
  // The data module and the window must outlive the interaction; the lines
  // are those the analysis works on (for the declarant of the occurrence
  // report); `consulta` answers the code lookups.
  InteracaoAnaliseQt(quv::TDataMod& dados,
                     const quv::ParametrosSistema& parametros, TAnalise* janela,
                     const quv::LinhasArquivo& linhas,
                     ConsultaCodigoQt consulta = {});

  void Mensagem(quv::TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  bool PerguntaComTitulo(const std::string& titulo,
                         const std::string& texto) override;
  void Foca(const std::string& campo) override;
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override;
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo& consulta,
                               std::string& codigo) override;

  void AtualizaPainel(const quv::PainelAnalise& painel) override;
  quv::EscolhaDados DadosAutor(const quv::Declarante& aplicativo,
                               const std::string& registroA) override;
  quv::EscolhaDados DadosContato(std::size_t tamanho,
                                 const quv::Declarante& aplicativo,
                                 const std::string& registroZ) override;
  bool ConfirmaContato(std::size_t tamanho, const std::string& titulo,
                       const std::string& mensagem,
                       quv::BlocoContato& bloco) override;
  bool ConfirmaPrimeiroDia(quv::DadosPrimeiroDia& dados) override;
  bool Reclassifica(const quv::PedidoReclassificacao& pedido,
                    std::string& cnae20) override;
  bool MostraConfirmacao(const quv::ListaConfirmacao& lista) override;
  bool MostraCaso6(
      const std::vector<quv::LinhaOcorrencia>& ocorrencias) override;
  void MostraErros(const quv::CabecalhoErros& cabecalho,
                   const std::vector<quv::LinhaErro>& erros) override;
  void MostraEstabNCad(const std::string& texto,
                       const std::vector<quv::LinhaErro>& erros) override;

 private:
  quv::TDataMod& dados_;
  quv::ParametrosSistema parametros_;
  QWidget* pai_;
  TAnalise* janela_;
  const quv::LinhasArquivo& linhas_;
  InteracaoQt caixas_;  // message boxes and code lookups
  quv::Emissao emissao_;
};

// The "Analisador" command on a chosen file: shows the analysis window (not
// modal) over `pai`, analyses the file with the competência and minimum wage
// of the parameters, previews the generation receipt when the user asked
// for it, and closes the window. `consulta` answers the code lookups.
// Answers the analysis's outcome.
quv::ResultadoAnalise ExecutaAnalisador(
    quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
    const std::string& caminho, ConsultaCodigoQt consulta, QWidget* pai);

// The same window over lines held in memory (the generator, unification,
// the conversion), analysed with the record length `tamanho` and shown as
// `pedido` tells.
quv::ResultadoAnalise ExecutaAnaliseLinhas(
    quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
    std::vector<std::string>& linhas, std::size_t tamanho,
    const quv::PedidoAnalise& pedido, ConsultaCodigoQt consulta, QWidget* pai);
