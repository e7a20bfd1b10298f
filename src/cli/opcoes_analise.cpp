/*
 * Reads the analysis options of quvcli into the answers the analyser's dialogs use, and words the
 * messages given when those answers stop it. kSinais and kComValor list the flags and the valued
 * options; kResponsavel describes each contact-confirmation option once, and that table drives
 * value checking, the hint in a refused-contact message and the help text. LeRespostasAnalise sets
 * the flags, then hands each option to LeValor and returns the first error. TextoParada turns a
 * Parada into a sentence naming the option that would have answered otherwise.
 */
#include "cli/opcoes_analise.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/entrada.h"
#include "declaration/analise/confirma_contato.h"

namespace quv::cli {

namespace {

namespace fs = std::filesystem;

// Options that take no value; OpcaoDeAnalise checks these before the valued ones.
const char* const kSinais[] = {"aceitar-avisos", "converter",
                               "confirmar-correspondencia", "substituir"};
// Valued options besides the contact ones in kResponsavel, which OpcaoDeAnaliseTemValor also
// accepts.
const char* const kComValor[] = {"autor", "contato", "reclassificar", "gravar"};

// What a field of the contact confirmation takes, as its mask does.
enum class Entrada { Texto, Digitos, Letras };

// An option that fills a field of the contact confirmation: the field it
// fills (none for the extension, which is not checked), the quvcli
// parametros option that stores the declarant's value shown there, if any.
struct OpcaoResponsavel {
  const char* nome;
  const char* valor;  // the value's name in the messages and the help
  // The member of ContatoInformado that LeValor writes the accepted value into.
  std::optional<std::string> ContatoInformado::*campo;
  Entrada entrada;
  // Longest value accepted, counted after a masked field has dropped its separators.
  std::size_t maximo;
  // Compared by name in ComoInformar; the extension's std::nullopt keeps it out of that hint.
  std::optional<CampoContato> campoDialogo;
  // Null when the value cannot be stored with quvcli parametros; the hint then offers only this
  // option.
  const char* opcaoParametros;
  const char* ajuda;
};

// Table order is the order of the help lines and of the list TodasResponsavel writes.
const OpcaoResponsavel kResponsavel[] = {
    {"responsavel", "NOME", &ContatoInformado::contato, Entrada::Texto, 40,
     CampoContato::Contato, "--contato",
     "nome e sobrenome do responsável para contato"_cp},
    {"email-responsavel", "E", &ContatoInformado::email, Entrada::Texto, 50,
     CampoContato::Email, "--email", "e-mail do responsável"_cp},
    {"cpf-responsavel", "N", &ContatoInformado::cpf, Entrada::Digitos, 11,
     CampoContato::CPF, "--cpf",
     "CPF do responsável (registros de 240 posições)"_cp},
    {"cep-responsavel", "N", &ContatoInformado::cep, Entrada::Digitos, 8,
     CampoContato::CEP, nullptr, "CEP do contato"},
    {"uf-responsavel", "UF", &ContatoInformado::uf, Entrada::Letras, 2,
     CampoContato::UF, nullptr, "UF do contato"},
    {"ddd-responsavel", "N", &ContatoInformado::ddd, Entrada::Digitos, 4,
     CampoContato::DDD, nullptr, "DDD do contato"},
    {"telefone-responsavel", "N", &ContatoInformado::telefone, Entrada::Digitos,
     8, CampoContato::Telefone, nullptr, "telefone do contato"},
    {"ramal-responsavel", "N", &ContatoInformado::ramal, Entrada::Digitos, 5,
     std::nullopt, nullptr, "ramal do contato"},
};

// Looks the name up without its leading dashes; null for any option not in the table.
const OpcaoResponsavel* Responsavel(const std::string& nome) {
  for (const auto& opcao : kResponsavel)
    if (nome == opcao.nome) return &opcao;
  return nullptr;
}

// "arquivo" or "aplicativo" as the answer of a data-choice dialog.
bool EscolhaDe(const std::string& valor, EscolhaDados& escolha) {
  if (valor == "arquivo")
    escolha = EscolhaDados::Arquivo;
  else if (valor == "aplicativo")
    escolha = EscolhaDados::Aplicativo;
  else
    return false;
  return true;
}

// Text fields accept any byte; Letras accepts ASCII letters only, so an accented letter is
// refused.
bool Aceita(Entrada entrada, char c) {
  if (entrada == Entrada::Digitos) return c >= '0' && c <= '9';
  if (entrada == Entrada::Letras)
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return true;
}

// The value as the field holds it: a masked field drops the separators
// typed with the number and takes only its digits or letters.
std::string LeResponsavel(const OpcaoResponsavel& opcao,
                          const std::string& valor, std::string& erro) {
  // When the value cannot be converted, the shared refusal text for this option becomes the error
  // and the value is empty.
  std::optional<std::string> convertido = TextoDaOpcao(valor);
  if (!convertido) {
    erro = RecusaTextoDaOpcao(std::string("--") + opcao.nome);
    return {};
  }
  std::string texto = *convertido;
  // Masked fields are trimmed and stripped of punctuation first, so a CEP typed with a hyphen
  // keeps just its eight digits.
  if (opcao.entrada != Entrada::Texto) texto = RemovePontuacao(Apara(texto));
  // Length and every character must both pass; one wrong character refuses the whole value.
  bool aceito = texto.size() <= opcao.maximo;
  for (char c : texto) aceito = aceito && Aceita(opcao.entrada, c);
  if (aceito) return texto;
  // The unit follows the field kind, e.g. twelve digits in --cpf-responsavel give
  // "--cpf-responsavel aceita até 11 dígitos."
  const char* unidade = opcao.entrada == Entrada::Texto     ? " caracteres."
                        : opcao.entrada == Entrada::Digitos ? " dígitos."_cp
                                                            : " letras.";
  erro = std::string("--") + opcao.nome + " aceita até "_cp +
         std::to_string(opcao.maximo) + unidade;
  // The cleaned value is returned even when refused; the caller stores it but stops on the error.
  return texto;
}

// One option's value into the answers; the usage error, or empty.
std::string LeValor(const std::string& nome, const std::string& valor,
                    RespostasAnalise& r) {
  // EscolhaDe leaves the previous answer untouched when it refuses the word.
  if (nome == "autor" && !EscolhaDe(valor, r.autor))
    return "--autor aceita arquivo ou aplicativo.";
  if (nome == "contato" && !EscolhaDe(valor, r.contato))
    return "--contato aceita arquivo ou aplicativo.";
  if (nome == "reclassificar") {
    std::smatch partes;
    // Exactly five digits, an equals sign and seven digits; e.g. 12345=1234567 maps class 12345 to
    // subclass 1234567.
    if (!std::regex_match(valor, partes, std::regex("([0-9]{5})=([0-9]{7})")))
      return "--reclassificar precisa de CLASSE=SUBCLASSE (cinco e sete "
             "dígitos)."_cp;
    // Giving the same class twice keeps the subclass of the later option.
    r.reclassificacoes[partes[1]] = partes[2];
  } else if (nome == "gravar") {
    std::error_code falha;
    // The error_code overload turns a failure to inspect the path into "not a folder" rather than
    // an exception.
    if (!fs::is_directory(valor, falha))
      return "A pasta de --gravar não existe: "_cp + Utf8ParaCp1252(valor) +
             ".";
    // A trailing slash is ensured so a file name can be appended directly, e.g. "saida" is kept as
    // "saida/".
    r.pastaGravacao = valor.ends_with('/') ? valor : valor + "/";
  } else if (const OpcaoResponsavel* opcao = Responsavel(nome)) {
    std::string erro;
    r.responsavel.*(opcao->campo) = LeResponsavel(*opcao, valor, erro);
    return erro;
  }
  return {};
}

// The refused contact field's option, and the stored value's option of
// quvcli parametros, in a sentence.
std::string ComoInformar(const std::string& campo) {
  for (const auto& opcao : kResponsavel) {
    // Only table rows with a dialog field are compared, so the extension never matches.
    if (!opcao.campoDialogo || NomeCampoContato(*opcao.campoDialogo) != campo)
      continue;
    std::string texto =
        std::string("Informe --") + opcao.nome + " " + opcao.valor;
    // Contact, e-mail and CPF are the only rows with a parametros option, so only their hints get
    // the second half.
    if (opcao.opcaoParametros)
      texto += std::string(" ou grave-o no declarante com quvcli parametros ") +
               opcao.opcaoParametros + " " + opcao.valor;
    return texto + ".";
  }
  // A field outside the table gives an empty hint, and the sentence simply lacks it.
  return {};
}

std::string TodasResponsavel() {
  std::string lista;
  const std::size_t n = std::size(kResponsavel);
  for (std::size_t i = 0; i < n; ++i) {
    // Commas between names and " e " before the last, e.g. three names a, b and c give "--a, --b e
    // --c".
    if (i > 0) lista += i + 1 == n ? " e " : ", ";
    lista += std::string("--") + kResponsavel[i].nome;
  }
  return lista;
}

std::string TextoContatoRecusado(const Parada& p) {
  std::string mensagem = p.mensagem;
  // Ensures the refusal ends in a period before the hint is appended.
  if (!mensagem.ends_with('.')) mensagem += '.';
  return "Dados do responsável para contato recusados: "_cp + mensagem + "\r" +
         ComoInformar(p.campo) + " As opções "_cp + TodasResponsavel() +
         " preenchem a confirmação do contato."_cp;
}

std::string TextoReclassificacao(const Parada& p) {
  const std::string& classe = p.pedido.cnaeAntigo;
  // A missing reclassification names the establishment and gives the old class ready to use as
  // CLASSE.
  if (p.motivo == MotivoParada::ReclassificacaoFaltando)
    return "O estabelecimento " + p.pedido.tipoTexto + " " +
           p.pedido.identificadorFormatado + " declara a classe CNAE 1.1 " +
           classe + "; use --reclassificar " + classe +
           "=SUBCLASSE com o código CNAE 2.0."_cp;
  // A code that does not correspond offers both ways out: confirming it or giving another code for
  // the same class.
  if (p.motivo == MotivoParada::SemCorrespondencia)
    return "O código CNAE "_cp + p.codigo +
           " não corresponde à classe CNAE 1.1 "_cp + classe +
           "; use --confirmar-correspondencia para confirmá-lo ou "_cp
           "informe outro código em --reclassificar "_cp +
           classe + "=SUBCLASSE.";
  // Reached for ReclassificacaoRecusada, which appends the analyser's own reason.
  return "Código CNAE "_cp + p.codigo + " recusado para a classe " + classe +
         ": " + p.mensagem;
}

}  // namespace

bool OpcaoDeAnalise(const std::string& nome) {
  for (const char* sinal : kSinais)
    if (nome == sinal) return true;
  return OpcaoDeAnaliseTemValor(nome);
}

bool OpcaoDeAnaliseTemValor(const std::string& nome) {
  for (const char* opcao : kComValor)
    if (nome == opcao) return true;
  return Responsavel(nome) != nullptr;
}

std::string LeRespostasAnalise(const Argumentos& argumentos,
                               RespostasAnalise& respostas) {
  // Flags depend on presence alone and are set before any value is read, so they are set even when
  // a value is refused.
  respostas.aceitarAvisos = argumentos.Tem("aceitar-avisos");
  respostas.converter = argumentos.Tem("converter");
  respostas.confirmarCorrespondencia =
      argumentos.Tem("confirmar-correspondencia");
  respostas.substituir = argumentos.Tem("substituir");
  // Options are read in the order Argumentos holds them; the first refused value ends reading.
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (std::string erro = LeValor(nome, valor, respostas); !erro.empty())
      return erro;
  // Checked after every option is read, so --substituir may come before --gravar on the command
  // line.
  if (respostas.substituir && !respostas.pastaGravacao)
    return "--substituir só vale com --gravar."_cp;
  return {};
}

std::string TextoParada(const Parada& p) {
  switch (p.motivo) {
    // Nenhum falls out of the switch to the empty answer.
    case MotivoParada::Nenhum:
      break;
    case MotivoParada::ConversaoNaoPedida:
      return "O arquivo DOVRA é de competência anterior à do "_cp
             "processamento; use --converter para convertê-lo em "_cp
             "arquivo ACERTO.";
    case MotivoParada::ArquivoExistente:
      return "O arquivo " + p.arquivo + " já existe em "_cp +
             Utf8ParaCp1252(p.pasta) +
             "; use --substituir para substituí-lo."_cp;
    case MotivoParada::ReclassificacaoFaltando:
    case MotivoParada::ReclassificacaoRecusada:
    case MotivoParada::SemCorrespondencia:
      return TextoReclassificacao(p);
    case MotivoParada::ContatoRecusado:
      return TextoContatoRecusado(p);
    case MotivoParada::ListaCancelada:
      return "Lista cancelada: " + p.titulo +
             " (use --aceitar-avisos para confirmá-la)."_cp;
    case MotivoParada::Caso6Cancelado:
      return "Ocorrências do Caso 6 canceladas (use --aceitar-avisos para "_cp
             "confirmá-las)."_cp;
  }
  return {};
}

std::string AjudaOpcoesAnalise() {
  std::string ajuda =
      "  --autor arquivo|aplicativo    dados do autorizado a usar quando o "
      "registro A\n"
      "                           difere do cadastro (padrão: arquivo)\n"_cp
      "  --contato arquivo|aplicativo  dados do contato quando o registro Z "
      "difere\n"
      "                           do cadastro (padrão: arquivo)\n"_cp;
  for (const auto& opcao : kResponsavel) {
    std::string nome = std::string("  --") + opcao.nome + " " + opcao.valor;
    // Pads each option column to 27 characters so descriptions line up with the other help lines;
    // "  --telefone-responsavel N" is 26 long and still gets its one space.
    nome.resize(std::max<std::size_t>(nome.size() + 1, 27), ' ');
    ajuda += nome + opcao.ajuda + "\n";
  }
  ajuda +=
      "                           Preenchem a confirmação do contato "_cp
      "antes da\n"
      "                           gravação; sem elas valem o registro Z "_cp
      "(ou o\n"
      "                           contato gravado com quvcli parametros) e o "
      "CEP,\n"
      "                           a UF e o telefone do registro A. Passam "
      "pelas\n"
      "                           críticas da janela \"Confirma Contato\".\n"_cp
      "  --aceitar-avisos         confirma as listas de avisos e as "
      "ocorrências;\n"_cp
      "                           sem ela, a primeira lista cancela a "
      "análise\n"_cp
      "  --converter              converte um arquivo DOVRA de competência "_cp
      "anterior\n"
      "                           em arquivo ACERTO\n"
      "  --reclassificar CLASSE=SUBCLASSE   novo código CNAE 2.0 de "_cp
      "uma classe\n"
      "                           CNAE 1.1 (pode repetir)\n"
      "  --confirmar-correspondencia   aceita um código de "_cp
      "--reclassificar que não\n"_cp
      "                           corresponde à classe CNAE 1.1 (sem ela, "_cp
      "a\n"
      "                           análise para)\n"_cp
      "  --gravar PASTA           grava o arquivo correto na pasta, com o "
      "nome padrão\n"_cp
      "  --substituir             substitui um arquivo de mesmo nome na "
      "pasta\n";
  return ajuda;
}

}  // namespace quv::cli
