/*
 * Tests drive the parameters window model through the JanelaParametros fixture. The fixture fixes
 * "today", loads the system parameters from a temporary base and builds a ModeloParametros over
 * them. Every message, question and focus change goes into a test interaction. Helpers fill every
 * field with accepted text, check one field and return its message, and run the close action. The
 * tests cover when a field is checked on leaving, how each field is normalized or refused, what
 * saving writes to the declarant and establishment tables, and the questions asked before a month
 * change or on closing.
 */
#include "params/ModeloParametros.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "data/declarante.h"
#include "interacao_teste.h"
#include "rules/mensagens.h"
#include "rules/salario.h"

namespace quv {
namespace {

using C = CampoParametros;

// A 14-digit identifier the model accepts under type "1". Changing its last digit makes the check
// refuse it with a message starting "024", and under type "2" it does not fit the 12-digit mask.
const char kCNPJ[] = "11222333000181";
// The exact message for postal code "10000100", which fits the mask but is refused by the check.
const char kCEPInexistente[] = "036 - CEP inexistente";

// The parameters window on 05/03/2010 (month in force 02/2010).
class JanelaParametros : public ::testing::Test {
 protected:
  JanelaParametros() {
    // The date is fixed before loading the parameters, so the month in force (02/2010) follows
    // from it. Tests that need another day call DefineHoje again before Abre.
    DefineHoje(Data{5, 3, 2010});
    parametros = CarregaParametros(base.banco());
  }
  // Clears the fixed date so it does not carry into the next test.
  ~JanelaParametros() override { DefineHoje(std::nullopt); }

  ModeloParametros& Abre() {
    // The parameters are reloaded on each opening, so a save or a direct SQL change made earlier
    // reaches the new model.
    parametros = CarregaParametros(base.banco());
    // Replacing modelo destroys the previous model, so a reference returned by an earlier Abre
    // must not be used after this. Tests change configuracao after opening and read parametros
    // after saving, and expect the model to see and update these same fixture members.
    modelo = std::make_unique<ModeloParametros>(
        base.banco(), base.dados().referencias(), configuracao, parametros,
        interacao);
    return *modelo;
  }

  // Every field with an accepted value.
  ModeloParametros& AbrePreenchida() {
    ModeloParametros& m = Abre();
    // The ramal and CPF are left empty because they are optional. The UF and e-mail are given in
    // mixed case to show they are accepted before normalization.
    const std::pair<C, const char*> valores[] = {
        {C::medcompetencia, "02/2010"},
        {C::edsalariominimo, "510"},
        {C::medidentificador, kCNPJ},
        {C::edrazaosocial, "Papelaria Silva"},
        {C::edendereco, "Rua A, 100"},
        {C::medcep, "01001-000"},
        {C::meduf, "sp"},
        {C::medDDD, "11"},
        {C::medtelefone, "3333-4444"},
        {C::medramal, ""},
        {C::medCPF, ""},
        {C::edcontato, "Maria Silva"},
        {C::edemail, "Maria@Empresa.com.br"},
    };
    // Define answers whether the mask took the text. NomeCampo names the field whose text was
    // refused.
    for (const auto& [campo, texto] : valores)
      EXPECT_TRUE(m.Define(campo, texto)) << NomeCampo(campo);
    return m;
  }

  // Checks one field's text and answers the message shown ("" when none).
  std::string Critica(C campo, const std::string& texto) {
    // Clears earlier records, so only this check's messages and focus changes are compared.
    interacao.Limpa();
    EXPECT_TRUE(modelo->Define(campo, texto)) << texto;
    bool aceito = teste::Mostra(modelo->Critica(campo), interacao);
    // The shown result and the interaction must agree: the text is accepted exactly when no
    // message was shown.
    EXPECT_EQ(aceito, interacao.mensagens.empty()) << texto;
    if (aceito) return {};
    // A refusal must move the focus to the checked field and to no other.
    EXPECT_EQ(interacao.focos, std::vector<std::string>{NomeCampo(campo)});
    return interacao.mensagens.back();
  }

