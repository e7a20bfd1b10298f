// The checks of the fields of the parameters window.

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "params/ModeloParametros.h"
#include "params/aviso_versao.h"
#include "rules/criticas_datas.h"
#include "rules/criticas_email.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/digitos.h"
#include "rules/mensagens.h"
#include "rules/salario.h"

namespace quv {

// RecusaDoErro builds the refusal from the rule's numeric code, tied to the field's component
// name, with referencias_ passed along.
Recusa ModeloParametros::RecusaCodigo(CampoParametros campo, int codigo) const {
  return RecusaDoErro(codigo, NomeCampo(campo), referencias_);
}

// A refusal with a message written here and code 0.
Recusa ModeloParametros::RecusaTexto(CampoParametros campo,
                                     const std::string& mensagem) {
  return {NomeCampo(campo), 0, mensagem};
}

// Pads a 12-digit CEI with two leading zeros, "123456789012" becoming "00123456789012"; the
// constructor drops those two when showing it.
std::string ModeloParametros::Identificador14() const {
  return PreencheEsquerda(Texto(CampoParametros::medidentificador), '0', 14);
}

// The reverse of CompetenciaDoCampo: "032024" gives "2024" + "03", "202403"; other lengths come
// back unchanged.
std::string ModeloParametros::CompetenciaDigitada() const {
  const std::string& texto = Texto(CampoParametros::medcompetencia);
  if (texto.size() != 6) return texto;
  return texto.substr(2, 4) + texto.substr(0, 2);
}

// Branches may rewrite the field's text in place through `texto`, so the window must reread the
// field after a check.
Aceite ModeloParametros::Critica(CampoParametros campo) {
  using C = CampoParametros;
  std::string& texto = Campo(campo);
  // Whatever the field holds, typed or stored before, goes into records A
  // and Z: a line feed or a NUL there would break the file.
  if (TemCaractereControle(texto))
    return RecusaTexto(campo, kMensagemCaractereControle);
  switch (campo) {
    case C::medcompetencia:
      return CriticaCompetenciaCampo();
    case C::edsalariominimo:
      return CriticaSalario();
    case C::medidentificador:
      return CriticaIdentificador();
    case C::edrazaosocial:
    case C::edendereco:
    case C::edcontato:
      return CriticaNome(campo);
    case C::medcep:
      // The CEP is padded on the right to 8 digits: "01310" becomes "01310000".
      texto = PreencheDireita(texto, '0', 8);
      if (int erro = CriticaCEP(texto, referencias_))
        return RecusaCodigo(campo, erro);
      return {};
    case C::meduf:
      // The UF is checked against the CEP, which tab order and Grava's order have already padded.
      if (int erro = CriticaUF(texto, Texto(C::medcep), referencias_))
        return RecusaCodigo(campo, erro);
      return {};
    case C::medDDD:
      // An empty DDD stays empty for the rule to refuse; otherwise it is padded to 4, "11"
      // becoming "0011".
      if (!Vazio(texto)) texto = PreencheEsquerda(texto, '0', 4);
      if (int erro = CriticaDDD("A", texto, Texto(C::meduf), referencias_))
        return RecusaCodigo(campo, erro);
      return {};
    case C::medtelefone:
      return CriticaTelefoneCampo();
    case C::medramal:
      // The extension is never refused: spaces are dropped and the rest padded to 5, "12 3"
      // becoming "00123".
      if (!Vazio(texto)) {
        std::erase(texto, ' ');
        texto = PreencheEsquerda(texto, '0', 5);
      }
      return {};
    case C::medCPF:
      return CriticaCPFCampo();
    case C::edemail:
      return CriticaEmailCampo();
  }
  return {};
}

Aceite ModeloParametros::CriticaCompetenciaCampo() {
  constexpr auto kCampo = CampoParametros::medcompetencia;
  std::string& texto = Campo(kCampo);
  bool fora = false;
  // An empty month goes to CriticaCompetencia only to get its refusal code.
  if (Vazio(texto))
    return RecusaCodigo(kCampo,
                        CriticaCompetencia(texto, "A", "", fora, "",
                                           parametros_.CompetenciaVigente, ""));
  // A short entry is padded on the left: "32024" becomes "032024", month "03", year "2024".
  texto = PreencheEsquerda(texto, '0', 6);
  long long mes = NumeroOuMenosUm(texto.substr(0, 2));
  long long ano = NumeroOuMenosUm(texto.substr(2));
  if (mes < 1 || mes > 12) return RecusaTexto(kCampo, "Mês Inválido."_cp);
  // Year and month form one number: "032024" gives 202403 and passes; "121992" gives 199212 and is
  // refused.
  if (ano * 100 + mes <= 199212)
    return RecusaTexto(kCampo, "A Competência não pode ser menor que 1993."_cp);
  std::string competencia = CompetenciaDigitada();
  int erro = CriticaCompetencia(competencia, "A", "", fora, "",
                                parametros_.CompetenciaVigente, "");
  // Code 9 gets its own message; it and a month outside the version both put the field back to the
  // month stored when the window opened.
  if (erro == 9) {
    texto = CompetenciaDoCampo(competenciaInicial_);
    return RecusaTexto(kCampo, "Competência ainda não pode ser cadastrada."_cp);
  }
  if (erro > 0) return RecusaCodigo(kCampo, erro);
  if (CompetenciaForaDaVersao(competencia, configuracao_)) {
    texto = CompetenciaDoCampo(competenciaInicial_);
    return RecusaTexto(kCampo,
                       MensagemVersaoDesatualizada(competencia, configuracao_));
  }
  return {};
}

Aceite ModeloParametros::CriticaSalario() {
  constexpr auto kCampo = CampoParametros::edsalariominimo;
  std::string& texto = Campo(kCampo);
  // Valid and empty readings both reach the formatting; a zero amount is then refused with code
  // 132, the field already reformatted.
  Salario salario = LeSalario(texto);
  if (salario.leitura != LeituraSalario::Valida &&
      salario.leitura != LeituraSalario::Vazia)
    return RecusaTexto(kCampo, MensagemSalario(salario.leitura));
  texto = FormataSalario(salario.centavos);
  if (salario.centavos == 0) return RecusaCodigo(kCampo, 132);
  return {};
}

Aceite ModeloParametros::CriticaIdentificador() {
  constexpr auto kCampo = CampoParametros::medidentificador;
  std::string& texto = Campo(kCampo);
  // Padded to 12 for a CEI or 14 for a CNPJ, while the check always sees the 14-character form.
  if (!Vazio(texto))
    texto = PreencheEsquerda(texto, '0', tipo_ == "2" ? 12 : 14);
  if (int erro = CriticaIdentificacao(Identificador14(), "A", tipo_, "", ""))
    return RecusaCodigo(kCampo, erro);
  return {};
}

Aceite ModeloParametros::CriticaNome(CampoParametros campo) {
  // Accents are removed from a copy; the field takes the copy only when its check passes, so a
  // refused field keeps what was typed.
  std::string limpo = Texto(campo);
  RemoveAcentos(limpo);
  int erro = 0;
  if (campo == CampoParametros::edrazaosocial)
    erro = CriticaRazaoSocial(limpo, tipo_, Identificador14(), referencias_);
  else if (campo == CampoParametros::edendereco)
    erro = CriticaEndereco(limpo);
  else
    erro = CriticaContato(limpo);
  if (erro) return RecusaCodigo(campo, erro);
  Campo(campo) = limpo;
  return {};
}

Aceite ModeloParametros::CriticaTelefoneCampo() {
  constexpr auto kCampo = CampoParametros::medtelefone;
  std::string& texto = Campo(kCampo);
  // The number is always padded to 8 digits after NormalizaTelefone, unlike the DDD, which leaves
  // an empty text alone.
  texto = PreencheEsquerda(NormalizaTelefone(texto), '0', 8);
  if (int erro = CriticaTelefone("A", texto)) return RecusaCodigo(kCampo, erro);
  return {};
}

Aceite ModeloParametros::CriticaCPFCampo() {
  constexpr auto kCampo = CampoParametros::medCPF;
  std::string& texto = Campo(kCampo);
  std::string cpf = Apara(texto);
  if (cpf.empty() || !SoDigitos(cpf)) return {};
  // An all-zero CPF gets its own message before the digit check.
  if (ValorZero(cpf))
    return RecusaTexto(kCampo, "Informe um número de CPF válido."_cp);
  texto = PreencheEsquerda(cpf, '0', 11);
  if (int erro = CriticaCPF(texto)) return RecusaCodigo(kCampo, erro);
  return {};
}

Aceite ModeloParametros::CriticaEmailCampo() {
  constexpr auto kCampo = CampoParametros::edemail;
  // The e-mail is required: an empty field is refused with code 225.
  if (Vazio(Texto(kCampo))) return RecusaCodigo(kCampo, 225);
  std::string email = Texto(kCampo);
  RemoveAcentos(email);
  int erro = CriticaEspaco(email);
  if (erro == 0) erro = CriticaEmail(email);
  if (erro) return RecusaCodigo(kCampo, erro);
  // Written back through Define, so the field's lower-case rule and length limit apply.
  Define(kCampo, email);
  return {};
}

}  // namespace quv
