/*
 * Keeps one row of facts per lookup table and builds from it the lookups opened by the code check
 * and the choosers. It also normalises a typed code and finds an exact code's description in the
 * reference tables. Consulta copies a row's table, columns, mask and list title and takes the
 * caption and label the caller picks. The check and the chooser therefore differ only in those
 * texts and in the chooser's starting code.
 */
#include "rules/consulta_codigo.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {

namespace {

// Fatos and TabelaDeConsulta scan these rows in order, matching by enum value or by lower-case
// name.
const FatosConsulta kFatos[] = {
    {TabelaConsulta::Cbo, "cbo", "TABCBO2000", "C_CODI", "C_DESC", "999999;0;_",
     "RELAÇÃO DE CBO"_cp, "Verificar CBO", "CBO2000", "Consulta CBO", "CBO"},
    {TabelaConsulta::Cnae, "cnae", "TABCNAE20", "A_CODI", "A_DESC",
     "9999999;0;_", "RELAÇÃO DA TABELA DE ATIVIDADES ECONÔMICA"_cp,
     "Verificar CNAE", "CNAE", "Consulta CNAE", "CNAE"},
    {TabelaConsulta::Uf, "uf", "TABUF", "U_CODI", "U_DESC", ">ll;0;_",
     "RELAÇÃO DA TABELA DE UNIDADES DE FEDERAÇÃO"_cp, "Verificar UF", "UF",
     "Consulta UF", "UF"},
};

ConsultaCodigo Consulta(const FatosConsulta& fatos, const char* titulo,
                        const char* legenda) {
  ConsultaCodigo consulta;
  consulta.tabela = fatos.tabelaBanco;
  consulta.colunaCodigo = fatos.colunaCodigo;
  consulta.colunaDescricao = fatos.colunaDescricao;
  consulta.mascara = fatos.mascara;
  consulta.titulo = titulo;
  consulta.legendaCodigo = legenda;
  // The printed list has three title lines; only the second, the table's title, has text.
  consulta.titulosRelatorio = {"", fatos.tituloLista, ""};
  return consulta;
}

}  // namespace

const FatosConsulta& Fatos(TabelaConsulta tabela) {
  for (const FatosConsulta& fatos : kFatos)
    if (fatos.tabela == tabela) return fatos;
  // Reached only for a value with no row; the first row (CBO) answers then.
  return kFatos[0];
}

std::optional<TabelaConsulta> TabelaDeConsulta(const std::string& nome) {
  std::string chave = Minusculas(nome);
  for (const FatosConsulta& fatos : kFatos)
    if (chave == fatos.nome) return fatos.tabela;
  return std::nullopt;
}

std::string LegendaCodigo(TabelaConsulta tabela) {
  return Fatos(tabela).legendaVerificacao;
}

std::string CodigoDigitado(TabelaConsulta tabela, const std::string& codigo) {
  std::string chave = Apara(codigo);
  if (tabela == TabelaConsulta::Cnae) return RemovePontuacao(chave);
  if (tabela == TabelaConsulta::Uf) return Maiusculas(chave);
  return chave;
}

std::optional<std::string> DescricaoDoCodigo(TabelaConsulta tabela,
                                             const std::string& codigo,
                                             const Referencias& referencias) {
  std::string chave = CodigoDigitado(tabela, codigo);
  switch (tabela) {
    case TabelaConsulta::Cbo:
      if (auto* cbo = referencias.BuscaCBO(ClassificacaoCBO::Cbo2000, chave))
        return std::string(cbo->descricao);
      return std::nullopt;
    case TabelaConsulta::Cnae:
      // A CNAE row that exists but is flagged "1" falls to nullopt, just like a missing code.
      if (auto* cnae = referencias.Busca(TabelaCodigo::Cnae20, chave);
          cnae && cnae->flag != "1")
        return std::string(cnae->descricao);
      return std::nullopt;
    case TabelaConsulta::Uf:
      // UF leaves the switch for the UF lookup below; the other cases return inside it.
      break;
  }
  if (auto* uf = referencias.BuscaUF(chave)) return std::string(uf->descricao);
  return std::nullopt;
}

ConsultaCodigo ConsultaDeVerificacao(TabelaConsulta tabela) {
  const FatosConsulta& fatos = Fatos(tabela);
  return Consulta(fatos, fatos.tituloVerificacao, fatos.legendaVerificacao);
}

ConsultaCodigo ConsultaDeEscolha(TabelaConsulta tabela,
                                 const std::string& inicio) {
  const FatosConsulta& fatos = Fatos(tabela);
  ConsultaCodigo consulta =
      Consulta(fatos, fatos.tituloEscolha, fatos.legendaEscolha);
  // Only the chooser starts at a given code; the check leaves codigoInicial as default-built.
  consulta.codigoInicial = inicio;
  return consulta;
}

ConsultaCodigo ConsultaDeUF(const std::string& inicio) {
  return ConsultaDeEscolha(TabelaConsulta::Uf, inicio);
}

}  // namespace quv
