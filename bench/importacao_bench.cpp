/*
 * Compares importing a spreadsheet of admissions through ImportaMovimentos with a floor that saves
 * the same rows through GravaMovimento without checks. Base makes a fresh data folder with one
 * establishment and its March 2010 stock. The sheet is parsed once. Each iteration times the
 * import, empties QUVMOVCAD, times the floor and empties the table again, so both runs start from
 * the same empty table.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/relogio.h"
#include "data/QuvDataModule.h"
#include "data/sequencia.h"
#include "data/totais_estabelecimento.h"
#include "registers/importacao_movimentos.h"
#include "registers/tabela_movimentos.h"
#include "registers/valores_planilha.h"
#include "rules/digitos.h"

// Importing 10,000 admissions of a spreadsheet through the register's
// checks, against the floor of saving the same rows as the register saves
// them without any check (one transaction, one recount). The counter
// "razao" is import time over floor time, both measured in this run.

namespace {

namespace fs = std::filesystem;

constexpr long kLinhas = 10000;
// The same competência appears in two forms: 201003 for the tables, and "201003"/"032010" in
// MesDoCadastro below.
constexpr int kCompetencia = 201003;
const char* const kCNPJ = "11222333000181";

// Tries each check digit after ten digits taken from i and keeps the first one DVPISValido
// accepts. An empty result means none passed, and Planilha then skips that i. Because of those
// skips, i can run past kLinhas so that exactly kLinhas rows are written.
std::string PIS(long i) {
  std::string dez = std::to_string(1200000000 + i);
  for (char d = '0'; d <= '9'; ++d) {
    std::string pis = dez + d, dv;
    if (quv::DVPISValido(pis, dv)) return pis;
  }
  return {};
}

std::string Planilha() {
  std::string texto =
      "PIS;Nome;Tipo de movimentação;Sexo;Data de nascimento;CBO;"
      "Grau de instrução;Salário;Horas;Admissão;CTPS;Série;UF;Raça/cor;"
      "Deficiência;Aprendiz\n";
  for (long i = 0, linhas = 0; linhas < kLinhas; ++i) {
    const std::string pis = PIS(i);
    if (pis.empty()) continue;
    ++linhas;
    texto += pis + ";JOSE DA SILVA" +
             ";10;1;15/06/1980;411005;07;1.500,00;44;01/03/2010;12345;A1;SP;"
             "2;2;2\n";
  }
  return texto;
}

// A fresh data folder with one establishment of March 2010.
class Base {
 public:
  Base()
      : pasta_(fs::temp_directory_path() /
               ("quvbenchimporta-" + std::to_string(getpid()))),
        dados_((fs::remove_all(pasta_), pasta_.string())) {
    quv::Banco& banco = dados_.banco();
    banco.Executa(
        "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
        "RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF, CNAE) VALUES (1, '1', ?, "
        "'PADARIA', 'RUA A, 1', 'CENTRO', '01001000', 'SP', '4721102')",
        {std::string(kCNPJ)});
    banco.Executa(
        "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
        "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
        "ALTERACAO) VALUES (1, ?, '1', ?, 5, 0, 0, '2', '1')",
        {std::int64_t{kCompetencia}, std::string(kCNPJ)});
  }
  ~Base() {
    std::error_code erro;
    fs::remove_all(pasta_, erro);
  }
  quv::TDataMod& dados() { return dados_; }
  void Esvazia() { dados_.banco().Executa("DELETE FROM QUVMOVCAD"); }

 private:
  fs::path pasta_;
  quv::TDataMod dados_;
};

// The floor: the rows as the register writes them, no check.
void GravaSemCriticas(quv::Banco& banco, const quv::TabelaCSV& tabela,
                      const std::vector<quv::ColunaMapeada>& colunas) {
  // One outer transaction covers all rows, with a nested one per row and a single recount at the
  // end, the way the register saves them.
  quv::Transacao transacao(banco);
  for (const auto& celulas : tabela.linhas) {
    quv::LinhaMovimento linha;
    for (std::size_t i = 0; i < colunas.size(); ++i)
      linha.campos[colunas[i].campo] =
          *quv::TextoDaCelula(colunas[i].campo, celulas.celulas[i]);
    quv::Transacao porLinha(banco);
    linha.numReg = quv::ProximoNumReg(banco, "QUVMOVCAD");
    quv::GravaMovimento(banco, quv::TipoCadastro::Movimento, linha,
                        {"1", kCNPJ, kCompetencia, kCompetencia}, true);
    porLinha.Confirma();
  }
  quv::RecontaTotaisEstab(banco, kCompetencia, "1", kCNPJ);
  transacao.Confirma();
}

void BM_ImportaMovimentos(benchmark::State& state) {
  // 5 March 2010 falls inside the competência and matches the date given in MesDoCadastro.
  quv::DefineHoje(quv::Data{5, 3, 2010});
  Base base;
  quv::TabelaCSV tabela;
  quv::LeTabelaCSV(Planilha(), quv::kMaximoLinhasImportacao, tabela);
  quv::PedidoImportacao pedido;
  pedido.tabela = &tabela;
  pedido.colunas = quv::MapeiaCabecalho(pedido.tipo, tabela.cabecalho);
  pedido.tipoEstabelecimento = "1";
  pedido.identificadorEstabelecimento = kCNPJ;
  const quv::MesDoCadastro mes{"201003", "032010", "510,00", "05/03/2010"};
  double importa = 0, piso = 0;
  for (auto _ : state) {
    auto inicio = std::chrono::steady_clock::now();
    auto resultado =
        quv::ImportaMovimentos(base.dados().banco(), base.dados().referencias(),
                               mes, pedido, quv::GravacaoImportacao::Grava);
    auto meio = std::chrono::steady_clock::now();
    // Any refused row stops the run. The reason shown is the error text, or the first occurrence's
    // message when the error text is empty.
    if (resultado.importadas != static_cast<std::size_t>(kLinhas)) {
      const std::string motivo =
          resultado.erro.empty() && !resultado.ocorrencias.empty()
              ? resultado.ocorrencias.front().mensagem
              : resultado.erro;
      state.SkipWithError(("linha recusada: " + motivo).c_str());
      break;
    }
    // The floor then starts from the same empty table the import started from.
    base.Esvazia();
    auto inicioPiso = std::chrono::steady_clock::now();
    GravaSemCriticas(base.dados().banco(), tabela, pedido.colunas);
    auto fim = std::chrono::steady_clock::now();
    base.Esvazia();
    importa += std::chrono::duration<double>(meio - inicio).count();
    piso += std::chrono::duration<double>(fim - inicioPiso).count();
  }
  // For example, 6 s of import against 2 s of floor over the three iterations gives a razao of 3;
  // piso_s is the floor's average time per iteration.
  state.counters["razao"] = importa / piso;
  state.counters["piso_s"] = piso / static_cast<double>(state.iterations());
  // Resetting the date keeps the fixed day out of any benchmark that runs later.
  quv::DefineHoje(std::nullopt);
}
BENCHMARK(BM_ImportaMovimentos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
