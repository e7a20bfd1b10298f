/*
 * Keeps an import window's state between the user's steps. Abre reads a file into the table and
 * maps its header to columns in the request, and DefineColuna and DefineEstabelecimento adjust
 * that request. Confere and Importa hand the table and the request to ImportaMovimentos, one
 * simulating and the other writing. Every change to the request clears the stored result, so a
 * check has to be run again after any change. MotivoSemImportacao reads that result to explain why
 * a confirmed import would write nothing.
 */
#include "registers/modelo_importacao.h"

#include "base/literal_cp1252.h"

namespace quv {

ModeloImportacao::ModeloImportacao(TipoCadastro tipo, Banco& banco,
                                   const Referencias& referencias,
                                   MesDoCadastro mes)
    : banco_(banco), referencias_(referencias), mes_(std::move(mes)) {
  pedido_.tipo = tipo;
}

std::string ModeloImportacao::Abre(const std::string& caminho) {
  TabelaCSV tabela;
  // On a read failure the message is returned before any member is touched, so the earlier path,
  // table, mapping and result all stay.
  if (std::string erro = LeArquivoImportacao(caminho, tabela); !erro.empty())
    return erro;
  caminho_ = caminho;
  tabela_ = std::move(tabela);
  // The mapping is rebuilt from the new header, which drops any hand-made assignments; the result
  // is cleared because it belonged to the previous table.
  pedido_.colunas = MapeiaCabecalho(pedido_.tipo, tabela_.cabecalho);
  resultado_ = {};
  return {};
}

std::string ModeloImportacao::Descricao() const {
  if (!Aberto()) return {};
  const char* codificacao =
      tabela_.codificacao == CodificacaoCSV::Cp1252         ? "Windows-1252"
      : tabela_.codificacao == CodificacaoCSV::Utf8ComMarca ? "UTF-8 com BOM"
                                                            : "UTF-8";
  return std::string("Separador \"") + tabela_.separador + "\", " +
         codificacao + ", " + std::to_string(tabela_.linhas.size()) +
         " linha(s) de dados.";
}

void ModeloImportacao::DefineColuna(std::size_t indice,
                                    const ColunaMapeada& coluna) {
  if (indice >= pedido_.colunas.size()) return;
  // Any column equal to the new assignment is cleared first, so a field sits in at most one
  // column. An assignment to Nenhum skips this, so several columns can stay unassigned at once.
  if (coluna.destino != DestinoColuna::Nenhum)
    for (auto& outra : pedido_.colunas)
      if (outra == coluna) outra = {};
  pedido_.colunas[indice] = coluna;
  resultado_ = {};
}

void ModeloImportacao::DefineEstabelecimento(const std::string& tipo,
                                             const std::string& identificador) {
  pedido_.tipoEstabelecimento = tipo;
  pedido_.identificadorEstabelecimento = identificador;
  resultado_ = {};
}

const ResultadoImportacao& ModeloImportacao::Executa(
    GravacaoImportacao gravacao) {
  // The request points at this model's table, set right before each run.
  pedido_.tabela = &tabela_;
  resultado_ = ImportaMovimentos(banco_, referencias_, mes_, pedido_, gravacao);
  return resultado_;
}

const ResultadoImportacao& ModeloImportacao::Confere() {
  return Executa(GravacaoImportacao::Simula);
}

const ResultadoImportacao& ModeloImportacao::Importa() {
  return Executa(GravacaoImportacao::Grava);
}

std::string ModeloImportacao::MotivoSemImportacao() const {
  // With 0 imported and 0 refused there is nothing new. With 0 imported and 3 refused, the refusal
  // text is returned. With 5 imported and 2 refused it is also returned, unless the mode is
  // LinhasCorretas; in that mode the result is "".
  if (resultado_.importadas == 0 && resultado_.recusadas == 0)
    return "Nenhuma linha nova a importar."_cp;
  if (resultado_.importadas == 0 ||
      (resultado_.recusadas > 0 &&
       pedido_.modo != ModoImportacao::LinhasCorretas))
    return "Há linhas recusadas: nada foi importado.\rCorrija a planilha e "_cp
           "importe de novo, ou escolha importar as linhas corretas."_cp;
  return "";
}

}  // namespace quv
