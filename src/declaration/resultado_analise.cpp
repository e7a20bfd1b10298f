/*
 * Concludes an analysis run. Desfecho either shows the errors recorded in QuvErro, or walks the
 * confirmation lists and the stock occurrences and then saves the analysed file. ConcluiAnalise
 * records that outcome, with the counts kept in EstadoAnalise, in ResultadoAnalise. The error
 * header is built from record A, with contact and email taken either from the state or from record
 * Z. All reads go through the Banco of the state's context, which must already hold the analysis
 * tables.
 */
#include "declaration/resultado_analise.h"

#include "declaration/gravacao_arquivo.h"
#include "declaration/layout.h"
#include "declaration/recibo_geracao.h"
#include "declaration/tabelas_analise.h"
#include "rules/mascaras.h"
#include "base/texto.h"

namespace quv {

namespace {

Banco& BancoDe(const EstadoAnalise& estado) {
  return estado.contexto.dados.banco();
}

// EXISTS yields 0 or 1; an empty result is treated as no errors.
bool TemErros(Banco& banco) {
  return banco.Escalar("SELECT EXISTS (SELECT 1 FROM QuvErro)").value_or(0) !=
         0;
}

// Fills the declarant items the record A checks left empty, from the first
// line of the file.
void CompletaDeclarante(CabecalhoErros& cabecalho, const RegistroA& a) {
  // Only empty items are filled, so whatever the record A checks already set wins. The
  // identification, CEP and totals are skipped when their source is Vazio, so those items stay
  // empty instead of holding a formatted blank.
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
  // Only the Acerto type names ACERTO; every other type names DOVRA.
  return std::string("ERRO(S) ENCONTRADO(S) NO ARQUIVO ") +
         (tipo == TipoArquivoDeclaracao::Acerto ? "ACERTO" : "DOVRA") +
         " - COMPET\xCANCIA: " + competenciaBarras;
}

// Shows the confirmation lists that have entries, in order; false when the
// user cancels one.
bool ConfirmaListas(EstadoAnalise& estado) {
  // Walks the lists in definition order. Each definition is copied and given its lines from
  // LeAvisos by category. A list with no lines is not shown. The first list the user cancels stops
  // the walk, and the later lists are not shown.
  for (const ListaConfirmacao& definicao : DefinicaoListasConfirmacao()) {
    ListaConfirmacao lista = definicao;
    lista.linhas = LeAvisos(BancoDe(estado), lista.categoria);
    if (lista.linhas.empty()) continue;
    if (!estado.contexto.interacao.MostraConfirmacao(lista)) return false;
  }
  return true;
}

// Any recorded error ends the run as ComErros before any confirmation is asked. Next come the
// lists, then the occurrences (only when there are any). The file is saved only after all of them
// are accepted. A cancel at any step gives Interrompido and nothing is saved.
SituacaoAnalise Desfecho(EstadoAnalise& estado, ResultadoAnalise& resultado) {
  if (TemErros(BancoDe(estado))) {
    MostraErros(estado);
    return SituacaoAnalise::ComErros;
  }
  if (!ConfirmaListas(estado)) return SituacaoAnalise::Interrompido;
  std::vector<LinhaOcorrencia> ocorrencias = LeOcorrencias(BancoDe(estado));
  if (!ocorrencias.empty() &&
      !estado.contexto.interacao.MostraCaso6(ocorrencias))
    return SituacaoAnalise::Interrompido;
  return GravaArquivoAnalisado(estado, resultado);
}

}  // namespace

// Built once on the first call as a function-local static. Each entry holds a category letter, a
// title, column names and an empty line list that ConfirmaListas fills. The order of the vector is
// the order in which the lists are shown.
const std::vector<ListaConfirmacao>& DefinicaoListasConfirmacao() {
  static const std::vector<ListaConfirmacao> listas = {
      {"P",
       "EMPREGADOS COM PIS/PASEP ZERADOS - PRIMEIRO EMPREGO",
       {"NOME", "REMUNERACAO", "SEQUENCIA"},
       {}},
      {"C",
       "RELA\xC7\xC3O DE ESTABELECIMENTOS COM RAZ\xC3O SOCIAL E CNAE "
       "INCOMPAT\xCDVEIS",
       {"IDENTIFICACAO", "RAZAOSOCIAL", "CNAE", "DESCCNAE", "SEQUENCIA"},
       {}},
      {"H",
       "RELA\xC7\xC3O DE EMPREGADOS COM SAL\xC1RIO MENSAL MENOR QUE 1/2 "
       "SAL\xC1RIO M\xCDNIMO",
       {"TIPOREG", "PISPASEP", "NOME", "REMUNERACAO", "SEQUENCIA", "HORATRAB"},
       {}},
      {"B",
       "RELA\xC7\xC3O DE EMPREGADOS COM CBO DESATIVADO (J\xC1 CONVERTIDO)",
       {"TIPOREG", "PISPASEP", "NOME", "CBODESATIVADO", "CBO", "DESCCBO",
        "SEQUENCIA"},
       {}},
      {"D",
       "CONFIRMA SAL\xC1RIO MENSAL INFORMADO INFERIOR AO SAL\xC1RIO "
       "M\xCDNIMMO?",
       {"TIPOREG", "PISPASEP", "NOME", "REMUNERACAO", "SEQUENCIA"},
       {}},
      {"G",
       "CONFIRMA SAL\xC1RIO MENSAL INFORMADO SUPERIOR A M\xC9"
       "DIA?",
       {"TIPOREG", "PISPASEP", "NOME", "REMUNERACAO", "SEQUENCIA"},
       {}},
      {"N",
       "RELA\xC7\xC3O DE ESTABELECIMENTOS COM CNAE DESATIVADO (J\xC1 "
       "CONVERTIDO)",
       {"IDENTIFICACAO", "RAZAOSOCIAL", "CNAEDESATIVADO", "CNAE", "DESCCNAE",
        "SEQUENCIA"},
       {}},
      {"M",
       "CONFIRMA A EXIST\xCANCIA DE ALVAR\xC1 AUTORIZANDO MENOR DE 16 ANOS DE "
       "IDADE?",
       {"TIPOREG", "PISPASEP", "NOME", "SEQUENCIA", "DATANASCIMENTO"},
       {}},
      {"O",
       "CONFIRMA HORAS TRABALHADAS SUPERIOR AO INDICADO PARA APRENDIZ?",
       {"TIPOREG", "PISPASEP", "NOME", "SEQUENCIA", "HORATRAB",
        "DATANASCIMENTO"},
       {}},
      {"Q",
       "CONFIRMA SAL\xC1RIO MENSAL INFERIOR AO INDICADO PARA APRENDIZ?",
       {"TIPOREG", "PISPASEP", "NOME", "REMUNERACAO", "SEQUENCIA",
        "DATANASCIMENTO"},
       {}},
      {"S",
       "CONFIRMA IDADE MENOR QUE 10 ANOS PARA EMPREGADO?",
       {"TIPOREG", "PISPASEP", "NOME", "SEQUENCIA", "DATANASCIMENTO"},
       {}},
      {"T",
       "EMPREGADO MENOR DE 18 ANOS COM REMUN. MAIOR QUE 3 SAL\xC1RIOS "
       "M\xCDNIMOS?",
       {"TIPOREG", "PISPASEP", "NOME", "REMUNERACAO", "SEQUENCIA",
        "DATANASCIMENTO"},
       {}},
      {"U",
       "CONFIRMA EMPREGADO MENOR DE 18 ANOS DE IDADE?",
       {"TIPOREG", "PISPASEP", "NOME", "SEQUENCIA", "DATANASCIMENTO"},
       {}},
      {"V",
       "RELA\xC7\xC3O DE EMPREGADOS COM SAL\xC1RIO MENSAL MENOR DO QUE O "
       "M\xCDNIMO PERMITIDO",
       {"TIPOREG", "PISPASEP", "NOME", "REMUNERACAO", "SEQUENCIA", "HORATRAB"},
       {}},
      {"Y",
       "RELA\xC7\xC3O DE EMPREGADOS COM IDADE SUPERIOR A 80 ANOS",
       {"TIPOREG", "PISPASEP", "NOME", "SEQUENCIA", "DATANASCIMENTO"},
       {}},
  };
  return listas;
}

// The title uses the context's competência. Record A is read from the first line whenever there is
// one, without checking that it starts with 'A'. Contact and email always come from the state.
void MostraErros(EstadoAnalise& estado) {
  CabecalhoErros& cabecalho = estado.cabecalho;
  cabecalho.titulo = TituloErros(
      estado.tipo, CompetenciaBarras(estado.contexto.competenciaMesAno));
  if (!estado.linhas.empty())
    CompletaDeclarante(cabecalho,
                       LeRegistroA(estado.linhas.front(), estado.tamanho));
  cabecalho.contato = Apara(estado.contato);
  cabecalho.email = EmailLegivel(estado.email);
  estado.contexto.interacao.MostraErros(cabecalho, LeErros(BancoDe(estado)));
}

// Record A is used only when the first line starts with 'A'. Record Z is used only when there are
// at least two lines and the last one starts with 'Z'. Otherwise, for example in a one-line file,
// contact and email come from `declarante`.
CabecalhoErros CabecalhoDoArquivo(const std::vector<std::string>& linhas,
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

// Desfecho runs first, so every question and the saving happen before these fields are set. The
// fields are copied from the state whatever the outcome, ComErros and Interrompido included.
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

// Only asks the question and returns the answer; it does not compare the two competências, which
// is left to the caller. The "\r" characters break the message into lines.
bool PerguntaConversao(Interacao& interacao,
                       const std::string& competenciaArquivo,
                       const std::string& competenciaVigente) {
  return interacao.Pergunta(
      "A compet\xEAncia do arquivo selecionado\r\xE9 anterior a do "
      "processamento.\r\rCompet\xEAncia do Processamento: " +
      CompetenciaBarras(competenciaVigente) + "\r" +
      "Compet\xEAncia no Arquivo............: " +
      CompetenciaBarras(competenciaArquivo) + "\r\r" +
      "Converte arquivo DOVRA para ACERTO?");
}

}  // namespace quv
