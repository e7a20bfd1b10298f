#include "declaration/analise/resultado_analise.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <utility>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/avisos_analise.h"
#include "declaration/analise/gravacao_arquivo.h"
#include "declaration/analise/recibo_geracao.h"
#include "declaration/analise/tabelas_analise.h"
#include "declaration/layout/layout.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

Banco& BancoDe(const EstadoAnalise& estado) {
  return estado.contexto.dados.banco();
}

// Fills the declarant items the record A checks left empty, from the first
// line of the file.
void CompletaDeclarante(CabecalhoErros& cabecalho, const RegistroA& a) {
  auto completa = [](std::string& item, const std::string& valor) {
    if (item.empty()) item = valor;
  };
  if (!Vazio(a.identificador))
    completa(
        cabecalho.identificacao,
        IdentificacaoEstabelecimento(a.tipoIdentificador, a.identificador));
  completa(cabecalho.razaoSocial, Apara(a.razaoSocial));
  completa(cabecalho.endereco, Apara(a.endereco));
  completa(cabecalho.uf, Apara(a.uf));
  if (!Vazio(a.cep)) completa(cabecalho.cep, FormataCEP(Apara(a.cep)));
  completa(cabecalho.ddd, Apara(a.ddd));
  completa(cabecalho.telefone, Apara(a.telefone));
  completa(cabecalho.ramal, Apara(a.ramal));
  if (!Vazio(a.totalEstabelecimentos))
    completa(cabecalho.totalEstabelecimentos, a.totalEstabelecimentos);
  if (!Vazio(a.totalMovimentos))
    completa(cabecalho.totalMovimentos, a.totalMovimentos);
}

// "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA - COMPETÊNCIA: MM/AAAA", or ACERTO.
std::string TituloErros(TipoArquivoDeclaracao tipo,
                        const std::string& competenciaBarras) {
  return std::string("ERRO(S) ENCONTRADO(S) NO ARQUIVO ") +
         (tipo == TipoArquivoDeclaracao::Acerto ? "ACERTO" : "DOVRA") +
         " - COMPETÊNCIA: "_cp + competenciaBarras;
}

// Shows the confirmation lists that have entries, in order; false when the
// user cancels one.
bool ConfirmaListas(EstadoAnalise& estado, const ResultadoAnalise& resultado) {
  for (const ListaConfirmacao& lista : resultado.avisos)
    if (!estado.contexto.interacao.MostraConfirmacao(lista)) return false;
  return true;
}

SituacaoAnalise Desfecho(EstadoAnalise& estado, ResultadoAnalise& resultado) {
  if (!estado.erros.empty()) {
    MostraErros(estado);
    return SituacaoAnalise::ComErros;
  }
  if (!ConfirmaListas(estado, resultado)) return SituacaoAnalise::Interrompido;
  std::vector<LinhaOcorrencia> ocorrencias = LeOcorrencias(BancoDe(estado));
  if (!ocorrencias.empty() &&
      !estado.contexto.interacao.MostraCaso6(ocorrencias))
    return SituacaoAnalise::Interrompido;
  return GravaArquivoAnalisado(estado, resultado);
}

}  // namespace

const std::vector<ListaConfirmacao>& DefinicaoListasConfirmacao() {
  static const std::vector<ListaConfirmacao> listas = [] {
    std::vector<ListaConfirmacao> definicoes;
    for (const CategoriaAviso& categoria : CategoriasAviso())
      definicoes.push_back(
          {std::string(categoria.codigo),
           std::string(categoria.titulo),
           {categoria.colunas.begin(), categoria.colunas.end()},
           {}});
    return definicoes;
  }();
  return listas;
}

namespace {

// The warnings grouped in the lists of their categories, in the lists'
// order, each list keeping the warnings' order.
std::vector<ListaConfirmacao> PorCategoria(std::vector<LinhaAviso> avisos) {
  std::map<std::string, std::vector<LinhaAviso>> porCategoria;
  for (LinhaAviso& aviso : avisos)
    porCategoria[aviso.categoria].push_back(std::move(aviso));
  std::vector<ListaConfirmacao> listas;
  for (const ListaConfirmacao& definicao : DefinicaoListasConfirmacao()) {
    auto linhas = porCategoria.find(definicao.categoria);
    if (linhas == porCategoria.end()) continue;
    listas.push_back(definicao);
    listas.back().linhas = std::move(linhas->second);
  }
  return listas;
}

// The key of a warning in the table's order: its category, record type and
// PIS/PASEP as UTF-8 bytes, the first two each followed by a byte below any
// of their letters, so that keys compare as the three fields in turn.
std::string ChaveNaTabela(const LinhaAviso& aviso) {
  std::string chave;
  for (const std::string* campo :
       {&aviso.categoria, &aviso.tipoRegistro, &aviso.pisPasep}) {
    if (!chave.empty()) chave += '\0';
    chave += SoAscii(*campo) ? *campo : Cp1252ParaUtf8(*campo);
  }
  return chave;
}

// Puts the warnings where `ordem` says (the k-th is the one at ordem[k]),
// following each cycle of places: no second list of warnings is made.
void PoeNaOrdem(std::vector<LinhaAviso>& avisos,
                std::vector<std::uint32_t> ordem) {
  for (std::uint32_t inicio = 0; inicio < ordem.size(); ++inicio) {
    if (ordem[inicio] == inicio) continue;
    LinhaAviso primeiro = std::move(avisos[inicio]);
    std::uint32_t lugar = inicio;
    while (ordem[lugar] != inicio) {
      const std::uint32_t de = ordem[lugar];
      avisos[lugar] = std::move(avisos[de]);
      ordem[lugar] = lugar;
      lugar = de;
    }
    avisos[lugar] = std::move(primeiro);
    ordem[lugar] = lugar;
  }
}

}  // namespace

