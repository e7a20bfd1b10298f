/*
 * Builds the unified records from a finished Juncao. Montador walks the establishments twice in
 * key order: first those with a record B in the files, then those that only corrections name,
 * looked up in the register. A cancel or an inconsistency clears what was built and returns at
 * once. Unregistered establishments are collected through the second walk and end it with error
 * 206. Otherwise the declarant's record A is built with the totals counted as records were
 * written. Records written are views into montados or into the Juncao's kept records, and trechos
 * mark where each run of one establishment and record type begins.
 */
#include "declaration/unificacao/unificacao_montagem.h"

#include <cstdint>
#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/declarante.h"
#include "declaration/analise/gravadores.h"
#include "declaration/layout/layout_campos.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

constexpr const char* kCancelada =
    "A unificação dos arquivos foi cancelada."_cp;
constexpr const char* kNaoCadastrados =
    "Para unificar os arquivos escolhidos, é necessário cadastrar os "_cp
    "Estabelecimentos abaixo no módulo \"Gerador - Cadastro de "_cp
    "Estabelecimentos\"."_cp;
// Code of the message, looked up in the references, for each establishment to be registered.
constexpr int kErroNaoCadastrado = 206;
class Montador {
 public:
  Montador(std::size_t tamanho, ContextoUnificacao& contexto)
      : tamanho_(tamanho), contexto_(contexto) {}

  // Moves montagem_ out, so one Montador serves one call.
  Montagem Monta(const Juncao& juncao) {
    const EstabelecimentosJuntados& estabelecimentos =
        juncao.Estabelecimentos();
    // Room for record A too, which goes in front of them.
    montagem_.registros.reserve(juncao.Registros() + 1);
    // Both walks run before the unregistered list is checked, so every unregistered establishment
    // is listed at once, unless another stops the walk first.
    for (const auto& [chave, estab] : estabelecimentos)
      if (estab.dados && !DoArquivo(estab)) return std::move(montagem_);
    for (const auto& [chave, estab] : estabelecimentos)
      if (!estab.dados && !SoDeAcertos(chave, estab))
        return std::move(montagem_);
    if (!montagem_.naoCadastrados.empty()) {
      contexto_.interacao.MostraEstabNCad(kNaoCadastrados,
                                          montagem_.naoCadastrados);
      Para(SituacaoUnificacao::NaoCadastrados, kNaoCadastrados);
      return std::move(montagem_);
    }
    // Record A is built only after every establishment was accepted, with "1" as the third
    // argument.
    montagem_.registroA =
        RegistroADoDeclarante(LeDeclarante(contexto_.banco),
                              contexto_.competenciaMesAno, "1", tamanho_);
    EscreveTotaisRegistroA(montagem_.registroA, estabelecimentos_, movimentos_,
                           tamanho_);
    return std::move(montagem_);
  }

 private:
  // An establishment with a record B in the files; a repeated one needs
  // its first day confirmed.
  bool DoArquivo(const EstabelecimentoJuntado& estab) {
    // A record B met only once is written without asking.
    if (!estab.repetido) {
      Escreve(*estab.dados, estab);
      return true;
    }
    EstabelecimentoConversao dados = *estab.dados;
    DadosRegB regB;
    regB.razaoSocial = dados.razaoSocial;
    regB.endereco = dados.endereco;
    regB.bairro = dados.bairro;
    regB.cep = dados.cep;
    regB.uf = dados.uf;
    regB.primeiroDia = dados.primeiroDia;
    // Counts the kept records C by movement group for the confirmation: three kept records, two of
    // admission types and one of dismissal, give admitidos 2 and desligados 1.
    for (std::string_view registro : estab.movimentos.Registros()) {
      std::string_view tipo =
          TrechoDe(registro, registro_movimento::kTipoMovimento.atual);
      const GruposTipoMov grupos = GruposDoTipo(tipo);
      regB.admitidos += grupos.admissao ? 1 : 0;
      regB.desligados += grupos.demissao ? 1 : 0;
    }
    if (!contexto_.unificacao.ConfirmaRegB(dados.tipo, dados.identificador,
                                           regB, dados.primeiroDia))
      return Cancela();
    Escreve(dados, estab);
    return true;
  }

