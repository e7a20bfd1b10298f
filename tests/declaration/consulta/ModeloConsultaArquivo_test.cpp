#include "declaration/consulta/ModeloConsultaArquivo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "declaration/arquivo_teste.h"
#include "declaration/layout/layout.h"
#include "interacao_teste.h"
#include "rules/referencias_teste.h"

namespace quv {
namespace {

using C = CampoConsulta;
using teste::ArquivoTeste;
using teste::InteracaoTeste;

Referencias ReferenciasConsulta() {
  Referencias referencias = ReferenciasDeTeste();
  referencias.Acrescenta(TabelaCodigo::Cnae20,
                         {"4711302", "COMERCIO VAREJISTA", ""});
  for (const char* codigo : {"135", "139", "185", "209"})
    referencias.AcrescentaMensagem(codigo, "RECUSADO");
  return referencias;
}

// A correct file of the current layout: A, B, admission (type 20) and
// dismissal (type 31), closed by a record Z.
std::vector<std::string> LinhasCorretas() {
  std::vector<std::string> linhas = ArquivoTeste().Linhas();
  linhas.push_back("Z" + std::string(239, ' '));
  return linhas;
}

class ConsultaArquivo : public ::testing::Test {
 protected:
  ConsultaArquivo()
      : referencias(ReferenciasConsulta()),
        modelo(referencias, {"201103", "545,00"}, interacao) {}

  bool Carrega(std::vector<std::string> linhas) {
    return modelo.CarregaLinhas(std::move(linhas), "DVRA2011.M03");
  }

  Referencias referencias;
  InteracaoTeste interacao;
  ModeloConsultaArquivo modelo;
};

TEST_F(ConsultaArquivo, AbreEMostraORegistroA) {
  ASSERT_TRUE(Carrega(LinhasCorretas()));
  EXPECT_EQ(modelo.Painel(), PainelConsulta::A);
  EXPECT_EQ(modelo.LegendaIdentificador(), "CNPJ:");
  EXPECT_EQ(modelo.Identificador(), "11.222.333/0001-81");
  EXPECT_EQ(modelo.Texto(C::edtRazaoSocialA), "EMPRESA MODELO LTDA");
  EXPECT_EQ(modelo.Texto(C::edtRamalA), "");
  EXPECT_EQ(modelo.TotalEstabelecimentos(), "1");
  EXPECT_EQ(modelo.TotalMovimentos(), "2");
  EXPECT_EQ(modelo.CompetenciaCabecalho(), "03/2011");
  EXPECT_EQ(modelo.Sequencia(), "00001");
  EXPECT_EQ(modelo.TipoDoArquivo(), "DOVRA");
  EXPECT_FALSE(modelo.AnteriorHabilitado());
  EXPECT_TRUE(modelo.ProximoHabilitado());
}

// The closing record Z is never shown; "Próximo" stops before it.
TEST_F(ConsultaArquivo, RegistroZFinalNuncaMostrado) {
  ASSERT_TRUE(Carrega(LinhasCorretas()));
  EXPECT_EQ(modelo.Ultimo(), 3);
  for (int i = 0; i < 6; ++i) modelo.Proximo();
  EXPECT_EQ(modelo.Atual(), 3);
  EXPECT_EQ(modelo.Registro(), 'C');
  EXPECT_FALSE(modelo.ProximoHabilitado());
}

TEST_F(ConsultaArquivo, FalhasDeAbertura) {
  struct Caso {
    std::vector<std::string> linhas;
    std::string mensagem;
  };
  const Caso casos[] = {
      {{"", "   "}, "Arquivo vazio. Análise cancelada."_cp},
      {{"A", ""}, "Arquivo fora do padrão DOVRA. Análise cancelada."_cp},
  };
  for (const auto& caso : casos) {
    interacao.Limpa();
    EXPECT_FALSE(Carrega(caso.linhas));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0], caso.mensagem);
  }
  interacao.Limpa();
  EXPECT_FALSE(modelo.CarregaConsulta("/nao/existe/DVRA2011.M03"));
  EXPECT_EQ(interacao.mensagens.at(0),
            "Erro de leitura no disco. Análise cancelada."_cp);
}

