/*
 * Tests the field checks of an establishment record, each returning 0 when the value passes or a
 * code fixed by the cases. Checks that look values up run in a fixture holding the tables from
 * ReferenciasDeTeste: company name, CEP, UF, DDD and CNAE. The single-field rules, telephone,
 * stock, totals and sequence run without it. Most tables walk a field from blank or zero, through
 * malformed text, to valid values, so a change in the order a check applies its rules shows up
 * here.
 */
#include "rules/criticas_estabelecimento.h"

#include <gtest/gtest.h>

#include "rules/referencias_teste.h"

namespace quv {
namespace {

class CriticasEstabelecimento : public ::testing::Test {
 protected:
  // Each test of the fixture gets its own copy of the test reference tables.
  Referencias referencias = ReferenciasDeTeste();
};

// Pairs a one-argument rule with a value and its expected code, so rules of different fields share
// one table; nome only labels failures.
struct CasoSimples {
  int (*regra)(std::string_view);
  const char* nome;
  const char* valor;
  int esperado;
};

TEST(CriticasEstabelecimentoSimples, RegrasDeUmCampo) {
  // In the first three rules, blank and zero share a code, a non-digit gets a second code and an
  // out-of-range digit a third; porte gives one code to both a letter and 5.
  const CasoSimples casos[] = {
      {CriticaTipoIdentificacao, "tipo", "", 20},
      {CriticaTipoIdentificacao, "tipo", "0", 20},
      {CriticaTipoIdentificacao, "tipo", "A", 21},
      {CriticaTipoIdentificacao, "tipo", "3", 19},
      {CriticaTipoIdentificacao, "tipo", "2", 0},
      {CriticaAlteracaoEstab, "alteracao", " ", 14},
      {CriticaAlteracaoEstab, "alteracao", "0", 14},
      {CriticaAlteracaoEstab, "alteracao", "X", 15},
      {CriticaAlteracaoEstab, "alteracao", "4", 13},
      {CriticaAlteracaoEstab, "alteracao", "3", 0},
      {CriticaPrimeiraDeclaracao, "primeira", "", 28},
      {CriticaPrimeiraDeclaracao, "primeira", "0", 28},
      {CriticaPrimeiraDeclaracao, "primeira", "S", 30},
      {CriticaPrimeiraDeclaracao, "primeira", "3", 29},
      {CriticaPrimeiraDeclaracao, "primeira", "1", 0},
      {CriticaPorte, "porte", "", 134},
      {CriticaPorte, "porte", "0", 134},
      {CriticaPorte, "porte", "A", 135},
      {CriticaPorte, "porte", "5", 135},
      {CriticaPorte, "porte", "4", 0},
      {CriticaEndereco, "endereco", "", 32},
      {CriticaEndereco, "endereco", "RUA DAS FLORES", 123},
      {CriticaEndereco, "endereco", "RUA DAS FLORES 10", 0},
      {CriticaEndereco, "endereco", "FAZENDA BOA VISTA", 0},
      {CriticaEndereco, "endereco", "RUA X S/N", 0},
      {CriticaEndereco, "endereco", "sitio alegre", 0},
      {CriticaBairro, "bairro", "  ", 33},
      {CriticaBairro, "bairro", "CENTRO", 0},
      {CriticaEspaco, "email", "", 0},
      {CriticaEspaco, "email", "joao silva@empresa.com", 201},
      {CriticaEspaco, "email", "joao@empresa.com", 0},
      {CriticaContato, "contato", "", 133},
      {CriticaContato, "contato", "MARIA", 197},
      {CriticaContato, "contato", " MARIA", 197},
      {CriticaContato, "contato", "M SILVA", 199},
      {CriticaContato, "contato", "AA SILVA", 199},
      {CriticaContato, "contato", "maria SILVA", 199},
      {CriticaContato, "contato", "AB SILVA", 0},
      {CriticaContato, "contato", "MARIA DA SILVA", 0},
  };
  // Per the cases, an address needs a number unless it has S/N or begins with a word like FAZENDA
  // or sitio, in either case. A contact needs more than one word. A first word of one letter, of a
  // letter doubled, or in lower case gives 199, while AB passes. For CriticaEspaco, blank passes
  // and only an inner space fails.
  for (const auto& caso : casos)
    EXPECT_EQ(caso.regra(caso.valor), caso.esperado)
        << caso.nome << " \"" << caso.valor << "\"";
}

TEST_F(CriticasEstabelecimento, RazaoSocial) {
  struct {
    const char* razao;
    const char* tipo;
    const char* identificador;
    int esperado;
  } casos[] = {
      {"", "1", "11222333000181", 31},
      {"EMPRESA", "1", "11222333000181", 152},
      {"EMPRESA ABC", "1", "11222333000181", 0},
      {"Banco do Brasil SA", "1", "00000000000191", 0},
      {"CAIXA", "1", "00000000000191", 144},
      {"CAIXA", "2", "00000000000191", 0},
  };
  // A one-word name gives 152. The test references accept one name for identifier 00000000000191
  // of type 1 and refuse CAIXA with 144; with type 2, the same identifier skips that comparison.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaRazaoSocial(caso.razao, caso.tipo, caso.identificador,
                                 referencias),
              caso.esperado)
        << caso.razao;
}

