#include "declaration/conversao/conversao_acerto.h"

#include <map>
#include <optional>
#include <vector>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/sequencia.h"
#include "declaration/analise/analisa_registros.h"
#include "declaration/analise/gravadores.h"
#include "declaration/analise/tabelas_analise.h"
#include "declaration/conversao/conversao_tabelas.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {

namespace {

constexpr char kStatus[] = "AGUARDE - Convertendo arquivo";
constexpr const char* kSemRegistros =
    "Não existe(m) registro(s) a ser(em) convertido(s). "_cp
    "Análise cancelada."_cp;
constexpr char kAtualizacaoInclusao[] = "2";
constexpr char kRacaCorZero[] = "0";
constexpr char kRacaCorNaoInformada[] = "9";
constexpr int kErroNaoCadastrado = 206;
constexpr char kSequenciaA[] = "00001";
// Record A ends its fields with the total of movements; the rest is blank.
constexpr std::size_t kFimRegistroA =
    registro_a::kTotalMovimentos.atual.posicao +
    registro_a::kTotalMovimentos.atual.largura - 1;

using Estabelecimentos = std::map<std::string, EstabelecimentoConversao>;

// Shows the message of the step that stopped the conversion and makes it
// the analysis' stop message.
bool Falha(EstadoAnalise& estado, const std::string& mensagem) {
  estado.contexto.interacao.Mensagem(TipoMensagem::Erro, mensagem);
  return Interrompida(estado, mensagem);
}

// What reading the file keeps besides the tables.
struct Leitura {
  std::string registroA;
  std::optional<std::string> registroZ;
  // Line index of each establishment's first record C or X.
  std::map<std::string, std::size_t> primeiraLinha;
};

// The records B and X written, and their counts.
struct Reconstrucao {
  std::vector<std::string> linhas;
  long estabelecimentos = 0;
  long acertos = 0;
};

std::string TipoDe(std::string_view linha) {
  return Maiusculas(Le(linha, registro::kTipo.atual));
}

bool TemMovimentos(const LinhasArquivo& linhas) {
  for (LinhaArquivo linha : linhas)
    if (TipoDe(linha) == "C" || TipoDe(linha) == "X") return true;
  return false;
}

// A competência with its first `primeiros` characters moved to the end:
// AAAAMM to MMAAAA with 4, MMAAAA to AAAAMM with 2.
std::string InverteCompetencia(const std::string& competencia,
                               std::size_t primeiros) {
  if (competencia.size() < primeiros) return competencia;
  return competencia.substr(primeiros) + competencia.substr(0, primeiros);
}

// A record C or X as a correction: a movement becomes an inclusion of the
// file's competência (MMAAAA); a race/colour "0" reads as not informed.
RegistroMovimento AcertoDoRegistro(const std::string& linha,
                                   std::size_t tamanho,
                                   const std::string& competenciaArquivo) {
  RegistroMovimento r = LeMovimento(linha, tamanho);
  r.tipoIdentificador = Apara(r.tipoIdentificador);
  r.identificador = IdentificadorChave(r.identificador);
  if (TipoDe(linha) == "C") {
    r.atualizacao = kAtualizacaoInclusao;
    r.competenciaAcerto = competenciaArquivo;
  }
  if (r.racaCor == kRacaCorZero) r.racaCor = kRacaCorNaoInformada;
  return r;
}

// Reads every line into the tables: records B into QuvEstabRel, records C
// and X into TabAuxAcerto; keeps record A with the competência in force and
// the record Z.
Leitura LeLinhas(EstadoAnalise& estado, std::size_t tamanho,
                 const std::string& competenciaArquivo) {
  Banco& banco = estado.contexto.dados.banco();
  Leitura leitura;
  for (std::size_t i = 0; i < estado.linhas.size(); ++i) {
    // A conversion is rare: its lines are read as texts of their own.
    const std::string linha(estado.linhas[i].Texto());
    std::string tipo = TipoDe(linha);
    if (i == 0) {
      leitura.registroA = AjustaTamanho(linha, tamanho);
      Escreve(leitura.registroA, registro_a::kCompetencia.atual,
              estado.contexto.competenciaMesAno);
    } else if (tipo == "B") {
      GravaEstabRel(banco, EstabelecimentoDoRegistroB(linha, tamanho), tamanho);
    } else if (tipo == "C" || tipo == "X") {
      RegistroMovimento r =
          AcertoDoRegistro(linha, tamanho, competenciaArquivo);
      leitura.primeiraLinha.emplace(r.tipoIdentificador + r.identificador, i);
      GravaAuxAcertoConversao(banco, r, linha);
    } else if (tipo == "Z") {
      leitura.registroZ = linha;
    }
  }
  return leitura;
}

// The record B of an establishment with corrections: from the file's data
// or else from the register, after the user confirms its first day; an
// establishment in neither gets error 206 and no record B. False (after its
// message, the analysis' stop message) when the conversion must stop.
bool EscreveRegistroB(EstadoAnalise& estado, std::size_t tamanho,
                      const RegistroMovimento& acerto, std::size_t linhaErro,
                      Estabelecimentos& doArquivo, Reconstrucao& saida) {
  const std::string& tipo = acerto.tipoIdentificador;
  const std::string& identificador = acerto.identificador;
  EstabelecimentoConversao estab;
  if (auto arquivo = doArquivo.find(tipo + identificador);
      arquivo != doArquivo.end()) {
    estab = arquivo->second;
    doArquivo.erase(arquivo);
  } else {
    int vigente = static_cast<int>(NumeroOuMenosUm(
        InverteCompetencia(estado.contexto.competenciaMesAno, 2)));
    CadastroConversao cadastro = LeCadastroConversao(
        estado.contexto.dados.banco(), tipo, identificador, vigente);
    if (cadastro.situacao == SituacaoCadastro::NaoCadastrado) {
      GravaErro(estado, "X", tipo, identificador, linhaErro, kErroNaoCadastrado,
                tipo + identificador);
      return true;
    }
    if (cadastro.situacao == SituacaoCadastro::SemEstoque)
      return Falha(estado, MensagemInconsistencia(tipo, identificador));
    estab = cadastro.estabelecimento;
  }
  if (!ConfirmaPrimeiroDiaEstabelecimento(
          estado.contexto.interacao, estado.contexto.competenciaMesAno, estab))
    return Falha(estado, kConversaoCancelada);
  saida.linhas.push_back(MontaRegistroBConvertido(estab, tamanho));
  ++saida.estabelecimentos;
  return true;
}

// Walks the corrections establishment by establishment, writing each one's
// record B and its records X. Establishments of the file that had no
// correction stay in `doArquivo`.
bool Reconstroi(EstadoAnalise& estado, std::size_t tamanho,
                const Leitura& leitura, Estabelecimentos& doArquivo,
                Reconstrucao& saida) {
  std::vector<RegistroMovimento> acertos =
      LeAuxAcertoPorEstabelecimento(estado.contexto.dados.banco());
  std::string chaveAnterior;
  for (std::size_t i = 0; i < acertos.size(); ++i) {
    std::string chave = acertos[i].tipoIdentificador + acertos[i].identificador;
    if (i == 0 || chave != chaveAnterior) {
      if (!EscreveRegistroB(estado, tamanho, acertos[i],
                            leitura.primeiraLinha.at(chave), doArquivo, saida))
        return false;
      chaveAnterior = chave;
    }
    saida.linhas.push_back(MontaMovimento(acertos[i], tamanho));
    ++saida.acertos;
  }
  return true;
}

// Record A of the converted file: its first 16 characters, sequence
// "00001", the declarant, the counts of records B and X, then blanks.
std::string RegistroAConvertido(std::string registroA, std::size_t tamanho,
                                const Reconstrucao& saida) {
  namespace a = registro_a;
  Escreve(registroA, a::kSequencia.atual, kSequenciaA);
  Escreve(registroA, a::kTotalEstabelecimentos.atual,
          NumeroComZeros(saida.estabelecimentos,
                         a::kTotalEstabelecimentos.atual.largura));
  Escreve(registroA, a::kTotalMovimentos.atual,
          NumeroComZeros(saida.acertos, a::kTotalMovimentos.atual.largura));
  Escreve(registroA, Faixa{kFimRegistroA + 1, tamanho - kFimRegistroA}, "");
  return registroA;
}

void MostraInicio(EstadoAnalise& estado) {
  estado.painel.status = kStatus;
  estado.painel.totalRegistros = std::to_string(estado.linhas.size());
  estado.painel.maximo = static_cast<long>(estado.linhas.size());
  estado.contexto.interacao.AtualizaPainel(estado.painel);
}

void LimpaTabelasConversao(Banco& banco) {
  for (const char* tabela : {"TabAuxAcerto", "QuvEstabRel"})
    if (!LimpaTabela(banco, tabela))
      throw ErroBanco(std::string("Falha ao limpar a tabela ") + tabela);
}

}  // namespace

