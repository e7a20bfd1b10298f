/*
 * Builds the caption, program value and file value of each line that the declarant-versus-file
 * dialogs show, formatting both sides the same way. ComparaAutor sets the declarant beside record
 * A, and ComparaContato sets the declarant's contact beside record Z.
 */
#include "declaration/analise/dados_autor.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// Characters of a CEI kept in a 14-character identifier: the last 12.
constexpr std::size_t kInicioCEI = 2;
constexpr std::size_t kLarguraCEI = 12;

// "CNPJ: " or "CEI: " with the identifier formatted by its type.
std::string Identificacao(const std::string& tipo,
                          const std::string& identificador) {
  // Only type "1" is taken as CNPJ; every other type is shown as CEI.
  if (tipo == "1") return "CNPJ: " + FormataCNPJ(identificador);
  // An identifier of 14 or more characters keeps characters 2 to 13, so "00123456789012" gives
  // "123456789012"; a shorter one is formatted whole.
  const std::string cei = identificador.size() >= kInicioCEI + kLarguraCEI
                              ? identificador.substr(kInicioCEI, kLarguraCEI)
                              : identificador;
  return "CEI: " + FormataCEI(cei);
}

// The e-mail as record Z writes it: its first "$" back to "@", lower case.
std::string EmailDoRegistro(std::string email) {
  // Only the first "$" is changed, so "a$b$c" becomes "a@b$c" before lower-casing.
  if (auto posicao = email.find('$'); posicao != std::string::npos)
    email[posicao] = '@';
  return Minusculas(email);
}

}  // namespace

std::vector<ItemComparacao> ComparaAutor(const Declarante& d,
                                         const RegistroA& a) {
  return {
      {"Identificador: ", Identificacao(d.tpIdent, d.identificador),
       Identificacao(a.tipoIdentificador, a.identificador)},
      {"Razão Social: "_cp, d.razaoSoc, a.razaoSocial},
      {"Endereço: "_cp, d.endereco, a.endereco},
      {"CEP: ", FormataCEP(d.cep), FormataCEP(a.cep)},
      {"UF:", d.uf, a.uf},
      {"DDD:", "(" + d.ddd + ")", "(" + a.ddd + ")"},
      {"Telefone:", FormataTelefone(d.telefone), FormataTelefone(a.telefone)},
  };
}

std::vector<ItemComparacao> ComparaContato(std::size_t tamanho,
                                           const Declarante& d,
                                           const RegistroZ& z) {
  std::vector<ItemComparacao> itens = {
      {"Contato: ", d.contato, z.contato},
      {"E_mail: ", d.email, EmailDoRegistro(z.email)}};
  if (tamanho == kTamanhoAtual) {
    const bool mostra = !Vazio(z.cpf) && !ValorZero(z.cpf);
    // The declarant's CPF is shown as stored, while the file's is formatted and left blank when
    // empty or all zeros.
    itens.push_back({"CPF:", Vazio(d.cpfResponsavel) ? "" : d.cpfResponsavel,
                     mostra ? FormataCPF(z.cpf) : ""});
  }
  return itens;
}

}  // namespace quv
