/*
 * Tests the fixed-width record layout functions: reading and writing fields by 1-based position
 * and width, reading and building records A, B, movement (C and X) and Z for both line lengths
 * kTamanhoAtual and kTamanhoAntigo, normalising each field, deciding the length from a file's
 * lines, preparing and splitting lines, sorting with renumbering, and naming output files. The
 * Linha builders place text at positions written out by hand, so the layout table is checked
 * against them, and round trips then require reading and building to return the same line. The
 * last field of each layout implies the two lengths: Z's final field ends at 232 + 9 - 1 = 240 in
 * the current layout and at 142 + 9 - 1 = 150 in the old one.
 */
#include "declaration/layout/layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {
namespace {

using Campos = std::initializer_list<std::pair<std::size_t, std::string>>;

// A blank line of the length with each text placed at its 1-based position;
// positions are written out here so that the layout table is checked
// against them.
std::string Linha(std::size_t tamanho, Campos campos) {
  // Blank-filled to the length; a text running past the end lengthens the line, because replace
  // clamps the count it replaces.
  std::string linha(tamanho, ' ');
  for (const auto& [posicao, texto] : campos)
    linha.replace(posicao - 1, texto.size(), texto);
  return linha;
}

// Fourteen-digit establishment identifier used in the B and movement lines.
const std::string kIdent = "11222333000181";

std::string LinhaA(std::size_t tamanho) {
  // The current A line starts with the tag "AL2009"; the old one's "AX0001234" is read back as
  // campo2 "X" and campo3a9 "0001234".
  bool atual = tamanho == kTamanhoAtual;
  return Linha(tamanho, {{1, atual ? "AL2009" : "AX0001234"},
                         {10, "122009"},
                         {16, "1"},
                         {17, "00001"},
                         {22, "1"},
                         {23, kIdent},
                         {37, "EMPRESA DECLARANTE LTDA"},
                         {72, "RUA DAS FLORES 10"},
                         {112, "70000000"},
                         {120, "DF"},
                         {122, "0061"},
                         {126, "33334444"},
                         {134, "00012"},
                         {139, "00002"},
                         {144, "00005"}});
}

std::string LinhaB(std::size_t tamanho) {
  // The old B line keeps a five-digit class at 32 to 36 and a two-digit subclass at 145; the
  // current one leaves 32 to 36 blank and holds a seven-digit CNAE, DDD and phone from 145, then
  // the e-mail at 164.
  if (tamanho == kTamanhoAntigo)
    return Linha(tamanho, {{1, "B1" + kIdent +
                                   "000021270000000"
                                   "47113"},
                           {37, "FILIAL"},
                           {77, "AV CENTRAL"},
                           {117, "CENTRO"},
                           {137, "DF000103"},
                           {145, "02"}});
  return Linha(tamanho, {{1, "B1" + kIdent + "000021270000000"},
                         {37, "FILIAL"},
                         {77, "AV CENTRAL"},
                         {117, "CENTRO"},
                         {137, "DF000103"},
                         {145,
                          "4711302"
                          "0061"
                          "33334444"},
                         {164, "contato@empresa.com.br"}});
}

std::string LinhaMovimento(std::size_t tamanho, const std::string& tipo) {
  bool atual = tamanho == kTamanhoAtual;
  // Positions 1 to 41 are type, "1", identifier, sequence 00003, PIS, sex and birth date; the
  // schooling field at 42 is two wide in the current layout and one wide in the old.
  return Linha(tamanho, {{1, tipo + "1" + kIdent +
                                 "00003"
                                 "12345678901"
                                 "1"
                                 "01011980"},
                         {42, atual ? "07" : "7"},
                         {48,
                          "00150000"
                          "44"
                          "01032009"
                          "31"
                          "15"},
                         {70, "JOAO DA SILVA"},
                         {110,
                          "00012345"
                          "001 "},
                         {122, tipo == "X" ? "1052009" : "       "},
                         {129,
                          "12252105"
                          "2DF0"},
                         {141, atual ? "12345678909"
                                       "70000000"
                                     : ""}});
}

std::string LinhaZ(std::size_t tamanho) {
  // Z's last field starts at 232 in the current layout and at 142 in the old; "2100" then "12345"
  // is read back as origin "2", version "100" and control "12345".
  std::size_t fim = tamanho == kTamanhoAtual ? 232 : 142;
  return Linha(tamanho, {{1, "ZMARIA CONTATO"},
                         {42, "MARIA$EMPRESA.COM.BR"},
                         {99, "12345678909"},
                         {fim,
                          "2100"
                          "12345"}});
}

TEST(LayoutCampo, LeCompletaComBrancosEEscreveCortaSemDeslocar) {
  // Reading pads with blanks: from position 4, width 4, "ABCDE" gives "DE" and two blanks, and a
  // start past the end gives blanks only.
  EXPECT_EQ(Le("ABCDE", {4, 4}), "DE  ");
  EXPECT_EQ(Le("ABC", {5, 2}), "  ");
  std::string linha = "0123456789";
  // Writing cuts a long value to the width, blank-fills a short one, and never shifts the rest; a
  // range past the end lengthens the line, with a blank at 11 before "YZ".
  Escreve(linha, {3, 3}, "ABCDEF");
  EXPECT_EQ(linha, "01ABC56789");
  Escreve(linha, {3, 3}, "X");
  EXPECT_EQ(linha, "01X  56789");
  Escreve(linha, {12, 2}, "YZ");
  EXPECT_EQ(linha, "01X  56789 YZ");
}

TEST(LayoutRegistros, LeituraEMontagemDevolvemALinha) {
  using IdaEVolta = std::function<std::string(const std::string&, std::size_t)>;
  const IdaEVolta a = [](const std::string& l, std::size_t t) {
    return MontaRegistroA(LeRegistroA(l, t), t);
  };
  const IdaEVolta b = [](const std::string& l, std::size_t t) {
    return MontaRegistroB(LeRegistroB(l, t), t);
  };
  const IdaEVolta mov = [](const std::string& l, std::size_t t) {
    return MontaMovimento(LeMovimento(l, t), t);
  };
  const IdaEVolta z = [](const std::string& l, std::size_t t) {
    return MontaRegistroZ(LeRegistroZ(l, t), t);
  };
  // Every record type must survive read and build unchanged under both lengths.
  for (std::size_t t : {kTamanhoAtual, kTamanhoAntigo}) {
    const struct {
      const char* nome;
      std::string linha;
      IdaEVolta idaEVolta;
    } casos[] = {
        {"A", LinhaA(t), a},
        {"B", LinhaB(t), b},
        {"C", LinhaMovimento(t, "C"), mov},
        {"X", LinhaMovimento(t, "X"), mov},
        {"Z", LinhaZ(t), z},
    };
    for (const auto& caso : casos)
      EXPECT_EQ(caso.idaEVolta(caso.linha, t), caso.linha)
          << caso.nome << " " << t;
  }
}

TEST(LayoutRegistros, CamposQueMudamEntreOsLayouts) {
  RegistroA a = LeRegistroA(LinhaA(kTamanhoAntigo), kTamanhoAntigo);
  EXPECT_EQ(a.campo2, "X");
  EXPECT_EQ(a.campo3a9, "0001234");
  EXPECT_EQ(a.competencia, "122009");
  EXPECT_EQ(a.totalMovimentos, "00005");
  // The current layout has no campo2, so it reads as empty.
  EXPECT_EQ(LeRegistroA(LinhaA(kTamanhoAtual), kTamanhoAtual).campo2, "");

  RegistroB atual = LeRegistroB(LinhaB(kTamanhoAtual), kTamanhoAtual);
  // The current B leaves the old class blank and reads the CNAE from 145.
  EXPECT_EQ(atual.classeAntiga, "     ");
  EXPECT_EQ(atual.cnae, "4711302");
  EXPECT_EQ(atual.telefone, "33334444");
  EXPECT_EQ(atual.email.substr(0, 8), "contato@");
  RegistroB antigo = LeRegistroB(LinhaB(kTamanhoAntigo), kTamanhoAntigo);
  EXPECT_EQ(antigo.classeAntiga, "47113");
  // In the old layout the two characters at 145 are read as the CNAE, and the current-only fields
  // are empty.
  EXPECT_EQ(antigo.cnae, "02");
  EXPECT_EQ(antigo.ddd, "");
  EXPECT_EQ(antigo.email, "");

  RegistroMovimento c =
      LeMovimento(LinhaMovimento(kTamanhoAtual, "C"), kTamanhoAtual);
  EXPECT_EQ(c.instrucao, "07");
  // The current filler is four wide, from 44 to 47, and the disability type at 140 is "0".
  EXPECT_EQ(c.enchimento, "    ");
  EXPECT_EQ(c.tipoDeficiencia, "0");
  EXPECT_EQ(c.cpf, "12345678909");
  EXPECT_EQ(c.cep, "70000000");
  RegistroMovimento x =
      LeMovimento(LinhaMovimento(kTamanhoAntigo, "X"), kTamanhoAntigo);
  EXPECT_EQ(x.tipoRegistro, "X");
  EXPECT_EQ(x.instrucao, "7");
  EXPECT_EQ(x.enchimento, "     ");
  EXPECT_EQ(x.atualizacao, "1");
  EXPECT_EQ(x.competenciaAcerto, "052009");
  EXPECT_EQ(x.cbo, "252105");
  // The old movement has no CPF, so it reads empty.
  EXPECT_EQ(x.cpf, "");

  for (std::size_t t : {kTamanhoAtual, kTamanhoAntigo}) {
    RegistroZ z = LeRegistroZ(LinhaZ(t), t);
    EXPECT_EQ(z.cpf, "12345678909");
    EXPECT_EQ(z.origem, "2") << t;
    EXPECT_EQ(z.versao, "100") << t;
    EXPECT_EQ(z.controle, "12345") << t;
  }
}

TEST(LayoutRegistros, MontagemPoeEtiquetaECortaValoresLongos) {
  RegistroA a;
  a.competencia = "122009";
  // Building writes the layout tag: "AL2009" for the current length, "A" with campo2 for the old,
  // with blanks up to the competence at 10.
  EXPECT_EQ(MontaRegistroA(a, kTamanhoAtual).substr(0, 15), "AL2009   122009");
  a.campo2 = "1";
  EXPECT_EQ(MontaRegistroA(a, kTamanhoAntigo).substr(0, 15), "A1       122009");

  RegistroB b;
  // A 45-character name is cut to the 40 of its field, and the address still starts at position
  // 77.
  b.razaoSocial = std::string(45, 'R');
  b.endereco = "RUA";
  std::string linha = MontaRegistroB(b, kTamanhoAtual);
  ASSERT_EQ(linha.size(), kTamanhoAtual);
  EXPECT_EQ(linha.substr(36, 40), std::string(40, 'R'));
  EXPECT_EQ(linha.substr(76, 4), "RUA ");
}

std::string Normaliza(const std::string& linha, std::size_t tamanho) {
  // Dispatches by the first byte; A needs a default competence, "032010", which blank or zero
  // competences receive.
  switch (linha[0]) {
    case 'A':
      return NormalizaRegistroA(linha, tamanho, "032010");
    case 'B':
      return NormalizaRegistroB(linha, tamanho);
    default:
      return NormalizaMovimento(linha, tamanho);
  }
}

struct CasoNormaliza {
  const char* nome;
  Faixa faixa;
  std::string valor;
  std::string esperado;
};

// Writes each case's value into the base line, normalises it and compares
// the field with the expected text blank-filled to the field's width.
void ConfereNormalizacao(const std::string& base, std::size_t tamanho,
                         std::initializer_list<CasoNormaliza> casos) {
  // Each case starts from the unchanged base line, so cases do not affect each other.
  for (const auto& caso : casos) {
    std::string linha = base;
    Escreve(linha, caso.faixa, caso.valor);
    std::string normalizada = Normaliza(linha, tamanho);
    std::string esperado = caso.esperado;
    // The expected text is blank-filled to the field width before comparing.
    esperado.resize(caso.faixa.largura, ' ');
    ASSERT_EQ(normalizada.size(), tamanho) << caso.nome;
    EXPECT_EQ(Le(normalizada, caso.faixa), esperado) << caso.nome;
  }
}

TEST(LayoutNormaliza, RegistroA) {
  // Numeric fields drop blanks and hyphens and are zero-filled on the left, so ramal " 1-2 "
  // becomes "00012"; text fields lose leading blanks and accents; the unused tail is blanked.
  ConfereNormalizacao(
      LinhaA(kTamanhoAtual), kTamanhoAtual,
      {
          {"competencia em branco", {10, 6}, "", "032010"},
          {"competencia zero", {10, 6}, "000000", "032010"},
          {"competencia informada", {10, 6}, "122009", "122009"},
          {"competencia curta", {10, 6}, "12009", "012009"},
          {"indicador", {16, 1}, "9", "1"},
          {"etiqueta", {2, 5}, "L2009", "L2009"},
          {"identificador", {23, 14}, "2333000181", "00002333000181"},
          {"identificador com letras", {23, 14}, " AB12", "0000000000AB12"},
          {"razao social", {37, 35}, "  JOSÉ ÁGUA LTDA"_cp, "JOSE AGUA LTDA"},
          {"endereco", {72, 40}, "RUA SÃO JOÃO"_cp, "RUA SAO JOAO"},
          {"cep", {112, 8}, "7000000", "07000000"},
          {"uf fica", {120, 2}, "df", "df"},
          {"ddd", {122, 4}, "61", "0061"},
          {"telefone com hifen", {126, 8}, "3333-444", "03333444"},
          {"telefone com brancos", {126, 8}, " 33 3444", "00333444"},
          {"ramal", {134, 5}, " 1-2 ", "00012"},
          {"total de B", {139, 5}, "2", "00002"},
          {"total de C e X", {144, 5}, "   17", "00017"},
          {"resto em branco", {149, 92}, "LIXO", ""},
      });
  // In the old layout a blank position 2 becomes "1", and positions 3 to 9 are kept as typed.
  ConfereNormalizacao(LinhaA(kTamanhoAntigo), kTamanhoAntigo,
                      {
                          {"posicao 2 em branco", {2, 1}, " ", "1"},
                          {"posicao 2 informada", {2, 1}, "X", "X"},
                          {"posicoes 3 a 9 ficam", {3, 7}, "12", "12     "},
                          {"competencia", {10, 6}, "000000", "032010"},
                      });
}

TEST(LayoutNormaliza, RegistroB) {
  ConfereNormalizacao(
      LinhaB(kTamanhoAtual), kTamanhoAtual,
      {
          {"tipo", {2, 1}, " ", "0"},
          {"identificador", {3, 14}, "123", "00000000000123"},
          {"sequencia", {17, 5}, "2", "00002"},
          {"primeira declaracao", {22, 1}, "", "0"},
          {"cep", {24, 8}, "7000000", "07000000"},
          {"32 a 36 em branco", {32, 5}, "", ""},
          {"razao social", {37, 40}, "  CAFÉ SÃO PAULO"_cp, "CAFE SAO PAULO"},
          {"bairro", {117, 20}, "JARDIM AMÉRICA"_cp, "JARDIM AMERICA"},
          {"estoque", {139, 5}, "10", "00010"},
          {"cnae", {145, 7}, "471130", "0471130"},
          {"ddd", {152, 4}, "61", "0061"},
          {"telefone", {156, 8}, "3333444", "03333444"},
          {"e-mail fica",
           {164, 50},
           "Contato@Empresa.com.br",
           "Contato@Empresa.com.br"},
          {"resto em branco", {214, 27}, "LIXO", ""},
      });
  ConfereNormalizacao(LinhaB(kTamanhoAntigo), kTamanhoAntigo,
                      {
                          {"classe cnae", {32, 5}, "4711", "04711"},
                          {"subclasse", {145, 2}, "2", "02"},
                          {"sem telefone", {147, 4}, "1234", ""},
                      });
}

TEST(LayoutNormaliza, MovimentoAtual) {
  // The CNAE-like fields aside, CPF and CEP are zero-filled even when blank, while the CBO stays
  // blank when empty and is zero-filled when short.
  ConfereNormalizacao(
      LinhaMovimento(kTamanhoAtual, "C"), kTamanhoAtual,
      {
          {"tipo do registro", {1, 1}, "C", "C"},
          {"pis", {22, 11}, "1234567890", "01234567890"},
          {"sexo", {33, 1}, " ", "0"},
          {"instrucao", {42, 2}, "7", "07"},
          {"enchimento", {44, 4}, "AB", "0000"},
          {"remuneracao", {48, 8}, "150000", "00150000"},
          {"dia", {68, 2}, "", "00"},
          {"nome", {70, 40}, " JOÃO DA CONCEIÇÃO"_cp, "JOAO DA CONCEICAO"},
          {"ctps fica", {110, 8}, "123", "123     "},
          {"serie fica", {118, 4}, " 01", " 01 "},
          {"122 a 128 em branco", {122, 7}, "", "0000000"},
          {"mes e ano preenchidos", {122, 7}, "15 209", "1050209"},
          {"cbo em branco", {131, 6}, "", ""},
          {"cbo curto", {131, 6}, " 2521", "002521"},
          {"uf da ctps fica", {138, 2}, "", ""},
          {"tipo de deficiencia fica", {140, 1}, " ", " "},
          {"cpf em branco", {141, 11}, "", "00000000000"},
          {"cpf curto", {141, 11}, "  123", "00000000123"},
          {"cep", {152, 8}, "", "00000000"},
          {"resto em branco", {160, 81}, "LIXO", ""},
      });
  ConfereNormalizacao(LinhaMovimento(kTamanhoAtual, "X"), kTamanhoAtual,
                      {
                          {"acerto fica", {122, 7}, "1052009", "1052009"},
                          {"mes curto", {122, 7}, "25 2009", "2052009"},
                      });
}

TEST(LayoutNormaliza, MovimentoAntigo) {
  // Old movements blank what would be CPF and CEP, from 141.
  ConfereNormalizacao(LinhaMovimento(kTamanhoAntigo, "C"), kTamanhoAntigo,
                      {
                          {"instrucao", {42, 1}, " ", "0"},
                          {"enchimento", {43, 5}, "", "00000"},
                          {"sem cpf nem cep", {141, 10}, "1234567890", ""},
                      });
}

// Normalising an already normalised line leaves it unchanged.
TEST(LayoutNormaliza, NormalizarDuasVezesNaoMuda) {
  for (std::size_t t : {kTamanhoAtual, kTamanhoAntigo}) {
    for (const std::string& base :
         {LinhaA(t), LinhaB(t), LinhaMovimento(t, "C"),
          LinhaMovimento(t, "X")}) {
      std::string uma = Normaliza(base, t);
      EXPECT_EQ(Normaliza(uma, t), uma) << base;
    }
  }
}

TEST(LayoutCarga, TamanhoDoRegistro) {
  // A line beginning with "AL2009", in any letter case, selects the current length; a leading
  // blank or a shorter tag does not, and no lines give the old length.
  const struct {
    std::vector<std::string> linhas;
    std::size_t tamanho;
  } casos[] = {
      {{"AL2009   122009"}, kTamanhoAtual},
      {{"al2009"}, kTamanhoAtual},
      {{"B1", "AL2009"}, kTamanhoAtual},
      {{"A12009   122009"}, kTamanhoAntigo},
      {{"BL2009", " AL2009"}, kTamanhoAntigo},
      {{"AL200"}, kTamanhoAntigo},
      {{}, kTamanhoAntigo},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(DecideTamanhoRegistro(caso.linhas), caso.tamanho)
        << ::testing::PrintToString(caso.linhas);
}

// Lines longer than the old length are cut to it, so the current-length B is cut to its first 150
// bytes.
TEST(LayoutCarga, ArquivoSemL2009LidoCom150) {
  std::vector<std::string> linhas = {LinhaA(kTamanhoAntigo) + "EXCEDENTE",
                                     LinhaB(kTamanhoAtual)};
  ASSERT_EQ(DecideTamanhoRegistro(linhas), kTamanhoAntigo);
  auto preparadas = PreparaLinhas(linhas, kTamanhoAntigo);
  ASSERT_EQ(preparadas.size(), 2u);
  EXPECT_EQ(preparadas[0], LinhaA(kTamanhoAntigo));
  EXPECT_EQ(preparadas[1], LinhaB(kTamanhoAtual).substr(0, kTamanhoAntigo));
}

TEST(LayoutCarga, PreparaLinhas) {
  // In C and X lines, a blank at 129 followed by "2" at 130 becomes "92"; a line already holding a
  // value at 129 is kept.
  std::string c = Linha(kTamanhoAtual, {{1, "C1"}, {130, "2"}});
  std::string x = Linha(kTamanhoAtual, {{1, "x1"}, {130, "2"}});
  std::string comRaca = Linha(kTamanhoAtual, {{1, "C1"}, {129, "1"}});
  std::string b = Linha(kTamanhoAtual, {{1, "B1"}});
  auto preparadas = PreparaLinhas(
      {"", "   ", "\t \x1A", c, x, comRaca, b, "  Z1\x1A", "B2\t"},
      kTamanhoAtual);
  // Blank and control-only lines are dropped, so 6 of the 9 inputs remain, with leading blanks and
  // trailing controls removed and each line padded to the length.
  ASSERT_EQ(preparadas.size(), 6u);
  EXPECT_EQ(preparadas[0], Linha(kTamanhoAtual, {{1, "C1"}, {129, "92"}}));
  EXPECT_EQ(preparadas[1], Linha(kTamanhoAtual, {{1, "x1"}, {129, "92"}}));
  EXPECT_EQ(preparadas[2], comRaca);
  EXPECT_EQ(preparadas[3], b);
  EXPECT_EQ(preparadas[4], Linha(kTamanhoAtual, {{1, "Z1"}}));
  EXPECT_EQ(preparadas[5], Linha(kTamanhoAtual, {{1, "B2"}}));
}

// Controls among the final blanks, on either side of an eight-byte word,
// become blanks too; text between blanks stays where it is.
TEST(LayoutCarga, PreparaLinhaComControlesEntreBrancosFinais) {
  const std::string brancos(kTamanhoAtual, ' ');
  auto com = [&](std::size_t posicao, std::string_view texto) {
    std::string linha = brancos;
    linha.replace(posicao, texto.size(), texto);
    return linha;
  };
  // Controls at 100, at the last byte and 9 bytes from the end become blanks; leading blanks are
  // dropped, moving "B6" to the start; text between blanks stays put.
  struct Caso {
    std::string linha;
    std::string esperada;
  } casos[] = {
      {com(0, "B3").replace(100, 1, "\t"), com(0, "B3")},
      {com(0, "B4").replace(kTamanhoAtual - 1, 1, "\x1A"), com(0, "B4")},
      {com(0, "B5").replace(kTamanhoAtual - 9, 1, "\r"), com(0, "B5")},
      {com(3, "B6").replace(60, 2, "\t\t"), com(0, "B6")},
      {com(0, "B7").replace(40, 3, "X Y"), com(0, "B7").replace(40, 3, "X Y")},
  };
  for (Caso& caso : casos) {
    PreparaLinha(caso.linha);
    EXPECT_EQ(caso.linha, caso.esperada);
  }
}

TEST(LayoutCarga, SeparaLinhas) {
  using Linhas = std::vector<std::string>;
  const struct {
    const char* nome;
    std::string conteudo;
    Linhas linhas;
  } casos[] = {
      {"cr lf", "A1\r\nB2\r\n", {"A1", "B2"}},
      {"so lf", "A1\nB2\n", {"A1", "B2"}},
      {"so cr", "A1\rB2\r", {"A1", "B2"}},
      {"ultima sem final", "A1\r\nB2", {"A1", "B2"}},
      {"misturados",
       "A1\r\n\r\nB2\n\rC3\rD4",
       {"A1", "", "B2", "", "C3", "D4"}},
      {"linha de brancos", " \r\nA1", {" ", "A1"}},
      {"vazio", "", {}},
      {"so finais de linha", "\r\n\n\r", {}},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(SeparaLinhas(caso.conteudo), caso.linhas) << caso.nome;
}

TEST(LayoutCarga, MaiusculasSoAscii) {
  // Only ASCII letters are upper-cased; the accented letter stays as it was.
  EXPECT_EQ(Maiusculas("al2009 joão"_cp), "AL2009 JOãO"_cp);
}

TEST(LayoutArquivo, OrdenaRenumera) {
  auto linha = [](const std::string& inicio, const std::string& pis) {
    // Each test line holds a start text at 1, the sequence "99999" at 17 and the PIS at 22.
    return Linha(40, {{1, inicio}, {17, "99999"}, {22, pis}});
  };
  std::string estab1 = "1" + kIdent;
  std::string estab2 = "2" + std::string(14, '0');
  std::vector<std::string> linhas = {
      linha("A", "ZZZ"),
      linha("B" + estab2, ""),
      linha("X" + estab1, "00000000001"),
      linha("C" + estab1, "00000000002"),
      linha("B" + estab1, ""),
      linha("C" + estab1, "00000000001"),
  };
  // A stays first and keeps its sequence; establishments come in identifier order, each as its B,
  // then C lines by PIS, then X lines, renumbered from 00002.
  OrdenaRenumera(linhas);
  std::vector<std::string> esperadas = {
      linha("A", "ZZZ"),
      Linha(40, {{1, "B" + estab1}, {17, "00002"}}),
      Linha(40, {{1, "C" + estab1}, {17, "00003"}, {22, "00000000001"}}),
      Linha(40, {{1, "C" + estab1}, {17, "00004"}, {22, "00000000002"}}),
      Linha(40, {{1, "X" + estab1}, {17, "00005"}, {22, "00000000001"}}),
      Linha(40, {{1, "B" + estab2}, {17, "00006"}}),
  };
  EXPECT_EQ(linhas, esperadas);
}

TEST(LayoutArquivo, NomesDosArquivos) {
  // The competence's year and month become "DVRA" + year + ".M" + month.
  EXPECT_EQ(NomeArquivoDovra("200912"), "DVRA2009.M12");
  EXPECT_EQ(NomeArquivoDovra("201001"), "DVRA2010.M01");
  // The first argument is zero-filled to two digits, followed by the year, with the month as the
  // extension.
  EXPECT_EQ(NomeArquivoAcerto(15, 12, 2009), "A152009.M12");
  EXPECT_EQ(NomeArquivoAcerto(5, 3, 2010), "A052010.M03");
}

}  // namespace
}  // namespace quv
