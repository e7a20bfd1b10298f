#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The fields of the file viewer's three record panels: record A (the
// declarant), record B (an establishment) and records C and X (a movement
// or a correction). Each field has its component name, its caption, the
// name quvcli gives it and how its text is held. Texts are Windows-1252.

namespace quv {

enum class PainelConsulta { Nenhum, A, B, Movimento };

enum class CampoConsulta {
  // Record A.
  edtRazaoSocialA,
  edtEnderecoA,
  medCEPA,
  edtUFA,
  medDDDA,
  medTelefoneA,
  edtRamalA,
  // Record B.
  edtRazaoSocialB,
  edtEnderecoB,
  edtBairroB,
  cbPrimeiraDeclaracao,
  cbEncerraAtividade,
  medCEPB,
  edtUFB,
  edtEstoque,
  medCNAE,
  cbPorte,
  medDDDB,
  medTelefoneB,
  edtEmail,
  // Records C and X.
  edtNome,
  cbSexo,
  medNascimento,
  edtCTPS,
  edtSerieCTPS,
  edtUFCTPS,
  edtInstrucao,
  medAdmissao,
  edtCBO,
  edtRacaCor,
  cbDeficiencia,
  edtTipoDeficiencia,
  edtSalario,
  edtHoras,
  edtTipoMovimento,
  edtDiaDesligamento,
  cbAprendiz,
  medCPF,
  medCEPMov,
  medCompetenciaAcerto,
  cbAtualizacao,
};
inline constexpr std::size_t kNumCamposConsulta = 41;

// How a field holds what is put in it.
enum class TipoCampoConsulta {
  Digitos,     // digits only; a mask's separators are dropped
  Maiusculas,  // free text in upper case
  Minusculas,  // free text in lower case
  Salario,     // digits and one decimal separator
  Escolha,     // one of the choice texts (or its number)
};

struct DefinicaoCampoConsulta {
  CampoConsulta campo;
  const char* nome;     // component name
  const char* legenda;  // caption
  const char* opcao;    // quvcli's name: lower case with hyphens
  PainelConsulta painel;
  TipoCampoConsulta tipo;
  std::size_t maximo;
  bool temDescricao;  // a label beside it shows the code's description
};

const DefinicaoCampoConsulta& Definicao(CampoConsulta campo);

// The fields of a panel in tab order.
const std::vector<CampoConsulta>& CamposDoPainel(PainelConsulta painel);

// The field of a component name or of a quvcli name in its panel; false
// when there is none.
bool CampoConsultaDoNome(PainelConsulta painel, const std::string& nome,
                         CampoConsulta& campo);

// The texts of a choice field, in order. "Porte" has no number in its
// texts: its choices count from 1; "Aprendiz" counts from 0; the others
// begin with their number.
const std::vector<std::string>& Escolhas(CampoConsulta campo);

// The number of the choice a text reads as, ignoring case; -1 when it
// reads as none.
int NumeroEscolha(CampoConsulta campo, const std::string& texto);

// The text of the choice numbered `numero`; empty when there is none.
std::string TextoEscolha(CampoConsulta campo, int numero);

}  // namespace quv
