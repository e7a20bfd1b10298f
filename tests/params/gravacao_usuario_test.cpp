/*
 * Tests for GravaArquivoUsuario, RecusaDestino and PdfCompleto. GravaArquivoUsuario must refuse
 * any destination that resolves to the program's own database, its side files, lock or
 * temporaries, or the settings file named by QUV_CONFIG. Otherwise it writes so that a failed
 * writer or a failed check leaves the previous file in place. RecusaDestino is checked on its own
 * for empty, folder, device and missing-folder destinations, and PdfCompleto for where it looks
 * for the end marker. The fixture builds the folders and sets QUV_CONFIG before each test and
 * unsets it afterwards, so tests never share the variable.
 */
#include "params/gravacao_usuario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/literal_cp1252.h"
#include "data/paradox_teste.h"
#include "data/pastas_abertas.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

std::string Le(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

void EscreveTexto(const fs::path& arquivo, const std::string& texto) {
  // Binary mode keeps "\n" as written, so byte-for-byte comparisons with the expected text hold.
  std::ofstream(arquivo, std::ios::binary) << texto;
}

// Writes `texto` to the path it is given.
EscritorArquivo Escreve(const std::string& texto, int* chamadas = nullptr) {
  // The text is captured by value so the writer outlives the call that made it; the optional
  // counter lets a test prove the writer was never invoked.
  return [texto, chamadas](const fs::path& caminho) {
    if (chamadas) ++*chamadas;
    EscreveTexto(caminho, texto);
    return true;
  };
}

// Entries of a folder other than the ones named.
int Entradas(const fs::path& pasta) {
  int n = 0;
  for ([[maybe_unused]] const auto& entrada : fs::directory_iterator(pasta))
    ++n;
  return n;
}

// A data folder with its database and lock, a folder for the user's files
// and the settings file named by QUV_CONFIG.
class GravacaoUsuario : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so raiz exists before the three paths are built
  // from it and aberta is constructed last from the dados path.
  GravacaoUsuario()
      : dados(raiz.caminho() / "dados"),
        usuario(raiz.caminho() / "usuario"),
        configuracao(raiz.caminho() / "quv.ini") {
    fs::create_directory(dados);
    fs::create_directory(usuario);
    // "BASE" marks the database so any overwrite of it is detectable afterwards.
    EscreveTexto(dados / "quv.sqlite3", "BASE");
    EscreveTexto(dados / "quv.lock", "");
    EscreveTexto(configuracao, "chave_extrato=\n");
    // The third argument 1 replaces a QUV_CONFIG already set in the environment running the tests.
    setenv("QUV_CONFIG", configuracao.c_str(), 1);
  }
  ~GravacaoUsuario() override { unsetenv("QUV_CONFIG"); }

  teste::PastaTeste raiz;
  fs::path dados, usuario, configuracao;
  PastaAberta aberta{dados};
};

// Symlinks are made to the database, to a WAL file that does not exist yet and to the settings
// file, so refusal must follow links and not just compare names.
TEST_F(GravacaoUsuario, ArquivosDoProgramaNuncaSaoSubstituidos) {
  fs::create_symlink(dados / "quv.sqlite3", usuario / "atalho.pdf");
  fs::create_symlink(dados / "quv.sqlite3-wal", usuario / "solto.pdf");
  fs::create_symlink(configuracao, usuario / "config.pdf");
  // The cases cover a case-changed name, a journal file, the lock, a temporary, a path through
  // "..", the three links and the settings file itself.
  const fs::path casos[] = {
      dados / "quv.sqlite3",
      dados / "QUV.SQLITE3-wal",
      dados / "quv.sqlite3-journal",
      dados / "quv.lock",
      dados / "quv-provisorio-abc123",
      usuario / ".." / "dados" / "quv.sqlite3",
      usuario / "atalho.pdf",
      usuario / "solto.pdf",
      configuracao,
      usuario / "config.pdf",
  };
  for (const fs::path& destino : casos) {
    int chamadas = 0;
    std::string recusa =
        GravaArquivoUsuario(destino, Escreve("%PDF", &chamadas));
    // rfind(x, 0) == 0 checks that the message starts with x.
    EXPECT_EQ(recusa.rfind("O destino é um arquivo do próprio QUV"_cp, 0), 0u)
        << destino << ": " << recusa;
    EXPECT_EQ(chamadas, 0) << destino;
  }
  EXPECT_EQ(Le(dados / "quv.sqlite3"), "BASE");
  EXPECT_EQ(Le(configuracao), "chave_extrato=\n");
  // The dangling link's target still not existing shows nothing was written through it.
  EXPECT_FALSE(fs::exists(dados / "quv.sqlite3-wal"));
  // The second argument is spliced into the sentence after "substituído", and "\r" separates the
  // two lines of the message.
  EXPECT_EQ(RecusaDestino(dados / "quv.sqlite3", "pela Cópia"_cp),
            "O destino é um arquivo do próprio QUV e não pode ser "_cp
            "substituído pela Cópia.\rEscolha outro nome ou outra pasta."_cp);
}

