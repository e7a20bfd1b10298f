/*
 * Decodes record A into the declarant's fields and the file's header, and rebuilds record A from
 * them. MostraA fills the panel and then calls MostraCabecalho. CarregaLinhas also calls
 * MostraCabecalho directly, so the header is known when no A is being shown. MontaA takes what the
 * panel does not edit from the line as read and pads the edited fields back to their widths.
 */
#include "base/texto.h"
#include "declaration/consulta/FichaConsulta.h"
#include "declaration/layout/layout.h"
#include "rules/mascaras.h"

// Record A in the file viewer: the declarant and the file's header.

namespace quv {

namespace {

using C = CampoConsulta;

// A field of the line at its 1-based position, trimmed.
std::string Pos(const std::string& linha, std::size_t posicao,
                std::size_t largura) {
  return Apara(Le(linha, {posicao, largura}));
}

// A numeric text as a number, unchanged when it is not one, "0" when
// blank.
std::string ComoNumero(const std::string& texto) {
  // For example "00012" becomes "12" when NumeroOuMenosUm reads it as 12. A text it cannot read
  // (giving -1) is kept as typed.
  if (Vazio(texto)) return "0";
  long long numero = NumeroOuMenosUm(texto);
  return numero < 0 ? texto : std::to_string(numero);
}

std::string Zeros(const std::string& texto, std::size_t largura) {
  return PreencheEsquerda(texto, '0', largura);
}

}  // namespace

void FichaConsulta::MostraCabecalho(const std::string& linhaA) {
  totalEstab_ = ComoNumero(Le(linhaA, {139, 5}));
  totalMov_ = ComoNumero(Le(linhaA, {144, 5}));
  std::string mes = Le(linhaA, {10, 2});
  std::string ano = Le(linhaA, {12, 4});
  // A blank or zero month or year hides the competência. The raw mmaaaa is still kept below for
  // the rules.
  bool oculta = Vazio(mes) || mes == "00" || Vazio(ano) || ValorZero(ano);
  competencia_ = oculta ? "" : mes + "/" + ano;
  competenciaMesAno_ = Le(linhaA, {10, 6});
}

void FichaConsulta::MostraA(const std::string& linha) {
  std::string identificador = Le(linha, {23, 14});
  if (Le(linha, {22, 1}) == "1") {
    legendaId_ = "CNPJ:";
    identificador_ = FormataCNPJ(identificador);
  } else {
    legendaId_ = "CEI";
    // A CEI occupies the last 12 of the 14 identifier positions.
    identificador_ = FormataCEI(identificador.substr(2, 12));
  }
  Campo(C::edtRazaoSocialA) = RemoveTabulacao(Le(linha, {37, 35}));
  Campo(C::edtEnderecoA) = Pos(linha, 72, 40);
  Campo(C::medCEPA) = Pos(linha, 112, 8);
  Campo(C::edtUFA) = Pos(linha, 120, 2);
  Campo(C::medDDDA) = Pos(linha, 122, 4);
  Campo(C::medTelefoneA) = Pos(linha, 126, 8);
  std::string ramal = Pos(linha, 134, 5);
  // An all-zero extension shows as blank. MontaA pads it back to "00000".
  Campo(C::edtRamalA) = ramal == "00000" ? "" : ramal;
  MostraCabecalho(linha);
}

std::string FichaConsulta::MontaA(const std::string& linha) const {
  RegistroA a;
  // Competência, indicator, sequence and identifier are not editable on this panel, so they are
  // copied from the line.
  a.competencia = Le(linha, {10, 6});
  a.indicador = Le(linha, {16, 1});
  a.sequencia = Le(linha, {17, 5});
  // The type comes from the legend MostraA chose: "CNPJ:" gives "1", anything else "2".
  a.tipoIdentificador = legendaId_ == "CNPJ:" ? "1" : "2";
  a.identificador = Le(linha, {23, 14});
  a.razaoSocial = Apara(Texto(C::edtRazaoSocialA));
  a.endereco = Apara(Texto(C::edtEnderecoA));
  a.cep = Zeros(Texto(C::medCEPA), 8);
  a.uf = PreencheEsquerda(Texto(C::edtUFA), ' ', 2);
  a.ddd = Zeros(Texto(C::medDDDA), 4);
  a.telefone = Zeros(Texto(C::medTelefoneA), 8);
  a.ramal = Zeros(Texto(C::edtRamalA), 5);
  a.totalEstabelecimentos = Zeros(totalEstab_, 5);
  a.totalMovimentos = Zeros(totalMov_, 5);
  return MontaRegistroA(a, kTamanhoAtual);
}

}  // namespace quv
