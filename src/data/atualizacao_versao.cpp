#include "data/atualizacao_versao.h"

#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/texto.h"
#include "data/abertura.h"

namespace quv {

namespace {

// The last version of the older generation: its tables were imported into
// the current layout, so such a database is only marked.
constexpr int kUltimaVersaoAnterior = 209;

// Adds an empty text column at the end of the table; fails, naming it,
// when the table already has it.
void Acrescenta(Banco& banco, const char* tabela, const char* coluna) {
  if (banco
          .Escalar("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ? "
                   "COLLATE NOCASE",
                   {std::string(tabela), std::string(coluna)})
          .value_or(0) > 0)
    throw ErroBanco(std::string("A atualização da base de dados não pôde "
                                "acrescentar a coluna ") +
                    coluna + " a " + tabela + ": a coluna já existe.");
  banco.ExecutaScript(std::string("ALTER TABLE \"") + tabela +
                      "\" ADD COLUMN \"" + coluna + "\" TEXT");
}

// Drops the column with its values and adds it again, empty, at the end of
// the table: a column whose codes changed meaning.
void Recria(Banco& banco, const char* tabela, const char* coluna) {
  banco.ExecutaScript(std::string("ALTER TABLE \"") + tabela +
                      "\" DROP COLUMN \"" + coluna + "\"");
  Acrescenta(banco, tabela, coluna);
}

// Adds the numbering row of a table; fails when it already exists.
void Numeracao(Banco& banco, const char* tabela, int valor) {
  banco.Executa("INSERT INTO TABELAS (TABELA, VALOR) VALUES (?, ?)",
                {std::string(tabela), std::int64_t{valor}});
}

// Schooling codes became two digits: a one-digit code gets a leading zero.
void CompletaGrauInstrucao(Banco& banco, const std::string& tabela) {
  std::vector<std::pair<std::int64_t, std::string>> trocas;
  {
    Comando leitura(banco,
                    "SELECT rowid, GRAUINSTRUCAO FROM \"" + tabela + "\"");
    while (leitura.Proxima()) {
      std::string atual = Utf8ParaCp1252(leitura.Texto(1));
      std::string novo = PreencheEsquerda(atual, '0', 2);
      if (novo != atual || leitura.Nulo(1))
        trocas.emplace_back(leitura.Inteiro(0), Cp1252ParaUtf8(novo));
    }
  }
  Comando escrita(
      banco, "UPDATE \"" + tabela + "\" SET GRAUINSTRUCAO = ? WHERE rowid = ?");
  for (const auto& [linha, codigo] : trocas) {
    escrita.Reinicia();
    escrita.Liga(1, codigo).Liga(2, linha).Executa();
  }
}

// A column of a table, as the upgrade names it.
struct ColunaDe {
  const char* tabela;
  const char* coluna;
};

// The changes of one version, run in this order: columns added, columns
// dropped and added again, numbering rows added, then a final step.
struct GrupoAtualizacao {
  bool (*aplica)(int versao);
  std::vector<ColunaDe> acrescentadas;
  std::vector<ColunaDe> recriadas;
  std::vector<std::pair<const char*, int>> numeracoes;
  void (*completa)(Banco& banco) = nullptr;
};

// GRAUINSTRUCAO also widened to two characters, which a text column of
// SQLite already holds.
void CompletaGrausInstrucao(Banco& banco) {
  CompletaGrauInstrucao(banco, "QUVMOVCAD");
  CompletaGrauInstrucao(banco, "QUVCADACERTO");
}

const std::vector<GrupoAtualizacao>& Grupos() {
  static const std::vector<GrupoAtualizacao> grupos = {
      {[](int v) { return v == 300; }, {{"QUVESTABCAD", "NATJUR"}}, {}, {}},
      {[](int v) { return v < 306; },
       {{"QUVMOVCAD", "APRENDIZ"}, {"QUVCADACERTO", "APRENDIZ"}},
       {},
       {}},
      {[](int v) { return v < 308; },
       {{"QUVMOVCAD", "SERIECTPS"},
        {"QUVCADACERTO", "SERIECTPS"},
        {"QUVMOVCAD", "UFCTPS"},
        {"QUVCADACERTO", "UFCTPS"}},
       {{"QUVMOVCAD", "CTPS"}, {"QUVCADACERTO", "CTPS"}},
       {{"TABAUTOREXTRATO", 1},
        {"TABESTABEXTRATO", 1},
        {"TABDOVRAEXTRATO", 1},
        {"TABACERTOEXTRATO", 1}}},
      {[](int v) { return v < 311; },
       {},
       {{"QuvPisZerado", "CNAE"},
        {"QuvPisZerado", "DESCCNAE"},
        {"QUVESTABCAD", "CNAE"},
        {"TabEstabExtrato", "CODCNAE"},
        {"TabEstabExtrato", "DESCCNAE"},
        {"QuvEstabRel", "CNAE"}},
       {{"TABESTABCNAE", 1}, {"TABCNAE20", 0}, {"TABCNAEDEPARA", 0}}},
      {[](int v) { return v < 313; },
       {{"QUVMOVCAD", "TPDEFFISICO"}, {"QUVCADACERTO", "TPDEFFISICO"}},
       {},
       {{"TABDEFFISICO", 0}}},
      {[](int v) { return v < 400; },
       {{"QuvD00", "CpfResponsavel"},
        {"QUVMOVCAD", "CEP"},
        {"QUVMOVCAD", "CPF"},
        {"QUVCADACERTO", "CEP"},
        {"QUVCADACERTO", "CPF"},
        {"QUVESTABCAD", "DDD"},
        {"QUVESTABCAD", "TELEFONE"},
        {"QUVESTABCAD", "EMAIL"}},
       {},
       {},
       CompletaGrausInstrucao},
  };
  return grupos;
}

// Whether the groups run for a database at `versao` (one at 2.09 or below
// is only marked).
bool AtualizaGrupos(int versao) {
  return versao > kUltimaVersaoAnterior && versao < kVersaoPrograma;
}

void Executa(Banco& banco, const GrupoAtualizacao& grupo) {
  for (const auto& [tabela, coluna] : grupo.acrescentadas)
    Acrescenta(banco, tabela, coluna);
  for (const auto& [tabela, coluna] : grupo.recriadas)
    Recria(banco, tabela, coluna);
  for (const auto& [tabela, valor] : grupo.numeracoes)
    Numeracao(banco, tabela, valor);
  if (grupo.completa != nullptr) grupo.completa(banco);
}

}  // namespace

void AtualizaVersao(Banco& banco, int versao) {
  if (versao >= kVersaoPrograma) return;
  Transacao transacao(banco);
  if (AtualizaGrupos(versao))
    for (const auto& grupo : Grupos())
      if (grupo.aplica(versao)) Executa(banco, grupo);
  banco.Executa("UPDATE QuvD00 SET Versao = ?",
                {std::to_string(kVersaoPrograma)});
  transacao.Confirma();
}

std::vector<std::pair<std::string, std::string>> ColunasAcrescentadas(
    int versao) {
  std::vector<std::pair<std::string, std::string>> colunas;
  if (AtualizaGrupos(versao))
    for (const auto& grupo : Grupos())
      if (grupo.aplica(versao))
        for (const auto& [tabela, coluna] : grupo.acrescentadas)
          colunas.emplace_back(tabela, coluna);
  return colunas;
}

}  // namespace quv
