/*
 * Checks a number's check digits for verificar-dv: the first positional picks one of five RotuloDV
 * kinds from a lowercase table, ConsultaDV judges the second against the open folder's references,
 * and its answer is printed; a positive code adds that code's message and makes the exit status
 * negative.
 */
#include <map>

#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/saida.h"
#include "registers/consulta_dv.h"
#include "rules/mensagens.h"

namespace quv::cli {

int VerificarDV(const Argumentos& argumentos,
                const PastaDoComando& pastaDados) {
  static const std::map<std::string, RotuloDV> kTipos = {
      {"cnpj", RotuloDV::CNPJ},
      {"cei", RotuloDV::CEI},
      {"cpf", RotuloDV::CPF},
      {"pis", RotuloDV::PISPASEP},
      {"cep", RotuloDV::CEP}};
  // Exactly two positionals, so an extra value is refused rather than ignored.
  if (argumentos.posicionais.size() != 2)
    return UsoErrado(
        "Informe o tipo e o número: quvcli verificar-dv "_cp
        "cnpj|cei|cpf|pis|cep NUMERO.");
  auto tipo = kTipos.find(argumentos.posicionais[0]);
  if (tipo == kTipos.end())
    return UsoErrado("Tipo desconhecido: " + argumentos.posicionais[0] +
                     " (use cnpj, cei, cpf, pis ou cep).");
  auto dados = AbreDados(pastaDados);
  ResultadoDV resultado =
      ConsultaDV(tipo->second, argumentos.posicionais[1], dados->referencias());
  if (!resultado.consultado) return UsoErrado("O número está vazio."_cp);
  Escreve(resultado.resposta);
  if (resultado.codigo <= 0) return kSaidaOk;
  Escreve(TextoMensagem(resultado.codigo, dados->referencias()));
  return kSaidaNegativa;
}

}  // namespace quv::cli
