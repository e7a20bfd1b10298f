#include "data/carga_referencias.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1252.h"
#include "base/texto.h"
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

const TabelaEmbutida* TabelaDoArquivo(std::string_view arquivo) {
  for (const auto& tabela : TabelasEmbutidas())
    if (arquivo == tabela.arquivo) return &tabela;
  return nullptr;
}

// A row of a shipped table, its fields as text; those past the table's
// last column are empty, as the database stores them.
struct LinhaEmbutida {
  const TabelaEmbutida& tabela;
  std::size_t linha;

  std::string operator[](std::size_t coluna) const {
    return std::string(tabela.Campo(linha, coluna));
  }
};

// Calls `faz` with every row of the shipped file `arquivo`, in file order.
template <typename Faz>
void ParaCadaLinha(std::string_view arquivo, Faz faz) {
  const TabelaEmbutida* tabela = TabelaDoArquivo(arquivo);
  if (tabela == nullptr) return;
  for (std::size_t linha = 0; linha < tabela->linhas; ++linha)
    faz(LinhaEmbutida{*tabela, linha});
}

void GravaTabela(Banco& banco, const ArquivoTabela& destino) {
  banco.Executa(std::string("DELETE FROM \"") + destino.tabela + "\"");
  std::string sql = std::string("INSERT INTO \"") + destino.tabela + "\" (";
  std::string marcas;
  for (std::size_t i = 0; i < destino.colunas.size(); ++i) {
    sql += (i ? ", \"" : "\"") + destino.colunas[i] + "\"";
    marcas += i ? ", ?" : "?";
  }
  Comando insere(banco, sql + ") VALUES (" + marcas + ")");
  ParaCadaLinha(destino.arquivo, [&](const LinhaEmbutida& linha) {
    insere.Reinicia();
    for (std::size_t i = 0; i < destino.colunas.size(); ++i)
      insere.Liga(static_cast<int>(i + 1), Cp1252ParaUtf8(linha[i]));
    insere.Executa();
  });
}

// The CEP bitmaps of the ranges of the shipped data, made at build time.
MapasCEP MapasCEPEmbutidos() {
  const MapasCEPProntos prontos = MapasCEPDasFaixas();
  return MapasCEP::Prontos(prontos.indices, prontos.bytes, prontos.cheio);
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

// The lookup table of `arquivo` as the rules read it: its compiled index
// and its rows as views into the compiled text, one per code in the order
// of the index. The rows are made once, kept for the whole process like
// the Referencias that reads them, and hold no text of their own.
template <typename Valor>
TabelaFixa<Valor> TabelaDeBusca(const char* arquivo) {
  static auto* const guardadas = new std::deque<std::vector<Valor>>;
  const TabelaEmbutida* tabela = TabelaDoArquivo(arquivo);
  if (tabela == nullptr) return {};
  const IndiceEmbutido& indice = tabela->indice;
  std::vector<Valor>& linhas = guardadas->emplace_back(indice.linhas.size());
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    std::size_t coluna = 0;
    for (std::string_view* campo : linhas[i].Campos())
      *campo = tabela->Campo(indice.linhas[i], coluna++);
  }
  return {linhas, indice.casas, indice.curtas};
}

// Every reference table the rules consult, from the compiled data, and the
// CEP bitmaps made at build time.
Referencias MontaReferencias() {
  Referencias refs({
      .instrucao = TabelaDeBusca<CodigoDescricao>("tabinstrucao.csv"),
      .racaCor = TabelaDeBusca<CodigoDescricao>("tabracacor.csv"),
      .defFisico = TabelaDeBusca<CodigoDescricao>("tabdeffisico.csv"),
      .cnae = TabelaDeBusca<CodigoDescricao>("tabcnae.csv"),
      .cnae20 = TabelaDeBusca<CodigoDescricao>("tabcnae20.csv"),
      .cboNaoPermitido =
          TabelaDeBusca<CodigoDescricao>("tabcbo2000naopermitido.csv"),
      .cbo2000 = TabelaDeBusca<Ocupacao>("tabcbo2000.csv"),
      .cbo = TabelaDeBusca<Ocupacao>("tabcbo.csv"),
      .tiposMov = TabelaDeBusca<TipoMovimento>("tabtipomov.csv"),
      .ufs = TabelaDeBusca<UnidadeFederacao>("tabuf.csv"),
      .palavras = TabelaDeBusca<CodigoDescricao>("tabpalavras.csv"),
      .cboDesativados =
          TabelaDeBusca<CodigoDescricao>("tabcbo2000desativado.csv"),
      .mensagens = TabelaDeBusca<CodigoDescricao>("tabmsg.csv"),
  });
  refs.DefineCEPs(MapasCEPEmbutidos());
  return refs;
}

}  // namespace

int VersaoReferenciasEmbutidas() { return VersaoTabelasEmbutidas(); }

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
  // Never destroyed: the end of a run does not free row by row what the
  // process gives back whole.
  static const Referencias* const referencias =
      new Referencias(MontaReferencias());
  return *referencias;
}

}  // namespace quv
