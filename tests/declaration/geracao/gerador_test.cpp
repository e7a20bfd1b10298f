/*
 * Tests GeraArquivo, which reads a month's establishments, stock totals, movements and corrections
 * from a temporary database and appends 240-character records to the fixture's vector, returning
 * whether a file was made, counts, a message and the establishment and PIS it stopped at. The
 * fixture helpers update the stock row left by InsereEstabelecimento and insert movement and
 * correction rows. Resumo reduces the output to letters and digits so a test can compare order and
 * grouping in one string. Tests cover which establishments are declared, the DOVRA and ACERTO
 * kinds, how corrections are attached, the closing and CBO checks, and refusals with
 * establishments left out.
 */
#include "declaration/geracao/gerador.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "data/sequencia.h"
#include "registers/cadastro_teste.h"

namespace quv {
namespace {

using teste::InsereEstabelecimento;

// The month appears in two forms: as stored in the tables (year then month) and as passed to
// GeraArquivo (month then year).
constexpr int kMes = 201103;
const std::string kMesAno = "032011";
const std::string kLoja = "11111111000111";
const std::string kFilial = "22222222000122";

class GeradorTeste : public ::testing::Test {
 protected:
  teste::BaseTemporaria base;
  // Declared after base, so it is bound after base is built; swapping the two members would bind
  // it to an unbuilt object.
  Banco& banco = base.banco();
  std::vector<std::string> linhas;

  void SetUp() override {
    // GerouArquivo starts at 0 so the first test can show that generating lines alone leaves it at
    // 0.
    banco.Executa(
        "UPDATE QuvD00 SET TpIdent = '1', Identificador = '33333333000133', "
        "RazaoSoc = 'DECLARANTE LTDA', GerouArquivo = 0");
  }

  // A stock row's totals and flags.
  void Estoque(const std::string& ident, std::int64_t adm, std::int64_t desl,
               const std::string& alteracao, const std::string& primeira = "2",
               int mes = kMes) {
    // Only updates the stock row for that establishment and month; if InsereEstabelecimento made
    // none, nothing changes.
    banco.Executa(
        "UPDATE QUVESTABESTQ SET TOTALADM = ?, TOTALDESL = ?, ALTERACAO = ?, "
        "PRIMEIRADECLA = ? WHERE IDENTIFICADOR = ? AND COMPETENCIA = ?",
        {adm, desl, alteracao, primeira, ident, std::int64_t{mes}});
  }

  void Movimento(const std::string& ident, const std::string& pis,
                 int mes = kMes, const std::string& cbo = "411005") {
    // The remuneration is stored as text with a decimal comma; the first test expects "1.500,00"
    // as "00150000" in the record.
    banco.Executa(
        "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
        "IDENTIFICADOR, PISPASEP, NOME, TIPOMOV, REMUNERACAO, Cbo2000) VALUES "
        "(?, ?, '1', ?, ?, 'JOSE', '10', '1.500,00', ?)",
        {ProximoNumReg(banco, "QUVMOVCAD"), std::int64_t{mes}, ident, pis,
         cbo});
  }

  void Acerto(const std::string& ident, const std::string& pis,
              const std::string& cbo = "411005") {
    // The correction belongs to 201012 but is declared in kMes through COMPTDECL; that is why
    // ExistemAcertos finds it under "201103" and the record holds update "2" followed by "122010".
    banco.Executa(
        "INSERT INTO QUVCADACERTO (NUMREG, COMPETENCIA, COMPTDECL, "
        "TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, NOME, TIPOMOV, "
        "ATUALIZACAO, Cbo2000) VALUES (?, 201012, ?, '1', ?, ?, 'ANA', '31', "
        "'2', ?)",
        {ProximoNumReg(banco, "QUVCADACERTO"), std::int64_t{kMes}, ident, pis,
         cbo});
  }

  ResultadoGeracao Gera(OpcoesGeracao opcoes) {
    return GeraArquivo(banco, kMesAno, opcoes, linhas);
  }

