#include "rules/contagem_admdes.h"

#include <algorithm>
#include <cstdlib>

#include "base/literal_cp1252.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

bool Desequilibrado(const TContaADMDES& conta) {
  return std::abs(conta.admissoes - conta.demissoes) >= 2;
}

}  // namespace

int ContaAdmDes(std::string_view tipo, std::string_view identificador,
                std::string_view pis, bool substitui, ListaContaAdmDes& lista,
                std::string_view sequencia, std::string_view cbo,
                std::string_view tipoMov) {
  if (pis == "00000000000") return 0;
  bool admissao = NaLista(tipoMov, kTiposAdmissao);
  std::string chave;
  chave.reserve(tipo.size() + identificador.size() + pis.size() + cbo.size());
  chave.append(tipo).append(identificador).append(pis).append(cbo);
  auto [it, nova] = lista.try_emplace(
      std::move(chave), TContaADMDES{std::string(sequencia), std::string(cbo),
                                     admissao ? 1 : 0, admissao ? 0 : 1});
  if (nova) return 0;
  TContaADMDES& conta = it->second;
  int& mesmoTipo = admissao ? conta.admissoes : conta.demissoes;
  int& outroTipo = admissao ? conta.demissoes : conta.admissoes;
  ++mesmoTipo;
  if (substitui) --outroTipo;
  return Desequilibrado(conta) ? 195 : 0;
}

std::vector<ErroAdmDes> ListaAdmDes(ListaContaAdmDes& lista) {
  std::vector<const ListaContaAdmDes::value_type*> desequilibradas;
  for (const auto& entrada : lista)
    if (Desequilibrado(entrada.second)) desequilibradas.push_back(&entrada);
  std::sort(desequilibradas.begin(), desequilibradas.end(),
            [](const auto* a, const auto* b) { return a->first < b->first; });
  std::vector<ErroAdmDes> erros;
  for (const auto* entrada : desequilibradas) {
    const auto& [chave, conta] = *entrada;
    erros.push_back(
        {conta.sequencia,
         "CBO: " + conta.cbo + " - Total de Admissões: "_cp +
             std::to_string(conta.admissoes) + " - Total de Demissões: "_cp +
             std::to_string(conta.demissoes),
         Trecho(chave, 0, 1), Trecho(chave, 1, 14), Trecho(chave, 15, 11)});
  }
  lista.clear();
  return erros;
}

}  // namespace quv
