#include "params/configuracao.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "base/cp1252.h"
#include "base/instalacao.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {

namespace {

const char kNomeArquivo[] = "quv.ini";
// A settings file is a few lines; a larger one is not read.
constexpr std::size_t kTamanhoMaximo = 1024 * 1024;
// Warnings listed one by one; the rest are counted.
constexpr std::size_t kAvisosListados = 10;

std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

// Stores a value in its setting; false when the value is refused.
using Leitor = std::function<bool(Configuracao&, const std::string&)>;

// A date "dd/mm/aaaa", or nothing for an empty value.
bool LeData(std::optional<Data>& destino, const std::string& valor) {
  if (valor.empty()) {
    destino.reset();
    return true;
  }
  auto data = LeDataBarras(valor);
  if (!data) return false;
  destino = *data;
  return true;
}

// "aaaamm" with a month from 1 to 12, or "" for none.
bool LeCompetencia(std::string& destino, const std::string& valor) {
  if (valor.empty()) {
    destino.clear();
    return true;
  }
  if (valor.size() != 6 || !SoDigitos(valor)) return false;
  int mes = std::stoi(valor.substr(4, 2));
  if (mes < 1 || mes > 12) return false;
  destino = valor;
  return true;
}

bool LeTexto(std::string& destino, const std::string& valor) {
  if (valor.empty()) return false;
  destino = valor;
  return true;
}

const std::map<std::string, Leitor>& Leitores() {
  static const std::map<std::string, Leitor> leitores = {
      {"data_nova_versao",
       [](Configuracao& c, const std::string& v) {
         return LeData(c.dataNovaVersao, v);
       }},
      {"ultima_competencia",
       [](Configuracao& c, const std::string& v) {
         return LeCompetencia(c.ultimaCompetencia, v);
       }},
      {"pagina_transmissao",
       [](Configuracao& c, const std::string& v) {
         return LeTexto(c.paginaTransmissao, v);
       }},
      {"pagina_download",
       [](Configuracao& c, const std::string& v) {
         return LeTexto(c.paginaDownload, v);
       }},
      {"pagina_informacao1",
       [](Configuracao& c, const std::string& v) {
         return LeTexto(c.paginaInformacao1, v);
       }},
      {"pagina_informacao2",
       [](Configuracao& c, const std::string& v) {
         return LeTexto(c.paginaInformacao2, v);
       }},
      {"chave_extrato",
       [](Configuracao& c, const std::string& v) {
         c.chaveExtrato = LeChaveExtrato(v);
         return v.empty() || c.chaveExtrato.has_value();
       }},
  };
  return leitores;
}

// The text with its control characters written as "\xNN", so a warning
// never sends them to a terminal.
std::string SemControle(const std::string& texto) {
  std::string limpo;
  for (char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      limpo += c;
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    limpo += escape;
  }
  return limpo;
}

// Reads one non-blank line; answers the warning, or "" when it was taken.
std::string LeLinha(Configuracao& configuracao, const std::string& linha) {
  if (linha[0] == '#' || linha[0] == ';') return {};
  if (linha.front() == '[' && linha.back() == ']') return {};
  auto igual = linha.find('=');
  if (igual == std::string::npos) return "linha sem \"chave=valor\"";
  std::string chave = Minusculas(Apara(linha.substr(0, igual)));
  std::string valor = Utf8ParaCp1252(Apara(linha.substr(igual + 1)));
  auto leitor = Leitores().find(chave);
  if (leitor == Leitores().end())
    return "chave desconhecida \"" + SemControle(Utf8ParaCp1252(chave)) + "\"";
  if (!leitor->second(configuracao, valor))
    return "valor recusado para \"" + chave + "\"; vale o padrão"_cp;
  return {};
}

}  // namespace

std::string ArquivoConfiguracao() {
  if (const char* env = std::getenv("QUV_CONFIG"); env && *env) return env;
  if (!PastaInstalada().empty())
    return (PastaConfiguracaoUsuario() / kNomeArquivo).string();
  return (PastaDoExecutavel() / kNomeArquivo).string();
}

Configuracao InterpretaConfiguracao(const std::string& texto) {
  Configuracao configuracao;
  const std::string bom = "﻿";
  std::istringstream entrada(texto.rfind(bom, 0) == 0 ? texto.substr(3)
                                                      : texto);
  std::string linha;
  std::size_t naoListados = 0;
  for (int numero = 1; std::getline(entrada, linha); ++numero) {
    linha = Apara(linha);
    if (linha.empty()) continue;
    std::string aviso = LeLinha(configuracao, linha);
    if (aviso.empty()) continue;
    if (configuracao.avisos.size() == kAvisosListados)
      ++naoListados;
    else
      configuracao.avisos.push_back("linha " + std::to_string(numero) + ": " +
                                    aviso);
  }
  if (naoListados > 0)
    configuracao.avisos.push_back("e mais " + std::to_string(naoListados) +
                                  " linhas não aproveitadas"_cp);
  return configuracao;
}

Configuracao LeConfiguracao(const std::string& arquivo, bool obrigatorio) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) {
    Configuracao padrao;
    if (obrigatorio)
      padrao.avisos.push_back(Utf8ParaCp1252(arquivo) +
                              ": arquivo de configuração não "_cp
                              "encontrado; valem os padrões"_cp);
    return padrao;
  }
  std::string conteudo(kTamanhoMaximo + 1, '\0');
  entrada.read(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
  conteudo.resize(static_cast<std::size_t>(entrada.gcount()));
  if (conteudo.size() > kTamanhoMaximo) {
    Configuracao padrao;
    padrao.avisos.push_back(Utf8ParaCp1252(arquivo) +
                            ": arquivo de configuração maior que 1 MiB, não "_cp
                            "lido; valem os padrões"_cp);
    return padrao;
  }
  Configuracao configuracao = InterpretaConfiguracao(conteudo);
  for (auto& aviso : configuracao.avisos)
    aviso = Utf8ParaCp1252(arquivo) + ", " + aviso;
  return configuracao;
}

Configuracao CarregaConfiguracao() {
  const char* env = std::getenv("QUV_CONFIG");
  return LeConfiguracao(ArquivoConfiguracao(), env && *env);
}

}  // namespace quv