bool ConverteDovraParaAcerto(EstadoAnalise& estado,
                             const std::string& competenciaArquivo) {
  Banco& banco = estado.contexto.dados.banco();
  LimpaTabelasConversao(banco);
  MostraInicio(estado);
  if (!TemMovimentos(estado.linhas)) return Falha(estado, kSemRegistros);
  std::size_t tamanho = DecideTamanhoRegistro(
      std::vector<std::string_view>{estado.linhas.front()});
  Leitura leitura =
      LeLinhas(estado, tamanho, InverteCompetencia(competenciaArquivo, 4));
  Estabelecimentos doArquivo;
  for (auto& estab : LeEstabRel(banco))
    doArquivo.emplace(estab.tipo + estab.identificador, estab);
  Reconstrucao saida;
  if (!Reconstroi(estado, tamanho, leitura, doArquivo, saida)) return false;
  if (!estado.erros.empty()) {
    estado.contexto.interacao.MostraEstabNCad(kConversaoNaoCadastrados,
                                              ErrosEmOrdem(estado.erros));
    return Interrompida(estado, kConversaoNaoCadastrados);
  }
  for (const auto& [chave, estab] : doArquivo) {
    saida.linhas.push_back(MontaRegistroBConvertido(estab, tamanho));
    ++saida.estabelecimentos;
  }
  std::vector<std::string> linhas{
      RegistroAConvertido(leitura.registroA, tamanho, saida)};
  linhas.insert(linhas.end(), saida.linhas.begin(), saida.linhas.end());
  OrdenaRenumera(linhas);
  if (leitura.registroZ) linhas.push_back(*leitura.registroZ);
  estado.linhas = LinhasArquivo(linhas);
  return true;
}

}  // namespace quv
