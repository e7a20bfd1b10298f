/*
 * Lists, deletes and chooses files through std::filesystem, matching wildcard masks with Casa
 * against each entry name in the mask's folder. EntradasDaMascara is the shared step: it splits
 * the mask into a folder and a pattern, gathers the matching entries with their folder flag, and
 * sorts them by name. ListaArquivos and ApagaArquivos therefore see the same ordered set.
 * Directory errors end the listing quietly instead of throwing.
 */
#include "base/arquivos.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/instalacao.h"
#include "base/interacao.h"
#include "base/literal_cp1252.h"

namespace quv {

namespace fs = std::filesystem;

namespace {

char MinusculaAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Wildcard match of a whole name: "*" any run of characters, "?" exactly
// one; ASCII letters compare without case.
bool Casa(const std::string& padrao, const std::string& nome) {
  // A greedy match with one backtrack point. On a mismatch after a star, the star swallows one
  // more name character and matching resumes after it. For "a*c" against "abbc", the star first
  // takes nothing; "b" fails against "c", so retorno moves to 2, then 3, where "c" matches.
  std::size_t p = 0, n = 0;
  std::size_t estrela = std::string::npos, retorno = 0;
  while (n < nome.size()) {
    if (p < padrao.size() &&
        (padrao[p] == '?' ||
         (padrao[p] != '*' &&
          MinusculaAscii(padrao[p]) == MinusculaAscii(nome[n])))) {
      ++p;
      ++n;
    } else if (p < padrao.size() && padrao[p] == '*') {
      estrela = p++;
      retorno = n;
    } else if (estrela != std::string::npos) {
      p = estrela + 1;
      n = ++retorno;
    } else {
      return false;
    }
  }
  while (p < padrao.size() && padrao[p] == '*') ++p;
  // Trailing stars have been skipped because they match an empty tail; any other pattern character
  // left over fails the match.
  return p == padrao.size();
}

struct Entrada {
  fs::path caminho;
  std::string nome;
  bool pasta;
};

// Entries of the mask's folder whose names match its last part, by name.
std::vector<Entrada> EntradasDaMascara(const std::string& mascara) {
  fs::path caminho(mascara);
  fs::path pasta = caminho.parent_path();
  // A mask without a folder has an empty parent, so the current folder is read.
  if (pasta.empty()) pasta = ".";
  std::string padrao = caminho.filename().string();
  std::vector<Entrada> entradas;
  std::error_code erro;
  // A missing or unreadable folder sets erro and the loop never runs, giving an empty list.
  fs::directory_iterator it(pasta, erro);
  for (; !erro && it != fs::directory_iterator(); it.increment(erro)) {
    std::string nome = it->path().filename().string();
    if (!Casa(padrao, nome)) continue;
    std::error_code erroTipo;
    // If the type check fails, it yields false, so such an entry counts as a file.
    entradas.push_back({it->path(), nome, it->is_directory(erroTipo)});
  }
  // The sort is by plain byte order, so case matters here although matching ignores it.
  std::sort(entradas.begin(), entradas.end(),
            [](const Entrada& a, const Entrada& b) { return a.nome < b.nome; });
  return entradas;
}

}  // namespace

std::vector<std::string> ListaArquivos(const std::string& mascara) {
  std::vector<std::string> nomes;
  for (const Entrada& entrada : EntradasDaMascara(mascara))
    if (!entrada.pasta) nomes.push_back(entrada.nome);
  return nomes;
}

bool ApagaArquivos(const std::string& mascara) {
  std::vector<Entrada> entradas = EntradasDaMascara(mascara);
  if (entradas.empty()) return false;
  for (const Entrada& entrada : entradas) {
    // Skipped folders and dot names still count as matches, so a mask matching only them returns
    // true.
    if (entrada.pasta || entrada.nome[0] == '.') continue;
    std::error_code erro;
    if (!fs::remove(entrada.caminho, erro) || erro) return false;
  }
  return true;
}

bool DiscoPresente(char) { return false; }

std::string PastaDoPrograma() {
  std::error_code erro;
  fs::path programa = fs::read_symlink("/proc/self/exe", erro);
  if (erro) return "";
  std::string pasta = programa.parent_path().string();
  return pasta.ends_with('/') ? pasta : pasta + "/";
}

std::string PastaInicial() {
  // An empty installed folder means the program runs from its own folder, which is then used.
  if (PastaInstalada().empty()) return PastaDoPrograma();
  const std::string pasta = PastaPessoal().string();
  return pasta.ends_with('/') ? pasta : pasta + "/";
}

bool SelecionaDestino(const std::string& titulo, const std::string& inicial,
                      const std::string& arquivo, std::string& pasta,
                      Interacao& interacao) {
  const std::string tituloEfetivo =
      titulo.empty() ? "Selecione o Diretório"_cp : titulo;
  const std::string inicialEfetiva = inicial.empty() ? PastaInicial() : inicial;
  // Repeats until the folder lacks the file or the user agrees to replace it.
  while (true) {
    if (!interacao.SelecionaDiretorio(tituloEfetivo, inicialEfetiva, pasta)) {
      pasta.clear();
      return false;
    }
    std::error_code erro;
    bool existe =
        !arquivo.empty() && fs::exists(fs::path(pasta) / arquivo, erro);
    if (!existe ||
        interacao.Pergunta("Arquivo já existe.\rDeseja substituir ?"_cp))
      return true;
  }
}

}  // namespace quv
