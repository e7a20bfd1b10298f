/*
 * Builds databases laid out as older versions left them: it copies the template, drops the columns
 * and TABELAS rows added by each upgrade step the version still lacks, and writes the version
 * number; it also lists a table's column names in upper case for comparison.
 */
#include "data/base_antiga_teste.h"

#include <utility>
#include <vector>

#include "base/texto.h"
#include "data/QuvDataModule.h"
#include "data/banco_teste.h"

namespace quv::teste {

namespace {

namespace fs = std::filesystem;

// What the upgrade from a version adds: columns (table, column) and rows of
// TABELAS. A column the upgrade drops and adds again existed before it.
struct Acrescimos {
  // True when a database at this version predates the step, so the step's columns and rows must be
  // removed.
  bool (*desde)(int versao);
  std::vector<std::pair<const char*, const char*>> colunas;
  std::vector<const char*> numeracoes;
};

// The steps add up: 300 matches every entry, 305 all but the first, and 313 only the last (below
// 400).
const Acrescimos kAcrescimos[] = {
    {[](int v) { return v == 300; }, {{"QUVESTABCAD", "NATJUR"}}, {}},
    {[](int v) { return v < 306; },
     {{"QUVMOVCAD", "APRENDIZ"}, {"QUVCADACERTO", "APRENDIZ"}},
     {}},
    {[](int v) { return v < 308; },
     {{"QUVMOVCAD", "SERIECTPS"},
      {"QUVCADACERTO", "SERIECTPS"},
      {"QUVMOVCAD", "UFCTPS"},
      {"QUVCADACERTO", "UFCTPS"}},
     {"TABAUTOREXTRATO", "TABESTABEXTRATO", "TABDOVRAEXTRATO",
      "TABACERTOEXTRATO"}},
    {[](int v) { return v < 311; },
     {},
     {"TABESTABCNAE", "TABCNAE20", "TABCNAEDEPARA"}},
    {[](int v) { return v < 313; },
     {{"QUVMOVCAD", "TPDEFFISICO"}, {"QUVCADACERTO", "TPDEFFISICO"}},
     {"TABDEFFISICO"}},
    {[](int v) { return v < 400; },
     {{"QuvD00", "CpfResponsavel"},
      {"QUVMOVCAD", "CEP"},
      {"QUVMOVCAD", "CPF"},
      {"QUVCADACERTO", "CEP"},
      {"QUVCADACERTO", "CPF"},
      {"QUVESTABCAD", "DDD"},
      {"QUVESTABCAD", "TELEFONE"},
      {"QUVESTABCAD", "EMAIL"}},
     {}},
};

}  // namespace

void CriaBaseAntiga(const fs::path& pasta, int versao) {
  fs::create_directories(pasta);
  fs::copy_file(BaseModelo(), pasta / kArquivoBanco,
                fs::copy_options::overwrite_existing);
  Banco banco((pasta / kArquivoBanco).string());
  // At 2.09 or below nothing is removed, because that layout is the current one.
  if (versao > 209) {
    for (const auto& acrescimo : kAcrescimos) {
      if (!acrescimo.desde(versao)) continue;
      for (const auto& [tabela, coluna] : acrescimo.colunas)
        banco.ExecutaScript(std::string("ALTER TABLE \"") + tabela +
                            "\" DROP COLUMN \"" + coluna + "\"");
      for (const char* numeracao : acrescimo.numeracoes)
        banco.Executa("DELETE FROM TABELAS WHERE TABELA = ?",
                      {std::string(numeracao)});
    }
  }
  // Versao is written as text, the form in which the opening reads it back.
  banco.Executa("UPDATE QuvD00 SET Versao = ?", {std::to_string(versao)});
}

std::set<std::string> ColunasDe(Banco& banco, const std::string& tabela) {
  std::set<std::string> colunas;
  Comando consulta(banco, "SELECT name FROM pragma_table_info(?)");
  consulta.Liga(1, tabela);
  while (consulta.Proxima()) colunas.insert(Maiusculas(consulta.Texto(0)));
  return colunas;
}

}  // namespace quv::teste