  // "&Fechar", its save's refusal shown as the window shows it.
  Fechamento Fecha(ModeloParametros& m) {
    // The close action reports a refused save through this Aceite. Showing it puts its message
    // into interacao, which the close tests read.
    Aceite gravacao;
    Fechamento fechamento = m.Fecha(gravacao);
    teste::Mostra(gravacao, interacao);
    return fechamento;
  }

  // The temporary base that each Abre reads from and each save writes to.
  teste::BaseTemporaria base;
  Configuracao configuracao;
  ParametrosSistema parametros;
  // Records messages, questions, focus changes and the queued answers (respostas) that questions
  // consume.
  teste::InteracaoTeste interacao;
  std::unique_ptr<ModeloParametros> modelo;
};

TEST_F(JanelaParametros, CampoCriticadoSoAoSairParaAFrente) {
  ModeloParametros& m = AbrePreenchida();
  // "10000100" fits the postal code mask, so Define takes it. The refusal only appears when the
  // field is checked.
  m.Define(C::medcep, "10000100");
  // Leaving toward an earlier field, the Fechar or Ajuda buttons or outside the window does not
  // check the field.
  for (const char* destino :
       {"edendereco", "medcompetencia", kBtnFechar, kBtnAjuda, "fora"})
    EXPECT_TRUE(teste::Mostra(m.Sai(C::medcep, destino), interacao)) << destino;
  EXPECT_TRUE(interacao.mensagens.empty());

  // Leaving toward a later field or toward Gravar checks the field, refuses it and returns the
  // focus to medcep.
  for (const char* destino : {"meduf", "edemail", kBtnGravar}) {
    interacao.Limpa();
    EXPECT_FALSE(teste::Mostra(m.Sai(C::medcep, destino), interacao))
        << destino;
    EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kCEPInexistente});
    EXPECT_EQ(interacao.focos, std::vector<std::string>{"medcep"});
  }
  interacao.Limpa();
  // Leaving an accepted salary rewrites it in display form: "510" becomes "510,00".
  EXPECT_TRUE(teste::Mostra(m.Sai(C::edsalariominimo, kRdbCGC), interacao));
  EXPECT_EQ(m.Texto(C::edsalariominimo), "510,00");
}

TEST_F(JanelaParametros, Competencia) {
  Abre();
  const std::string kPosterior =
      "Competência ainda não pode ser cadastrada."_cp;
  struct Caso {
    const char* texto;
    std::string mensagem;
    const char* campoDepois;
  } casos[] = {
      {"02/2010", "", "022010"},
      {"2/2010", "", "022010"},
      {"12/1993", "", "121993"},
      {"13/2009", "Mês Inválido."_cp, "132009"},
      {"00/2010", "Mês Inválido."_cp, "002010"},
      {"12/1992", "A Competência não pode ser menor que 1993."_cp, "121992"},
      {"03/2010", kPosterior, ""},
      {"", "010 - Competência não informada ou zerada"_cp, ""},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(Critica(C::medcompetencia, caso.texto), caso.mensagem)
        << caso.texto;
    EXPECT_EQ(modelo->Texto(C::medcompetencia), caso.campoDepois) << caso.texto;
  }
}

TEST_F(JanelaParametros, CompetenciaPosteriorVoltaAQueAJanelaAbriu) {
  // The stored month 01/2010 becomes the value the window opens with and the value a refused later
  // month falls back to.
  base.banco().Executa("UPDATE QuvD00 SET Competencia = 201001");
  Abre();
  EXPECT_EQ(modelo->Texto(C::medcompetencia), "012010");
  EXPECT_NE(Critica(C::medcompetencia, "04/2010"), "");
  EXPECT_EQ(modelo->Texto(C::medcompetencia), "012010");
}

