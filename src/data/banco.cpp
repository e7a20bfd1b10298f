/*
 * Wraps the SQLite C API. Banco owns one connection and a cache of prepared Comandos; Comando owns
 * one statement and binds by position. Transacao begins BEGIN IMMEDIATE, or a savepoint when a
 * transaction is already open, and rolls back unless confirmed. Every failing result code becomes
 * ErroBanco carrying SQLite's extended code. Cached statements are finalized before the connection
 * closes.
 */
#include "data/banco.h"

#include <sqlite3.h>

namespace quv {

namespace {

// The context is a view: the text of a statement is copied only when it
// fails, not at every step.
void Verifica(int rc, sqlite3* db, std::string_view contexto) {
  // SQLITE_ROW and SQLITE_DONE are step's normal answers, so they count as success.
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
    throw ErroBanco(std::string(contexto) + ": " + sqlite3_errmsg(db), rc);
}

// A new connection; throws ErroBanco, naming `arquivo`, when it fails.
sqlite3* AbreConexao(const std::string& nome, int modo,
                     const std::string& arquivo) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(nome.c_str(), &db, modo, nullptr);
  if (rc != SQLITE_OK) {
    // With no handle, SQLite could not even allocate one; with a handle, it must still be closed.
    std::string erro = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw ErroBanco(arquivo + ": " + erro, rc);
  }
  return db;
}

// The file name as a URI path: every byte but letters, digits, "/" and
// "-._~" percent-encoded.
std::string CaminhoUri(const std::string& arquivo) {
  static const char kHexa[] = "0123456789ABCDEF";
  std::string uri;
  for (unsigned char c : arquivo) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
        (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      // For example a space (0x20) becomes "%20" and byte 0xE7 becomes "%E7", so "?" or "#" in a
      // path cannot end the URI path.
      uri += kHexa[c >> 4];
      uri += kHexa[c & 0xF];
    }
  }
  return uri;
}

}  // namespace

Comando::Comando(Banco& banco, const std::string& sql) : banco_(banco) {
  Verifica(sqlite3_prepare_v2(banco.Conexao(), sql.c_str(),
                              static_cast<int>(sql.size()), &stmt_, nullptr),
           banco.Conexao(), sql);
}

Comando::~Comando() { sqlite3_finalize(stmt_); }

Comando& Comando::Liga(int posicao, const Valor& valor) {
  sqlite3* db = banco_.Conexao();
  int rc = SQLITE_OK;
  if (std::holds_alternative<std::nullptr_t>(valor)) {
    rc = sqlite3_bind_null(stmt_, posicao);
  } else if (auto* n = std::get_if<std::int64_t>(&valor)) {
    rc = sqlite3_bind_int64(stmt_, posicao, *n);
  } else if (auto* t = std::get_if<std::string>(&valor)) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may change or die right after
    // binding.
    rc = sqlite3_bind_text(stmt_, posicao, t->data(),
                           static_cast<int>(t->size()), SQLITE_TRANSIENT);
  } else {
    const auto& b = std::get<std::vector<unsigned char>>(valor);
    rc = sqlite3_bind_blob(stmt_, posicao, b.data(), static_cast<int>(b.size()),
                           SQLITE_TRANSIENT);
  }
  Verifica(rc, db, "bind");
  return *this;
}

Comando& Comando::Liga(int posicao, const std::string& texto) {
  Verifica(sqlite3_bind_text(stmt_, posicao, texto.data(),
                             static_cast<int>(texto.size()), SQLITE_TRANSIENT),
           banco_.Conexao(), "bind");
  return *this;
}

Comando& Comando::LigaSemCopia(int posicao, std::string_view texto) {
  Verifica(sqlite3_bind_text(stmt_, posicao, texto.data(),
                             static_cast<int>(texto.size()), SQLITE_STATIC),
           banco_.Conexao(), "bind");
  return *this;
}

Comando& Comando::Liga(int posicao, const char* texto) {
  return Liga(posicao, std::string(texto));
}

Comando& Comando::Liga(int posicao, std::int64_t numero) {
  return Liga(posicao, Valor{numero});
}

Comando& Comando::Liga(int posicao, int numero) {
  return Liga(posicao, Valor{static_cast<std::int64_t>(numero)});
}

bool Comando::Proxima() {
  int rc = sqlite3_step(stmt_);
  // The statement's text serves as the error context.
  Verifica(rc, banco_.Conexao(), sqlite3_sql(stmt_));
  return rc == SQLITE_ROW;
}

void Comando::Executa() {
  while (Proxima()) {
  }
}

void Comando::Reinicia() {
  // The reset alone would keep old bindings; clearing them makes an unbound position read NULL.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string Comando::Texto(int coluna) const {
  return std::string(Visao(coluna));
}

std::string_view Comando::Visao(int coluna) const {
  const auto* texto = sqlite3_column_text(stmt_, coluna);
  // A NULL column gives a null pointer, which reads as an empty view.
  if (texto == nullptr) return {};
  return {reinterpret_cast<const char*>(texto),
          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, coluna))};
}

std::int64_t Comando::Inteiro(int coluna) const {
  return sqlite3_column_int64(stmt_, coluna);
}

