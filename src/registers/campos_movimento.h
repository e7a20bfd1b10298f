#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/textos_campos.h"
#include "params/tipo_cadastro.h"

// The fields of one movement or correction as the master-detail registers
// show them: each enumerator is the component's name, each field is bound
// to one column of QUVMOVCAD or QUVCADACERTO. Texts are Windows-1252 and
// hold what the column stores: digits without the masks' separators, dates
// as ddmmaaaa, the salary as "1.500,00", the answers of the option groups
// as "1" or "2".

namespace quv {

enum class CampoMov {
  medPISPASEP,
  medCPF,
  edNome,
  medCEP,
  rgAtualizacao,   // corrections only: "1" Exclusão, "2" Inclusão
  medCompetencia,  // corrections only: "mmaaaa" of the corrected month
  medTipoMov,
  medDiaDesl,
  rgSexo,
  medNascimento,
  medCBO,
  medInstrucao,
  edSalario,
  medHoras,
  medAdmissao,
  medCTPS,
  medSerieCTPS,
  medUFCTPS,
  medRacaCor,
  rgDeficiencia,
  medTipoDeficiencia,
  rgAprendiz,
};
inline constexpr std::size_t kNumCamposMov = 22;

using TextosMovimento = TextosCampos<CampoMov, kNumCamposMov>;

// What a field takes when text is put in it.
enum class EntradaCampo {
  Digitos,     // masked digits; the mask's separators are dropped
  Data,        // ddmmaaaa; blanks stand for slots still to be typed
  Letras,      // masked letters, upper case
  Alfanumero,  // masked letters or digits, upper case
  Salario,     // digits, "." and one "," ("." typed last becomes ",")
  Maiusculas,  // free text in upper case
  Opcao,       // "1" or "2"
};

struct DefinicaoCampoMov {
  const char* nome;    // component name
  const char* coluna;  // column of the movement tables
  EntradaCampo entrada;
  std::size_t maximo;
};

const DefinicaoCampoMov& Definicao(CampoMov campo);
inline const char* NomeCampo(CampoMov campo) { return Definicao(campo).nome; }

// The field of a component name, or false.
bool CampoDoNome(const std::string& nome, CampoMov& campo);

// Component names of the controls that are not data fields.
namespace mesdet {
inline constexpr const char* kRdbCNPJ = "rdbCNPJ";
inline constexpr const char* kRdbCEI = "rdbCEI";
inline constexpr const char* kMedIdentificador = "medIdentificador";
inline constexpr const char* kBtnConsEstab = "spbConsEstab";
inline constexpr const char* kBtnIncluir = "btnIncluir";
inline constexpr const char* kBtnAlterar = "btnAlterar";
inline constexpr const char* kBtnExcluir = "btnExcluir";
inline constexpr const char* kGrid = "dbgridDadosFilho";
inline constexpr const char* kBtnGravar = "btnGravar";
inline constexpr const char* kBtnCancelar = "btnCancelar";
inline constexpr const char* kBtnFechar = "btnFechar";
inline constexpr const char* kBtnAjuda = "btnAjuda";
}  // namespace mesdet

// The data fields of the register in tab order.
const std::vector<CampoMov>& OrdemCampos(TipoCadastro tipo);

// Leaving `origem` for the control `destino` moves forward in the data
// panel to a control that is neither "&Cancelar" nor "&Ajuda": the only
// moves on which a field's check runs.
bool Avanca(TipoCadastro tipo, CampoMov origem, const std::string& destino);

// The text as a field of the kind holds it; false when it refuses a
// character or takes more than the field's size.
bool NormalizaCampo(CampoMov campo, const std::string& texto,
                    std::string& resultado);

}  // namespace quv
