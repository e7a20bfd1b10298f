/*
 * Builds the CASO6 occurrence report. The title band shows the declarant and prints on the first
 * page only, and a Tipo/Identificador/Razão Social column header prints on every page. Occurrences
 * are grouped by establishment, keyed by type and identifier, in the order each establishment
 * first appears. Each group opens with a header taken from its first occurrence, followed by one
 * detail per occurrence. Group headers use the default options, so they do not force a page break
 * but do repeat on continuation pages.
 */
#include "reports/relatorio_caso6.h"

#include <map>
#include <string>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/banda.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

constexpr double kXTipo = 10;
constexpr double kXIdentificador = 25;
constexpr double kXRazaoSocial = 70;
constexpr double kLimite = kEsquerda + kLarguraUtil;
constexpr double kEspacoColuna = 1.5;
constexpr double kEspacoGrupo = 1.5;

Banda BandaDeclarante(const CabecalhoErros& c) {
  Banda banda;
  // Two rows of fields: the identification and company name at y 1, and the address and contact
  // fields at y 9.5.
  AcrescentaBloco(banda, {{10, 1, 60, "Autorizado", c.identificacao},
                          {70, 1, 130, "Razão Social"_cp, c.razaoSocial},
                          {10, 9.5, 110, "Endereço"_cp, c.endereco},
                          {120, 9.5, 14, "UF", c.uf},
                          {134, 9.5, 24, "CEP", c.cep},
                          {158, 9.5, 24, "Telefone", c.telefone},
                          {182, 9.5, 18, "Ramal", c.ramal}});
  return banda;
}

// The three values of a group, or the captions of the column header.
void TresColunas(Banda& banda, double y, const std::string& tipo,
                 const std::string& identificador,
                 const std::string& razaoSocial, const Fonte& fonte) {
  AcrescentaTexto(banda, kXTipo, y, kXIdentificador - kXTipo - kEspacoColuna,
                  tipo, fonte);
  AcrescentaTexto(banda, kXIdentificador, y,
                  kXRazaoSocial - kXIdentificador - kEspacoColuna,
                  identificador, fonte);
  AcrescentaTexto(banda, kXRazaoSocial, y, kLimite - kXRazaoSocial, razaoSocial,
                  fonte);
}

Banda Colunas() {
  Banda banda;
  const Fonte fonte = FonteRelatorio(8, true);
  TresColunas(banda, 0, "Tipo", "Identificador", "Razão Social"_cp, fonte);
  // The rule goes 0.5 below one line of the bold font, and the band ends 0.5 below the rule.
  const double base = AlturaLinha(fonte) + 0.5;
  AcrescentaLinha(banda, kEsquerda, base, kLarguraUtil, 0);
  banda.altura = base + 0.5;
  return banda;
}

Banda Grupo(const LinhaOcorrencia& primeira) {
  Banda banda;
  // The values start 1.5 down, leaving a gap above each establishment. The band then gets 0.5 more
  // below them.
  TresColunas(banda, kEspacoGrupo, Apara(primeira.tipo),
              Apara(primeira.identificador), Apara(primeira.razaoSocial),
              FonteRelatorio(8, true));
  banda.altura += 0.5;
  return banda;
}

Banda Ocorrencia(const LinhaOcorrencia& ocorrencia) {
  Banda banda;
  // The text starts at the identifier column, so each occurrence is indented under its
  // establishment's identifier. The band is as tall as the wrapped text plus 0.5.
  double altura = AcrescentaTextoQuebrado(
      banda, kXIdentificador, 0, kLimite - kXIdentificador,
      Apara(ocorrencia.ocorrencia), FonteRelatorio(8), 2);
  banda.altura = altura + 0.5;
  return banda;
}

// The occurrences of each establishment together, establishments in the
// order they first appear.
std::vector<std::vector<const LinhaOcorrencia*>> Agrupa(
    const std::vector<LinhaOcorrencia>& ocorrencias) {
  std::vector<std::vector<const LinhaOcorrencia*>> grupos;
  std::map<std::string, std::size_t> indice;
  for (const LinhaOcorrencia& ocorrencia : ocorrencias) {
    // The separator keeps the type and identifier apart in the key, so type "A" with identifier
    // "BC" differs from type "AB" with identifier "C".
    std::string chave = ocorrencia.tipo + '\n' + ocorrencia.identificador;
    // A key seen for the first time is mapped to the next group index and gets an empty group.
    // Later occurrences with the same key join that group even when others come between them.
    auto [posicao, novo] = indice.try_emplace(chave, grupos.size());
    if (novo) grupos.emplace_back();
    // The pointers point into `ocorrencias`, which must stay alive while the groups are used.
    grupos[posicao->second].push_back(&ocorrencia);
  }
  return grupos;
}

}  // namespace

Relatorio TRelCaso6(const CabecalhoErros& declarante,
                    const std::vector<LinhaOcorrencia>& ocorrencias,
                    const Emissao& emissao) {
  TRelCabecalho relatorio(emissao);
  relatorio.DefineTitulos("", "RELAÇÃO DE OCORRÊNCIAS ENCONTRADAS (CASO6)"_cp,
                          "");
  relatorio.Titulo(BandaDeclarante(declarante));
  relatorio.CabecalhoColunas(Colunas());
  for (const auto& grupo : Agrupa(ocorrencias)) {
    // Every group has at least one occurrence, so front() is valid and the header shows that
    // occurrence's type, identifier and company name.
    relatorio.CabecalhoGrupo(Grupo(*grupo.front()));
    for (const LinhaOcorrencia* ocorrencia : grupo)
      relatorio.Detalhe(Ocorrencia(*ocorrencia));
  }
  // With no occurrences no detail is given, so no page is ever started and the report has no
  // pages.
  return relatorio.Conclui();
}

}  // namespace quv
