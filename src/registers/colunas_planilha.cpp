/*
 * The list of columns a spreadsheet header may name is built once per register kind, each column
 * with its accepted titles and whether it is required. Header titles are matched against the list
 * by comparing their letter-and-digit forms. MapeiaCabecalho maps a whole header through
 * ColunaDoTitulo, ConfereColunas then judges the resulting mapping, and TituloDaColuna gives the
 * first title back for export. The list's order is both the export order and the matching
 * priority.
 */
#include "registers/colunas_planilha.h"

#include <algorithm>

#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {

namespace {

using C = CampoMov;
using D = DestinoColuna;

// Field columns are required unless the caller passes false.
ColunaConhecida Campo(C campo, std::vector<const char*> nomes,
                      bool obrigatoria = true) {
  return {{D::Campo, campo}, std::move(nomes), obrigatoria};
}

std::vector<ColunaConhecida> Colunas(TipoCadastro tipo) {
  const bool acerto = tipo == TipoCadastro::Acerto;
  // The establishment entry keeps obrigatoria false; ConfereColunas requires it only when the file
  // does not share one establishment.
  std::vector<ColunaConhecida> colunas = {
      {{D::Estabelecimento},
       {"Estabelecimento", "CNPJ/CEI", "CNPJ", "CEI", "Identificador",
        "CNPJ ou CEI"}}};
  // Movements take the competência per row in its own optional column; corrections take it as the
  // medCompetencia field below, so the titles "Competência" and "Mês/ano" serve both but never
  // within one register.
  if (!acerto)
    colunas.push_back({{D::Competencia},
                       {"Competência"_cp, "Mês/ano"_cp, "Mês de referência"_cp,
                        "Competência da movimentação"_cp}});
  colunas.push_back(
      Campo(C::medPISPASEP, {"PIS/PASEP", "PIS", "PASEP", "NIS", "NIT",
                             "Número do PIS"_cp, "PIS/PASEP/NIT"}));
  // CPF, CEP, day of dismissal and kind of disability are the only optional fields.
  colunas.push_back(Campo(C::medCPF, {"CPF", "Número do CPF"_cp}, false));
  colunas.push_back(Campo(
      C::edNome, {"Nome", "Nome do empregado", "Empregado", "Nome completo",
                  "Nome do trabalhador", "Trabalhador"}));
  colunas.push_back(Campo(C::medCEP, {"CEP"}, false));
  if (acerto) {
    colunas.push_back(
        Campo(C::rgAtualizacao, {"Atualização"_cp, "Tipo de atualização"_cp}));
    colunas.push_back(
        Campo(C::medCompetencia, {"Competência"_cp, "Competência do acerto"_cp,
                                  "Competência corrigida"_cp, "Mês/ano"_cp}));
  }
  colunas.push_back(
      Campo(C::medTipoMov,
            {"Tipo de movimentação"_cp, "Tipo de movimento", "Movimentação"_cp,
             "Tipo mov", "Código da movimentação"_cp}));
  colunas.push_back(Campo(C::medDiaDesl,
                          {"Dia do desligamento", "Dia de desligamento",
                           "Dia desligamento", "Desligamento"},
                          false));
  colunas.push_back(Campo(C::rgSexo, {"Sexo", "Gênero"_cp}));
  colunas.push_back(
      Campo(C::medNascimento, {"Data de nascimento", "Nascimento",
                               "Dt nascimento", "Data nascimento"}));
  colunas.push_back(
      Campo(C::medCBO, {"CBO", "Código CBO"_cp, "CBO 2002", "Ocupação"_cp}));
  colunas.push_back(
      Campo(C::medInstrucao, {"Grau de instrução"_cp, "Instrução"_cp,
                              "Escolaridade", "Grau de escolaridade"}));
  colunas.push_back(
      Campo(C::edSalario, {"Salário"_cp, "Salário mensal"_cp, "Remuneração"_cp,
                           "Salário contratual"_cp}));
  colunas.push_back(
      Campo(C::medHoras, {"Horas contratuais", "Horas", "Horas semanais",
                          "Horas trabalhadas", "Carga horária"_cp}));
  colunas.push_back(
      Campo(C::medAdmissao, {"Data de admissão"_cp, "Admissão"_cp,
                             "Dt admissão"_cp, "Data admissão"_cp}));
  colunas.push_back(
      Campo(C::medCTPS, {"CTPS", "Número da CTPS"_cp, "Carteira de trabalho"}));
  colunas.push_back(Campo(C::medSerieCTPS,
                          {"Série da CTPS"_cp, "Série CTPS"_cp, "Série"_cp}));
  // Short generic titles like "UF" match only an exact compared form, so "UF da empresa" does not
  // fall here.
  colunas.push_back(Campo(C::medUFCTPS, {"UF da CTPS", "UF CTPS", "UF"}));
  colunas.push_back(
      Campo(C::medRacaCor, {"Raça/cor"_cp, "Raça"_cp, "Cor", "Raça e cor"_cp}));
  colunas.push_back(
      Campo(C::rgDeficiencia, {"Deficiência"_cp, "Pessoa com deficiência"_cp,
                               "Portador de deficiência"_cp, "PCD"}));
  colunas.push_back(
      Campo(C::medTipoDeficiencia, {"Tipo de deficiência"_cp}, false));
  colunas.push_back(Campo(C::rgAprendiz, {"Aprendiz", "Menor aprendiz"}));
  return colunas;
}

}  // namespace