TEST_F(CriticasEstabelecimento, CEPNoMapaDoPrefixo) {
  struct {
    const char* cep;
    int esperado;
  } casos[] = {
      {"", 34},         {"01001", 35},    {"01001   ", 35}, {"01.01000", 38},
      {"0100A000", 37}, {"00000000", 34}, {"01001000", 0},  {"01001001", 36},
      {"01001007", 36}, {"01001011", 0},  {"01001999", 0},  {"02002000", 36},
      {"0100:000", 37},
  };
  // The character ':' comes right after '9' in ASCII, so it is refused as a non-digit like a
  // letter, not as a separator like '.'. Within prefix 01001 of the test references, some suffixes
  // pass and others give 36. The unknown prefix 02002 also gives 36.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaCEP(caso.cep, referencias), caso.esperado) << caso.cep;
  // A movement may leave its CEP blank or zero.
  for (const char* deixado : {"", "        ", "00000000", "000"})
    EXPECT_EQ(CriticaCEPOpcional(deixado, referencias), 0) << deixado;
  // Apart from blank and zero, the optional check must agree with the required one; skipping code
  // 34 leaves only those cases. Even a short 000 counts as left empty.
  for (const auto& caso : casos) {
    if (caso.esperado == 34) continue;
    EXPECT_EQ(CriticaCEPOpcional(caso.cep, referencias), caso.esperado)
        << caso.cep;
  }
}

TEST_F(CriticasEstabelecimento, UFEFaixaDeCEP) {
  struct {
    const char* uf;
    const char* cep;
    int esperado;
  } casos[] = {
      {"", "01001000", 43},   {"XX", "01001000", 44}, {"SP", "", 0},
      {"SP", "01000000", 0},  {"SP", "19999999", 0},  {"SP", "00999999", 45},
      {"SP", "20000000", 45}, {"RJ", "20000000", 0},
  };
  // In the test references, SP's range runs from 01000000 to 19999999 inclusive: one below or
  // above gives 45. A blank CEP skips the range check.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaUF(caso.uf, caso.cep, referencias), caso.esperado)
        << caso.uf << " " << caso.cep;
}

TEST_F(CriticasEstabelecimento, DDD) {
  struct {
    const char* registro;
    const char* ddd;
    const char* uf;
    int esperado;
  } casos[] = {
      {"A", "    ", "SP", 46},  {"B", "    ", "SP", 0},
      {"A", "00-1", "SP", 47},  {"A", "0A11", "SP", 48},
      {"A", "0000", "SP", 46},  {"B", "0000", "SP", 0},
      {"A", "0009", "SP", 191}, {"B", "0009", "SP", 191},
      {"A", "0011", "XX", 0},   {"A", "0021", "SP", 191},
      {"A", "0011", "SP", 0},   {"A", " 21 ", "RJ", 0},
  };
  // Registro A requires a DDD (blank or zero gives 46), while B lets it be left empty. A DDD not
  // listed for the UF gives 191 under either registro. An unknown UF skips the check, and blanks
  // around the digits are allowed.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaDDD(caso.registro, caso.ddd, caso.uf, referencias),
              caso.esperado)
        << caso.registro << " \"" << caso.ddd << "\" " << caso.uf;
}

