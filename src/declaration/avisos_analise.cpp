/*
 * Holds the fixed description of the warning table QuvPisZerado: its columns, each with a header
 * text and the LinhaAviso member it fills, and the warning categories, each with a code, a title,
 * the columns its list shows and a set of three flags. The order of kColunas is both the order of
 * the SELECT list that ListaColunasAviso builds and the order in which rows are read into members.
 * The order of kCategorias is the order in which confirmation lists are shown. Lookups go by
 * column name or by category code.
 */
#include "declaration/avisos_analise.h"

#include <stdexcept>

#include "rules/texto.h"

namespace quv {

namespace {

using L = LinhaAviso;

// Database column name, header text in Windows-1252 bytes, and the member receiving the value;
// names are upper case and distinct, since ColunaAvisoDe returns the first match for an
// upper-cased name.
constexpr ColunaAviso kColunas[] = {
    {"TIPOARQUIVO", "Categoria", &L::categoria},
    {"TIPOREG", "Tipo de Registro", &L::tipoRegistro},
    {"SEQUENCIA", "Seq\xFC\xEAncia", &L::sequencia},
    {"PISPASEP", "PIS/PASEP", &L::pisPasep},
    {"NOME", "Nome do Empregado", &L::nome},
    {"REMUNERACAO", "Sal\xE1rio Mensal", &L::remuneracao},
    {"HORATRAB", "Horas Trabalhadas", &L::horaTrab},
    {"DATANASCIMENTO", "Data de Nascimento", &L::dataNascimento},
    {"CBODESATIVADO", "CBO Desativado", &L::cboDesativado},
    {"CBO", "CBO 2000", &L::cbo},
    {"DESCCBO", "Descri\xE7\xE3o CBO", &L::descCbo},
    {"INSTRUCAO", "Instru\xE7\xE3o", &L::instrucao},
    {"DESCINSTRUCAO", "Descri\xE7\xE3o Instru\xE7\xE3o", &L::descInstrucao},
    {"IDENTIFICACAO", "Identifica\xE7\xE3o", &L::identificacao},
    {"RAZAOSOCIAL", "Raz\xE3o Social", &L::razaoSocial},
    {"CNAEDESATIVADO", "CNAE Desativado", &L::cnaeDesativado},
    {"CNAE", "CNAE", &L::cnae},
    {"DESCCNAE", "Descri\xE7\xE3o CNAE", &L::descCnae},
};

// The columns each list shows.
constexpr std::string_view kPisZerado[] = {"NOME", "REMUNERACAO", "SEQUENCIA"};
// Each list names kColunas entries by their exact upper-case database names; several categories
// share one list, e.g. kRemuneracao serves both "D" and "G", and kNascimento serves "M", "S", "U"
// and "Y".
constexpr std::string_view kCnaeIncompativel[] = {
    "IDENTIFICACAO", "RAZAOSOCIAL", "CNAE", "DESCCNAE", "SEQUENCIA"};
constexpr std::string_view kRemuneracaoEHoras[] = {
    "TIPOREG", "PISPASEP", "NOME", "REMUNERACAO", "SEQUENCIA", "HORATRAB"};
constexpr std::string_view kCboDesativado[] = {
    "TIPOREG", "PISPASEP", "NOME",     "CBODESATIVADO",
    "CBO",     "DESCCBO",  "SEQUENCIA"};
constexpr std::string_view kRemuneracao[] = {"TIPOREG", "PISPASEP", "NOME",
                                             "REMUNERACAO", "SEQUENCIA"};
constexpr std::string_view kCnaeDesativado[] = {"IDENTIFICACAO",  "RAZAOSOCIAL",
                                                "CNAEDESATIVADO", "CNAE",
                                                "DESCCNAE",       "SEQUENCIA"};
constexpr std::string_view kNascimento[] = {"TIPOREG", "PISPASEP", "NOME",
                                            "SEQUENCIA", "DATANASCIMENTO"};
constexpr std::string_view kHorasENascimento[] = {
    "TIPOREG", "PISPASEP", "NOME", "SEQUENCIA", "HORATRAB", "DATANASCIMENTO"};
constexpr std::string_view kRemuneracaoENascimento[] = {
    "TIPOREG",     "PISPASEP",  "NOME",
    "REMUNERACAO", "SEQUENCIA", "DATANASCIMENTO"};

// Flag triples picked per category; kRemuneracaoHoras is used by "H", "D", "G" and "V", and
// kNenhum by "C", "B" and "N".
constexpr ValoresAviso kSoRemuneracao{true, false, false};
constexpr ValoresAviso kRemuneracaoHoras{true, true, false};
constexpr ValoresAviso kSoNascimento{false, false, true};
constexpr ValoresAviso kHorasNascimento{false, true, true};
constexpr ValoresAviso kRemuneracaoNascimento{true, false, true};
constexpr ValoresAviso kNenhum{false, false, false};

// The codes are the values of TIPOARQUIVO; their order here (P, C, H, B, ...) is not alphabetical,
// so warnings read sorted by category are regrouped into this order before their lists are shown.
constexpr CategoriaAviso kCategorias[] = {
    {"P", "EMPREGADOS COM PIS/PASEP ZERADOS - PRIMEIRO EMPREGO", kPisZerado,
     kSoRemuneracao},
    {"C",
     "RELA\xC7\xC3O DE ESTABELECIMENTOS COM RAZ\xC3O SOCIAL E CNAE "
     "INCOMPAT\xCDVEIS",
     kCnaeIncompativel, kNenhum},
    {"H",
     "RELA\xC7\xC3O DE EMPREGADOS COM SAL\xC1RIO MENSAL MENOR QUE 1/2 "
     "SAL\xC1RIO M\xCDNIMO",
     kRemuneracaoEHoras, kRemuneracaoHoras},
    {"B", "RELA\xC7\xC3O DE EMPREGADOS COM CBO DESATIVADO (J\xC1 CONVERTIDO)",
     kCboDesativado, kNenhum},
    {"D",
     "CONFIRMA SAL\xC1RIO MENSAL INFORMADO INFERIOR AO SAL\xC1RIO "
     "M\xCDNIMMO?",
     kRemuneracao, kRemuneracaoHoras},
    {"G",
     "CONFIRMA SAL\xC1RIO MENSAL INFORMADO SUPERIOR A M\xC9"
     "DIA?",
     kRemuneracao, kRemuneracaoHoras},
    {"N",
     "RELA\xC7\xC3O DE ESTABELECIMENTOS COM CNAE DESATIVADO (J\xC1 "
     "CONVERTIDO)",
     kCnaeDesativado, kNenhum},
    {"M",
     "CONFIRMA A EXIST\xCANCIA DE ALVAR\xC1 AUTORIZANDO MENOR DE 16 ANOS DE "
     "IDADE?",
     kNascimento, kSoNascimento},
    {"O", "CONFIRMA HORAS TRABALHADAS SUPERIOR AO INDICADO PARA APRENDIZ?",
     kHorasENascimento, kHorasNascimento},
    {"Q", "CONFIRMA SAL\xC1RIO MENSAL INFERIOR AO INDICADO PARA APRENDIZ?",
     kRemuneracaoENascimento, kRemuneracaoNascimento},
    {"S", "CONFIRMA IDADE MENOR QUE 10 ANOS PARA EMPREGADO?", kNascimento,
     kSoNascimento},
    {"T",
     "EMPREGADO MENOR DE 18 ANOS COM REMUN. MAIOR QUE 3 SAL\xC1RIOS "
     "M\xCDNIMOS?",
     kRemuneracaoENascimento, kRemuneracaoNascimento},
    {"U", "CONFIRMA EMPREGADO MENOR DE 18 ANOS DE IDADE?", kNascimento,
     kSoNascimento},
    {"V",
     "RELA\xC7\xC3O DE EMPREGADOS COM SAL\xC1RIO MENSAL MENOR DO QUE O "
     "M\xCDNIMO PERMITIDO",
     kRemuneracaoEHoras, kRemuneracaoHoras},
    {"Y", "RELA\xC7\xC3O DE EMPREGADOS COM IDADE SUPERIOR A 80 ANOS",
     kNascimento, kSoNascimento},
};

}  // namespace

std::span<const ColunaAviso> ColunasAviso() { return kColunas; }

// Joins the names with ", " in table order, e.g. "TIPOARQUIVO, TIPOREG, SEQUENCIA, ..."; the empty
// check keeps a separator from leading the list.
std::string ListaColunasAviso() {
  std::string lista;
  for (const ColunaAviso& coluna : kColunas) {
    if (!lista.empty()) lista += ", ";
    lista += coluna.nome;
  }
  return lista;
}

const ColunaAviso* ColunaAvisoDe(std::string_view nome) {
  // Upper-casing the query lets "nome" find NOME; a name not in the table answers nullptr.
  const std::string procurado = Maiusculas(nome);
  for (const ColunaAviso& coluna : kColunas)
    if (coluna.nome == procurado) return &coluna;
  return nullptr;
}

std::span<const CategoriaAviso> CategoriasAviso() { return kCategorias; }

const CategoriaAviso& CategoriaAvisoDe(std::string_view codigo) {
  // Codes compare exactly, case included; an unknown code throws std::logic_error instead of
  // answering a fallback.
  for (const CategoriaAviso& categoria : kCategorias)
    if (categoria.codigo == codigo) return categoria;
  throw std::logic_error("categoria de aviso desconhecida");
}

}  // namespace quv
