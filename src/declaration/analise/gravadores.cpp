#include "declaration/analise/gravadores.h"

#include <cstdio>
#include <utility>

#include "base/cp1252.h"
#include "base/texto.h"
#include "declaration/analise/avisos_analise.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

std::string Corta(std::string_view texto, std::size_t largura) {
  return std::string(texto.substr(0, largura));
}

// The identifier formatted as the error and occurrence lists show it, or
// empty when it is neither a CNPJ nor a CEI made of digits.
std::string IdentificadorFormatado(std::string_view tipo,
                                   std::string_view identificador) {
  if (tipo == "1" && SoDigitos(identificador))
    return "CNPJ: " + FormataCNPJ(identificador);
  if (tipo == "2" && !Vazio(identificador) && SoDigitos(identificador))
    return IdentificacaoEstabelecimento(tipo, identificador);
  return {};
}

// The INSERT of a warning row: NUMREG, then every warning column.
std::string InsereAviso() {
  std::string sql = "INSERT INTO QuvPisZerado (NUMREG, " + ListaColunasAviso() +
                    ") VALUES (?";
  for (std::size_t i = 0; i < ColunasAviso().size(); ++i) sql += ", ?";
  return sql + ")";
}

}  // namespace

std::string MensagemCodigo(int codigo, const Referencias& referencias) {
  char chave[16];
  std::snprintf(chave, sizeof chave, "%03d", codigo);
  const std::string_view* texto = referencias.Mensagem(chave);
  if (texto == nullptr) return "Erro Indefinido";
  return std::string(chave).append(" - ").append(*texto);
}

std::string IdentificacaoErro(std::string_view registro, std::string_view tipo,
                              std::string_view identificador,
                              std::string_view pis) {
  std::string identificacao = IdentificadorFormatado(tipo, identificador);
  if (identificacao.empty() && registro != "Z")
    identificacao = "Identificador Ignorado";
  if (TemSeparador(pis))
    identificacao.append("  PIS/PASEP: ").append(pis);
  else if (!Vazio(pis))
    identificacao += "  PIS/PASEP: " + FormataPIS(pis);
  return identificacao;
}

void EscreveAvisos(EstadoAnalise& estado) {
  static const std::string kInsere = InsereAviso();
  // The statement is found once and reset for each warning.
  Comando& insere = estado.contexto.dados.banco().Preparado(kInsere);
  for (const LinhaAviso& aviso : estado.avisos) {
    insere.Reinicia();
    insere.Liga(1, estado.numeracao.avisos.Proximo());
    int posicao = 2;
    // The warnings outlive the statement's steps: ASCII values, nearly all,
    // are bound where they are.
    for (const ColunaAviso& coluna : ColunasAviso()) {
      const std::string& valor = aviso.*coluna.campo;
      if (SoAscii(valor))
        insere.LigaSemCopia(posicao++, valor);
      else
        insere.Liga(posicao++, Cp1252ParaUtf8(valor));
    }
    insere.Executa();
  }
}

void GuardaNumeracao(EstadoAnalise& estado) {
  NumeracaoAnalise& n = estado.numeracao;
  for (NumeracaoEmLote* numeracao : {&n.erros, &n.avisos, &n.ocorrencias})
    numeracao->Guarda();
}

void GravaErro(EstadoAnalise& estado, std::string_view registro,
               std::string_view tipo, std::string_view identificador,
               std::size_t linha, int codigo, std::string_view conteudo,
               std::string_view pis) {
  LinhaErro erro{
      std::string(registro),
      NumeroComZeros(static_cast<long>(linha) + 1, 5),
      NumeroComZeros(estado.contadorErros + 1, 5),
      Corta(IdentificacaoErro(registro, tipo, identificador, pis), 51),
      Corta(conteudo, 70),
      Corta(MensagemCodigo(codigo, estado.contexto.dados.referencias()), 75)};
  Comando& insere = estado.contexto.dados.banco().Preparado(
      "INSERT INTO QuvErro (NUMREG, RecNo, Sequenci, Registro, Identifi, "
      "CampoErr, Mensagem) VALUES (?, ?, ?, ?, ?, ?, ?)");
  insere.Liga(1, estado.numeracao.erros.Proximo())
      .Liga(2, erro.recNo)
      .Liga(3, erro.sequencia)
      .Liga(4, Cp1252ParaUtf8(erro.registro))
      .Liga(5, Cp1252ParaUtf8(erro.identificacao))
      .Liga(6, Cp1252ParaUtf8(erro.conteudo))
      .Liga(7, Cp1252ParaUtf8(erro.mensagem));
  insere.Executa();
  estado.erros.push_back(std::move(erro));
  ++estado.contadorErros;
}

void GravaOcorrencia(EstadoAnalise& estado, const std::string& tipo,
                     const std::string& identificador,
                     const std::string& razaoSocial, int codigo) {
  Banco& banco = estado.contexto.dados.banco();
  std::string formatado = IdentificadorFormatado(tipo, identificador);
  if (auto doisPontos = formatado.find(": "); doisPontos != std::string::npos)
    formatado = formatado.substr(doisPontos + 2);
  std::int64_t numReg = estado.numeracao.ocorrencias.Proximo();
  Comando& insere = banco.Preparado(
      "INSERT INTO QuvCaso6 (NUMREG, Tipo, Identificador, RazaoSoc, "
      "Ocorrencia) VALUES (?, ?, ?, ?, ?)");
  insere.Liga(1, numReg)
      .Liga(2, tipo == "1" ? "CNPJ" : "CEI")
      .Liga(3, Cp1252ParaUtf8(formatado))
      .Liga(4, Cp1252ParaUtf8(Corta(razaoSocial, 40)))
      .Liga(5, Cp1252ParaUtf8(Corta(
                   MensagemCodigo(codigo, estado.contexto.dados.referencias()),
                   70)));
  insere.Executa();
}

void GravaAviso(EstadoAnalise& estado, LinhaAviso aviso) {
  estado.avisos.push_back(std::move(aviso));
}

}  // namespace quv
