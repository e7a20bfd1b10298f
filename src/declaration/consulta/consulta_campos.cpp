/*
 * Holds the table behind every viewer field and the lists derived from it. Each row gives a
 * field's component name, caption, quvcli name, panel, how it holds text, maximum length and
 * whether a description label goes beside it. Definicao reads a row by the field's enum value, and
 * CamposDoPainel groups the rows by panel in table order. CampoConsultaDoNome searches one of
 * those groups. Choice texts live in separate lists, and NumeroEscolha and TextoEscolha translate
 * between a text and its number using each field's starting number.
 */
#include "declaration/consulta/consulta_campos.h"

#include <array>
#include <iterator>

#include "base/literal_cp1252.h"

namespace quv {

namespace {

using C = CampoConsulta;
using P = PainelConsulta;
using T = TipoCampoConsulta;

// Rows must stay in the enum's order and number 41. Definicao indexes this array by the enum
// value, and each panel's tab order is the row order. A new field needs its row at the same
// position as its enumerator.
const std::array<DefinicaoCampoConsulta, kNumCamposConsulta> kCampos{{
    {C::edtRazaoSocialA, "edtRazaoSocialA", "Razão Social:"_cp, "razao-social",
     P::A, T::Maiusculas, 35, false},
    {C::edtEnderecoA, "edtEnderecoA", "Endereço:"_cp, "endereco", P::A,
     T::Maiusculas, 40, false},
    {C::medCEPA, "medCEPA", "CEP:", "cep", P::A, T::Digitos, 8, false},
    {C::edtUFA, "edtUFA", "UF:", "uf", P::A, T::Maiusculas, 2, false},
    {C::medDDDA, "medDDDA", "DDD:", "ddd", P::A, T::Digitos, 4, false},
    {C::medTelefoneA, "medTelefoneA", "Telefone:", "telefone", P::A, T::Digitos,
     8, false},
    {C::edtRamalA, "edtRamalA", "Ramal:", "ramal", P::A, T::Maiusculas, 5,
     false},
    {C::edtRazaoSocialB, "edtRazaoSocialB", "Razão Social:"_cp, "razao-social",
     P::B, T::Maiusculas, 40, false},
    {C::edtEnderecoB, "edtEnderecoB", "Endereço:"_cp, "endereco", P::B,
     T::Maiusculas, 40, false},
    {C::edtBairroB, "edtBairroB", "Bairro:", "bairro", P::B, T::Maiusculas, 20,
     false},
    {C::cbPrimeiraDeclaracao, "cbPrimeiraDeclaracao", "1ª Declaração:"_cp,
     "primeira-declaracao", P::B, T::Escolha, 20, false},
    {C::cbEncerraAtividade, "cbEncerraAtividade",
     "Encerra Atividade: ", "encerra-atividade", P::B, T::Escolha, 20, false},
    {C::medCEPB, "medCEPB", "CEP:", "cep", P::B, T::Digitos, 8, false},
    {C::edtUFB, "edtUFB", "UF:", "uf", P::B, T::Maiusculas, 2, false},
    {C::edtEstoque, "edtEstoque", "Estoque no 1º dia do mês:"_cp, "estoque",
     P::B, T::Maiusculas, 5, false},
    {C::medCNAE, "medCNAE", "CNAE:", "cnae", P::B, T::Digitos, 7, true},
    {C::cbPorte, "cbPorte", "Porte do Estabelecimento:", "porte", P::B,
     T::Escolha, 40, false},
    {C::medDDDB, "medDDDB", "DDD:", "ddd", P::B, T::Digitos, 4, false},
    {C::medTelefoneB, "medTelefoneB", "Telefone:", "telefone", P::B, T::Digitos,
     8, false},
    {C::edtEmail, "edtEmail", "email:", "email", P::B, T::Minusculas, 50,
     false},
    {C::edtNome, "edtNome", "Nome:", "nome", P::Movimento, T::Maiusculas, 40,
     false},
    {C::cbSexo, "cbSexo", "Sexo:", "sexo", P::Movimento, T::Escolha, 20, false},
    {C::medNascimento, "medNascimento", "Nascimento:", "nascimento",
     P::Movimento, T::Digitos, 8, false},
    {C::edtCTPS, "edtCTPS", "Núm. CTPS:"_cp, "num-ctps", P::Movimento,
     T::Maiusculas, 8, false},
    {C::edtSerieCTPS, "edtSerieCTPS", "Série CTPS:"_cp, "serie-ctps",
     P::Movimento, T::Maiusculas, 4, false},
    {C::edtUFCTPS, "edtUFCTPS", "UF CTPS:", "uf-ctps", P::Movimento,
     T::Maiusculas, 2, false},
    {C::edtInstrucao, "edtInstrucao", "Instrução:"_cp, "instrucao",
     P::Movimento, T::Digitos, 2, true},
    {C::medAdmissao, "medAdmissao", "Admissão:"_cp, "admissao", P::Movimento,
     T::Digitos, 8, false},
    {C::edtCBO, "edtCBO", "CBO:", "cbo", P::Movimento, T::Digitos, 6, true},
    {C::edtRacaCor, "edtRacaCor", "Raça/Cor:"_cp, "raca-cor", P::Movimento,
     T::Digitos, 1, true},
    {C::cbDeficiencia, "cbDeficiencia", "Pessoa com deficiência:"_cp,
     "pessoa-com-deficiencia", P::Movimento, T::Escolha, 20, false},
    {C::edtTipoDeficiencia, "edtTipoDeficiencia", "Tp. Defic.:", "tp-defic",
     P::Movimento, T::Digitos, 1, true},
    {C::edtSalario, "edtSalario", "Salário Mensal:"_cp, "salario", P::Movimento,
     T::Salario, 10, false},
    {C::edtHoras, "edtHoras", "Horas Trab.", "horas-trab", P::Movimento,
     T::Digitos, 2, false},
    {C::edtTipoMovimento, "edtTipoMovimento", "Tipo de Movimento:",
     "tipo-de-movimento", P::Movimento, T::Digitos, 2, true},
    {C::edtDiaDesligamento, "edtDiaDesligamento",
     "Dia do Deslig.:", "dia-do-deslig", P::Movimento, T::Digitos, 2, false},
    {C::cbAprendiz, "cbAprendiz", "Aprendiz:", "aprendiz", P::Movimento,
     T::Escolha, 20, false},
    {C::medCPF, "medCPF", "CPF:", "cpf", P::Movimento, T::Digitos, 11, false},
    {C::medCEPMov, "medCEPMov", "CEP:", "cep", P::Movimento, T::Digitos, 8,
     false},
    {C::medCompetenciaAcerto, "medCompetenciaAcerto",
     "Competência do ACERTO:"_cp, "competencia-acerto", P::Movimento,
     T::Digitos, 6, false},
    {C::cbAtualizacao, "cbAtualizacao", "Atualização:"_cp, "atualizacao",
     P::Movimento, T::Escolha, 20, false},
}};

// Upper case of the ASCII letters and of the accented letters of
// Windows-1252, for comparing choice texts.
std::string MaiusculasAcentuadas(const std::string& texto) {
  std::string saida = texto;
  for (char& c : saida) {
    unsigned char u = static_cast<unsigned char>(c);
    // Both tests read the original byte u, so a letter shifted by the first test is not shifted
    // again by the second.
    if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
    // The lower-case accented range sits 32 above its upper-case one, so 'ã' (0xE3) becomes 'Ã'
    // (0xC3). 0xF7 is the division sign and is skipped, and 0xFF lies outside the range and stays.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) c = static_cast<char>(u - 32);
  }
  return saida;
}

}  // namespace

// The enum value is the row index, so edtRazaoSocialA reads row 0 and cbAtualizacao reads row 40.
const DefinicaoCampoConsulta& Definicao(CampoConsulta campo) {
  return kCampos[static_cast<std::size_t>(campo)];
}

const std::vector<CampoConsulta>& CamposDoPainel(PainelConsulta painel) {
  // Built once, on the first call. The array has one slot per PainelConsulta value, so the Nenhum
  // slot stays empty and a read-only record has no fields.
  static const auto kPorPainel = [] {
    std::array<std::vector<CampoConsulta>, 4> porPainel;
    for (const auto& definicao : kCampos)
      porPainel[static_cast<std::size_t>(definicao.painel)].push_back(
          definicao.campo);
    return porPainel;
  }();
  return kPorPainel[static_cast<std::size_t>(painel)];
}

bool CampoConsultaDoNome(PainelConsulta painel, const std::string& nome,
                         CampoConsulta& campo) {
  // Searching only the given panel keeps shared names apart: "cep" means medCEPA on panel A,
  // medCEPB on B and medCEPMov for a movement. The first match in tab order wins.
  for (CampoConsulta candidato : CamposDoPainel(painel)) {
    const auto& definicao = Definicao(candidato);
    if (nome == definicao.nome || nome == definicao.opcao) {
      campo = candidato;
      return true;
    }
  }
  return false;
}

namespace {

constexpr const char* kTextosSimNao[] = {"1 - Sim", "2 - Não"_cp};
constexpr const char* kTextosSexo[] = {"1 - Masculino", "2 - Feminino"};
constexpr const char* kTextosPorte[] = {
    "Microempresa", "Empresa de pequeno porte",
    "Empresa/órgão não classificados"_cp, "Micro Empreendedor Individual"};
constexpr const char* kTextosAprendiz[] = {"0 - Não Informado"_cp, "1 - Sim",
                                           "2 - Não"_cp};
constexpr const char* kTextosAtualizacao[] = {"1 - Exclusão"_cp,
                                              "2 - Inclusão"_cp};

template <std::size_t N>
std::vector<std::string> Lista(const char* const (&textos)[N]) {
  return {std::begin(textos), std::end(textos)};
}

}  // namespace

// The lists are built once and returned by reference. A field that is not a choice gets the empty
// list, so NumeroEscolha answers -1 and TextoEscolha an empty text for it.
const std::vector<std::string>& Escolhas(CampoConsulta campo) {
  static const std::vector<std::string> kSimNao = Lista(kTextosSimNao);
  static const std::vector<std::string> kSexo = Lista(kTextosSexo);
  static const std::vector<std::string> kPorte = Lista(kTextosPorte);
  static const std::vector<std::string> kAprendiz = Lista(kTextosAprendiz);
  static const std::vector<std::string> kAtualizacao =
      Lista(kTextosAtualizacao);
  static const std::vector<std::string> kNenhuma;
  switch (campo) {
    case C::cbPrimeiraDeclaracao:
    case C::cbEncerraAtividade:
    case C::cbDeficiencia:
      return kSimNao;
    case C::cbSexo:
      return kSexo;
    case C::cbPorte:
      return kPorte;
    case C::cbAprendiz:
      return kAprendiz;
    case C::cbAtualizacao:
      return kAtualizacao;
    default:
      return kNenhuma;
  }
}

namespace {

// The number of the first text in the field's list: 0 for Aprendiz, whose list opens with "0 - Não
// Informado". Every other field starts at 1, Porte included, though its texts carry no number.
int PrimeiroNumero(CampoConsulta campo) {
  if (campo == C::cbAprendiz) return 0;
  return 1;
}

}  // namespace

int NumeroEscolha(CampoConsulta campo, const std::string& texto) {
  const auto& escolhas = Escolhas(campo);
  // Both sides are upper-cased, so "2 - não" matches "2 - Não". The whole text must match, so a
  // bare "2" reads as no choice here.
  std::string procurado = MaiusculasAcentuadas(texto);
  for (std::size_t i = 0; i < escolhas.size(); ++i)
    if (MaiusculasAcentuadas(escolhas[i]) == procurado)
      return PrimeiroNumero(campo) + static_cast<int>(i);
  return -1;
}

std::string TextoEscolha(CampoConsulta campo, int numero) {
  const auto& escolhas = Escolhas(campo);
  // Numbers outside the list give an empty text. For cbSexo, 0 gives index -1 and 3 gives index 2,
  // and both are refused. For cbAprendiz, 0 gives "0 - Não Informado".
  int indice = numero - PrimeiroNumero(campo);
  if (indice < 0 || indice >= static_cast<int>(escolhas.size())) return {};
  return escolhas[static_cast<std::size_t>(indice)];
}

}  // namespace quv