  // Each line's type, identifier's last digit and PIS's last digit after A,
  // e.g. "B1 C1a".
  std::string Resumo() const {
    std::string s;
    // Starts at 1 to skip record A; B records add two characters and the others three, so kLoja
    // with PIS ...2 gives "C12".
    for (std::size_t i = 1; i < linhas.size(); ++i) {
      const std::string& l = linhas[i];
      s += (i > 1 ? " " : "") + l.substr(0, 1) + l.substr(15, 1);
      if (l[0] != 'B') s += l.substr(31, 1);
    }
    return s;
  }
};

// kDovra takes every default option; kAcerto changes only the kind.
const OpcoesGeracao kDovra{};
const OpcoesGeracao kAcerto{TipoGeracao::Acerto};

TEST_F(GeradorTeste, DeclaraOsEstabelecimentosComFatosDoMes) {
  InsereEstabelecimento(banco, "1", kLoja, kMes, 5);
  InsereEstabelecimento(banco, "1", kFilial, kMes, 5);
  InsereEstabelecimento(banco, "1", "44444444000144", kMes, 5);
  InsereEstabelecimento(banco, "1", "55555555000155", kMes, 5);
  // This establishment has no facts of its own and does not appear in the expected summary.
  InsereEstabelecimento(banco, "1", "66666666000166", kMes, -1);
  Estoque(kLoja, 2, 0, "1");
  Movimento(kLoja, "00000000002");
  Movimento(kLoja, "00000000001");
  Movimento(kLoja, "00000000003", 201104);  // next month's
  Movimento(kFilial, "00000000009");        // only a row without totals
  Estoque("44444444000144", 0, 0, "1", "1");
  Estoque("55555555000155", 0, 0, "2");

  ResultadoGeracao r = Gera(kDovra);
  ASSERT_TRUE(r.gerado) << r.mensagem;
  // kLoja's movements come out ordered by PIS although inserted as 2 then 1; the 201104 movement
  // and kFilial's lone movement are left out, while 4 and 5 are declared on their stock flags
  // alone.
  EXPECT_EQ(Resumo(), "B1 C11 C12 B4 B5");
  EXPECT_EQ(r.estabelecimentos, 3);
  EXPECT_EQ(r.movimentos, 2);
  ASSERT_EQ(linhas[0].size(), 240u);
  EXPECT_EQ(linhas[0].substr(0, 21),
            "AL2009   03201110000"
            "1");
  // Record A repeats the counts: 3 establishments and 2 movements.
  EXPECT_EQ(linhas[0].substr(138, 10), "0000300002");
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    EXPECT_EQ(linhas[i].size(), 240u);
    std::string numero = std::to_string(i + 1);
    // Each record's sequence is its 1-based position, zero-padded to five: the first line gives
    // "00001".
    EXPECT_EQ(linhas[i].substr(16, 5),
              std::string(5 - numero.size(), '0') + numero)
        << i;
  }
  EXPECT_EQ(linhas[2].substr(47, 8), "00150000");  // "1.500,00" in centavos
  Comando gerou(banco, "SELECT GerouArquivo FROM QuvD00");
  ASSERT_TRUE(gerou.Proxima());
  EXPECT_EQ(gerou.Inteiro(0), 0);  // only the generate command marks it
}

TEST_F(GeradorTeste, NadaADeclarar) {
  InsereEstabelecimento(banco, "1", kLoja, kMes, 5);
  // An establishment with neither facts nor corrections yields no file of either kind.
  for (const auto& opcoes : {kDovra, kAcerto}) {
    ResultadoGeracao r = Gera(opcoes);
    EXPECT_FALSE(r.gerado);
    EXPECT_EQ(r.mensagem, "Nenhum Registro encontrado.");
  }
}

// A changed establishment alone is a DOVRA matter: without corrections the
// ACERTO file has nothing to hold.
TEST_F(GeradorTeste, AcertoSemCorrecoesIgnoraEstabelecimentoAlterado) {
  InsereEstabelecimento(banco, "1", kLoja, kMes, 5, "2");
  ResultadoGeracao r = Gera(kAcerto);
  EXPECT_FALSE(r.gerado);
  EXPECT_EQ(r.mensagem, "Nenhum Registro encontrado.");
  // The refused run still leaves a single line in the vector.
  EXPECT_EQ(linhas.size(), 1u);
  ASSERT_TRUE(Gera(kDovra).gerado);
  EXPECT_EQ(Resumo(), "B1");
}

TEST_F(GeradorTeste, EncerramentoConfereOUltimoDia) {
  struct Caso {
    std::int64_t desligamentos;  // of 2 employees
    bool verifica;
    bool gerado;
  };
  // Each case uses its own database and 2 employees: only a checked closing with no dismissals is
  // refused.
  const Caso casos[] = {{2, true, true}, {0, true, false}, {0, false, true}};
  for (const Caso& caso : casos) {
    teste::BaseTemporaria outra;
    Banco& b = outra.banco();
    InsereEstabelecimento(b, "1", kLoja, kMes, 2, "3");
    b.Executa("UPDATE QUVESTABESTQ SET TOTALDESL = ?", {caso.desligamentos});
    // The reports' options do not check the closing.
    OpcoesGeracao opcoes =
        caso.verifica ? OpcoesGeracao{} : OpcoesRelatorio(TipoGeracao::Dovra);
    ResultadoGeracao r = GeraArquivo(b, kMesAno, opcoes, linhas);
    EXPECT_EQ(r.gerado, caso.gerado) << caso.desligamentos << caso.verifica;
    if (!caso.gerado) {
      EXPECT_EQ(r.mensagem,
                "O estabelecimento\rPADARIA BOM PAO\rCNPJ: "
                "11.111.111/0001-11\rpossui o último dia diferente de "_cp
                "zero.\rEncerramento de Atividades não permitido.\rA "_cp
                "geração do arquivo será CANCELADA."_cp);
    }
  }
}

TEST_F(GeradorTeste, MesSoComAcertos) {
  InsereEstabelecimento(banco, "1", kLoja, kMes, 5, "2");
  Acerto(kLoja, "00000000001");
  // Corrections are found by the month they are declared in, not the month they correct.
  EXPECT_TRUE(ExistemAcertos(banco, "201103"));
  EXPECT_FALSE(ExistemAcertos(banco, "201104"));
  struct Caso {
    AcertosDovra acertos;
    bool gerado;
    std::string resumo;
  };
  // With only corrections, AnexaConfirmado refuses, NaoAnexa declares the establishment alone and
  // Anexa also appends its X record.
  const Caso casos[] = {{AcertosDovra::AnexaConfirmado, false, ""},
                        {AcertosDovra::NaoAnexa, true, "B1"},
                        {AcertosDovra::Anexa, true, "B1 X11"}};
  for (const Caso& caso : casos) {
    OpcoesGeracao opcoes;
    opcoes.acertos = caso.acertos;
    ResultadoGeracao r = Gera(opcoes);
    EXPECT_EQ(r.gerado, caso.gerado);
    if (caso.gerado) {
      EXPECT_EQ(Resumo(), caso.resumo);
    } else {
      EXPECT_EQ(r.mensagem,
                "Só foi encontrada movimentação de ACERTO.\rÉ necessário "_cp
                "que seja gerado um arquivo de ACERTO e não DOVRA.\rGeração "_cp
                "do Arquivo CANCELADA.");
    }
  }
}

TEST_F(GeradorTeste, AcertosIntercaladosDeDoisEstabelecimentos) {
  InsereEstabelecimento(banco, "1", kFilial, kMes, 5);
  InsereEstabelecimento(banco, "1", kLoja, kMes, 5);
  InsereEstabelecimento(banco, "1", "55555555000155", kMes, 5, "2");
  Acerto(kLoja, "00000000003");
  Acerto(kFilial, "00000000002");
  Acerto(kLoja, "00000000001");
  Acerto(kFilial, "00000000001");
  ResultadoGeracao r = Gera(kAcerto);
  ASSERT_TRUE(r.gerado) << r.mensagem;
  // Corrections inserted interleaved come out grouped under their establishment by identifier,
  // with X records ordered by PIS, and the changed establishment 5 last.
  EXPECT_EQ(Resumo(), "B1 X11 X13 B2 X21 X22 B5");
  EXPECT_EQ(linhas[2].substr(121, 7), "2122010");
  // In a DOVRA file the establishments without facts of their own are
  // declared for their corrections.
  Movimento(kLoja, "00000000007");
  Estoque(kLoja, 1, 0, "1");
  OpcoesGeracao opcoes;
  opcoes.acertos = AcertosDovra::AnexaConfirmado;
  r = Gera(opcoes);
  ASSERT_TRUE(r.gerado) << r.mensagem;
  // In DOVRA, kLoja's own C record precedes its corrections.
  EXPECT_EQ(Resumo(), "B1 C17 X11 X13 B2 X21 X22 B5");
}

TEST_F(GeradorTeste, AcertosDeEstabelecimentoSemEstoqueRecusam) {
  InsereEstabelecimento(banco, "1", kLoja, kMes, 5, "2");
  InsereEstabelecimento(banco, "1", kFilial, kMes, -1);
  Acerto(kFilial, "00000000001");
  for (const auto& opcoes : {kDovra, kAcerto}) {
    ResultadoGeracao r = Gera(opcoes);
    EXPECT_FALSE(r.gerado);
    EXPECT_NE(r.mensagem.find("CNPJ: 22.222.222/0001-22"), std::string::npos)
        << r.mensagem;
  }
  // With stock missing the message names the stock table; once the registration row is also gone,
  // the registration table is named instead.
  EXPECT_EQ(Gera(kAcerto).mensagem,
            "Problemas no acesso a tabela: QUVESTABESTOQ.\rContate o "
            "Administrador\rCNPJ: 22.222.222/0001-22");
  banco.Executa("DELETE FROM QUVESTABCAD WHERE IDENTIFICADOR = ?", {kFilial});
  EXPECT_EQ(Gera(kAcerto).mensagem,
            "Problemas no acesso a tabela: QUVESTABCAD.\rContate o "
            "Administrador\rCNPJ: 22.222.222/0001-22");
}

TEST_F(GeradorTeste, GuardaDoCBO) {
  struct Caso {
    std::string cbo;
    bool exige;
    bool gerado;
  };
  // An empty CBO is refused only when exigeCBO is set, while a CBO of zeros is refused either way.
  const Caso casos[] = {{"", true, false},
                        {"000000", false, false},
                        {"", false, true},
                        {"411005", true, true}};
  for (const Caso& caso : casos) {
    teste::BaseTemporaria outra;
    Banco& b = outra.banco();
    InsereEstabelecimento(b, "1", kLoja, kMes, 5);
    b.Executa("UPDATE QUVESTABESTQ SET TOTALADM = 1");
    b.Executa(
        "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
        "IDENTIFICADOR, PISPASEP, Cbo2000) VALUES (1, ?, '1', ?, '1', ?)",
        {std::int64_t{kMes}, kLoja, caso.cbo});
    OpcoesGeracao opcoes;
    opcoes.exigeCBO = caso.exige;
    ResultadoGeracao r = GeraArquivo(b, kMesAno, opcoes, linhas);
    EXPECT_EQ(r.gerado, caso.gerado) << caso.cbo << caso.exige;
    if (!caso.gerado) {
      EXPECT_NE(r.mensagem.find("CBO"), std::string::npos);
    }
  }
}

// A refusal names the establishment (and the movement) it stopped at;
// leaving those out, the rest is generated.
TEST_F(GeradorTeste, RecusaNomeiaOEstabelecimentoDeixadoDeFora) {
  InsereEstabelecimento(banco, "1", kLoja, kMes, 5);
  InsereEstabelecimento(banco, "1", kFilial, kMes, 2, "3");
  Estoque(kLoja, 2, 0, "1");
  Movimento(kLoja, "00000000001");
  Movimento(kLoja, "00000000002", kMes, "");
  OpcoesGeracao opcoes;
  ResultadoGeracao r = Gera(opcoes);
  ASSERT_FALSE(r.gerado);
  // The first refusal stops at kLoja's movement without CBO; leaving kLoja out reaches kFilial's
  // closing, which names no PIS.
  EXPECT_EQ(r.recusado, (ChaveEstabelecimento{"1", kLoja}));
  EXPECT_EQ(r.pisRecusado, "00000000002");

  opcoes.deixados.insert({"1", kLoja});
  r = Gera(opcoes);
  ASSERT_FALSE(r.gerado);
  EXPECT_EQ(r.recusado, (ChaveEstabelecimento{"1", kFilial}));
  EXPECT_EQ(r.pisRecusado, "");

  opcoes.deixados.insert({"1", kFilial});
  r = Gera(opcoes);
  // With every establishment left out nothing remains, so the result is empty and no establishment
  // is named.
  EXPECT_TRUE(r.vazio);
  EXPECT_FALSE(r.recusado);
}

TEST_F(GeradorTeste, ValorMaiorQueOCampoRecusa) {
  // 100000 needs six digits while the first-day field holds five, so generation stops with the
  // message naming the field.
  InsereEstabelecimento(banco, "1", kLoja, kMes, 100000, "2");
  ResultadoGeracao r = Gera(kDovra);
  EXPECT_FALSE(r.gerado);
  EXPECT_EQ(r.mensagem,
            "O estabelecimento CNPJ: 11.111.111/0001-11 possui o campo Total "
            "de Empregados no 1º Dia com mais de 5 caracteres.\rCorrija o "_cp
            "cadastro e gere o arquivo novamente.\rA geração do arquivo "_cp
            "será CANCELADA."_cp);
}

}  // namespace
}  // namespace quv