TEST(CriticasEstabelecimentoSimples, Telefone) {
  struct {
    const char* registro;
    const char* telefone;
    int esperado;
  } casos[] = {
      {"A", "", 49},           {"B", "", 0},          {"A", "1234.5678", 51},
      {"A", "1234A678", 50},   {"A", "00000000", 49}, {"B", "00000000", 0},
      {"A", "1234-5678", 0},   {"A", "10000000", 0},  {"A", "9999999", 163},
      {"A", "0999 9999", 163},
  };
  // Registro B lets the number be left blank or zero. A hyphen is accepted and a point gives 51.
  // Seven digits or a leading zero give 163.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaTelefone(caso.registro, caso.telefone), caso.esperado)
        << caso.registro << " \"" << caso.telefone << "\"";
}

TEST_F(CriticasEstabelecimento, CNAEDuasClassificacoes) {
  // Recusa refuses a five-digit class with no complement, giving 41 and classification 0. Aceita
  // takes it as classification 5, while a class with complement 00 gets 7 either way.
  const auto recusa = CNAEAnterior::Recusa;
  const auto aceita = CNAEAnterior::Aceita;
  struct {
    const char* classe;
    const char* complemento;
    const char* razao;
    const char* tipo;
    const char* identificador;
    CNAEAnterior anterior;
    int esperado;
    const char* classificacao;
  } casos[] = {
      {"", "00", "X", "1", "11222333000181", aceita, 39, "0"},
      {"81.12", "00", "X", "1", "11222333000181", aceita, 40, "0"},
      {"8112A", "00", "X", "1", "11222333000181", aceita, 42, "0"},
      {"00000", "00", "X", "1", "11222333000181", aceita, 39, "0"},
      {"81125", "00", "CONDOMINIO EDIFICIO SOL", "1", "11222333000181", recusa,
       0, "7"},
      {"41204", "00", "CONDOMINIO EDIFICIO SOL", "1", "11222333000181", recusa,
       407, "7"},
      {"41204", "00", "Edificio Sol", "1", "11222333000181", recusa, 407, "7"},
      {"84116", "00", "PREFEITURA MUNICIPAL", "1", "11222333000181", recusa, 0,
       "7"},
      {"81125", "00", "PREFEITURA MUNICIPAL", "1", "11222333000181", recusa,
       407, "7"},
      {"64221", "00", "BANCO X", "1", "00000000000191", recusa, 0, "7"},
      {"41204", "00", "CONSTRUTORA", "1", "00000000000191", recusa, 147, "7"},
      {"41204", "00", "CONSTRUTORA", "2", "00000000000191", recusa, 0, "7"},
      {"41204", "00", "CONSTRUTORA", "1", "11222333000181", recusa, 0, "7"},
      {"70408", "", "condominio sol", "1", "11222333000181", aceita, 0, "5"},
      {"45217", "", "CONDOMINIO SOL", "1", "11222333000181", aceita, 407, "5"},
      {"75116", "", "PREFEITURA", "1", "11222333000181", aceita, 0, "5"},
      {"45217", "", "CONSTRUTORA", "1", "00000000000191", aceita, 147, "5"},
      {"65226", "", "BANCO", "1", "00000000000191", aceita, 0, "5"},
      {"70408", "", "CONDOMINIO SOL", "1", "11222333000181", recusa, 41, "0"},
      {"99999", "00", "CONSTRUTORA", "1", "11222333000181", aceita, 41, "0"},
  };
  // Names starting with CONDOMINIO or EDIFICIO, in any case, must carry 81125 (70408 without
  // complement), and PREFEITURA must carry 84116 (75116), else 407. Type 1 with identifier
  // 00000000000191 must carry 64221 (65226), else 147.
  for (const auto& caso : casos) {
    // Starting from x shows the classification is written in every case, as 0 when the class
    // itself is refused.
    std::string classificacao = "x";
    EXPECT_EQ(CriticaCNAE(caso.classe, caso.razao, caso.tipo, caso.anterior,
                          caso.complemento, caso.identificador, referencias,
                          classificacao),
              caso.esperado)
        << caso.classe << caso.complemento << " " << caso.razao;
    EXPECT_EQ(classificacao, caso.classificacao)
        << caso.classe << caso.complemento << " " << caso.razao;
  }
}

