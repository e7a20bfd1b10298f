/*
 * Tests ComparaAutor and ComparaContato, which set a Declarante beside a record read from the
 * file. They return rows holding a caption, the program's value and the file's value, each
 * formatted for display. Linhas joins each row with "|", so a whole comparison is checked as one
 * list of strings.
 */
#include "declaration/analise/dados_autor.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

// Captions with accents are CP1252 literals so they compare byte for byte with the returned text.
constexpr const char* kRazaoSocial =
    "Razão Social: |EMPRESA LTDA|EMPRESA DO ARQUIVO"_cp;
constexpr const char* kEndereco = "Endereço: ||"_cp;

// Each item as "caption|program|file".
std::vector<std::string> Linhas(const std::vector<ItemComparacao>& itens) {
  std::vector<std::string> linhas;
  for (const ItemComparacao& item : itens)
    linhas.push_back(item.legenda + "|" + item.aplicativo + "|" + item.arquivo);
  return linhas;
}

TEST(DadosAutor, CadaLadoFormatadoPeloSeuTipo) {
  Declarante d;
  // Type "2" shows the identifier as a CEI from its last 12 digits, and type "1" shows it as a
  // CNPJ. The CEP and telephone are split 5-3 and 4-4, and the DDD is shown in parentheses with
  // its spaces kept.
  d.tpIdent = "2";
  d.identificador = "00123456789012";
  d.razaoSoc = "EMPRESA LTDA";
  d.cep = "01001000";
  d.ddd = "0011";
  d.telefone = "32223333";
  RegistroA a;
  a.tipoIdentificador = "1";
  a.identificador = "11222333000181";
  a.razaoSocial = "EMPRESA DO ARQUIVO";
  a.cep = "70000000";
  a.ddd = "  61";
  a.telefone = "33334444";
  const std::vector<std::string> esperado = {
      "Identificador: |CEI: 12345.67890-12|CNPJ: 11.222.333/0001-81",
      kRazaoSocial,
      kEndereco,
      "CEP: |01001-000|70000-000",
      "UF:||",
      "DDD:|(0011)|(  61)",
      "Telefone:|3222-3333|3333-4444"};
  EXPECT_EQ(Linhas(ComparaAutor(d, a)), esperado);
}

TEST(DadosAutor, ContatoComEmailDoRegistroECPFSoNoLayoutAtual) {
  Declarante d;
  d.contato = "MARIA";
  d.email = "maria@empresa.com.br";
  d.cpfResponsavel = "12345678909";
  RegistroZ z;
  z.contato = "JOSE";
  z.email = "Jose$Arquivo$COM.BR";
  const struct {
    std::size_t tamanho;
    const char* cpf;
    const char* ultima;  // empty: no CPF row
  } casos[] = {
      {240, "98765432100", "CPF:|12345678909|987.654.321-00"},
      {240, "00000000000", "CPF:|12345678909|"},
      {240, "           ", "CPF:|12345678909|"},
      {150, "98765432100", ""},
  };
  for (const auto& caso : casos) {
    // The file's e-mail comes back in lower case with its first "$" turned into "@". The CPF row
    // exists only at length 240 and shows the file's CPF formatted, or empty when it is all zeros
    // or blank.
    z.cpf = caso.cpf;
    std::vector<std::string> esperado = {
        "Contato: |MARIA|JOSE",
        "E_mail: |maria@empresa.com.br|jose@arquivo$com.br"};
    if (*caso.ultima) esperado.push_back(caso.ultima);
    EXPECT_EQ(Linhas(ComparaContato(caso.tamanho, d, z)), esperado)
        << caso.tamanho << " " << caso.cpf;
  }
}

}  // namespace
}  // namespace quv
