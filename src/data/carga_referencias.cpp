#include "data/carga_referencias.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/texto.h"
#include "data/csv.h"
#include "data/referencias_embutidas.h"
#include "rules/mapas_cep.h"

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

// The CEP bitmaps of the eight-digit ranges of the shipped data.
MapasCEP MapasCEPEmbutidos() {
  MapasCEP mapas;
  const ArquivoEmbutido* arquivo = BuscaArquivo("tabcep_faixas.csv");
  if (arquivo == nullptr) return mapas;
  for (const auto& faixa : LeCSV(arquivo->Conteudo()))
    if (faixa.size() >= 2)
      mapas.MarcaFaixa(std::stol(faixa[0]), std::stol(faixa[1]));
  return mapas;
}

void GravaMapasCEP(Banco& banco) {
  banco.Executa("DELETE FROM TABCEP");
  const MapasCEP mapas = MapasCEPEmbutidos();
  Comando insere(banco, "INSERT INTO TABCEP (CEP, MAPA) VALUES (?, ?)");
  for (int p = 0; p < MapasCEP::kPrefixos; ++p) {
    const std::string* mapa = mapas.Mapa(p);
    if (mapa == nullptr) continue;
    insere.Reinicia();
    insere.Liga(1, NumeroComZeros(p, 5))
        .Liga(2, Valor{std::vector<unsigned char>(mapa->begin(), mapa->end())});
    insere.Executa();
  }
}

// The rows of a shipped data file in Windows-1252, each with at least
// `colunas` fields (missing ones empty, as the database stores them).
std::vector<std::vector<std::string>> LinhasDe(const char* nome,
                                               std::size_t colunas) {
  const ArquivoEmbutido* arquivo = BuscaArquivo(nome);
  if (arquivo == nullptr) return {};
  std::vector<std::vector<std::string>> linhas = LeCSV(arquivo->Conteudo());
  for (auto& linha : linhas) {
    linha.resize(std::max(linha.size(), colunas));
    for (auto& campo : linha) campo = Utf8ParaCp1252(campo);
  }
  return linhas;
}

void LeCodigos(Referencias& refs, TabelaCodigo tabela, const char* arquivo,
               bool comFlag) {
  for (auto& l : LinhasDe(arquivo, 3))
    refs.Acrescenta(tabela, {l[0], l[1], comFlag ? l[2] : ""});
}

void LeOcupacoes(Referencias& refs, ClassificacaoCBO classificacao,
                 const char* arquivo) {
  for (auto& l : LinhasDe(arquivo, 3))
    refs.AcrescentaCBO(classificacao, {l[0], l[1], l[2]});
}

// Every reference table the rules consult, from the shipped data.
Referencias MontaReferencias() {
  Referencias refs;
  LeCodigos(refs, TabelaCodigo::Instrucao, "tabinstrucao.csv", false);
  LeCodigos(refs, TabelaCodigo::RacaCor, "tabracacor.csv", false);
  LeCodigos(refs, TabelaCodigo::DefFisico, "tabdeffisico.csv", false);
  LeCodigos(refs, TabelaCodigo::Cnae, "tabcnae.csv", true);
  LeCodigos(refs, TabelaCodigo::Cnae20, "tabcnae20.csv", true);
  LeCodigos(refs, TabelaCodigo::CboNaoPermitido, "tabcbo2000naopermitido.csv",
            false);
  LeOcupacoes(refs, ClassificacaoCBO::Cbo, "tabcbo.csv");
  LeOcupacoes(refs, ClassificacaoCBO::Cbo2000, "tabcbo2000.csv");
  for (auto& l : LinhasDe("tabtipomov.csv", 3))
    refs.AcrescentaTipoMov({l[0], l[1], l[2]});
  for (auto& l : LinhasDe("tabuf.csv", 5))
    refs.AcrescentaUF({l[0], l[1], l[2], l[3], l[4]});
  for (auto& l : LinhasDe("tabpalavras.csv", 1)) refs.AcrescentaPalavra(l[0]);
  for (auto& l : LinhasDe("tabcbo2000desativado.csv", 2))
    refs.AcrescentaCBODesativado(l[0], l[1]);
  for (auto& l : LinhasDe("tabmsg.csv", 2)) refs.AcrescentaMensagem(l[0], l[1]);
  refs.DefineCEPs(MapasCEPEmbutidos());
  return refs;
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

const Referencias& ReferenciasEmbutidas() {
  static const Referencias referencias = MontaReferencias();
  return referencias;
}

}  // namespace quv
