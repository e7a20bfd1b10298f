/*
 * End-to-end tests of Unifica, which asks for a number of files, reads and checks each chosen
 * file, and merges their establishments and movements. Its result is one of four things: the
 * unified lines under a new record A, a refusal, a cancellation, or a list of unregistered
 * establishments. The Unificacao fixture builds a temporary database with the test declarant and
 * competência 03/2011, writes each test's files to disk and queues their paths, which the test
 * interaction hands out in order. Callbacks on InteracaoTeste stand in for the record B, first-day
 * and question screens. They also record what was shown, which the tests inspect alongside
 * ResultadoUnificacao.
 */
#include "declaration/unificacao/unificacao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/banco_teste.h"
#include "data/linha_tabela.h"
#include "data/sequencia.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/arquivo_teste.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "interacao_teste.h"
#include "rules/mascaras.h"

namespace quv {
namespace {

const std::string kE1 = "11222333000181";
const std::string kE2 = "11444777000161";
// Put in the register only by tests that call Cadastra. kDesconhecida is never registered.
const std::string kCadastrada = "33000167000101";
const std::string kDesconhecida = "55666777000188";

using Linhas = std::vector<std::string>;

// A file of the test for one establishment with the given movements.
teste::ArquivoTeste Arquivo(const std::string& identificador,
                            std::vector<RegistroMovimento> movimentos,
                            std::size_t tamanho = kTamanhoAtual) {
  teste::ArquivoTeste arquivo;
  arquivo.tamanho = tamanho;
  // For the old layout, record A and the establishment get values of that layout, and the class is
  // split into classeAntiga plus a two-character cnae.
  if (tamanho == kTamanhoAntigo) {
    arquivo.a.campo2 = "1";
    arquivo.a.campo3a9 = "0000000";
    arquivo.estabelecimentos[0].classeAntiga = "47113";
    arquivo.estabelecimentos[0].cnae = "02";
  }
  arquivo.estabelecimentos[0].identificador = identificador;
  for (auto& m : movimentos) {
    m.identificador = identificador;
    // The schooling field is one character narrower in the old layout, so its leading character is
    // dropped. LayoutDoArquivoUnificado sees "7" in old output and "07" in current output.
    if (tamanho == kTamanhoAntigo) m.instrucao = m.instrucao.substr(1);
  }
  // All the movements go into a single group, which belongs to the file's only establishment.
  arquivo.movimentos = {movimentos};
  return arquivo;
}

// A correction record X for the given establishment, with its own PIS/PASEP and correction
// competência 012011.
RegistroMovimento Acerto(const std::string& identificador) {
  RegistroMovimento x = teste::AdmissaoTeste();
  x.tipoRegistro = "X";
  x.identificador = identificador;
  x.pisPasep = teste::PisComDigito("1300000003");
  x.admissao = "05012011";
  x.atualizacao = "1";
  x.competenciaAcerto = "012011";
  return x;
}

// A record Z whose origin the tests vary, with every other field fixed.
std::string LinhaZ(const std::string& origem, std::size_t tamanho) {
  RegistroZ z;
  z.contato = "MARIA";
  z.email = "MARIA$EMPRESA.COM.BR";
  z.cpf = "12345678909";
  z.origem = origem;
  z.versao = "406";
  z.controle = "12345";
  return MontaRegistroZ(z, tamanho);
}

// Joins the first character of each line, so "ABCCCX" means A, B, three C and one X.
std::string Tipos(const Linhas& linhas) {
  std::string tipos;
  for (std::string_view linha : linhas) tipos += linha.substr(0, 1);
  return tipos;
}

std::string Tipos(const LinhasArquivo& linhas) {
  return Tipos(linhas.Textos());
}

// A unification over a fresh database with the test declarant, competência
// 03/2011 in force; the files are written by the test and chosen in turn.
struct Unificacao {
  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao{true};
  ProgressoMudo progresso;
  // The interaction fills two parameters of the context. "032011" is the competência in force,
  // which files are checked against.
  ContextoUnificacao contexto{base.banco(), base.dados().referencias(),
                              interacao,    interacao,
                              progresso,    "032011"};
  // Gives each written file its own name: arq1.M03, arq2.M03, and so on.
  int arquivos = 0;

