/*
 * Builds CSV text in Windows-1252 for two spreadsheets and writes it out. PlanilhaDoCadastro emits
 * a header from each known column's first name, then the listed rows of each establishment of the
 * competência that passes the filter. Each row is rendered by Linha in the same column order as
 * the header. PlanilhaDasOcorrencias lists an import result's occurrences. GravaPlanilha converts
 * the text to UTF-8 with a byte-order mark and writes it through GravaArquivoUsuario into a
 * temporary path.
 */
#include "registers/planilhas_saida.h"

#include <fstream>

#include "base/cp1252.h"
#include "base/leitor_csv.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/consultas.h"
#include "params/gravacao_usuario.h"
#include "registers/tabela_movimentos.h"
#include "registers/valores_planilha.h"

namespace quv {

namespace {

constexpr char kSeparador = ';';

void Acrescenta(std::string& texto, const std::vector<std::string>& celulas) {
  // Every line, including the last, ends with CRLF.
  texto += LinhaEmCSV(celulas, kSeparador) + "\r\n";
}

std::vector<std::string> Linha(TipoCadastro tipo, const LinhaMovimento& linha,
                               const EstabelecimentoLista& estab) {
  std::vector<std::string> celulas;
  // Cells follow the same ColunasConhecidas order as the header. Establishment and competência
  // cells come from the establishment and the row; every other cell comes from its field.
  for (const auto& conhecida : ColunasConhecidas(tipo)) {
    switch (conhecida.coluna.destino) {
      case DestinoColuna::Estabelecimento:
        celulas.push_back(CelulaDoEstabelecimento(estab.tipoIdentificador,
                                                  estab.identificador));
        break;
      case DestinoColuna::Competencia:
        celulas.push_back(linha.CompetenciaMesAno());
        break;
      default:
        celulas.push_back(CelulaDoCampo(conhecida.coluna.campo,
                                        linha[conhecida.coluna.campo]));
    }
  }
  return celulas;
}

bool DoFiltro(const EstabelecimentoLista& estab,
              const FiltroExportacao& filtro) {
  // An empty filter passes every establishment. Otherwise the type must match and the trimmed
  // stored identifier must equal the typed digits padded to 14, so "123456789012" is matched as
  // "00123456789012".
  if (filtro.identificador.empty()) return true;
  return estab.tipoIdentificador == filtro.tipo &&
         Apara(estab.identificador) ==
             PreencheEsquerda(filtro.identificador, '0', 14);
}

}  // namespace

std::string PlanilhaDoCadastro(Banco& banco, TipoCadastro tipo, int competencia,
                               const FiltroExportacao& filtro) {
  std::string texto;
  std::vector<std::string> titulos;
  for (const auto& conhecida : ColunasConhecidas(tipo))
    titulos.push_back(conhecida.nomes.front());
  Acrescenta(texto, titulos);
  for (const auto& estab : EstabelecimentosDaCompetencia(banco, competencia)) {
    if (!DoFiltro(estab, filtro)) continue;
    for (const auto& linha : ListaMovimentos(
             banco, tipo,
             {estab.tipoIdentificador, estab.identificador, "", competencia}))
      Acrescenta(texto, Linha(tipo, linha, estab));
  }
  return texto;
}

std::string PlanilhaDasOcorrencias(const ResultadoImportacao& resultado) {
  std::string texto;
  Acrescenta(texto, {"Linha", "Coluna", "Valor", "Regra", "Mensagem", "Tipo"});
  for (const auto& o : resultado.ocorrencias) {
    std::string mensagem = o.mensagem;
    // Carriage returns in messages become spaces, so each occurrence stays on one spreadsheet
    // line.
    for (char& c : mensagem)
      if (c == '\r') c = ' ';
    Acrescenta(texto, {std::to_string(o.linha), o.coluna, o.valor,
                       o.regra > 0 ? std::to_string(o.regra) : "", mensagem,
                       o.aviso ? "Aviso" : "Recusa"});
  }
  return texto;
}

std::string GravaPlanilha(const std::string& caminho,
                          const std::string& texto) {
  // The UTF-8 byte-order mark goes in front of the converted text.
  const std::string bytes = "\xEF\xBB\xBF" + Cp1252ParaUtf8(texto);
  return GravaArquivoUsuario(
      caminho, [&](const std::filesystem::path& provisorio) {
        std::ofstream arquivo(provisorio, std::ios::binary);
        arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        arquivo.close();
        // The stream's state after close tells whether both the write and the close succeeded, and
        // the callback reports it back to GravaArquivoUsuario.
        return static_cast<bool>(arquivo);
      });
}

}  // namespace quv
