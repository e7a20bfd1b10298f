/*
 * Applies a batch of named corrections through the viewer's model in two passes. Localiza first
 * visits each correction's record and resolves its field. A missing record, a read-only line or an
 * unknown field therefore stops the batch before any value is typed. CorrigeCampos then visits
 * each record once: CorrigeRegistro types all of that record's values before checking any, and
 * Gravar writes the record back into the model's lines.
 */
#include "declaration/consulta/consulta_correcao.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "declaration/consulta/localiza_registro.h"

namespace quv {

namespace {

using S = SituacaoCorrecao;

// Where a correction goes: the line's index and the field.
struct Alvo {
  int indice;
  CampoConsulta campo;
};

ResultadoCorrecao Falha(SituacaoCorrecao situacao, std::size_t indice,
                        CampoConsulta campo = {}, std::string mensagem = {}) {
  return {situacao, indice, campo, std::move(mensagem)};
}

// Finds the record and the field of every correction.
ResultadoCorrecao Localiza(ModeloConsultaArquivo& modelo,
                           const std::vector<CorrecaoCampo>& correcoes,
                           std::vector<Alvo>& alvos) {
  for (std::size_t i = 0; i < correcoes.size(); ++i) {
    Localizacao achada = LocalizaRegistro(modelo.Linhas(), 0, modelo.Ultimo(),
                                          ModoBusca::Sequencia, "",
                                          correcoes[i].sequencia, true);
    if (!achada.achou)
      return Falha(S::RegistroNaoEncontrado, i, {}, achada.mensagem);
    // The model must show the record before its panel and its read-only state can be asked.
    modelo.VaiPara(achada.indice);
    if (modelo.SomenteLeitura()) return Falha(S::SomenteLeitura, i);
    CampoConsulta campo;
    if (!CampoConsultaDoNome(modelo.Painel(), correcoes[i].campo, campo))
      return Falha(S::CampoDesconhecido, i);
    alvos.push_back({achada.indice, campo});
  }
  return {};
}

// The record in hand: its fields typed in tab order, then each checked.
ResultadoCorrecao CorrigeRegistro(ModeloConsultaArquivo& modelo,
                                  const std::vector<CorrecaoCampo>& correcoes,
                                  const std::vector<Alvo>& alvos) {
  std::vector<std::pair<CampoConsulta, std::size_t>> pedidos;
  for (CampoConsulta campo : CamposDoPainel(modelo.Painel())) {
    std::optional<std::size_t> ultimo;
    // The last correction naming this record and field wins. With values for edtNome at
    // corrections 0 and 2, only correction 2 is typed.
    for (std::size_t i = 0; i < alvos.size(); ++i)
      if (alvos[i].indice == modelo.Atual() && alvos[i].campo == campo)
        ultimo = i;
    if (ultimo) pedidos.emplace_back(campo, *ultimo);
  }
  for (const auto& [campo, i] : pedidos) {
    if (!modelo.CampoHabilitado(campo)) return Falha(S::CampoFechado, i, campo);
    if (!modelo.Define(campo, correcoes[i].valor))
      return Falha(S::ValorNaoAceito, i, campo);
  }
  // Checks run only after every value is in, so a field's rule sees the record's other corrected
  // values instead of the old ones.
  for (const auto& [campo, i] : pedidos)
    if (!modelo.Critica(campo)) return Falha(S::Recusado, i, campo);
  return {};
}

}  // namespace

ResultadoCorrecao CorrigeCampos(ModeloConsultaArquivo& modelo,
                                const std::vector<CorrecaoCampo>& correcoes) {
  std::vector<Alvo> alvos;
  if (ResultadoCorrecao r = Localiza(modelo, correcoes, alvos);
      r.situacao != S::Corrigido)
    return r;
  std::vector<int> registros;
  for (const Alvo& alvo : alvos)
    if (std::find(registros.begin(), registros.end(), alvo.indice) ==
        registros.end())
      registros.push_back(alvo.indice);
  for (int registro : registros) {
    modelo.VaiPara(registro);
    if (ResultadoCorrecao r = CorrigeRegistro(modelo, correcoes, alvos);
        r.situacao != S::Corrigido)
      return r;
    // Records handled before a later failure stay written back in the model's lines.
    modelo.Gravar();
  }
  return {};
}

}  // namespace quv
