/*
 * Tests ListaPendencias, which gathers in groups the items that block or warn before a month's
 * file is generated, each with a description, an action and where it is fixed. The fixture, on top
 * of teste::MesCadastrado, sets the contact CPF and pins today to 10/03/2010. One test expects no
 * items on the ready month; another applies one change per case inside a transaction that is
 * undone and looks for its item; a last one checks that listing leaves every table row, the
 * database file's bytes and the folder's file list as they were.
 */
#include "declaration/pendencias/pendencias.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/cp1252.h"
#include "base/relogio.h"
#include "cli/mes_cadastrado_teste.h"
#include "params/parametros_sistema.h"

namespace quv {
namespace {

// A month of March 2010 ready to be generated: one establishment with its
// first day and one admission, the contact's CPF given.
class PendenciasTeste : public teste::MesCadastrado {
 protected:
  PendenciasTeste() {
    // The CPF is given through the parameters arguments so the month is ready to be generated.
    Exige({"parametros", "--cpf", "52998224725"});
    // Listing depends on today's date; the destructor clears it so the pinned date does not reach
    // later tests.
    DefineHoje(Data{10, 3, 2010});
  }
  ~PendenciasTeste() override { DefineHoje(std::nullopt); }

  Banco& banco = base.banco();

  // Parameters are loaded again on each call, so changes made inside a test's transaction are
  // seen.
  Pendencias Lista() {
    return ListaPendencias(base.dados(), CarregaParametros(banco));
  }

  // An item as "identifier|kind|description|what to do", UTF-8.
  static std::string Item(const GrupoPendencias& grupo, const Pendencia& p) {
    // Items are built in CP1252 and converted so they can be searched with the UTF-8 literals
    // below.
    return Cp1252ParaUtf8(
        grupo.identificador + "|" +
        (p.gravidade == GravidadePendencia::Impede ? "impede" : "aviso") + "|" +
        p.descricao + "|" + p.acao);
  }

  static std::vector<std::string> Itens(const Pendencias& pendencias) {
    std::vector<std::string> itens;
    for (const GrupoPendencias& grupo : pendencias.grupos)
      for (const Pendencia& p : grupo.itens) itens.push_back(Item(grupo, p));
    return itens;
  }

