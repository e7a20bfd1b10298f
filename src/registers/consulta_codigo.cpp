/*
 * A table name is mapped to one of three lookup tables, and each table gets its word for messages.
 * A trimmed code's description is found in the reference tables, and the UF chooser is built.
 */
#include "registers/consulta_codigo.h"

#include "rules/texto.h"

namespace quv {

std::optional<TabelaConsulta> TabelaDeConsulta(const std::string& nome) {
  std::string chave = Maiusculas(nome);
  // The name is upper-cased first, so "cbo", "Cbo" and "CBO" all give Cbo; any other name gives
  // nullopt.
  if (chave == "CBO") return TabelaConsulta::Cbo;
  if (chave == "CNAE") return TabelaConsulta::Cnae;
  if (chave == "UF") return TabelaConsulta::Uf;
  return std::nullopt;
}

std::string LegendaCodigo(TabelaConsulta tabela) {
  switch (tabela) {
    case TabelaConsulta::Cbo:
      return "CBO2000";
    case TabelaConsulta::Cnae:
      return "CNAE";
    case TabelaConsulta::Uf:
      break;
  }
  return "UF";
}

std::optional<std::string> DescricaoDoCodigo(TabelaConsulta tabela,
                                             const std::string& codigo,
                                             const Referencias& referencias) {
  std::string chave = Apara(codigo);
  switch (tabela) {
    case TabelaConsulta::Cbo:
      if (auto* cbo = referencias.BuscaCBO(ClassificacaoCBO::Cbo2000, chave))
        return cbo->descricao;
      return std::nullopt;
    case TabelaConsulta::Cnae:
      // CNAE codes are looked up without punctuation, so a code typed with dots or a dash finds
      // the same entry; an entry flagged "1" is treated as absent.
      if (auto* cnae = referencias.Busca(TabelaCodigo::Cnae20,
                                         RemovePontuacao(chave));
          cnae && cnae->flag != "1")
        return cnae->descricao;
      return std::nullopt;
    case TabelaConsulta::Uf:
      break;
  }
  // UF codes are compared in upper case, so "sp" finds the same entry as "SP".
  if (auto* uf = referencias.BuscaUF(Maiusculas(chave))) return uf->descricao;
  return std::nullopt;
}

ConsultaCodigo ConsultaDeUF(const std::string& inicio) {
  return {"TABUF",
          "U_CODI",
          "U_DESC",
          ">ll;0;_",
          "Consulta UF",
          "UF",
          {"", "RELA\xC7\xC3O DA TABELA DE UNIDADES DE FEDERA\xC7\xC3O", ""},
          inicio};
}

}  // namespace quv
