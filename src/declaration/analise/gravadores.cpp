/*
 * Writes the analyser's result rows through prepared statements on the analysis' database. Errors
 * are inserted into QuvErro at once and kept in the state's error list. Stock occurrences are
 * inserted into QuvCaso6 at once. Warnings are only queued in the state; EscreveAvisos later
 * inserts them in batches. Every row takes its NUMREG from the state's numbering, whose counters
 * GuardaNumeracao stores. Text is cut to its column width and passed through Cp1252ParaUtf8 before
 * binding.
 */
#include "declaration/analise/gravadores.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "base/cp1252.h"
#include "base/texto.h"
#include "declaration/analise/avisos_analise.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// Keeps at most `largura` characters; a shorter text comes back whole. For example, a 55-character
// company name cut to 40 keeps its first 40.
std::string Corta(std::string_view texto, std::size_t largura) {
  return std::string(texto.substr(0, largura));
}

// The identifier formatted as the error and occurrence lists show it, or
// empty when it is neither a CNPJ nor a CEI made of digits.
std::string IdentificadorFormatado(std::string_view tipo,
                                   std::string_view identificador) {
  // Only the CEI branch checks for emptiness. Any other type, or an identifier with a non-digit,
  // gives the empty string, which callers either replace or leave as is.
  if (tipo == "1" && SoDigitos(identificador))
    return "CNPJ: " + FormataCNPJ(identificador);
  if (tipo == "2" && !Vazio(identificador) && SoDigitos(identificador))
    return IdentificacaoEstabelecimento(tipo, identificador);
  return {};
}

// Warnings written by one statement: a step of the statement writes as
// many rows as it is given.
constexpr std::size_t kAvisosPorInsercao = 16;

// The INSERT of `linhas` warning rows: NUMREG, then every warning column.
std::string SqlInsereAvisos(std::size_t linhas) {
  // One row is "(?" plus one ", ?" per warning column; the leading placeholder is NUMREG. With 3
  // columns a row is "(?, ?, ?, ?)", and 16 rows need 64 placeholders.
  std::string linha = "(?";
  for (std::size_t i = 0; i < ColunasAviso().size(); ++i) linha += ", ?";
  linha += ")";
  std::string sql = "INSERT INTO QuvPisZerado (NUMREG, " + ListaColunasAviso() +
                    ") VALUES " + linha;
  for (std::size_t i = 1; i < linhas; ++i) sql += ", " + linha;
  return sql;
}

// Binds the warning's number and columns from `posicao` on; answers the
// position after them. The warnings outlive the statement's steps: ASCII
// values, nearly all, are bound where they are.
int LigaAviso(Comando& insere, int posicao, const LinhaAviso& aviso,
              NumeracaoEmLote& numeracao) {
  // Positions run on across rows: with 3 columns, row k starts at 1 + 4k. LigaSemCopia leaves the
  // bound text in the warning, so estado.avisos must not change until Executa. Non-ASCII text is
  // converted into a new string and bound with Liga.
  insere.Liga(posicao++, numeracao.Proximo());
  for (const ColunaAviso& coluna : ColunasAviso()) {
    const std::string& valor = aviso.*coluna.campo;
    if (SoAscii(valor))
      insere.LigaSemCopia(posicao++, valor);
    else
      insere.Liga(posicao++, Cp1252ParaUtf8(valor));
  }
  return posicao;
}

// Writes the warnings [inicio, fim) with a statement of as many rows.
void InsereAvisos(EstadoAnalise& estado, Comando& insere, std::size_t inicio,
                  std::size_t fim) {
  // The statement is reset before each step so it can be bound again from position 1.
  insere.Reinicia();
  int posicao = 1;
  for (std::size_t i = inicio; i < fim; ++i)
    posicao =
        LigaAviso(insere, posicao, estado.avisos[i], estado.numeracao.avisos);
  insere.Executa();
}

}  // namespace

std::string MensagemCodigo(int codigo, const Referencias& referencias) {
  // Code 7 gives the key "007", and the text comes back as "007 - " followed by the message. An
  // unknown key gives the fixed fallback instead.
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
  // A record Z with no usable identifier keeps an empty identification, so its text can start with
  // the PIS/PASEP.
  if (identificacao.empty() && registro != "Z")
    identificacao = "Identificador Ignorado";
  // A PIS/PASEP that already has separators is shown as read. Otherwise it is formatted, unless it
  // is blank.
  if (TemSeparador(pis))
    identificacao.append("  PIS/PASEP: ").append(pis);
  else if (!Vazio(pis))
    identificacao += "  PIS/PASEP: " + FormataPIS(pis);
  return identificacao;
}

void EscreveAvisos(EstadoAnalise& estado) {
  // The SQL text is built once, on first use, from the current warning columns.
  static const std::string kInsereLote = SqlInsereAvisos(kAvisosPorInsercao);
  static const std::string kInsereUm = SqlInsereAvisos(1);
  // The statements are found once and reset for each step.
  Banco& banco = estado.contexto.dados.banco();
  const std::size_t total = estado.avisos.size();
  std::size_t i = 0;
  // Example with 37 warnings: rows 0–15 and 16–31 go in two 16-row steps, then rows 32–36 go one
  // by one. With fewer than 16 warnings the batch statement is never prepared.
  if (total >= kAvisosPorInsercao) {
    Comando& lote = banco.Preparado(kInsereLote);
    for (; i + kAvisosPorInsercao <= total; i += kAvisosPorInsercao)
      InsereAvisos(estado, lote, i, i + kAvisosPorInsercao);
  }
  // With zero warnings, or an exact multiple of 16, the single-row statement is not prepared.
  if (i == total) return;
  Comando& um = banco.Preparado(kInsereUm);
  for (; i < total; ++i) InsereAvisos(estado, um, i, i + 1);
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
  // The list and the counter change only after Executa returns, so the next sequence follows the
  // last inserted row.
  estado.erros.push_back(std::move(erro));
  ++estado.contadorErros;
}

void GravaOcorrencia(EstadoAnalise& estado, const std::string& tipo,
                     const std::string& identificador,
                     const std::string& razaoSocial, int codigo) {
  Banco& banco = estado.contexto.dados.banco();
  // Keeps only what follows ": ", so "CNPJ: " or a similar prefix is dropped. An empty result has
  // no colon and stays empty.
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
  // Only queued here. The row and its NUMREG are produced by EscreveAvisos.
  estado.avisos.push_back(std::move(aviso));
}

}  // namespace quv
