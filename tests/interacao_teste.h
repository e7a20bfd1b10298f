#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/recusa.h"
#include "declaration/analise/interacao_analise.h"
#include "declaration/unificacao/interacao_unificacao.h"

namespace quv::teste {

// The one test double of the interaction with the user, for every core
// test: it answers from scripts and records what the core showed. Each
// script is consumed in order; when it runs out its default answers (set
// `exigeRespostas` to fail the test instead on a question or folder choice
// without a scripted answer).
class InteracaoTeste : public InteracaoAnalise, public InteracaoUnificacao {
 public:
  explicit InteracaoTeste(bool respostaPadrao = false)
      : respostaPadrao(respostaPadrao) {}

  // Answers.
  std::deque<bool> respostas;  // Yes/No questions
  bool respostaPadrao;
  std::deque<std::string> pastas;  // folder choices; "" cancels
  std::string pastaPadrao;
  bool exigeRespostas = false;
  std::string codigoEscolhido;               // code lookups; "" cancels
  std::deque<EscolhaDados> escolhasAutor;    // default: Arquivo
  std::deque<EscolhaDados> escolhasContato;  // default: Arquivo
  EscolhaDados escolhaPadrao = EscolhaDados::Arquivo;
  bool confirmaContato = true;
  std::function<void(BlocoContato&)> editaContato;
  std::function<bool(DadosPrimeiroDia&)> primeiroDia = [](DadosPrimeiroDia&) {
    return true;
  };
  std::deque<std::string> reclassificacoes;  // empty: cancels
  std::deque<bool> confirmacoes;             // confirmation lists
  bool confirmaListas = true;
  bool confirmaCaso6 = true;
  // The declarant dialog of the unification: edits the block and answers.
  std::function<bool(BlocoDeclarante&)> dadosRegA = [](BlocoDeclarante&) {
    return true;
  };
  std::deque<std::string> arquivos;  // files chosen in turn; empty cancels
  // A repeated establishment: the number confirmed, or false to abort.
  std::function<bool(const DadosRegB&, std::string&)> regB =
      [](const DadosRegB& dados, std::string& numero) {
        numero = dados.primeiroDia;
        return true;
      };

  // What was shown. `chamadas` keeps messages, questions, focus changes and
  // folder choices in order: "Erro:texto", "Atencao:texto",
  // "Informacao:texto", "Pergunta:texto", "Foca:campo",
  // "Seleciona:titulo|inicial".
  std::vector<std::string> chamadas;
  std::vector<std::string> mensagens;
  std::vector<TipoMensagem> tipos;
  std::vector<std::string> perguntas;
  std::vector<std::string> titulosPergunta;  // "" when asked without one
  std::vector<std::string> focos;
  std::vector<std::string> titulosPasta;
  std::vector<ConsultaCodigo> consultas;
  std::vector<PainelAnalise> paineis;
  int dadosAutor = 0;
  int dadosContato = 0;
  std::vector<BlocoContato> blocos;  // as the contact dialog got them
  std::string tituloContato, mensagemContato;
  std::vector<DadosPrimeiroDia> primeirosDias;
  std::vector<PedidoReclassificacao> pedidosReclassificacao;
  std::vector<ListaConfirmacao> listas;
  std::vector<std::vector<LinhaOcorrencia>> caso6;
  std::vector<CabecalhoErros> cabecalhos;
  std::vector<LinhaErro> erros;  // of the last error list
  std::string textoNaoCadastrados;
  std::vector<LinhaErro> naoCadastrados;
  std::string tituloRegA, mensagemRegA;
  std::vector<BlocoDeclarante> blocosRegA;  // as the dialog got them
  std::vector<std::string> avisosArquivo;
  std::vector<PainelUnificacao> paineisUnificacao;
  std::vector<DadosRegB> dadosRegB;
  std::vector<std::string> estabelecimentosRegB;  // type + identifier

  void Mensagem(TipoMensagem tipo, const std::string& texto) override {
    const char* nome = tipo == TipoMensagem::Erro      ? "Erro:"
                       : tipo == TipoMensagem::Atencao ? "Atencao:"
                                                       : "Informacao:";
    chamadas.push_back(nome + texto);
    tipos.push_back(tipo);
    mensagens.push_back(texto);
  }
  bool Pergunta(const std::string& texto) override {
    return PerguntaComTitulo("", texto);
  }
  bool PerguntaComTitulo(const std::string& titulo,
                         const std::string& texto) override {
    chamadas.push_back("Pergunta:" + texto);
    perguntas.push_back(texto);
    titulosPergunta.push_back(titulo);
    if (respostas.empty()) {
      if (exigeRespostas) ADD_FAILURE() << "pergunta sem resposta: " << texto;
      return respostaPadrao;
    }
    return Proxima(respostas);
  }
  void Foca(const std::string& campo) override {
    chamadas.push_back("Foca:" + campo);
    focos.push_back(campo);
  }
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override {
    chamadas.push_back("Seleciona:" + titulo + "|" + inicial);
    titulosPasta.push_back(titulo);
    if (pastas.empty() && exigeRespostas) ADD_FAILURE() << "pasta sem resposta";
    pasta = pastas.empty() ? pastaPadrao : Proxima(pastas);
    return !pasta.empty();
  }
  bool ConsultaCodigoDescricao(const ConsultaCodigo& consulta,
                               std::string& codigo) override {
    consultas.push_back(consulta);
    codigo = codigoEscolhido;
    return !codigo.empty();
  }

