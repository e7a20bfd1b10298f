/*
 * Finds the data folder and keeps one SQLite connection to quv.sqlite3 inside it. Connecting
 * creates the folder and builds the schema only when the declarant table QuvD00 is missing.
 * Completa then runs only for a database at the program's version: in one transaction it adds
 * missing catalogue objects, reloads reference data when the embedded copy is newer and stamps
 * DataCad. CriaEsquema first checks, without writing, whether the catalogue is already complete,
 * so an up-to-date file skips its transaction.
 */
#include "data/QuvDataModule.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "base/instalacao.h"
#include "base/relogio.h"
#include "base/texto.h"
#include "data/abertura.h"
#include "data/carga_referencias.h"
#include "data/catalogo.h"

namespace quv {

namespace fs = std::filesystem;

namespace {

bool EsquemaExiste(Banco& banco) {
  // The QuvD00 table alone marks a database as created, and no answer from Escalar counts as zero.
  return banco
             .Escalar(
                 "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                 "AND name = 'QuvD00'")
             .value_or(0) > 0;
}

// The names, in capitals, of what the query's first column lists.
std::set<std::string> NomesMaiusculos(Banco& banco, const std::string& sql) {
  std::set<std::string> nomes;
  Comando consulta(banco, sql);
  while (consulta.Proxima()) nomes.insert(Maiusculas(consulta.Texto(0)));
  return nomes;
}

// Whether the file already holds every table and index of the catalogue
// (names are compared as SQLite does, ignoring case) and every row of
// TABELAS, so that creating the schema would change nothing.
bool EsquemaCompleto(Banco& banco) {
  // Names are compared in capitals on both sides, since SQLite matches table and index names
  // without regard to case.
  const std::set<std::string> objetos = NomesMaiusculos(
      banco,
      "SELECT name FROM main.sqlite_master WHERE type IN ('table', 'index')");
  for (const auto& tabela : Catalogo()) {
    if (!objetos.contains(Maiusculas(tabela.nome))) return false;
    for (const auto& indice : tabela.indices)
      if (!objetos.contains(Maiusculas(indice.nome))) return false;
  }
  std::set<std::string> sequencias;
  // The row names of TABELAS are compared exactly, not in capitals.
  Comando consulta(banco, "SELECT TABELA FROM TABELAS");
  while (consulta.Proxima()) sequencias.insert(consulta.Texto(0));
  for (const auto& linha : LinhasSequencia())
    if (!sequencias.contains(linha.tabela)) return false;
  return true;
}

}  // namespace

std::string PastaDados(const std::string& explicita) {
  if (!explicita.empty()) return explicita;
  // A QUV_DADOS that is set but empty counts as unset.
  if (const char* env = std::getenv("QUV_DADOS"); env && *env) return env;
  if (!PastaInstalada().empty()) return PastaDadosUsuario().string();
  return (PastaDoExecutavel() / "Tabelas").string();
}

void CriaEsquema(Banco& banco) {
  if (EsquemaCompleto(banco)) return;
  Transacao transacao(banco);
  // Read before any table is created, so only a file without QuvD00 receives the declarant row
  // below.
  bool nova = !EsquemaExiste(banco);
  for (const auto& tabela : Catalogo()) banco.ExecutaScript(DDLTabela(tabela));
  for (const auto& linha : LinhasSequencia())
    banco.Executa(
        "INSERT INTO TABELAS (TABELA, VALOR) SELECT ?, ? WHERE NOT EXISTS "
        "(SELECT 1 FROM TABELAS WHERE TABELA = ?)",
        {linha.tabela, std::int64_t{linha.valor}, linha.tabela});
  if (nova)
    banco.Executa(
        "INSERT INTO QuvD00 (NUMREG, Versao, Salario, TpIdent, Identificador, "
        "Alteracao, RazaoSoc, Endereco, Cep, Uf, DDD, Telefone, Ramal, "
        "Contato, E_Mail, GerouArquivo, CpfResponsavel) VALUES (1, ?, "
        "'', '', '', '', '', '', '', '', '', '', '', '', '', 0, '')",
        {std::to_string(kVersaoPrograma)});
  transacao.Confirma();
}

void MarcaDataCadastro(Banco& banco) {
  Data hoje = Hoje();
  // The buffer leaves room for the ten characters of the zero-padded year-month-day form and the
  // terminator.
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", hoje.ano, hoje.mes,
                hoje.dia);
  banco.Executa(
      "UPDATE QuvD00 SET DataCad = ? WHERE DataCad IS NULL OR DataCad = ''",
      {std::string(iso)});
}

TDataMod::TDataMod(const std::string& pasta) : pasta_(pasta), aberta_(pasta) {
  Conecta();
}

void TDataMod::Conecta() {
  if (banco_) return;
  std::error_code erro;
  fs::create_directories(pasta_, erro);
  if (erro) throw ErroBanco(pasta_ + ": " + erro.message(), SQLITE_CANTOPEN);
  const fs::path arquivo = fs::path(pasta_) / kArquivoBanco;
  // Measured before Banco opens the file. A missing file, or one whose size cannot be read, does
  // not count as empty.
  const bool vazio = fs::is_regular_file(arquivo, erro) &&
                     fs::file_size(arquivo, erro) == 0 && !erro;
  banco_ = std::make_unique<Banco>(arquivo.string());
  // The stock history and the flags describe one connection and start over with each one.
  historicoEstoque_.clear();
  completada_ = false;
  recriada_ = false;
  if (!EsquemaExiste(*banco_)) {
    CriaEsquema(*banco_);
    // recriada_ is set only when the schema was built in a file that had 0 bytes.
    recriada_ = vazio;
  }
  // An older database keeps its layout until AbreBase upgrades it, so that
  // no table of the catalogue is created ahead of its upgrade.
  if (VersaoBanco(*banco_) == kVersaoPrograma) Completa();
}

void TDataMod::Desconecta() {
  banco_.reset();
  // recriada_ keeps its value until the next Conecta.
  completada_ = false;
}

void TDataMod::Completa() {
  Banco& b = banco();
  Transacao transacao(b);
  CriaEsquema(b);
  // Reference tables are rewritten only when the loaded version is below the embedded one.
  if (VersaoReferenciasCarregadas(b) < VersaoReferenciasEmbutidas())
    GravaReferencias(b);
  MarcaDataCadastro(b);
  transacao.Confirma();
  completada_ = true;
}

Banco& TDataMod::banco() {
  if (!banco_)
    throw ErroBanco("A base de dados de " + pasta_ + " está fechada.");
  return *banco_;
}

const Referencias& TDataMod::referencias() const {
  return ReferenciasEmbutidas();
}

void TDataMod::RegistraVerificacao(bool integra) {
  ++verificacoes_;
  // The count grows with every call, but only the last check's outcome is kept.
  danificada_ = !integra;
}

}  // namespace quv