// A file of 150 characters opens as 240: record A carries "L2009", the
// CNAE of record B is its class and two digits, schooling two digits.
TEST_F(ConsultaArquivo, Arquivo150AbertoComo240) {
  ArquivoTeste arquivo;
  arquivo.tamanho = kTamanhoAntigo;
  arquivo.estabelecimentos[0].classeAntiga = "47113";
  arquivo.estabelecimentos[0].cnae = "2";
  arquivo.movimentos[0][0].instrucao = "7";
  ASSERT_TRUE(Carrega(arquivo.Linhas()));
  for (const std::string& linha : modelo.Linhas())
    EXPECT_EQ(linha.size(), kTamanhoAtual);
  EXPECT_EQ(modelo.Linhas()[0].substr(1, 5), "L2009");
  EXPECT_EQ(modelo.Linhas()[0].substr(9, 6), "032011");
  modelo.Proximo();
  EXPECT_EQ(modelo.Texto(C::medCNAE), "4711302");
  EXPECT_EQ(modelo.Descricao(C::medCNAE), "COMERCIO VAREJISTA");
  modelo.Proximo();
  EXPECT_EQ(modelo.Texto(C::edtInstrucao), "07");
  EXPECT_EQ(modelo.Texto(C::edtNome), "JOSE DA SILVA");
}

// Razão social of a movement: from the record B before it, or "NÃO
// INFORMADO"; codes missing from their table read "ERRO".
TEST_F(ConsultaArquivo, EstabelecimentoEDescricoesDoMovimento) {
  ArquivoTeste arquivo;
  arquivo.movimentos[0][0].cbo = "999999";
  arquivo.movimentos[0][0].racaCor = "7";
  std::vector<std::string> linhas = arquivo.Linhas();
  ASSERT_TRUE(Carrega(linhas));
  modelo.VaiPara(2);
  EXPECT_EQ(modelo.RazaoSocialEstabelecimento(), "EMPRESA MODELO LTDA");
  EXPECT_EQ(modelo.Texto(C::edtCBO), "999999");
  EXPECT_EQ(modelo.Descricao(C::edtCBO), "ERRO");
  EXPECT_EQ(modelo.Descricao(C::edtRacaCor), "ERRO");
  EXPECT_EQ(modelo.Texto(C::edtSalario), "2.500,00");
  EXPECT_EQ(modelo.Texto(C::cbSexo), "1 - Masculino");
  EXPECT_FALSE(modelo.CampoHabilitado(C::edtDiaDesligamento));
  EXPECT_FALSE(modelo.CampoVisivel(C::medCompetenciaAcerto));
  modelo.Proximo();
  EXPECT_EQ(modelo.Texto(C::edtDiaDesligamento), "10");
  EXPECT_TRUE(modelo.CampoHabilitado(C::edtDiaDesligamento));

  linhas.erase(linhas.begin() + 1);  // no record B
  ASSERT_TRUE(Carrega(linhas));
  modelo.VaiPara(1);
  EXPECT_EQ(modelo.RazaoSocialEstabelecimento(), kNaoInformado);
}

// The kind of disability is described whichever record was shown before.
TEST_F(ConsultaArquivo, TipoDeDeficienciaDescritoVindoDeQualquerRegistro) {
  referencias.Acrescenta(TabelaCodigo::DefFisico, {"3", "VISUAL", ""});
  ArquivoTeste arquivo;
  for (RegistroMovimento& m : arquivo.movimentos[0]) {
    m.deficiencia = "1";
    m.tipoDeficiencia = "3";
  }
  ASSERT_TRUE(Carrega(arquivo.Linhas()));
  modelo.VaiPara(2);  // from record A
  EXPECT_EQ(modelo.Descricao(C::edtTipoDeficiencia), "VISUAL");
  modelo.Proximo();  // from record C
  EXPECT_EQ(modelo.Descricao(C::edtTipoDeficiencia), "VISUAL");
}

