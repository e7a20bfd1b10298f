#include "params/apresentacao.h"

#include "data/declarante.h"
#include "base/texto.h"

namespace quv {

bool DeclaranteIncompleto(Banco& banco) {
  Declarante d = LeDeclarante(banco);
  for (const std::string* campo :
       {&d.competencia, &d.tpIdent, &d.identificador, &d.razaoSoc, &d.endereco,
        &d.cep, &d.uf, &d.ddd, &d.telefone, &d.contato})
    if (Vazio(*campo)) return true;
  return false;
}

TextosApresentacao MontaApresentacao(const Configuracao& configuracao) {
  return {
      {"Bem-vindo ao QUV Windows, o programa que prepara a declara\xE7\xE3o "
       "mensal de admiss\xF5"
       "es e desligamentos de empregados entregue "
       "ao DOVRA.",
       "Evite multas entregando sua declara\xE7\xE3o ao DOVRA at\xE9 dia 7 "
       "do m\xEAs subsequente.",
       "Para  cadastrar  as admiss\xF5"
       "es e/ou desligamentos  utilize o  "
       "m\xF3"
       "dulo  GERADOR  do Menu.",
       "Se  possuir  sistema  de  Folha   de  Pagamento    Informatizado,  "
       " utilize  o   m\xF3"
       "dulo ANALISADOR para valida\xE7\xE3o do "
       "arquivo DOVRA ou ACERTO.",
       "Mais informa\xE7\xF5"
       "es nas p\xE1ginas do operador do DOVRA na "
       "internet, indicadas abaixo, e na Ajuda do programa."},
      configuracao.paginaInformacao1,
      configuracao.paginaInformacao2};
}

}  // namespace quv
