/*
 * Punctuation is stripped from the typed number, and the number is padded to its label's width.
 * That label's check-digit or CEP rule then runs, and the rule's code becomes a message and its
 * kind. The padded text goes back in ResultadoDV.campo for the field to show.
 */
#include "registers/consulta_dv.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/digitos.h"

namespace quv {

namespace {

std::string Completa(const std::string& texto, std::size_t tamanho) {
  // A blank text is returned as is; otherwise it is trimmed and zero-filled on the left, so "123"
  // at width 11 becomes "00000000123".
  return Vazio(texto) ? texto : PreencheEsquerda(Apara(texto), '0', tamanho);
}

int Critica(RotuloDV rotulo, std::string& campo,
            const Referencias& referencias) {
  switch (rotulo) {
    case RotuloDV::CNPJ:
    case RotuloDV::CEI:
      // CNPJ and CEI both go to the identification rule at 14 digits, with "1" or "2" telling it
      // which.
      campo = Completa(campo, 14);
      return CriticaIdentificacao(campo, "",
                                  rotulo == RotuloDV::CNPJ ? "1" : "2", "", "");
    case RotuloDV::CPF:
      campo = Completa(campo, 11);
      return CriticaCPF(campo);
    case RotuloDV::PISPASEP: {
      campo = PreencheEsquerda(Apara(campo), '0', 11);
      int zerados = 0;
      return CriticaPISPASEP(campo, "", "X", zerados);
    }
    case RotuloDV::CEP:
      break;
  }
  // CEP leaves the switch and is checked against the reference tables.
  return CriticaCEP(campo, referencias);
}

std::string Resposta(RotuloDV rotulo, int codigo) {
  if (rotulo == RotuloDV::CEP)
    return codigo <= 0 ? "Código de CEP Correto"_cp
                       : "Código de CEP Inválido"_cp;
  // Any code of zero or below counts as success, for the message as for TipoMensagem.
  if (codigo <= 0) return "Dígito Verificador OK"_cp;
  if (rotulo == RotuloDV::PISPASEP && codigo == kNaoEhPISPASEP)
    return "Este Número não é PIS/PASEP"_cp;
  return "Dígito Verificador Errado"_cp;
}

}  // namespace

ResultadoDV ConsultaDV(RotuloDV rotulo, const std::string& texto,
                       const Referencias& referencias) {
  ResultadoDV resultado;
  resultado.campo = RemovePontuacao(texto);
  // When only punctuation was typed, consultado stays false and no rule runs.
  if (resultado.campo.empty()) return resultado;
  resultado.consultado = true;
  resultado.codigo = Critica(rotulo, resultado.campo, referencias);
  resultado.tipo =
      resultado.codigo <= 0 ? TipoMensagem::Informacao : TipoMensagem::Erro;
  resultado.resposta = Resposta(rotulo, resultado.codigo);
  return resultado;
}

std::string TextoRotulo(RotuloDV rotulo) {
  switch (rotulo) {
    case RotuloDV::CNPJ:
      return "CNPJ";
    case RotuloDV::CEI:
      return "CEI";
    case RotuloDV::CPF:
      return "CPF";
    case RotuloDV::PISPASEP:
      return "PIS/PASEP";
    case RotuloDV::CEP:
      break;
  }
  return "CEP";
}

}  // namespace quv
