/*
 * Tests that turn spreadsheet column titles into movement fields, check a whole header, and
 * convert cells to and from the text each field stores. Title mapping depends on the TipoCadastro,
 * and a header is judged as a list of mapped columns. Cell conversion normalises dates, money,
 * codes and identifiers one way and renders them back the other. Establishment and competência
 * cells get their own parsers.
 */
#include "registers/colunas_planilha.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "registers/valores_planilha.h"

namespace quv {
namespace {

using C = CampoMov;
using D = DestinoColuna;

// Matching ignores accents, case and outer spaces, and the same title can map differently by
// register type. "Competência" is a destination for Movimento but a field for Acerto.
// "Atualização" is known only for Acerto. Unknown or empty titles give a default ColunaMapeada.
TEST(ColunasPlanilha, TituloCasaComOCampoSemAcentoCaixaOuEspacos) {
  struct Caso {
    TipoCadastro tipo;
    const char* titulo;
    ColunaMapeada coluna;
  };
  const Caso casos[] = {
      {TipoCadastro::Movimento, "PIS", {D::Campo, C::medPISPASEP}},
      {TipoCadastro::Movimento, "pis/pasep", {D::Campo, C::medPISPASEP}},
      {TipoCadastro::Movimento, " NIS ", {D::Campo, C::medPISPASEP}},
      {TipoCadastro::Movimento, "Admissão"_cp, {D::Campo, C::medAdmissao}},
      {TipoCadastro::Movimento, "DATA DE ADMISSAO", {D::Campo, C::medAdmissao}},
      {TipoCadastro::Movimento,
       "data_de_admissão"_cp,
       {D::Campo, C::medAdmissao}},
      {TipoCadastro::Movimento, "Raça/Cor"_cp, {D::Campo, C::medRacaCor}},
      {TipoCadastro::Movimento, "CNPJ/CEI", {D::Estabelecimento}},
      {TipoCadastro::Movimento, "Competência"_cp, {D::Competencia}},
      {TipoCadastro::Acerto, "Competência"_cp, {D::Campo, C::medCompetencia}},
      {TipoCadastro::Acerto, "Atualizacao", {D::Campo, C::rgAtualizacao}},
      {TipoCadastro::Movimento, "Atualização"_cp, {}},
      {TipoCadastro::Movimento, "Observações"_cp, {}},
      {TipoCadastro::Movimento, "", {}},
  };
  // The title is streamed so a failing case names itself.
  for (const auto& caso : casos)
    EXPECT_EQ(ColunaDoTitulo(caso.tipo, caso.titulo), caso.coluna)
        << caso.titulo;
}

// "NIS" names the same field as "PIS"; the first column keeps it and the repeat gets the empty
// mapping.
TEST(ColunasPlanilha, CabecalhoRepetidoFicaSemCampoNaSegundaVez) {
  auto colunas =
      MapeiaCabecalho(TipoCadastro::Movimento, {"PIS", "Nome", "NIS"});
  EXPECT_EQ(colunas[0], (ColunaMapeada{D::Campo, C::medPISPASEP}));
  EXPECT_EQ(colunas[2], ColunaMapeada{});
}

// With every required column present the check passes when the last argument is true. With false,
// the same list is reported as missing "Estabelecimento".
TEST(ColunasPlanilha, ConfereColunasObrigatorias) {
  std::vector<ColunaMapeada> todas;
  for (const auto& conhecida : ColunasConhecidas(TipoCadastro::Movimento))
    if (conhecida.obrigatoria) todas.push_back(conhecida.coluna);
  EXPECT_EQ(ConfereColunas(TipoCadastro::Movimento, todas, true), "");
  EXPECT_NE(ConfereColunas(TipoCadastro::Movimento, todas, false)
                .find("\"Estabelecimento\""),
            std::string::npos);
  auto semNome = todas;
  // Dropping one required column gives an exact message naming just that column.
  std::erase(semNome, ColunaMapeada{D::Campo, C::edNome});
  EXPECT_EQ(ConfereColunas(TipoCadastro::Movimento, semNome, true),
            "Faltam colunas obrigatórias: \"Nome\"."_cp);
  // A header whose columns all map to nothing is reported as having no column.
  EXPECT_NE(ConfereColunas(TipoCadastro::Movimento, {{}, {}}, true)
                .find("Nenhuma coluna"),
            std::string::npos);
  // One field mapped twice is reported as appearing more than once.
  auto dupla = todas;
  dupla.push_back({D::Campo, C::edNome});
  EXPECT_NE(ConfereColunas(TipoCadastro::Movimento, dupla, true)
                .find("mais de uma vez"),
            std::string::npos);
}

// Dates in any of these layouts become ddmmyyyy, and "R$ 1500.00" becomes "1500,00". Words for
// sex, yes/no and update become codes, and an unknown word gives nullopt. A ten-digit PIS gains a
// leading zero, while a formatted PIS is kept as typed. Instrução is padded to two digits,
// competência "02/2010" becomes "022010", and names are trimmed.
TEST(ValoresPlanilha, CelulaViraOTextoDigitado) {
  struct Caso {
    CampoMov campo;
    const char* celula;
    std::optional<std::string> texto;
  };
  const Caso casos[] = {
      {C::medAdmissao, "01/03/2010", "01032010"},
      {C::medAdmissao, "1/3/2010", "01032010"},
      {C::medAdmissao, "2010-03-01", "01032010"},
      {C::medAdmissao, "01/03/2010 00:00:00", "01032010"},
      {C::medAdmissao, "01032010", "01032010"},
      {C::edSalario, "1.500,00", "1.500,00"},
      {C::edSalario, "R$ 1500.00", "1500,00"},
      {C::rgSexo, "Feminino", "2"},
      {C::rgSexo, "m", "1"},
      {C::rgSexo, "X", std::nullopt},
      {C::rgDeficiencia, "Não"_cp, "2"},
      {C::rgAprendiz, "S", "1"},
      {C::rgAtualizacao, "Exclusão"_cp, "1"},
      {C::medPISPASEP, "1234567890", "01234567890"},
      {C::medPISPASEP, "120.45678.90-1", "120.45678.90-1"},
      {C::medInstrucao, "7", "07"},
      {C::medCompetencia, "02/2010", "022010"},
      {C::edNome, "  Ana  ", "Ana"},
      {C::medCPF, "", ""},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TextoDaCelula(caso.campo, caso.celula), caso.texto)
        << NomeCampo(caso.campo) << " " << caso.celula;
}

// Each stored text survives a round trip, e.g. "15061980" becomes cell "15/06/1980", which
// converts back to "15061980".
TEST(ValoresPlanilha, CampoGravadoViraCelulaQueVoltaAoMesmoTexto) {
  struct Caso {
    CampoMov campo;
    const char* texto;
    const char* celula;
  };
  const Caso casos[] = {
      {C::medNascimento, "15061980", "15/06/1980"},
      {C::rgSexo, "2", "Feminino"},
      {C::rgAprendiz, "2", "Não"_cp},
      {C::rgAtualizacao, "2", "Inclusão"_cp},
      {C::medCompetencia, "022010", "02/2010"},
      {C::edSalario, "1.500,00", "1.500,00"},
      {C::medPISPASEP, "01234567890", "01234567890"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(CelulaDoCampo(caso.campo, caso.texto), caso.celula);
    EXPECT_EQ(TextoDaCelula(caso.campo, caso.celula), caso.texto);
  }
}

// Fourteen digits read as type "1" and twelve as type "2", with or without a "tipo:" prefix and
// with punctuation stripped. Other lengths, prefix 3 and letters are refused, and the outputs are
// checked only when the cell is accepted.
TEST(ValoresPlanilha, EstabelecimentoECompetencia) {
  struct Caso {
    const char* celula;
    bool aceito;
    const char* tipo;
    const char* identificador;
  };
  const Caso casos[] = {
      {"11.222.333/0001-81", true, "1", "11222333000181"},
      {"1:11222333000181", true, "1", "11222333000181"},
      {"123456789012", true, "2", "123456789012"},
      {"2:12.345.67890/12", true, "2", "123456789012"},
      {"12345", false, "", ""},
      {"3:12345", false, "", ""},
      {"CNPJ 1", false, "", ""},
  };
  for (const auto& caso : casos) {
    std::string tipo, identificador;
    EXPECT_EQ(EstabelecimentoDaCelula(caso.celula, tipo, identificador),
              caso.aceito)
        << caso.celula;
    if (caso.aceito) {
      EXPECT_EQ(tipo, caso.tipo);
      EXPECT_EQ(identificador, caso.identificador);
    }
  }
  // The written cell carries the type prefix and drops the leading zeros of the stored identifier.
  EXPECT_EQ(CelulaDoEstabelecimento("2", "00123456789012"), "2:123456789012");
  // Competência reads mm/yyyy, mmyyyy or yyyy-mm as the integer yyyymm; month 13 or a month name
  // gives nullopt.
  EXPECT_EQ(CompetenciaDaCelula("03/2010"), 201003);
  EXPECT_EQ(CompetenciaDaCelula("032010"), 201003);
  EXPECT_EQ(CompetenciaDaCelula("2010-03"), 201003);
  EXPECT_EQ(CompetenciaDaCelula("13/2010"), std::nullopt);
  EXPECT_EQ(CompetenciaDaCelula("março"_cp), std::nullopt);
}

}  // namespace
}  // namespace quv
