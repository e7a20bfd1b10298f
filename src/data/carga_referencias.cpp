#include "data/carga_referencias.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/texto.h"
#include "data/csv.h"
#include "data/referencias_embutidas.h"

namespace quv {

namespace {

// A data file and the table and columns its rows fill, in order.
struct ArquivoTabela {
  const char* arquivo;
  const char* tabela;
  std::vector<std::string> colunas;
};

const std::vector<ArquivoTabela>& ArquivosTabelas() {
  static const std::vector<ArquivoTabela> lista = {
      {"tabinstrucao.csv", "TABINSTRUCAO", {"CODIGO", "DESCRICAO"}},
      {"tabracacor.csv", "TabRacaCor", {"Codigo", "Descricao"}},
      {"tabdeffisico.csv", "TabDefFisico", {"Codigo", "Descricao"}},
      {"tabtipomov.csv", "TABTIPOMOV", {"Codigo", "Descricao", "Tipo"}},
      {"tabcnae.csv", "TABCNAE", {"A_CODI", "A_DESC", "A_FLAG"}},
      {"tabcnae20.csv", "TABCNAE20", {"A_CODI", "A_DESC", "A_FLAG"}},
      {"tabcnaedepara.csv",
       "TabCnaeDePara",
       {"A_COD11", "A_DESC11", "A_COD20", "A_DESC20"}},
      {"tabcbo.csv", "TABCBO", {"C_CODI", "C_DESC", "C_NIVEL"}},
      {"tabcbo2000.csv", "TABCBO2000", {"C_CODI", "C_DESC", "C_NIVEL"}},
      {"tabcbo2000desativado.csv",
       "TABCBO2000Desativado",
       {"CODANTIGO", "CODATUAL"}},
      {"tabcbo2000naopermitido.csv",
       "TABCBO2000NAOPERMITIDO",
       {"C_CODI", "C_DESC"}},
      {"tabuf.csv", "TABUF", {"U_CODI", "U_DESC", "U_CEPI", "U_CEPF", "U_DDD"}},
      {"tabmsg.csv", "TabMsg", {"CODERRO", "DESERRO"}},
      {"tabpalavras.csv", "TabPalavras", {"PALAVRA"}},
  };
  return lista;
}

const ArquivoEmbutido* BuscaArquivo(const std::string& nome) {
  for (const auto& arquivo : ArquivosReferencia())
    if (nome == arquivo.nome) return &arquivo;
  return nullptr;
}

void GravaTabela(Banco& banco, const ArquivoTabela& destino) {
  banco.Executa(std::string("DELETE FROM \"") + destino.tabela + "\"");
  const ArquivoEmbutido* arquivo = BuscaArquivo(destino.arquivo);
  if (arquivo == nullptr) return;
  std::string sql = std::string("INSERT INTO \"") + destino.tabela + "\" (";
  std::string marcas;
  for (std::size_t i = 0; i < destino.colunas.size(); ++i) {
    sql += (i ? ", \"" : "\"") + destino.colunas[i] + "\"";
    marcas += i ? ", ?" : "?";
  }
  Comando insere(banco, sql + ") VALUES (" + marcas + ")");
  for (const auto& linha : LeCSV(arquivo->Conteudo())) {
    insere.Reinicia();
    for (std::size_t i = 0; i < destino.colunas.size(); ++i)
      insere.Liga(static_cast<int>(i + 1), i < linha.size() ? linha[i] : "");
    insere.Executa();
  }
}

// One 125-byte bitmap per five-digit prefix, from eight-digit CEP ranges.
void GravaMapasCEP(Banco& banco) {
  banco.Executa("DELETE FROM TABCEP");
  const ArquivoEmbutido* arquivo = BuscaArquivo("tabcep_faixas.csv");
  if (arquivo == nullptr) return;
  std::vector<std::vector<unsigned char>> mapas(100000);
  for (const auto& faixa : LeCSV(arquivo->Conteudo())) {
    if (faixa.size() < 2) continue;
    long inicio = std::stol(faixa[0]);
    long fim = std::min(std::stol(faixa[1]), 99999999L);
    for (long prefixo = inicio / 1000; prefixo <= fim / 1000; ++prefixo) {
      auto& mapa = mapas[prefixo];
      if (mapa.empty()) mapa.assign(125, 0);
      long de = std::max(inicio, prefixo * 1000) % 1000;
      long ate = std::min(fim, prefixo * 1000 + 999) % 1000;
      for (long sufixo = de; sufixo <= ate; ++sufixo)
        mapa[sufixo / 8] |= static_cast<unsigned char>(1u << (sufixo % 8));
    }
  }
  Comando insere(banco, "INSERT INTO TABCEP (CEP, MAPA) VALUES (?, ?)");
  for (int p = 0; p < 100000; ++p) {
    if (mapas[p].empty()) continue;
    insere.Reinicia();
    insere.Liga(1, NumeroComZeros(p, 5)).Liga(2, Valor{mapas[p]});
    insere.Executa();
  }
}

std::vector<std::vector<std::string>> LeLinhas(Banco& banco,
                                               const std::string& sql,
                                               int colunas) {
  std::vector<std::vector<std::string>> linhas;
  Comando consulta(banco, sql);
  while (consulta.Proxima()) {
    std::vector<std::string> linha;
    for (int c = 0; c < colunas; ++c)
      linha.push_back(Utf8ParaCp1252(consulta.Texto(c)));
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

void LeCodigos(Banco& banco, Referencias& refs, TabelaCodigo tabela,
               const std::string& sql) {
  for (auto& l : LeLinhas(banco, sql, 3))
    refs.Acrescenta(tabela, {l[0], l[1], l[2]});
}

}  // namespace

int VersaoReferenciasEmbutidas() {
  const ArquivoEmbutido* versao = BuscaArquivo("VERSAO");
  if (versao == nullptr) return 0;
  return std::stoi(std::string(versao->Conteudo()));
}

int VersaoReferenciasCarregadas(Banco& banco) {
  return static_cast<int>(banco.Escalar("PRAGMA user_version").value_or(0));
}

void GravaReferencias(Banco& banco) {
  Transacao transacao(banco);
  for (const auto& destino : ArquivosTabelas()) GravaTabela(banco, destino);
  GravaMapasCEP(banco);
  banco.ExecutaScript("PRAGMA user_version = " +
                      std::to_string(VersaoReferenciasEmbutidas()));
  transacao.Confirma();
}

Referencias LeReferencias(Banco& banco) {
  Referencias refs;
  LeCodigos(banco, refs, TabelaCodigo::Instrucao,
            "SELECT CODIGO, DESCRICAO, '' FROM TABINSTRUCAO");
  LeCodigos(banco, refs, TabelaCodigo::RacaCor,
            "SELECT Codigo, Descricao, '' FROM TabRacaCor");
  LeCodigos(banco, refs, TabelaCodigo::DefFisico,
            "SELECT Codigo, Descricao, '' FROM TabDefFisico");
  LeCodigos(banco, refs, TabelaCodigo::Cnae,
            "SELECT A_CODI, A_DESC, A_FLAG FROM TABCNAE");
  LeCodigos(banco, refs, TabelaCodigo::Cnae20,
            "SELECT A_CODI, A_DESC, A_FLAG FROM TABCNAE20");
  LeCodigos(banco, refs, TabelaCodigo::CboNaoPermitido,
            "SELECT C_CODI, C_DESC, '' FROM TABCBO2000NAOPERMITIDO");
  for (auto& l :
       LeLinhas(banco, "SELECT C_CODI, C_DESC, C_NIVEL FROM TABCBO", 3))
    refs.AcrescentaCBO(ClassificacaoCBO::Cbo, {l[0], l[1], l[2]});
  for (auto& l :
       LeLinhas(banco, "SELECT C_CODI, C_DESC, C_NIVEL FROM TABCBO2000", 3))
    refs.AcrescentaCBO(ClassificacaoCBO::Cbo2000, {l[0], l[1], l[2]});
  for (auto& l :
       LeLinhas(banco, "SELECT Codigo, Descricao, Tipo FROM TABTIPOMOV", 3))
    refs.AcrescentaTipoMov({l[0], l[1], l[2]});
  for (auto& l : LeLinhas(
           banco, "SELECT U_CODI, U_DESC, U_CEPI, U_CEPF, U_DDD FROM TABUF", 5))
    refs.AcrescentaUF({l[0], l[1], l[2], l[3], l[4]});
  for (auto& l : LeLinhas(banco, "SELECT PALAVRA FROM TabPalavras", 1))
    refs.AcrescentaPalavra(l[0]);
  for (auto& l : LeLinhas(
           banco, "SELECT CODANTIGO, CODATUAL FROM TABCBO2000Desativado", 2))
    refs.AcrescentaCBODesativado(l[0], l[1]);
  for (auto& l : LeLinhas(banco, "SELECT CODERRO, DESERRO FROM TabMsg", 2))
    refs.AcrescentaMensagem(l[0], l[1]);
  Comando ceps(banco, "SELECT CEP, MAPA FROM TABCEP");
  while (ceps.Proxima()) {
    auto mapa = ceps.Bytes(1);
    refs.AcrescentaCEP(ceps.Texto(0), std::string(mapa.begin(), mapa.end()));
  }
  return refs;
}

}  // namespace quv