TEST_F(JanelaParametros, SemAnuncioAceitaACompetenciaDeHoje) {
  // With no new-version date configured, the month of today (12/2026) is accepted even though the
  // stored month is 11/2026.
  DefineHoje(Data{13, 12, 2026});
  base.banco().Executa("UPDATE QuvD00 SET Competencia = 202611");
  Abre();
  EXPECT_EQ(Critica(C::medcompetencia, "12/2026"), "");
  EXPECT_EQ(modelo->Texto(C::medcompetencia), "122026");
}

TEST_F(JanelaParametros, VersaoVencidaRecusaCompetenciaPosteriorAUltima) {
  // Today 09/01/2012 is on or after the announced date 15/10/2011, and the last month this version
  // takes is 12/2011. So 01/2012 is refused with a message naming the month and the download page,
  // and the field returns to 122011.
  DefineHoje(Data{9, 1, 2012});
  configuracao.dataNovaVersao = Data{15, 10, 2011};
  configuracao.ultimaCompetencia = "201112";
  base.banco().Executa("UPDATE QuvD00 SET Competencia = 201112");
  Abre();
  std::string mensagem = Critica(C::medcompetencia, "01/2012");
  EXPECT_NE(mensagem.find("desatualizada"), std::string::npos) << mensagem;
  EXPECT_NE(mensagem.find("01/2012"), std::string::npos) << mensagem;
  EXPECT_NE(mensagem.find(configuracao.paginaDownload), std::string::npos);
  EXPECT_EQ(modelo->Texto(C::medcompetencia), "122011");
  EXPECT_EQ(Critica(C::medcompetencia, "12/2011"), "");

  // Raising the last month lets 01/2012 through.
  configuracao.ultimaCompetencia = "201212";
  EXPECT_EQ(Critica(C::medcompetencia, "01/2012"), "");
  configuracao.ultimaCompetencia = "201112";
  // Moving the announcement date after today also lets 01/2012 through. The refusal needs both
  // conditions: today on or after the date, and the month beyond the last.
  configuracao.dataNovaVersao = Data{10, 1, 2012};
  EXPECT_EQ(Critica(C::medcompetencia, "01/2012"), "");
}

// The salary a Brazilian types is read by the salary rule and shown back
// in its display form; a refused text stays as typed.
TEST_F(JanelaParametros, SalarioReescritoEmReaisECentavos) {
  Abre();
  const std::string kMaximo =
      "Este valor não pode ser maior que R$ 999.999,99."_cp;
  const std::string kZero = "132 - Salário mínimo não informado ou zerado"_cp;
  // A comma separates centavos and a dot separates thousands. An accepted text is rewritten with
  // two decimals and thousand dots ("999999,99" becomes "999.999,99"). A refused text stays as
  // typed, except that zero or empty shows "0,00" and gives code 132.
  struct Caso {
    const char* texto;
    const char* campoDepois;
    std::string mensagem;
  } casos[] = {
      {"545", "545,00", ""},
      {"545,5", "545,50", ""},
      {"1.000", "1.000,00", ""},
      {"1.234,56", "1.234,56", ""},
      {"1.234,5", "1.234,50", ""},
      {"545,", "545,00", ""},
      {"999999,99", "999.999,99", ""},
      {"0", "0,00", kZero},
      {"", "0,00", kZero},
      {"1000000", "1000000", kMaximo},
      {"1,000", "1,000", MensagemSalario(LeituraSalario::CasasDemais)},
      {"1.00.0", "1.00.0", MensagemSalario(LeituraSalario::Invalida)},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(Critica(C::edsalariominimo, caso.texto), caso.mensagem)
        << caso.texto;
    EXPECT_EQ(modelo->Texto(C::edsalariominimo), caso.campoDepois)
        << caso.texto;
  }
}

