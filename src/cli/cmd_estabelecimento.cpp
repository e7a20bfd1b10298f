/*
 * Drives the establishment form model from command options. Estabelecimento validates the action
 * and the options, opens the data, and has CompetenciaLiberada release the parameters'
 * competência. It then enters, sets and leaves the identifier field before Age acts on the model's
 * resulting state. Incluir and alterar go through Preenche, which enters, sets and leaves every
 * field in kOpcoesCampo order, naming the next field as each exit's target, answers the two
 * questions, and hands over to the model's Grava. Estabelecimentos lists the competência's
 * establishments sorted by name.
 */
#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/entrada.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "cli/saida_estabelecimento.h"
#include "data/consultas.h"
#include "params/competencia.h"
#include "params/parametros_sistema.h"
#include "registers/ModeloEstabelecimento.h"

// quvcli estabelecimentos and quvcli estabelecimento: the establishment
// register run through its form model, the options typed as a user types
// the fields, in tab order.

namespace quv::cli {

namespace {

using C = CampoEstab;

// The options that set a field, in the window's tab order.
const std::pair<const char*, CampoEstab> kOpcoesCampo[] = {
    {"razao-social", C::edrazaosocial},
    {"endereco", C::edendereco},
    {"bairro", C::edbairro},
    {"cep", C::medcep},
    {"uf", C::meduf},
    {"ddd", C::medDDD},
    {"telefone", C::medtelefone},
    {"email", C::edemail},
    {"cnae", C::dbeCNAE},
    {"porte", C::rgpPorte},
    {"primeiro-dia", C::edprimeirodia},
};

// The two question options, answered sim or nao; like the field options, they are accepted only
// for incluir and alterar.
const char* const kRespostas[] = {"encerra", "primeira-declaracao"};

// Maps a model component name back to the option a user types; the identifier is matched apart
// because it is not in kOpcoesCampo.
std::string OpcaoDoCampo(const std::string& componente) {
  if (componente == NomeCampo(C::medidentificador)) return "--identificador";
  for (const auto& [opcao, campo] : kOpcoesCampo)
    if (componente == NomeCampo(campo)) return std::string("--") + opcao;
  // An unknown component is returned as it stands.
  return componente;
}

bool OpcaoDeCampo(const std::string& nome) {
  for (const auto& [opcao, campo] : kOpcoesCampo)
    if (nome == opcao) return true;
  // The question options count as field options here, so they too are refused outside incluir and
  // alterar.
  return std::find(std::begin(kRespostas), std::end(kRespostas), nome) !=
         std::end(kRespostas);
}

// The usage error of the options of an action, or "".
std::string ConfereOpcoes(const Argumentos& argumentos, bool grava) {
  for (const auto& [nome, valor] : argumentos.opcoes) {
    // --tipo, --identificador, --sim and --json are accepted for every action; field and question
    // options only when grava is set.
    bool conhecida = nome == "tipo" || nome == "identificador" ||
                     nome == "sim" || nome == "json" ||
                     (grava && OpcaoDeCampo(nome));
    if (!conhecida)
      return "Opção desconhecida ou sem uso nesta ação: --"_cp + nome + ".";
  }
  // --tipo must be "1" or "2" and --identificador must be present; the identifier's value is
  // checked later by the model.
  std::string tipo = argumentos.Valor("tipo");
  if (tipo != "1" && tipo != "2")
    return "Use --tipo 1 (CNPJ) ou --tipo 2 (CEI).";
  if (!argumentos.Tem("identificador"))
    return "Informe o estabelecimento com --identificador.";
  for (const char* resposta : kRespostas) {
    std::string valor = argumentos.Valor(resposta);
    // A question option given with any value other than sim or nao is refused; an absent one stays
    // unanswered.
    if (argumentos.Tem(resposta) && valor != "sim" && valor != "nao")
      return std::string("Use --") + resposta + " sim ou --" + resposta +
             " nao.";
  }
  return {};
}

std::string ErroDeTamanho(const std::string& opcao, std::size_t maximo) {
  return "O valor de --" + opcao +
         " tem caracteres que o campo não aceita ou passa de "_cp +
         std::to_string(maximo) + " posições."_cp;
}

// The establishment as stored in the competência, when it has a stock row.
std::optional<EstabelecimentoRelatorio> LeEstabelecimento(
    Banco& banco, int competencia, const std::string& tipo,
    const std::string& identificador) {
  // A linear scan over the competência's establishments, matching the stored kind and identifier;
  // the caller passes the identifier after PreencheEsquerda has filled it with '0' to 14
  // characters.
  for (auto& estab : qryRelEstab(banco, competencia))
    if (TextoDe(estab.cadastro["TIPOIDENTIFICADOR"]) == tipo &&
        TextoDe(estab.cadastro["IDENTIFICADOR"]) == identificador)
      return estab;
  return std::nullopt;
}

// What an action of `quvcli estabelecimento` works with.
struct Execucao {
  // Every member except the competência and the identifier is a reference into Estabelecimento's
  // frame, so an Execucao must not outlive that call.
  const Argumentos& argumentos;
  Banco& banco;
  int competencia;
  InteracaoTerminal& interacao;
  ModeloEstabelecimento& modelo;
  std::string identificador;  // 14 characters, once identified
};

int Recusado(const Aceite& aceite, Interacao& interacao) {
  // The refusal is shown through the interaction; when it names a component, the matching --option
  // is also written so the user knows which one to change.
  MostraRecusa(aceite.Recusado(), interacao);
  if (!aceite.Recusado().campo.empty())
    EscreveErro("Campo recusado: " + OpcaoDoCampo(aceite.Recusado().campo));
  return kSaidaNegativa;
}

void Mostra(const Execucao& e) {
  auto estab = LeEstabelecimento(e.banco, e.competencia, e.modelo.Tipo(),
                                 e.identificador);
  // Nothing is written when no stored row matches.
  if (!estab) return;
  if (e.argumentos.Tem("json"))
    std::cout << JsonEstabelecimento(*estab) << '\n';
  else
    Escreve(TextoEstabelecimento(*estab));
}

// Types every field in tab order (those given by an option replaced) and
// leaves it forward, then answers the two questions that were given.
// Answers the exit status when a field was refused or an option is bad.
std::optional<int> Preenche(Execucao& e) {
  // Every field is entered and left whether or not its option was given, so the model's exit
  // checks also run on fields kept from the stored record or left empty.
  for (std::size_t i = 0; i < std::size(kOpcoesCampo); ++i) {
    const auto& [opcao, campo] = kOpcoesCampo[i];
    e.modelo.Entra(campo);
    if (e.argumentos.Tem(opcao)) {
      auto texto = TextoDaOpcao(e.argumentos.Valor(opcao));
      if (!texto)
        return UsoErrado(RecusaTextoDaOpcao(std::string("--") + opcao));
      // Define failing means the text does not fit the field, and the message cites the field's
      // maximum size.
      if (!e.modelo.Define(campo, *texto))
        return UsoErrado(ErroDeTamanho(opcao, e.modelo.TamanhoMaximo(campo)));
    }
    // Each exit names the next field as its target, so leaving cep names uf; the last field leaves
    // toward componente_estab::kRgpEncerra.
    std::string destino = i + 1 < std::size(kOpcoesCampo)
                              ? NomeCampo(kOpcoesCampo[i + 1].second)
                              : componente_estab::kRgpEncerra;
    if (Aceite aceite = e.modelo.Sai(campo, destino); !aceite)
      return Recusado(aceite, e.interacao);
  }
  // The questions are answered only when their options are given, and only after every field has
  // been left.
  if (e.argumentos.Tem("encerra"))
    e.modelo.RespondeEncerra(e.argumentos.Valor("encerra") == "sim");
  if (e.argumentos.Tem("primeira-declaracao"))
    e.modelo.RespondePrimeiraDeclaracao(
        e.argumentos.Valor("primeira-declaracao") == "sim");
  // GravarHabilitado false ends the command as a usage error that lists the options expected for
  // the required data.
  if (!e.modelo.GravarHabilitado())
    return UsoErrado(
        "Faltam dados obrigatórios: --razao-social, --endereco, --cep, "_cp
        "--uf e --cnae.");
  return std::nullopt;
}

int Grava(Execucao& e) {
  // The model's Grava runs only when Preenche returned no exit status; a refusal is shown through
  // Recusado.
  if (auto saida = Preenche(e)) return *saida;
  if (Aceite aceite = e.modelo.Grava(); !aceite)
    return Recusado(aceite, e.interacao);
  // Under --json the confirmation line is skipped, so the only output is the JSON written by
  // Mostra.
  if (!e.argumentos.Tem("json")) Escreve("Estabelecimento gravado.");
  // The stored establishment is then read back from the database and shown.
  Mostra(e);
  return kSaidaOk;
}

int NaoCadastrado(const Execucao& e) {
  EscreveErro("Estabelecimento não cadastrado na competência "_cp +
              e.modelo.CompetenciaMesAno() +
              ". Use \"quvcli estabelecimento incluir\".");
  return kSaidaNegativa;
}

int Age(const std::string& acao, Execucao& e) {
  // The model's state after identification decides: Novo allows only incluir, and every other
  // action needs Consulta.
  EstadoEstab estado = e.modelo.Estado();
  if (acao == "incluir") {
    if (estado != EstadoEstab::Novo) {
      EscreveErro(
          "Estabelecimento já cadastrado. Use \"quvcli "_cp
          "estabelecimento alterar\".");
      return kSaidaNegativa;
    }
    return Grava(e);
  }
  if (estado != EstadoEstab::Consulta) return NaoCadastrado(e);
  if (acao == "alterar") {
    // Altera is called before Grava enters and sets the fields.
    e.modelo.Altera();
    return Grava(e);
  }
  if (acao == "excluir") {
    // When Exclui answers false, the result is kSaidaNegativa and nothing more is written here.
    if (!e.modelo.Exclui()) return kSaidaNegativa;
    Escreve("Estabelecimento excluído."_cp);
    return kSaidaOk;
  }
  // The remaining action, mostrar, only shows the stored record.
  Mostra(e);
  return kSaidaOk;
}

// The competência in force, released by the month guard; nullopt after
// telling why not.
std::optional<int> CompetenciaLiberada(Banco& banco, Interacao& interacao) {
  ParametrosSistema parametros = CarregaParametros(banco);
  // The competência must be six characters long; any other length counts as none in force.
  if (parametros.Competencia.size() != 6) {
    EscreveErro(
        "Não há competência em vigor. Informe-a com \"quvcli parametros "_cp
        "--competencia MM/AAAA\".");
    return std::nullopt;
  }
  // The month guard for TipoCadastro::Movimento must release the competência; when it does not,
  // the caller ends with kSaidaNegativa.
  if (!LiberaCompetencia(banco, parametros, parametros.Competencia,
                         TipoCadastro::Movimento, interacao))
    return std::nullopt;
  return std::stoi(parametros.Competencia);
}

}  // namespace

int Estabelecimentos(const Argumentos& argumentos,
                     const PastaDoComando& pastaDados) {
  if (!argumentos.posicionais.empty())
    return UsoErrado("O comando estabelecimentos não recebe argumentos.");
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "json")
      return UsoErrado("Opção desconhecida: --"_cp + nome + ".");
  auto dados = AbreDados(pastaDados);
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  if (parametros.Competencia.size() != 6) {
    EscreveErro("Não há competência em vigor."_cp);
    return kSaidaNegativa;
  }
  auto lista = qryRelEstab(dados->banco(), std::stoi(parametros.Competencia));
  // The rows are sorted by the RAZAOSOCIAL text as stored, comparing character by character; at
  // throws when a row lacks that column.
  std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
    return TextoDe(a.cadastro.at("RAZAOSOCIAL")) <
           TextoDe(b.cadastro.at("RAZAOSOCIAL"));
  });
  // The competência is shown as MesBarraAno formats it.
  std::string mesAno = MesBarraAno(parametros.Competencia);
  if (argumentos.Tem("json"))
    std::cout << JsonEstabelecimentos(mesAno, lista) << '\n';
  else
    Escreve(TextoEstabelecimentos(mesAno, lista));
  return kSaidaOk;
}

