#include "params/configuracao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/literal_cp1252.h"
#include "params/aviso_versao.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

TEST(Configuracao, PadroesSemArquivo) {
  Configuracao c = LeConfiguracao("/nao/existe/quv.ini", false);
  EXPECT_FALSE(c.dataNovaVersao.has_value());
  EXPECT_TRUE(c.ultimaCompetencia.empty());
  EXPECT_FALSE(c.paginaTransmissao.empty());
  EXPECT_FALSE(c.paginaDownload.empty());
  EXPECT_FALSE(c.paginaInformacao1.empty());
  EXPECT_FALSE(c.paginaInformacao2.empty());
  EXPECT_FALSE(c.chaveExtrato.has_value());
  EXPECT_TRUE(c.avisos.empty());
  EXPECT_EQ(LeConfiguracao("/nao/existe/quv.ini", true).avisos.size(), 1u);
}

TEST(Configuracao, ArquivoSobrepoeOsPadroes) {
  Configuracao c = InterpretaConfiguracao(
      "﻿# comentário\r\n"
      "[versao]\r\n"
      "Data_Nova_Versao = 01/02/2012\r\n"
      "ultima_competencia=201206\r\n"
      "\r\n"
      "; outro comentário\n"
      "[paginas]\n"
      "pagina_transmissao=https://exemplo.test/envio?a=b\n"
      "pagina_download = https://exemplo.test/versão\n"
      "[extrato]\n"
      "chave_extrato= 000000 , 1,4294967295\n");
  EXPECT_TRUE(c.avisos.empty()) << c.avisos.front();
  EXPECT_EQ(c.dataNovaVersao, (Data{1, 2, 2012}));
  EXPECT_EQ(c.ultimaCompetencia, "201206");
  EXPECT_EQ(c.paginaTransmissao, "https://exemplo.test/envio?a=b");
  EXPECT_EQ(c.paginaDownload, "https://exemplo.test/versão"_cp);
  EXPECT_EQ(c.paginaInformacao1, Configuracao{}.paginaInformacao1);
  ASSERT_TRUE(c.chaveExtrato.has_value());
  EXPECT_EQ(c.chaveExtrato->senha, "000000");
  EXPECT_EQ(c.chaveExtrato->multKey, 1u);
  EXPECT_EQ(c.chaveExtrato->addKey, 4294967295u);
}

TEST(Configuracao, ExemploDoProjetoTrazOsPadroes) {
  Configuracao c = LeConfiguracao(QUV_FIXTURES "/../../quv.ini.exemplo", true);
  Configuracao padrao;
  EXPECT_TRUE(c.avisos.empty()) << c.avisos.front();
  EXPECT_EQ(c.dataNovaVersao, padrao.dataNovaVersao);
  EXPECT_EQ(c.ultimaCompetencia, padrao.ultimaCompetencia);
  EXPECT_EQ(c.paginaTransmissao, padrao.paginaTransmissao);
  EXPECT_EQ(c.paginaDownload, padrao.paginaDownload);
  EXPECT_EQ(c.paginaInformacao1, padrao.paginaInformacao1);
  EXPECT_EQ(c.paginaInformacao2, padrao.paginaInformacao2);
  EXPECT_FALSE(c.chaveExtrato.has_value());
}

TEST(Configuracao, ValoresRecusadosMantemOPadraoEAvisam) {
  Configuracao c = InterpretaConfiguracao(
      "data_nova_versao=31/02/2012\n"
      "ultima_competencia=201213\n"
      "pagina_download=\n"
      "desconhecida=1\n"
      "sem igual\n");
  EXPECT_FALSE(c.dataNovaVersao.has_value());
  EXPECT_TRUE(c.ultimaCompetencia.empty());
  EXPECT_EQ(c.paginaDownload, Configuracao{}.paginaDownload);
  ASSERT_EQ(c.avisos.size(), 5u);
  EXPECT_EQ(c.avisos[0].rfind("linha 1: ", 0), 0u) << c.avisos[0];
  EXPECT_EQ(c.avisos[4].rfind("linha 5: ", 0), 0u) << c.avisos[4];
}

// A binary or endless settings file costs a bounded read and a few
// warnings that never carry control characters to a terminal.
TEST(Configuracao, ArquivoHostilLidoComLimite) {
  std::string linhas = "cha\x1b[2Jve=1\n";
  for (int i = 0; i < 99; ++i) linhas += "lixo\n";
  Configuracao c = InterpretaConfiguracao(linhas);
  ASSERT_EQ(c.avisos.size(), 11u);
  EXPECT_EQ(c.avisos[0], "linha 1: chave desconhecida \"cha\\x1B[2jve\"");
  EXPECT_EQ(c.avisos[10], "e mais 90 linhas não aproveitadas"_cp);

  Configuracao zero = LeConfiguracao("/dev/zero", true);
  ASSERT_EQ(zero.avisos.size(), 1u);
  EXPECT_NE(zero.avisos[0].find("maior que 1 MiB"), std::string::npos);
  EXPECT_FALSE(zero.dataNovaVersao.has_value());
}

