/*
 * Runs the movimento and acerto commands. Import and export are passed on to ImportaOuExporta;
 * listar, incluir, alterar and excluir work through the ModeloMesDet form model for one
 * establishment, after the month guard. kOpcoesCampo ties each option to a form field and to how
 * its value is converted. Preenche fills the model in that order, the dismissal day is checked on
 * its own, and then Grava records the row. Every action that succeeds ends by printing the
 * establishment's rows as text or JSON.
 */
#include <iostream>
#include <utility>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/cmd_importacao.h"
#include "cli/comandos.h"
#include "cli/entrada.h"
#include "cli/interacao_terminal.h"
#include "cli/json.h"
#include "cli/opcoes_cadastro.h"
#include "cli/saida.h"
#include "params/competencia.h"
#include "registers/ModeloMesDet.h"
#include "rules/mascaras.h"

// quvcli movimento and quvcli acerto: the movement and correction
// registers through their form model, after the same month guard.

namespace quv::cli {

namespace {

using C = CampoMov;

// How an option's value becomes the field's text.
enum class Conversao { Texto, SimNao, Atualizacao };

struct OpcaoCampo {
  const char* opcao;
  CampoMov campo;
  Conversao conversao;
};

// The options that set a field, in the window's tab order.
const OpcaoCampo kOpcoesCampo[] = {
    {"pis", C::medPISPASEP, Conversao::Texto},
    {"cpf", C::medCPF, Conversao::Texto},
    {"nome", C::edNome, Conversao::Texto},
    {"cep", C::medCEP, Conversao::Texto},
    {"atualizacao", C::rgAtualizacao, Conversao::Atualizacao},
    {"competencia-acerto", C::medCompetencia, Conversao::Texto},
    {"tipo-movimento", C::medTipoMov, Conversao::Texto},
    {"dia-desligamento", C::medDiaDesl, Conversao::Texto},
    {"sexo", C::rgSexo, Conversao::Texto},
    {"nascimento", C::medNascimento, Conversao::Texto},
    {"cbo", C::medCBO, Conversao::Texto},
    {"instrucao", C::medInstrucao, Conversao::Texto},
    {"salario", C::edSalario, Conversao::Texto},
    {"horas", C::medHoras, Conversao::Texto},
    {"admissao", C::medAdmissao, Conversao::Texto},
    {"ctps", C::medCTPS, Conversao::Texto},
    {"serie-ctps", C::medSerieCTPS, Conversao::Texto},
    {"uf-ctps", C::medUFCTPS, Conversao::Texto},
    {"raca-cor", C::medRacaCor, Conversao::Texto},
    {"deficiencia", C::rgDeficiencia, Conversao::SimNao},
    {"tipo-deficiencia", C::medTipoDeficiencia, Conversao::Texto},
    {"aprendiz", C::rgAprendiz, Conversao::SimNao},
};

bool SoDoAcerto(CampoMov campo) {
  // These two fields are accepted only by the acerto command and are skipped as missing when the
  // competência is not typed.
  return campo == C::rgAtualizacao || campo == C::medCompetencia;
}

// Maps a field name in a refusal back to the option that sets it. The establishment identifier
// maps to --estabelecimento, and any other name is returned unchanged.
std::string OpcaoDoCampo(const std::string& componente) {
  for (const auto& opcao : kOpcoesCampo)
    if (componente == NomeCampo(opcao.campo))
      return std::string("--") + opcao.opcao;
  if (componente == mesdet::kMedIdentificador) return "--estabelecimento";
  return componente;
}

bool OpcaoConhecida(const std::string& nome, TipoCadastro tipo) {
  if (nome == "estabelecimento" || nome == "numreg" || nome == "sim" ||
      nome == "json")
    return true;
  for (const auto& opcao : kOpcoesCampo)
    if (nome == opcao.opcao)
      return tipo == TipoCadastro::Acerto || !SoDoAcerto(opcao.campo);
  return false;
}

// The option's value as the field holds it, or nullopt when the value is
// not one the option takes.
std::optional<std::string> TextoDoCampo(const OpcaoCampo& opcao,
                                        const std::string& valor) {
  // Yes/no options store "1" for sim and "2" for nao, and atualizacao stores "1" for exclusao and
  // "2" for inclusao. Any other word gives nullopt, which Preenche reports as a refused value.
  switch (opcao.conversao) {
    case Conversao::Texto:
      return TextoDaOpcao(valor);
    case Conversao::SimNao:
      if (valor == "sim") return std::string("1");
      if (valor == "nao") return std::string("2");
      return std::nullopt;
    case Conversao::Atualizacao:
      if (valor == "exclusao") return std::string("1");
      if (valor == "inclusao") return std::string("2");
      return std::nullopt;
  }
  return std::nullopt;
}

// Fills the model from the options; answers the usage error, or "".
std::string Preenche(const Argumentos& argumentos, ModeloMesDet& modelo) {
  for (const auto& opcao : kOpcoesCampo) {
    if (!argumentos.Tem(opcao.opcao)) continue;
    auto texto = TextoDoCampo(opcao, argumentos.Valor(opcao.opcao));
    // The text must convert and also be accepted by the model's Define; either failure names the
    // option.
    if (!texto || !modelo.Define(opcao.campo, *texto))
      return "O valor de --" + std::string(opcao.opcao) +
             " não é aceito pelo campo (caracteres ou tamanho)."_cp;
  }
  // When the model allows saving, the options were enough, so no error is returned.
  if (modelo.GravarHabilitado()) return {};
  std::string faltam;
  for (const auto& opcao : kOpcoesCampo) {
    const C campo = opcao.campo;
    // CPF and CEP are never listed as missing, and the acerto-only fields are listed only when the
    // competência is typed.
    if (campo == C::medCPF || campo == C::medCEP ||
        (SoDoAcerto(campo) && !modelo.Regras().competenciaDigitada))
      continue;
    // The dismissal day is counted as missing only while its field is enabled, and the disability
    // type only when deficiência holds "1" (sim).
    bool falta = Vazio(modelo.Texto(campo)) &&
                 (campo != C::medDiaDesl || modelo.CampoHabilitado(campo)) &&
                 (campo != C::medTipoDeficiencia ||
                  modelo.Texto(C::rgDeficiencia) == "1");
    if (falta)
      faltam += (faltam.empty() ? " --" : ", --") + std::string(opcao.opcao);
  }
  // Saving is blocked though no listed field is empty, so a generic message is given.
  if (faltam.empty()) return "Os dados informados não permitem gravar."_cp;
  return "Faltam dados obrigatórios:"_cp + faltam + ".";
}

// "1:11222333000181" or "2:123456789012" into the type and the digits.
bool LeEstabelecimento(const std::string& texto, std::string& tipo,
                       std::string& identificador) {
  // The colon must sit at index 1. An absent option gives empty text, no colon, and therefore
  // false, so --estabelecimento is required for every action.
  auto doisPontos = texto.find(':');
  if (doisPontos != 1) return false;
  tipo = texto.substr(0, 1);
  identificador = texto.substr(2);
  return tipo == "1" || tipo == "2";
}

std::string DataBarras(const std::string& ddmmaaaa) {
  // "01022020" becomes "01/02/2020"; text of any other length is only trimmed.
  if (ddmmaaaa.size() != 8) return Apara(ddmmaaaa);
  return ddmmaaaa.substr(0, 2) + "/" + ddmmaaaa.substr(2, 2) + "/" +
         ddmmaaaa.substr(4);
}

void Campo(EscritorJson& json, const char* chave, const std::string& cp1252) {
  json.Chave(chave);
  json.Texto(Cp1252ParaUtf8(Apara(cp1252)));
}

void Numero(EscritorJson& json, const char* chave, long long numero) {
  json.Chave(chave);
  json.Numero(numero);
}

std::string Json(const ModeloMesDet& modelo) {
  EscritorJson json;
  json.AbreObjeto();
  json.Chave("estabelecimento");
  json.AbreObjeto();
  Campo(json, "tipo", modelo.Mestre().Tipo());
  Campo(json, "identificador", modelo.Mestre().Identificador());
  if (const auto& estab = modelo.Mestre().Estabelecimento()) {
    Campo(json, "razao_social", estab->razaoSocial);
    // Stock counts are written only when the model's rules control stock, matching the text
    // output.
    if (modelo.Regras().controlaEstoque) {
      Numero(json, "primeiro_dia", estab->estoqueInicial);
      Numero(json, "admissoes", estab->totalAdm);
      Numero(json, "desligamentos", estab->totalDesl);
      Numero(json, "ultimo_dia", estab->estoqueFinal);
    }
    Campo(json, "alteracao", estab->alteracao);
  }
  json.FechaObjeto();
  // The list key follows whether the competência is typed, which is how this code tells acertos
  // from movimentos.
  json.Chave(modelo.Regras().competenciaDigitada ? "acertos" : "movimentos");
  json.AbreLista();
  for (const auto& linha : modelo.Mestre().Lista()) {
    json.AbreObjeto();
    Numero(json, "numreg", linha.numReg);
    Campo(json, "competencia", linha.CompetenciaMesAno());
    Campo(json, "pis", linha[C::medPISPASEP]);
    Campo(json, "nome", linha[C::edNome]);
    Campo(json, "tipo_movimento", linha[C::medTipoMov]);
    Campo(json, "descricao", linha.descricao);
    Campo(json, "cbo", linha[C::medCBO]);
    Campo(json, "admissao", DataBarras(linha[C::medAdmissao]));
    Campo(json, "dia_desligamento", linha[C::medDiaDesl]);
    Campo(json, "salario", linha[C::edSalario]);
    if (modelo.Regras().competenciaDigitada)
      Campo(json, "atualizacao",
            linha[C::rgAtualizacao] == "1" ? "exclusao" : "inclusao");
    json.FechaObjeto();
  }
  json.FechaLista();
  json.FechaObjeto();
  return json.Resultado();
}

void MostraTexto(const ModeloMesDet& modelo) {
  const auto& estab = modelo.Mestre().Estabelecimento();
  // The identifier is left-padded with zeros to 14 characters before it is formatted.
  Escreve(IdentificacaoEstabelecimento(
              modelo.Mestre().Tipo(),
              PreencheEsquerda(modelo.Mestre().Identificador(), '0', 14)) +
          (estab ? " => " + Apara(estab->razaoSocial) : ""));
  if (estab && modelo.Regras().controlaEstoque)
    Escreve("Primeiro dia: "_cp + std::to_string(estab->estoqueInicial) +
            "  Admissões: "_cp + std::to_string(estab->totalAdm) +
            "  Desligamentos: " + std::to_string(estab->totalDesl) +
            "  Último dia: "_cp + std::to_string(estab->estoqueFinal));
  if (modelo.Mestre().Lista().empty()) {
    Escreve(modelo.Regras().competenciaDigitada
                ? "Nenhum acerto declarado nesta competência."_cp
                : "Nenhuma movimentação nesta competência."_cp);
    return;
  }
  for (const auto& linha : modelo.Mestre().Lista()) {
    std::string dia = linha[C::medDiaDesl];
    // Fixed widths, with numreg padded to 6, name to 30 and description to 24, line the rows up in
    // columns; the day is added only when filled.
    Escreve(PreencheDireita(std::to_string(linha.numReg), ' ', 6) + " " +
            linha.CompetenciaMesAno() + "  " +
            FormataPIS(linha[C::medPISPASEP]) + "  " +
            PreencheDireita(Apara(linha[C::edNome]), ' ', 30) + " " +
            linha[C::medTipoMov] + " " +
            PreencheDireita(Apara(linha.descricao), ' ', 24) + " " +
            linha[C::medCBO] + "  " + DataBarras(linha[C::medAdmissao]) +
            (Vazio(dia) ? "" : "  dia " + dia));
  }
}

void Mostra(const ModeloMesDet& modelo, bool json) {
  if (json)
    std::cout << Json(modelo) << '\n';
  else
    MostraTexto(modelo);
}

// Puts the row of --numreg current; answers the usage error, or "".
std::string SelecionaNumReg(const Argumentos& argumentos,
                            ModeloMesDet& modelo) {
  // NumeroOuMenosUm yields -1 for an absent or non-numeric value, so both cases and zero or
  // negative numbers get the same message.
  long long numReg = NumeroOuMenosUm(argumentos.Valor("numreg"));
  if (!argumentos.Tem("numreg") || numReg <= 0)
    return "Informe a linha com --numreg N (veja \"listar\")."_cp;
  const auto& lista = modelo.Mestre().Lista();
  // Rows are searched in the model's list, and selection is by position in that list, not by
  // numReg.
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (lista[i].numReg == numReg) {
      modelo.Seleciona(i);
      return {};
    }
  return "Não há linha com --numreg "_cp + std::to_string(numReg) +
         " neste estabelecimento e competência."_cp;
}

int Recusado(const Aceite& aceite, InteracaoTerminal& interacao) {
  MostraRecusa(aceite.Recusado(), interacao);
  // After the model's own message, the refused field is named by its command-line option when it
  // has one.
  if (!aceite.Recusado().campo.empty())
    EscreveErro("Campo recusado: " + OpcaoDoCampo(aceite.Recusado().campo));
  return kSaidaNegativa;
}

// A dismissal day given is checked by its field's rule first, as the window
// does when the user leaves the field, so its numbered messages (105, 106,
// 145) come before the save's own text.
Aceite ConfereDiaAoSair(const Argumentos& argumentos, ModeloMesDet& modelo) {
  // Without the option, or with the field disabled, a default-constructed Aceite is returned.
  if (!argumentos.Tem("dia-desligamento") ||
      !modelo.CampoHabilitado(C::medDiaDesl))
    return {};
  return modelo.Critica(C::medDiaDesl);
}

int ExecutaCadastro(TipoCadastro tipo, const Argumentos& argumentos,
                    const PastaDoComando& pastaDados) {
  const char* comando = tipo == TipoCadastro::Acerto ? "acerto" : "movimento";
  // Import and export are dispatched before the action and option checks below, because
  // ImportaOuExporta applies its own option list.
  if (!argumentos.posicionais.empty() &&
      (argumentos.posicionais[0] == "importar" ||
       argumentos.posicionais[0] == "exportar"))
    return ImportaOuExporta(tipo, argumentos, pastaDados);
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(std::string("Use quvcli ") + comando +
                     " listar|incluir|alterar|excluir|importar|exportar.");
  const std::string acao = argumentos.posicionais[0];
  if (acao != "listar" && acao != "incluir" && acao != "alterar" &&
      acao != "excluir")
    return UsoErrado("Ação desconhecida: "_cp + acao + ".");
  // The first unknown option, or acerto-only option under movimento, stops the command before the
  // data folder is opened.
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (!OpcaoConhecida(nome, tipo))
      return UsoErrado("Opção desconhecida: --"_cp + nome + ".");
  std::string tipoEstab, identificador;
  if (!LeEstabelecimento(argumentos.Valor("estabelecimento"), tipoEstab,
                         identificador))
    return UsoErrado(
        "Informe o estabelecimento com --estabelecimento 1:CNPJ ou 2:CEI.");

  auto dados = AbreDados(pastaDados);
  const bool json = argumentos.Tem("json");
  InteracaoTerminal interacao(argumentos.Tem("sim"), "--sim", json);
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  if (!LiberaCompetencia(dados->banco(), parametros, parametros.Competencia,
                         tipo, interacao))
    return kSaidaNegativa;
  // The command stops when the current competência has no establishments, reporting this through
  // the interaction.
  if (EstabelecimentosDaCompetencia(
          dados->banco(),
          static_cast<int>(NumeroOuMenosUm(parametros.Competencia)))
          .empty()) {
    interacao.Mensagem(TipoMensagem::Erro,
                       "Não existe nenhum Estabelecimento Cadastrado."_cp);
    return kSaidaNegativa;
  }
  ModeloMesDet modelo(tipo, dados->banco(), dados->referencias(),
                      {parametros.Competencia, parametros.CompetenciaMesAno,
                       parametros.SalarioMinimo, parametros.DataSistema},
                      interacao);
  // The type must be chosen before the identifier is defined, and Identifica then loads that
  // establishment's rows for the listing and selection below.
  modelo.EscolheTipo(tipoEstab);
  if (!modelo.DefineIdentificador(identificador))
    return UsoErrado(
        "O identificador de --estabelecimento tem caracteres "
        "ou dígitos demais."_cp);
  if (Aceite aceite = modelo.Identifica(); !aceite)
    return Recusado(aceite, interacao);

  if (acao == "listar") {
    Mostra(modelo, json);
    return kSaidaOk;
  }
  // incluir starts a new row. alterar and excluir first select the row given by --numreg.
  if (acao == "incluir") {
    modelo.Incluir();
  } else {
    if (std::string erro = SelecionaNumReg(argumentos, modelo); !erro.empty())
      return UsoErrado(erro);
    if (acao == "excluir") {
      // excluir returns here, so field options given with it are never applied.
      if (!modelo.Excluir()) return kSaidaNegativa;
      if (!json) Escreve("Linha excluída."_cp);
      Mostra(modelo, json);
      return kSaidaOk;
    }
    modelo.Alterar();
  }
  if (std::string erro = Preenche(argumentos, modelo); !erro.empty())
    return UsoErrado(erro);
  // The dismissal day is checked first; Grava runs only if that check passes, so the field's own
  // messages come before the save's.
  Aceite aceite = ConfereDiaAoSair(argumentos, modelo);
  if (aceite) aceite = modelo.Grava();
  if (!aceite) return Recusado(aceite, interacao);
  // Cancelar is called only after an incluir that was recorded, before the rows are shown.
  if (acao == "incluir") modelo.Cancelar();
  if (!json)
    Escreve(tipo == TipoCadastro::Acerto ? "Acerto gravado."
                                         : "Movimentação gravada."_cp);
  Mostra(modelo, json);
  return kSaidaOk;
}

}  // namespace

bool OpcaoDeCadastroTemValor(const std::string& nome) {
  // Import and export options go through the same parsing, so their value-taking options are
  // accepted here too.
  if (nome == "estabelecimento" || nome == "numreg" ||
      OpcaoDePlanilhaTemValor(nome))
    return true;
  for (const auto& opcao : kOpcoesCampo)
    if (nome == opcao.opcao) return true;
  return false;
}

int Movimento(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  return ExecutaCadastro(TipoCadastro::Movimento, argumentos, pastaDados);
}

int Acerto(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  return ExecutaCadastro(TipoCadastro::Acerto, argumentos, pastaDados);
}

}  // namespace quv::cli
