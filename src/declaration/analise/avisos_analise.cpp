/*
 * Holds the analyser's warning layout as constant tables and looks entries up in them. Each column
 * pairs a QuvPisZerado column name with its caption and the LinhaAviso member holding its value.
 * Each category joins a code, a title, one of the column-name arrays below as the columns of its
 * list, and a ValoresAviso set of flags. Callers read the tables through spans or find a column by
 * name or a category by code, and every lookup answers a reference or pointer into these static
 * tables, valid for the whole run.
 */
#include "declaration/analise/avisos_analise.h"

#include <stdexcept>

#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {

namespace {

using L = LinhaAviso;

// Column names are kept in upper case, which ColunaAvisoDe relies on when it upper-cases the name
// it searches for; this order is the order ColunasAviso and ListaColunasAviso give.
constexpr ColunaAviso kColunas[] = {
    {"TIPOARQUIVO", "Categoria", &L::categoria},
    {"TIPOREG", "Tipo de Registro", &L::tipoRegistro},
    {"SEQUENCIA", "Seqüência"_cp, &L::sequencia},
    {"PISPASEP", "PIS/PASEP", &L::pisPasep},
    {"NOME", "Nome do Empregado", &L::nome},
    {"REMUNERACAO", "Salário Mensal"_cp, &L::remuneracao},
    {"HORATRAB", "Horas Trabalhadas", &L::horaTrab},
    {"DATANASCIMENTO", "Data de Nascimento", &L::dataNascimento},
    {"CBODESATIVADO", "CBO Desativado", &L::cboDesativado},
    {"CBO", "CBO 2000", &L::cbo},
    {"DESCCBO", "Descrição CBO"_cp, &L::descCbo},
    {"INSTRUCAO", "Instrução"_cp, &L::instrucao},
    {"DESCINSTRUCAO", "Descrição Instrução"_cp, &L::descInstrucao},
    {"IDENTIFICACAO", "Identificação"_cp, &L::identificacao},
    {"RAZAOSOCIAL", "Razão Social"_cp, &L::razaoSocial},
    {"CNAEDESATIVADO", "CNAE Desativado", &L::cnaeDesativado},
    {"CNAE", "CNAE", &L::cnae},
    {"DESCCNAE", "Descrição CNAE"_cp, &L::descCnae},
};

// The columns each list shows.
constexpr std::string_view kPisZerado[] = {"NOME", "REMUNERACAO", "SEQUENCIA"};
// Every name in these arrays must be a nome of kColunas, since a list resolves its columns against
// that table.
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

// Flags in the order remuneracao, horas, nascimento; they choose the values a warning records and
// are set apart from the columns its list shows.
constexpr ValoresAviso kSoRemuneracao{true, false, false};
constexpr ValoresAviso kRemuneracaoHoras{true, true, false};
constexpr ValoresAviso kSoNascimento{false, false, true};
constexpr ValoresAviso kHorasNascimento{false, true, true};
constexpr ValoresAviso kRemuneracaoNascimento{true, false, true};
constexpr ValoresAviso kNenhum{false, false, false};

// The order here is the order the lists are shown; codes are compared exactly, so a lower-case
// code does not match.
constexpr CategoriaAviso kCategorias[] = {
    {"P", "EMPREGADOS COM PIS/PASEP ZERADOS - PRIMEIRO EMPREGO", kPisZerado,
     kSoRemuneracao},
    {"C",
     "RELAÇÃO DE ESTABELECIMENTOS COM RAZÃO SOCIAL E CNAE "_cp
     "INCOMPATÍVEIS"_cp,
     kCnaeIncompativel, kNenhum},
    {"H",
     "RELAÇÃO DE EMPREGADOS COM SALÁRIO MENSAL MENOR QUE 1/2 "_cp
     "SALÁRIO MÍNIMO"_cp,
     kRemuneracaoEHoras, kRemuneracaoHoras},
    {"B", "RELAÇÃO DE EMPREGADOS COM CBO DESATIVADO (JÁ CONVERTIDO)"_cp,
     kCboDesativado, kNenhum},
    {"D",
     "CONFIRMA SALÁRIO MENSAL INFORMADO INFERIOR AO SALÁRIO "_cp
     "MÍNIMMO?"_cp,
     kRemuneracao, kRemuneracaoHoras},
    {"G", "CONFIRMA SALÁRIO MENSAL INFORMADO SUPERIOR A MÉDIA?"_cp,
     kRemuneracao, kRemuneracaoHoras},
    {"N",
     "RELAÇÃO DE ESTABELECIMENTOS COM CNAE DESATIVADO (JÁ "_cp
     "CONVERTIDO)",
     kCnaeDesativado, kNenhum},
    {"M",
     "CONFIRMA A EXISTÊNCIA DE ALVARÁ AUTORIZANDO MENOR DE 16 ANOS DE "_cp
     "IDADE?",
     kNascimento, kSoNascimento},
    {"O", "CONFIRMA HORAS TRABALHADAS SUPERIOR AO INDICADO PARA APRENDIZ?",
     kHorasENascimento, kHorasNascimento},
    {"Q", "CONFIRMA SALÁRIO MENSAL INFERIOR AO INDICADO PARA APRENDIZ?"_cp,
     kRemuneracaoENascimento, kRemuneracaoNascimento},
    {"S", "CONFIRMA IDADE MENOR QUE 10 ANOS PARA EMPREGADO?", kNascimento,
     kSoNascimento},
    {"T",
     "EMPREGADO MENOR DE 18 ANOS COM REMUN. MAIOR QUE 3 SALÁRIOS "_cp
     "MÍNIMOS?"_cp,
     kRemuneracaoENascimento, kRemuneracaoNascimento},
    {"U", "CONFIRMA EMPREGADO MENOR DE 18 ANOS DE IDADE?", kNascimento,
     kSoNascimento},
    {"V",
     "RELAÇÃO DE EMPREGADOS COM SALÁRIO MENSAL MENOR DO QUE O "_cp
     "MÍNIMO PERMITIDO"_cp,
     kRemuneracaoEHoras, kRemuneracaoHoras},
    {"Y", "RELAÇÃO DE EMPREGADOS COM IDADE SUPERIOR A 80 ANOS"_cp, kNascimento,
     kSoNascimento},
};

}  // namespace

std::span<const ColunaAviso> ColunasAviso() { return kColunas; }

// The separator goes before every name but the first, giving "TIPOARQUIVO, TIPOREG, SEQUENCIA,
// ..." with no trailing comma.
std::string ListaColunasAviso() {
  std::string lista;
  for (const ColunaAviso& coluna : kColunas) {
    if (!lista.empty()) lista += ", ";
    lista += coluna.nome;
  }
  return lista;
}

// The search name is upper-cased before a linear scan, so "nome" and "Nome" both find NOME; an
// unknown name answers null rather than throwing.
const ColunaAviso* ColunaAvisoDe(std::string_view nome) {
  const std::string procurado = Maiusculas(nome);
  for (const ColunaAviso& coluna : kColunas)
    if (coluna.nome == procurado) return &coluna;
  return nullptr;
}

std::span<const CategoriaAviso> CategoriasAviso() { return kCategorias; }

// Unlike the column lookup, the code is not case-folded, and an unknown code is a programming
// error that throws std::logic_error instead of answering null.
const CategoriaAviso& CategoriaAvisoDe(std::string_view codigo) {
  for (const CategoriaAviso& categoria : kCategorias)
    if (categoria.codigo == codigo) return categoria;
  throw std::logic_error("categoria de aviso desconhecida");
}

}  // namespace quv
