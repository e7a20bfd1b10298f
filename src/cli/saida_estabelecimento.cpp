/*
 * Shows the establishments of a competência as a text table, a detail sheet or JSON. Values are
 * read from each establishment's register row by column name through Coluna, and kCampos fixes
 * which register columns appear, in what order, with which label and JSON key, for both the detail
 * text and the JSON object. Stock counts come from the record's own numeric fields. Text output
 * stays in Windows-1252, while JSON converts the kCampos values and the two flags to UTF-8 as it
 * writes them.
 */
#include "cli/saida_estabelecimento.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/json.h"
#include "data/linha_tabela.h"
#include "registers/ModeloEstabelecimento.h"
#include "rules/mascaras.h"

namespace quv::cli {

namespace {

std::string Coluna(const EstabelecimentoRelatorio& estab, const char* nome) {
  // A column missing from the register reads as empty, and a found value is passed through Apara.
  auto it = estab.cadastro.find(nome);
  return it == estab.cadastro.end() ? std::string()
                                    : Apara(TextoDe(it->second));
}

std::string Identificacao(const EstabelecimentoRelatorio& estab) {
  return IdentificacaoEstabelecimento(Coluna(estab, "TIPOIDENTIFICADOR"),
                                      Coluna(estab, "IDENTIFICADOR"));
}

// The register columns in the order they are shown, with their labels and
// JSON keys.
struct CampoMostrado {
  const char* coluna;
  const char* rotulo;
  const char* chave;
};
// Shared by TextoEstabelecimento and Objeto, so a row added here is shown by both, in this order.
const CampoMostrado kCampos[] = {
    {"RAZAOSOCIAL", "Razão social"_cp, "razao_social"},
    {"ENDERECO", "Endereço"_cp, "endereco"},
    {"BAIRRO", "Bairro", "bairro"},
    {"CEP", "CEP", "cep"},
    {"UF", "UF", "uf"},
    {"DDD", "DDD", "ddd"},
    {"TELEFONE", "Telefone", "telefone"},
    {"EMAIL", "E-mail", "email"},
    {"CNAE", "CNAE", "cnae"},
    {"MICROEMPRESA", "Porte", "porte"},
};

// The change code as the generator will declare it.
std::string DescricaoAlteracao(const std::string& alteracao) {
  // "3" and "2" get their own texts. Any other code, empty included, is followed by " - sem
  // alteração", so "1" gives "1 - sem alteração".
  if (alteracao == "3") return "3 - encerra as atividades nesta competência"_cp;
  if (alteracao == "2") return "2 - dados cadastrais alterados";
  return alteracao + " - sem alteração"_cp;
}

// "Rótulo:" and the value in a column; a blank value leaves the label alone.
std::string Linha(const std::string& rotulo, const std::string& valor) {
  // The label and colon are brought to width 27 by PreencheDireita so that values line up. With no
  // value, the line is the label alone, with no padding.
  if (valor.empty()) return rotulo + ":";
  return PreencheDireita(rotulo + ":", ' ', 27) + valor;
}

// The stored digits as a reader knows them.
std::string Exibido(const char* coluna, const std::string& valor) {
  if (valor.empty()) return valor;
  // Only CEP, TELEFONE and MICROEMPRESA are reformatted. Porte shows the stored code followed by
  // the title that ExplicaPorte gives it.
  if (std::string(coluna) == "CEP") return FormataCEP(valor);
  if (std::string(coluna) == "TELEFONE") return FormataTelefone(valor);
  if (std::string(coluna) == "MICROEMPRESA")
    return valor + " - " + ExplicaPorte(valor).titulo;
  return valor;
}

void Objeto(EscritorJson& json, const EstabelecimentoRelatorio& estab) {
  json.AbreObjeto();
  json.Chave("tipo");
  // tipo and identificador are written as read; the kCampos values below go through
  // Cp1252ParaUtf8.
  json.Texto(Coluna(estab, "TIPOIDENTIFICADOR"));
  json.Chave("identificador");
  json.Texto(Coluna(estab, "IDENTIFICADOR"));
  for (const CampoMostrado& campo : kCampos) {
    json.Chave(campo.chave);
    json.Texto(Cp1252ParaUtf8(Coluna(estab, campo.coluna)));
  }
  const std::pair<const char*, std::int64_t> numeros[] = {
      {"estoque_inicial", estab.estoqueInicial},
      {"admissoes", estab.totalAdm},
      {"desligamentos", estab.totalDesl},
      {"estoque_final", estab.estoqueFinal},
  };
  for (const auto& [chave, numero] : numeros) {
    json.Chave(chave);
    json.Numero(numero);
  }
  json.Chave("primeira_declaracao");
  json.Texto(Cp1252ParaUtf8(estab.primeiraDecla));
  json.Chave("alteracao");
  json.Texto(Cp1252ParaUtf8(estab.alteracao));
  json.FechaObjeto();
}

}  // namespace

std::string TextoEstabelecimentos(
    const std::string& mesAno,
    const std::vector<EstabelecimentoRelatorio>& lista) {
  std::string texto = "Estabelecimentos da competência "_cp + mesAno + "\n";
  // An empty list ends with its message and no line break.
  if (lista.empty()) return texto + "Nenhum estabelecimento cadastrado.";
  // The first two columns are 26 and 40 wide. The four counts fill 8, 8, 8 and 11 from the left,
  // and the change code follows five spaces later, under "Alt.".
  texto += PreencheDireita("Identificador", ' ', 26) +
           PreencheDireita("Razão social"_cp, ' ', 40) +
           PreencheEsquerda("1º dia"_cp, ' ', 8) +
           PreencheEsquerda("Adm.", ' ', 8) +
           PreencheEsquerda("Desl.", ' ', 8) +
           PreencheEsquerda("Último dia"_cp, ' ', 11) + "  Alt.\n";
  for (const auto& estab : lista) {
    texto += PreencheDireita(Identificacao(estab), ' ', 26) +
             PreencheDireita(Coluna(estab, "RAZAOSOCIAL"), ' ', 40) +
             PreencheEsquerda(std::to_string(estab.estoqueInicial), ' ', 8) +
             PreencheEsquerda(std::to_string(estab.totalAdm), ' ', 8) +
             PreencheEsquerda(std::to_string(estab.totalDesl), ' ', 8) +
             PreencheEsquerda(std::to_string(estab.estoqueFinal), ' ', 11) +
             "     " + estab.alteracao + "\n";
  }
  // Drops the line break after the last row, so the table ends without one, like the empty case.
  texto.pop_back();
  return texto;
}

std::string JsonEstabelecimentos(
    const std::string& mesAno,
    const std::vector<EstabelecimentoRelatorio>& lista) {
  EscritorJson json;
  json.AbreObjeto();
  json.Chave("competencia");
  json.Texto(mesAno);
  json.Chave("estabelecimentos");
  json.AbreLista();
  for (const auto& estab : lista) Objeto(json, estab);
  json.FechaLista();
  json.FechaObjeto();
  return json.Resultado();
}

std::string TextoEstabelecimento(const EstabelecimentoRelatorio& estab) {
  std::string texto = Linha("Identificador", Identificacao(estab)) + "\n";
  for (const CampoMostrado& campo : kCampos) {
    texto += Linha(campo.rotulo,
                   Exibido(campo.coluna, Coluna(estab, campo.coluna))) +
             "\n";
  }
  texto +=
      Linha("Empregados no 1º dia"_cp, std::to_string(estab.estoqueInicial)) +
      "\n" + Linha("Admissões"_cp, std::to_string(estab.totalAdm)) + "\n" +
      Linha("Desligamentos", std::to_string(estab.totalDesl)) + "\n" +
      Linha("Empregados no último dia"_cp, std::to_string(estab.estoqueFinal)) +
      "\n" +
      Linha("1ª vez que informa"_cp,
            estab.primeiraDecla == "1" ? "sim" : "não"_cp) +
      "\n" + Linha("Alteração"_cp, DescricaoAlteracao(estab.alteracao));
  return texto;
}

std::string JsonEstabelecimento(const EstabelecimentoRelatorio& estab) {
  EscritorJson json;
  // A single establishment is a bare object, without the competência wrapper that
  // JsonEstabelecimentos adds.
  Objeto(json, estab);
  return json.Resultado();
}

}  // namespace quv::cli
