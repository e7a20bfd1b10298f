/*
 * Converts a file of records X into an ACERTO-layout file. The X records are grouped by
 * establishment key (type + identifier) and visited in key order. Each establishment is looked up
 * in the register at the competência in force, and the user confirms its first day. A record B and
 * the establishment's X records are then emitted after a record A built from the declarant.
 * Unregistered establishments are collected as error lines, and if there are any, no lines are
 * returned. Missing stock, a cancel or no registered establishment stops the conversion with its
 * message; otherwise the totals go into record A and the lines are sorted and renumbered.
 */
#include "declaration/conversao/conversao_layout_acerto.h"

#include <map>

#include "base/texto.h"
#include "data/declarante.h"
#include "declaration/analise/gravadores.h"
#include "declaration/conversao/conversao_tabelas.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/layout/leitura_arquivo.h"

namespace quv {

namespace {

constexpr int kErroNaoCadastrado = 206;
constexpr char kRacaCorZero[] = "0";
constexpr char kRacaCorNaoInformada[] = "9";

using Situacao = ConversaoLayout::Situacao;

// The records X of one establishment and the line of its first one.
struct AcertosDoEstabelecimento {
  std::size_t primeiraLinha = 0;
  std::vector<RegistroMovimento> registros;
};

// Records X by type + identifier, in that order.
using AcertosPorEstabelecimento =
    std::map<std::string, AcertosDoEstabelecimento>;

AcertosPorEstabelecimento LeAcertos(const std::vector<std::string>& linhas,
                                    std::size_t tamanho) {
  AcertosPorEstabelecimento acertos;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    // Only lines starting with X, in either case, are read; every other line is dropped.
    if (Maiusculas(linhas[i].substr(0, 1)) != "X") continue;
    RegistroMovimento r =
        LeMovimento(AjustaTamanho(linhas[i], tamanho), tamanho);
    r.tipoIdentificador = Apara(r.tipoIdentificador);
    r.identificador = IdentificadorChave(r.identificador);
    if (r.racaCor == kRacaCorZero) r.racaCor = kRacaCorNaoInformada;
    // The first X of a key records its line index; later ones only append. The map keeps
    // establishments sorted by key.
    auto [it, novo] =
        acertos.try_emplace(r.tipoIdentificador + r.identificador);
    if (novo) it->second.primeiraLinha = i;
    it->second.registros.push_back(std::move(r));
  }
  return acertos;
}

// A record X as the rebuilt file carries it: the old layout's occupation
// code zero-filled, a zero or missing CBO as blanks.
std::string RegistroX(RegistroMovimento r, std::size_t tamanho) {
  // Only the old layout gets the filler zero-filled to five.
  if (LayoutAntigo(tamanho))
    r.enchimento = PreencheEsquerda(Apara(r.enchimento), '0', 5);
  // An empty or "000000" CBO is written as blanks.
  if (Vazio(r.cbo) || r.cbo == "000000") r.cbo.clear();
  return MontaMovimento(r, tamanho);
}

LinhaErro ErroNaoCadastrado(TDataMod& dados, const std::string& chave,
                            std::size_t linha, std::size_t ordem) {
  // The key is a one-character type followed by the identifier, as LeAcertos builds it.
  std::string tipo = chave.substr(0, 1);
  std::string identificador = chave.substr(1);
  // Line and order are zero-based and shown one-based in five digits: index 0 gives "00001".
  return {"X",
          NumeroComZeros(static_cast<long long>(linha) + 1, 5),
          NumeroComZeros(static_cast<long long>(ordem) + 1, 5),
          IdentificacaoErro("X", tipo, identificador, ""),
          chave,
          MensagemCodigo(kErroNaoCadastrado, dados.referencias())};
}

// The returned result carries only the message; its situacao stays at the default.
ConversaoLayout Recusa(InteracaoAnalise& interacao, const std::string& texto) {
  interacao.Mensagem(TipoMensagem::Erro, texto);
  ConversaoLayout resultado;
  resultado.mensagem = texto;
  return resultado;
}

// The competência in force as AAAAMM, as the stock rows key it.
int CompetenciaDoEstoque(const std::string& competenciaMesAno) {
  // Example: "032023" becomes "2023" + "03" = 202303.
  return static_cast<int>(NumeroOuMenosUm(competenciaMesAno.substr(2) +
                                          competenciaMesAno.substr(0, 2)));
}

}  // namespace

