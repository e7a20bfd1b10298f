/*
 * Builds two baselines for the report. CargaCrua inserts raw lines into a fresh SQLite table using
 * one prepared statement inside one transaction. PdfCru writes page texts as a minimal PDF: it
 * builds each page's content with Conteudo and writes numbered objects through Escritor. Escritor
 * records every object's byte offset, so Fecha can write the cross-reference table and the trailer
 * last.
 */
#include "bench/piso_relatorio.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace quv::bench {

namespace {

constexpr double kPontosPorMm = 72.0 / 25.4;
constexpr double kAlturaA4Pontos = 297.0 * kPontosPorMm;

// A PDF string literal's body: backslash and parentheses escaped.
std::string Escapa(const std::string& texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (char c : texto) {
    // Backslash and parentheses would end or alter the literal, so each gets a backslash: a(b)
    // becomes a\(b\).
    if (c == '(' || c == ')' || c == '\\') saida += '\\';
    saida += c;
  }
  return saida;
}

// The content stream of one page.
std::string Conteudo(const TextosDePagina& pagina) {
  std::string fluxo = "BT /F1 8 Tf\n";
  char posicao[64];
  for (const TextoNaPagina& t : pagina) {
    std::snprintf(posicao, sizeof posicao, "1 0 0 1 %.2f %.2f Tm (",
                  t.x * kPontosPorMm, kAlturaA4Pontos - t.y * kPontosPorMm);
    fluxo += posicao;
    fluxo += Escapa(t.texto);
    fluxo += ") Tj\n";
  }
  return fluxo + "ET";
}

// Writes objects and remembers where each starts.
class Escritor {
 public:
  explicit Escritor(std::FILE* arquivo) : arquivo_(arquivo) {}

  void Objeto(long numero, const std::string& corpo) {
    // Objects arrive in any order; the vector grows to the highest number, so each offset sits at
    // index numero - 1 and the xref lists them by number.
    if (static_cast<long>(posicoes_.size()) < numero) posicoes_.resize(numero);
    posicoes_[numero - 1] = std::ftell(arquivo_);
    std::fprintf(arquivo_, "%ld 0 obj\n%s\nendobj\n", numero, corpo.c_str());
  }

  void Fecha() {
    const long xref = std::ftell(arquivo_);
    // Entry 0 is the free-list head, so the count and /Size are one more than the objects written.
    std::fprintf(arquivo_, "xref\n0 %zu\n0000000000 65535 f \n",
                 posicoes_.size() + 1);
    for (long p : posicoes_) std::fprintf(arquivo_, "%010ld 00000 n \n", p);
    std::fprintf(
        arquivo_,
        "trailer\n<< /Size %zu /Root 1 0 R >>\nstartxref\n%ld\n%%%%EOF\n",
        posicoes_.size() + 1, xref);
  }

 private:
  std::FILE* arquivo_;
  std::vector<long> posicoes_;
};

}  // namespace

long CargaCrua(const std::string& banco,
               const std::vector<std::string>& linhas) {
  // Any earlier file is deleted so the CREATE TABLE starts on an empty database.
  std::remove(banco.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(banco.c_str(), &db) != SQLITE_OK) return -1;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(db, sqlite3_close);
  sqlite3_exec(db, "CREATE TABLE linhas(tipo TEXT, linha TEXT)", nullptr,
               nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insere = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO linhas VALUES(?, ?)", -1, &insere,
                     nullptr);
  long inseridas = 0;
  for (const std::string& linha : linhas) {
    // The record type is the first character, empty for an empty line. It is a temporary, so
    // SQLite copies it, while the line outlives the step and is bound without a copy.
    const std::string tipo = linha.substr(0, 1);
    sqlite3_bind_text(insere, 1, tipo.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insere, 2, linha.c_str(), static_cast<int>(linha.size()),
                      SQLITE_STATIC);
    if (sqlite3_step(insere) == SQLITE_DONE) ++inseridas;
    sqlite3_reset(insere);
  }
  sqlite3_finalize(insere);
  // Only steps that finished were counted, but a failed commit answers -1 whatever the count.
  return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK
             ? inseridas
             : -1;
}

bool PdfCru(const std::string& caminho,
            const std::vector<TextosDePagina>& paginas) {
  std::FILE* arquivo = std::fopen(caminho.c_str(), "wb");
  if (arquivo == nullptr) return false;
  std::fputs("%PDF-1.4\n", arquivo);
  Escritor escritor(arquivo);
  const long total = static_cast<long>(paginas.size());
  // 1 catalog, 2 page tree, 3 font, then a page and its content per page.
  escritor.Objeto(3,
                  "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                  "/Encoding /WinAnsiEncoding >>");
  std::string filhos;
  for (long i = 0; i < total; ++i) {
    // Page i is object 4 + 2i and its content is 5 + 2i: two pages give objects 4, 5, 6 and 7, and
    // Kids 4 0 R 6 0 R.
    const long pagina = 4 + 2 * i;
    const std::string conteudo = Conteudo(paginas[i]);
    escritor.Objeto(pagina + 1, "<< /Length " +
                                    std::to_string(conteudo.size()) +
                                    " >>\nstream\n" + conteudo + "\nendstream");
    escritor.Objeto(pagina,
                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                    "/Resources << /Font << /F1 3 0 R >> >> /Contents " +
                        std::to_string(pagina + 1) + " 0 R >>");
    filhos += std::to_string(pagina) + " 0 R ";
  }
  escritor.Objeto(2, "<< /Type /Pages /Kids [" + filhos + "] /Count " +
                         std::to_string(total) + " >>");
  escritor.Objeto(1, "<< /Type /Catalog /Pages 2 0 R >>");
  escritor.Fecha();
  // Buffered write errors may surface only at close, so its result is the answer.
  return std::fclose(arquivo) == 0;
}

}  // namespace quv::bench