  // An establishment that only corrections name: from the register, or
  // listed to be registered.
  bool SoDeAcertos(const std::string& chave,
                   const EstabelecimentoJuntado& estab) {
    // The key holds one character of type followed by the identifier.
    const std::string tipo = chave.substr(0, 1);
    const std::string identificador = chave.substr(1);
    CadastroConversao cadastro = LeCadastroConversao(
        contexto_.banco, tipo, identificador, CompetenciaVigente());
    switch (cadastro.situacao) {
      case SituacaoCadastro::NaoCadastrado:
        // Answers true so the walk goes on and collects the rest.
        montagem_.naoCadastrados.push_back(NaoCadastrado(tipo, identificador));
        return true;
      case SituacaoCadastro::SemEstoque:
        return Inconsistente(MensagemInconsistencia(tipo, identificador));
      case SituacaoCadastro::Cadastrado:
        break;
    }
    if (!ConfirmaPrimeiroDiaEstabelecimento(contexto_.interacao,
                                            contexto_.competenciaMesAno,
                                            cadastro.estabelecimento))
      return Cancela();
    Escreve(cadastro.estabelecimento, estab);
    return true;
  }

  void Escreve(const EstabelecimentoConversao& dados,
               const EstabelecimentoJuntado& estab) {
    montagem_.montados.push_back(MontaRegistroBConvertido(dados, tamanho_));
    // The run starts before record B is added, so record B opens it.
    IniciaTrecho();
    montagem_.registros.push_back(montagem_.montados.back());
    ++estabelecimentos_;
    for (const auto* grupo :
         {&estab.movimentos.Registros(), &estab.acertos.Registros()}) {
      // An empty group opens no run.
      if (!grupo->empty()) IniciaTrecho();
      for (LinhaArquivo registro : *grupo) {
        montagem_.registros.push_back(NoLayout(registro));
        ++movimentos_;
      }
    }
  }

  // The records written next share establishment and record type: those
  // of one table of the merge are of one establishment, C or X.
  void IniciaTrecho() {
    // The index in registros where the run begins.
    montagem_.trechos.push_back(
        static_cast<std::uint32_t>(montagem_.registros.size()));
  }

  // A kept record as written: the old layout's is built beside the others.
  LinhaArquivo NoLayout(LinhaArquivo registro) {
    // In the current layout the kept record is written as it lies in the Juncao.
    if (!LayoutAntigo(tamanho_)) return registro;
    montagem_.montados.push_back(MovimentoNoLayout(registro, tamanho_));
    return montagem_.montados.back();
  }

  LinhaErro NaoCadastrado(const std::string& tipo,
                          const std::string& identificador) const {
    LinhaErro erro;
    erro.registro = "X";
    erro.identificacao = IdentificacaoErro("X", tipo, identificador, "");
    erro.conteudo = tipo + identificador;
    erro.mensagem = MensagemCodigo(kErroNaoCadastrado, contexto_.referencias);
    return erro;
  }

  int CompetenciaVigente() const {
    const std::string& mmaaaa = contexto_.competenciaMesAno;
    // MMAAAA is turned into the number AAAAMM, year before month.
    return static_cast<int>(
        NumeroOuMenosUm(Trecho(mmaaaa, 2, 4) + Trecho(mmaaaa, 0, 2)));
  }

  bool Inconsistente(const std::string& mensagem) {
    contexto_.interacao.Mensagem(TipoMensagem::Erro, mensagem);
    Para(SituacaoUnificacao::Recusada, mensagem);
    return false;
  }

  bool Cancela() {
    contexto_.interacao.Mensagem(TipoMensagem::Atencao, kCancelada);
    Para(SituacaoUnificacao::Cancelada, kCancelada);
    return false;
  }

  // Every stop leaves record A, montados, registros and trechos empty, so a stopped result carries
  // no lines.
  void Para(SituacaoUnificacao situacao, const std::string& mensagem) {
    montagem_.situacao = situacao;
    montagem_.mensagem = mensagem;
    montagem_.registroA.clear();
    montagem_.montados = {};
    montagem_.registros.clear();
    montagem_.trechos.clear();
  }

  std::size_t tamanho_;
  ContextoUnificacao& contexto_;
  Montagem montagem_;
  long estabelecimentos_ = 0;
  long movimentos_ = 0;
};

}  // namespace

// A fresh Montador for each call, so its counters start at zero.
Montagem MontaUnificado(const Juncao& juncao, std::size_t tamanho,
                        ContextoUnificacao& contexto) {
  return Montador(tamanho, contexto).Monta(juncao);
}

}  // namespace quv