TEST(Configuracao, ChaveDoExtratoConferidaSemSerMostrada) {
  for (const char* ruim :
       {"12345,1,2", "1234567,1,2", "12a456,1,2", "123456,1", "123456,1,2,3",
        "123456,-1,2", "123456,1,4294967296", "123456,,2", "123456,0x1,2"}) {
    Configuracao c =
        InterpretaConfiguracao(std::string("chave_extrato=") + ruim);
    EXPECT_FALSE(c.chaveExtrato.has_value()) << ruim;
    ASSERT_EQ(c.avisos.size(), 1u) << ruim;
    EXPECT_EQ(c.avisos[0].find(ruim), std::string::npos) << c.avisos[0];
  }
  Configuracao vazia = InterpretaConfiguracao("chave_extrato=\n");
  EXPECT_FALSE(vazia.chaveExtrato.has_value());
  EXPECT_TRUE(vazia.avisos.empty());
}

TEST(Configuracao, QuvConfigNomeiaOArquivo) {
  fs::path arquivo = fs::temp_directory_path() / "quv-config-teste.ini";
  std::ofstream(arquivo) << "ultima_competencia=201301\n";
  setenv("QUV_CONFIG", arquivo.c_str(), 1);
  EXPECT_EQ(ArquivoConfiguracao(), arquivo.string());
  EXPECT_EQ(CarregaConfiguracao().ultimaCompetencia, "201301");
  fs::remove(arquivo);
  EXPECT_EQ(CarregaConfiguracao().avisos.size(), 1u) << "arquivo pedido falta";
  unsetenv("QUV_CONFIG");
  EXPECT_EQ(fs::path(ArquivoConfiguracao()).filename(), "quv.ini");
}

TEST(Configuracao, ValoresVaziosDesligamOAnuncio) {
  Configuracao c = InterpretaConfiguracao(
      "data_nova_versao=01/02/2012\nultima_competencia=201206\n"
      "data_nova_versao=\nultima_competencia=\n");
  EXPECT_TRUE(c.avisos.empty()) << c.avisos.front();
  EXPECT_FALSE(c.dataNovaVersao.has_value());
  EXPECT_TRUE(c.ultimaCompetencia.empty());
}

TEST(AvisoNovaVersao, SemDataConfiguradaNadaEAnunciadoNemRecusado) {
  ParametrosSistema p;
  p.Versao = "4.06";
  p.Competencia = "202612";
  DefineHoje(Data{13, 12, 2026});
  Configuracao c;
  EXPECT_FALSE(AvisoVersao(p, c).mostraDownload);
  EXPECT_TRUE(AvisoVersao(p, c).mensagem.empty());
  EXPECT_FALSE(CompetenciaForaDaVersao("202612", c));
  c.ultimaCompetencia = "201112";
  EXPECT_FALSE(CompetenciaForaDaVersao("202612", c)) << "sem anúncio";
  c.ultimaCompetencia.clear();
  c.dataNovaVersao = Data{15, 10, 2011};
  EXPECT_TRUE(AvisoVersao(p, c).mostraDownload);
  EXPECT_FALSE(CompetenciaForaDaVersao("202612", c)) << "sem última";
  DefineHoje(std::nullopt);
}

TEST(AvisoNovaVersao, AnunciadaAPartirDaDataConfigurada) {
  Configuracao c;
  c.dataNovaVersao = Data{15, 10, 2011};
  c.ultimaCompetencia = "201112";
  ParametrosSistema p;
  p.Versao = "4.06";
  p.Competencia = "201109";
  DefineHoje(Data{14, 10, 2011});
  AvisoNovaVersao antes = AvisoVersao(p, c);
  EXPECT_FALSE(antes.mostraDownload);
  EXPECT_TRUE(antes.mensagem.empty());
  EXPECT_FALSE(CompetenciaForaDaVersao("201201", c));

  DefineHoje(Data{15, 10, 2011});
  AvisoNovaVersao aviso = AvisoVersao(p, c);
  EXPECT_TRUE(aviso.mostraDownload);
  EXPECT_EQ(std::count(aviso.mensagem.begin(), aviso.mensagem.end(), '\r'), 4);
  EXPECT_NE(aviso.mensagem.find("(4.06)"), std::string::npos);
  EXPECT_NE(aviso.mensagem.find("em vigor (09/2011).\r"), std::string::npos);
  p.Competencia.clear();
  EXPECT_NE(AvisoVersao(p, c).mensagem.find("em vigor.\r"), std::string::npos);
  EXPECT_TRUE(CompetenciaForaDaVersao("201201", c));
  EXPECT_FALSE(CompetenciaForaDaVersao("201112", c));

  c.dataNovaVersao = Data{16, 10, 2011};
  EXPECT_FALSE(AvisoVersao(p, c).mostraDownload);
  DefineHoje(std::nullopt);
}

}  // namespace
}  // namespace quv
