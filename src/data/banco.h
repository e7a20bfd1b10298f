#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A thin layer over SQLite: one connection, statements that always bind
// their values, and transactions that roll back unless committed. Text
// crosses this layer as UTF-8; callers convert to Windows-1252.

namespace quv {

// A failing statement; the command that ran it shows its own message, or
// the one MensagemErroBanco (erros_banco.h) gives. The text is for a
// developer: SQLite's own words and the statement, in English.
class ErroBanco : public std::runtime_error {
 public:
  // `codigo` is SQLite's result code of the failure (extended), or 0 when
  // the text is the program's own message, in Portuguese.
  explicit ErroBanco(const std::string& texto, int codigo = 0)
      : std::runtime_error(texto), codigo_(codigo) {}

  int codigo() const { return codigo_; }

 private:
  int codigo_;
};

// How long a statement waits for another connection's lock on the database
// before it fails as busy.
inline constexpr int kEsperaBancoOcupadoMs = 5000;

using Valor = std::variant<std::nullptr_t, std::int64_t, std::string,
                           std::vector<unsigned char>>;

class Banco;

// A prepared statement; values are bound by position, from 1.
class Comando {
 public:
  Comando(Banco& banco, const std::string& sql);
  ~Comando();
  Comando(const Comando&) = delete;
  Comando& operator=(const Comando&) = delete;

  Comando& Liga(int posicao, const Valor& valor);
  Comando& Liga(int posicao, const std::string& texto);
  Comando& Liga(int posicao, const char* texto);
  // Binds UTF-8 text without copying it: the text must stay unchanged
  // until the statement is stepped and rewound (for bulk inserts).
  Comando& LigaSemCopia(int posicao, std::string_view texto);
  Comando& Liga(int posicao, std::int64_t numero);
  Comando& Liga(int posicao, int numero);

  // Steps once; true while a row is available.
  bool Proxima();
  // Runs to the end, ignoring rows.
  void Executa();
  // Clears the bindings and rewinds, so the statement can run again.
  void Reinicia();

  std::string Texto(int coluna) const;  // NULL reads as empty
  // The same text as a view, valid until the next step of the statement.
  std::string_view Visao(int coluna) const;
  std::int64_t Inteiro(int coluna) const;
  std::vector<unsigned char> Bytes(int coluna) const;
  bool Nulo(int coluna) const;

 private:
  Banco& banco_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Opens a database file as outside data (Banco's second constructor).
struct SomenteLeitura {};

class Banco {
 public:
  // Opens (or creates) the database file; throws ErroBanco on failure.
  explicit Banco(const std::string& arquivo);

  // Opens the database file as outside data: read only, never written (nor
  // any journal of it looked for), with no trigger or view run and no
  // function with side effects called from its schema. Throws ErroBanco
  // on failure.
  Banco(const std::string& arquivo, SomenteLeitura);
  ~Banco();
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;

  // Runs statements without values (schema, PRAGMA).
  void ExecutaScript(const std::string& sql);

  // Runs one statement with its values bound in order.
  void Executa(const std::string& sql, const std::vector<Valor>& valores = {});

  // The first column of the first row, or nullopt without rows.
  std::optional<std::int64_t> Escalar(const std::string& sql,
                                      const std::vector<Valor>& valores = {});

  // A statement kept prepared for the whole connection, rewound and with
  // its bindings cleared: for statements run many times in a row.
  Comando& Preparado(std::string_view sql);

  std::int64_t LinhasAlteradas() const;
  std::string UltimoErro() const;
  sqlite3* Conexao() { return db_; }
  const std::string& Arquivo() const { return arquivo_; }

 private:
  sqlite3* db_ = nullptr;
  std::string arquivo_;
  // Found by a view of their text: long texts that share their start are
  // told apart by a hash, not compared again and again along a tree. The
  // hash reads the length and both ends of a long text, where statements
  // differ (the table, the columns, the condition), not all of it at every
  // call; the table compares the whole text only with the one it finds.
  struct HashTexto {
    using is_transparent = void;
    static constexpr std::size_t kPonta = 64;
    std::size_t operator()(std::string_view texto) const {
      const std::hash<std::string_view> hash;
      if (texto.size() <= 2 * kPonta) return hash(texto);
      return hash(texto.substr(0, kPonta)) ^
             (hash(texto.substr(texto.size() - kPonta)) * 31) ^ texto.size();
    }
  };
  std::unordered_map<std::string, std::unique_ptr<Comando>, HashTexto,
                     std::equal_to<>>
      preparados_;
};

// Begins a transaction, or a nested one inside another (a savepoint); the
// destructor rolls it back unless Confirma ran. The outermost one takes the
// database's write lock as it begins, waiting for another writer, so that
// it never fails halfway for a write that came between its reads.
class Transacao {
 public:
  explicit Transacao(Banco& banco);
  ~Transacao();
  Transacao(const Transacao&) = delete;
  Transacao& operator=(const Transacao&) = delete;

  void Confirma();

 private:
  Banco& banco_;
  std::string nome_;  // the savepoint's name; empty for the outermost
  bool ativa_ = true;
};

}  // namespace quv
