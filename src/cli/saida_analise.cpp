/*
 * Turns a RelatorioAnalise into either the readable report (TextoAnalise) or one JSON object
 * (JsonAnalise). Both walk the same parts in the same order: header and totals, errors, warning
 * lists, occurrences, establishments to register, unified files and the written file. Texts arrive
 * in Windows-1252 and are converted to UTF-8 as each is emitted, through U, CampoTexto or Caminho.
 * The text sections append to one shared string, and each ends with a blank line that TextoAnalise
 * trims at the very end. JSON is written through EscritorJson by pairing each Chave with one
 * value, object or list.
 */
#include "cli/saida_analise.h"

#include <cctype>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/json.h"
#include "declaration/analise/avisos_analise.h"

namespace quv::cli {

namespace {

// A Windows-1252 text for the terminal or JSON: UTF-8, and the carriage
// returns that break lines in message boxes become line feeds.
std::string U(const std::string& cp1252) {
  std::string texto = Cp1252ParaUtf8(cp1252);
  for (char& c : texto)
    if (c == '\r') c = '\n';
  return texto;
}

// Lines after the first of a message box's text, indented under it.
std::string Recuado(const std::string& texto, std::size_t recuo) {
  // Each line feed is kept and followed by `recuo` spaces, so "a\nb" with recuo 2 gives "a\n  b".
  // A text without line feeds comes back unchanged.
  std::string saida;
  for (char c : texto) {
    saida += c;
    if (c == '\n') saida.append(recuo, ' ');
  }
  return saida;
}

// Checks whether the bytes form well-formed UTF-8 lead and continuation sequences. `seguem` counts
// the continuation bytes (10xxxxxx) still owed by the last lead byte.
bool Utf8Valido(const std::string& texto) {
  std::size_t seguem = 0;
  for (unsigned char c : texto) {
    if (seguem > 0) {
      if ((c & 0xC0) != 0x80) return false;
      --seguem;
    } else if (c >= 0xF0 && c <= 0xF4) {
      seguem = 3;
    } else if (c >= 0xE0) {
      // Here c is either 0xE0–0xEF, which owes two continuations, or 0xF5–0xFF, which starts no
      // sequence and is refused.
      seguem = c <= 0xEF ? 2 : 4;
      if (seguem == 4) return false;
    } else if (c >= 0xC2) {
      seguem = 1;
    } else if (c >= 0x80) {
      // A continuation byte 0x80–0xBF with no lead before it, or 0xC0 or 0xC1, is refused.
      return false;
    }
  }
  // A text ending inside a sequence is refused: a lone trailing 0xC3, for example, leaves seguem
  // at 1. An empty text is valid.
  return seguem == 0;
}

// Company names come blank-filled to their field's width.
std::string SemBrancosFinais(std::string texto) {
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

// A path as given, read as UTF-8 when it is, else as Windows-1252.
std::string Caminho(const std::string& caminho) {
  // Valid UTF-8 passes through untouched, and any other bytes are read as Windows-1252 and
  // converted. This way a path is shown whichever encoding the file system gave it.
  return Utf8Valido(caminho) ? caminho : Cp1252ParaUtf8(caminho);
}

// The three-digit code that opens a message ("064 - ..."), or empty.
std::string CodigoDaMensagem(const std::string& mensagem) {
  // "064 - texto" gives "064". "64 - texto", or any text shorter than three characters, gives
  // empty, which CampoTextoOuNulo writes as null.
  if (mensagem.size() < 3) return {};
  for (int i = 0; i < 3; ++i)
    if (!std::isdigit(static_cast<unsigned char>(mensagem[i]))) return {};
  return mensagem.substr(0, 3);
}

// The JSON key of a column: its name in lower case.
std::string ChaveJson(const ColunaAviso& coluna) {
  return Minusculas(coluna.nome);
}

// Visible columns of a list besides the record type and sequence, which
// every warning carries.
std::vector<const ColunaAviso*> ColunasProprias(const ListaConfirmacao& lista) {
  std::vector<const ColunaAviso*> colunas;
  for (const auto& nome : lista.colunas) {
    // Names that ColunaAvisoDe does not know are dropped. So are TIPOREG and SEQUENCIA, since
    // JsonAvisos already writes them as tipo_registro and sequencia.
    const ColunaAviso* coluna = ColunaAvisoDe(nome);
    if (coluna && coluna->nome != "TIPOREG" && coluna->nome != "SEQUENCIA")
      colunas.push_back(coluna);
  }
  return colunas;
}

// Interrompido breaks out to the return after the switch, so it and any value outside the
// enumeration read "interrompido".
const char* NomeSituacao(SituacaoAnalise situacao) {
  switch (situacao) {
    case SituacaoAnalise::Correto:
      return "correto";
    case SituacaoAnalise::ComErros:
      return "com_erros";
    case SituacaoAnalise::Interrompido:
      break;
  }
  return "interrompido";
}

const char* NomeTipo(TipoArquivoDeclaracao tipo) {
  // Every type other than Acerto is named DOVRA.
  return tipo == TipoArquivoDeclaracao::Acerto ? "ACERTO" : "DOVRA";
}

void CampoTexto(EscritorJson& json, const char* chave,
                const std::string& cp1252) {
  // The value is Windows-1252 and is converted here. CampoTextoOuNulo instead takes text already
  // in UTF-8 and writes null for an empty one.
  json.Chave(chave);
  json.Texto(Cp1252ParaUtf8(cp1252));
}

void CampoTextoOuNulo(EscritorJson& json, const char* chave,
                      const std::string& utf8) {
  json.Chave(chave);
  if (utf8.empty())
    json.Nulo();
  else
    json.Texto(utf8);
}

void JsonTotais(EscritorJson& json, const ResultadoAnalise& r) {
  json.Chave("totais");
  json.AbreObjeto();
  json.Chave("linhas");
  json.Numero(r.linhas);
  json.Chave("estabelecimentos");
  json.Numero(r.estabelecimentos);
  json.Chave("movimentos");
  json.Numero(r.movimentos);
  json.Chave("acertos_em_dovra");
  json.Numero(r.acertosEmDovra);
  json.Chave("pis_zerados");
  json.Numero(r.pisZerados);
  json.FechaObjeto();
}

void JsonErros(EscritorJson& json, const std::vector<LinhaErro>& erros) {
  json.Chave("erros");
  json.AbreLista();
  for (const auto& erro : erros) {
    json.AbreObjeto();
    CampoTexto(json, "registro", erro.registro);
    CampoTexto(json, "sequencia", erro.sequencia);
    CampoTexto(json, "recno", erro.recNo);
    CampoTexto(json, "identificacao", erro.identificacao);
    CampoTexto(json, "conteudo", erro.conteudo);
    // The code is taken from the message's first three digits and is null when there are none; the
    // whole message still goes into "mensagem".
    CampoTextoOuNulo(json, "codigo", CodigoDaMensagem(erro.mensagem));
    CampoTexto(json, "mensagem", erro.mensagem);
    json.FechaObjeto();
  }
  json.FechaLista();
}

void JsonAvisos(EscritorJson& json,
                const std::vector<ListaConfirmacao>& listas) {
  json.Chave("avisos");
  json.AbreLista();
  for (const auto& lista : listas) {
    // Columns are resolved once per list. Every warning of the list then becomes a flat object
    // whose extra keys are the lower-case column names.
    auto colunas = ColunasProprias(lista);
    for (const auto& aviso : lista.linhas) {
      json.AbreObjeto();
      CampoTexto(json, "categoria", lista.categoria);
      CampoTexto(json, "tipo_registro", aviso.tipoRegistro);
      CampoTexto(json, "sequencia", aviso.sequencia);
      for (const ColunaAviso* coluna : colunas) {
        json.Chave(ChaveJson(*coluna));
        // Each column reaches its field of the warning through a pointer to member. The value
        // loses its trailing blanks before conversion.
        json.Texto(Cp1252ParaUtf8(SemBrancosFinais(aviso.*(coluna->campo))));
      }
      json.FechaObjeto();
    }
  }
  json.FechaLista();
}

void JsonOcorrencias(EscritorJson& json,
                     const std::vector<LinhaOcorrencia>& ocorrencias) {
  json.Chave("ocorrencias");
  json.AbreLista();
  for (const auto& ocorrencia : ocorrencias) {
    json.AbreObjeto();
    CampoTextoOuNulo(json, "codigo", CodigoDaMensagem(ocorrencia.ocorrencia));
    CampoTexto(json, "tipo", ocorrencia.tipo);
    CampoTexto(json, "identificador", ocorrencia.identificador);
    CampoTexto(json, "razao_social", SemBrancosFinais(ocorrencia.razaoSocial));
    CampoTexto(json, "ocorrencia", ocorrencia.ocorrencia);
    json.FechaObjeto();
  }
  json.FechaLista();
}

void JsonNaoCadastrados(EscritorJson& json,
                        const std::vector<LinhaErro>& estabelecimentos) {
  json.Chave("estabelecimentos_a_cadastrar");
  json.AbreLista();
  for (const auto& estabelecimento : estabelecimentos) {
    json.AbreObjeto();
    CampoTexto(json, "sequencia", estabelecimento.sequencia);
    CampoTexto(json, "identificacao", estabelecimento.identificacao);
    json.FechaObjeto();
  }
  json.FechaLista();
}

void JsonArquivos(EscritorJson& json,
                  const std::vector<ArquivoUnificado>& arquivos) {
  json.Chave("arquivos");
  json.AbreLista();
  for (const ArquivoUnificado& arquivo : arquivos) {
    json.AbreObjeto();
    json.Chave("arquivo");
    // Paths go through Caminho rather than Cp1252ParaUtf8, because they are file-system bytes that
    // may already be UTF-8.
    json.Texto(Caminho(arquivo.caminho));
    json.Chave("linhas");
    json.Numero(arquivo.linhas);
    json.Chave("estabelecimentos");
    json.Numero(arquivo.estabelecimentos);
    json.Chave("movimentos");
    json.Numero(arquivo.movimentos);
    json.FechaObjeto();
  }
  json.FechaLista();
}

const char* NomeOrigem(OrigemLinhas origem) {
  // Arquivo breaks out to the return below, so it and any value outside the enumeration read
  // "arquivo".
  switch (origem) {
    case OrigemLinhas::Gerador:
      return "gerador";
    case OrigemLinhas::Unificacao:
      return "unificacao";
    case OrigemLinhas::Conversao:
      return "conversao";
    case OrigemLinhas::Arquivo:
      break;
  }
  return "arquivo";
}

// The report's sections, each ending with a blank line.
void TextoCabecalho(std::string& s, const RelatorioAnalise& r) {
  const ResultadoAnalise& res = r.resultado;
  // Lines held in memory name their origin instead of a file path.
  if (r.origem)
    s += std::string("Origem: ") + NomeOrigem(*r.origem) + "\n";
  else
    s += "Arquivo: " + Caminho(r.arquivo) + "\n";
  s += U("Situação: "_cp) + NomeSituacao(r.situacao) + "\n";
  // Later lines of a multi-line message are indented by two spaces.
  if (!r.mensagem.empty()) s += "Mensagem: " + Recuado(U(r.mensagem), 2) + "\n";
  s += std::string("Tipo: ") + NomeTipo(res.tipo);
  // The record size appears only when positive. The competência continues the same line, which
  // ends after it.
  if (res.tamanhoRegistro > 0)
    s += "   Tamanho do registro: " + std::to_string(res.tamanhoRegistro);
  s += U("   Competência: "_cp) + U(res.competencia) + "\n";
  s += "Total de registros no arquivo: " + std::to_string(res.linhas) + "\n";
  s += "Total de estabelecimentos: " + std::to_string(res.estabelecimentos) +
       "\n";
  s += "Total de movimentos: " + std::to_string(res.movimentos) + "\n";
  s += "Total de registros acerto no arquivo: " +
       std::to_string(res.acertosEmDovra) + "\n";
  s += "Total de PIS/PASEP zerados: " + std::to_string(res.pisZerados) + "\n\n";
}

void TextoMensagens(std::string& s, const RelatorioAnalise& r) {
  if (r.mensagens.empty()) return;
  s += "Mensagens:\n";
  for (const auto& mensagem : r.mensagens) {
    // The labels are Windows-1252 literals and pass through U like the message text. Later lines
    // of each message are indented by four spaces.
    const char* tipo = mensagem.tipo == TipoMensagem::Erro ? "Erro"
                       : mensagem.tipo == TipoMensagem::Atencao
                           ? "Atenção"_cp
                           : "Informação"_cp;
    s += "  " + U(tipo) + ": " + Recuado(U(mensagem.texto), 4) + "\n";
  }
  s += "\n";
}

void TextoErros(std::string& s, const RelatorioAnalise& r) {
  if (r.erros.empty()) return;
  // A stored header's title replaces the title built from the file type and competência.
  std::string titulo =
      r.cabecalho ? r.cabecalho->titulo
                  : std::string("ERRO(S) ENCONTRADO(S) NO ARQUIVO ") +
                        NomeTipo(r.resultado.tipo) + " - COMPETÊNCIA: "_cp +
                        r.resultado.competencia;
  // The error count is handed to NumeroComZeros with a width of 5.
  s += U(titulo) + "\nTotal de Erros no Arquivo: " +
       NumeroComZeros(static_cast<long long>(r.erros.size()), 5) + "\n";
  for (const auto& erro : r.erros) {
    // Each error takes three lines: record, sequence and identification, then the field's content,
    // then the message.
    s += U("  Registro " + erro.registro + "  Seqüência "_cp + erro.sequencia +
           "  " + erro.identificacao) +
         "\n";
    s += U("    Conteúdo do Campo: "_cp + erro.conteudo) + "\n";
    s += "    " + U(erro.mensagem) + "\n";
  }
  s += "\n";
}

void TextoAvisos(std::string& s, const RelatorioAnalise& r) {
  for (const auto& lista : r.avisos) {
    s += U(lista.titulo) + "\n  ";
    // Unlike JsonAvisos, the text keeps every known column, TIPOREG and SEQUENCIA included, headed
    // by their legends and joined by " | ".
    std::vector<const ColunaAviso*> colunas;
    for (const auto& nome : lista.colunas)
      if (const ColunaAviso* coluna = ColunaAvisoDe(nome))
        colunas.push_back(coluna);
    for (std::size_t i = 0; i < colunas.size(); ++i)
      s += (i ? " | " : "") + U(std::string(colunas[i]->legenda));
    s += "\n";
    for (const auto& aviso : lista.linhas) {
      s += "  ";
      for (std::size_t i = 0; i < colunas.size(); ++i)
        s += (i ? " | " : "") + U(SemBrancosFinais(aviso.*(colunas[i]->campo)));
      s += "\n";
    }
    s += "\n";
  }
}

void TextoOcorrencias(std::string& s, const RelatorioAnalise& r) {
  if (r.ocorrencias.empty()) return;
  // The total is the number of occurrence lines, and a header row names the four columns that
  // follow.
  s += U("Mostra Caso 6 - Total de Ocorrências no Arquivo: "_cp) +
       std::to_string(r.ocorrencias.size()) + "\n";
  s += U("  Tipo | Identificador | Razão Social | Ocorrência"_cp) + "\n";
  for (const auto& o : r.ocorrencias)
    s += "  " +
         U(o.tipo + " | " + o.identificador + " | " +
           SemBrancosFinais(o.razaoSocial) + " | " + o.ocorrencia) +
         "\n";
  s += "\n";
}

void TextoNaoCadastrados(std::string& s, const RelatorioAnalise& r) {
  if (r.naoCadastrados.empty()) return;
  s += "Estabelecimentos a cadastrar:\n";
  for (const auto& e : r.naoCadastrados)
    s += U("  Seqüência "_cp + e.sequencia + "  " + e.identificacao) + "\n";
  s += "\n";
}

void TextoArquivos(std::string& s, const RelatorioAnalise& r) {
  if (r.arquivos.empty()) return;
  s += "Arquivos unificados:\n";
  for (const ArquivoUnificado& a : r.arquivos)
    s += "  " + Caminho(a.caminho) + "  " +
         U(std::to_string(a.linhas) + " linhas, " +
           std::to_string(a.estabelecimentos) + " estabelecimentos, " +
           std::to_string(a.movimentos) + " movimentos") +
         "\n";
  s += "\n";
}

void TextoGravacao(std::string& s, const RelatorioAnalise& r) {
  // Nothing is printed unless a file was written, and the control code, when present, follows it.
  // This section ends without a blank line.
  if (r.resultado.gravado.empty()) return;
  s += "Arquivo gravado: " + Caminho(r.resultado.gravado) + "\n";
  if (r.resultado.codigoControle)
    s += U("Código de Controle: "_cp) +
         std::to_string(*r.resultado.codigoControle) + "\n";
}

}  // namespace

std::string JsonAnalise(const RelatorioAnalise& r) {
  const ResultadoAnalise& res = r.resultado;
  EscritorJson json;
  json.AbreObjeto();
  json.Chave("arquivo");
  // With an origin, "arquivo" is written as null and an extra "origem" key follows. Without one,
  // there is no "origem" key.
  if (r.origem) {
    json.Nulo();
    json.Chave("origem");
    json.Texto(NomeOrigem(*r.origem));
  } else {
    json.Texto(Caminho(r.arquivo));
  }
  json.Chave("situacao");
  json.Texto(NomeSituacao(r.situacao));
  // U gives empty for an empty message, and that is written as null.
  CampoTextoOuNulo(json, "mensagem", U(r.mensagem));
  json.Chave("tipo");
  json.Texto(NomeTipo(res.tipo));
  json.Chave("tamanho_registro");
  // A record size of zero or less is written as null.
  if (res.tamanhoRegistro > 0)
    json.Numero(static_cast<long long>(res.tamanhoRegistro));
  else
    json.Nulo();
  CampoTexto(json, "competencia", res.competencia);
  JsonTotais(json, res);
  JsonErros(json, r.erros);
  JsonAvisos(json, r.avisos);
  JsonOcorrencias(json, r.ocorrencias);
  JsonNaoCadastrados(json, r.naoCadastrados);
  // Comparing the optional with Unificacao is false when there is no origin, so "arquivos" appears
  // only for unifications.
  if (r.origem == OrigemLinhas::Unificacao) JsonArquivos(json, r.arquivos);
  // Caminho of an empty path is empty, so "gravado" is null when nothing was written.
  CampoTextoOuNulo(json, "gravado", Caminho(res.gravado));
  json.Chave("codigo_controle");
  // The control code is given only alongside a written file; otherwise it is null, even when one
  // was computed.
  if (res.codigoControle && !res.gravado.empty())
    json.Numero(*res.codigoControle);
  else
    json.Nulo();
  json.FechaObjeto();
  return json.Resultado();
}

std::string TextoAnalise(const RelatorioAnalise& r) {
  std::string s;
  TextoCabecalho(s, r);
  TextoMensagens(s, r);
  TextoErros(s, r);
  TextoAvisos(s, r);
  TextoOcorrencias(s, r);
  TextoNaoCadastrados(s, r);
  TextoArquivos(s, r);
  TextoGravacao(s, r);
  // Sections end with a blank line, so the report can end in several line feeds, and they are
  // removed until one remains. For example, "zerados: 0\n\n" becomes "zerados: 0\n".
  while (s.size() > 1 && s[s.size() - 1] == '\n' && s[s.size() - 2] == '\n')
    s.pop_back();
  return s;
}

}  // namespace quv::cli
