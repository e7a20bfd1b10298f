#include <iostream>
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
#include "declaration/consulta_arquivo.h"
#include "declaration/localiza_registro.h"
#include "params/parametros_sistema.h"

// quvcli consultar: the records of a declaration file decoded as the file
// viewer's panels show them.

namespace quv::cli {

namespace {

// One shown field: its quvcli name, caption, value and description.
struct CampoMostrado {
  std::string opcao;
  std::string legenda;
  std::string valor;
  std::string descricao;
};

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
  const std::string& linha =
      modelo.Linhas()[static_cast<std::size_t>(modelo.Atual())];
  if (modelo.SomenteLeitura()) {
    Escreve("Registro " + std::string(1, modelo.Registro()) +
            " (somente leitura): " + linha);
    return;
  }
  Escreve(modelo.TituloPainel() + " - Sequência "_cp + modelo.Sequencia());
  Escreve("  " + modelo.LegendaIdentificador() + " " + modelo.Identificador());
  if (modelo.Painel() == PainelConsulta::Movimento) {
    Escreve("  Estabelecimento: " + modelo.RazaoSocialEstabelecimento());
    Escreve("  PIS/PASEP: " + modelo.PisPasep());
  }
  for (const auto& campo : CamposMostrados(modelo)) {
    std::string texto = "  " + campo.legenda;
    if (!campo.valor.empty()) texto += " " + campo.valor;
    if (!campo.descricao.empty()) texto += " - " + campo.descricao;
    Escreve(texto);
  }
}

void EscreveJson(const ModeloConsultaArquivo& modelo, EscritorJson& json) {
  const std::string& linha =
      modelo.Linhas()[static_cast<std::size_t>(modelo.Atual())];
  auto texto = [&](const char* chave, const std::string& valor) {
    json.Chave(chave);
    json.Texto(Cp1252ParaUtf8(valor));
  };
  json.AbreObjeto();
  texto("tipo", std::string(1, modelo.Registro()));
  texto("sequencia", modelo.Sequencia());
  json.Chave("somenteLeitura");
  json.Logico(modelo.SomenteLeitura());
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
    texto("valor", campo.valor);
    if (!campo.descricao.empty()) texto("descricao", campo.descricao);
    json.FechaObjeto();
  }
  json.FechaLista();
  json.FechaObjeto();
}

// The indexes to show: every record, or the one of the sequence asked.
bool Indices(const ModeloConsultaArquivo& modelo, const Argumentos& argumentos,
             std::vector<int>& indices) {
  if (!argumentos.Tem("registro")) {
    for (int i = 0; i <= modelo.Ultimo(); ++i) indices.push_back(i);
    return true;
  }
  std::string sequencia = argumentos.Valor("registro");
  if (Vazio(sequencia) || !SoDigitos(Apara(sequencia))) return false;
  Localizacao achada =
      LocalizaRegistro(modelo.Linhas(), 0, modelo.Ultimo(),
                       ModoBusca::Sequencia, "", sequencia, true);
  if (!achada.achou) return false;
  indices.push_back(achada.indice);
  return true;
}

}  // namespace

int Consultar(const Argumentos& argumentos, const std::string& pastaDados) {
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "registro" && nome != "json")
      return UsoErrado("Opção desconhecida: --"_cp + nome + ".");
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(
        "Informe um arquivo: quvcli consultar ARQUIVO [--registro SEQ] "
        "[--json].");
  auto dados = AbreDados(pastaDados);
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  InteracaoTerminal interacao(false, "", true);
  ModeloConsultaArquivo modelo(
      dados->referencias(), {parametros.Competencia, parametros.SalarioMinimo},
      interacao);
  const std::string& caminho = argumentos.posicionais[0];
  if (!modelo.CarregaConsulta(caminho)) return kSaidaUsoErrado;
  std::vector<int> indices;
  if (!Indices(modelo, argumentos, indices))
    return UsoErrado("Registro não encontrado: --registro "_cp +
                     Utf8ParaCp1252(argumentos.Valor("registro")) + ".");
  const bool json = argumentos.Tem("json");
  EscritorJson escritor;
  if (json) {
    escritor.AbreObjeto();
    escritor.Chave("arquivo");
    escritor.Texto(caminho);
    escritor.Chave("tipoArquivo");
    escritor.Texto(modelo.TipoDoArquivo());
    escritor.Chave("competencia");
    escritor.Texto(modelo.CompetenciaCabecalho());
    escritor.Chave("totalEstabelecimentos");
    escritor.Texto(modelo.TotalEstabelecimentos());
    escritor.Chave("totalMovimentos");
    escritor.Texto(modelo.TotalMovimentos());
    escritor.Chave("registros");
    escritor.AbreLista();
  } else {
    Escreve("Arquivo: " + Utf8ParaCp1252(caminho));
    Escreve("Tipo do Arquivo: " + modelo.TipoDoArquivo());
    Escreve("Competência: "_cp + modelo.CompetenciaCabecalho());
    Escreve("Total de Estabelecimentos: " + modelo.TotalEstabelecimentos());
    Escreve("Total de Movimentos: " + modelo.TotalMovimentos());
  }
  for (int indice : indices) {
    modelo.VaiPara(indice);
    if (json)
      EscreveJson(modelo, escritor);
    else
      EscreveTexto(modelo);
  }
  if (json) {
    escritor.FechaLista();
    escritor.FechaObjeto();
    std::cout << escritor.Resultado() << '\n';
  }
  return kSaidaOk;
}

}  // namespace quv::cli
