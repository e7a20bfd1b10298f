#include <optional>
#include <utility>

#include "base/texto.h"
#include "declaration/analise/analisa_registros.h"
#include "declaration/analise/gravadores.h"
#include "declaration/layout/layout.h"
#include "rules/contagem_admdes.h"
#include "rules/criticas_email.h"
#include "rules/digitos.h"

namespace quv {

namespace {

// The identifier rule. Nearly every movement repeats its establishment's
// identifier, and the rule's answer then depends only on it and on the
// record type: the first such movement's answer serves the others.
int Identificacao(EstadoAnalise& estado, const JulgamentoMovimento& j) {
  EstabelecimentoCorrente& e = estado.estab;
  const VisaoMovimento& m = j.m;
  const bool propria =
      m.tipoIdentificador == e.tipo && m.identificador == e.identificador;
  int* guardada = propria ? &e.identificacaoPropria[j.acerto ? 1 : 0] : nullptr;
  if (guardada != nullptr && *guardada >= 0) return *guardada;
  const int codigo =
      CriticaIdentificacao(m.identificador, m.tipoRegistro, m.tipoIdentificador,
                           e.identificador, e.tipo);
  if (guardada != nullptr) *guardada = codigo;
  return codigo;
}

// The errors and warnings in the order found, the identifier rule's after
// the identification type's.
void GravaOcorrencias(EstadoAnalise& estado, std::size_t i,
                      JulgamentoMovimento& j) {
  const VisaoMovimento& m = j.m;
  auto erro = [&](int codigo, std::string_view conteudo,
                  std::optional<std::size_t> ocorrencia) {
    if (codigo > 0)
      GravaErro(estado, m.tipoRegistro, m.tipoIdentificador, m.identificador, i,
                codigo, conteudo, j.PisDoErro(ocorrencia));
  };
  erro(j.codigoTipoIdentificacao, m.tipoIdentificador, std::nullopt);
  erro(Identificacao(estado, j), m.identificador, std::nullopt);
  std::size_t aviso = 0;
  for (std::size_t k = 0; k < j.ocorrencias.size(); ++k) {
    const OcorrenciaMovimento& ocorrencia = j.ocorrencias[k];
    if (ocorrencia.codigo > 0)
      erro(ocorrencia.codigo, ocorrencia.conteudo, k);
    else
      GravaAviso(estado, std::move(j.avisos[aviso++]));
  }
}

// An accepted type counts in the establishment's records C and X, and in
// its records C alone.
void ContaTipo(EstadoAnalise& estado, const JulgamentoMovimento& j) {
  EstabelecimentoCorrente& e = estado.estab;
  const bool admissao = j.contagem == ContagemTipo::Admissao;
  if (j.contagem == ContagemTipo::Nenhuma) return;
  ++(admissao ? e.admissoes : e.desligamentos);
  if (!j.acerto) ++(admissao ? e.admissoesC : e.desligamentosC);
}

// Counts the movement in the balance under its record number and its
// occupation of six digits, which a normalised occupation nearly always is.
void ContaNoBalanco(EstadoAnalise& estado, std::size_t i,
                    const JulgamentoMovimento& j) {
  const VisaoMovimento& m = j.m;
  if (j.chaveBalanco) {
    ContaAdmDes(*j.chaveBalanco, m.pisPasep, false, estado.balanco, i,
                m.tipoMovimento);
    return;
  }
  constexpr std::size_t kLarguraCbo = 6;
  std::string_view cbo = m.cbo;
  std::string preenchido;
  if (cbo.size() != kLarguraCbo || EhBrancoOuControle(cbo.front()) ||
      EhBrancoOuControle(cbo.back())) {
    preenchido = PreencheEsquerda(cbo, '0', kLarguraCbo);
    cbo = preenchido;
  }
  ContaAdmDes(m.tipoIdentificador, m.identificador, m.pisPasep, false,
              estado.balanco, i, cbo, m.tipoMovimento);
}

void RegistraJulgamento(EstadoAnalise& estado, std::size_t i,
                        JulgamentoMovimento& j) {
  ++estado.movimentos;
  GravaOcorrencias(estado, i, j);
  estado.pisZerados += j.pisZerados;
  ContaTipo(estado, j);
  if (!j.acerto)
    ContaNoBalanco(estado, i, j);
  else if (estado.tipo == TipoArquivoDeclaracao::Dovra)
    ++estado.acertosEmDovra;
}

}  // namespace

BaseJulgamento BaseJulgamentoDe(const EstadoAnalise& estado) {
  return {estado.contexto.dados.referencias(),
          estado.tamanho,
          estado.valoresDoMes,
          estado.contexto.competenciaMesAno,
          estado.competenciaAAAAMM,
          estado.competenciaArquivo};
}

void RegistraMovimento(EstadoAnalise& estado, std::size_t i,
                       MovimentoJulgado julgado,
                       const JulgamentoMovimento* proximo) {
  if (proximo != nullptr && proximo->chaveBalanco)
    estado.balanco.Antecipa(*proximo->chaveBalanco);
  if (julgado.alterada)
    estado.linhas.Troca(i, {julgado.linha.data(), julgado.linha.size()});
  RegistraJulgamento(estado, i, *julgado.julgamento);
}

void AnalisaRegistroZ(EstadoAnalise& estado, std::size_t i) {
  estado.temRegistroZ = true;
  RegistroZ z = LeRegistroZ(estado.linhas[i], estado.tamanho);
  std::string email = z.email;
  SubstituiPrimeira(email, "$", "@");
  estado.contato = z.contato;
  estado.email = email;
  int codigo = CriticaEmail(Apara(email));
  if (codigo > 0) {
    GravaErro(estado, "Z", "", "", i, codigo, email);
    return;
  }
  SubstituiPrimeira(estado.email, "$", "@");
  estado.origemLida = z.origem;
  if (estado.tamanho == kTamanhoAtual) estado.cpfResponsavel = z.cpf;
}

}  // namespace quv