TEST_F(GravacaoUsuario, DestinosQueNaoSaoArquivosRecusados) {
  const struct {
    fs::path destino;
    std::string inicio;
  } casos[] = {
      {"", "Informe o nome"},
      {usuario, "O destino "},
      {"/dev/full", "O destino /dev/full não é um arquivo comum"_cp},
      {usuario / "falta" / "x.pdf", "A pasta de "_cp},
  };
  // An empty path asks for a name, a folder and /dev/full are not regular files, and a missing
  // parent folder is reported; a new file in an existing folder, even the data folder, gives "".
  for (const auto& caso : casos) {
    std::string recusa = RecusaDestino(caso.destino);
    EXPECT_EQ(recusa.rfind(caso.inicio, 0), 0u)
        << caso.destino << ": " << recusa;
  }
  EXPECT_EQ(RecusaDestino(usuario / "novo.pdf"), "");
  EXPECT_EQ(RecusaDestino(dados / "relatorio.pdf"), "");
}

// Each case starts from "ANTERIOR"; only the writer that succeeds and passes PdfCompleto replaces
// it, and a null check means the writer's false alone must keep the old file.
TEST_F(GravacaoUsuario, GravaPorInteiroOuMantemOAnterior) {
  const fs::path destino = usuario / "relatorio.pdf";
  EscreveTexto(destino, "ANTERIOR");
  const struct {
    const char* nome;
    EscritorArquivo escreve;
    ConferenciaArquivo confere;
    bool gravado;
  } casos[] = {
      {"escritor falhou",
       [](const fs::path& caminho) {
         EscreveTexto(caminho, "%PDF-1.4 meio");
         return false;
       },
       nullptr, false},
      {"pdf sem o fim", Escreve("%PDF-1.4 meio"), PdfCompleto, false},
      {"pdf completo", Escreve("%PDF-1.4\n...\n%%EOF\n"), PdfCompleto, true},
  };
  for (const auto& caso : casos) {
    std::string mensagem =
        GravaArquivoUsuario(destino, caso.escreve, caso.confere);
    EXPECT_EQ(mensagem.empty(), caso.gravado) << caso.nome << ": " << mensagem;
    EXPECT_EQ(Le(destino), caso.gravado ? "%PDF-1.4\n...\n%%EOF\n" : "ANTERIOR")
        << caso.nome;
    if (!caso.gravado) {
      EXPECT_NE(mensagem.find("foi mantido"), std::string::npos) << mensagem;
    }
    // Only the destination remains in the user's folder, so any temporary is removed on both
    // success and failure.
    EXPECT_EQ(Entradas(usuario), 1) << caso.nome << ": temporário deixado";
    // The data folder still holds only the database and the lock.
    EXPECT_EQ(Entradas(dados), 2) << caso.nome << ": registro deixado";
  }
}

// A link given as destination is written at its target, and the link itself stays a link.
TEST_F(GravacaoUsuario, AtalhoDoUsuarioGravaNoArquivoApontado) {
  fs::create_directory(usuario / "nuvem");
  EscreveTexto(usuario / "nuvem" / "recibo.pdf", "ANTERIOR");
  fs::create_symlink(usuario / "nuvem" / "recibo.pdf", usuario / "recibo.pdf");
  EXPECT_EQ(GravaArquivoUsuario(usuario / "recibo.pdf", Escreve("NOVO")), "");
  EXPECT_TRUE(fs::is_symlink(usuario / "recibo.pdf"));
  EXPECT_EQ(Le(usuario / "nuvem" / "recibo.pdf"), "NOVO");
}

// The "%%EOF" marker counts only near the end: 2000 trailing spaces push it out of the part
// searched, and a missing file is not complete.
TEST(PdfCompleto, ProcuraAMarcaDoFim) {
  teste::PastaTeste pasta;
  const struct {
    std::string conteudo;
    bool completo;
  } casos[] = {
      {"", false},
      {"%PDF-1.4\n", false},
      {"%PDF-1.4\n%%EOF\n", true},
      {"%PDF-1.4\n%%EOF", true},
      {"%PDF-1.4\n%%EOF\n" + std::string(2000, ' '), false},
  };
  for (const auto& caso : casos) {
    EscreveTexto(pasta.caminho() / "x.pdf", caso.conteudo);
    EXPECT_EQ(PdfCompleto(pasta.caminho() / "x.pdf"), caso.completo)
        << caso.conteudo.size();
  }
  EXPECT_FALSE(PdfCompleto(pasta.caminho() / "nao-existe.pdf"));
}

}  // namespace
}  // namespace quv
