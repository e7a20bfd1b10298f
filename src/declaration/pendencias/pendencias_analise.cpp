/*
 * Turns what InteracaoPendencias recorded during an analysis, and the generator's refusals, into
 * pending items tied to a register. The generated lines are scanned once to learn, for each line
 * number, which establishment it belongs to and, for C and X lines, which PIS/PASEP. Errors and
 * warnings cite a line number, so they find their owner through that scan. Occurrences and
 * refusals name their establishment directly. NoRegistro picks where each item is fixed and words
 * the action from the record letter.
 */
#include "declaration/pendencias/pendencias_analise.h"

#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/confirma_contato.h"
#include "declaration/layout/layout.h"
#include "declaration/pendencias/textos_pendencias.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// The establishment and, for a movement or correction, the PIS/PASEP of
// each generated line; record A and Z belong to the declarant.
struct DonoDaLinha {
  std::string tipo;
  std::string identificador;
  std::string pis;
  char registro = 'A';
};

// Lines are walked in order. A B line becomes the current establishment, each following C or X
// line inherits it with its own PIS, and any other line gets the empty owner. There is one entry
// per line, so entry n-1 is line n.
std::vector<DonoDaLinha> DonosDasLinhas(
    const std::vector<std::string>& linhas) {
  std::vector<DonoDaLinha> donos;
  DonoDaLinha estab;
  for (const std::string& linha : linhas) {
    // An empty line counts as none of B, C or X and gets the empty owner.
    char registro = linha.empty() ? ' ' : linha[0];
    if (registro == 'B') {
      RegistroB b = LeRegistroB(linha, kTamanhoAtual);
      estab = {b.tipoIdentificador, b.identificador, "", 'B'};
      donos.push_back(estab);
    } else if (registro == 'C' || registro == 'X') {
      DonoDaLinha movimento = estab;
      movimento.pis = LeMovimento(linha, kTamanhoAtual).pisPasep;
      movimento.registro = registro;
      donos.push_back(movimento);
    } else {
      donos.push_back({});
    }
  }
  return donos;
}

// The owner of the line numbered `sequencia` (from 1), or the declarant.
DonoDaLinha DonoDe(const std::vector<DonoDaLinha>& donos,
                   const std::string& sequencia) {
  // For example, sequence 12 gives donos[11]. A sequence below 1 or past the last line gives the
  // empty owner, whose letter 'A' sends it to the declarant.
  long long n = NumeroOuMenosUm(Apara(sequencia));
  if (n < 1 || static_cast<std::size_t>(n) > donos.size()) return {};
  return donos[static_cast<std::size_t>(n - 1)];
}

// What to do about a record of the owner, and where.
Pendencia NoRegistro(const DonoDaLinha& dono, GravidadePendencia gravidade,
                     std::string descricao, const std::string& verbo) {
  Pendencia p;
  p.gravidade = gravidade;
  p.tipo = dono.tipo;
  p.identificador = dono.identificador;
  p.pis = dono.pis;
  p.descricao = std::move(descricao);
  // The letter picks the register: B is the establishment, C a movement, X a correction, and
  // anything else (A, Z, or the empty owner) the declarant's parameters.
  switch (dono.registro) {
    case 'B':
      p.destino = DestinoPendencia::Estabelecimento;
      p.acao = verbo + " o cadastro do estabelecimento em " +
               kMenuEstabelecimentos + ".";
      break;
    case 'C':
    case 'X':
      p.destino = dono.registro == 'C' ? DestinoPendencia::Movimento
                                       : DestinoPendencia::Acerto;
      // For example, verbo "Corrija" on a C line reads "Corrija o movimento do PIS/PASEP" with the
      // formatted PIS and the movements menu.
      p.acao = verbo + (dono.registro == 'C' ? " o movimento" : " o acerto") +
               " do PIS/PASEP " + FormataPIS(dono.pis) + " em " +
               (dono.registro == 'C' ? kMenuMovimentos : kMenuAcertos) + ".";
      break;
    default:
      p.destino = DestinoPendencia::Parametros;
      p.acao = verbo + " os dados do declarante em " + kMenuParametros + ".";
  }
  return p;
}

// The trimmed value is added in parentheses only when something is left after trimming.
std::string ComConteudo(const std::string& texto, const std::string& valor) {
  std::string conteudo = Apara(valor);
  return conteudo.empty() ? texto : texto + " (" + conteudo + ")";
}

// The codes a warning entry is about: the old and new CBO or CNAE, the
// employee.
std::string DetalheAviso(const LinhaAviso& aviso) {
  std::string detalhe;
  // Each value that is not blank is added, trimmed, after its label, and the parts are separated
  // by ", ". The name has no label, so nome "ANA" with cbo "123456" gives "ANA, CBO 123456".
  auto junta = [&](const char* rotulo, const std::string& valor) {
    if (Apara(valor).empty()) return;
    detalhe +=
        (detalhe.empty() ? "" : ", ") + std::string(rotulo) + Apara(valor);
  };
  junta("", aviso.nome);
  junta("CBO desativado ", aviso.cboDesativado);
  junta("CBO ", aviso.cbo);
  junta("CNAE desativado ", aviso.cnaeDesativado);
  junta("CNAE ", aviso.cnae);
  return detalhe;
}

constexpr const char* kInformeContato =
    "Informe-o na confirmação do contato ao gravar, ou complete"_cp;
constexpr const char* kConfirmeOuCorrija = "Confirme na análise ou corrija"_cp;
constexpr const char* kConfiraEstoque =
    "Confira o estoque do primeiro dia e os movimentos; confirme na análise "
    "ou corrija"_cp;