// Leaving a field runs its rule: a refusal shows the rule's number and
// sends the focus back; an accepted pay is shown in reais.
TEST_F(ConsultaArquivo, SaidaDosCampos) {
  struct Caso {
    int registro;
    C campo;
    std::string valor;
    std::string mensagem;  // beginning of the message; "" when accepted
    std::string texto;     // the field afterwards
  };
  const Caso casos[] = {
      {1, C::cbPorte, "Grande", "135 - ", ""},
      {1, C::cbPorte, "3", "", "Empresa/órgão não classificados"_cp},
      {2, C::cbDeficiencia, "talvez", "139 - ", ""},
      {2, C::cbAprendiz, "nunca", "209 - ", ""},
      {2, C::cbAprendiz, "2 - NÃO"_cp, "", "2 - NÃO"_cp},
      {2, C::edtNome, "JOSE", "185 - ", "JOSE"},
      {2, C::edtSalario, "1500", "", "1.500,00"},
      {2, C::edtSalario, "1500,50", "", "1.500,50"},
      {2, C::edtSalario, "1500,5", "", "1.500,50"},
      {2, C::edtSalario, "999999,99", "", "999.999,99"},
      {2, C::edtSalario, "1000000",
       "Este valor não pode ser maior que R$ 999.999,99."_cp, "1000000"},
      {2, C::edtSalario, "10,505", "Informe o salário"_cp, "10,505"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor);
    ASSERT_TRUE(Carrega(LinhasCorretas()));
    modelo.VaiPara(caso.registro);
    interacao.Limpa();
    ASSERT_TRUE(modelo.Define(caso.campo, caso.valor));
    bool aceito = modelo.Sai(caso.campo, consarq::kBtnProximo);
    EXPECT_EQ(aceito, caso.mensagem.empty());
    EXPECT_EQ(modelo.Texto(caso.campo), caso.texto);
    EXPECT_EQ(modelo.RegistroAlterado(), aceito);
    EXPECT_EQ(modelo.GravarHabilitado(), aceito);
    if (aceito) continue;
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].rfind(caso.mensagem, 0), 0u)
        << interacao.mensagens[0];
    EXPECT_EQ(interacao.focos,
              std::vector<std::string>{Definicao(caso.campo).nome});
  }
}

// Towards "Fechar" or "Ajuda" no rule runs.
TEST_F(ConsultaArquivo, SaidaParaFecharNaoCritica) {
  ASSERT_TRUE(Carrega(LinhasCorretas()));
  modelo.VaiPara(2);
  ASSERT_TRUE(modelo.Define(C::edtNome, "JOSE"));
  EXPECT_TRUE(modelo.Sai(C::edtNome, consarq::kBtnFechar));
  EXPECT_TRUE(modelo.Sai(C::edtNome, consarq::kBtnAjuda));
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_FALSE(modelo.RegistroAlterado());
}

TEST_F(ConsultaArquivo, NavegarSemEditarNaoPerguntaAoFechar) {
  const std::vector<std::string> linhas = LinhasCorretas();
  ASSERT_TRUE(Carrega(linhas));
  for (int i = 0; i < 4; ++i) modelo.Proximo();
  modelo.Anterior();
  modelo.VaiPara(0);
  modelo.Gravar();
  EXPECT_FALSE(modelo.Fechar());
  EXPECT_TRUE(interacao.perguntas.empty());
  EXPECT_EQ(modelo.Linhas(), linhas);
}

// A valid exit without a change still marks the record corrected: moving
// on rewrites the line and closing asks whether to analyse.
TEST_F(ConsultaArquivo, SaidaValidaSemMudancaMarcaCorrigido) {
  ASSERT_TRUE(Carrega(LinhasCorretas()));
  modelo.VaiPara(2);
  EXPECT_TRUE(modelo.Sai(C::edtNome, consarq::kBtnProximo));
  EXPECT_TRUE(modelo.RegistroAlterado());
  modelo.Proximo();
  EXPECT_TRUE(modelo.ArquivoAlterado());
  EXPECT_FALSE(modelo.RegistroAlterado());
  interacao.respostas = {true};
  EXPECT_TRUE(modelo.Fechar());
  ASSERT_EQ(interacao.perguntas.size(), 1u);
  EXPECT_EQ(interacao.perguntas[0].rfind("O Arquivo foi ALTERADO", 0), 0u);
}

