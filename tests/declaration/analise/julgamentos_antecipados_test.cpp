/*
 * Tests JulgamentosAntecipados, which judges a file's movement lines ahead of the analysis on its
 * own thread and returns each judgement by line index. Every line is compared against
 * JulgaMovimento run on that line alone, after the same padding and upper-casing. This is done for
 * both settings of the second-line flag and both file kinds. LinhasVariadas supplies movements,
 * valid and faulty, interleaved with lines that are not judged.
 */
#include "declaration/analise/julgamentos_antecipados.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/relogio.h"
#include "base/texto.h"
#include "declaration/arquivo_teste.h"
#include "rules/crc16.h"
#include "rules/referencias_teste.h"

namespace quv {
namespace {

// A file of several blocks: movements of record C and X, in either case,
// with replaced PIS/PASEP, deactivated occupations, wrong check digits and
// short lines, among records B and lines of no known type.
std::vector<std::string> LinhasVariadas() {
  teste::ArquivoTeste arquivo;
  arquivo.movimentos[0].clear();
  // n alternates admissions and dismissals, and each PIS gets a computed check digit. Multiples of
  // 7 then get a blank mask, of 11 the CBO "9999", of 13 a flipped last character and of 17 type
  // X, so n = 0 takes all four.
  for (int n = 0; n < 1500; ++n) {
    RegistroMovimento m =
        n % 2 == 0 ? teste::AdmissaoTeste() : teste::DesligamentoTeste();
    m.pisPasep = teste::PisComDigito("12" + NumeroComZeros(n, 8));
    if (n % 7 == 0) m.pisPasep = "   .   -   ";
    if (n % 11 == 0) m.cbo = "9999";
    if (n % 13 == 0) m.pisPasep.back() = m.pisPasep.back() == '0' ? '1' : '0';
    if (n % 17 == 0) m.tipoRegistro = "X";
    arquivo.movimentos[0].push_back(m);
  }
  std::vector<std::string> linhas = arquivo.Linhas();
  // Starting at index 2 leaves the first two lines untouched. OR 0x20 lowers an ASCII capital and
  // resize(100) shortens the line. The B and 9 overwrites take lines out of the movement types.
  for (std::size_t i = 2; i < linhas.size(); ++i) {
    if (i % 19 == 0) linhas[i][0] = static_cast<char>(linhas[i][0] | 0x20);
    if (i % 23 == 0) linhas[i].resize(100);
    if (i % 97 == 0) linhas[i][0] = 'B';
    if (i % 101 == 0) linhas[i][0] = '9';
  }
  return linhas;
}

// Each line's judgement, taken in order as the analysis takes them, is the
// one the line gets judged alone in place, whoever judged its block.
void ConfereCadaLinha(bool segundaLinha, bool arquivoAcerto) {
  // Fixing today's date keeps the judgements independent of when the test runs.
  DefineHoje(Data{15, 4, 2011});
  const Referencias refs = ReferenciasDeTeste();
  const std::vector<std::string> textos = LinhasVariadas();
  const LinhasArquivo linhas(textos);
  const BaseJulgamento base{refs,     kTamanhoAtual, LeValoresDoMes("545,00"),
                            "032011", "201103",      "201103"};
  // The object is built before the loop, so the Julgado calls below come in line order, as the
  // analysis makes them.
  JulgamentosAntecipados julgamentos(linhas, 1, arquivoAcerto, base,
                                     segundaLinha);
  int julgados = 0;
  for (std::size_t i = 1; i < textos.size(); ++i) {
    SCOPED_TRACE(i);
    std::string sozinha = textos[i];
    // Padding with spaces to kTamanhoAtual and upper-casing give the form a judged line has. Lines
    // cut to 100 characters or with a lowered first letter therefore come back marked alterada.
    sozinha.resize(kTamanhoAtual, ' ');
    MaiusculasNoLugar(sozinha);
    const char tipo = sozinha[0];
    // In an ACERTO file only X lines are movements; otherwise C lines are movements as well.
    const bool movimento = tipo == 'X' || (tipo == 'C' && !arquivoAcerto);
    if (i + 1 < textos.size()) {
      // The type of the following line must already be known, and it must match TipoDaLinha on
      // that line's raw text.
      EXPECT_EQ(julgamentos.TipoDaLinha(i + 1), TipoDaLinha(textos[i + 1]));
    }
    const std::optional<MovimentoJulgado> julgado = julgamentos.Julgado(i);
    // ASSERT ends this combination at the first mismatch, since the lines below dereference the
    // judgement.
    ASSERT_EQ(julgado.has_value(), movimento);
    if (!movimento) continue;
    ++julgados;
    JulgamentoMovimento esperado;
    JulgaMovimento(sozinha, i, base, esperado);
    const JulgamentoMovimento& j = *julgado->julgamento;
    EXPECT_EQ(std::string(julgado->linha.data(), julgado->linha.size()),
              sozinha);
    EXPECT_EQ(julgado->alterada, sozinha != textos[i]);
    // The CRC covers the normalized line and starts from 0.
    EXPECT_EQ(julgado->crc, AtualizaCRC16(sozinha.data(), sozinha.size(), 0));
    ASSERT_EQ(j.ocorrencias.size(), esperado.ocorrencias.size());
    for (std::size_t k = 0; k < j.ocorrencias.size(); ++k) {
      EXPECT_EQ(j.ocorrencias[k].codigo, esperado.ocorrencias[k].codigo);
      EXPECT_EQ(j.ocorrencias[k].conteudo, esperado.ocorrencias[k].conteudo);
      EXPECT_EQ(std::string(j.PisDoErro(k)),
                std::string(esperado.PisDoErro(k)));
    }
    ASSERT_EQ(j.avisos.size(), esperado.avisos.size());
    for (std::size_t k = 0; k < j.avisos.size(); ++k)
      EXPECT_EQ(j.avisos[k].categoria, esperado.avisos[k].categoria);
    EXPECT_EQ(j.codigoTipoIdentificacao, esperado.codigoTipoIdentificacao);
    EXPECT_EQ(std::string(j.PisDoErro(std::nullopt)),
              std::string(esperado.PisDoErro(std::nullopt)));
    EXPECT_EQ(j.contagem, esperado.contagem);
    EXPECT_EQ(j.pisZerados, esperado.pisZerados);
    EXPECT_EQ(j.chaveBalanco, esperado.chaveBalanco);
  }
  // About 89 of the 1500 movements are X, minus the few whose line was overwritten, so an ACERTO
  // file must judge over 50. Otherwise nearly all 1500 count, so the threshold is over 1000.
  EXPECT_GT(julgados, arquivoAcerto ? 50 : 1000);
}

TEST(JulgamentosAntecipados, CadaLinhaComoJulgadaSozinha) {
  for (bool segundaLinha : {true, false})
    for (bool acerto : {false, true}) {
      SCOPED_TRACE(std::string(segundaLinha ? "com" : "sem") +
                   " segunda linha, " + (acerto ? "ACERTO" : "DOVRA"));
      ConfereCadaLinha(segundaLinha, acerto);
    }
}

TEST(JulgamentosAntecipados, AnaliseInterrompidaParaALinha) {
  // An analysis stopped at its first lines leaves the thread judging
  // ahead: destroying it stops the thread, and the file's lines stay as
  // they were read.
  DefineHoje(Data{15, 4, 2011});
  const Referencias refs = ReferenciasDeTeste();
  const std::vector<std::string> textos = LinhasVariadas();
  const LinhasArquivo linhas(textos);
  {
    JulgamentosAntecipados julgamentos(
        linhas, 1, false,
        {refs, kTamanhoAtual, LeValoresDoMes("545,00"), "032011", "201103",
         "201103"},
        true);
    ASSERT_FALSE(julgamentos.Julgado(1).has_value());
    ASSERT_TRUE(julgamentos.Julgado(2).has_value());
  }
  // Judging leaves the stored texts unchanged, neither padded nor upper-cased.
  EXPECT_EQ(linhas.Textos(), textos);
}

}  // namespace
}  // namespace quv
