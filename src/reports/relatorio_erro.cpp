/*
 * Lays out the analysis error list. A title band carries the declarant's fields from record A,
 * then a column header and one row per error. The kColunas table supplies both the column captions
 * and each row's layout, so a column changed there changes both. Titles 1 and 3 are left empty,
 * and title 2 is the caption carried in the header data.
 */
#include "reports/relatorio_erro.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/banda.h"
#include "reports/colunas_texto.h"

namespace quv {

namespace {

// The error window's columns across the page, with the lines each may
// take before its text is cut: the content, kept to 70 characters, needs
// four lines when they are wide capitals.
constexpr ColunaTexto kColunas[] = {
    {"Registro", 10, 13, 1},
    {"Seqüência"_cp, 23, 15, 1},
    {"Identificação do Registro"_cp, 38, 44, 2},
    {"Conteúdo do Campo"_cp, 82, 48, 4},
    {"Código e Descrição do Erro Encontrado"_cp, 130, 70, 3},
};

// Lowers only ASCII A to Z; accented letters keep their case.
std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

// A declared total as five digits, empty when record A had none.
std::string CincoDigitos(const std::string& total) {
  // When the total is empty, the field prints empty instead of as 00000.
  if (Vazio(total)) return {};
  std::string aparado = Apara(total);
  // Only an all-digit value is left-padded with zeros to five places, so "42" becomes "00042".
  // Anything else prints trimmed, as it came.
  return SoDigitos(aparado) ? PreencheEsquerda(aparado, '0', 5) : aparado;
}

// Four rows of captioned fields at y 1, 9.5, 18 and 26.5. Each entry gives x, y, width, caption
// and value, and on each row the widths run from x 10 to x 200.
Banda BandaDeclarante(const CabecalhoErros& c) {
  Banda banda;
  AcrescentaBloco(
      banda, {{10, 1, 60, "Autorizado", c.identificacao},
              {70, 1, 130, "Razão Social"_cp, c.razaoSocial},
              {10, 9.5, 100, "Endereço"_cp, c.endereco},
              {110, 9.5, 12, "UF", c.uf},
              {122, 9.5, 22, "CEP", c.cep},
              {144, 9.5, 14, "DDD", c.ddd},
              {158, 9.5, 24, "Telefone", c.telefone},
              {182, 9.5, 18, "Ramal", c.ramal},
              {10, 18, 48, "Total de Estabelecimentos Informados",
               CincoDigitos(c.totalEstabelecimentos)},
              {58, 18, 42, "Total de Movimentos Informados",
               CincoDigitos(c.totalMovimentos)},
              {100, 18, 100, "Nome do Responsável para Contato"_cp, c.contato},
              {10, 26.5, 190, "e-mail", Minusculas(c.email)}});
  return banda;
}

Banda Linha(const LinhaErro& erro) {
  // The values must follow kColunas one to one; reordering only one of the two arrays puts values
  // under the wrong captions.
  const std::string valores[] = {erro.registro, erro.sequencia,
                                 erro.identificacao, erro.conteudo,
                                 erro.mensagem};
  return LinhaDasColunas(kColunas, valores);
}

}  // namespace

Relatorio TRelErro(const CabecalhoErros& cabecalho,
                   const std::vector<LinhaErro>& erros,
                   const Emissao& emissao) {
  TRelCabecalho relatorio(emissao);
  relatorio.DefineTitulos("", cabecalho.titulo, "");
  relatorio.Titulo(BandaDeclarante(cabecalho));
  relatorio.CabecalhoColunas(TitulosDasColunas(kColunas));
  for (const LinhaErro& erro : erros) relatorio.Detalhe(Linha(erro));
  return relatorio.Conclui();
}

}  // namespace quv