std::vector<unsigned char> Comando::Bytes(int coluna) const {
  const auto* dados =
      static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, coluna));
  int tamanho = sqlite3_column_bytes(stmt_, coluna);
  // An empty blob may also come back as null; both give an empty vector.
  if (dados == nullptr) return {};
  return {dados, dados + tamanho};
}

bool Comando::Nulo(int coluna) const {
  return sqlite3_column_type(stmt_, coluna) == SQLITE_NULL;
}

Banco::Banco(const std::string& arquivo) : arquivo_(arquivo) {
  db_ =
      AbreConexao(arquivo, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, arquivo);
  // Extended codes make ErroBanco::codigo the detailed code, not just the primary one.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kEsperaBancoOcupadoMs);
  // A file that is not a database fails here; a throwing constructor runs
  // no destructor, so the connection is closed before the error goes on.
  try {
    ExecutaScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  } catch (const ErroBanco&) {
    sqlite3_close(db_);
    throw;
  }
}

Banco::Banco(const std::string& arquivo, SomenteLeitura) : arquivo_(arquivo) {
  // immutable=1 tells SQLite the file never changes, so it takes no locks and looks for no
  // journal.
  db_ = AbreConexao("file:" + CaminhoUri(arquivo) + "?mode=ro&immutable=1",
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, arquivo);
  // These settings keep the outside file's schema from running triggers, views or functions with
  // side effects.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  try {
    // query_only refuses any write; cell_size_check validates cell sizes as pages are read.
    ExecutaScript("PRAGMA query_only=ON; PRAGMA cell_size_check=ON;");
  } catch (const ErroBanco&) {
    sqlite3_close(db_);
    throw;
  }
}

Banco::~Banco() {
  // Statements are finalized first; closing with unfinalized statements would fail and leave the
  // connection open.
  preparados_.clear();
  sqlite3_close(db_);
}

Comando& Banco::Preparado(std::string_view sql) {
  // Looked up by view through the transparent hash and std::equal_to<>, so a hit builds no
  // std::string.
  auto it = preparados_.find(sql);
  if (it == preparados_.end())
    it = preparados_
             .emplace(sql, std::make_unique<Comando>(*this, std::string(sql)))
             .first;
  Comando& comando = *it->second;
  // Rewound and unbound on each hand-out: the caller binds every value again.
  comando.Reinicia();
  return comando;
}

void Banco::ExecutaScript(const std::string& sql) {
  char* erro = nullptr;
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &erro);
  if (rc != SQLITE_OK) {
    // sqlite3_exec's own message is preferred. Its buffer is freed before the throw, since
    // ErroBanco copies the text.
    std::string mensagem = erro ? erro : sqlite3_errmsg(db_);
    sqlite3_free(erro);
    throw ErroBanco(mensagem, rc);
  }
}

void Banco::Executa(const std::string& sql, const std::vector<Valor>& valores) {
  Comando comando(*this, sql);
  for (std::size_t i = 0; i < valores.size(); ++i)
    comando.Liga(static_cast<int>(i + 1), valores[i]);
  comando.Executa();
}

std::optional<std::int64_t> Banco::Escalar(const std::string& sql,
                                           const std::vector<Valor>& valores) {
  Comando comando(*this, sql);
  for (std::size_t i = 0; i < valores.size(); ++i)
    comando.Liga(static_cast<int>(i + 1), valores[i]);
  // No row or a NULL first column both give nullopt; for example COUNT(*) always gives a row.
  if (!comando.Proxima() || comando.Nulo(0)) return std::nullopt;
  return comando.Inteiro(0);
}

std::int64_t Banco::LinhasAlteradas() const { return sqlite3_changes64(db_); }

std::string Banco::UltimoErro() const { return sqlite3_errmsg(db_); }

Transacao::Transacao(Banco& banco) : banco_(banco) {
  // A non-zero autocommit means no transaction is open, so this one is the outermost and takes the
  // write lock at once.
  if (sqlite3_get_autocommit(banco_.Conexao()) != 0) {
    banco_.ExecutaScript("BEGIN IMMEDIATE");
    return;
  }
  static long contador = 0;
  // The counter is shared by every connection, so names run "quv1", "quv2" and so on and never
  // repeat in a nest.
  nome_ = "quv" + std::to_string(++contador);
  banco_.ExecutaScript("SAVEPOINT " + nome_);
}

Transacao::~Transacao() {
  if (!ativa_) return;
  try {
    if (nome_.empty()) {
      // The connection may already have ended the transaction after an error; ROLLBACK then would
      // fail.
      if (sqlite3_get_autocommit(banco_.Conexao()) == 0)
        banco_.ExecutaScript("ROLLBACK");
    } else {
      // ROLLBACK TO undoes the work but keeps the savepoint open; RELEASE then removes it.
      banco_.ExecutaScript("ROLLBACK TO " + nome_ + "; RELEASE " + nome_);
    }
  } catch (const ErroBanco&) {
    // The connection already ended the transaction (a failed release).
  }
}

void Transacao::Confirma() {
  banco_.ExecutaScript(nome_.empty() ? "COMMIT" : "RELEASE " + nome_);
  // Cleared only after the commit succeeded, so a failing COMMIT still rolls back in the
  // destructor.
  ativa_ = false;
}

}  // namespace quv
