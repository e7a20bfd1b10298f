/*
 * Reads the first row of QuvD00 into a Declarante, with every field left empty when the table has
 * no row.
 */
#include "data/declarante.h"

#include "base/cp1252.h"

namespace quv {

Declarante LeDeclarante(Banco& banco) {
  Comando consulta(
      banco,
      "SELECT TpIdent, Identificador, RazaoSoc, Endereco, Cep, Uf, DDD, "
      "Telefone, Ramal, Contato, E_Mail, CpfResponsavel, Salario, Versao, "
      "Competencia FROM QuvD00 LIMIT 1");
  Declarante d;
  if (!consulta.Proxima()) return d;
  std::string* campos[] = {&d.tpIdent,  &d.identificador, &d.razaoSoc,
                           &d.endereco, &d.cep,           &d.uf,
                           &d.ddd,      &d.telefone,      &d.ramal,
                           &d.contato,  &d.email,         &d.cpfResponsavel,
                           &d.salario,  &d.versao};
  // The 14 columns fill the members in SELECT order, converted to Windows-1252; a NULL competência
  // leaves its text empty.
  for (int i = 0; i < 14; ++i) *campos[i] = Utf8ParaCp1252(consulta.Texto(i));
  if (!consulta.Nulo(14)) d.competencia = std::to_string(consulta.Inteiro(14));
  return d;
}

}  // namespace quv
