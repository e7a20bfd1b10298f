/*
 * Helpers for the backup tests. They snapshot tables as text rows, fill and alter a base with
 * known data, write members and zip them, list the members of a zip, look for temporary folders,
 * and read or write whole files. Retrata and GravaMembros both walk TabelasCopia, so snapshots and
 * hand-made members cover the tables that list names. GravaCopiaDe builds a backup zip without the
 * code under test: GravaMembros writes the members to a side folder, then GravaZipDaPasta zips
 * them.
 */
#include "backup/copia_teste.h"

#include <zip.h>

#include <fstream>
#include <sstream>

#include "backup/copia_seguranca_tabelas.h"
#include "backup/copia_seguranca_zip.h"
#include "base/arquivos.h"
#include "base/literal_cp1252.h"
#include "base/provisorios.h"
#include "data/catalogo.h"
#include "data/linha_tabela.h"
#include "data/sequencia.h"

namespace quv::teste {

namespace fs = std::filesystem;

RetratoTabelas Retrata(Banco& banco, const std::set<std::string>& ignoradas) {
  RetratoTabelas retrato;
  for (const TabelaCopia& copia : TabelasCopia()) {
    const TabelaCatalogo& tabela = *copia.tabela;
    std::string colunas;
    // Computed columns and names listed as "Tabela.Coluna" in ignoradas are skipped.
    for (const Coluna& coluna : tabela.colunas)
      if (coluna.calculo.empty() &&
          !ignoradas.count(tabela.nome + "." + coluna.nome))
        colunas += (colunas.empty() ? "" : " || '|' || ") +
                   std::string("quote(\"") + coluna.nome + "\")";
    // Sorting by the first column makes two snapshots comparable whatever order the rows were
    // inserted in.
    Comando consulta(banco, "SELECT " + colunas + " FROM \"" + tabela.nome +
                                "\" ORDER BY \"" + tabela.colunas[0].nome +
                                "\"");
    // operator[] adds the entry even when the table has no rows, so an emptied table still shows
    // up, as an empty list.
    auto& linhas = retrato[tabela.nome];
    while (consulta.Proxima()) linhas.push_back(consulta.Texto(0));
  }
  return retrato;
}

void PreencheTabelas(Banco& banco) {
  // Values mix accented cp1252 text, NULL and empty strings, so a round trip that lost bytes or
  // turned NULL into '' would change the snapshot. DataCad differs from the fixed today so a
  // restore's date stamp is visible.
  AtualizaTodas(banco, "QuvD00",
                {{"Salario", std::string("545,00")},
                 {"Competencia", std::int64_t{201112}},
                 {"TpIdent", std::string("1")},
                 {"Identificador", std::string("11222333000181")},
                 {"RazaoSoc", std::string("CONSTRUÇÃO SÃO JOÃO LTDA"_cp)},
                 {"Endereco", std::string("RUA DAS ACÁCIAS, 10"_cp)},
                 {"Cep", std::string("01001000")},
                 {"Ramal", nullptr},
                 {"DataCad", std::string("2011-10-01")},
                 {"Contato", std::string("JOSÉ DA SILVA"_cp)},
                 {"GerouArquivo", std::int64_t{1}},
                 {"CpfResponsavel", std::string("")}});
  InsereLinha(banco, "QUVESTABCAD",
              {{"NUMREG", std::int64_t{3}},
               {"TIPOIDENTIFICADOR", std::string("1")},
               {"IDENTIFICADOR", std::string("11222333000181")},
               {"RAZAOSOCIAL", std::string("PADARIA PÃO QUENTE"_cp)},
               {"CNAE", std::string("1091100")},
               {"EMAIL", nullptr}});
  InsereLinha(banco, "QUVESTABCAD",
              {{"NUMREG", std::int64_t{5}},
               {"TIPOIDENTIFICADOR", std::string("2")},
               {"IDENTIFICADOR", std::string("00123456789012")}});
  InsereLinha(banco, "QUVESTABESTQ",
              {{"NUMREG", std::int64_t{3}},
               {"COMPETENCIA", std::int64_t{201112}},
               {"TIPOIDENTIFICADOR", std::string("1")},
               {"IDENTIFICADOR", std::string("11222333000181")},
               {"ESTOQUEINICIAL", std::int64_t{5}},
               {"TOTALADM", std::int64_t{2}},
               {"TOTALDESL", std::int64_t{3}},
               {"PRIMEIRADECLA", std::string("2")}});
  const char* nomes[] = {"MARIA DA CONCEIÇÃO"_cp, "ANTÔNIO"_cp, "ZOË"_cp};
  for (int i = 0; i < 3; ++i)
    InsereLinha(banco, "QUVMOVCAD",
                {{"NUMREG", std::int64_t{3 + 2 * i}},
                 {"COMPETENCIA", std::int64_t{201112}},
                 {"TIPOIDENTIFICADOR", std::string("1")},
                 {"IDENTIFICADOR", std::string("11222333000181")},
                 {"PISPASEP", std::string("1234567890") + std::to_string(i)},
                 {"NOME", std::string(nomes[i])},
                 {"GRAUINSTRUCAO", std::string("05")},
                 {"REMUNERACAO", std::string("0000054500")},
                 {"CPF", i == 1 ? Valor{nullptr} : Valor{std::string("")}}});
  InsereLinha(banco, "QUVCADACERTO",
              {{"NUMREG", std::int64_t{3}},
               {"COMPETENCIA", std::int64_t{201110}},
               {"COMPTDECL", std::int64_t{201112}},
               {"NOME", std::string("JOÃO"_cp)},
               {"ATUALIZACAO", std::string("1")}});
  // Sets the TABELAS counter for QUVMOVCAD to 41, a value a restore must bring back.
  banco.Executa("UPDATE TABELAS SET VALOR = 41 WHERE TABELA = 'QUVMOVCAD'");
}

// Deletes, updates and inserts rows, so a later restore has changes of each kind to undo.
void AlteraTabelas(Banco& banco) {
  banco.Executa("DELETE FROM QUVMOVCAD");
  AtualizaTodas(banco, "QuvD00", {{"RazaoSoc", std::string("OUTRA")}});
  InsereLinha(banco, "QUVESTABCAD", {{"NUMREG", std::int64_t{7}}});
  ProximoNumReg(banco, "QUVESTABCAD");
}

void GravaMembros(const fs::path& arquivoBanco, const fs::path& pasta) {
  fs::create_directories(pasta);
  for (const TabelaCopia& tabela : TabelasCopia())
    GravaMembroTabela(arquivoBanco.string(), *tabela.tabela,
                      pasta / tabela.membro);
}

void GravaCopiaDe(const fs::path& arquivoBanco, const fs::path& destino) {
  // Members go to a sibling folder named after the destination plus ".membros", which is removed
  // once the zip is written.
  fs::path pasta = destino;
  pasta += ".membros";
  GravaMembros(arquivoBanco, pasta);
  GravaZipDaPasta(pasta, destino);
  fs::remove_all(pasta);
}

void GravaZipDaPasta(const fs::path& pasta, const fs::path& destino) {
  std::vector<MembroZip> membros;
  // Each file in the folder becomes a member under its plain file name.
  for (const auto& nome : ListaArquivos((pasta / "*").string()))
    membros.push_back({nome, pasta / nome});
  std::string erro;
  // Throws on failure so the calling test stops instead of using a missing zip.
  if (!GravaZip(destino, membros, erro)) throw std::runtime_error(erro);
}

std::vector<std::string> MembrosDoZip(const fs::path& arquivo) {
  std::vector<std::string> nomes;
  // A file that cannot be opened as a zip gives an empty list; zip_discard closes it without
  // writing anything back.
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, nullptr);
  if (zip == nullptr) return nomes;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
    nomes.push_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
  zip_discard(zip);
  return nomes;
}

bool TemProvisorio(const fs::path& pasta) {
  // Looks only at direct entries of the folder, matching by name prefix.
  for (const auto& entrada : fs::directory_iterator(pasta))
    if (entrada.path().filename().string().starts_with(kPrefixoPastaProvisoria))
      return true;
  return false;
}

void EscreveArquivo(const fs::path& arquivo, const std::string& bytes) {
  // Binary and truncating, so the file ends up holding exactly these bytes.
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida << bytes;
}

std::string LeArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

}  // namespace quv::teste