const std::vector<ColunaConhecida>& ColunasConhecidas(TipoCadastro tipo) {
  static const auto kMovimento = Colunas(TipoCadastro::Movimento);
  static const auto kAcerto = Colunas(TipoCadastro::Acerto);
  return tipo == TipoCadastro::Acerto ? kAcerto : kMovimento;
}

std::string NomeComparavel(std::string_view nome) {
  // Example: "Dt. admissão" becomes "DTADMISSAO", equal to the form of "Dt admissão", so
  // punctuation and spacing variants all match.
  std::string texto = Maiusculas(nome);
  RemoveAcentos(texto);
  std::string comparavel;
  for (char c : texto)
    if ((c >= 'A' && c <= 'Z') || EhDigito(c)) comparavel += c;
  return comparavel;
}

ColunaMapeada ColunaDoTitulo(TipoCadastro tipo, std::string_view titulo) {
  const std::string procurado = NomeComparavel(titulo);
  // A title with no letters or digits, such as a blank or "---", maps to Nenhum at once.
  if (procurado.empty()) return {};
  // The first known column in list order whose name compares equal wins; each name is reduced
  // again on every call.
  for (const auto& conhecida : ColunasConhecidas(tipo))
    for (const char* nome : conhecida.nomes)
      if (NomeComparavel(nome) == procurado) return conhecida.coluna;
  return {};
}

std::vector<ColunaMapeada> MapeiaCabecalho(
    TipoCadastro tipo, const std::vector<std::string>& cabecalho) {
  std::vector<ColunaMapeada> colunas;
  for (const auto& titulo : cabecalho) {
    ColunaMapeada coluna = ColunaDoTitulo(tipo, titulo);
    // Only the first title naming a column keeps it; later ones become Nenhum, so the result has
    // one entry per title, in the header's positions, with no known column twice.
    if (std::find(colunas.begin(), colunas.end(), coluna) != colunas.end())
      coluna = {};
    colunas.push_back(coluna);
  }
  return colunas;
}

std::string TituloDaColuna(TipoCadastro tipo, const ColunaMapeada& coluna) {
  for (const auto& conhecida : ColunasConhecidas(tipo))
    if (conhecida.coluna == coluna) return conhecida.nomes.front();
  return {};
}

std::string ConfereColunas(TipoCadastro tipo,
                           const std::vector<ColunaMapeada>& colunas,
                           bool estabelecimentoUnico) {
  auto tem = [&](const ColunaMapeada& coluna) {
    return std::count(colunas.begin(), colunas.end(), coluna);
  };
  // Also true for an empty mapping, since zero unmatched equals zero columns.
  if (tem({}) == static_cast<long>(colunas.size()))
    return "Nenhuma coluna do cabeçalho é conhecida; veja os nomes aceitos "_cp
           "na ajuda."_cp;
  std::string faltam;
  for (const auto& conhecida : ColunasConhecidas(tipo)) {
    // A column counted twice stops the check at once, even if missing columns were already
    // collected.
    if (tem(conhecida.coluna) > 1)
      return "A coluna \"" + std::string(conhecida.nomes.front()) +
             "\" aparece mais de uma vez."_cp;
    bool falta = conhecida.obrigatoria ||
                 (conhecida.coluna.destino == D::Estabelecimento &&
                  !estabelecimentoUnico);
    // Example: with PIS and Nome absent the answer is Faltam colunas obrigatórias: "PIS/PASEP",
    // "Nome".
    if (falta && tem(conhecida.coluna) == 0)
      faltam += (faltam.empty() ? "\"" : ", \"") +
                std::string(conhecida.nomes.front()) + "\"";
  }
  if (faltam.empty()) return {};
  return "Faltam colunas obrigatórias: "_cp + faltam + ".";
}

}  // namespace quv