// "1.000" is a thousand reais: stored as 1000,00 (100000 centavos), shown
// back as 1.000,00 when the window opens again.
TEST_F(JanelaParametros, SalarioComMilharGravadoPeloValor) {
  ModeloParametros& m = AbrePreenchida();
  ASSERT_TRUE(m.Define(C::edsalariominimo, "1.000"));
  ASSERT_TRUE(teste::Mostra(m.Grava(), interacao))
      << interacao.mensagens.back();
  std::string gravado = LeDeclarante(base.banco()).salario;
  EXPECT_EQ(gravado, "1000,00");
  EXPECT_EQ(SalarioEmCentavos(gravado), 100000);
  // Saving also updates the fixture's parametros, not just the base.
  EXPECT_EQ(SalarioEmCentavos(parametros.SalarioMinimo), 100000);
  // Reopening reads the stored "1000,00" and displays it with the thousands dot.
  EXPECT_EQ(Abre().Texto(C::edsalariominimo), "1.000,00");
}

TEST_F(JanelaParametros, CamposNormalizadosPelaCritica) {
  Abre();
  struct Caso {
    C campo;
    const char* texto;
    const char* campoDepois;
  } casos[] = {
      {C::medidentificador, "360305000104", "00360305000104"},
      {C::edrazaosocial, "ação ltda"_cp, "ACAO LTDA"},
      {C::medcep, "01001", "01001000"},
      {C::meduf, "sp", "SP"},
      {C::medDDD, "11", "0011"},
      {C::medtelefone, "3333-4444", "33334444"},
      {C::medramal, "12", "00012"},
      {C::medCPF, "52998224725", "52998224725"},
      {C::medCPF, "", ""},
      {C::edcontato, "José Silva"_cp, "JOSE SILVA"},
      {C::edemail, "Maria@Empresa.com.br", "maria@empresa.com.br"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(Critica(caso.campo, caso.texto), "") << caso.texto;
    EXPECT_EQ(modelo->Texto(caso.campo), caso.campoDepois) << caso.texto;
  }
  // A CPF that fits the mask can still be refused. An empty e-mail is refused on checking even
  // though it does not disable Gravar.
  EXPECT_EQ(Critica(C::medCPF, "000"), "Informe um número de CPF válido."_cp);
  EXPECT_EQ(Critica(C::edemail, ""), "225 - E-mail não informado"_cp);
  EXPECT_EQ(Critica(C::medcep, "10000100"), kCEPInexistente);
  // Only the message code is compared: an address without a number gives "123", the identifier
  // with its last digit changed gives "024".
  EXPECT_EQ(Critica(C::edendereco, "RUA SEM NUMERO").substr(0, 3), "123");
  EXPECT_EQ(Critica(C::medidentificador, "11222333000180").substr(0, 3), "024");
}

TEST_F(JanelaParametros, CamposRecusamOQueAMascaraNaoAceita) {
  ModeloParametros& m = Abre();
  // Define returns false when the text does not fit the field's mask, and the field keeps its
  // previous text, as the empty CEP afterwards shows.
  EXPECT_FALSE(m.Define(C::medcep, "0100100A"));
  EXPECT_FALSE(m.Define(C::medcep, "010010001"));
  EXPECT_FALSE(m.Define(C::meduf, "S1"));
  EXPECT_FALSE(m.Define(C::edsalariominimo, "R$ 545"));
  EXPECT_FALSE(m.Define(C::edsalariominimo, "1,0,0"));
  EXPECT_FALSE(m.Define(C::edsalariominimo, "1.000.000,00"));
  // The company name takes at most 40 characters.
  EXPECT_FALSE(m.Define(C::edrazaosocial, std::string(41, 'A')));
  EXPECT_EQ(m.Texto(C::medcep), "");
  EXPECT_TRUE(m.Define(C::medidentificador, kCNPJ));
  // Choosing type "2" clears the identifier and switches it to a 12-digit mask, so the 14-digit
  // kCNPJ no longer fits.
  m.EscolheTipo("2");
  EXPECT_EQ(m.Texto(C::medidentificador), "");
  EXPECT_EQ(m.TamanhoMaximo(C::medidentificador), 12u);
  EXPECT_FALSE(m.Define(C::medidentificador, kCNPJ));
  EXPECT_EQ(m.MascaraIdentificador(), "99999.99999-99;0;_");
}

// No field takes a control character, typed or already stored: records A
// and Z are written from these fields.
TEST_F(JanelaParametros, CaractereDeControleNuncaEhGravado) {
  ModeloParametros& m = Abre();
  for (const char* texto : {"RUA A\n100", "RUA A\t100", "RUA\x81 A 100"})
    EXPECT_FALSE(m.Define(C::edendereco, texto)) << texto;
  // The explicit length keeps the trailing NUL inside the string, so Define sees it.
  EXPECT_FALSE(m.Define(C::edendereco, std::string("RUA A 100\0", 10)));
  EXPECT_FALSE(m.Define(C::medCPF, "123\r"));

  // A first valid save creates the stored row that the next line alters behind the model's back.
  ASSERT_TRUE(teste::Mostra(AbrePreenchida().Grava(), interacao));
  // The stored address gets a CR LF without going through Define. A window opened afterwards must
  // still refuse to save it, naming the address field.
  base.banco().Executa("UPDATE QuvD00 SET Endereco = ?",
                       {std::string("RUA A\r\nZ 100")});
  interacao.Limpa();
  EXPECT_FALSE(teste::Mostra(Abre().Grava(), interacao));
  EXPECT_EQ(interacao.mensagens,
            std::vector<std::string>{kMensagemCaractereControle});
  EXPECT_EQ(interacao.focos, std::vector<std::string>{"edendereco"});
}

TEST_F(JanelaParametros, TipoEscolhidoMostraOIdentificadorGravadoDoMesmoTipo) {
  // The stored identifier carries two leading zeros that the 12-digit type "2" display drops.
  base.banco().Executa(
      "UPDATE QuvD00 SET TpIdent = '2', Identificador = '00123456789012'");
  ModeloParametros& m = Abre();
  EXPECT_EQ(m.Tipo(), "2");
  EXPECT_EQ(m.Texto(C::medidentificador), "123456789012");
  // Switching type shows the text kept for that type: empty for "1", and the stored identifier
  // again when returning to "2".
  m.EscolheTipo("1");
  EXPECT_EQ(m.Texto(C::medidentificador), "");
  m.EscolheTipo("2");
  EXPECT_EQ(m.Texto(C::medidentificador), "123456789012");
}

TEST_F(JanelaParametros, GravarHabilitadoComOsDezCamposObrigatorios) {
  ModeloParametros& m = AbrePreenchida();
  EXPECT_TRUE(m.GravarHabilitado());
  m.Define(C::edemail, "");
  EXPECT_TRUE(m.GravarHabilitado()) << "o e-mail não habilita o botão"_cp;
  // Blanking any one of these ten fields disables Gravar. Each field is restored before the next
  // so that only one is blank at a time.
  for (C campo : {C::medcompetencia, C::edsalariominimo, C::medidentificador,
                  C::edrazaosocial, C::edendereco, C::medcep, C::meduf,
                  C::medDDD, C::medtelefone, C::edcontato}) {
    std::string antes = m.Texto(campo);
    m.Define(campo, "");
    EXPECT_FALSE(m.GravarHabilitado()) << NomeCampo(campo);
    m.Define(campo, antes);
  }
  // A new base has every required field empty.
  EXPECT_FALSE(Abre().GravarHabilitado()) << "base nova";
}

TEST_F(JanelaParametros, GravaODeclaranteEOProprioEstabelecimento) {
  // Establishment 1 has the declarant's identifier and is expected to take the new name, address,
  // postal code and UF while keeping its CNAE. Establishment 3 has another identifier and must
  // stay unchanged.
  base.banco().Executa(
      "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
      "RAZAOSOCIAL, ENDERECO, CEP, UF, CNAE) VALUES (1, '1', ?, 'ANTIGA', "
      "'RUA B, 1', '20000000', 'RJ', '4711301'), (3, '1', '00000000000191', "
      "'OUTRA', 'RUA C, 2', '70000000', 'DF', '6422100')",
      {std::string(kCNPJ)});
  ModeloParametros& m = AbrePreenchida();
  m.Define(C::medramal, "12");
  ASSERT_TRUE(teste::Mostra(m.Grava(), interacao))
      << (interacao.mensagens.empty() ? "" : interacao.mensagens.back());
  // The base starts with no stored month, so there is no month change to ask about.
  EXPECT_TRUE(interacao.perguntas.empty()) << "sem competência anterior"_cp;

  Declarante d = LeDeclarante(base.banco());
  EXPECT_EQ(d.competencia, "201002");
  EXPECT_EQ(d.salario, "510,00");
  EXPECT_EQ(d.tpIdent, "1");
  EXPECT_EQ(d.identificador, kCNPJ);
  EXPECT_EQ(d.razaoSoc, "PAPELARIA SILVA");
  EXPECT_EQ(d.cep, "01001000");
  EXPECT_EQ(d.ddd, "0011");
  EXPECT_EQ(d.telefone, "33334444");
  EXPECT_EQ(d.ramal, "00012");
  EXPECT_EQ(d.cpfResponsavel, "");
  EXPECT_EQ(d.email, "maria@empresa.com.br");
  // The fixture's parametros follows the saved month and salary.
  EXPECT_EQ(parametros.Competencia, "201002");
  EXPECT_EQ(parametros.SalarioMinimo, "510,00");

  Comando estab(base.banco(),
                "SELECT RAZAOSOCIAL, ENDERECO, CEP, UF, CNAE FROM QUVESTABCAD "
                "ORDER BY NUMREG");
  ASSERT_TRUE(estab.Proxima());
  EXPECT_EQ(estab.Texto(0), "PAPELARIA SILVA");
  EXPECT_EQ(estab.Texto(1), "RUA A, 100");
  EXPECT_EQ(estab.Texto(2), "01001000");
  EXPECT_EQ(estab.Texto(3), "SP");
  EXPECT_EQ(estab.Texto(4), "4711301");
  ASSERT_TRUE(estab.Proxima());
  EXPECT_EQ(estab.Texto(0), "OUTRA");
}

TEST_F(JanelaParametros, GravarParaNoPrimeiroCampoRecusadoSemGravarNada) {
  ModeloParametros& m = AbrePreenchida();
  // Both the postal code and the e-mail are bad. Only the first refused field is reported and
  // focused, and nothing reaches the base.
  m.Define(C::medcep, "10000100");
  m.Define(C::edemail, "sem arroba");
  EXPECT_FALSE(teste::Mostra(m.Grava(), interacao));
  EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kCEPInexistente});
  EXPECT_EQ(interacao.focos, std::vector<std::string>{"medcep"});
  EXPECT_EQ(LeDeclarante(base.banco()).competencia, "");
}