ConversaoLayout ConverteLayoutAcerto(TDataMod& dados,
                                     const std::vector<std::string>& linhas,
                                     const std::string& competenciaMesAno,
                                     InteracaoAnalise& interacao) {
  // An empty file is refused as invalid.
  if (linhas.empty()) return Recusa(interacao, kArquivoInvalido);
  ConversaoLayout resultado;
  resultado.tamanho = DecideTamanhoRegistro(linhas);
  const std::size_t tamanho = resultado.tamanho;
  std::vector<std::string> saida{RegistroADoDeclarante(
      LeDeclarante(dados.banco()), competenciaMesAno, "2", tamanho)};
  long estabelecimentos = 0;
  long acertos = 0;
  const int vigente = CompetenciaDoEstoque(competenciaMesAno);
  for (auto& [chave, doEstab] : LeAcertos(linhas, tamanho)) {
    const RegistroMovimento& primeiro = doEstab.registros.front();
    CadastroConversao cadastro =
        LeCadastroConversao(dados.banco(), primeiro.tipoIdentificador,
                            primeiro.identificador, vigente);
    if (cadastro.situacao == SituacaoCadastro::NaoCadastrado) {
      // An unregistered establishment is noted and skipped, and the loop goes on so every one is
      // listed.
      resultado.naoCadastrados.push_back(
          ErroNaoCadastrado(dados, chave, doEstab.primeiraLinha,
                            resultado.naoCadastrados.size()));
      continue;
    }
    // Missing stock for any establishment aborts the whole conversion.
    if (cadastro.situacao == SituacaoCadastro::SemEstoque)
      return Recusa(interacao,
                    MensagemInconsistencia(primeiro.tipoIdentificador,
                                           primeiro.identificador));
    if (!ConfirmaPrimeiroDiaEstabelecimento(interacao, competenciaMesAno,
                                            cadastro.estabelecimento)) {
      // Cancelling any establishment discards all the lines built so far.
      resultado.situacao = Situacao::Cancelado;
      resultado.mensagem = kConversaoCancelada;
      return resultado;
    }
    saida.push_back(
        MontaRegistroBConvertido(cadastro.estabelecimento, tamanho));
    ++estabelecimentos;
    for (const RegistroMovimento& r : doEstab.registros) {
      saida.push_back(RegistroX(r, tamanho));
      ++acertos;
    }
  }
  // One unregistered establishment is enough to return no lines.
  if (!resultado.naoCadastrados.empty()) {
    interacao.MostraEstabNCad(kConversaoNaoCadastrados,
                              resultado.naoCadastrados);
    resultado.situacao = Situacao::NaoCadastrados;
    resultado.mensagem = kConversaoNaoCadastrados;
    return resultado;
  }
  // Reached when every establishment was skipped.
  if (estabelecimentos == 0) return Recusa(interacao, kNenhumRegistro);
  // The totals are written into record A in place, before sorting and renumbering.
  EscreveTotaisRegistroA(saida.front(), estabelecimentos, acertos, tamanho);
  OrdenaRenumera(saida);
  resultado.situacao = Situacao::Convertido;
  resultado.linhas = std::move(saida);
  return resultado;
}

ConversaoLayout ConverteArquivoLayoutAcerto(
    TDataMod& dados, const std::string& caminho,
    const std::string& competenciaMesAno, InteracaoAnalise& interacao) {
  const LeituraDeclaracao leitura = LeArquivoDeclaracao(caminho);
  // An unreadable file gets its own situacao, apart from other refusals.
  if (leitura.situacao == SituacaoLeitura::Ilegivel) {
    ConversaoLayout resultado = Recusa(interacao, kLeituraFalhou);
    resultado.situacao = ConversaoLayout::Situacao::Ilegivel;
    return resultado;
  }
  // An incomplete read is refused with the reader's own message.
  if (!leitura.Completa()) return Recusa(interacao, leitura.mensagem);
  return ConverteLayoutAcerto(dados, TextosDasLinhas(leitura),
                              competenciaMesAno, interacao);
}

}  // namespace quv
