/*
 * Each movement field is described here (component name, table column, input kind, size) in a
 * table indexed by CampoMov. The tab order, the forward-move test and the normalisation of typed
 * text are derived from that table. OrdemCampos builds both orders once, and PosicaoTab and Avanca
 * rank controls in them. NormalizaCampo filters each character through Descartado and
 * AceitaCaractere before upper-casing, trimming and the size check.
 */
#include "registers/campos_movimento.h"

#include <algorithm>

#include "base/texto.h"

namespace quv {

namespace {

using E = EntradaCampo;

// Rows follow the CampoMov enumerators one to one, because Definicao indexes by the enumerator's
// value; maximo bounds the normalised text, not the masked one.
const DefinicaoCampoMov kCampos[kNumCamposMov] = {
    {"medPISPASEP", "PISPASEP", E::Digitos, 11},
    {"medCPF", "CPF", E::Digitos, 11},
    {"edNome", "NOME", E::Maiusculas, 40},
    {"medCEP", "CEP", E::Digitos, 8},
    {"rgAtualizacao", "ATUALIZACAO", E::Opcao, 1},
    {"medCompetencia", "COMPETENCIA", E::Digitos, 6},
    {"medTipoMov", "TIPOMOV", E::Digitos, 2},
    {"medDiaDesl", "DIADESL", E::Digitos, 2},
    {"rgSexo", "SEXO", E::Opcao, 1},
    {"medNascimento", "DATANASCIMENTO", E::Data, 8},
    {"medCBO", "Cbo2000", E::Digitos, 6},
    {"medInstrucao", "GRAUINSTRUCAO", E::Digitos, 2},
    {"edSalario", "REMUNERACAO", E::Salario, 10},
    {"medHoras", "HORATRAB", E::Digitos, 2},
    {"medAdmissao", "DATAADMISSAO", E::Data, 8},
    {"medCTPS", "CTPS", E::Digitos, 8},
    {"medSerieCTPS", "SERIECTPS", E::Alfanumero, 4},
    {"medUFCTPS", "UFCTPS", E::Letras, 2},
    {"medRacaCor", "RACACOR", E::Digitos, 1},
    {"rgDeficiencia", "DEFFISICO", E::Opcao, 1},
    {"medTipoDeficiencia", "TPDEFFISICO", E::Digitos, 1},
    {"rgAprendiz", "APRENDIZ", E::Opcao, 1},
};

// Movements leave out rgAtualizacao and medCompetencia, giving 20 fields; corrections keep all 22
// in enumerator order.
std::vector<CampoMov> Ordem(bool comCompetencia) {
  std::vector<CampoMov> ordem;
  for (std::size_t i = 0; i < kNumCamposMov; ++i) {
    auto campo = static_cast<CampoMov>(i);
    if (comCompetencia ||
        (campo != CampoMov::rgAtualizacao && campo != CampoMov::medCompetencia))
      ordem.push_back(campo);
  }
  return ordem;
}

// Position of a control in the data panel's tab order: the fields, then
// "&Gravar" and "&Cancelar"; -1 for a control outside the panel.
long PosicaoTab(TipoCadastro tipo, const std::string& nome) {
  const auto& ordem = OrdemCampos(tipo);
  auto it = std::find_if(ordem.begin(), ordem.end(), [&](CampoMov campo) {
    return nome == NomeCampo(campo);
  });
  auto tamanho = static_cast<long>(ordem.size());
  // In the 20-field movement order btnGravar ranks 20 and btnCancelar 21, right after the last
  // field.
  if (it != ordem.end()) return static_cast<long>(it - ordem.begin());
  if (nome == mesdet::kBtnGravar) return tamanho;
  if (nome == mesdet::kBtnCancelar) return tamanho + 1;
  return -1;
}

bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Upper case of the ASCII letters and the accented Windows-1252 letters,
// which the name check then makes plain.
std::string MaiusculasCampo(const std::string& texto) {
  std::string maiusculo = Maiusculas(texto);
  for (char& c : maiusculo) {
    auto byte = static_cast<unsigned char>(c);
    // Each byte from 0xE0 to 0xFE except 0xF7 drops by 0x20, so 0xE7 becomes 0xC7.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
      c = static_cast<char>(byte - 0x20);
  }
  return maiusculo;
}

bool AceitaCaractere(EntradaCampo entrada, char c, const std::string& campo) {
  switch (entrada) {
    case E::Digitos:
      return Digito(c);
    case E::Data:
      return Digito(c) || c == ' ';
    case E::Letras:
      return Letra(c);
    case E::Alfanumero:
      return Letra(c) || Digito(c);
    case E::Salario:
      // campo is the text kept so far, so only the first comma passes: "1.500,00" is taken,
      // "1,5,0" is refused at its second comma.
      return Digito(c) || c == '.' ||
             (c == ',' && campo.find(',') == std::string::npos);
    case E::Maiusculas:
      return true;
    case E::Opcao:
      return c == '1' || c == '2';
  }
  return false;
}

// Mask separators and blanks a masked field drops from a typed value.
bool Descartado(EntradaCampo entrada, char c) {
  if (entrada == E::Salario || entrada == E::Maiusculas) return false;
  // Dates keep blanks as unfilled slots and drop only the slashes.
  if (entrada == E::Data) return c == '/';
  return c == '.' || c == '/' || c == '-' || c == ' ';
}

}  // namespace

const DefinicaoCampoMov& Definicao(CampoMov campo) {
  return kCampos[static_cast<std::size_t>(campo)];
}

// Linear search over the component names; campo is written only on a match.
bool CampoDoNome(const std::string& nome, CampoMov& campo) {
  for (std::size_t i = 0; i < kNumCamposMov; ++i)
    if (nome == kCampos[i].nome) {
      campo = static_cast<CampoMov>(i);
      return true;
    }
  return false;
}

const std::vector<CampoMov>& OrdemCampos(TipoCadastro tipo) {
  static const std::vector<CampoMov> kMovimento = Ordem(false);
  static const std::vector<CampoMov> kAcerto = Ordem(true);
  return tipo == TipoCadastro::Acerto ? kAcerto : kMovimento;
}

bool Avanca(TipoCadastro tipo, CampoMov origem, const std::string& destino) {
  if (destino == mesdet::kBtnCancelar || destino == mesdet::kBtnAjuda)
    return false;
  // A field outside this register's order, such as medCompetencia in a movement, ranks -1 and
  // never advances; a destination outside the panel ranks -1 too. Example in a movement: medCPF
  // (1) to edNome (2) or btnGravar (20) advances, to medPISPASEP (0) it does not.
  long de = PosicaoTab(tipo, NomeCampo(origem));
  long para = PosicaoTab(tipo, destino);
  return de >= 0 && para > de;
}

bool NormalizaCampo(CampoMov campo, const std::string& texto,
                    std::string& resultado) {
  const DefinicaoCampoMov& definicao = Definicao(campo);
  std::string normalizado;
  for (char c : texto) {
    // Mask placeholders become blanks so a partly typed date survives: "12/03/____" becomes "1203"
    // plus four blanks, trimmed below to "1203"; an inner gap as in "12/__/2000" stays as two
    // blanks.
    if (definicao.entrada == E::Data && c == '_') c = ' ';
    if (Descartado(definicao.entrada, c)) continue;
    if (!AceitaCaractere(definicao.entrada, c, normalizado)) return false;
    normalizado += c;
  }
  // Salary and option texts keep their case; Letras and Alfanumero accept lower case above and are
  // raised here.
  if (definicao.entrada != E::Salario && definicao.entrada != E::Opcao)
    normalizado = MaiusculasCampo(normalizado);
  if (definicao.entrada == E::Data)
    while (!normalizado.empty() && normalizado.back() == ' ')
      normalizado.pop_back();
  // The size is checked after dropping separators and trailing blanks; on any refusal resultado is
  // left untouched.
  if (normalizado.size() > definicao.maximo) return false;
  resultado = std::move(normalizado);
  return true;
}

}  // namespace quv
