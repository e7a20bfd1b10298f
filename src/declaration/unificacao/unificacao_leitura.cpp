/*
 * Reads one file of a unification and joins its records into the shared Juncao. LeArquivoLido only
 * reads the disk and prepares the lines. LeArquivoUnificacao hands those lines to the Juncao and
 * checks record A and the record after it, then the competência of record A. It fills the panel
 * with record A's totals and walks the other records by type. Each refusal comes back as a
 * LeituraUnificacao carrying a situation and a message; records joined before a refusal stay in
 * the Juncao.
 */
#include "declaration/unificacao/unificacao_leitura.h"

#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/layout/leitura_arquivo.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

// Opens every refusal raised while the records are joined; the detail and kCorrija follow it.
constexpr const char* kForaDoPadraoUnificacao =
    "Arquivo fora do padrão DOVRA. Unificação cancelada.\r\r"_cp;
constexpr const char* kCorrija = "\rCorrija o arquivo e unifique de novo.";
// The bar moves every so many lines.
constexpr std::size_t kPassoBarra = 256;

// An empty line answers ' ', which matches no record type; the letter is upper-cased, so a line
// starting with 'c' counts as a record C.
char TipoDe(std::string_view linha) {
  return linha.empty() ? ' ' : Maiuscula(linha[0]);
}

// The first two characters, a slash, then the next four, as the messages show the competência.
std::string MesAno(const std::string& mmaaaa) {
  return Trecho(mmaaaa, 0, 2) + "/" + Trecho(mmaaaa, 2, 4);
}

// A 0-based line index as the record's 1-based sequence, zero-filled to the sequence field's
// width: index 0 is sequence 1.
std::string Sequencia(std::size_t indice) {
  return NumeroComZeros(static_cast<long long>(indice) + 1,
                        registro::kSequencia.atual.largura);
}

// Record A first and a record B or X second; empty when so.
std::string ConfereEstrutura(const LinhasArquivo& linhas) {
  // Emptiness is checked first, and a single line next, so linhas[0] and linhas[1] are only read
  // when they exist.
  if (linhas.empty()) return kArquivoVazio;
  if (TipoDe(linhas[0]) != 'A')
    return std::string(kForaDoPadrao) +
           "\r\rRegistro \"A\" não é o primeiro no arquivo."_cp;
  if (linhas.size() == 1) return kForaDoPadrao;
  if (TipoDe(linhas[1]) != 'B' && TipoDe(linhas[1]) != 'X')
    return std::string(kForaDoPadrao) +
           "\r\rRegistro \"B\" não é o segundo no arquivo."_cp;
  return {};
}

// A dismissal carries only its day, so every file must be of the
// competência in force; empty when it is.
std::string ConfereCompetencia(const RegistroA& a, const std::string& vigente) {
  // A blank or all-zero competência is taken as the one in force.
  std::string competencia = Apara(a.competencia);
  if (competencia.empty() || ValorZero(competencia) || competencia == vigente)
    return {};
  return "O arquivo é da competência "_cp + MesAno(competencia) +
         " e a competência em vigor é "_cp + MesAno(vigente) +
         ".\rSó arquivos da competência em vigor podem ser unificados.\r"_cp
         "Unificação cancelada."_cp;
}

// A blank total is shown as "0".
std::string TotalOuZero(const std::string& campo) {
  std::string total = Apara(campo);
  return total.empty() ? "0" : total;
}

