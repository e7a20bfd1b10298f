/*
 * Implements the parametros command. With no option other than --sim, it prints the declarant's
 * stored parameters. Any other option fills a ModeloParametros, asks it to save, and prints the
 * stored values again. Every option name is checked before the data folder is opened. Preenche
 * then applies --tipo before any field, and walks kOpcoesCampo to set fields and to list blank
 * ones. The same table lets OpcaoDoCampo turn the field named in a save refusal back into its
 * command-line option.
 */
#include <optional>
#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/entrada.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"
#include "data/declarante.h"
#include "params/ModeloParametros.h"
#include "params/configuracao.h"
#include "rules/mascaras.h"
#include "rules/salario.h"

namespace quv::cli {

namespace {

using C = CampoParametros;

// The options that set a field, in the window's tab order.
const std::pair<const char*, CampoParametros> kOpcoesCampo[] = {
    {"competencia", C::medcompetencia},
    {"salario", C::edsalariominimo},
    {"identificador", C::medidentificador},
    {"razao-social", C::edrazaosocial},
    {"endereco", C::edendereco},
    {"cep", C::medcep},
    {"uf", C::meduf},
    {"ddd", C::medDDD},
    {"telefone", C::medtelefone},
    {"ramal", C::medramal},
    {"cpf", C::medCPF},
    {"contato", C::edcontato},
    {"email", C::edemail},
};

// Searches the table for the field whose NomeCampo equals the component name, so
// NomeCampo(C::medcep) gives "--cep". A name not in the table is returned unchanged.
std::string OpcaoDoCampo(const std::string& componente) {
  for (const auto& [opcao, campo] : kOpcoesCampo)
    if (componente == NomeCampo(campo)) return std::string("--") + opcao;
  return componente;
}

// "Rótulo:" and the value in a column; a blank value leaves the label alone.
std::string Linha(const std::string& rotulo, const std::string& valor) {
  if (Vazio(valor)) return rotulo + ":";
  // The label and colon are padded with spaces to 23 characters so the values line up; "UF:" gets
  // 20 spaces before the value.
  return PreencheDireita(rotulo + ":", ' ', 23) + valor;
}

void MostraParametros(Banco& banco) {
  Declarante d = LeDeclarante(banco);
  // Only "2" counts as CEI; any other tpIdent, blank included, is formatted as CNPJ.
  bool cei = d.tpIdent == "2";
  std::string identificador =
      cei ? FormataCEI(d.identificador.size() > 2 ? d.identificador.substr(2)
                                                  : "")
          : FormataCNPJ(d.identificador);
  // A blank identifier prints the label alone, whatever the formatter made of it.
  if (Vazio(d.identificador)) identificador.clear();
  // Only non-blank values reach the formatter, so a blank CEP, phone or CPF shows just its label.
  auto formatado = [](const std::string& valor, auto formata) {
    return Vazio(valor) ? std::string() : formata(valor);
  };
  Escreve(Linha("Competência em vigor"_cp, MesBarraAno(d.competencia)));
  Escreve(Linha("Salário mínimo"_cp,
                Vazio(d.salario) ? "" : "R$ " + ExibeSalario(d.salario)));
  Escreve(Linha("Tipo de identificador",
                Vazio(d.tpIdent) ? "" : (cei ? "CEI" : "CNPJ")));
  Escreve(Linha("Identificador", identificador));
  Escreve(Linha("Razão social"_cp, Apara(d.razaoSoc)));
  Escreve(Linha("Endereço"_cp, Apara(d.endereco)));
  Escreve(Linha("CEP", formatado(d.cep, FormataCEP)));
  Escreve(Linha("UF", Apara(d.uf)));
  Escreve(Linha("DDD", Apara(d.ddd)));
  Escreve(Linha("Telefone", formatado(d.telefone, FormataTelefone)));
  Escreve(Linha("Ramal", Apara(d.ramal)));
  Escreve(Linha("CPF do contato", formatado(d.cpfResponsavel, FormataCPF)));
  Escreve(Linha("Contato", Apara(d.contato)));
  Escreve(Linha("E-mail", Apara(d.email)));
}

// Fills the model from the options; answers the usage error, or "".
std::string Preenche(const Argumentos& argumentos, ModeloParametros& modelo) {
  // --tipo accepts only "1" or "2" and is applied before any field value is set.
  if (argumentos.Tem("tipo")) {
    std::string tipo = argumentos.Valor("tipo");
    if (tipo != "1" && tipo != "2")
      return "Use --tipo 1 (CNPJ) ou --tipo 2 (CEI).";
    modelo.EscolheTipo(tipo);
  }
  for (const auto& [opcao, campo] : kOpcoesCampo) {
    if (!argumentos.Tem(opcao)) continue;
    // When TextoDaOpcao refuses the raw value, the refusal message names the option.
    std::optional<std::string> texto = TextoDaOpcao(argumentos.Valor(opcao));
    if (!texto) return RecusaTextoDaOpcao(std::string("--") + opcao);
    if (!modelo.Define(campo, *texto))
      return "O valor de --" + std::string(opcao) +
             " tem caracteres que o campo não aceita ou passa de "_cp +
             std::to_string(modelo.TamanhoMaximo(campo)) + " posições."_cp;
  }
  // Lists every blank table field except ramal, CPF and e-mail. With only endereco and cep blank
  // this gives " --endereco, --cep".
  std::string faltam;
  for (const auto& [opcao, campo] : kOpcoesCampo)
    if (Vazio(modelo.Texto(campo)) && campo != C::medramal &&
        campo != C::medCPF && campo != C::edemail)
      faltam += (faltam.empty() ? " --" : ", --") + std::string(opcao);
  // The model alone decides whether saving is allowed. The list only feeds the message, so it can
  // be empty when the model still refuses.
  if (!modelo.GravarHabilitado())
    return "Faltam dados obrigatórios:"_cp + faltam + ".";
  return {};
}

// "sim" and "tipo" are valid but are not in the field table.
bool OpcaoConhecida(const std::string& nome) {
  if (nome == "tipo" || nome == "sim") return true;
  for (const auto& [opcao, campo] : kOpcoesCampo)
    if (nome == opcao) return true;
  return false;
}

}  // namespace

int Parametros(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  if (!argumentos.posicionais.empty())
    return UsoErrado(
        "O comando parametros não recebe argumentos, só "_cp
        "opções."_cp);
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (!OpcaoConhecida(nome))
      return UsoErrado("Opção desconhecida: --"_cp + nome + ".");
  auto dados = AbreDados(pastaDados);
  bool altera = false;
  // Any option other than --sim means a change; --sim alone, or no option, only shows the values.
  for (const auto& [nome, valor] : argumentos.opcoes) altera |= nome != "sim";
  if (!altera) {
    MostraParametros(dados->banco());
    return kSaidaOk;
  }
  Configuracao configuracao = CarregaConfiguracao();
  // Configuration warnings are written as errors but do not stop the command.
  for (const auto& aviso : configuracao.avisos) EscreveErro(aviso);
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  // The terminal interaction is told whether --sim was given and which option name to quote.
  InteracaoTerminal interacao(argumentos.Tem("sim"), "--sim");
  ModeloParametros modelo(dados->banco(), dados->referencias(), configuracao,
                          parametros, interacao);
  if (std::string erro = Preenche(argumentos, modelo); !erro.empty())
    return UsoErrado(erro);
  // On refusal the reason is shown. When it names a field, the option that sets that field is
  // named too.
  if (Aceite aceite = modelo.Grava(); !aceite) {
    MostraRecusa(aceite.Recusado(), interacao);
    if (!aceite.Recusado().campo.empty())
      EscreveErro("Campo recusado: " + OpcaoDoCampo(aceite.Recusado().campo));
    return kSaidaNegativa;
  }
  Escreve("Parâmetros gravados."_cp);
  MostraParametros(dados->banco());
  return kSaidaOk;
}

}  // namespace quv::cli