// What a rewrite keeps and what it changes on purpose.
TEST_F(ConsultaArquivo, RegravacaoDosRegistros) {
  ArquivoTeste arquivo;
  arquivo.movimentos[0][0].tipoMovimento = "35";
  arquivo.movimentos[0][0].diaDesligamento = "05";
  arquivo.movimentos[0][0].cbo = "999999";
  std::vector<std::string> linhas = arquivo.Linhas();
  ASSERT_TRUE(Carrega(linhas));

  // Record A comes back as it was.
  EXPECT_TRUE(modelo.Sai(C::edtRazaoSocialA, consarq::kBtnProximo));
  modelo.Proximo();
  EXPECT_EQ(modelo.Linhas()[0], linhas[0]);

  // Record B: change code "1" becomes "2", the e-mail field holds lower
  // case, the rest is kept.
  EXPECT_TRUE(modelo.Sai(C::edtBairroB, consarq::kBtnProximo));
  modelo.Proximo();
  std::string esperadoB = linhas[1];
  esperadoB[22] = '2';
  esperadoB.replace(163, 22, "contato@empresa.com.br");
  EXPECT_EQ(modelo.Linhas()[1], esperadoB);

  // Type 35: the dismissal day is blank and written "00"; a CBO missing
  // from the table is written back as it was.
  EXPECT_FALSE(modelo.CampoHabilitado(C::edtDiaDesligamento));
  EXPECT_EQ(modelo.Texto(C::edtDiaDesligamento), "");
  EXPECT_TRUE(modelo.Sai(C::edtNome, consarq::kBtnProximo));
  modelo.Proximo();
  const std::string& movimento = modelo.Linhas()[2];
  EXPECT_EQ(movimento.substr(65, 4), "3500");
  EXPECT_EQ(movimento.substr(130, 6), "999999");
  std::string esperadoC = linhas[2];
  esperadoC.replace(43, 4, "    ");  // the filler is written blank
  esperadoC.replace(67, 2, "00");
  esperadoC.replace(121, 7, "       ");  // no correction fields in a C
  EXPECT_EQ(movimento, esperadoC);
}

// A correction with update code "3" shows no choice and is written "0".
TEST_F(ConsultaArquivo, AcertoComAtualizacao3GravaZero) {
  ArquivoTeste arquivo;
  RegistroMovimento& x = arquivo.movimentos[0][1];
  x.tipoRegistro = "X";
  x.atualizacao = "3";
  x.competenciaAcerto = "022011";
  ASSERT_TRUE(Carrega(arquivo.Linhas()));
  modelo.VaiPara(3);
  EXPECT_TRUE(modelo.CampoVisivel(C::cbAtualizacao));
  EXPECT_EQ(modelo.Texto(C::cbAtualizacao), "");
  EXPECT_EQ(modelo.Texto(C::medCompetenciaAcerto), "022011");
  EXPECT_TRUE(modelo.Sai(C::edtNome, consarq::kBtnAnterior));
  modelo.Anterior();
  EXPECT_EQ(modelo.Linhas()[3].substr(121, 7), "0022011");
}

// A line that is not A, B, C or X is shown read-only and never rewritten.
TEST_F(ConsultaArquivo, LinhaDeOutroTipoSomenteLeitura) {
  std::vector<std::string> linhas = LinhasCorretas();
  linhas.insert(linhas.begin() + 2, "Z no meio do arquivo");
  ASSERT_TRUE(Carrega(linhas));
  modelo.VaiPara(2);
  EXPECT_TRUE(modelo.SomenteLeitura());
  EXPECT_FALSE(modelo.Define(C::edtNome, "JOSE DA SILVA"));
  EXPECT_TRUE(modelo.Sai(C::edtNome, consarq::kBtnProximo));
  modelo.Proximo();
  EXPECT_EQ(modelo.Linhas()[2], "Z no meio do arquivo");
  EXPECT_FALSE(modelo.ArquivoAlterado());
}

