/*
 * Serves the opening screen: DeclaranteIncompleto tells whether the declarant in QuvD00 still
 * lacks a required field, and MontaApresentacao joins fixed welcome paragraphs with the two
 * information pages from the configuration.
 */
#include "params/apresentacao.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/declarante.h"

namespace quv {

bool DeclaranteIncompleto(Banco& banco) {
  // The ten fields that GravarHabilitado also requires, with tpIdent for the type; ramal, CPF and
  // e-mail may stay empty. True at the first empty one.
  Declarante d = LeDeclarante(banco);
  for (const std::string* campo :
       {&d.competencia, &d.tpIdent, &d.identificador, &d.razaoSoc, &d.endereco,
        &d.cep, &d.uf, &d.ddd, &d.telefone, &d.contato})
    if (Vazio(*campo)) return true;
  return false;
}

TextosApresentacao MontaApresentacao(const Configuracao& configuracao) {
  // Adjacent literals join into each paragraph; the pieces with accented letters carry _cp so that
  // every paragraph is Windows-1252.
  return {{"Bem-vindo ao QUV Windows, o programa que prepara a declaração "_cp
           "mensal de admissões e desligamentos de empregados entregue "_cp
           "ao DOVRA.",
           "Evite multas entregando sua declaração ao DOVRA até dia 7 "_cp
           "do mês subsequente."_cp,
           "Para  cadastrar  as admissões e/ou desligamentos  utilize o  "_cp
           "módulo  GERADOR  do Menu."_cp,
           "Se  possuir  sistema  de  Folha   de  Pagamento    Informatizado,  "
           " utilize  o   módulo ANALISADOR para validação do "_cp
           "arquivo DOVRA ou ACERTO.",
           "Mais informações nas páginas do operador do DOVRA na "_cp
           "internet, indicadas abaixo, e na Ajuda do programa."},
          configuracao.paginaInformacao1,
          configuracao.paginaInformacao2};
}

}  // namespace quv
