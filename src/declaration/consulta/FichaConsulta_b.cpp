/*
 * Decodes record B, one establishment, into the panel and rebuilds the line from it. Texts are
 * trimmed when shown. Numbers and codes are zero-filled to their layout widths when written back.
 * Choice fields are stored as the choice's text and converted back to its number, with "0" when
 * none is chosen.
 */
#include "base/texto.h"
#include "declaration/consulta/FichaConsulta.h"
#include "declaration/layout/layout.h"

// Record B in the file viewer: an establishment.

namespace quv {

namespace {

using C = CampoConsulta;

// A field of the line at its 1-based position, trimmed.
std::string Pos(const std::string& linha, std::size_t posicao,
                std::size_t largura) {
  return Apara(Le(linha, {posicao, largura}));
}

std::string Zeros(const std::string& texto, std::size_t largura) {
  return PreencheEsquerda(texto, '0', largura);
}

// The number of a choice, "0" when none is chosen.
std::string NumeroOuZero(CampoConsulta campo, const std::string& texto) {
  // NumeroEscolha gives -1 when the text matches no choice of the field.
  int numero = NumeroEscolha(campo, texto);
  return numero < 0 ? "0" : std::to_string(numero);
}

}  // namespace

void FichaConsulta::MostraB(const std::string& linha) {
  MostraIdentificador(linha);
  Campo(C::edtRazaoSocialB) = Pos(linha, 37, 40);
  Campo(C::edtEnderecoB) = Pos(linha, 77, 40);
  Campo(C::edtBairroB) = Pos(linha, 117, 20);
  long long primeira = NumeroOuMenosUm(Le(linha, {22, 1}));
  Campo(C::cbPrimeiraDeclaracao) =
      TextoEscolha(C::cbPrimeiraDeclaracao, static_cast<int>(primeira));
  Campo(C::cbEncerraAtividade) =
      TextoEscolha(C::cbEncerraAtividade, Le(linha, {23, 1}) == "3" ? 1 : 2);
  Campo(C::medCEPB) = Pos(linha, 24, 8);
  Campo(C::edtUFB) = Pos(linha, 137, 2);
  std::string estoque = Pos(linha, 139, 5);
  long long numero = NumeroOuMenosUm(estoque);
  // A stock that reads as a number loses its zero padding; otherwise it is shown as read.
  Campo(C::edtEstoque) = numero < 0 ? estoque : std::to_string(numero);
  Campo(C::medCNAE) = Pos(linha, 145, 7);
  // The CNAE description is looked up at once so the panel shows it with the code.
  AtualizaDescricao(C::medCNAE);
  Campo(C::cbPorte) = TextoEscolha(
      C::cbPorte, static_cast<int>(NumeroOuMenosUm(Le(linha, {144, 1}))));
  Campo(C::medDDDB) = Pos(linha, 152, 4);
  Campo(C::medTelefoneB) = Pos(linha, 156, 8);
  // The e-mail field holds lower case, as its typing does.
  Campo(C::edtEmail) = Minusculas(Pos(linha, 164, 50));
}

std::string FichaConsulta::MontaB(const std::string& linha) const {
  RegistroB b;
  b.tipoIdentificador = Le(linha, {2, 1});
  // A CEI is widened to the 14 identifier positions with two leading zeros. For example, 12 digits
  // "123456789012" become "00123456789012".
  b.identificador = b.tipoIdentificador == "2" ? "00" + Le(linha, {5, 12})
                                               : Le(linha, {3, 14});
  b.sequencia = sequencia_;
  b.primeiraDeclaracao =
      NumeroOuZero(C::cbPrimeiraDeclaracao, Texto(C::cbPrimeiraDeclaracao));
  // Whatever the line held, an establishment that goes on is "2".
  b.alteracao =
      NumeroEscolha(C::cbEncerraAtividade, Texto(C::cbEncerraAtividade)) == 1
          ? "3"
          : "2";
  b.cep = Zeros(Texto(C::medCEPB), 8);
  b.razaoSocial = Apara(Texto(C::edtRazaoSocialB));
  b.endereco = Apara(Texto(C::edtEnderecoB));
  b.bairro = Apara(Texto(C::edtBairroB));
  b.uf = Apara(Texto(C::edtUFB));
  b.estoqueInicial = Zeros(Texto(C::edtEstoque), 5);
  b.porte = NumeroOuZero(C::cbPorte, Texto(C::cbPorte));
  b.cnae = Zeros(Texto(C::medCNAE), 7);
  b.ddd = Zeros(Texto(C::medDDDB), 4);
  b.telefone = Zeros(Texto(C::medTelefoneB), 8);
  b.email = Apara(Texto(C::edtEmail));
  // Built for the current layout width, whatever the file's line was before conversion.
  return MontaRegistroB(b, kTamanhoAtual);
}

}  // namespace quv
