/*
 * Decodes the records of a declaration file for quvcli consultar. The search options are
 * validated, the data folder is opened, and the file is loaded into a ModeloConsultaArquivo built
 * with the parameters' Competencia and SalarioMinimo. Indices picks the records, either every one
 * or those a search finds. EscreveRegistros moves the model with VaiPara before EscreveTexto or
 * EscreveJson reads the current record, so both writers depend on that cursor. A written record
 * gives kSaidaOk, a bad search value a usage error, and a search that finds nothing
 * kSaidaNegativa.
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/interacao_terminal.h"
#include "cli/json.h"
#include "cli/saida.h"
#include "declaration/consulta/ModeloConsultaArquivo.h"
#include "declaration/consulta/localiza_registro.h"
#include "params/parametros_sistema.h"

// quvcli consultar: the records of a declaration file decoded as the file
// viewer's panels show them.

namespace quv::cli {

namespace {

// One shown field: its quvcli name, caption, value and description.
struct CampoMostrado {
  // The field's quvcli name, written as the JSON key "campo".
  std::string opcao;
  // The caption, already passed through Apara by CamposMostrados.
  std::string legenda;
  std::string valor;
  std::string descricao;
};

// The fields of the current record's panel in panel order, skipping those the model says are not
// visible.
std::vector<CampoMostrado> CamposMostrados(
    const ModeloConsultaArquivo& modelo) {
  std::vector<CampoMostrado> campos;
  for (CampoConsulta campo : CamposDoPainel(modelo.Painel())) {
    if (!modelo.CampoVisivel(campo)) continue;
    const auto& definicao = Definicao(campo);
    campos.push_back({definicao.opcao, Apara(definicao.legenda),
                      modelo.Texto(campo), modelo.Descricao(campo)});
  }
  return campos;
}

void EscreveTexto(const ModeloConsultaArquivo& modelo) {
  // Atual is used unchecked as an index, so the model must already be positioned on a record.
  const std::string& linha =
      modelo.Linhas()[static_cast<std::size_t>(modelo.Atual())];
  // A read-only record is written as its raw line, with no panel or fields.
  if (modelo.SomenteLeitura()) {
    Escreve("Registro " + std::string(1, modelo.Registro()) +
            " (somente leitura): " + linha);
    return;
  }
  Escreve(modelo.TituloPainel() + " - Sequência "_cp + modelo.Sequencia());
  Escreve("  " + modelo.LegendaIdentificador() + " " + modelo.Identificador());
  // Only movement records add the establishment's name and PIS/PASEP lines.
  if (modelo.Painel() == PainelConsulta::Movimento) {
    Escreve("  Estabelecimento: " + modelo.RazaoSocialEstabelecimento());
    Escreve("  PIS/PASEP: " + modelo.PisPasep());
  }
  for (const auto& campo : CamposMostrados(modelo)) {
    std::string texto = "  " + campo.legenda;
    // An empty value or description is left out, so a field with neither prints just its caption.
    if (!campo.valor.empty()) texto += " " + campo.valor;
    if (!campo.descricao.empty()) texto += " - " + campo.descricao;
    Escreve(texto);
  }
}

void EscreveJson(const ModeloConsultaArquivo& modelo, EscritorJson& json) {
  const std::string& linha =
      modelo.Linhas()[static_cast<std::size_t>(modelo.Atual())];
  // Every string value is converted from CP1252 to UTF-8 before it goes into the JSON.
  auto texto = [&](const char* chave, const std::string& valor) {
    json.Chave(chave);
    json.Texto(Cp1252ParaUtf8(valor));
  };
  json.AbreObjeto();
  texto("tipo", std::string(1, modelo.Registro()));
  texto("sequencia", modelo.Sequencia());
  json.Chave("somenteLeitura");
  json.Logico(modelo.SomenteLeitura());
  // A read-only record's object holds only tipo, sequencia, somenteLeitura and the raw linha.
  if (modelo.SomenteLeitura()) {
    texto("linha", linha);
    json.FechaObjeto();
    return;
  }
  texto("titulo", modelo.TituloPainel());
  texto("legendaIdentificador", modelo.LegendaIdentificador());
  texto("identificador", modelo.Identificador());
  if (modelo.Painel() == PainelConsulta::Movimento) {
    texto("razaoSocialEstabelecimento", modelo.RazaoSocialEstabelecimento());
    texto("pisPasep", modelo.PisPasep());
  }
  json.Chave("campos");
  json.AbreLista();
  for (const auto& campo : CamposMostrados(modelo)) {
    json.AbreObjeto();
    texto("campo", campo.opcao);
    texto("legenda", campo.legenda);
    // valor is always written, even when empty; descricao is written only when it is non-empty.
    texto("valor", campo.valor);
    if (!campo.descricao.empty()) texto("descricao", campo.descricao);
    json.FechaObjeto();
  }
  json.FechaLista();
  json.FechaObjeto();
}

// The search of the viewer's "Localiza Registro" asked by the options:
// --registro, --identificador (with --tipo) or --pis; none for every
// record.
struct Busca {
  // The search mode of the window that the chosen option selects.
  ModoBusca modo;
  // The option name whose value is the search text, also used to name the option in error
  // messages.
  std::string opcao;
  // The identifier kind, "1" or "2"; LeBusca sets "1" when --tipo is absent.
  std::string tipo;
};

// The usage error of the search options; empty when they are sound.
std::string LeBusca(const Argumentos& argumentos, std::optional<Busca>& busca) {
  // The three search options are tried in turn and a second one present is refused, so at most one
  // Busca is built.
  for (auto [opcao, modo] : {std::pair{"registro", ModoBusca::Sequencia},
                             {"identificador", ModoBusca::Identificador},
                             {"pis", ModoBusca::PISPASEP}}) {
    if (!argumentos.Tem(opcao)) continue;
    if (busca)
      return "Informe uma só busca: --registro, --identificador ou --pis."_cp;
    // tipo is taken raw here and is checked or replaced below.
    busca = Busca{modo, opcao, argumentos.Valor("tipo")};
  }
  // Without --tipo, any search gets tipo "1"; for example --pis N searches with tipo "1".
  if (!argumentos.Tem("tipo")) {
    if (busca) busca->tipo = "1";
    return {};
  }
  // --tipo without --identificador, or alongside another search, is refused, and only "1" or "2"
  // pass.
  if (!busca || busca->modo != ModoBusca::Identificador)
    return "A opção --tipo acompanha --identificador."_cp;
  if (busca->tipo != "1" && busca->tipo != "2")
    return "A opção --tipo aceita 1 (CNPJ) ou 2 (CEI)."_cp;
  return {};
}

// The indexes of the records the search finds, each from the one after
// the last found, as repeated searches of the window go; with no search,
// every record. On failure, the window's message in `falha`.
std::vector<int> Indices(const ModeloConsultaArquivo& modelo,
                         const std::optional<Busca>& busca,
                         const std::string& valor, Localizacao& falha) {
  std::vector<int> indices;
  // With no search, every index from 0 through Ultimo, inclusive, is taken.
  if (!busca) {
    for (int i = 0; i <= modelo.Ultimo(); ++i) indices.push_back(i);
    return indices;
  }
  // The masked fields of the window keep only the digits typed.
  const std::string texto = busca->modo == ModoBusca::Sequencia
                                ? valor
                                : CompletaBusca(busca->modo, busca->tipo,
                                                RemovePontuacao(Apara(valor)));
  // The first search starts at index 0 with the last argument true; each later one starts at the
  // previous find with false, so repeated searches walk forward as the window's do.
  Localizacao achada = LocalizaRegistro(modelo.Linhas(), 0, modelo.Ultimo(),
                                        busca->modo, busca->tipo, texto, true);
  // falha keeps only the first search's result; Consultar checks it for an invalid value and shows
  // its message when nothing is found.
  falha = achada;
  while (achada.achou) {
    indices.push_back(achada.indice);
    // A sequence search stops after its first find, so it yields at most one index.
    if (busca->modo == ModoBusca::Sequencia) break;
    achada = LocalizaRegistro(modelo.Linhas(), achada.indice, modelo.Ultimo(),
                              busca->modo, busca->tipo, texto, false);
  }
  return indices;
}

// The file's header and the records of `indices`, as text or as JSON;
// text without records writes nothing.
void EscreveRegistros(ModeloConsultaArquivo& modelo, const std::string& caminho,
                      const std::vector<int>& indices, bool json) {
  if (!json) {
    // As text, no records means no output at all, leaving Consultar to write the failure message
    // alone; JSON still writes the header with an empty list.
    if (indices.empty()) return;
    Escreve("Arquivo: " + Utf8ParaCp1252(caminho));
    Escreve("Tipo do Arquivo: " + modelo.TipoDoArquivo());
    Escreve("Competência: "_cp + modelo.CompetenciaCabecalho());
    Escreve("Total de Estabelecimentos: " + modelo.TotalEstabelecimentos());
    Escreve("Total de Movimentos: " + modelo.TotalMovimentos());
    for (int indice : indices) {
      // VaiPara moves the model's cursor before each write, since EscreveTexto reads the current
      // record.
      modelo.VaiPara(indice);
      EscreveTexto(modelo);
    }
    return;
  }
  EscritorJson escritor;
  escritor.AbreObjeto();
  escritor.Chave("arquivo");
  // The path is written as given, while the other values are converted from CP1252.
  escritor.Texto(caminho);
  auto texto = [&](const char* chave, const std::string& valor) {
    escritor.Chave(chave);
    escritor.Texto(Cp1252ParaUtf8(valor));
  };
  texto("tipoArquivo", modelo.TipoDoArquivo());
  texto("competencia", modelo.CompetenciaCabecalho());
  texto("totalEstabelecimentos", modelo.TotalEstabelecimentos());
  texto("totalMovimentos", modelo.TotalMovimentos());
  escritor.Chave("registros");
  escritor.AbreLista();
  for (int indice : indices) {
    modelo.VaiPara(indice);
    EscreveJson(modelo, escritor);
  }
  escritor.FechaLista();
  escritor.FechaObjeto();
  std::cout << escritor.Resultado() << '\n';
}

}  // namespace

int Consultar(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "registro" && nome != "identificador" && nome != "tipo" &&
        nome != "pis" && nome != "json")
      return UsoErrado("Opção desconhecida: --"_cp + nome + ".");
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(
        "Informe um arquivo: quvcli consultar ARQUIVO [--registro SEQ | "
        "--identificador N [--tipo 1|2] | --pis N] [--json].");
  std::optional<Busca> busca;
  if (std::string erro = LeBusca(argumentos, busca); !erro.empty())
    return UsoErrado(erro);
  // The data folder is opened only after the options pass; AbreDados throws ComandoEncerrado when
  // the folder cannot be used.
  auto dados = AbreDados(pastaDados);
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  InteracaoTerminal interacao(false, "", true);
  ModeloConsultaArquivo modelo(
      dados->referencias(), {parametros.Competencia, parametros.SalarioMinimo},
      interacao);
  const std::string& caminho = argumentos.posicionais[0];
  // A file the model cannot load ends with kSaidaUsoErrado; this function writes no message for
  // it.
  if (!modelo.CarregaConsulta(caminho)) return kSaidaUsoErrado;
  const std::string valor = busca ? argumentos.Valor(busca->opcao) : "";
  Localizacao falha;
  std::vector<int> indices = Indices(modelo, busca, valor, falha);
  // A sequence search that finds nothing is a usage error naming the value, decided before the
  // invalid check.
  if (busca && indices.empty() && busca->modo == ModoBusca::Sequencia)
    return UsoErrado("Registro não encontrado: --registro "_cp +
                     Utf8ParaCp1252(valor) + ".");
  // An invalid search value is a usage error pointing at the option that carried it.
  if (falha.invalido)
    return UsoErrado(falha.mensagem + " Confira --"_cp + busca->opcao + ".");
  EscreveRegistros(modelo, caminho, indices, argumentos.Tem("json"));
  // Any record written is success; otherwise the search's message goes to EscreveErro under --json
  // or to Escreve as text, and the status is kSaidaNegativa.
  if (!indices.empty()) return kSaidaOk;
  if (argumentos.Tem("json"))
    EscreveErro(falha.mensagem);
  else
    Escreve(falha.mensagem);
  return kSaidaNegativa;
}

}  // namespace quv::cli