  Unificacao() { teste::PreparaDeclarante(base.banco()); }

  std::string Grava(const Linhas& linhas) {
    auto caminho = base.pasta() / ("arq" + std::to_string(++arquivos) + ".M03");
    // Binary mode writes the CRLF line ends exactly as given.
    std::ofstream saida(caminho, std::ios::binary);
    for (const auto& linha : linhas) saida << linha << "\r\n";
    return caminho.string();
  }

  // Queues every path, then asks Unifica for as many files as were given. Tests that need the
  // count and the queued paths to differ call Unifica themselves.
  ResultadoUnificacao Executa(const std::vector<Linhas>& conteudos) {
    for (const auto& linhas : conteudos)
      interacao.arquivos.push_back(Grava(linhas));
    return Unifica(static_cast<int>(conteudos.size()), contexto);
  }

  // The establishment in the register with its stock row of 03/2011 when
  // `estoque` is not negative.
  void Cadastra(const std::string& identificador, int estoque) {
    Banco& banco = base.banco();
    InsereLinha(banco, "QUVESTABCAD",
                {{"NUMREG", ProximoNumReg(banco, "QUVESTABCAD")},
                 {"TIPOIDENTIFICADOR", "1"},
                 {"IDENTIFICADOR", identificador},
                 {"RAZAOSOCIAL", "CADASTRADA SA"},
                 {"ENDERECO", "RUA B 2"},
                 {"BAIRRO", "CENTRO"},
                 {"CEP", "20040002"},
                 {"UF", "RJ"},
                 {"CNAE", "4711301"},
                 {"MICROEMPRESA", "1"},
                 {"DDD", "21"},
                 {"TELEFONE", "22223333"},
                 {"EMAIL", "a@b.com"}});
    // A negative stock leaves the establishment without a stock row, the inconsistency that
    // CadastroSemEstoqueInterrompe expects.
    if (estoque >= 0)
      InsereLinha(banco, "QUVESTABESTQ",
                  {{"NUMREG", ProximoNumReg(banco, "QUVESTABESTQ")},
                   {"COMPETENCIA", std::int64_t{201103}},
                   {"TIPOIDENTIFICADOR", "1"},
                   {"IDENTIFICADOR", identificador},
                   {"ESTOQUEINICIAL", std::int64_t{estoque}},
                   {"TOTALADM", std::int64_t{0}},
                   {"TOTALDESL", std::int64_t{0}},
                   {"PRIMEIRADECLA", "2"},
                   {"ALTERACAO", "1"}});
  }
};

TEST(Unificacao, EstabelecimentoEmDoisArquivosDaUmRegistroB) {
  RegistroMovimento admissao = teste::AdmissaoTeste();
  RegistroMovimento desligamento = teste::DesligamentoTeste();
  RegistroMovimento outra = teste::AdmissaoTeste();
  outra.pisPasep = teste::PisComDigito("1200000009");
  teste::ArquivoTeste primeiro = Arquivo(kE1, {admissao, desligamento});
  // The same establishment, kE1, appears in both files, and the admission is repeated in each.
  teste::ArquivoTeste segundo = Arquivo(kE1, {admissao, outra});
  segundo.estabelecimentos[0].razaoSocial = "OUTRA RAZAO";
  segundo.a.razaoSocial = "OUTRO AUTORIZADO";  // records A are ignored
  segundo.estabelecimentos[0].estoqueInicial = "00099";
  Linhas linhas1 = primeiro.Linhas();
  linhas1.push_back(MontaMovimento(Acerto(kE1), kTamanhoAtual));
  Linhas linhas2 = segundo.Linhas();
  linhas2.push_back(MontaMovimento(Acerto(kE1), kTamanhoAtual));
  // Blank lines go before the checks, even where record B must stand.
  linhas2.insert(linhas2.begin() + 1, "   ");
  linhas2.push_back("");
  Unificacao u;
  // The record B screen answers 00012 as the first day and confirms.
  u.interacao.regB = [](const DadosRegB&, std::string& numero) {
    numero = "00012";
    return true;
  };

  ResultadoUnificacao r = u.Executa({linhas1, linhas2});

  ASSERT_EQ(r.situacao, SituacaoUnificacao::Unificada) << r.mensagem;
  // One B for kE1. The three C are the admission, the dismissal and the other admission, so the
  // repeated admission appears once. The X that both files carry also appears once.
  EXPECT_EQ(Tipos(r.linhas), "ABCCCX");
  EXPECT_EQ(r.tamanho, kTamanhoAtual);
  // The first file's data with the confirmed first day.
  RegistroB b = LeRegistroB(r.linhas[1], kTamanhoAtual);
  EXPECT_EQ(b.razaoSocial.substr(0, 19), "EMPRESA MODELO LTDA");
  // estoqueInicial is the number confirmed on the screen, not the first file's value and not the
  // 00099 of the second.
  EXPECT_EQ(b.estoqueInicial, "00012");
  // The repeated establishment is shown with its movements once each.
  ASSERT_EQ(u.interacao.dadosRegB.size(), 1u);
  EXPECT_EQ(u.interacao.estabelecimentosRegB[0], "1" + kE1);
  EXPECT_EQ(u.interacao.dadosRegB[0].primeiroDia, "00010");
  // The merged movements are counted once each: two distinct admissions and one dismissal.
  EXPECT_EQ(u.interacao.dadosRegB[0].admitidos, 2);
  EXPECT_EQ(u.interacao.dadosRegB[0].desligados, 1);
  // Record A of the declarant counts what was written.
  RegistroA a = LeRegistroA(r.linhas[0], kTamanhoAtual);
  EXPECT_EQ(a.competencia, "032011");
  EXPECT_EQ(a.identificador, kE1);
  EXPECT_EQ(a.razaoSocial.substr(0, 19), "EMPRESA MODELO LTDA");
  EXPECT_EQ(a.totalEstabelecimentos, "00001");
  // Four movements: three C plus one X.
  EXPECT_EQ(a.totalMovimentos, "00004");
  for (std::size_t i = 0; i < r.linhas.size(); ++i) {
    EXPECT_EQ(r.linhas[i].size(), kTamanhoAtual);
    // Characters 17 to 21 hold the sequence, which is renumbered 00001 to 00006 in output order.
    EXPECT_EQ(r.linhas[i].Texto().substr(16, 5), NumeroComZeros(i + 1, 5));
  }
  ASSERT_EQ(r.arquivos.size(), 2u);
  // The second file counts 5 lines (A, B, two C and X) with the blank lines left out, and 3
  // movements (the two C and the X).
  EXPECT_EQ(r.arquivos[1].linhas, 5);
  EXPECT_EQ(r.arquivos[1].movimentos, 3);
  // Each file's sequence and the totals of its record A.
  const PainelUnificacao& painel = u.interacao.paineisUnificacao.back();
  // The panel for the second file shows "02/02" and the totals of that file's own record A, not
  // the merged totals.
  EXPECT_EQ(painel.sequencia, "02/02");
  EXPECT_EQ(painel.totalEstabelecimentos, "00001");
  EXPECT_EQ(painel.totalMovimentos, "00002");
  EXPECT_EQ(painel.totalRegistros, "5");
  EXPECT_EQ(u.interacao.avisosArquivo[1],
            "Selecione o 2º arquivo \rpara prosseguir com a Unificação."_cp);
  // The last question asks whether to analyse the unified file.
  EXPECT_EQ(u.interacao.perguntas.back(), kPerguntaAnalisaUnificado);
}

// The unified lines go through the analyser without an error: no record
// out of place, numbers without gaps and record A's totals right.
TEST(Unificacao, ArquivoUnificadoPassaNaAnalise) {
  RegistroMovimento outra = teste::AdmissaoTeste();
  outra.pisPasep = teste::PisComDigito("1200000009");
  Linhas primeiro =
      Arquivo(kE1, {teste::AdmissaoTeste(), teste::DesligamentoTeste()})
          .Linhas();
  Linhas segundo = Arquivo(kE1, {teste::AdmissaoTeste(), outra}).Linhas();
  Linhas terceiro = Arquivo(kE2, {teste::AdmissaoTeste()}).Linhas();
  Unificacao u;
  ResultadoUnificacao r = u.Executa({primeiro, segundo, terceiro});
  ASSERT_EQ(r.situacao, SituacaoUnificacao::Unificada) << r.mensagem;

  // Answers no to the analyser's questions from here on.
  u.interacao.respostaPadrao = false;  // not saved
  ContextoAnalise analise{u.base.dados(), u.interacao, "032011", "545,00"};
  PedidoAnalise pedido{"", OrigemLinhas::Unificacao, true, r.origemGerador};
  LimpaResultadosAnalise(u.base.banco());
  ResultadoAnalise a = AnalisaArquivo(r.linhas, r.tamanho, analise, pedido);

  EXPECT_TRUE(LeErros(u.base.banco()).empty());
  EXPECT_EQ(a.situacao, SituacaoAnalise::Correto) << a.mensagem;
  // Two establishments: kE1 from the first two files and kE2 from the third. There are four
  // movements once the repeated admission is merged: three for kE1 and one for kE2.
  EXPECT_EQ(a.estabelecimentos, 2);
  EXPECT_EQ(a.movimentos, 4);
}

TEST(Unificacao, LayoutDoArquivoUnificado) {
  RegistroMovimento admissao = teste::AdmissaoTeste();
  Linhas antigo1 = Arquivo(kE2, {admissao}, kTamanhoAntigo).Linhas();
  Linhas antigo2 = Arquivo(kE1, {admissao}, kTamanhoAntigo).Linhas();
  Linhas atual = Arquivo(kE1, {admissao}).Linhas();
  {
    SCOPED_TRACE("antigo e atual");
    Unificacao u;
    // An old file and a current file give the current layout. kE2 sorts after kE1 even though its
    // old file came first, so kE2's C is the last line.
    ResultadoUnificacao r = u.Executa({antigo1, atual});
    ASSERT_EQ(r.situacao, SituacaoUnificacao::Unificada) << r.mensagem;
    EXPECT_EQ(r.tamanho, kTamanhoAtual);
    EXPECT_EQ(Tipos(r.linhas), "ABCBC");
    EXPECT_EQ(r.linhas[0].Texto().substr(0, 6), "AL2009");
    // The old record in the current layout: schooling of two digits.
    RegistroMovimento c = LeMovimento(r.linhas[4], kTamanhoAtual);
    EXPECT_EQ(c.identificador, kE2);
    // The old one-character schooling "7" comes out as "07", and the record gets the current
    // layout's CBO.
    EXPECT_EQ(c.instrucao, "07");
    EXPECT_EQ(c.cbo, "411005");
    // The old file's classeAntiga "47113" and cnae "02" come out as the single CNAE "4711302".
    EXPECT_EQ(LeRegistroB(r.linhas[3], kTamanhoAtual).cnae, "4711302");
  }
  {
    SCOPED_TRACE("dois antigos");
    Unificacao u;
    ResultadoUnificacao r = u.Executa({antigo1, antigo2});
    ASSERT_EQ(r.situacao, SituacaoUnificacao::Unificada) << r.mensagem;
    // Two old files keep the old layout, with every line at its width and the schooling left as
    // one character.
    EXPECT_EQ(r.tamanho, kTamanhoAntigo);
    EXPECT_EQ(r.linhas[0].Texto().substr(0, 9), "A10000000");
    for (const auto& linha : r.linhas) EXPECT_EQ(linha.size(), kTamanhoAntigo);
    EXPECT_EQ(LeMovimento(r.linhas[2], kTamanhoAntigo).instrucao, "7");
    RegistroB b = LeRegistroB(r.linhas[1], kTamanhoAntigo);
    EXPECT_EQ(b.classeAntiga + b.cnae, "4711302");
  }
}

TEST(Unificacao, OrigemDoGeradorSoQuandoTodosOsArquivosATrazem) {
  struct Caso {
    const char* nome;
    const char* origem1;  // "" for a file without record Z
    const char* origem2;
    bool esperada;
  };
  const Caso casos[] = {{"ambos 2", "2", "2", true},
                        {"um 1", "2", "1", false},
                        {"um sem Z", "2", "", false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Linhas linhas1 = Arquivo(kE1, {teste::AdmissaoTeste()}).Linhas();
    Linhas linhas2 = Arquivo(kE2, {teste::AdmissaoTeste()}).Linhas();
    // An empty origin writes no record Z for that file.
    for (auto [linhas, origem] :
         {std::pair{&linhas1, caso.origem1}, std::pair{&linhas2, caso.origem2}})
      if (*origem) linhas->push_back(LinhaZ(origem, kTamanhoAtual));
    Unificacao u;
    ResultadoUnificacao r = u.Executa({linhas1, linhas2});
    ASSERT_EQ(r.situacao, SituacaoUnificacao::Unificada) << r.mensagem;
    // True only in the "ambos 2" case, where every file has a record Z with origin "2". A "1" or a
    // missing Z gives false.
    EXPECT_EQ(r.origemGerador, caso.esperada);
    EXPECT_EQ(Tipos(r.linhas), "ABCBC");  // records Z are left out
  }
}

TEST(Unificacao, SoAcertosTomamORegistroBDoCadastro) {
  Linhas primeiro = Arquivo(kE1, {teste::AdmissaoTeste()}).Linhas();
  // The second file has record A and a correction for kCadastrada but no B, so that
  // establishment's B must come from the register.
  Linhas soAcerto = {primeiro[0],
                     MontaMovimento(Acerto(kCadastrada), kTamanhoAtual)};
  Unificacao u;
  // Registers kCadastrada with a stock of 7 for 03/2011.
  u.Cadastra(kCadastrada, 7);
  // The first-day screen answers 00009 and confirms, and that answer becomes estoqueInicial.
  u.interacao.primeiroDia = [](DadosPrimeiroDia& dados) {
    dados.numero = "00009";
    return true;
  };

  ResultadoUnificacao r = u.Executa({primeiro, soAcerto});

  ASSERT_EQ(r.situacao, SituacaoUnificacao::Unificada) << r.mensagem;
  EXPECT_EQ(Tipos(r.linhas), "ABCBX");
  RegistroB b = LeRegistroB(r.linhas[3], kTamanhoAtual);
  EXPECT_EQ(b.identificador, kCadastrada);
  EXPECT_EQ(b.razaoSocial.substr(0, 13), "CADASTRADA SA");
  EXPECT_EQ(b.estoqueInicial, "00009");
  // "2" and "1" come from PRIMEIRADECLA and ALTERACAO of the stock row.
  EXPECT_EQ(b.primeiraDeclaracao + b.alteracao, "21");
  ASSERT_EQ(u.interacao.primeirosDias.size(), 1u);
  // The screen is shown the register's stock as stored, "7", unpadded.
  EXPECT_EQ(u.interacao.primeirosDias[0].numero, "7");
  EXPECT_EQ(u.interacao.primeirosDias[0].legendaNumero,
            "Primeiro dia em 03/2011:");
  // Corrections-only establishments count in record A.
  RegistroA a = LeRegistroA(r.linhas[0], kTamanhoAtual);
  // Two establishments, kE1 and kCadastrada. Two movements: kE1's admission and the correction.
  EXPECT_EQ(a.totalEstabelecimentos, "00002");
  EXPECT_EQ(a.totalMovimentos, "00002");
}

TEST(Unificacao, EstabelecimentoNaoCadastradoEListado) {
  Linhas primeiro = Arquivo(kE1, {teste::AdmissaoTeste()}).Linhas();
  Linhas soAcerto = {primeiro[0],
                     MontaMovimento(Acerto(kDesconhecida), kTamanhoAtual)};
  Unificacao u;

  ResultadoUnificacao r = u.Executa({primeiro, soAcerto});

  // No register row means no record B can be built, so no lines are returned and the establishment
  // is listed instead.
  EXPECT_EQ(r.situacao, SituacaoUnificacao::NaoCadastrados);
  EXPECT_TRUE(r.linhas.empty());
  ASSERT_EQ(r.naoCadastrados.size(), 1u);
  EXPECT_EQ(r.naoCadastrados[0].conteudo, "1" + kDesconhecida);
  // The identification uses the 14-digit CNPJ mask on the identifier.
  EXPECT_EQ(r.naoCadastrados[0].identificacao, "CNPJ: 55.666.777/0001-88");
  EXPECT_EQ(r.naoCadastrados[0].mensagem.substr(0, 3), "206");
  EXPECT_EQ(u.interacao.naoCadastrados.size(), 1u);
  EXPECT_EQ(u.interacao.textoNaoCadastrados, r.mensagem);
  // No question is asked once the list is shown.
  EXPECT_TRUE(u.interacao.perguntas.empty());
}

TEST(Unificacao, ArquivoRecusadoNaoDeixaLinhas) {
  Linhas bom = Arquivo(kE1, {teste::AdmissaoTeste()}).Linhas();
  teste::ArquivoTeste outroMes = Arquivo(kE2, {teste::AdmissaoTeste()});
  outroMes.a.competencia = "042011";
  Linhas semB = bom;
  // semB replaces the file's C with a movement of kE2, so that C does not belong to the B before
  // it.
  semB[2] = MontaMovimento(
      Arquivo(kE2, {teste::AdmissaoTeste()}).movimentos[0][0], kTamanhoAtual);
  const std::string foraDoPadrao =
      "Arquivo fora do padrão DOVRA. Análise cancelada."_cp;
  struct Caso {
    const char* nome;
    Linhas segundo;
    std::string mensagem;  // its beginning
  };
  const Caso casos[] = {
      {"outra competência", outroMes.Linhas(),
       "O arquivo é da competência 04/2011 e a competência em vigor é "
       "03/2011."_cp},
      {"sem registro A",
       {bom[1], bom[2]},
       foraDoPadrao + "\r\rRegistro \"A\" não é o primeiro"_cp},
      {"C em segundo",
       {bom[0], bom[2]},
       foraDoPadrao + "\r\rRegistro \"B\" não é o segundo"_cp},
      {"só registro A",
       {bom[0], LinhaZ("2", kTamanhoAtual)},
       foraDoPadrao + "\r\rRegistro \"B\" não é o segundo"_cp},
      {"C de outro estabelecimento", semB,
       "Arquivo fora do padrão DOVRA. Unificação cancelada.\r\rO registro "
       "\"C\" de sequência 00003"_cp},
      {"tipo desconhecido",
       {bom[0], bom[1], "Q" + bom[2].substr(1)},
       "Arquivo fora do padrão DOVRA. Unificação cancelada.\r\rO registro "
       "de sequência 00003 não é de um tipo"_cp},
      {"vazio", {"  ", ""}, "Arquivo vazio. Análise cancelada."_cp},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Unificacao u;
    ResultadoUnificacao r = u.Executa({bom, caso.segundo});
    EXPECT_EQ(r.situacao, SituacaoUnificacao::Recusada);
    // Only the message's beginning is compared, so later detail is free to vary.
    EXPECT_EQ(r.mensagem.substr(0, caso.mensagem.size()), caso.mensagem);
    ASSERT_EQ(u.interacao.mensagens.size(), 1u);
    // Exactly one message is shown, and it is the text that was returned.
    EXPECT_EQ(u.interacao.mensagens[0], r.mensagem);
    EXPECT_TRUE(r.linhas.empty());
  }
}

TEST(Unificacao, ArquivoIlegivel) {
  Unificacao u;
  u.interacao.arquivos = {(u.base.pasta() / "nao-existe.M03").string()};
  // Two files are asked for but only one path is queued, and it does not exist, so reading stops
  // at the first file.
  ResultadoUnificacao r = Unifica(2, u.contexto);
  EXPECT_EQ(r.situacao, SituacaoUnificacao::Ilegivel);
  EXPECT_TRUE(r.linhas.empty());
  // Only the first file's prompt was shown.
  EXPECT_EQ(u.interacao.avisosArquivo.size(), 1u);
}

TEST(Unificacao, TodoCancelamentoNaoDeixaNada) {
  Linhas primeiro = Arquivo(kE1, {teste::AdmissaoTeste()}).Linhas();
  Linhas repetido = Arquivo(kE1, {teste::DesligamentoTeste()}).Linhas();
  Linhas soAcerto = {primeiro[0],
                     MontaMovimento(Acerto(kCadastrada), kTamanhoAtual)};
  const std::string cancelada = "A unificação dos arquivos foi cancelada."_cp;
  struct Caso {
    const char* nome;
    std::vector<Linhas> arquivos;  // the second one left unchosen when absent
    std::function<void(teste::InteracaoTeste&)> prepara;
    std::string mensagem;
  };
  // The ways to stop are: no second file chosen, a refused record B screen, a refused first-day
  // screen, or no to the question. Only the two refused screens return and show the cancellation
  // text, and they show it as Atencao.
  const Caso casos[] = {
      {"segundo arquivo não escolhido", {primeiro}, nullptr, ""},
      {"estabelecimento repetido",
       {primeiro, repetido},
       [](teste::InteracaoTeste& i) {
         i.regB = [](const DadosRegB&, std::string&) { return false; };
       },
       cancelada},
      {"primeiro dia do cadastro",
       {primeiro, soAcerto},
       [](teste::InteracaoTeste& i) {
         i.primeiroDia = [](DadosPrimeiroDia&) { return false; };
       },
       cancelada},
      {"sem análise",
       {primeiro, repetido},
       [](teste::InteracaoTeste& i) { i.respostas = {false}; },
       ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Unificacao u;
    // Registered in every case, so the first-day screen is reached when the correction-only file
    // is chosen.
    u.Cadastra(kCadastrada, 7);
    if (caso.prepara) caso.prepara(u.interacao);
    for (const auto& linhas : caso.arquivos)
      u.interacao.arquivos.push_back(u.Grava(linhas));
    // Asks for 2 files even when only one path is queued, so the first case ends with the second
    // file unchosen.
    ResultadoUnificacao r = Unifica(2, u.contexto);
    EXPECT_EQ(r.situacao, SituacaoUnificacao::Cancelada);
    EXPECT_EQ(r.mensagem, caso.mensagem);
    EXPECT_TRUE(r.linhas.empty());
    if (!caso.mensagem.empty()) {
      ASSERT_EQ(u.interacao.mensagens.size(), 1u);
      EXPECT_EQ(u.interacao.tipos[0], TipoMensagem::Atencao);
    }
  }
}

TEST(Unificacao, CadastroSemEstoqueInterrompe) {
  Linhas primeiro = Arquivo(kE1, {teste::AdmissaoTeste()}).Linhas();
  Linhas soAcerto = {primeiro[0],
                     MontaMovimento(Acerto(kCadastrada), kTamanhoAtual)};
  Unificacao u;
  // A register row with no stock row for 03/2011.
  u.Cadastra(kCadastrada, -1);
  ResultadoUnificacao r = u.Executa({primeiro, soAcerto});
  EXPECT_EQ(r.situacao, SituacaoUnificacao::Recusada);
  // The message names both tables and the establishment's masked identification.
  EXPECT_EQ(r.mensagem,
            "Inconsistência de dados nas tabelas: QUVESTABESTQ e "
            "QUVESTABCAD.\rEstabelecimento "_cp +
                IdentificacaoEstabelecimento("1", kCadastrada) + ".");
  EXPECT_TRUE(r.linhas.empty());
}

TEST(Unificacao, QuantidadeForaDosLimites) {
  // Each count is refused without prompting for any file.
  for (int quantidade : {0, 1, 100}) {
    Unificacao u;
    ResultadoUnificacao r = Unifica(quantidade, u.contexto);
    EXPECT_EQ(r.situacao, SituacaoUnificacao::Recusada) << quantidade;
    EXPECT_TRUE(u.interacao.avisosArquivo.empty());
  }
}

}  // namespace
}  // namespace quv
