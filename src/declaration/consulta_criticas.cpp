/*
 * Turns typed text into field text and checks a field when it is left. Define only filters and
 * normalises; Sai decides whether the check runs and where the focus goes. Critica dispatches to
 * the record's check, refreshes the code's description and calls Aceita. Acceptance and refusal
 * both set gravarHabilitado_ and registroAlterado_, so the last field checked decides whether
 * Gravar is enabled.
 */
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/consulta_arquivo.h"
#include "declaration/layout.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_email.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/mensagens.h"

// The file viewer's fields when text is put in them and when they are
// left: each runs the rule of its field and marks the record corrected.

namespace quv {

namespace {

using C = CampoConsulta;

// Only digits and a mask's separators; the separators are dropped.
bool SoDigitosDaMascara(const std::string& texto, std::string& digitos) {
  // For example, "12.345-6" leaves "123456" in digitos, while a letter returns false at once.
  digitos.clear();
  for (char c : texto) {
    if (EhDigito(c))
      digitos += c;
    else if (c != '.' && c != '-' && c != '/' && c != '(' && c != ')' &&
             c != ' ' && c != '_')
      return false;
  }
  return true;
}

std::string Numero(int numero) {
  // A negative number, the mark of an unknown choice, becomes the empty text the rules receive.
  return numero < 0 ? std::string() : std::to_string(numero);
}

}  // namespace

bool ModeloConsultaArquivo::Define(CampoConsulta campo,
                                   const std::string& texto) {
  if (SomenteLeitura() || !CampoHabilitado(campo)) return false;
  if (TemCaractereControle(texto)) return false;
  const auto& definicao = Definicao(campo);
  std::string valor;
  switch (definicao.tipo) {
    case TipoCampoConsulta::Digitos:
      // The size limit below counts digits only, so mask separators never count against it.
      if (!SoDigitosDaMascara(texto, valor)) return false;
      break;
    case TipoCampoConsulta::Maiusculas:
      valor = Maiusculas(texto);
      break;
    case TipoCampoConsulta::Minusculas:
      valor = Minusculas(texto);
      break;
    case TipoCampoConsulta::Salario:
      for (char c : texto)
        if (!EhDigito(c) && c != ',' && c != '.') return false;
      valor = texto;
      break;
    case TipoCampoConsulta::Escolha: {
      // A choice may be given by its number.
      long long numero = NumeroOuMenosUm(texto);
      std::string escolha =
          numero < 0 ? "" : TextoEscolha(campo, static_cast<int>(numero));
      valor = escolha.empty() ? texto : escolha;
      break;
    }
  }
  // Longer text is refused and the field keeps its previous value.
  if (valor.size() > definicao.maximo) return false;
  Campo(campo) = valor;
  return true;
}

bool ModeloConsultaArquivo::Sai(CampoConsulta campo,
                                const std::string& destino) {
  // Leaving for Fechar or Ajuda skips the check, so an invalid field never blocks them.
  if (destino == consarq::kBtnFechar || destino == consarq::kBtnAjuda)
    return true;
  if (!Critica(campo)) return false;
  // Going on through the fields, a few send the focus on themselves.
  CampoConsulta paraCampo;
  // The focus passes on only when the destination is a field of the current panel; a button does
  // not trigger it.
  if (CampoConsultaDoNome(painel_, destino, paraCampo)) SegueFoco(campo);
  return true;
}

bool ModeloConsultaArquivo::Critica(CampoConsulta campo) {
  // Read-only records and disabled fields have nothing to check and pass without touching the
  // flags.
  if (SomenteLeitura() || !CampoHabilitado(campo)) return true;
  bool aceito = false;
  switch (painel_) {
    case PainelConsulta::A:
      aceito = CriticaA(campo);
      break;
    case PainelConsulta::B:
      aceito = CriticaB(campo);
      break;
    // The remaining panel is the movement one, since Nenhum makes the record read-only.
    default:
      aceito = CriticaMov(campo);
      break;
  }
  if (!aceito) return false;
  if (Definicao(campo).temDescricao) AtualizaDescricao(campo);
  return Aceita();
}

bool ModeloConsultaArquivo::Aceita() {
  gravarHabilitado_ = true;
  registroAlterado_ = true;
  return true;
}

bool ModeloConsultaArquivo::Recusa(CampoConsulta campo, int codigo) {
  if (Definicao(campo).temDescricao)
    descricoes_[static_cast<std::size_t>(campo)] = kErroDescricao;
  // Clearing both flags disables Gravar even if other fields were accepted earlier.
  gravarHabilitado_ = false;
  registroAlterado_ = false;
  MostraErroFoco(codigo, Definicao(campo).nome, referencias_, interacao_);
  return false;
}

bool ModeloConsultaArquivo::RecusaTexto(CampoConsulta campo,
                                        const std::string& mensagem) {
  gravarHabilitado_ = false;
  registroAlterado_ = false;
  interacao_.Mensagem(TipoMensagem::Erro, mensagem);
  interacao_.Foca(Definicao(campo).nome);
  return false;
}

// --- Record A.

bool ModeloConsultaArquivo::CriticaA(CampoConsulta campo) {
  // The type and identifier come from the stored line because they are not editable fields.
  const std::string linha = linhas_[static_cast<std::size_t>(atual_)];
  std::string& texto = Campo(campo);
  int erro = 0;
  switch (campo) {
    case C::edtRazaoSocialA:
      erro = CriticaRazaoSocial(texto, Le(linha, {22, 1}), Le(linha, {23, 14}),
                                referencias_);
      // Accents are removed only from accepted text.
      if (!erro) RemoveAcentos(texto);
      break;
    case C::edtEnderecoA:
      erro = CriticaEndereco(texto);
      if (!erro) RemoveAcentos(texto);
      break;
    case C::medCEPA:
      erro = CriticaCEP(texto, referencias_);
      break;
    case C::edtUFA:
      // UF and DDD are checked against the current text of the CEP and UF fields, so they rely on
      // those fields as typed.
      erro = CriticaUF(texto, Texto(C::medCEPA), referencias_);
      break;
    case C::medDDDA:
      erro = CriticaDDD("A", texto, Texto(C::edtUFA), referencias_);
      break;
    case C::medTelefoneA:
      erro = CriticaTelefone("A", texto);
      break;
    default:
      break;
  }
  return erro ? Recusa(campo, erro) : true;
}

// --- Record B.

bool ModeloConsultaArquivo::CriticaB(CampoConsulta campo) {
  const std::string linha = linhas_[static_cast<std::size_t>(atual_)];
  std::string& texto = Campo(campo);
  int erro = 0;
  switch (campo) {
    case C::edtRazaoSocialB:
      erro = CriticaRazaoSocial(texto, Le(linha, {2, 1}), Le(linha, {3, 14}),
                                referencias_);
      if (!erro) RemoveAcentos(texto);
      break;
    case C::edtEnderecoB:
      erro = CriticaEndereco(texto);
      if (!erro) RemoveAcentos(texto);
      break;
    case C::edtBairroB:
      RemoveAcentos(texto);
      break;
    case C::cbPrimeiraDeclaracao:
    case C::cbEncerraAtividade:
    case C::cbPorte:
      return CriticaEscolhaB(campo);
    case C::medCEPB:
      erro = CriticaCEP(texto, referencias_);
      break;
    case C::edtUFB:
      erro = CriticaUF(texto, Texto(C::medCEPB), referencias_);
      break;
    case C::edtEstoque:
      erro = CriticaEstoque(texto, Apuracao::Registro, 0, 0);
      break;
    case C::medCNAE:
      return CriticaCNAECampo();
    case C::medDDDB:
      // A blank DDD or phone is accepted; a short one is zero-filled first, so "11" becomes
      // "0011".
      if (Vazio(texto)) break;
      texto = PreencheEsquerda(texto, '0', 4);
      erro = CriticaDDD("B", texto, Texto(C::edtUFB), referencias_);
      break;
    case C::medTelefoneB:
      if (Vazio(texto)) break;
      texto = PreencheEsquerda(texto, '0', 8);
      erro = CriticaTelefone("B", texto);
      break;
    case C::edtEmail:
      return CriticaEmailCampo();
    default:
      break;
  }
  return erro ? Recusa(campo, erro) : true;
}

bool ModeloConsultaArquivo::CriticaEscolhaB(CampoConsulta campo) {
  std::string& texto = Campo(campo);
  int numero = NumeroDe(campo);
  // Text that matches no choice is cleared, so the rule sees an empty code.
  if (numero < 0) texto.clear();
  int erro = 0;
  if (campo == C::cbPrimeiraDeclaracao) {
    erro = CriticaPrimeiraDeclaracao(Numero(numero));
  } else if (campo == C::cbEncerraAtividade) {
    // The choices map back to the codes MostraB reads: choice 1 to "3" and choice 2 to "2".
    std::string codigo = numero == 1 ? "3" : numero == 2 ? "2" : "";
    erro = CriticaAlteracaoEstab(codigo);
  } else if (numero < 0) {
    erro = 135;
  } else if (numero > 1) {
    erro = CriticaPorte(Numero(numero));
  }
  return erro ? Recusa(campo, erro) : true;
}

bool ModeloConsultaArquivo::CriticaCNAECampo() {
  const std::string linha = linhas_[static_cast<std::size_t>(atual_)];
  const std::string& cnae = Texto(C::medCNAE);
  std::string classificacao;
  // For example, "1234567" checks "12345" with "67" as the extra part; text of five characters or
  // fewer passes no extra part.
  int erro = CriticaCNAE(cnae.substr(0, 5), Texto(C::edtRazaoSocialB),
                         Le(linha, {2, 1}), CNAEAnterior::Recusa,
                         cnae.size() > 5 ? cnae.substr(5) : "",
                         Le(linha, {3, 14}), referencias_, classificacao);
  // kAvisoRazaoSocialECNAE is treated as acceptance, as is 0.
  if (erro && erro != kAvisoRazaoSocialECNAE) return Recusa(C::medCNAE, erro);
  return true;
}

bool ModeloConsultaArquivo::CriticaEmailCampo() {
  std::string& email = Campo(C::edtEmail);
  // A blank e-mail is emptied and accepted.
  if (Vazio(email)) {
    email.clear();
    return true;
  }
  std::string semAcentos = email;
  RemoveAcentos(semAcentos);
  email = Minusculas(semAcentos);
  int erro = CriticaEspaco(email);
  // The format check runs only when the space check passed, so one error at most is shown.
  if (!erro) erro = CriticaEmail(email);
  return erro ? Recusa(C::edtEmail, erro) : true;
}

}  // namespace quv
