/*
 * Tests AnalisaArquivo on declaration files built by ArquivoTeste, against a temporary database
 * prepared by PreparaDeclarante, with an InteracaoTeste that gives queued answers and records
 * questions, messages, panels and the error list shown. The Analisador fixture clears earlier
 * results before each analysis and keeps the analysed lines in linhasAnalisadas, where the
 * analysis writes its changes. It then reads errors, warnings by category and occurrences back
 * from the database. Most cases change one field of a correct file and expect an error number, a
 * warning category or a stop. Other tests check the conversions written back, saving with record
 * Z, a large file judged on two threads and the order of the errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/arquivo_teste.h"
#include "interacao_teste.h"
#include "rules/digitos.h"

namespace quv {
namespace {

using teste::ArquivoTeste;

class Analisador : public ::testing::Test {
 protected:
  // Writes the declarant that the files' A record is compared with.
  void SetUp() override { teste::PreparaDeclarante(base.banco()); }
  // Restores the real date after each test, so a date fixed by one test does not reach the next.
  void TearDown() override { DefineHoje(std::nullopt); }

  ResultadoAnalise Analisa(std::vector<std::string> linhas,
                           std::size_t tamanho = kTamanhoAtual) {
    // Earlier results are cleared so the reading helpers see only this analysis. The lines are
    // kept in a member because tests read the rewritten lines afterwards.
    LimpaResultadosAnalise(base.banco());
    linhasAnalisadas = std::move(linhas);
    return AnalisaArquivo(linhasAnalisadas, tamanho, contexto);
  }

  // Error numbers written, in the order of the error window.
  std::vector<int> Codigos() {
    std::vector<int> codigos;
    for (const auto& erro : LeErros(base.banco()))
      codigos.push_back(std::stoi(erro.mensagem.substr(0, 3)));
    return codigos;
  }

  bool TemCodigo(int codigo) {
    auto codigos = Codigos();
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
  }

  std::vector<std::string> Categorias() {
    std::vector<std::string> categorias;
    // Only categories that have warnings are kept, in this fixed order.
    for (const char* c : {"P", "C", "H", "B", "D", "G", "N", "M", "O", "Q", "S",
                          "T", "U", "V", "Y"})
      if (!LeAvisos(base.banco(), c).empty()) categorias.push_back(c);
    return categorias;
  }

  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;
  // Analyses run for competence 032011, month then year, as the tests' use of 022011 for February
  // shows.
  ContextoAnalise contexto{base.dados(), interacao, "032011", "545,00"};
  std::vector<std::string> linhasAnalisadas;
};

// A correct file gives no errors and no warnings, counts one establishment and two movements, and
// never asks about the declarant's data.
TEST_F(Analisador, ArquivoCorretoNaoTemErrosNemAvisos) {
  ResultadoAnalise r = Analisa(ArquivoTeste().Linhas());
  EXPECT_EQ(Codigos(), std::vector<int>{});
  EXPECT_EQ(Categorias(), std::vector<std::string>{});
  EXPECT_EQ(r.situacao, SituacaoAnalise::Correto);
  EXPECT_EQ(r.estabelecimentos, 1);
  EXPECT_EQ(r.movimentos, 2);
  EXPECT_EQ(interacao.dadosAutor, 0);
  EXPECT_EQ(interacao.paineis.back().status, "Análise concluída"_cp);
}

struct CasoErro {
  const char* nome;
  std::function<void(ArquivoTeste&)> altera;
  int codigo;
};

// admissao and desligamento are movements 0 and 1 of the first establishment. Each case starts
// from a fresh correct file, so the one change must produce the expected code. An answer is queued
// in case the change leads to the question about the declarant's data.
TEST_F(Analisador, CadaCampoErradoDaSeuErro) {
  auto admissao = [](ArquivoTeste& f) -> RegistroMovimento& {
    return f.movimentos[0][0];
  };
  auto desligamento = [](ArquivoTeste& f) -> RegistroMovimento& {
    return f.movimentos[0][1];
  };
  const CasoErro casos[] = {
      {"sexo", [&](auto& f) { admissao(f).sexo = "3"; }, 68},
      {"nascimento", [&](auto& f) { admissao(f).nascimento = "32011990"; }, 72},
      {"pis repetido", [&](auto& f) { admissao(f).pisPasep = "11111111111"; },
       149},
      {"tipo de movimento", [&](auto& f) { admissao(f).tipoMovimento = "99"; },
       102},
      {"nome", [&](auto& f) { admissao(f).nome = "MARIA"; }, 185},
      {"ctps", [&](auto& f) { admissao(f).ctps = ""; }, 108},
      {"raca", [&](auto& f) { admissao(f).racaCor = "5"; }, 137},
      {"cbo", [&](auto& f) { admissao(f).cbo = "999999"; }, 82},
      {"cpf", [&](auto& f) { admissao(f).cpf = "12345678901"; }, 224},
      {"admitido antes dos 10 anos",
       [&](auto& f) { admissao(f).nascimento = "01012005"; }, 190},
      {"admissao futura", [&](auto& f) { admissao(f).admissao = "01042011"; },
       101},
      {"admissao depois do desligamento",
       [&](auto& f) { desligamento(f).admissao = "20032011"; }, 178},
      {"dia 31 em fevereiro nao, mas 32",
       [&](auto& f) { desligamento(f).diaDesligamento = "32"; }, 106},
      {"identificador do B",
       [](auto& f) { f.estabelecimentos[0].identificador = "11222333000182"; },
       24},
      {"movimento de outro estabelecimento",
       [&](auto& f) { admissao(f).identificador = "11444777000161"; }, 27},
      {"cep do B", [](auto& f) { f.estabelecimentos[0].cep = "10000100"; }, 36},
      {"cnae", [](auto& f) { f.estabelecimentos[0].cnae = "9999999"; }, 41},
      {"porte", [](auto& f) { f.estabelecimentos[0].porte = "7"; }, 135},
      {"email do B", [](auto& f) { f.estabelecimentos[0].email = "A B@C.COM"; },
       201},
      {"total de estabelecimentos",
       [](auto& f) { f.a.totalEstabelecimentos = "00002"; }, 52},
      {"total de movimentos", [](auto& f) { f.a.totalMovimentos = "00009"; },
       55},
      {"estoque negativo",
       [](auto& f) {
         // With a stock of zero and the admission removed, only the dismissal is left, so the
         // stock goes negative.
         f.estabelecimentos[0].estoqueInicial = "00000";
         f.movimentos[0].erase(f.movimentos[0].begin());
       },
       112},
      {"endereco do declarante",
       [](auto& f) { f.a.endereco = "RUA SEM NUMERO"; }, 123},
  };
  for (const auto& caso : casos) {
    ArquivoTeste arquivo;
    caso.altera(arquivo);
    interacao.escolhasAutor.push_back(EscolhaDados::Arquivo);
    Analisa(arquivo.Linhas());
    // On failure, every code found is listed after the case's name.
    EXPECT_TRUE(TemCodigo(caso.codigo)) << caso.nome << ": " << [&] {
      std::string todos;
      for (int c : Codigos()) todos += std::to_string(c) + " ";
      return todos;
    }();
  }
}

// Each warning of the lists as its category and record number, in order.
std::vector<std::string> SequenciasDasListas(
    const std::vector<ListaConfirmacao>& listas) {
  std::vector<std::string> saida;
  for (const ListaConfirmacao& lista : listas)
    for (const LinhaAviso& linha : lista.linhas)
      saida.push_back(lista.categoria + ":" + linha.sequencia);
  return saida;
}

// A file large enough to have its movements judged on a second thread: the
// errors come in the order of the lines, each against its own line,
// whichever thread judged it.
TEST_F(Analisador, ArquivoGrandeJulgadoEmDuasLinhas) {
  ArquivoTeste arquivo;
  std::vector<RegistroMovimento>& movimentos = arquivo.movimentos[0];
  movimentos.clear();
  std::vector<std::pair<int, std::string>> esperados;
  int numeroPis = 0;
  for (int n = 0; n < 17000; ++n) {
    RegistroMovimento m =
        n % 2 == 0 ? teste::AdmissaoTeste() : teste::DesligamentoTeste();
    // A number of its own for each, skipping those no check digit fits.
    int zerados = 0;
    // Each movement needs its own PIS: "12" plus an eight-digit counter gets its check digit, and
    // any number CriticaPISPASEP still rejects is skipped.
    do {
      m.pisPasep = teste::PisComDigito("12" + NumeroComZeros(numeroPis++, 8));
    } while (CriticaPISPASEP(m.pisPasep, m.tipoMovimento, "C", zerados) != 0);
    const std::string linha = NumeroComZeros(n + 3, 5);
    if (n % 1000 == 7) {
      m.sexo = "3";
      esperados.emplace_back(68, linha);
    }
    if (n % 1500 == 11) {
      m.cbo = "999999";
      esperados.emplace_back(82, linha);
    }
    // Enough warnings for their lists to be made while they are written.
    if (n % 20 == 3) m.remuneracao = "00050000";
    movimentos.push_back(m);
  }
  const ResultadoAnalise r = Analisa(arquivo.Linhas());
  EXPECT_EQ(r.movimentos, 17000);
  std::vector<std::pair<int, std::string>> achados;
  for (const LinhaErro& erro : LeErros(base.banco()))
    achados.emplace_back(std::stoi(erro.mensagem.substr(0, 3)), erro.sequencia);
  EXPECT_EQ(achados, esperados);
  // One low salary every 20 movements: 17000 / 20 = 850 warnings, which must be the same in the
  // result and in the table.
  EXPECT_EQ(SequenciasDasListas(r.avisos).size(), 850u);
  EXPECT_EQ(SequenciasDasListas(r.avisos),
            SequenciasDasListas(LeListasConfirmacao(base.banco())));
}

// Four structure errors, each on a copy of a correct file: a second A record, a line of record
// type Q, a repeated B record, and a record with a blank type.
TEST_F(Analisador, ErrosDeEstrutura) {
  auto linhas = ArquivoTeste().Linhas();
  auto comDuasA = linhas;
  comDuasA.push_back(linhas[0]);
  Analisa(comDuasA);
  EXPECT_TRUE(TemCodigo(2));

  auto tipoInvalido = linhas;
  // "Q" plus 239 blanks is a 240-character line of an unknown record type.
  tipoInvalido.push_back("Q" + std::string(239, ' '));
  Analisa(tipoInvalido);
  EXPECT_TRUE(TemCodigo(4));

  auto duplicado = linhas;
  duplicado.push_back(linhas[1]);
  Analisa(duplicado);
  EXPECT_TRUE(TemCodigo(26));

  auto semTipo = linhas;
  semTipo.push_back(" " + linhas[2].substr(1));
  Analisa(semTipo);
  EXPECT_TRUE(TemCodigo(3));
}

TEST_F(Analisador, MovimentoEmArquivoDeAcerto) {
  ArquivoTeste arquivo;
  RegistroMovimento acerto = teste::AdmissaoTeste();
  acerto.tipoRegistro = "X";
  acerto.atualizacao = "1";
  acerto.competenciaAcerto = "022011";
  acerto.admissao = "01022011";
  arquivo.movimentos[0].push_back(acerto);
  auto linhas = arquivo.Linhas();
  // The two movement records are marked 'c' in a file that also holds an X record, which must give
  // 126.
  linhas[2][0] = 'c';
  linhas[3][0] = 'c';
  Analisa(linhas);
  EXPECT_TRUE(TemCodigo(126));
}

// February 2011 has 28 days, so day 30 of a dismissal gives 145; both the context and the file
// declare February.
TEST_F(Analisador, DiaDeDesligamentoInexistenteNoMes) {
  contexto.competenciaMesAno = "022011";
  ArquivoTeste arquivo;
  arquivo.a.competencia = "022011";
  arquivo.movimentos[0][0].admissao = "01022011";
  arquivo.movimentos[0][1].diaDesligamento = "30";
  Analisa(arquivo.Linhas());
  EXPECT_TRUE(TemCodigo(145));
}

// An X record placed before the movements must give 119.
TEST_F(Analisador, MovimentoDepoisDeAcertoNumDovra) {
  ArquivoTeste arquivo;
  RegistroMovimento acerto = teste::AdmissaoTeste();
  acerto.tipoRegistro = "X";
  acerto.atualizacao = "1";
  acerto.competenciaAcerto = "022011";
  acerto.admissao = "01022011";
  arquivo.movimentos[0].insert(arquivo.movimentos[0].begin(), acerto);
  Analisa(arquivo.Linhas());
  EXPECT_TRUE(TemCodigo(119));
}

TEST_F(Analisador, DuasAdmissoesDoMesmoEmpregadoDao195NaPrimeira) {
  ArquivoTeste arquivo;
  RegistroMovimento outra = teste::AdmissaoTeste();
  arquivo.movimentos[0].push_back(outra);
  Analisa(arquivo.Linhas());
  auto erros = LeErros(base.banco());
  auto erro195 = std::find_if(erros.begin(), erros.end(), [](const auto& e) {
    return e.mensagem.rfind("195", 0) == 0;
  });
  ASSERT_NE(erro195, erros.end());
  EXPECT_EQ(erro195->sequencia, "00003");
  EXPECT_EQ(erro195->registro, "C");
}

// The error window gets the rows the analysis wrote, in the table's order,
// and each analysis numbers its errors from one.
TEST_F(Analisador, ListaDeErrosNaTelaEhADaTabela) {
  ArquivoTeste arquivo;
  arquivo.movimentos[0].push_back(teste::AdmissaoTeste());
  auto linhas = arquivo.Linhas();
  linhas.push_back("Q" + std::string(239, ' '));
  auto campos = [](const std::vector<LinhaErro>& erros) {
    std::vector<std::vector<std::string>> linhasErro;
    for (const LinhaErro& e : erros)
      linhasErro.push_back({e.registro, e.sequencia, e.recNo, e.identificacao,
                            e.conteudo, e.mensagem});
    return linhasErro;
  };
  for (int vez = 0; vez < 2; ++vez) {
    // Run twice, so the second analysis must number its errors from one again.
    EXPECT_EQ(Analisa(linhas).situacao, SituacaoAnalise::ComErros);
    const auto tabela = LeErros(base.banco());
    ASSERT_GE(tabela.size(), 2u);
    EXPECT_EQ(campos(interacao.erros), campos(tabela)) << vez;
    auto porNumero = [](const auto& a, const auto& b) {
      return a.recNo < b.recNo;
    };
    // Error 195 of line 3 is written after the error of the last line.
    EXPECT_FALSE(std::is_sorted(tabela.begin(), tabela.end(), porNumero));
    // Numbering starts at 00001 even though the rows are not in number order.
    EXPECT_EQ(std::min_element(tabela.begin(), tabela.end(), porNumero)->recNo,
              "00001")
        << vez;
  }
}

// Each case changes only the first movement of a fresh file and expects its category among those
// with warnings.
TEST_F(Analisador, AvisosDosMovimentos) {
  struct Caso {
    const char* nome;
    std::function<void(RegistroMovimento&)> altera;
    const char* categoria;
  } casos[] = {
      {"primeiro emprego sem PIS",
       [](auto& m) {
         m.pisPasep = "00000000000";
         m.tipoMovimento = "10";
       },
       "P"},
      {"salario abaixo do minimo", [](auto& m) { m.remuneracao = "00050000"; },
       "D"},
      {"salario abaixo de meio minimo",
       [](auto& m) { m.remuneracao = "00020000"; }, "H"},
      {"cbo desativado",
       [](auto& m) {
         m.cbo = "514210";
         m.instrucao = "09";
       },
       "B"},
      {"menor de 18",
       [](auto& m) {
         m.nascimento = "01011994";
         m.remuneracao = "00100000";
       },
       "U"},
      {"menor de 18 com mais de 3 salarios",
       [](auto& m) { m.nascimento = "01011994"; }, "T"},
      {"menor de 16", [](auto& m) { m.nascimento = "01011996"; }, "M"},
      {"acima de 80 anos", [](auto& m) { m.nascimento = "01011920"; }, "Y"},
      {"salario por hora abaixo do minimo",
       [](auto& m) {
         m.remuneracao = "00030000";
         m.horas = "30";
       },
       "V"},
      {"salario acima da media", [](auto& m) { m.remuneracao = "00600000"; },
       "G"},
      {"aprendiz com horas acima do indicado",
       [](auto& m) {
         m.aprendiz = "1";
         m.horas = "35";
       },
       "O"},
      {"aprendiz com salario abaixo do indicado",
       [](auto& m) {
         m.aprendiz = "1";
         m.horas = "35";
         m.remuneracao = "00010000";
       },
       "Q"},
  };
  for (const auto& caso : casos) {
    ArquivoTeste arquivo;
    caso.altera(arquivo.movimentos[0][0]);
    Analisa(arquivo.Linhas());
    auto categorias = Categorias();
    EXPECT_NE(std::find(categorias.begin(), categorias.end(), caso.categoria),
              categorias.end())
        << caso.nome << " " << Codigos().size();
  }
}

// The lists the analysis answers are those the warnings table holds, with
// errors (no list shown) and without.
TEST_F(Analisador, ListasDoResultadoComoAsDaTabela) {
  // One low salary and one age over 80 give two warnings. With the added sex error, the result
  // still carries both, just as the table does.
  for (bool comErro : {false, true}) {
    ArquivoTeste arquivo;
    arquivo.movimentos[0][0].remuneracao = "00050000";
    arquivo.movimentos[0][1].nascimento = "01011920";
    if (comErro) arquivo.movimentos[0][1].sexo = "7";
    const ResultadoAnalise resultado = Analisa(arquivo.Linhas());
    EXPECT_EQ(resultado.situacao,
              comErro ? SituacaoAnalise::ComErros : SituacaoAnalise::Correto);
    EXPECT_EQ(SequenciasDasListas(resultado.avisos),
              SequenciasDasListas(LeListasConfirmacao(base.banco())));
    EXPECT_EQ(SequenciasDasListas(resultado.avisos).size(), 2u);
  }
}

// A deactivated occupation counts in the balance under the code that
// replaces it: two admissions of one PIS/PASEP, one under each spelling of
// the same occupation, are one admission too many.
TEST_F(Analisador, BalancoContaOCboAtual) {
  // 514210 is deactivated and is counted under 514320, the code that replaces it, so two
  // admissions of one PIS/PASEP under the two codes give 195.
  ArquivoTeste arquivo;
  RegistroMovimento& primeira = arquivo.movimentos[0][0];
  primeira.cbo = "514210";
  primeira.instrucao = "09";
  RegistroMovimento segunda = primeira;
  segunda.cbo = "514320";
  arquivo.movimentos[0][1] = segunda;
  Analisa(arquivo.Linhas());
  EXPECT_TRUE(TemCodigo(195));
}

TEST_F(Analisador, CboDesativadoEGravadoComOCodigoAtual) {
  ArquivoTeste arquivo;
  arquivo.movimentos[0][0].cbo = "514210";
  Analisa(arquivo.Linhas());
  // The analysed line is rewritten with the current code.
  EXPECT_EQ(LeMovimento(linhasAnalisadas[2], kTamanhoAtual).cbo, "514320");
}

// A PIS/PASEP of zeros with a dot is taken as all zeros, so neither 61 nor 62 appears, no P
// warning is made, and the line is rewritten as eleven zeros.
TEST_F(Analisador, PisSoComZerosEPontoViraZeros) {
  ArquivoTeste arquivo;
  arquivo.movimentos[0][0].pisPasep = "0000000.000";
  arquivo.movimentos[0][0].tipoMovimento = "10";
  Analisa(arquivo.Linhas());
  EXPECT_FALSE(TemCodigo(61));
  EXPECT_FALSE(TemCodigo(62));
  EXPECT_TRUE(LeAvisos(base.banco(), "P").empty());
  EXPECT_EQ(LeMovimento(linhasAnalisadas[2], kTamanhoAtual).pisPasep,
            "00000000000");
}

// A CTPS is saved with zeros on the left, and one that fills its field as
// it was typed.
TEST_F(Analisador, CtpsGravadaComZerosAEsquerda) {
  // Blanks are dropped and the digits are padded on the left to eight: " 1234  " becomes
  // "00001234" and "1234567 " becomes "01234567".
  const struct {
    const char* ctps;
    const char* gravada;
  } casos[] = {{" 1234  ", "00001234"},
               {"1234567 ", "01234567"},
               {"12345678", "12345678"}};
  for (const auto& caso : casos) {
    ArquivoTeste arquivo;
    arquivo.movimentos[0][0].ctps = caso.ctps;
    Analisa(arquivo.Linhas());
    EXPECT_EQ(LeMovimento(linhasAnalisadas[2], kTamanhoAtual).ctps,
              caso.gravada)
        << caso.ctps;
  }
}

TEST_F(Analisador, OcorrenciasDeEstoque) {
  ArquivoTeste arquivo;
  arquivo.estabelecimentos[0].estoqueInicial = "01501";
  // An initial stock of 01501 gives exactly one occurrence, 503, of type CNPJ.
  Analisa(arquivo.Linhas());
  auto ocorrencias = LeOcorrencias(base.banco());
  ASSERT_EQ(ocorrencias.size(), 1u);
  EXPECT_EQ(ocorrencias[0].ocorrencia.substr(0, 3), "503");
  EXPECT_EQ(ocorrencias[0].tipo, "CNPJ");
}

TEST_F(Analisador, EstoqueDoMesAnteriorNaMesmaExecucao) {
  // February ends with the stock it started with (one admission, one
  // dismissal); March declares another initial stock.
  ArquivoTeste arquivo;
  arquivo.a.competencia = "022011";
  std::vector<std::string> fevereiro = arquivo.Linhas();
  arquivo.a.competencia = "032011";
  ContextoAnalise contextoFevereiro{base.dados(), interacao, "022011",
                                    "545,00"};
  // February is analysed with its own context, so its final stock is known when March is analysed
  // in the same connection.
  AnalisaArquivo(fevereiro, kTamanhoAtual, contextoFevereiro);
  arquivo.estabelecimentos[0].estoqueInicial = "00011";
  const auto primeiraOcorrencia = [this] {
    auto ocorrencias = LeOcorrencias(base.banco());
    return ocorrencias.empty() ? std::string()
                               : ocorrencias[0].ocorrencia.substr(0, 3);
  };
  // March declares a stock of 11, different from February's final stock, so the first occurrence
  // is 500.
  Analisa(arquivo.Linhas());
  EXPECT_EQ(primeiraOcorrencia(), "500");
  // A new connection is a new run: nothing earlier to compare.
  base.dados().Desconecta();
  base.dados().Conecta();
  Analisa(arquivo.Linhas());
  EXPECT_EQ(primeiraOcorrencia(), "");
}

// Each change must stop the analysis and show the message that the result also carries. The
// competence sits at characters 9 to 14 of the A record, so replacing it with 042011 puts it after
// the context's March.
TEST_F(Analisador, ParadasComSuaMensagem) {
  struct Caso {
    const char* nome;
    std::function<void(std::vector<std::string>&)> altera;
    const char* inicioMensagem;
  } casos[] = {
      {"segunda linha X", [](auto& l) { l[1][0] = 'X'; },
       "Este arquivo foi gerado por uma vers"},
      {"primeira linha nao A", [](auto& l) { l[0][0] = 'B'; },
       "Arquivo fora do padr"},
      {"segunda linha nao B", [](auto& l) { l[1][0] = 'C'; },
       "Arquivo fora do padr"},
      {"competencia posterior", [](auto& l) { l[0].replace(9, 6, "042011"); },
       "009 - "},
  };
  for (const auto& caso : casos) {
    auto linhas = ArquivoTeste().Linhas();
    caso.altera(linhas);
    interacao.mensagens.clear();
    ResultadoAnalise r = Analisa(linhas);
    EXPECT_EQ(r.situacao, SituacaoAnalise::Interrompido) << caso.nome;
    ASSERT_FALSE(interacao.mensagens.empty()) << caso.nome;
    EXPECT_EQ(interacao.mensagens.back().rfind(caso.inicioMensagem, 0), 0u)
        << caso.nome << ": " << interacao.mensagens.back();
    EXPECT_EQ(r.mensagem, interacao.mensagens.back()) << caso.nome;
    EXPECT_EQ(interacao.paineis.back().status, "Análise interrompida"_cp)
        << caso.nome;
  }
}

// A closure (alteracao 3) is accepted only when the final stock is zero.
TEST_F(Analisador, EncerramentoComUltimoDiaDiferenteDeZeroPara) {
  ArquivoTeste arquivo;
  arquivo.estabelecimentos[0].alteracao = "3";
  arquivo.estabelecimentos[0].estoqueInicial = "00001";
  // 1 + 1 admission - 1 dismissal leaves one employee: refused.
  ResultadoAnalise r = Analisa(arquivo.Linhas());
  EXPECT_EQ(r.situacao, SituacaoAnalise::Interrompido);
  EXPECT_NE(r.mensagem.find("Encerramento de Atividades n"), std::string::npos);

  arquivo.estabelecimentos[0].estoqueInicial = "00000";
  r = Analisa(arquivo.Linhas());
  EXPECT_NE(r.situacao, SituacaoAnalise::Interrompido);
}

// A different company name leads to the question about the declarant's data. The answer Aplicativo
// rewrites the A record with the program's declarant, whose name is compared in its first 19
// characters; the answer Cancela stops the analysis.
TEST_F(Analisador, DeclaranteDiferenteUsaODoAplicativo) {
  ArquivoTeste arquivo;
  arquivo.a.razaoSocial = "OUTRA EMPRESA LTDA";
  interacao.escolhasAutor.push_back(EscolhaDados::Aplicativo);
  Analisa(arquivo.Linhas());
  EXPECT_EQ(interacao.dadosAutor, 1);
  EXPECT_EQ(
      LeRegistroA(linhasAnalisadas[0], kTamanhoAtual).razaoSocial.substr(0, 19),
      "EMPRESA MODELO LTDA");

  interacao.escolhasAutor.push_back(EscolhaDados::Cancela);
  ResultadoAnalise r = Analisa(arquivo.Linhas());
  EXPECT_EQ(r.situacao, SituacaoAnalise::Interrompido);
}

// A class from the older CNAE is asked about once by its first five digits, and the answer is
// written into the B record.
TEST_F(Analisador, ClasseCnaeAntigaPedeReclassificacaoUmaVez) {
  ArquivoTeste arquivo;
  arquivo.estabelecimentos[0].cnae = "5211600";
  interacao.reclassificacoes.push_back("4711302");
  Analisa(arquivo.Linhas());
  ASSERT_EQ(interacao.pedidosReclassificacao.size(), 1u);
  EXPECT_EQ(interacao.pedidosReclassificacao[0].cnaeAntigo, "52116");
  EXPECT_EQ(LeRegistroB(linhasAnalisadas[1], kTamanhoAtual).cnae, "4711302");
  // The answer is remembered: the next analysis does not ask again.
  Analisa(arquivo.Linhas());
  EXPECT_EQ(interacao.pedidosReclassificacao.size(), 1u);
}

TEST_F(Analisador, ReclassificacaoCanceladaPara) {
  ArquivoTeste arquivo;
  arquivo.estabelecimentos[0].cnae = "5211600";
  // With no answer queued, the reclassification is cancelled and the analysis stops.
  ResultadoAnalise r = Analisa(arquivo.Linhas());
  EXPECT_EQ(r.situacao, SituacaoAnalise::Interrompido);
}

// A file in the older layout, with the fields that layout needs, must pass with no errors and
// report kTamanhoAntigo as its record size.
TEST_F(Analisador, LayoutAntigoCorreto) {
  ArquivoTeste arquivo;
  arquivo.tamanho = kTamanhoAntigo;
  arquivo.a.campo2 = "1";
  arquivo.a.campo3a9 = "0000000";
  arquivo.estabelecimentos[0].classeAntiga = "47113";
  arquivo.estabelecimentos[0].cnae = "02";
  for (auto& m : arquivo.movimentos[0]) m.instrucao = "7";
  ResultadoAnalise r = Analisa(arquivo.Linhas(), kTamanhoAntigo);
  EXPECT_EQ(Codigos(), std::vector<int>{});
  EXPECT_EQ(r.tamanhoRegistro, kTamanhoAntigo);
}

}  // namespace
}  // namespace quv

namespace quv {
namespace {

// The file declares February against a March context. Answering yes turns both movements into X
// records with competenciaAcerto 022011, sets the A record to 032011 and asks for first days once.
TEST_F(Analisador, DovraDeCompetenciaAnteriorConvertidoEmAcerto) {
  ArquivoTeste arquivo;
  arquivo.a.competencia = "022011";
  arquivo.movimentos[0][0].admissao = "01022011";
  interacao.respostas = {true};
  ResultadoAnalise r = Analisa(arquivo.Linhas());
  ASSERT_FALSE(interacao.perguntas.empty());
  EXPECT_EQ(interacao.perguntas[0].rfind("A competência do arquivo"_cp, 0), 0u);
  EXPECT_EQ(interacao.primeirosDias.size(), 1u);
  EXPECT_EQ(r.tipo, TipoArquivoDeclaracao::Acerto);
  EXPECT_EQ(Codigos(), std::vector<int>{});
  // A, B, the two records X and the record Z appended for the save.
  ASSERT_EQ(linhasAnalisadas.size(), 5u);
  EXPECT_EQ(linhasAnalisadas[2][0], 'X');
  EXPECT_EQ(linhasAnalisadas[3][0], 'X');
  EXPECT_EQ(LeMovimento(linhasAnalisadas[2], kTamanhoAtual).competenciaAcerto,
            "022011");
  EXPECT_EQ(LeRegistroA(linhasAnalisadas[0], kTamanhoAtual).competencia,
            "032011");
}

// No answer is queued, so the conversion is refused and the analysis stops with a message.
TEST_F(Analisador, ConversaoRecusadaPara) {
  ArquivoTeste arquivo;
  arquivo.a.competencia = "022011";
  ResultadoAnalise r = Analisa(arquivo.Linhas());
  EXPECT_EQ(r.situacao, SituacaoAnalise::Interrompido);
  EXPECT_FALSE(r.mensagem.empty());
}

// The file is saved as DVRA2011.M03 in the folder set as pastaPadrao, and record Z carries, from
// character 235 on, the control code the result returns.
TEST_F(Analisador, ArquivoCorretoGravadoComRegistroZ) {
  auto pasta = base.pasta() / "destino";
  std::filesystem::create_directories(pasta);
  interacao.pastaPadrao = pasta.string() + "/";
  interacao.respostas = {true, false};
  ResultadoAnalise r = Analisa(ArquivoTeste().Linhas());
  EXPECT_EQ(r.situacao, SituacaoAnalise::Correto);
  EXPECT_EQ(r.gravado, (pasta / "DVRA2011.M03").string());
  ASSERT_TRUE(std::filesystem::exists(pasta / "DVRA2011.M03"));
  ASSERT_EQ(linhasAnalisadas.size(), 5u);
  EXPECT_EQ(linhasAnalisadas[4][0], 'Z');
  ASSERT_TRUE(r.codigoControle.has_value());
  EXPECT_EQ(std::stol(linhasAnalisadas[4].substr(235)), *r.codigoControle);
}

}  // namespace
}  // namespace quv

namespace quv {
namespace {

// Three separate files: a dismissal of someone born in 2000 gives an S warning; a condominium name
// with CNAE 4711302 gives one C warning; and old class 17216 in the older layout gives one N
// warning naming 17213 as the current code.
TEST_F(Analisador, AvisosDosEstabelecimentosEDoDesligamento) {
  ArquivoTeste menor;
  menor.movimentos[0][1].nascimento = "01012000";
  Analisa(menor.Linhas());
  EXPECT_FALSE(LeAvisos(base.banco(), "S").empty());

  ArquivoTeste condominio;
  condominio.estabelecimentos[0].razaoSocial = "CONDOMINIO EDIFICIO SOL";
  Analisa(condominio.Linhas());
  auto incompativeis = LeAvisos(base.banco(), "C");
  ASSERT_EQ(incompativeis.size(), 1u);
  EXPECT_EQ(incompativeis[0].cnae, "4711302");

  ArquivoTeste antigo;
  antigo.tamanho = kTamanhoAntigo;
  antigo.estabelecimentos[0].classeAntiga = "17216";
  antigo.estabelecimentos[0].cnae = "00";
  for (auto& m : antigo.movimentos[0]) m.instrucao = "7";
  Analisa(antigo.Linhas(), kTamanhoAntigo);
  auto trocados = LeAvisos(base.banco(), "N");
  ASSERT_EQ(trocados.size(), 1u);
  EXPECT_EQ(trocados[0].cnaeDesativado, "17216");
  EXPECT_EQ(trocados[0].cnae, "17213");
}

}  // namespace
}  // namespace quv