// F8 opens the field's table; the chosen code replaces the field's text.
TEST_F(ConsultaArquivo, ConsultaDeCodigos) {
  ASSERT_TRUE(Carrega(LinhasCorretas()));
  modelo.VaiPara(2);
  EXPECT_FALSE(modelo.TemConsulta(C::edtNome));
  interacao.codigoEscolhido = "31";
  EXPECT_TRUE(modelo.Consulta(C::edtTipoMovimento));
  EXPECT_EQ(modelo.Texto(C::edtTipoMovimento), "31");
  interacao.codigoEscolhido = "252105";
  EXPECT_TRUE(modelo.Consulta(C::edtCBO));
  EXPECT_EQ(modelo.Texto(C::edtCBO), "252105");
  ASSERT_EQ(interacao.consultas.size(), 2u);
  EXPECT_EQ(interacao.consultas[0].tabela, "TABTIPOMOV");
  EXPECT_EQ(interacao.consultas[0].titulo, "Consulta Tipo de Movimento");
  EXPECT_EQ(interacao.consultas[0].codigoInicial, "20");
  EXPECT_EQ(interacao.consultas[1].tabela, "TABCBO2000");
  interacao.codigoEscolhido = "";
  EXPECT_FALSE(modelo.Consulta(C::edtRacaCor));
  EXPECT_EQ(modelo.Texto(C::edtRacaCor), "2");
}

// "1 - Sim" enables the kind of disability; any other choice clears it.
TEST_F(ConsultaArquivo, DeficienciaHabilitaOTipo) {
  ASSERT_TRUE(Carrega(LinhasCorretas()));
  modelo.VaiPara(2);
  EXPECT_FALSE(modelo.CampoHabilitado(C::edtTipoDeficiencia));
  ASSERT_TRUE(modelo.Define(C::cbDeficiencia, "1 - sim"));
  EXPECT_TRUE(modelo.Sai(C::cbDeficiencia, "edtTipoDeficiencia"));
  EXPECT_TRUE(modelo.CampoHabilitado(C::edtTipoDeficiencia));
  ASSERT_TRUE(modelo.Define(C::edtTipoDeficiencia, "3"));
  EXPECT_TRUE(modelo.Sai(C::edtTipoDeficiencia, "edtSalario"));
  ASSERT_TRUE(modelo.Define(C::cbDeficiencia, "2"));
  EXPECT_TRUE(modelo.Sai(C::cbDeficiencia, "edtSalario"));
  EXPECT_EQ(modelo.Texto(C::cbDeficiencia), "2 - Não"_cp);
  EXPECT_EQ(modelo.Texto(C::edtTipoDeficiencia), "");
  EXPECT_FALSE(modelo.CampoHabilitado(C::edtTipoDeficiencia));
}

// Going on to another field, "1 - Sim" for the disability and the movement
// type send the focus on; towards a command button they do not.
TEST(ConsultaArquivoFoco, ValorLevaOFocoAoCampoSeguinte) {
  struct Caso {
    C campo;
    std::string valor;
    std::string destino;
    std::vector<std::string> focos;
  };
  const Caso casos[] = {
      {C::cbDeficiencia, "1", "edtSalario", {"edtTipoDeficiencia"}},
      {C::cbDeficiencia, "1", consarq::kBtnProximo, {}},
      {C::cbDeficiencia, "2", "edtSalario", {}},
      {C::edtTipoMovimento, "31", "medCPF", {"edtDiaDesligamento"}},
      {C::edtTipoMovimento, "35", "edtHoras", {"cbAprendiz"}},
  };
  const Referencias referencias = ReferenciasConsulta();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor + " " + caso.destino);
    InteracaoTeste interacao;
    ModeloConsultaArquivo modelo(referencias, {"201103", "545,00"}, interacao);
    ASSERT_TRUE(modelo.CarregaLinhas(LinhasCorretas(), "DVRA2011.M03"));
    modelo.VaiPara(2);
    ASSERT_TRUE(modelo.Define(caso.campo, caso.valor));
    EXPECT_TRUE(modelo.Sai(caso.campo, caso.destino));
    EXPECT_EQ(interacao.focos, caso.focos);
  }
}

}  // namespace
}  // namespace quv
