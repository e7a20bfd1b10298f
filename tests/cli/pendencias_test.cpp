/*
 * Tests the pendencias command of quvcli on a month built by MesCadastrado, with one extra
 * establishment per kind of blocker. The fixture clones the registered establishment's rows under
 * new identifiers with Copia, then breaks each clone with direct SQL. The main test checks each
 * listed item, checks that gerar is refused while items remain, fixes them, generates the file and
 * sees the warning that it now exists.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/mes_cadastrado_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

// March 2010 with one blocker of each kind, each on an establishment of
// its own beside the registered one.
class QuvcliPendencias : public teste::MesCadastrado {
 protected:
  static constexpr char kEncerrando[] = "11222333000262";
  static constexpr char kSemEstoque[] = "11222333000343";
  static constexpr char kNaoCadastrado[] = "99888777000100";
  static constexpr char kEncerrado[] = "11222333000424";
  static constexpr char kSemCbo[] = "11222333000505";

  QuvcliPendencias() {
    Exige({"parametros", "--cpf", "52998224725"});
    // Only the identifiers looped here get an establishment row; kNaoCadastrado gets movements
    // alone.
    for (const char* ident : {kEncerrando, kSemEstoque, kEncerrado, kSemCbo})
      Copia("QUVESTABCAD", ident);
    // Only these two get a stock row; kSemEstoque has movements with no stock for the month.
    for (const char* ident : {kEncerrando, kSemCbo})
      Copia("QUVESTABESTQ", ident);
    for (const char* ident :
         {kEncerrando, kSemEstoque, kNaoCadastrado, kEncerrado, kSemCbo})
      Copia("QUVMOVCAD", ident);
    // Only the registered establishment gets this CNAE, since the clones were copied before the
    // update.
    Executa(
        "UPDATE QUVESTABCAD SET CNAE = '5211600' WHERE IDENTIFICADOR = "
        "'11222333000181'");
    Executa(std::string("UPDATE QUVESTABESTQ SET ALTERACAO = '3' WHERE "
                        "IDENTIFICADOR = '") +
            kEncerrando + "'");
    Executa(std::string("UPDATE QUVMOVCAD SET Cbo2000 = '' WHERE "
                        "IDENTIFICADOR = '") +
            kSemCbo + "'");
    // A stock row for 02/2010 with ALTERACAO '3', while the movement copied for this identifier
    // stays in 03/2010.
    Executa(std::string("INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, "
                        "TIPOIDENTIFICADOR, IDENTIFICADOR, ESTOQUEINICIAL, "
                        "TOTALADM, TOTALDESL, ALTERACAO, "
                        "PRIMEIRADECLA) VALUES (900, 201002, '1', '") +
            kEncerrado + "', 0, 0, 0, '3', '2')");
  }

  void Executa(const std::string& sql) { base.banco().Executa(sql); }

  // A copy of the registered establishment's rows in `tabela` under
  // another identifier.
  void Copia(const std::string& tabela, const std::string& identificador) {
    std::string colunas, valores;
    // Column names are read at run time, so the copy follows whatever columns the table has.
    Comando info(base.banco(), "SELECT name FROM pragma_table_info(?)");
    info.Liga(1, tabela);
    while (info.Proxima()) {
      const std::string coluna = info.Texto(0);
      colunas += (colunas.empty() ? "" : ", ") + coluna;
      // colunas.size() equals coluna.size() only right after the first name is appended, so no
      // comma goes before the first value.
      valores += colunas.size() == coluna.size() ? "" : ", ";
      if (coluna == "IDENTIFICADOR")
        valores += "?1";
      else if (coluna == "NUMREG")
        valores += "NUMREG + (SELECT MAX(NUMREG) FROM " + tabela + ")";
      else
        valores += coluna;
    }
    // Only the original identifier's rows are selected, so earlier copies are never copied again.
    // ?1 binds the new identifier.
    base.banco().Executa("INSERT INTO " + tabela + " (" + colunas +
                             ") SELECT " + valores + " FROM " + tabela +
                             " WHERE IDENTIFICADOR = '11222333000181'",
                         {identificador});
  }
};

TEST_F(QuvcliPendencias, ListaCadaBloqueioEDepoisDeCorrigirGera) {
  // Any blocker makes pendencias exit 1.
  auto r = Roda({"pendencias"});
  EXPECT_EQ(r.status, 1) << r.saida << r.erro;
  const std::string trechos[] = {
      "CNPJ: 11.222.333/0001-81 - PADARIA SAO JOAO",
      "O código CNAE 1.1 52116 precisa ser reclassificado",
      "possui o último dia diferente de zero",
      "Sem o estoque do primeiro dia no mês, com 1 movimento",
      "CNPJ: 99.888.777/0001-00 - (não cadastrado)",
      "Estabelecimento não cadastrado, com 1 movimento no mês.",
      "Encerrou as atividades em 02/2010 e tem 1 movimento depois",
      "em Gerador › Cadastro de Admissões/Desligamentos.",
  };
  for (const std::string& trecho : trechos)
    EXPECT_TRUE(Contem(r.saida, trecho)) << trecho << "\n" << r.saida;

  auto json = Roda({"pendencias", "--json"});
  EXPECT_EQ(json.status, 1);
  EXPECT_TRUE(Contem(json.saida, "{\"competencia\":\"03/2010\",\"total\":"))
      << json.saida;
  EXPECT_TRUE(Contem(json.saida, "\"impede\":true")) << json.saida;
  EXPECT_TRUE(Contem(json.saida, "\"cadastro\":\"movimento\"")) << json.saida;

  // Generating now is refused, and points at the list.
  auto recusado = Roda({"gerar", "dovra"});
  // gerar refuses with exit 2 and names the pendencias command.
  EXPECT_EQ(recusado.status, 2);
  EXPECT_TRUE(Contem(recusado.erro, "quvcli pendencias")) << recusado.erro;

  // Every item fixed as its line says.
  Executa("UPDATE QUVESTABCAD SET CNAE = '4711302'");
  Executa("UPDATE QUVESTABESTQ SET ALTERACAO = '1' WHERE COMPETENCIA = 201003");
  Executa("UPDATE QUVMOVCAD SET Cbo2000 = '411005'");
  for (const char* ident : {kSemEstoque, kNaoCadastrado, kEncerrado})
    base.banco().Executa("DELETE FROM QUVMOVCAD WHERE IDENTIFICADOR = ?",
                         {std::string(ident)});
  auto limpo = Roda({"pendencias"});
  EXPECT_EQ(limpo.status, 0) << limpo.saida;
  EXPECT_TRUE(Contem(limpo.saida, "Nenhuma pendência na competência 03/2010"))
      << limpo.saida;

  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  auto gerado = Roda({"gerar", "dovra", "--gravar", pasta.string()});
  EXPECT_EQ(gerado.status, 0) << gerado.saida << gerado.erro;
  EXPECT_TRUE(fs::exists(pasta / "DVRA2010.M03"));

  // A generated file is itself reported, so the list exits 1 again with a warning.
  auto depois = Roda({"pendencias"});
  EXPECT_EQ(depois.status, 1);
  EXPECT_TRUE(Contem(depois.saida,
                     "[aviso]  O arquivo DOVRA desta "
                     "competência já foi gerado."))
      << depois.saida;
}

TEST_F(QuvcliPendencias, UsoErrado) {
  EXPECT_EQ(Roda({"pendencias", "agora"}).status, 3);
  EXPECT_EQ(Roda({"pendencias", "--tudo"}).status, 3);
  auto ajuda = Roda({"pendencias", "--help"});
  EXPECT_EQ(ajuda.status, 0);
  EXPECT_TRUE(Contem(ajuda.saida, "Uso: quvcli pendencias [--json]"));
}

}  // namespace
}  // namespace quv
