#include <algorithm>

#include "base/texto.h"
#include "declaration/consulta/CriticaConsulta.h"
#include "declaration/consulta/ModeloConsultaArquivo.h"
#include "rules/mensagens.h"

// The file viewer's fields when text is put in them and when they are
// left: the check of the field (CriticaConsulta) marks the record corrected
// or shows its refusal, and a few fields send the focus on.

namespace quv {

namespace {

using C = CampoConsulta;

// Only digits and a mask's separators; the separators are dropped.
bool SoDigitosDaMascara(const std::string& texto, std::string& digitos) {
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

}  // namespace

bool ModeloConsultaArquivo::Define(CampoConsulta campo,
                                   const std::string& texto) {
  if (SomenteLeitura() || !CampoHabilitado(campo)) return false;
  if (TemCaractereControle(texto)) return false;
  const auto& definicao = Definicao(campo);
  std::string valor;
  switch (definicao.tipo) {
    case TipoCampoConsulta::Digitos:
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
  if (valor.size() > definicao.maximo) return false;
  Campo(campo) = valor;
  return true;
}

bool ModeloConsultaArquivo::Sai(CampoConsulta campo,
                                const std::string& destino) {
  if (destino == consarq::kBtnFechar || destino == consarq::kBtnAjuda)
    return true;
  if (!Critica(campo)) return false;
  // Going on through the fields, a few send the focus on themselves.
  CampoConsulta paraCampo;
  if (CampoConsultaDoNome(Painel(), destino, paraCampo)) SegueFoco(campo);
  return true;
}

bool ModeloConsultaArquivo::Critica(CampoConsulta campo) {
  if (SomenteLeitura() || !CampoHabilitado(campo)) return true;
  const std::string& linha = linhas_[static_cast<std::size_t>(atual_)];
  CriticaCampo critica =
      CriticaConsulta(ficha_, linha, referencias_, parametros_).Critica(campo);
  if (critica.codigo) return Recusa(campo, critica.codigo);
  if (!critica.mensagem.empty()) return RecusaTexto(campo, critica.mensagem);
  if (Definicao(campo).temDescricao) ficha_.AtualizaDescricao(campo);
  return Aceita();
}

bool ModeloConsultaArquivo::Aceita() {
  gravarHabilitado_ = true;
  registroAlterado_ = true;
  return true;
}

bool ModeloConsultaArquivo::Recusa(CampoConsulta campo, int codigo) {
  if (Definicao(campo).temDescricao) ficha_.MarcaErro(campo);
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

void ModeloConsultaArquivo::SegueFoco(CampoConsulta campo) {
  if (campo == C::cbDeficiencia && NumeroDe(C::cbDeficiencia) == 1) {
    interacao_.Foca(Definicao(C::edtTipoDeficiencia).nome);
    return;
  }
  if (campo != C::edtTipoMovimento) return;
  // The field after the movement type: the dismissal day when this type
  // has one, else the next field open.
  const auto& campos = CamposDoPainel(Painel());
  auto seguinte = std::find(campos.begin(), campos.end(), campo);
  if (seguinte == campos.end()) return;
  for (++seguinte; seguinte != campos.end(); ++seguinte)
    if (CampoHabilitado(*seguinte)) {
      interacao_.Foca(Definicao(*seguinte).nome);
      return;
    }
}

}  // namespace quv
