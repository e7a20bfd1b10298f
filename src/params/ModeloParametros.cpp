/*
 * Holds the parameters window's field texts and rules apart from any widget. The constructor reads
 * the declarant and the GerouArquivo flag from QuvD00 and fills the fields in display form. Define
 * takes typed text, Entra and Sai track changes and run a field's check only when the focus moves
 * forward in kOrdemTab, and Grava runs every check, asks about a month without a generated file,
 * writes QuvD00 and QUVESTABCAD in one transaction and reloads the parameters. Fecha and
 * ConsultaUF reach the user through Interacao.
 */
#include "params/ModeloParametros.h"

#include <algorithm>
#include <iterator>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/declarante.h"
#include "rules/consulta_codigo.h"
#include "rules/entrada_campo.h"
#include "rules/salario.h"

namespace quv {

namespace {

// One row per field: the component name, the entry kind given to NormalizaEntrada, and the most
// characters the field takes.
struct DefinicaoCampo {
  const char* nome;
  Entrada entrada;
  std::size_t maximo;
};

// Indexed by the enumerator's value, so row i must describe enumerator i of CampoParametros; the
// identifier's 14 is the CNPJ length, and TamanhoMaximo gives 12 instead for a CEI.
const DefinicaoCampo kCampos[kNumCamposParametros] = {
    {"medcompetencia", Entrada::Digitos, 6},
    {"edsalariominimo", Entrada::Salario, 10},
    {"medidentificador", Entrada::Digitos, 14},
    {"edrazaosocial", Entrada::Maiusculas, 40},
    {"edendereco", Entrada::Maiusculas, 40},
    {"medcep", Entrada::Digitos, 8},
    {"meduf", Entrada::Letras, 2},
    {"medDDD", Entrada::Digitos, 4},
    {"medtelefone", Entrada::Digitos, 8},
    {"medramal", Entrada::Digitos, 5},
    {"medCPF", Entrada::Digitos, 11},
    {"edcontato", Entrada::Maiusculas, 40},
    {"edemail", Entrada::Minusculas, 50},
};

// Every focusable control of the window, in tab order.
const char* const kOrdemTab[] = {
    "medcompetencia", "edsalariominimo",  kRdbCGC,
    kRdbCEI,          "medidentificador", "edrazaosocial",
    "edendereco",     "medcep",           "meduf",
    "medDDD",         "medtelefone",      "medramal",
    "medCPF",         "edcontato",        "edemail",
    kBtnGravar,       kBtnFechar,         kBtnAjuda,
};

// The position of `nome` in kOrdemTab, or -1 when it is not listed; for example "medcep" gives 7.
long PosicaoTab(const std::string& nome) {
  auto it = std::find_if(std::begin(kOrdemTab), std::end(kOrdemTab),
                         [&](const char* item) { return nome == item; });
  return it == std::end(kOrdemTab) ? -1
                                   : std::distance(std::begin(kOrdemTab), it);
}

// Leaving `origem` for `destino` moves forward to a control that is not a
// cancel or help button.
bool Avanca(const std::string& origem, const std::string& destino) {
  // Moving to "&Fechar" or "&Ajuda" never runs the check, so the user can close or ask for help
  // while a field would be refused.
  if (destino == kBtnFechar || destino == kBtnAjuda) return false;
  // An unknown origin gives -1 and no check; an unknown destination gives -1, which is never
  // greater than a valid origin. From medcep (7) to meduf (8) the check runs; from meduf back to
  // medcep it does not; btnGravar (15) is later than every field.
  long de = PosicaoTab(origem), para = PosicaoTab(destino);
  return de >= 0 && para > de;
}

}  // namespace

// Moves the four year digits behind the month: "202403" becomes "03" + "2024", "032024". An empty
// or partial text keeps its length check's result and comes back unchanged.
std::string CompetenciaDoCampo(const std::string& competencia) {
  if (competencia.size() != 6) return competencia;
  return competencia.substr(4, 2) + competencia.substr(0, 4);
}

// `campo` must be one of the declared enumerators, since its value indexes kCampos directly.
const char* NomeCampo(CampoParametros campo) {
  return kCampos[static_cast<std::size_t>(campo)].nome;
}

ModeloParametros::ModeloParametros(Banco& banco, const Referencias& referencias,
                                   const Configuracao& configuracao,
                                   ParametrosSistema& parametros,
                                   Interacao& interacao)
    : banco_(banco),
      referencias_(referencias),
      configuracao_(configuracao),
      parametros_(parametros),
      interacao_(interacao) {
  // competenciaInicial_ keeps the stored "aaaamm" form; ConfirmaTroca compares against it and the
  // checks restore the field from it.
  Declarante d = LeDeclarante(banco_);
  competenciaInicial_ = d.competencia;
  // gerouArquivo_ stays "" when the query gives no value; ConfirmaTroca asks only when it is "0",
  // so an empty flag never asks.
  auto gerou = banco_.Escalar("SELECT GerouArquivo FROM QuvD00 LIMIT 1");
  gerouArquivo_ = gerou ? std::to_string(*gerou) : "";
  tipoArmazenado_ = d.tpIdent;
  identificadorArmazenado_ = d.identificador;
  Campo(CampoParametros::medcompetencia) = CompetenciaDoCampo(d.competencia);
  Campo(CampoParametros::edsalariominimo) = ExibeSalario(d.salario);
  // Any stored type other than empty or "1" is shown as a CEI, "2".
  tipo_ = (!Vazio(d.tpIdent) && d.tpIdent != "1") ? "2" : "1";
  // A stored CEI identifier has 14 characters; the field shows it without its first two, and
  // Identificador14 pads it back with zeros when saving.
  Campo(CampoParametros::medidentificador) =
      tipo_ == "2" && d.identificador.size() > 2 ? d.identificador.substr(2)
                                                 : d.identificador;
  Campo(CampoParametros::edrazaosocial) = d.razaoSoc;
  Campo(CampoParametros::edendereco) = d.endereco;
  Campo(CampoParametros::medcep) = d.cep;
  Campo(CampoParametros::meduf) = d.uf;
  Campo(CampoParametros::medDDD) = d.ddd;
  Campo(CampoParametros::medtelefone) = d.telefone;
  Campo(CampoParametros::medramal) = d.ramal;
  Campo(CampoParametros::medCPF) = d.cpfResponsavel;
  Campo(CampoParametros::edcontato) = d.contato;
  Campo(CampoParametros::edemail) = d.email;
}

// Writable access stays private, so text from outside goes through Define and its normalisation.
std::string& ModeloParametros::Campo(CampoParametros campo) {
  return textos_[campo];
}

const std::string& ModeloParametros::Texto(CampoParametros campo) const {
  return textos_[campo];
}

std::size_t ModeloParametros::TamanhoMaximo(CampoParametros campo) const {
  if (campo == CampoParametros::medidentificador && tipo_ == "2") return 12;
  return kCampos[static_cast<std::size_t>(campo)].maximo;
}

// Normalises by the field's entry kind and measures the length afterwards, so mask separators do
// not count; on refusal the field keeps its old text.
bool ModeloParametros::Define(CampoParametros campo, const std::string& texto) {
  std::string normalizado;
  if (!NormalizaEntrada(kCampos[static_cast<std::size_t>(campo)].entrada, texto,
                        normalizado) ||
      normalizado.size() > TamanhoMaximo(campo))
    return false;
  Campo(campo) = normalizado;
  return true;
}

void ModeloParametros::EscolheTipo(const std::string& tipo) {
  // Compares with the current type before normalising, so any value other than the current one
  // marks a change; any value but "2" then becomes "1".
  if (tipo != tipo_) alterado_ = true;
  tipo_ = tipo == "2" ? "2" : "1";
  std::string& identificador = Campo(CampoParametros::medidentificador);
  identificador.clear();
  // The stored identifier comes back only when the chosen type is the stored one; otherwise the
  // field stays empty.
  if (tipoArmazenado_ != tipo_) return;
  identificador = tipo_ == "2" && identificadorArmazenado_.size() > 2
                      ? identificadorArmazenado_.substr(2)
                      : identificadorArmazenado_;
}

std::string ModeloParametros::MascaraIdentificador() const {
  // The first mask has 12 digit places, for a CEI; the second 14, for a CNPJ.
  return tipo_ == "2" ? "99999.99999-99;0;_" : "99.999.999/9999-99;0;_";
}

// Must run before Sai for the same field, since Sai compares the field's text with this snapshot.
void ModeloParametros::Entra(CampoParametros campo) {
  textoAoEntrar_ = Texto(campo);
}

Aceite ModeloParametros::Sai(CampoParametros campo,
                             const std::string& destino) {
  // The change is recorded even when the focus moves backward and no check runs.
  if (Texto(campo) != textoAoEntrar_) alterado_ = true;
  if (!Avanca(NomeCampo(campo), destino)) return {};
  return Critica(campo);
}

// Ramal, CPF and e-mail are not required here; Grava still runs their checks, and the e-mail check
// refuses an empty text.
bool ModeloParametros::GravarHabilitado() const {
  using C = CampoParametros;
  for (C campo : {C::medcompetencia, C::edsalariominimo, C::medidentificador,
                  C::edrazaosocial, C::edendereco, C::medcep, C::meduf,
                  C::medDDD, C::medtelefone, C::edcontato})
    if (Vazio(Texto(campo))) return false;
  return true;
}

Aceite ModeloParametros::Grava() {
  // Checks run in enumerator order, which is tab order, and stop at the first refusal; each may
  // rewrite its field (padding, formatting) before the next reads it.
  for (std::size_t i = 0; i < kNumCamposParametros; ++i)
    if (Aceite aceite = Critica(static_cast<CampoParametros>(i)); !aceite)
      return aceite;
  // ConfirmaTroca runs first, so a No writes nothing; both failures return an empty refusal
  // because the question was answered or the message already shown.
  if (!ConfirmaTroca() || !GravaBase()) return Recusa{};
  // After a save the stored values become the saved ones, so a later month change is compared with
  // this month and EscolheTipo restores this identifier.
  parametros_ = CarregaParametros(banco_);
  competenciaInicial_ = CompetenciaDigitada();
  tipoArmazenado_ = tipo_;
  identificadorArmazenado_ = Identificador14();
  alterado_ = false;
  return {};
}

// Cancelado when nothing changed or the user answers No; otherwise the save's result decides
// between Gravado and Permanece, its refusal left in `gravacao` for the window to show.
Fechamento ModeloParametros::Fecha(Aceite& gravacao) {
  if (!alterado_ ||
      !interacao_.Pergunta("Os Parâmetros foram alterados e não foram "_cp
                           "gravados.\rDeseja gravá-los ?"_cp))
    return Fechamento::Cancelado;
  gravacao = Grava();
  return gravacao ? Fechamento::Gravado : Fechamento::Permanece;
}

bool ModeloParametros::ConsultaUF() {
  // The lookup starts from the UF already typed; a chosen code is trimmed and upper-cased, and
  // foco_ is handed out once by TomaFoco.
  ConsultaCodigo consulta = ConsultaDeUF(Texto(CampoParametros::meduf));
  std::string codigo;
  if (!interacao_.ConsultaCodigoDescricao(consulta, codigo)) return false;
  Campo(CampoParametros::meduf) = Maiusculas(Apara(codigo));
  foco_ = NomeCampo(CampoParametros::medDDD);
  return true;
}

bool ModeloParametros::ConfirmaTroca() {
  // No question when the month is unchanged, when the stored month's file was generated (flag
  // other than "0"), or when no month was stored.
  if (CompetenciaDigitada() == competenciaInicial_ || gerouArquivo_ != "0" ||
      Vazio(competenciaInicial_))
    return true;
  if (interacao_.Pergunta("Não foi gerado o arquivo da competência "_cp +
                          MesBarraAno(competenciaInicial_) +
                          ".\rDeseja continuar assim mesmo ?"))
    return true;
  // On No the field goes back to the stored month in display form and the save stops.
  Campo(CampoParametros::medcompetencia) =
      CompetenciaDoCampo(competenciaInicial_);
  return false;
}

bool ModeloParametros::GravaBase() {
  using C = CampoParametros;
  // Text columns are trimmed and converted to UTF-8; tipo_ and the padded identifier are passed as
  // they are.
  auto u = [&](C campo) { return Valor{Cp1252ParaUtf8(Apara(Texto(campo)))}; };
  std::string competencia = CompetenciaDigitada();
  std::string identificador = Identificador14();
  try {
    Transacao transacao(banco_);
    // Has no WHERE, so every row of QuvD00 is written; the last parameter sets GerouArquivo to 0
    // only when the month changed, else the column keeps its value.
    banco_.Executa(
        "UPDATE QuvD00 SET Salario = ?, Competencia = ?, TpIdent = ?, "
        "Identificador = ?, RazaoSoc = ?, Endereco = ?, Cep = ?, Uf = ?, "
        "DDD = ?, Telefone = ?, Ramal = ?, CpfResponsavel = ?, E_Mail = ?, "
        "Contato = ?, GerouArquivo = CASE WHEN ? THEN 0 ELSE GerouArquivo END",
        {SalarioArmazenado(SalarioEmCentavos(Texto(C::edsalariominimo))),
         std::int64_t{std::stoll(competencia)}, tipo_, identificador,
         u(C::edrazaosocial), u(C::edendereco), u(C::medcep), u(C::meduf),
         u(C::medDDD), u(C::medtelefone), u(C::medramal), u(C::medCPF),
         u(C::edemail), u(C::edcontato),
         std::int64_t{competencia != competenciaInicial_}});
    // The WHERE uses the new type and identifier, so only an establishment row already carrying
    // them is updated.
    banco_.Executa(
        "UPDATE QUVESTABCAD SET TIPOIDENTIFICADOR = ?, IDENTIFICADOR = ?, "
        "RAZAOSOCIAL = ?, ENDERECO = ?, CEP = ?, UF = ? "
        "WHERE TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ?",
        {tipo_, identificador, u(C::edrazaosocial), u(C::edendereco),
         u(C::medcep), u(C::meduf), tipo_, identificador});
    transacao.Confirma();
  } catch (const ErroBanco&) {
    // A database error in either update shows one message and returns false, which Grava turns
    // into an empty refusal.
    interacao_.Mensagem(TipoMensagem::Erro,
                        "Erro na gravação dos parâmetros."_cp);
    return false;
  }
  return true;
}

}  // namespace quv
