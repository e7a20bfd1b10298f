/*
 * Test fixture that fills a data folder for the competence 03/2010 by running quvcli itself, with
 * no direct database writes. The constructor runs the parametros command, then an establishment
 * inclusion, then a movement inclusion unless comAdmissao is false. Each run goes through Exige
 * and Roda against the same base folder, with the date fixed at 10/03/2010. Derived tests call
 * Roda for their own commands, so every call sees the state the constructor left.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/quvcli_teste.h"
#include "registers/cadastro_teste.h"

namespace quv::teste {

// A data folder of March 2010 filled through quvcli as a user would: the
// declarant, one establishment and, when asked, one admission.
class MesCadastrado : public ::testing::Test {
 protected:
  using Argumentos = std::vector<std::string>;

  // The bare digits of the identifier the constructor registers as "11.222.333/0001-81", for tests
  // that compare against stored values or build SQL.
  static constexpr char kEstabelecimento[] = "11222333000181";

  // The three commands must run in this order: the establishment needs the declarant's competence,
  // and the movement names the establishment as "1:<identifier>".
  explicit MesCadastrado(bool comAdmissao = true) {
    Exige({"parametros",
           "--competencia",
           "03/2010",
           "--salario",
           "510",
           "--tipo",
           "1",
           "--identificador",
           "34567890000130",
           "--razao-social",
           "Escritorio Contabil",
           "--endereco",
           "Rua A, 1",
           "--cep",
           "01001000",
           "--uf",
           "SP",
           "--ddd",
           "11",
           "--telefone",
           "33334444",
           "--contato",
           "Maria Silva",
           "--email",
           "maria@escritorio.com.br"});
    Exige({"estabelecimento",
           "incluir",
           "--tipo",
           "1",
           "--identificador",
           "11.222.333/0001-81",
           "--razao-social",
           "Padaria São João",
           "--endereco",
           "Rua B, 20",
           "--cep",
           "01001-000",
           "--uf",
           "SP",
           "--cnae",
           "4711302",
           "--porte",
           "1",
           "--primeiro-dia",
           "4"});
    // With comAdmissao false the month has its establishment but no movements.
    if (!comAdmissao) return;
    Exige({"movimento",
           "incluir",
           "--estabelecimento",
           "1:11.222.333/0001-81",
           "--pis",
           PISValido("1204567890"),
           "--nome",
           "José da Silva",
           "--tipo-movimento",
           "10",
           "--sexo",
           "1",
           "--nascimento",
           "15/06/1980",
           "--cbo",
           "411005",
           "--instrucao",
           "7",
           "--salario",
           "1.500,00",
           "--horas",
           "44",
           "--admissao",
           "01/03/2010",
           "--ctps",
           "12345",
           "--serie-ctps",
           "A1",
           "--uf-ctps",
           "SP",
           "--raca-cor",
           "2",
           "--deficiencia",
           "nao",
           "--aprendiz",
           "nao"});
  }

  SaidaCli Roda(const Argumentos& argumentos) {
    // QUV_HOJE pins the program's idea of today inside the competence 03/2010, so date rules give
    // the same answer on any day the suite runs.
    return RodaQuvcli(base, argumentos, {{"QUV_HOJE", "10/03/2010"}});
  }
  void Exige(const Argumentos& argumentos) {
    auto r = Roda(argumentos);
    // ASSERT_EQ inside a void helper records a fatal failure and returns from Exige only, so a
    // constructor calling it goes on to the next command.
    ASSERT_EQ(r.status, 0) << argumentos[0] << ": " << r.saida << r.erro;
  }

  static bool Contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
  }

  // The temporary folder every run points at; RodaPrograma appends "--dados" with its path when
  // the arguments name none.
  BaseSemAcesso base;
};

}  // namespace quv::teste
