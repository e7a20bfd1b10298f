#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/saida.h"
#include "registers/consulta_codigo.h"

namespace quv::cli {

int Codigo(const Argumentos& argumentos, const std::string& pastaDados) {
  if (argumentos.posicionais.size() != 2)
    return UsoErrado("Informe a tabela e o c\xF3" "digo: quvcli codigo "
                     "cbo|cnae|uf CODIGO.");
  auto tabela = TabelaDeConsulta(argumentos.posicionais[0]);
  if (!tabela)
    return UsoErrado("Tabela desconhecida: " + argumentos.posicionais[0] +
                     " (use cbo, cnae ou uf).");
  auto dados = AbreDados(pastaDados);
  if (!dados) return kSaidaUsoErrado;
  auto descricao = DescricaoDoCodigo(*tabela, argumentos.posicionais[1],
                                     dados->referencias());
  if (!descricao) {
    Escreve(LegendaCodigo(*tabela) + " n\xE3o encontrado.");
    return kSaidaNegativa;
  }
  Escreve(*descricao);
  return kSaidaOk;
}

}  // namespace quv::cli