TEST_F(JanelaParametros, TrocaDeCompetenciaSemArquivoGeradoPergunta) {
  // The stored month 01/2010 has no generated file (GerouArquivo = 0), so saving 02/2010 must ask
  // before changing months.
  base.banco().Executa(
      "UPDATE QuvD00 SET Competencia = 201001, GerouArquivo = 0");
  const std::string kPergunta =
      "Não foi gerado o arquivo da competência 01/2010.\rDeseja "_cp
      "continuar assim mesmo ?";

  ModeloParametros& recusa = AbrePreenchida();
  // With no answer queued, the save is refused: the field returns to the stored month and the base
  // keeps 201001.
  EXPECT_FALSE(teste::Mostra(recusa.Grava(), interacao));
  EXPECT_EQ(interacao.perguntas, std::vector<std::string>{kPergunta});
  EXPECT_EQ(recusa.Texto(C::medcompetencia), "012010");
  EXPECT_EQ(LeDeclarante(base.banco()).competencia, "201001");

  interacao.Limpa();
  // A yes answer lets the month change be saved.
  interacao.respostas = {true};
  ASSERT_TRUE(teste::Mostra(AbrePreenchida().Grava(), interacao));
  EXPECT_EQ(interacao.perguntas.size(), 1u);
  EXPECT_EQ(LeDeclarante(base.banco()).competencia, "201002");
}

