#include "backup/copia_seguranca_tabelas.h"

#include <set>

#include "base/arquivos.h"
#include "base/cp1252.h"
#include "base/texto.h"
#include "data/abertura.h"
#include "data/atualizacao_versao.h"
#include "data/banco.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

constexpr int kNumTabelasCopia = 6;

// Upper-case column names of a table of one schema of the connection;
// empty when that schema holds no table of the name.
std::set<std::string> ColunasNoEsquema(Banco& banco, const std::string& esquema,
                                       const std::string& tabela) {
  std::set<std::string> colunas;
  if (banco
          .Escalar("SELECT COUNT(*) FROM \"" + esquema +
                       "\".sqlite_master WHERE type = 'table' AND "
                       "lower(name) = lower(?)",
                   {tabela})
          .value_or(0) == 0)
    return colunas;
  Comando consulta(banco, "SELECT name FROM pragma_table_info(?, ?)");
  consulta.Liga(1, tabela).Liga(2, esquema);
  while (consulta.Proxima()) colunas.insert(Maiusculas(consulta.Texto(0)));
  return colunas;
}

// The catalogue's table reduced to the columns another copy of it has (its
// calculated columns kept) and to the indexes over them.
TabelaCatalogo Reduzida(const TabelaCatalogo& tabela,
                        const std::set<std::string>& presentes) {
  TabelaCatalogo reduzida = tabela;
  reduzida.colunas.clear();
  reduzida.indices.clear();
  for (const Coluna& coluna : tabela.colunas)
    if (!coluna.calculo.empty() || presentes.count(Maiusculas(coluna.nome)))
      reduzida.colunas.push_back(coluna);
  for (const Indice& indice : tabela.indices) {
    bool completo = true;
    for (const auto& campo : indice.campos)
      completo = completo && presentes.count(Maiusculas(campo)) > 0;
    if (completo) reduzida.indices.push_back(indice);
  }
  return reduzida;
}

// The stored columns of a table, quoted and separated by commas.
std::string ListaColunas(const TabelaCatalogo& tabela) {
  std::string lista;
  for (const Coluna& coluna : tabela.colunas)
    if (coluna.calculo.empty())
      lista += (lista.empty() ? "\"" : ", \"") + coluna.nome + "\"";
  if (lista.empty())
    throw ErroBanco("A tabela " + tabela.nome + " não tem colunas conhecidas.");
  return lista;
}

void CopiaLinhas(Banco& banco, const TabelaCatalogo& tabela,
                 const std::string& de, const std::string& para) {
  std::string colunas = ListaColunas(tabela);
  banco.ExecutaScript("INSERT INTO \"" + para + "\".\"" + tabela.nome + "\" (" +
                      colunas + ") SELECT " + colunas + " FROM \"" + de +
                      "\".\"" + tabela.nome + "\"");
}

std::string EsquemaMembro(std::size_t i) {
  return "membro" + std::to_string(i);
}

// The version of the archived declarant: the number in the first row's
// Versao.
int VersaoArquivada(Banco& banco, const std::string& esquema) {
  Comando consulta(banco, "SELECT Versao FROM \"" + esquema +
                              "\".\"QuvD00\" ORDER BY NUMREG LIMIT 1");
  std::string versao = consulta.Proxima() ? Apara(consulta.Texto(0)) : "";
  if (versao.empty() || versao.size() > 6 || !SoDigitos(versao))
    throw ErroBanco("A versão da Cópia de Segurança não pode ser lida.");
  return std::stoi(versao);
}

void Substitui(Banco& banco, const TabelaCatalogo& tabela,
               const std::set<std::string>& presentes,
               const std::string& esquema) {
  TabelaCatalogo reduzida = Reduzida(tabela, presentes);
  banco.ExecutaScript("DROP TABLE main.\"" + tabela.nome + "\"");
  banco.ExecutaScript(DDLTabela(reduzida));
  CopiaLinhas(banco, reduzida, esquema, "main");
}

}  // namespace

const std::vector<TabelaCopia>& TabelasCopia() {
  static const std::vector<TabelaCopia> tabelas = [] {
    std::vector<TabelaCopia> lista;
    for (const char* nome : {"QuvD00", "QUVCADACERTO", "QUVESTABCAD",
                             "QUVESTABESTQ", "QUVMOVCAD", "TABELAS"})
      lista.push_back({BuscaTabela(nome), Maiusculas(nome) + ".DAT"});
    return lista;
  }();
  return tabelas;
}

void GravaMembroTabela(const std::string& arquivoBanco,
                       const TabelaCatalogo& tabela, const fs::path& membro) {
  Banco copia(membro.string());
  copia.ExecutaScript("PRAGMA journal_mode=DELETE");
  copia.Executa("ATTACH DATABASE ? AS origem", {arquivoBanco});
  std::set<std::string> presentes =
      ColunasNoEsquema(copia, "origem", tabela.nome);
  if (presentes.empty())
    throw ErroBanco("A tabela " + tabela.nome + " não existe na base.");
  TabelaCatalogo reduzida = Reduzida(tabela, presentes);
  copia.ExecutaScript(DDLTabela(reduzida));
  CopiaLinhas(copia, reduzida, "origem", "main");
  copia.ExecutaScript("DETACH DATABASE origem");
}

Substituicao SubstituiTabelas(const std::string& arquivoBanco,
                              const fs::path& pasta, Progresso& progresso) {
  Banco banco(arquivoBanco);
  // The members are outside data: their schema may not run functions with
  // side effects.
  banco.ExecutaScript("PRAGMA trusted_schema=OFF");
  const auto& tabelas = TabelasCopia();
  std::vector<std::set<std::string>> presentes;
  for (std::size_t i = 0; i < tabelas.size(); ++i) {
    auto achados = ListaArquivos((pasta / tabelas[i].membro).string());
    if (achados.empty())
      throw ErroBanco("Falta " + tabelas[i].membro + " na Cópia de Segurança.");
    banco.Executa("ATTACH DATABASE ? AS " + EsquemaMembro(i),
                  {(pasta / achados.front()).string()});
    presentes.push_back(
        ColunasNoEsquema(banco, EsquemaMembro(i), tabelas[i].tabela->nome));
    if (presentes.back().empty())
      throw ErroBanco(tabelas[i].membro + " não contém a sua tabela.");
  }
  int versao = VersaoArquivada(banco, EsquemaMembro(0));
  if (versao > kVersaoPrograma) return Substituicao::Posterior;
  progresso.Rotulo("Importando os Dados.");
  progresso.Barra(0, kNumTabelasCopia);
  Transacao transacao(banco);
  for (std::size_t i = 0; i < tabelas.size(); ++i) {
    Substitui(banco, *tabelas[i].tabela, presentes[i], EsquemaMembro(i));
    progresso.Barra(static_cast<long>(i + 1), kNumTabelasCopia);
  }
  AtualizaVersao(banco, versao);
  transacao.Confirma();
  return Substituicao::Feita;
}

}  // namespace quv
