/*
 * Tests the quvcli converter-acerto command. Each test writes an old-layout file into the data
 * folder: a record A for 03/2010, then one X line per late admission. It runs the command against
 * the folder the MesCadastrado fixture prepares. It then checks the exit status, the JSON or error
 * text, and the file written with --gravar. Acerto builds each X line, and Arquivo writes the
 * whole file; Roda and Contem come from the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/mes_cadastrado_teste.h"
#include "declaration/layout/layout.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using Argumentos = std::vector<std::string>;

// kCadastrada is the establishment the fixture registers. kDesconhecida is not registered, so a
// file carrying it ends with status 1 and its masked CNPJ on standard error.
constexpr char kCadastrada[] = "11222333000181";
constexpr char kDesconhecida[] = "33444555000166";

// An admission of January 2010 declared late, as a record X of the old
// layout.
std::string Acerto(const std::string& identificador) {
  RegistroMovimento x;
  x.tipoRegistro = "X";
  x.tipoIdentificador = "1";
  x.identificador = identificador;
  x.sequencia = "00002";
  x.pisPasep = teste::PISValido("1204567890");
  x.sexo = "1";
  x.nascimento = "15061980";
  x.instrucao = "7";
  x.enchimento = "00000";
  x.remuneracao = "00150000";
  x.horas = "44";
  x.admissao = "11012010";
  x.tipoMovimento = "20";
  x.diaDesligamento = "00";
  x.nome = "JOSE DA SILVA";
  x.ctps = "00012345";
  x.serieCtps = "0001";
  x.atualizacao = "2";
  x.competenciaAcerto = "012010";
  x.racaCor = "2";
  x.deficiencia = "2";
  x.cbo = "411005";
  x.aprendiz = "2";
  x.ufCtps = "SP";
  x.tipoDeficiencia = "0";
  // Each field above is already in fixed width, and MontaMovimento lays them out at the old
  // layout's length. The line ending is added by the caller, Arquivo.
  return MontaMovimento(x, kTamanhoAntigo);
}

// A data folder with the declarant and one registered establishment of
// March 2010, and an older correction file beside it.
class QuvcliConverterAcerto : public teste::MesCadastrado {
 protected:
  QuvcliConverterAcerto() : MesCadastrado(false) {}

  // Writes record A and then each given line, each ending in CRLF, in binary mode so no newline is
  // translated. With an empty list the file holds only record A, which the command reports as
  // "Nenhum Registro encontrado." with status 2.
  std::string Arquivo(const std::string& nome,
                      const std::vector<std::string>& acertos) {
    RegistroA a;
    a.campo2 = "2";
    a.campo3a9 = "0000000";
    a.competencia = "032010";
    a.indicador = "1";
    a.sequencia = "00001";
    a.tipoIdentificador = "1";
    a.identificador = "34567890000130";
    fs::path caminho = base.pasta() / nome;
    std::ofstream saida(caminho, std::ios::binary);
    saida << MontaRegistroA(a, kTamanhoAntigo) << "\r\n";
    for (const auto& x : acertos) saida << x << "\r\n";
    return caminho.string();
  }
};

TEST_F(QuvcliConverterAcerto, ArquivoAntigoRefeitoEAnalisado) {
  fs::path pasta = base.pasta() / "convertido";
  fs::create_directory(pasta);
  // --primeiro-dia takes TYPE:IDENTIFIER=NUMBER. Here it gives the registered establishment an
  // initial stock of 9, which the saved record B shows as "00009".
  auto r = Roda({"converter-acerto", Arquivo("UM.ANT", {Acerto(kCadastrada)}),
                 "--json", "--cpf-responsavel", "52998224725", "--gravar",
                 pasta.string(), "--primeiro-dia",
                 std::string("1:") + kCadastrada + "=9"});
  EXPECT_EQ(r.status, 0) << r.saida << r.erro;
  // The result has no source file ("arquivo" is null), because it was built by conversion.
  EXPECT_TRUE(Contem(r.saida, "{\"arquivo\":null,\"origem\":\"conversao\","))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "\"situacao\":\"correto\"")) << r.saida;
  // The record B rebuilt from the register carries the number given.
  ASSERT_FALSE(fs::is_empty(pasta));
  // The folder was created empty just above, so the first directory entry is the file the command
  // saved.
  std::ifstream gravado(fs::directory_iterator(pasta)->path(),
                        std::ios::binary);
  std::string registroA, registroB;
  std::getline(gravado, registroA);
  std::getline(gravado, registroB);
  EXPECT_EQ(LeRegistroB(registroB, kTamanhoAntigo).estoqueInicial, "00009");
}

TEST_F(QuvcliConverterAcerto, RecusasEEstabelecimentosACadastrar) {
  struct Caso {
    Argumentos argumentos;
    int status;
    std::string trecho;  // of standard error
  };
  // Cases: no file and an absent file are usage errors (3), an empty file is status 2, and an
  // unregistered establishment is status 1.
  const Caso casos[] = {
      {{"converter-acerto"}, 3, "quvcli converter-acerto ARQUIVO"},
      {{"converter-acerto", (base.pasta() / "falta.ANT").string()},
       3,
       "Erro de leitura no disco"},
      {{"converter-acerto", Arquivo("VAZIO.ANT", {})},
       2,
       "Nenhum Registro encontrado."},
      {{"converter-acerto",
        Arquivo("DOIS.ANT", {Acerto(kCadastrada), Acerto(kDesconhecida)})},
       1,
       "CNPJ: 33.444.555/0001-66"},
  };
  for (const Caso& caso : casos) {
    auto r = Roda(caso.argumentos);
    EXPECT_EQ(r.status, caso.status) << r.saida << r.erro;
    EXPECT_TRUE(Contem(r.erro, caso.trecho)) << r.saida << r.erro;
  }
}

}  // namespace
}  // namespace quv