  static std::string Junta(const std::vector<std::string>& itens) {
    std::string texto;
    for (const std::string& item : itens) texto += item + "\n";
    return texto;
  }
};

TEST_F(PendenciasTeste, MesProntoNaoTemPendencias) {
  Pendencias pendencias = Lista();
  EXPECT_TRUE(pendencias.Vazia()) << Junta(Itens(pendencias));
  EXPECT_EQ(pendencias.competencia, "03/2010");
}

// Each blocker alone, undone after the list: the item, its group and the
// register where it is fixed.
TEST_F(PendenciasTeste, CadaBloqueioDizOQueFazer) {
  const std::string pis = teste::PISValido("1204567890");
  // Copies each movement of the month under number NUMREG + 100 with identifier type '1' and the
  // given identifier, giving a movement for an establishment with no registration.
  auto movimentoDe = [&](const std::string& identificador) {
    return "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
           "IDENTIFICADOR, PISPASEP, NOME, TIPOMOV, Cbo2000) SELECT NUMREG + "
           "100, COMPETENCIA, '1', '" +
           identificador + "', PISPASEP, NOME, TIPOMOV, Cbo2000 FROM QUVMOVCAD";
  };
  struct Caso {
    std::string nome;
    std::vector<std::string> sql;
    std::string esperado;  // a piece of one item
    DestinoPendencia destino;
  };
  // Each expected text is a piece searched inside one item; some cases check only the identifier
  // and the kind.
  const Caso casos[] = {
      {"não cadastrado",
       {movimentoDe("99888777000161")},
       "99888777000161|impede|Estabelecimento não cadastrado, com 1 "
       "movimento no mês.|Cadastre o estabelecimento em Gerador › Cadastro "
       "de Estabelecimentos.",
       DestinoPendencia::Estabelecimento},
      {"sem primeiro dia",
       {"DELETE FROM QUVESTABESTQ"},
       "11222333000181|impede|Sem o estoque do primeiro dia no mês, com 1 "
       "movimento: os movimentos ficariam fora do arquivo.|Cadastre o "
       "estoque do primeiro dia do estabelecimento em Gerador › Cadastro de "
       "Estabelecimentos.",
       DestinoPendencia::Estabelecimento},
      {"encerrado antes",
       {"UPDATE QUVESTABESTQ SET COMPETENCIA = 201002, ALTERACAO = '3'"},
       "11222333000181|impede|Encerrou as atividades em 02/2010 e tem 1 "
       "movimento depois do encerramento.",
       DestinoPendencia::Movimento},
      {"primeiro dia não informado",
       {"UPDATE QUVESTABESTQ SET ESTOQUEINICIAL = NULL"},
       "|impede|O número de empregados no primeiro dia não foi informado.",
       DestinoPendencia::Estabelecimento},
      {"CBO em branco",
       {"UPDATE QUVMOVCAD SET Cbo2000 = ''"},
       "11222333000181|impede|",
       DestinoPendencia::Movimento},
      {"CBO não permitido",
       {"UPDATE QUVMOVCAD SET Cbo2000 = '010105'"},
       "11222333000181|aviso|O CBO 010105 não é permitido no DOVRA. PIS/PASEP "
       "120.45678.90-5.|Informe outro CBO em Gerador › Cadastro de "
       "Admissões/Desligamentos.",
       DestinoPendencia::Movimento},
      {"CBO desativado",
       {"UPDATE QUVMOVCAD SET Cbo2000 = '214275'"},
       "11222333000181|aviso|O CBO 214275 foi desativado. PIS/PASEP "
       "120.45678.90-5.|Troque-o pelo CBO 214005 em Gerador",
       DestinoPendencia::Movimento},
      {"CNAE a reclassificar",
       {"UPDATE QUVESTABCAD SET CNAE = '5211600'"},
       "11222333000181|impede|O código CNAE 1.1 52116 precisa ser "
       "reclassificado para o CNAE 2.0.|Informe o CNAE 2.0",
       DestinoPendencia::Estabelecimento},
      {"encerramento com estoque",
       {"UPDATE QUVESTABESTQ SET ALTERACAO = '3'"},
       "11222333000181|impede|O estabelecimento PADARIA SAO JOAO CNPJ: "
       "11.222.333/0001-81 possui o último dia diferente de zero.",
       DestinoPendencia::Estabelecimento},
      {"estoque abaixo de zero",
       {"UPDATE QUVMOVCAD SET TIPOMOV = '31', DIADESL = '15', DATAADMISSAO "
        "= '01012005'",
        "UPDATE QUVESTABESTQ SET ESTOQUEINICIAL = 0"},
       "11222333000181|impede|112 - Estoque final negativo: desligamentos "
       "superam o estoque (-1)|Corrija o cadastro do estabelecimento",
       DestinoPendencia::Estabelecimento},
      {"salário acima da média",
       {"UPDATE QUVMOVCAD SET REMUNERACAO = '10000'"},
       "11222333000181|aviso|CONFIRMA SALÁRIO MENSAL INFORMADO SUPERIOR A "
       "MÉDIA? (JOSE DA SILVA)|Confirme na análise ou corrija o movimento",
       DestinoPendencia::Movimento},
      {"arquivo já gerado",
       {"UPDATE QuvD00 SET GerouArquivo = 1"},
       "|aviso|O arquivo DOVRA desta competência já foi gerado.",
       DestinoPendencia::Parametros},
      {"declarante incompleto",
       {"UPDATE QuvD00 SET Cep = '00000000'"},
       "|impede|",
       DestinoPendencia::Parametros},
  };
  for (const Caso& caso : casos) {
    Pendencias pendencias;
    {
      // The transaction is undone when this block ends, before the check, so every case starts
      // from the ready month.
      Transacao desfeita(banco);
      for (const std::string& sql : caso.sql) banco.Executa(sql);
      pendencias = Lista();
    }
    bool achou = false;
    for (const GrupoPendencias& grupo : pendencias.grupos)
      for (const Pendencia& p : grupo.itens)
        achou =
            achou || (Item(grupo, p).find(caso.esperado) != std::string::npos &&
                      p.destino == caso.destino);
    EXPECT_TRUE(achou) << caso.nome << "\n" << Junta(Itens(pendencias));
  }
}

// Every row of every table, as text.
std::string Conteudo(Banco& banco) {
  std::string texto;
  // The sqlite3_exec callback appends each value and a "|", writes NULL as "~" and ends the row
  // with a newline; returning 0 keeps the rows coming.
  auto junta = [](void* destino, int n, char** valores, char**) {
    auto& saida = *static_cast<std::string*>(destino);
    for (int i = 0; i < n; ++i)
      saida += (valores[i] ? valores[i] : "~") + std::string("|");
    saida += "\n";
    return 0;
  };
  std::vector<std::string> nomes;
  // Tables sorted by name and rows by rowid, so two dumps of the same data are equal text.
  Comando tabelas(banco,
                  "SELECT name FROM sqlite_master WHERE type = 'table' ORDER "
                  "BY name");
  while (tabelas.Proxima()) nomes.push_back(tabelas.Texto(0));
  for (const std::string& nome : nomes) {
    texto += nome + "\n";
    const std::string sql = "SELECT * FROM \"" + nome + "\" ORDER BY rowid";
    sqlite3_exec(banco.Conexao(), sql.c_str(), junta, &texto, nullptr);
  }
  return texto;
}

std::string Bytes(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

// The analysis writes its result tables, numbers and stock bookkeeping, and
// the month guard may write stock rows: all of it is undone.
TEST_F(PendenciasTeste, DeixaOsDadosComoEstavam) {
  // A blocker in the parameters, a closing with stock, and a row left from an earlier analysis are
  // put in before the snapshot, so listing has work to do and that row must survive it.
  banco.Executa("UPDATE QuvD00 SET Cep = '00000000'");
  banco.Executa("UPDATE QUVESTABESTQ SET ALTERACAO = '3'");
  banco.Executa(
      "INSERT INTO QuvErro (NUMREG, Registro, Identifi) VALUES (7, 'B', "
      "'de uma análise anterior')");
  const std::string antes = Conteudo(banco);
  const auto arquivo = base.pasta() / kArquivoBanco;
  // Beyond the rows, the database file must end byte for byte the same and the folder must list
  // the same files.
  const std::string bytes = Bytes(arquivo);
  std::vector<std::filesystem::path> arquivos;
  for (const auto& entrada : std::filesystem::directory_iterator(base.pasta()))
    arquivos.push_back(entrada.path());
  std::sort(arquivos.begin(), arquivos.end());

  // Listing must find items, so the checks that follow are made after a real analysis.
  EXPECT_FALSE(Lista().Vazia());

  EXPECT_EQ(Conteudo(banco), antes);
  EXPECT_EQ(Bytes(arquivo), bytes);
  std::vector<std::filesystem::path> depois;
  for (const auto& entrada : std::filesystem::directory_iterator(base.pasta()))
    depois.push_back(entrada.path());
  std::sort(depois.begin(), depois.end());
  EXPECT_EQ(depois, arquivos);
}

}  // namespace
}  // namespace quv