// The records after record A into the merge; empty, or the refusal of a
// record out of place.
std::string JuntaRegistros(const LinhasArquivo& linhas,
                           ContextoUnificacao& contexto, Juncao& juncao,
                           LeituraUnificacao& leitura) {
  const std::size_t tamanho = leitura.tamanho;
  const long total = static_cast<long>(linhas.size());
  // The key of the last record B: keys are compared by where they live.
  const std::string* chaveB = nullptr;
  // Starts at 1: record A, at index 0, was checked apart.
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    if (i % kPassoBarra == 0)
      contexto.progresso.Barra(static_cast<long>(i), total);
    switch (TipoDe(linhas[i])) {
      case 'B':
        chaveB = &juncao.JuntaRegistroB(linhas[i], tamanho);
        ++leitura.arquivo.estabelecimentos;
        break;
      case 'C':
        // JuntaMovimento answers the key string kept in the merge, so equal addresses mean the
        // record's establishment is that of the last record B of this file; before any record B,
        // chaveB is null and every record C is refused.
        if (&juncao.JuntaMovimento(linhas[i], tamanho) != chaveB)
          return std::string(kForaDoPadraoUnificacao) +
                 "O registro \"C\" de sequência "_cp + Sequencia(i) +
                 " não tem antes dele o registro \"B\" do seu "_cp
                 "estabelecimento."_cp +
                 kCorrija;
        ++leitura.arquivo.movimentos;
        break;
      // A record X is not tied to a preceding record B, which is why the second line may be X.
      case 'X':
        juncao.JuntaMovimento(linhas[i], tamanho);
        ++leitura.arquivo.movimentos;
        break;
      // Each record Z overwrites the flag, so the last one decides.
      case 'Z':
        leitura.origemGerador =
            Le(linhas[i], FaixaDe(registro_z::kOrigem, tamanho)) == "2";
        break;
      default:
        return std::string(kForaDoPadraoUnificacao) +
               "O registro de sequência "_cp + Sequencia(i) +
               " não é de um tipo que o arquivo admite depois do registro "_cp
               "\"A\" (B, C, X ou Z)."_cp +
               kCorrija;
    }
  }
  contexto.progresso.Barra(total, total);
  return {};
}

// Takes the reading by value so the counts made before the refusal go back with it.
LeituraUnificacao Recusa(LeituraUnificacao leitura, SituacaoUnificacao situacao,
                         std::string mensagem) {
  leitura.situacao = situacao;
  leitura.recusa = std::move(mensagem);
  return leitura;
}

}  // namespace

ArquivoLido LeArquivoLido(const std::string& caminho) {
  ArquivoLido lido;
  lido.caminho = caminho;
  LeituraDeclaracao leitura = LeArquivoDeclaracao(caminho);
  lido.situacao = leitura.situacao;
  lido.mensagem = std::move(leitura.mensagem);
  lido.tamanho = leitura.tamanhoRegistro;
  // An incomplete reading leaves the lines empty, keeping its situation and message.
  if (leitura.Completa())
    lido.linhas = LinhasArquivo(std::move(leitura), lido.tamanho);
  return lido;
}

LeituraUnificacao LeArquivoUnificacao(ArquivoLido lido,
                                      ContextoUnificacao& contexto,
                                      PainelUnificacao& painel,
                                      Juncao& juncao) {
  LeituraUnificacao leitura;
  leitura.arquivo.caminho = lido.caminho;
  // Only Ilegivel and Excedida are refused here; the message for an unreadable file is built with
  // the path in CP1252, while Excedida passes the reading's own.
  if (lido.situacao == SituacaoLeitura::Ilegivel)
    return Recusa(std::move(leitura), SituacaoUnificacao::Ilegivel,
                  "Erro de leitura no disco: "_cp +
                      Utf8ParaCp1252(lido.caminho) +
                      ".\rConfira o arquivo e unifique de novo."_cp);
  if (lido.situacao == SituacaoLeitura::Excedida)
    return Recusa(std::move(leitura), SituacaoUnificacao::Recusada,
                  lido.mensagem);
  leitura.tamanho = lido.tamanho;
  // The Juncao takes ownership of the lines, so the views its establishments keep into them stay
  // valid after this file.
  const LinhasArquivo& linhas = juncao.GuardaLinhas(std::move(lido.linhas));
  leitura.arquivo.linhas = static_cast<long>(linhas.size());
  std::string recusa = ConfereEstrutura(linhas);
  // The panel is filled once the structure is right, even when the competência is then refused.
  if (recusa.empty()) {
    RegistroA a = LeRegistroA(linhas[0], leitura.tamanho);
    recusa = ConfereCompetencia(a, contexto.competenciaMesAno);
    painel.totalEstabelecimentos = TotalOuZero(a.totalEstabelecimentos);
    painel.totalMovimentos = TotalOuZero(a.totalMovimentos);
    painel.totalRegistros = std::to_string(linhas.size());
    contexto.unificacao.AtualizaPainelUnificacao(painel);
  }
  if (recusa.empty())
    recusa = JuntaRegistros(linhas, contexto, juncao, leitura);
  if (!recusa.empty())
    return Recusa(std::move(leitura), SituacaoUnificacao::Recusada, recusa);
  return leitura;
}

}  // namespace quv