int Estabelecimento(const Argumentos& argumentos,
                    const PastaDoComando& pastaDados) {
  const std::string acao =
      argumentos.posicionais.size() == 1 ? argumentos.posicionais[0] : "";
  // incluir and alterar write the record and accept the field options; mostrar and excluir do not.
  bool grava = acao == "incluir" || acao == "alterar";
  if (!grava && acao != "mostrar" && acao != "excluir")
    return UsoErrado(
        "Use quvcli estabelecimento mostrar|incluir|alterar|excluir.");
  if (std::string erro = ConfereOpcoes(argumentos, grava); !erro.empty())
    return UsoErrado(erro);
  auto dados = AbreDados(pastaDados);
  // Whether --sim and --json were given goes to the interaction, with --sim named as the option to
  // cite.
  InteracaoTerminal interacao(argumentos.Tem("sim"), "--sim",
                              argumentos.Tem("json"));
  auto competencia = CompetenciaLiberada(dados->banco(), interacao);
  if (!competencia) return kSaidaNegativa;
  ModeloEstabelecimento modelo(dados->banco(), dados->referencias(), interacao,
                               *competencia);
  // The kind is chosen first; then the identifier is entered, set and left toward the razão social
  // field, as the window's tab order goes.
  modelo.EscolheTipo(argumentos.Valor("tipo"));
  modelo.Entra(C::medidentificador);
  auto identificador = TextoDaOpcao(argumentos.Valor("identificador"));
  // A value that TextoDaOpcao refuses is reported with the same size message as one that Define
  // refuses.
  if (!identificador || !modelo.Define(C::medidentificador, *identificador))
    return UsoErrado(ErroDeTamanho("identificador",
                                   modelo.TamanhoMaximo(C::medidentificador)));
  // Age reads the model's state only after this exit has been accepted; a refusal ends the command
  // here.
  if (Aceite aceite =
          modelo.Sai(C::medidentificador, NomeCampo(C::edrazaosocial));
      !aceite)
    return Recusado(aceite, interacao);
  // The identifier kept for LeEstabelecimento is the model's text filled with '0' to 14 characters
  // by PreencheEsquerda.
  Execucao execucao{
      argumentos,
      dados->banco(),
      *competencia,
      interacao,
      modelo,
      PreencheEsquerda(modelo.Texto(C::medidentificador), '0', 14)};
  return Age(acao, execucao);
}

}  // namespace quv::cli
