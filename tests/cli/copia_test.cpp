/*
 * Tests the copia-seguranca and restaurar commands by running the quvcli binary on a temporary
 * data folder. It covers generating a backup, declining an overwrite unless --sim is given, and
 * restoring, plus failing when the zip module can't be found. It also covers refusing to write
 * over the database file, removing what an interrupted backup left, and usage errors. RazaoSocial
 * reads the company name from QuvD00, so a test can see whether a restore, or a refused command,
 * changed the database.
 */
#include <gtest/gtest.h>

#include "backup/copia_teste.h"
#include "cli/quvcli_teste.h"
#include "data/paradox_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::RodaQuvcli;

// Returns an empty string when QuvD00 has no row.
std::string RazaoSocial(Banco& banco) {
  Comando consulta(banco, "SELECT RazaoSoc FROM QuvD00");
  return consulta.Proxima() ? consulta.Texto(0) : "";
}

TEST(QuvcliCopia, GeraSubstituiComSimERestaura) {
  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
  // The accented file name checks that paths with non-ASCII characters work on both backup and
  // restore.
  std::string arquivo = (pasta.caminho() / "cópia.quv").string();
  base.banco().Executa("UPDATE QuvD00 SET RazaoSoc = 'PADARIA SÃO JOÃO'");

  auto r = RodaQuvcli(base, {"copia-seguranca", arquivo});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, "Geração da Cópia de Segurança realizada com sucesso.\n");

  // The destination exists now, so without --sim the overwrite question is answered No and the
  // command ends with 1.
  r = RodaQuvcli(base, {"copia-seguranca", arquivo});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.saida, "Deseja sobrescrever o arquivo " + arquivo +
                         " ?\nResposta: Não (use --sim para responder Sim)\n");
  r = RodaQuvcli(base, {"copia-seguranca", arquivo, "--sim"});
  EXPECT_EQ(r.status, 0) << r.erro;

  // The name is changed after the backup, so the restore's effect shows as the old name coming
  // back.
  base.banco().Executa("UPDATE QuvD00 SET RazaoSoc = 'OUTRA'");
  r = RodaQuvcli(base, {"restaurar", arquivo});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida,
            "Restauração da Cópia de Segurança realizada com sucesso.\n");
  EXPECT_EQ(RazaoSocial(base.banco()), "PADARIA SÃO JOÃO");
}

// A quvcli without its zip module beside it nor where an installed one
// keeps it fails the backup as any failed write, writing nothing; the
// commands that touch no archive work as before.
TEST(QuvcliCopia, SemOModuloZipFalhaSemGravar) {
  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
  // Only the executable is copied into a fresh bin folder. The --help run at the end proves this
  // copy itself still starts.
  const fs::path programa = pasta.caminho() / "bin" / "quvcli";
  fs::create_directories(programa.parent_path());
  fs::copy_file(QUVCLI_PATH, programa);
  auto r = teste::RodaPrograma(
      programa, base,
      {"copia-seguranca", (pasta.caminho() / "copia.quv").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE((r.saida + r.erro).find("Erro na geração da Cópia de Segurança."),
            std::string::npos)
      << r.saida << r.erro;
  // A failed backup must leave no file, not even a partial one, at the destination.
  EXPECT_FALSE(fs::exists(pasta.caminho() / "copia.quv"));
  EXPECT_EQ(teste::RodaPrograma(programa, base, {"--help"}).status, 0);
}

TEST(QuvcliCopia, CopiaSobreABaseERecusada) {
  teste::BaseTemporaria base;
  base.banco().Executa("UPDATE QuvD00 SET RazaoSoc = 'PADARIA'");
  // The destination is the database file inside the data folder. Both the backup (even with --sim)
  // and a restore from it are refused with status 1, and the company name stays unchanged.
  const std::string banco = (base.pasta() / kArquivoBanco).string();
  auto r = RodaQuvcli(base, {"copia-seguranca", banco, "--sim"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.erro,
            "O destino é um arquivo do próprio QUV e não pode ser substituído "
            "pela Cópia de Segurança.\nEscolha outro nome ou outra pasta.\n");
  EXPECT_EQ(RazaoSocial(base.banco()), "PADARIA");
  r = RodaQuvcli(base, {"restaurar", banco});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(RazaoSocial(base.banco()), "PADARIA");
}

// What a backup killed half-way leaves: its private folder in the data
// folder and, recorded there, the partial archive beside the destination.
TEST(QuvcliCopia, InicioRemoveRestosDeUmaCopiaInterrompida) {
  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
  // The partial archive sits beside the destination, and its path is recorded in the file
  // fora-a1b2c3d4 inside the leftover folder. Any run that cleans up at startup can find it there.
  const fs::path parcial = pasta.caminho() / ".backup.quv.quvtmp-a1b2c3d4";
  const fs::path restos = base.pasta() / "quv-provisorio-Ab12Cd";
  fs::create_directory(restos);
  teste::EscreveArquivo(restos / "QUVMOVCAD.DAT", "dados pessoais");
  teste::EscreveArquivo(restos / "fora-a1b2c3d4", parcial.string());
  teste::EscreveArquivo(parcial, "PK");
  teste::EscreveArquivo(pasta.caminho() / "backup.quv", "cópia anterior");

  // Even a restore that fails on an absent file must first remove both leftovers. It must also
  // leave the earlier backup.quv untouched.
  auto r = RodaQuvcli(
      base, {"restaurar", (pasta.caminho() / "nao-existe.quv").string()});
  EXPECT_EQ(r.erro, "Caminho inválido.\n");
  EXPECT_FALSE(fs::exists(restos));
  EXPECT_FALSE(fs::exists(parcial));
  EXPECT_EQ(teste::LeArquivo(pasta.caminho() / "backup.quv"), "cópia anterior");
}

TEST(QuvcliCopia, FalhasEUsoIncorreto) {
  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
  std::string texto = (pasta.caminho() / "texto.quv").string();
  teste::EscreveArquivo(texto, "isto não é um zip");
  std::string ausente = (pasta.caminho() / "nao-existe" / "b.quv").string();
  struct Caso {
    std::vector<std::string> argumentos;
    int status;
    std::string erro;  // start of standard error
  };
  // The parent folder of ausente does not exist, so both commands reject the path. A plain text
  // file fails as a restore. A missing or extra operand, or an option the command doesn't take, is
  // usage (3).
  const Caso casos[] = {
      {{"copia-seguranca", ausente}, 1, "Caminho inválido.\n"},
      {{"restaurar", ausente}, 1, "Caminho inválido.\n"},
      {{"restaurar", texto}, 1, "Erro na restauração da Cópia de Segurança.\n"},
      {{"restaurar"}, 3, "Informe o arquivo"},
      {{"copia-seguranca", texto, ausente}, 3, "Informe o arquivo"},
      {{"restaurar", texto, "--sim"}, 3, "Opção desconhecida: --sim."},
  };
  for (const Caso& caso : casos) {
    auto r = RodaQuvcli(base, caso.argumentos);
    EXPECT_EQ(r.status, caso.status) << caso.argumentos[0] << " " << r.erro;
    // Only the start of standard error is compared, because each case keeps just its leading text.
    EXPECT_EQ(r.erro.substr(0, caso.erro.size()), caso.erro)
        << caso.argumentos[0];
  }
}

}  // namespace
}  // namespace quv
