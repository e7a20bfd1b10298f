/*
 * Answers the analyser's questions and dialogs without a user, from the RespostasAnalise the
 * command line gave. A dialog either succeeds from an answer or calls Para, which keeps the first
 * reason and answers false so the analysis stops. A declined save or replace is only flagged, and
 * the replace flag changes what SelecionaDiretorio does next. Messages and the errors header are
 * kept for the report.
 */
#include "cli/interacao_cli.h"

#include "registers/confirma_contato.h"
#include "rules/cp1252.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/mensagens.h"

namespace quv::cli {

namespace {

// The start of each question the analyser asks.
const char kPerguntaConversao[] = "A compet\xEAncia do arquivo selecionado";
// Questions are recognized by the start of their Windows-1252 text, so rewording one in the
// analyser needs the same change here.
const char kPerguntaGravacao[] = "O arquivo foi analisado, est\xE1 correto";
const char kPerguntaSubstituicao[] = "Arquivo j\xE1 existe.";

bool ComecaCom(const std::string& texto, const char* inicio) {
  // rfind from position 0 can only match at the start, so this is a prefix test.
  return texto.rfind(inicio, 0) == 0;
}

// The file name that ends the folder chooser's title
// ("Selecione o Diretório destino do arquivo DVRA2011.M03").
std::string ArquivoDoTitulo(const std::string& titulo) {
  const std::string marca = "arquivo ";
  // The last "arquivo " is used, so the name after the final one is answered; no match gives an
  // empty name.
  auto posicao = titulo.rfind(marca);
  return posicao == std::string::npos ? std::string()
                                      : titulo.substr(posicao + marca.size());
}

}  // namespace

InteracaoCli::InteracaoCli(RespostasAnalise respostas,
                           const Referencias& referencias)
    : respostas_(std::move(respostas)), referencias_(referencias) {}

bool InteracaoCli::Para(const std::string& motivo) {
  // Only the first reason is kept, so later stops it caused do not hide it.
  if (motivo_.empty()) motivo_ = motivo;
  return false;
}

void InteracaoCli::Mensagem(TipoMensagem tipo, const std::string& texto) {
  mensagens_.push_back({tipo, texto});
}

bool InteracaoCli::Pergunta(const std::string& texto) {
  if (ComecaCom(texto, kPerguntaConversao)) {
    if (respostas_.converter) return true;
    return Para(
        "O arquivo DOVRA \xE9 de compet\xEAncia anterior \xE0 do "
        "processamento; use --converter para convert\xEA-lo em "
        "arquivo ACERTO.");
  }
  if (ComecaCom(texto, kPerguntaGravacao)) {
    if (respostas_.pastaGravacao) return true;
    // A declined save does not call Para, so no stop reason is recorded for it.
    gravacaoRecusada_ = true;
    return false;
  }
  if (ComecaCom(texto, kPerguntaSubstituicao)) {
    if (respostas_.substituir) return true;
    substituicaoRecusada_ = true;
    return false;
  }
  // Any question not recognized is declined without a reason.
  return false;
}

void InteracaoCli::Foca(const std::string&) {}

bool InteracaoCli::SelecionaDiretorio(const std::string& titulo,
                                      const std::string&, std::string& pasta) {
  // Cleared first so every false answer leaves no folder behind.
  pasta.clear();
  if (!respostas_.pastaGravacao) return false;
  // Once the replace question was declined, the next folder choice stops, naming the file taken
  // from the chooser's title.
  if (substituicaoRecusada_) {
    std::string arquivo = ArquivoDoTitulo(titulo);
    return Para("O arquivo " + arquivo + " j\xE1 existe em " +
                Utf8ParaCp1252(*respostas_.pastaGravacao) +
                "; use --substituir para substitu\xED-lo.");
  }
  pasta = *respostas_.pastaGravacao;
  return true;
}

bool InteracaoCli::ConsultaCodigoDescricao(const ConsultaCodigo&,
                                           std::string& codigo) {
  codigo.clear();
  return false;
}

void InteracaoCli::ImprimeRelatorio(const Relatorio&) {}

void InteracaoCli::AtualizaPainel(const PainelAnalise&) {}

EscolhaDados InteracaoCli::DadosAutor(const Declarante&, const std::string&) {
  return respostas_.autor;
}

EscolhaDados InteracaoCli::DadosContato(std::size_t, const Declarante&,
                                        const std::string&) {
  return respostas_.contato;
}

bool InteracaoCli::ConfirmaContato(std::size_t tamanho, const std::string&,
                                   const std::string&, BlocoContato& bloco) {
  ConferenciaContato conferencia =
      ConfirmaBlocoContato(tamanho, bloco, referencias_);
  // Code 0 accepts the block; any other code records its message as an error and gives it as the
  // stop reason.
  if (conferencia.codigo == 0) return true;
  Mensagem(TipoMensagem::Erro, conferencia.mensagem);
  return Para("Dados do respons\xE1vel para contato recusados (" +
              conferencia.campo + "): " + conferencia.mensagem);
}

bool InteracaoCli::ConfirmaPrimeiroDia(DadosPrimeiroDia&) { return true; }

bool InteracaoCli::Reclassifica(const PedidoReclassificacao& pedido,
                                std::string& cnae20) {
  cnae20.clear();
  auto resposta = respostas_.reclassificacoes.find(pedido.cnaeAntigo);
  if (resposta == respostas_.reclassificacoes.end())
    return Para("O estabelecimento " + pedido.tipoTexto + " " +
                pedido.identificadorFormatado + " declara a classe CNAE 1.1 " +
                pedido.cnaeAntigo + "; use --reclassificar " +
                pedido.cnaeAntigo +
                "=SUBCLASSE com o c\xF3"
                "digo CNAE 2.0.");
  const std::string& codigo = resposta->second;
  std::string classificacao;
  // The answer's first five characters go as the CNAE class and the rest as the subclass part,
  // e.g. "4711302" as "47113" and "02".
  int erro = CriticaCNAE(codigo.substr(0, 5), pedido.razaoSocial,
                         pedido.tipoIdentificador, CNAEAnterior::Recusa,
                         codigo.substr(5), pedido.identificador, referencias_,
                         classificacao);
  // Positive codes refuse the answer except 407, which is let through like zero.
  if (erro > 0 && erro != 407) {
    std::string texto = TextoMensagem(erro, referencias_);
    Mensagem(TipoMensagem::Erro, texto);
    return Para(
        "C\xF3"
        "digo CNAE " +
        codigo + " recusado para a classe " + pedido.cnaeAntigo + ": " + texto);
  }
  cnae20 = codigo;
  return true;
}

bool InteracaoCli::MostraConfirmacao(const ListaConfirmacao& lista) {
  // --aceitar-avisos confirms every list and the Caso 6 occurrences alike.
  if (respostas_.aceitarAvisos) return true;
  return Para("Lista cancelada: " + lista.titulo +
              " (use --aceitar-avisos para confirm\xE1-la).");
}

bool InteracaoCli::MostraCaso6(const std::vector<LinhaOcorrencia>&) {
  if (respostas_.aceitarAvisos) return true;
  return Para(
      "Ocorr\xEAncias do Caso 6 canceladas (use --aceitar-avisos para "
      "confirm\xE1-las).");
}

void InteracaoCli::MostraErros(const CabecalhoErros& cabecalho,
                               const std::vector<LinhaErro>&) {
  // Only the header is kept; the error rows passed in are dropped.
  cabecalho_ = cabecalho;
}

void InteracaoCli::MostraEstabNCad(const std::string& texto,
                                   const std::vector<LinhaErro>&) {
  Mensagem(TipoMensagem::Erro, texto);
}

std::string InteracaoCli::UltimoErro() const {
  // Searched from the newest message back, so the latest error is answered; empty when none is an
  // error.
  for (auto it = mensagens_.rbegin(); it != mensagens_.rend(); ++it)
    if (it->tipo == TipoMensagem::Erro) return it->texto;
  return {};
}

}  // namespace quv::cli
