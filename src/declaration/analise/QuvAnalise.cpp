#include "declaration/analise/QuvAnalise.h"

#include <cstddef>
#include <vector>

#include "base/em_paralelo.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/sequencia.h"
#include "declaration/analise/analisa_registros.h"
#include "declaration/analise/gravadores.h"
#include "declaration/analise/julgamentos_antecipados.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/layout/leitura_arquivo.h"
#include "rules/crc16.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_estabelecimento.h"

namespace quv {

namespace {

ResultadoAnalise Parada(const std::string& mensagem) {
  ResultadoAnalise resultado;
  resultado.situacao = SituacaoAnalise::Interrompido;
  resultado.mensagem = mensagem;
  return resultado;
}

// The structural checks before the first record; false after a message.
bool ConfereEstrutura(EstadoAnalise& estado) {
  const auto& linhas = estado.linhas;
  if (linhas.size() > 1 && TipoDaLinha(linhas[1]) == 'X')
    return Interrompe(
        estado,
        "Este arquivo foi gerado por uma versão antiga do QUV.\rÉ "_cp
        "necessário convertê-lo para o novo layout do arquivo de "_cp
        "acerto.\rClique em \"Converter Layout do Arquivo de Acerto\" no menu "
        "Ferramentas.\rAnálise Cancelada."_cp);
  if (linhas.empty() || TipoDaLinha(linhas[0]) != 'A')
    return Interrompe(estado, std::string(kForaDoPadrao) +
                                  "\r\rRegistro \"A\" não é o primeiro "_cp
                                  "no arquivo.");
  if (linhas.size() < 2 || TipoDaLinha(linhas[1]) != 'B')
    return Interrompe(estado, std::string(kForaDoPadrao) +
                                  "\r\rRegistro \"B\" não é o segundo "_cp
                                  "no arquivo.");
  return true;
}

// The file kind looks at the record letters as written: a file whose
// movements are typed in lower case is taken for an ACERTO file, and its
// records C are then refused (126).
TipoArquivoDeclaracao DecideTipoArquivo(const LinhasArquivo& linhas) {
  bool temX = false;
  for (LinhaArquivo linha : linhas) {
    char tipo = linha.empty() ? ' ' : linha[0];
    if (tipo == 'C') return TipoArquivoDeclaracao::Dovra;
    if (tipo == 'X') temX = true;
  }
  return temX ? TipoArquivoDeclaracao::Acerto : TipoArquivoDeclaracao::Dovra;
}

void IniciaEstado(EstadoAnalise& estado, const PedidoAnalise& pedido) {
  ContextoAnalise& contexto = estado.contexto;
  estado.declarante = LeDeclarante(contexto.dados.banco());
  estado.competenciaAAAAMM = AnoMesDe(contexto.competenciaMesAno);
  estado.valoresDoMes = LeValoresDoMes(contexto.salarioMinimo);
  estado.contato = estado.declarante.contato;
  estado.email = estado.declarante.email;
  if (estado.tamanho == kTamanhoAtual)
    estado.cpfResponsavel = estado.declarante.cpfResponsavel;
  estado.tipo = DecideTipoArquivo(estado.linhas);
  estado.controleDoMeio.juncao.emplace(estado.tamanho);
  // Nearly every line is a movement with a balance of its own.
  estado.balanco.reserve(estado.linhas.size());
  estado.painel.nomeArquivo = pedido.titulo;
  estado.painel.mostraTotalEstabelecimentos =
      pedido.mostraTotalEstabelecimentos;
  estado.painel.status = "AGUARDE - Analisando arquivo";
  estado.painel.totalRegistros = std::to_string(estado.linhas.size());
  estado.painel.maximo = static_cast<long>(estado.linhas.size());
  AtualizaPainel(estado);
}

// The line fitted to the record length and in upper case, in place.
LinhaArquivo AjustaLinha(LinhasArquivo& linhas, std::size_t i,
                         std::size_t tamanho) {
  if (linhas[i].size() != tamanho)
    linhas.Troca(i, AjustaTamanho(linhas[i], tamanho));
  LinhaArquivo linha = linhas[i];
  MaiusculasNoLugar(linha);
  return linha;
}

// A record type the file may hold: A, B, C, X or Z.
bool TipoConhecido(char tipo) {
  switch (tipo) {
    case 'A':
    case 'B':
    case 'C':
    case 'X':
    case 'Z':
      return true;
    default:
      return false;
  }
}

// Checks a record after record A other than a movement judged ahead;
// false when the analysis stopped.
bool AnalisaRegistro(EstadoAnalise& estado, std::size_t i) {
  LinhaArquivo linha = AjustaLinha(estado.linhas, i, estado.tamanho);
  char tipo = linha[0];
  if (tipo == ' ') {
    GravaErro(estado, " ", "", "", i, 3, " ");
    return true;
  }
  if (!TipoConhecido(tipo)) {
    GravaErro(estado, std::string(1, tipo), "", "", i, 4, std::string(1, tipo));
    return true;
  }
  switch (tipo) {
    case 'A':
      GravaErro(estado, "A", "", "", i, 2, "A");
      return true;
    case 'B':
      return AnalisaRegistroB(estado, i);
    case 'Z':
      AnalisaRegistroZ(estado, i);
      return true;
    default: {
      // A record C of an ACERTO file, the only movement not judged.
      namespace m = registro_movimento;
      GravaErro(estado, "C",
                TrechoDe(linha, FaixaDe(m::kTipoIdentificador, estado.tamanho)),
                TrechoDe(linha, FaixaDe(m::kIdentificador, estado.tamanho)), i,
                126, "C");
      return true;
    }
  }
}

// What follows record `i`, of type `tipo`, and the next line, of type
// `proximo` (any for the last line): the establishment's closing after its
// last record C, and error 119 when a record X is followed by anything but
// B, X or Z.
void DepoisDoRegistro(EstadoAnalise& estado, std::size_t i, char tipo,
                      char proximo) {
  bool ultima = i + 1 >= estado.linhas.size();
  if (tipo == 'C' && (ultima || proximo != 'C'))
    FechaMovimentosEstabelecimento(estado);
  if (tipo == 'X' && !ultima && proximo != 'B' && proximo != 'X' &&
      proximo != 'Z')
    GravaErro(estado, std::string(1, proximo), "", "", i + 1, 119,
              std::string(1, proximo));
}

// Counts of records B and of records C and X against record A, and the
// admission and dismissal balance; false when the last establishment's
// closing stopped the analysis.
bool FimDosRegistros(EstadoAnalise& estado) {
  if (!ConfereEncerramento(estado)) return false;
  RegistroA a = LeRegistroA(estado.linhas[0], estado.tamanho);
  int codigo = CriticaTotalEstab(a.totalEstabelecimentos, a.tipoIdentificador,
                                 a.identificador, estado.estabelecimentos,
                                 Apuracao::Final);
  if (codigo > 0)
    GravaErro(estado, "A", a.tipoIdentificador, a.identificador, 0, codigo,
              a.totalEstabelecimentos);
  codigo = CriticaTotalMov(a.totalMovimentos, a.tipoIdentificador,
                           a.identificador, estado.movimentos, Apuracao::Final,
                           estado.tipo == TipoArquivoDeclaracao::Acerto);
  if (codigo > 0)
    GravaErro(estado, "A", a.tipoIdentificador, a.identificador, 0, codigo,
              a.totalMovimentos);
  for (const auto& erro : ListaAdmDes(estado.balanco))
    GravaErro(estado, "C", erro.tipo, erro.identificador, erro.registro, 195,
              erro.texto, erro.pis);
  return true;
}

void PreencheTotais(const EstadoAnalise& estado, ResultadoAnalise& resultado) {
  resultado.tipo = estado.tipo;
  resultado.linhas = static_cast<long>(estado.linhas.size());
  resultado.estabelecimentos = estado.estabelecimentos;
  resultado.movimentos = estado.movimentos;
  resultado.acertosEmDovra = estado.acertosEmDovra;
  resultado.pisZerados = estado.pisZerados;
}

// Adds an analysed line to the control code of the lines between record A
// and the file's own record Z; a movement judged ahead brings its line's
// code. A file with an error is not saved: its code is not needed.
void AcumulaControle(EstadoAnalise& estado, std::size_t i,
                     std::optional<std::uint16_t> crcJulgado) {
  const LinhaArquivo linha = estado.linhas[i];
  const bool registroZFinal =
      i + 1 == estado.linhas.size() && TipoDaLinha(linha) == 'Z';
  if (i == 0 || registroZFinal || !estado.erros.empty()) return;
  ControleDoMeio& meio = estado.controleDoMeio;
  meio.crc = crcJulgado ? meio.juncao->Junta(meio.crc, *crcJulgado)
                        : AtualizaCRC16(linha.data(), linha.size(), meio.crc);
  meio.bytes += linha.size();
  ++meio.linhas;
}

// What follows the analysis of record `i`, of type `tipo`: its part of
// the control code, the window's count and the checks of what follows it.
void DepoisDaAnalise(EstadoAnalise& estado, std::size_t i, char tipo,
                     char proximo, std::optional<std::uint16_t> crcJulgado) {
  AcumulaControle(estado, i, crcJulgado);
  estado.painel.analisados = static_cast<long>(i + 1);
  if ((i + 1) % 512 == 0 || i + 1 == estado.linhas.size())
    AtualizaPainel(estado);
  DepoisDoRegistro(estado, i, tipo, proximo);
}

// Records a movement judged ahead or checks any other record, then what
// follows it; false when the analysis stopped. The types of the lines come
// from their judging where it read them.
bool PassaRegistro(EstadoAnalise& estado, std::size_t i,
                   JulgamentosAntecipados& julgamentos) {
  std::optional<std::uint16_t> crcJulgado;
  char tipo = ' ';
  if (std::optional<MovimentoJulgado> julgado = julgamentos.Julgado(i)) {
    RegistraMovimento(estado, i, *julgado, julgamentos.Adiante(i + 2));
    crcJulgado = julgado->crc;
    tipo = julgado->julgamento->acerto ? 'X' : 'C';
  } else if (AnalisaRegistro(estado, i)) {
    tipo = TipoDaLinha(estado.linhas[i]);
  } else {
    return false;
  }
  const bool ultima = i + 1 >= estado.linhas.size();
  DepoisDaAnalise(estado, i, tipo,
                  ultima ? ' ' : julgamentos.TipoDaLinha(i + 1), crcJulgado);
  return true;
}

// Runs the record loop; false when the analysis stopped. Record A, first
// in the file, fixes what the movements are judged against; a large file's
// movements are then judged on a second thread too, which stops with the
// loop.
bool PercorreRegistros(EstadoAnalise& estado) {
  AjustaLinha(estado.linhas, 0, estado.tamanho);
  if (!AnalisaRegistroA(estado, 0)) return false;
  DepoisDaAnalise(estado, 0, 'A', TipoDaLinha(estado.linhas[1]), std::nullopt);
  {
    const std::size_t total = estado.linhas.size();
    JulgamentosAntecipados julgamentos(
        estado.linhas, 1, estado.tipo == TipoArquivoDeclaracao::Acerto,
        BaseJulgamentoDe(estado), JulgamentosAntecipados::Compensa(total));
    for (std::size_t i = 1; i < total; ++i)
      if (!PassaRegistro(estado, i, julgamentos)) return false;
  }
  return FimDosRegistros(estado);
}

}  // namespace

void LimpaResultadosAnalise(Banco& banco) {
  Transacao transacao(banco);
  LimpaTabela(banco, "QuvErro");
  LimpaTabela(banco, "QuvPisZerado");
  LimpaTabela(banco, "QuvCaso6");
  transacao.Confirma();
}

namespace {

// The window's first look and empty result tables, before the lines are
// read or analysed.
void MostraInicio(const PedidoAnalise& pedido, ContextoAnalise& contexto) {
  PainelAnalise painel;
  painel.nomeArquivo = pedido.titulo;
  painel.mostraTotalEstabelecimentos = pedido.mostraTotalEstabelecimentos;
  contexto.interacao.AtualizaPainel(painel);
  LimpaResultadosAnalise(contexto.dados.banco());
}

// Writes the warnings and makes their confirmation lists: many at once, the
// lists from a copy, since both only read them; a few one after the other.
std::vector<ListaConfirmacao> EscreveEListaAvisos(EstadoAnalise& estado) {
  constexpr std::size_t kAvisosEmParalelo = 512;
  if (estado.avisos.size() < kAvisosEmParalelo || !TemSegundoProcessador()) {
    EscreveAvisos(estado);
    return ListasConfirmacao(std::move(estado.avisos));
  }
  std::vector<ListaConfirmacao> listas;
  AoMesmoTempo([&] { EscreveAvisos(estado); },
               [&] { listas = ListasConfirmacao(estado.avisos); });
  return listas;
}

}  // namespace

ResultadoAnalise AnalisaArquivo(LinhasArquivo& linhas, std::size_t tamanho,
                                ContextoAnalise& contexto,
                                const PedidoAnalise& pedido) {
  EstadoAnalise estado{contexto, linhas, tamanho};
  estado.origemGerador = pedido.OrigemGerador();
  ResultadoAnalise resultado;
  resultado.tamanhoRegistro = tamanho;
  const std::string& mesAno = contexto.competenciaMesAno;
  resultado.competencia = Trecho(mesAno, 0, 2) + "/" + Trecho(mesAno, 2, 4);
  bool concluida = false;
  {
    Transacao transacao(contexto.dados.banco());
    if (ConfereEstrutura(estado)) {
      IniciaEstado(estado, pedido);
      concluida = PercorreRegistros(estado);
    }
    resultado.avisos = EscreveEListaAvisos(estado);
    GuardaNumeracao(estado);
    transacao.Confirma();
    contexto.dados.historicoEstoque() = std::move(estado.estoque);
  }
  PreencheTotais(estado, resultado);
  // The records are read: the lists and questions that follow are no longer
  // part of the wait.
  estado.painel.status =
      concluida ? "Análise concluída"_cp : "Análise interrompida"_cp;
  AtualizaPainel(estado);
  if (!concluida) {
    resultado.situacao = estado.paradaComErros ? SituacaoAnalise::ComErros
                                               : SituacaoAnalise::Interrompido;
    resultado.mensagem = estado.mensagemParada;
    return resultado;
  }
  ConcluiAnalise(estado, resultado);
  return resultado;
}

ResultadoAnalise AnalisaArquivo(std::vector<std::string>& linhas,
                                std::size_t tamanho, ContextoAnalise& contexto,
                                const PedidoAnalise& pedido) {
  LinhasArquivo analisadas(linhas);
  ResultadoAnalise resultado =
      AnalisaArquivo(analisadas, tamanho, contexto, pedido);
  linhas = analisadas.Textos();
  return resultado;
}

ResultadoAnalise AnalisaLinhas(LinhasArquivo& linhas, std::size_t tamanho,
                               const PedidoAnalise& pedido,
                               ContextoAnalise& contexto) {
  MostraInicio(pedido, contexto);
  return AnalisaArquivo(linhas, tamanho, contexto, pedido);
}

ResultadoAnalise CarregaArquivoAnalise(const std::string& caminho,
                                       ContextoAnalise& contexto,
                                       LinhasArquivo& linhasArquivo) {
  LeituraDeclaracao leitura = LeArquivoDeclaracao(caminho);
  const std::size_t tamanho = leitura.tamanhoRegistro;
  const bool lida = leitura.Lida();
  const bool completa = leitura.Completa();
  const std::string mensagem = leitura.mensagem;
  linhasArquivo = LinhasArquivo(std::move(leitura), tamanho);
  const PedidoAnalise pedido{caminho, OrigemLinhas::Arquivo, true};
  if (!lida) {
    MostraInicio(pedido, contexto);
    contexto.interacao.Mensagem(TipoMensagem::Erro, mensagem);
    ResultadoAnalise resultado = Parada(mensagem);
    if (completa) {
      resultado.tamanhoRegistro = tamanho;
      resultado.linhas = static_cast<long>(linhasArquivo.size());
    }
    return resultado;
  }
  LinhaArquivo primeira = linhasArquivo[0];
  if (TipoDaLinha(primeira) == 'A' && primeira.size() > 1 && primeira[1] == ' ')
    primeira[1] = '1';
  return AnalisaLinhas(linhasArquivo, tamanho, pedido, contexto);
}

}  // namespace quv