TEST_F(JanelaParametros, ArquivoGeradoDispensaAPerguntaEVoltaAZero) {
  auto gerou = [&] {
    return *base.banco().Escalar("SELECT GerouArquivo FROM QuvD00");
  };
  // With the file already generated, saving the same month keeps GerouArquivo at 1.
  base.banco().Executa(
      "UPDATE QuvD00 SET Competencia = 201002, GerouArquivo = 1");
  ASSERT_TRUE(teste::Mostra(AbrePreenchida().Grava(), interacao));
  EXPECT_EQ(gerou(), 1) << "mesma competência"_cp;

  // Changing months when the file was generated asks nothing and resets GerouArquivo to 0.
  base.banco().Executa("UPDATE QuvD00 SET Competencia = 201001");
  ASSERT_TRUE(teste::Mostra(AbrePreenchida().Grava(), interacao));
  EXPECT_TRUE(interacao.perguntas.empty());
  EXPECT_EQ(gerou(), 0);
}

TEST_F(JanelaParametros, FecharPerguntaQuandoAlgumCampoMudou) {
  const std::string kPergunta =
      "Os Parâmetros foram alterados e não foram gravados.\rDeseja "_cp
      "gravá-los ?"_cp;
  ModeloParametros& m = Abre();
  // Entering and leaving a field without changing it does not count as a change, so closing
  // returns Cancelado without asking.
  m.Entra(C::edrazaosocial);
  teste::Mostra(m.Sai(C::edrazaosocial, "edendereco"), interacao);
  EXPECT_EQ(Fecha(m), Fechamento::Cancelado);
  EXPECT_TRUE(interacao.perguntas.empty());

  m.Entra(C::edrazaosocial);
  m.Define(C::edrazaosocial, "NOVA");
  teste::Mostra(m.Sai(C::edrazaosocial, "edendereco"), interacao);
  m.Entra(C::edendereco);
  teste::Mostra(m.Sai(C::edendereco, kBtnFechar), interacao);
  EXPECT_EQ(Fecha(m), Fechamento::Cancelado);
  // After a real change, closing asks whether to save. With no answer queued the result is still
  // Cancelado.
  EXPECT_EQ(interacao.perguntas, std::vector<std::string>{kPergunta});

  // Answering yes saves a window that was never filled. The save is refused, so the window stays
  // open and the refusal is shown.
  interacao.respostas = {true};
  EXPECT_EQ(Fecha(m), Fechamento::Permanece) << "a gravação recusou"_cp;
  EXPECT_FALSE(interacao.mensagens.empty());

  ModeloParametros& outra = AbrePreenchida();
  // Switching type away and back clears the identifier, so it is typed again before closing with a
  // yes answer gives Gravado.
  outra.EscolheTipo("2");
  outra.EscolheTipo("1");
  outra.Define(C::medidentificador, kCNPJ);
  interacao.respostas = {true};
  EXPECT_EQ(Fecha(outra), Fechamento::Gravado);
  EXPECT_EQ(LeDeclarante(base.banco()).competencia, "201002");
}

TEST_F(JanelaParametros, ConsultaDeUFEscreveNoCampoEVaiParaODDD) {
  ModeloParametros& m = Abre();
  // With no code chosen the lookup answers false. A chosen code is written upper-cased, and the
  // focus moves to medDDD.
  EXPECT_FALSE(m.ConsultaUF());
  interacao.codigoEscolhido = "rj";
  EXPECT_TRUE(m.ConsultaUF());
  EXPECT_EQ(m.Texto(C::meduf), "RJ");
  EXPECT_EQ(m.TomaFoco(), "medDDD");
}

}  // namespace
}  // namespace quv
