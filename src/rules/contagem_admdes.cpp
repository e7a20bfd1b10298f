#include "rules/contagem_admdes.h"

#include <cstdlib>

#include "rules/criticas_comum.h"

namespace quv {

namespace {

bool Desequilibrado(const TContaADMDES& conta) {
  return std::abs(conta.admissoes - conta.demissoes) >= 2;
}

}  // namespace

int ContaAdmDes(const std::string& tipo, const std::string& identificador,
                const std::string& pis, bool substitui, ListaContaAdmDes& lista,
                const std::string& sequencia, const std::string& cbo,
                const std::string& tipoMov) {
  if (pis == "00000000000") return 0;
  bool admissao = NaLista(tipoMov, kTiposAdmissao);
  std::string chave = tipo + identificador + pis + cbo;
  auto it = lista.find(chave);
  if (it == lista.end()) {
    lista.emplace(chave, TContaADMDES{sequencia, cbo, admissao ? 1 : 0,
                                      admissao ? 0 : 1});
    return 0;
  }
  TContaADMDES& conta = it->second;
  int& mesmoTipo = admissao ? conta.admissoes : conta.demissoes;
  int& outroTipo = admissao ? conta.demissoes : conta.admissoes;
  ++mesmoTipo;
  if (substitui) --outroTipo;
  return Desequilibrado(conta) ? 195 : 0;
}

std::vector<ErroAdmDes> ListaAdmDes(ListaContaAdmDes& lista) {
  std::vector<ErroAdmDes> erros;
  for (const auto& [chave, conta] : lista) {
    if (!Desequilibrado(conta)) continue;
    erros.push_back({conta.sequencia, "CBO: " + conta.cbo +
                                          " - Total de Admiss\xF5"
                                          "es: " +
                                          std::to_string(conta.admissoes) +
                                          " - Total de Demiss\xF5"
                                          "es: " +
                                          std::to_string(conta.demissoes),
                     Trecho(chave, 0, 1), Trecho(chave, 1, 14),
                     Trecho(chave, 15, 11)});
  }
  lista.clear();
  return erros;
}

}  // namespace quv