// Each error stops the generation and is tied to the owner of the line it cites.
void AcrescentaErros(std::vector<Pendencia>& itens,
                     const std::vector<DonoDaLinha>& donos,
                     const std::vector<LinhaErro>& erros) {
  for (const LinhaErro& erro : erros)
    itens.push_back(
        NoRegistro(DonoDe(donos, erro.sequencia), GravidadePendencia::Impede,
                   ComConteudo(erro.mensagem, erro.conteudo), "Corrija"));
}

// Each entry of each list becomes a warning, described by the list title and the entry's codes.
void AcrescentaAvisos(std::vector<Pendencia>& itens,
                      const std::vector<DonoDaLinha>& donos,
                      const std::vector<ListaConfirmacao>& listas) {
  for (const ListaConfirmacao& lista : listas)
    for (const LinhaAviso& aviso : lista.linhas)
      itens.push_back(NoRegistro(
          DonoDe(donos, aviso.sequencia), GravidadePendencia::Aviso,
          ComConteudo(lista.titulo, DetalheAviso(aviso)), kConfirmeOuCorrija));
}

void AcrescentaOcorrencias(std::vector<Pendencia>& itens,
                           const std::vector<LinhaOcorrencia>& ocorrencias) {
  for (const LinhaOcorrencia& o : ocorrencias) {
    // An occurrence names its establishment itself, so it is tied to record B without a line
    // lookup.
    Pendencia p =
        NoRegistro({o.tipo, o.identificador, "", 'B'},
                   GravidadePendencia::Aviso, o.ocorrencia, kConfiraEstoque);
    itens.push_back(std::move(p));
  }
}

// The contact the saving asks to confirm, checked as its dialog does.
void AcrescentaContato(std::vector<Pendencia>& itens,
                       const InteracaoPendencias& interacao,
                       const Referencias& referencias) {
  // There is a block only when the saving reached the contact confirmation. A check code of 0
  // means there is nothing to report.
  if (!interacao.Contato()) return;
  BlocoContato bloco = *interacao.Contato();
  ConferenciaContato conferencia =
      ConfirmaBlocoContato(kTamanhoAtual, bloco, referencias);
  if (conferencia.codigo == 0) return;
  itens.push_back(NoRegistro(
      {}, GravidadePendencia::Aviso,
      "Contato do responsável: "_cp + conferencia.mensagem, kInformeContato));
}

}  // namespace

// Each ending is cut at its last occurrence. A match at position 0 is left alone, so a message
// made only of that sentence is not emptied.
Pendencia PendenciaDaGeracao(const ResultadoGeracao& resultado) {
  // The refusal's last sentence is about the generation being cancelled,
  // which the list does not do.
  std::string mensagem = resultado.mensagem;
  for (const char* fim : {"A geração do arquivo será CANCELADA."_cp,
                          "Geração do Arquivo CANCELADA."_cp})
    if (const auto posicao = mensagem.rfind(fim);
        posicao != std::string::npos && posicao > 0)
      mensagem.erase(posicao);
  DonoDaLinha dono;
  // A refusal naming an establishment points to its register; if a PIS is named too, it points to
  // that movement instead. With no one named, the default owner sends the item to the parameters.
  if (resultado.recusado) {
    dono = {resultado.recusado->first, resultado.recusado->second, "", 'B'};
    if (!resultado.pisRecusado.empty()) {
      dono.pis = resultado.pisRecusado;
      dono.registro = 'C';
    }
  }
  // An empty generation keeps the owner's key but always points to the movements register, with
  // its own action text.
  if (resultado.vazio) {
    Pendencia p =
        NoRegistro(dono, GravidadePendencia::Impede, mensagem, "Cadastre");
    p.destino = DestinoPendencia::Movimento;
    p.acao =
        "Não há nada a declarar: cadastre as admissões e os "_cp
        "desligamentos do mês em "_cp +
        std::string(kMenuMovimentos) + ".";
    return p;
  }
  return NoRegistro(dono, GravidadePendencia::Impede, mensagem, "Corrija");
}

Pendencia PendenciaDaReclassificacao(const PedidoReclassificacao& pedido) {
  Pendencia p =
      NoRegistro({pedido.tipoIdentificador, pedido.identificador, "", 'B'},
                 GravidadePendencia::Impede,
                 "O código CNAE 1.1 "_cp + pedido.cnaeAntigo +
                     " precisa ser reclassificado para o CNAE 2.0."_cp,
                 "Corrija");
  // NoRegistro's general action is replaced by one that names the CNAE 2.0 to enter.
  p.acao = "Informe o CNAE 2.0 do estabelecimento em "_cp +
           std::string(kMenuEstabelecimentos) + ".";
  return p;
}

std::vector<Pendencia> PendenciasDaAnalise(
    const std::vector<std::string>& linhas,
    const InteracaoPendencias& interacao, const Referencias& referencias) {
  // Items come in this order: errors, warnings, occurrences, and then the contact check.
  // AgrupaPendencias later groups them by establishment.
  const std::vector<DonoDaLinha> donos = DonosDasLinhas(linhas);
  std::vector<Pendencia> itens;
  AcrescentaErros(itens, donos, interacao.Erros());
  AcrescentaAvisos(itens, donos, interacao.Listas());
  AcrescentaOcorrencias(itens, interacao.Ocorrencias());
  AcrescentaContato(itens, interacao, referencias);
  return itens;
}

}  // namespace quv
