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

void Grupo300(Banco& banco) { Acrescenta(banco, "QUVESTABCAD", "NATJUR"); }

void Grupo306(Banco& banco) {
  Acrescenta(banco, "QUVMOVCAD", "APRENDIZ");
  Acrescenta(banco, "QUVCADACERTO", "APRENDIZ");
}

void Grupo308(Banco& banco) {
  for (const char* coluna : {"SERIECTPS", "UFCTPS"}) {
    Acrescenta(banco, "QUVMOVCAD", coluna);
    Acrescenta(banco, "QUVCADACERTO", coluna);
  }
  Recria(banco, "QUVMOVCAD", "CTPS");
  Recria(banco, "QUVCADACERTO", "CTPS");
  for (const char* tabela : {"TABAUTOREXTRATO", "TABESTABEXTRATO",
                             "TABDOVRAEXTRATO", "TABACERTOEXTRATO"})
    Numeracao(banco, tabela, 1);
}

void Grupo311(Banco& banco) {
  Numeracao(banco, "TABESTABCNAE", 1);
  Numeracao(banco, "TABCNAE20", 0);
  Numeracao(banco, "TABCNAEDEPARA", 0);
  Recria(banco, "QuvPisZerado", "CNAE");
  Recria(banco, "QuvPisZerado", "DESCCNAE");
  Recria(banco, "QUVESTABCAD", "CNAE");
  Recria(banco, "TabEstabExtrato", "CODCNAE");
  Recria(banco, "TabEstabExtrato", "DESCCNAE");
  Recria(banco, "QuvEstabRel", "CNAE");
}

void Grupo313(Banco& banco) {
  Acrescenta(banco, "QUVMOVCAD", "TPDEFFISICO");
  Acrescenta(banco, "QUVCADACERTO", "TPDEFFISICO");
  Numeracao(banco, "TABDEFFISICO", 0);
}

// GRAUINSTRUCAO also widened to two characters, which a text column of
// SQLite already holds.
void Grupo400(Banco& banco) {
  Acrescenta(banco, "QuvD00", "CpfResponsavel");
  for (const char* tabela : {"QUVMOVCAD", "QUVCADACERTO"}) {
    Acrescenta(banco, tabela, "CEP");
    Acrescenta(banco, tabela, "CPF");
  }
  for (const char* coluna : {"DDD", "TELEFONE", "EMAIL"})
    Acrescenta(banco, "QUVESTABCAD", coluna);
  CompletaGrauInstrucao(banco, "QUVMOVCAD");
  CompletaGrauInstrucao(banco, "QUVCADACERTO");
}

struct GrupoAtualizacao {
  bool (*aplica)(int versao);
  void (*executa)(Banco& banco);
};

const GrupoAtualizacao kGrupos[] = {
    {[](int v) { return v == 300; }, Grupo300},
    {[](int v) { return v < 306; }, Grupo306},
    {[](int v) { return v < 308; }, Grupo308},
    {[](int v) { return v < 311; }, Grupo311},
    {[](int v) { return v < 313; }, Grupo313},
    {[](int v) { return v < 400; }, Grupo400},
};

}  // namespace

void AtualizaVersao(Banco& banco, int versao) {
  if (versao >= kVersaoPrograma) return;
  Transacao transacao(banco);
  if (versao > kUltimaVersaoAnterior)
    for (const auto& grupo : kGrupos)
      if (grupo.aplica(versao)) grupo.executa(banco);
  banco.Executa("UPDATE QuvD00 SET Versao = ?",
                {std::to_string(kVersaoPrograma)});
  transacao.Confirma();
}

}  // namespace quv
