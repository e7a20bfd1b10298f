#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/banco_teste.h"
#include "declaration/layout/layout.h"

namespace quv::teste {

// A correct DOVRA file of the current layout for the competência 03/2011:
// one establishment (CNPJ 11222333000181, São Paulo) with an admission and
// a dismissal, built from fields so a test can change one of them.
struct ArquivoTeste {
  std::size_t tamanho = kTamanhoAtual;
  RegistroA a;
  std::vector<RegistroB> estabelecimentos;
  std::vector<std::vector<RegistroMovimento>> movimentos;  // per record B

  ArquivoTeste();

  // The lines in order, sequences and totals of record A filled in.
  std::vector<std::string> Linhas() const;
};

RegistroMovimento AdmissaoTeste();
RegistroMovimento DesligamentoTeste();

// A text written over a line from a position (1-based); what passes the
// line's end is dropped.
struct TrocaNaLinha {
  const char* nome;
  std::size_t posicao;
  std::string texto;
};
std::string Trocado(std::string linha, const TrocaNaLinha& troca);

// A PIS/PASEP of ten digits completed with its check digit.
std::string PisComDigito(const std::string& dezDigitos);

// Writes the test declarant into QuvD00 (the same as record A, competência
// 201103, minimum wage 545,00) and fixes today's date on 15/03/2011.
void PreparaDeclarante(Banco& banco);

}  // namespace quv::teste
