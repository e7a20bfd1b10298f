/*
 * Checks TQrRecibo, which lays out a one-page receipt from a DadosRecibo, with a label section
 * that repeats some items. Recibo supplies a complete record. The tests look items up by caption
 * and read the value printed beside a caption with ValorAoLado. Counting repeated texts separates
 * items printed both in the body and on the label. The tests also inspect the font, habilitado
 * flag and box of individual items.
 */
#include "reports/relatorio_recibo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/documento_teste.h"

namespace quv {
namespace {

const Emissao kEmissao{"05/04/2011", "406"};
// Captions with their dot leaders, used by two tests. They must match the report text character
// for character.
const char kAcertos[] = "Total de Registros Acerto no Arquivo......:";
const char kPisZerados[] = "Total de PIS/PASEP Zerados Informados:";

// Both zero totals start out at zero; LinhasApagadasQuandoZero overrides them case by case.
DadosRecibo Recibo() {
  DadosRecibo r;
  r.tipoArquivo = "ARQUIVO DOVRA";
  r.autorizado = "CNPJ: 11.222.333/0001-81";
  r.tipoIdentificador = "1";
  r.identificador = "11222333000181";
  r.razaoSocial = "EMPRESA MODELO LTDA";
  r.endereco = "RUA DAS FLORES 100";
  r.uf = "SP";
  r.cep = "01001-000";
  r.ddd = "0011";
  r.telefone = "3222-3333";
  r.ramal = "12";
  r.contato = "MARIA DE SOUZA";
  r.email = "maria@empresa.com.br";
  r.totalEstabelecimentos = 3;
  r.totalMovimentos = 120;
  r.totalRegistros = 124;
  r.totalAcertosEmDovra = 0;
  r.totalPisZerados = 0;
  r.codigoControle = 40406;
  r.competencia = "03/2011";
  r.textoCompetencia = "MARÇO DE 2011"_cp;
  r.codigoEtiqueta = "1FJYVFM9";
  return r;
}

// std::count returns a difference_type, which is narrowed here to long.
long Quantas(const std::vector<std::string>& textos, const std::string& texto) {
  return std::count(textos.begin(), textos.end(), texto);
}

TEST(RelatorioRecibo, TodosOsItens) {
  Relatorio relatorio = TQrRecibo(Recibo(), kEmissao);
  ASSERT_EQ(relatorio.paginas.size(), 1u);
  const Pagina& pagina = relatorio.paginas[0];
  std::vector<std::string> textos = TextosDaPagina(pagina);
  EXPECT_EQ(relatorio.titulo, "RECIBO DE GERAÇÃO DO DOVRA"_cp);
  // The third title line joins "Competência: " with textoCompetencia and must be printed in bold.
  const Item* titulo3 = ItemComTexto(pagina, "Competência: MARÇO DE 2011"_cp);
  ASSERT_NE(titulo3, nullptr);
  EXPECT_TRUE(titulo3->fonte.negrito);
  EXPECT_NE(ItemComTexto(pagina, "RECIBO DE GERAÇÃO DO DOVRA"_cp), nullptr);

  const std::pair<const char*, const char*> campos[] = {
      {"Autorizado", "CNPJ: 11.222.333/0001-81"},
      {"Razão Social"_cp, "EMPRESA MODELO LTDA"},
      {"Endereço"_cp, "RUA DAS FLORES 100"},
      {"UF", "SP"},
      {"CEP", "01001-000"},
      {"DDD", "0011"},
      {"Telefone", "3222-3333"},
      {"Ramal", "12"},
      {"Nome do Responsável para Contato"_cp, "MARIA DE SOUZA"},
      {"e-mail", "maria@empresa.com.br"},
  };
  for (const auto& [rotulo, valor] : campos)
    EXPECT_EQ(ValorDoCampo(pagina, rotulo), valor) << rotulo;

  // Some expected values are derived rather than copied. "Total de Autorizados" and "Registros de
  // Controle" are 1 even though no field sets them. The phone line is "(" + ddd + ") " + telefone
  // + two spaces + ramal, giving "(0011) 3222-3333  12".
  const std::pair<const char*, const char*> totais[] = {
      {"Total de Autorizados Informados.............:", "1"},
      {"Total de Estabelecimentos Informados....:", "3"},
      {"Total de Movimentações Informadas.......:"_cp, "120"},
      {"Total de Registros Informados.................:", "124"},
      {kAcertos, "0"},
      {kPisZerados, "0"},
      {"Total de Registros de Controle................:", "1"},
      {"Confirme também seu e-mail:"_cp, "maria@empresa.com.br"},
      {"Contato:", "MARIA DE SOUZA"},
      {"Telefone:", "(0011) 3222-3333  12"},
      {"e-mail:", "maria@empresa.com.br"},
  };
  for (const auto& [rotulo, valor] : totais)
    EXPECT_EQ(ValorAoLado(pagina, rotulo), valor) << rotulo;

  // Items printed both in the body and on the label.
  EXPECT_EQ(Quantas(textos, "ARQUIVO DOVRA"), 2);
  EXPECT_EQ(Quantas(textos, "CNPJ: 11.222.333/0001-81"), 2);
  EXPECT_EQ(Quantas(textos, "EMPRESA MODELO LTDA"), 2);
  EXPECT_EQ(Quantas(textos, "Total de Registros Informados.................:"),
            2);
  EXPECT_EQ(Quantas(textos, "124"), 2);
  EXPECT_EQ(Quantas(textos, "Código de Controle"_cp), 2);
  EXPECT_EQ(Quantas(textos, "40406"), 2);
  // Each of these texts must appear exactly once on the page.
  for (const char* texto :
       {"Modelo de Etiqueta", "Carimbo do Recebimento", "03/2011", "1/1",
        "1FJYVFM9", "05/04/2011", "Atenção:"_cp})
    EXPECT_EQ(Quantas(textos, texto), 1) << texto;
  // Joining all texts with spaces lets a sentence that is split across several items still be
  // found.
  std::string todos;
  for (const std::string& texto : textos) todos += texto + " ";
  EXPECT_NE(todos.find("a partir do dia 20 de cada mês."_cp),
            std::string::npos);

  // The stamp box is an empty frame below its caption.
  const Item* carimbo = ItemComTexto(pagina, "Carimbo do Recebimento");
  ASSERT_NE(carimbo, nullptr);
  bool temMoldura = false;
  for (const Item& item : pagina.itens)
    if (item.tipo == TipoItem::Moldura && item.caixa.x == carimbo->caixa.x &&
        item.caixa.y > carimbo->caixa.y && item.caixa.altura >= 40) {
      temMoldura = true;
      for (const Item& texto : pagina.itens) {
        if (texto.tipo == TipoItem::Texto) {
          EXPECT_FALSE(texto.caixa.x >= item.caixa.x &&
                       texto.caixa.y > item.caixa.y &&
                       texto.caixa.y < item.caixa.y + item.caixa.altura)
              << texto.texto;
        }
      }
    }
  EXPECT_TRUE(temMoldura);
  EXPECT_TRUE(FalhasDeLayout(relatorio).empty());
}

TEST(RelatorioRecibo, LinhasApagadasQuandoZero) {
  struct Caso {
    long acertos;
    long pis;
  } casos[] = {{0, 0}, {5, 0}, {0, 2}, {7, 9}};
  for (const Caso& caso : casos) {
    DadosRecibo recibo = Recibo();
    recibo.totalAcertosEmDovra = caso.acertos;
    recibo.totalPisZerados = caso.pis;
    // at(0) throws instead of reading past the end if no page is produced.
    const Pagina pagina = TQrRecibo(recibo, kEmissao).paginas.at(0);
    const std::pair<const char*, long> linhas[] = {{kAcertos, caso.acertos},
                                                   {kPisZerados, caso.pis}};
    for (const auto& [rotulo, valor] : linhas) {
      const Item* item = ItemComTexto(pagina, rotulo);
      ASSERT_NE(item, nullptr);
      // A zero total still prints its line with the value "0", but the caption is disabled. A
      // non-zero total is enabled.
      EXPECT_EQ(item->habilitado, valor != 0) << rotulo;
      const std::string texto = ValorAoLado(pagina, rotulo);
      EXPECT_EQ(texto, std::to_string(valor));
      // The value item is the one with the same text on the caption's row. Matching y keeps the
      // two "0" values apart in the {0, 0} case.
      for (const Item& outro : pagina.itens) {
        if (outro.texto == texto && outro.caixa.y == item->caixa.y) {
          EXPECT_EQ(outro.habilitado, valor != 0) << rotulo;
        }
      }
    }
  }
}

TEST(RelatorioRecibo, TextosLongosFicamNaCaixa) {
  DadosRecibo recibo = Recibo();
  // Covers the other file type and a CEI identity, fills fields with 40- and 50-character texts
  // and sets a five-digit total. No cuts are accepted here.
  recibo.tipoArquivo = "ARQUIVO ACERTO";
  recibo.autorizado = "CEI: 12345.67890-12";
  recibo.razaoSocial = std::string(40, 'W');
  recibo.endereco = std::string(40, 'M');
  recibo.contato = std::string(40, 'W');
  recibo.email = std::string(50, 'w');
  recibo.totalRegistros = 99999;
  Relatorio relatorio = TQrRecibo(recibo, kEmissao);
  ASSERT_EQ(relatorio.paginas.size(), 1u);
  std::vector<std::string> textos = TextosDaPagina(relatorio.paginas[0]);
  EXPECT_EQ(Quantas(textos, "ARQUIVO ACERTO"), 2);
  EXPECT_EQ(Quantas(textos, "CEI: 12345.67890-12"), 2);
  std::vector<std::string> falhas = FalhasDeLayout(relatorio);
  // The streamed front() runs only when the expectation fails, that is, when falhas is not empty.
  EXPECT_TRUE(falhas.empty()) << falhas.front();
}

}  // namespace
}  // namespace quv