std::vector<ListaConfirmacao> LeListasConfirmacao(Banco& banco) {
  return PorCategoria(LeTodosAvisos(banco));
}

std::vector<ListaConfirmacao> ListasConfirmacao(
    std::vector<LinhaAviso> avisos) {
  // The table's order, then the order of writing. A warning is large, so
  // their places are sorted, by keys made once, and each moves about once,
  // where it lies.
  std::vector<std::string> chaves;
  chaves.reserve(avisos.size());
  for (const LinhaAviso& aviso : avisos) chaves.push_back(ChaveNaTabela(aviso));
  std::vector<std::uint32_t> ordem(avisos.size());
  std::iota(ordem.begin(), ordem.end(), 0u);
  std::stable_sort(ordem.begin(), ordem.end(),
                   [&chaves](std::uint32_t a, std::uint32_t b) {
                     return chaves[a] < chaves[b];
                   });
  PoeNaOrdem(avisos, std::move(ordem));
  return PorCategoria(std::move(avisos));
}

void MostraErros(EstadoAnalise& estado) {
  CabecalhoErros& cabecalho = estado.cabecalho;
  cabecalho.titulo = TituloErros(
      estado.tipo, CompetenciaBarras(estado.contexto.competenciaMesAno));
  if (!estado.linhas.empty())
    CompletaDeclarante(cabecalho,
                       LeRegistroA(estado.linhas.front(), estado.tamanho));
  cabecalho.contato = Apara(estado.contato);
  cabecalho.email = EmailLegivel(estado.email);
  estado.contexto.interacao.MostraErros(cabecalho, ErrosEmOrdem(estado.erros));
}

CabecalhoErros CabecalhoDoArquivo(const LinhasArquivo& linhas,
                                  const ResultadoAnalise& resultado,
                                  const Declarante& declarante) {
  const std::size_t tamanho = resultado.tamanhoRegistro;
  CabecalhoErros cabecalho;
  cabecalho.titulo = TituloErros(resultado.tipo, resultado.competencia);
  if (!linhas.empty() && linhas.front().starts_with('A'))
    CompletaDeclarante(cabecalho, LeRegistroA(linhas.front(), tamanho));
  if (linhas.size() > 1 && linhas.back().starts_with('Z')) {
    RegistroZ z = LeRegistroZ(linhas.back(), tamanho);
    cabecalho.contato = Apara(z.contato);
    cabecalho.email = EmailLegivel(z.email);
  } else {
    cabecalho.contato = Apara(declarante.contato);
    cabecalho.email = EmailLegivel(declarante.email);
  }
  return cabecalho;
}

void ConcluiAnalise(EstadoAnalise& estado, ResultadoAnalise& resultado) {
  resultado.situacao = Desfecho(estado, resultado);
  resultado.tipo = estado.tipo;
  resultado.tamanhoRegistro = estado.tamanho;
  resultado.competencia = CompetenciaBarras(estado.contexto.competenciaMesAno);
  resultado.linhas = static_cast<long>(estado.linhas.size());
  resultado.estabelecimentos = estado.estabelecimentos;
  resultado.movimentos = estado.movimentos;
  resultado.acertosEmDovra = estado.acertosEmDovra;
  resultado.pisZerados = estado.pisZerados;
}

bool PerguntaConversao(Interacao& interacao,
                       const std::string& competenciaArquivo,
                       const std::string& competenciaVigente) {
  return interacao.Pergunta(
      "A competência do arquivo selecionado\ré anterior a do "_cp
      "processamento.\r\rCompetência do Processamento: "_cp +
      CompetenciaBarras(competenciaVigente) + "\r" +
      "Competência no Arquivo............: "_cp +
      CompetenciaBarras(competenciaArquivo) + "\r\r" +
      "Converte arquivo DOVRA para ACERTO?");
}

}  // namespace quv