TEST(CriticasEstabelecimentoSimples, EstoqueETotais) {
  const auto registro = Apuracao::Registro;
  const auto final = Apuracao::Final;
  EXPECT_EQ(CriticaEstoque("12A", registro, 0, 0), 59);
  EXPECT_EQ(CriticaEstoque("10", registro, 0, 100), 0);
  EXPECT_EQ(CriticaEstoque("10", final, 5, 15), 0);
  // In Final the figures must agree: 10, 5 and 15 pass, while 10, 5 and 16 give 112. Registro
  // checks only the format.
  EXPECT_EQ(CriticaEstoque("10", final, 5, 16), 112);

  const std::string especial = "00000000000191";
  const std::string comum = "11222333000181";
  // Blank and zero give the same code. For type 1 with the identifier held in especial, at least
  // 500 is required, else 144; type 2 skips that minimum.
  EXPECT_EQ(CriticaTotalEstab("", "1", comum, 0, registro), 54);
  EXPECT_EQ(CriticaTotalEstab("1A", "1", comum, 0, registro), 53);
  EXPECT_EQ(CriticaTotalEstab("000", "1", comum, 0, registro), 54);
  EXPECT_EQ(CriticaTotalEstab("001", "1", comum, 0, registro), 0);
  EXPECT_EQ(CriticaTotalEstab("499", "1", especial, 0, registro), 144);
  EXPECT_EQ(CriticaTotalEstab("500", "1", especial, 0, registro), 0);
  EXPECT_EQ(CriticaTotalEstab("499", "2", especial, 0, registro), 0);
  // In Final only the count is compared, so 3A, which Registro would refuse, passes. 003 against 3
  // matches, and against 4 gives 52.
  EXPECT_EQ(CriticaTotalEstab("003", "1", comum, 3, final), 0);
  EXPECT_EQ(CriticaTotalEstab("003", "1", comum, 4, final), 52);
  EXPECT_EQ(CriticaTotalEstab("3A", "1", comum, 4, final), 0);

  // Unlike the establishment total, a zero movement total passes, and the last argument set to
  // true lifts the 500 minimum of the especial identifier.
  EXPECT_EQ(CriticaTotalMov("1A", "1", comum, 0, registro, false), 56);
  EXPECT_EQ(CriticaTotalMov("000", "1", comum, 0, registro, false), 0);
  EXPECT_EQ(CriticaTotalMov("499", "1", especial, 0, registro, false), 144);
  EXPECT_EQ(CriticaTotalMov("499", "1", especial, 0, registro, true), 0);
  EXPECT_EQ(CriticaTotalMov("500", "1", especial, 0, registro, false), 0);
  EXPECT_EQ(CriticaTotalMov("010", "1", comum, 10, final, false), 0);
  EXPECT_EQ(CriticaTotalMov("010", "1", comum, 9, final, false), 55);
}

TEST(CriticasEstabelecimentoSimples, Sequencia) {
  // Blank and zero give 17 and a letter gives 18. Otherwise the sequence must be one more than the
  // number passed: after 0 only 000001 passes, and after 2, 000003 does.
  EXPECT_EQ(CriticaSequencia("", 0), 17);
  EXPECT_EQ(CriticaSequencia("00001A", 0), 18);
  EXPECT_EQ(CriticaSequencia("000000", 0), 17);
  EXPECT_EQ(CriticaSequencia("000002", 0), 16);
  EXPECT_EQ(CriticaSequencia("000001", 0), 0);
  EXPECT_EQ(CriticaSequencia("000003", 2), 0);
}

}  // namespace
}  // namespace quv