  void AtualizaPainel(const PainelAnalise& painel) override {
    paineis.push_back(painel);
  }
  EscolhaDados DadosAutor(const Declarante&, const std::string&) override {
    ++dadosAutor;
    return escolhasAutor.empty() ? escolhaPadrao : Proxima(escolhasAutor);
  }
  EscolhaDados DadosContato(std::size_t, const Declarante&,
                            const std::string&) override {
    ++dadosContato;
    return escolhasContato.empty() ? escolhaPadrao : Proxima(escolhasContato);
  }
  bool ConfirmaContato(std::size_t, const std::string& titulo,
                       const std::string& mensagem,
                       BlocoContato& bloco) override {
    tituloContato = titulo;
    mensagemContato = mensagem;
    blocos.push_back(bloco);
    if (editaContato) editaContato(bloco);
    return confirmaContato;
  }
  bool ConfirmaPrimeiroDia(DadosPrimeiroDia& dados) override {
    primeirosDias.push_back(dados);
    return primeiroDia(dados);
  }
  bool Reclassifica(const PedidoReclassificacao& pedido,
                    std::string& cnae20) override {
    pedidosReclassificacao.push_back(pedido);
    if (reclassificacoes.empty()) return false;
    cnae20 = Proxima(reclassificacoes);
    return true;
  }
  bool MostraConfirmacao(const ListaConfirmacao& lista) override {
    listas.push_back(lista);
    return confirmacoes.empty() ? confirmaListas : Proxima(confirmacoes);
  }
  bool MostraCaso6(const std::vector<LinhaOcorrencia>& ocorrencias) override {
    caso6.push_back(ocorrencias);
    return confirmaCaso6;
  }
  void MostraErros(const CabecalhoErros& cabecalho,
                   const std::vector<LinhaErro>& linhas) override {
    cabecalhos.push_back(cabecalho);
    erros = linhas;
  }
  void MostraEstabNCad(const std::string& texto,
                       const std::vector<LinhaErro>& lista) override {
    textoNaoCadastrados = texto;
    naoCadastrados = lista;
  }

  bool ConfirmaDadosRegA(const std::string& titulo, const std::string& mensagem,
                         BlocoDeclarante& bloco) override {
    tituloRegA = titulo;
    mensagemRegA = mensagem;
    blocosRegA.push_back(bloco);
    return dadosRegA(bloco);
  }
  bool SelecionaArquivoUnificacao(const std::string& aviso,
                                  std::string& caminho) override {
    avisosArquivo.push_back(aviso);
    if (arquivos.empty()) return false;
    caminho = Proxima(arquivos);
    return true;
  }
  // The files still to choose, known ahead as quvcli's are.
  std::vector<std::string> ArquivosSabidos() const override {
    return {arquivos.begin(), arquivos.end()};
  }
  void AtualizaPainelUnificacao(const PainelUnificacao& painel) override {
    paineisUnificacao.push_back(painel);
  }
  bool ConfirmaRegB(const std::string& tipo, const std::string& identificador,
                    const DadosRegB& dados, std::string& numero) override {
    estabelecimentosRegB.push_back(tipo + identificador);
    dadosRegB.push_back(dados);
    return regB(dados, numero);
  }
  bool AnalisaUnificado() override {
    return Pergunta(kPerguntaAnalisaUnificado);
  }

  // Forgets what was shown; the scripts stay.
  void Limpa() {
    chamadas.clear();
    mensagens.clear();
    tipos.clear();
    perguntas.clear();
    titulosPergunta.clear();
    focos.clear();
    titulosPasta.clear();
  }

  // The categories of the confirmation lists shown, in order.
  std::vector<std::string> CategoriasMostradas() const {
    std::vector<std::string> categorias;
    for (const auto& lista : listas) categorias.push_back(lista.categoria);
    return categorias;
  }

 private:
  template <typename T>
  static T Proxima(std::deque<T>& fila) {
    T item = fila.front();
    fila.pop_front();
    return item;
  }
};

// Shows a form step's answer as the windows do, through the test double: a
// refusal's message, then the focus back on its field. True when accepted.
inline bool Mostra(const Aceite& aceite, InteracaoTeste& interacao) {
  if (aceite) return true;
  const Recusa& recusa = aceite.Recusado();
  if (!recusa.texto.empty())
    interacao.Mensagem(TipoMensagem::Erro, recusa.texto);
  if (!recusa.campo.empty()) interacao.Foca(recusa.campo);
  return false;
}

}  // namespace quv::teste
