/*
 * Converts between spreadsheet cells and the texts the movement register's fields are typed with.
 * TextoDaCelula trims a cell and picks a conversion by the field's input kind: choice words become
 * "1" or "2", dates become ddmmaaaa, pay gets a decimal comma, the competência becomes mmaaaa, and
 * fixed-width digit fields get back their leading zeros. CelulaDoCampo reverses this for export.
 * EstabelecimentoDaCelula, CelulaDoEstabelecimento and CompetenciaDaCelula handle the
 * establishment and competência cells.
 */
#include "registers/valores_planilha.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "registers/colunas_planilha.h"
#include "rules/entrada_campo.h"

namespace quv {

namespace {

using C = CampoMov;

// The number of digits a field always holds, for the zeros a spreadsheet
// drops; 0 when it has none.
std::size_t DigitosFixos(CampoMov campo) {
  // For example, a PIS/PASEP cell of ten digits is padded to eleven by TextoDaCelula.
  switch (campo) {
    case C::medPISPASEP:
    case C::medCPF:
      return 11;
    case C::medCEP:
      return 8;
    case C::medCBO:
      return 6;
    case C::medInstrucao:
    case C::medDiaDesl:
    case C::medHoras:
      return 2;
    default:
      return 0;
  }
}

// Digits of a cell split at `separador` ("1/2/1990" -> 1, 2, 1990).
bool Partes(std::string_view texto, char separador, std::string_view (&p)[3]) {
  // Two separators are required; everything after the second goes to the last part, so
  // "1/2/1990/5" leaves "1990/5", which fails the digit check. An empty part also fails.
  for (int i = 0; i < 2; ++i) {
    auto pos = texto.find(separador);
    if (pos == std::string_view::npos) return false;
    p[i] = texto.substr(0, pos);
    texto.remove_prefix(pos + 1);
  }
  p[2] = texto;
  for (auto parte : p)
    if (parte.empty() || !SoDigitos(parte)) return false;
  return true;
}

// A date cell as ddmmaaaa; an unknown form is handed on as it stands.
std::string Data(std::string_view celula) {
  // A time after a space is cut: "01/02/1990 00:00:00" becomes "01/02/1990".
  celula = celula.substr(0, celula.find(' '));  // a time after the date
  std::string_view p[3];
  // "1/2/1990" gives "01021990", and "1990-2-1" gives the same through the second form. A cell
  // already written as ddmmaaaa matches neither form and passes through unchanged.
  if (Partes(celula, '/', p) && p[2].size() == 4)
    return PreencheEsquerda(p[0], '0', 2) + PreencheEsquerda(p[1], '0', 2) +
           std::string(p[2]);
  if (Partes(celula, '-', p) && p[0].size() == 4)
    return PreencheEsquerda(p[2], '0', 2) + PreencheEsquerda(p[1], '0', 2) +
           std::string(p[0]);
  return std::string(celula);
}

// "R$ 1.500,00" -> "1.500,00"; "1500.00" (a point before two decimals
// and no comma) -> "1500,00".
std::string Salario(std::string_view celula) {
  // Only digits, points and commas are kept.
  std::string texto;
  for (char c : celula)
    if (EhDigito(c) || c == '.' || c == ',') texto += c;
  auto ponto = texto.rfind('.');
  // With no comma, a point is taken as decimal only when exactly two characters follow it: in
  // "1500.00" the size 7 minus position 4 is 3, so it becomes "1500,00", while in "1.500" 5 minus
  // 1 is 4 and it is kept.
  if (texto.find(',') == std::string::npos && ponto != std::string::npos &&
      texto.size() - ponto == 3)
    texto[ponto] = ',';
  return texto;
}

// A choice field's word as "1" or "2".
std::optional<std::string> Opcao(CampoMov campo, std::string_view celula) {
  const std::string palavra = NomeComparavel(celula);
  // A cell already holding "1" or "2" passes straight through; otherwise the full word or its
  // single letter is matched.
  if (palavra == "1" || palavra == "2") return palavra;
  auto escolhe = [&](const char* um, const char* dois, const char* siglaUm,
                     const char* siglaDois) -> std::optional<std::string> {
    if (palavra == um || palavra == siglaUm) return "1";
    if (palavra == dois || palavra == siglaDois) return "2";
    return std::nullopt;
  };
  // Sex maps MASCULINO or M to "1", the update field maps EXCLUSAO or E to "1", and every other
  // choice field maps SIM or S to "1".
  switch (campo) {
    case C::rgSexo:
      return escolhe("MASCULINO", "FEMININO", "M", "F");
    case C::rgAtualizacao:
      return escolhe("EXCLUSAO", "INCLUSAO", "E", "I");
    default:
      return escolhe("SIM", "NAO", "S", "N");
  }
}

}  // namespace

std::optional<std::string> TextoDaCelula(CampoMov campo,
                                         std::string_view celula) {
  const std::string texto = Apara(celula);
  // A blank cell gives an empty text, not nullopt, so a blank choice never counts as unknown here.
  if (texto.empty()) return texto;
  switch (Definicao(campo).entrada) {
    case EntradaCampo::Opcao:
      return Opcao(campo, texto);
    case EntradaCampo::Data:
      return Data(texto);
    case EntradaCampo::Salario:
      return Salario(texto);
    default:
      break;
  }
  // "03/2024" parses to 202403, and the remainder and quotient by 100 give "03" and "2024", so the
  // result is "032024"; a cell that does not parse is handed on trimmed.
  if (campo == C::medCompetencia) {
    auto competencia = CompetenciaDaCelula(texto);
    if (!competencia) return texto;
    return NumeroComZeros(*competencia % 100, 2) +
           std::to_string(*competencia / 100);
  }
  std::size_t fixos = DigitosFixos(campo);
  // Only all-digit texts are padded, so a masked number reaches the field's check as it stands.
  if (fixos > 0 && SoDigitos(texto)) return PreencheEsquerda(texto, '0', fixos);
  return texto;
}

std::string CelulaDoCampo(CampoMov campo, const std::string& texto) {
  std::string valor = Apara(texto);
  if (valor.empty()) return valor;
  switch (Definicao(campo).entrada) {
    case EntradaCampo::Data:
      // "01021990" is written as "01/02/1990"; any other length is written as stored.
      if (valor.size() != 8) return valor;
      return valor.substr(0, 2) + "/" + valor.substr(2, 2) + "/" +
             valor.substr(4);
    case EntradaCampo::Opcao:
      // Any value other than "1" writes the second word.
      if (campo == C::rgSexo) return valor == "1" ? "Masculino" : "Feminino";
      if (campo == C::rgAtualizacao)
        return valor == "1" ? "Exclusão"_cp : "Inclusão"_cp;
      return valor == "1" ? "Sim" : "Não"_cp;
    default:
      break;
  }
  // "032024" is written as "03/2024".
  if (campo == C::medCompetencia && valor.size() == 6)
    return valor.substr(0, 2) + "/" + valor.substr(2);
  return valor;
}

bool EstabelecimentoDaCelula(std::string_view celula, std::string& tipo,
                             std::string& identificador) {
  std::string texto = Apara(celula);
  std::string tipoDado;
  // A prefix such as "1:" is taken when the second character is a colon and something follows it.
  if (texto.size() > 2 && texto[1] == ':') {
    tipoDado = texto.substr(0, 1);
    texto = texto.substr(2);
  }
  std::string digitos;
  if (!NormalizaEntrada(Entrada::Digitos, texto, digitos)) return false;
  if (tipoDado.empty())
    tipoDado = digitos.size() == 14 ? "1" : digitos.size() == 12 ? "2" : "";
  if ((tipoDado != "1" && tipoDado != "2") || digitos.empty() ||
      digitos.size() > 14)
    return false;
  tipo = tipoDado;
  identificador = digitos;
  return true;
}

std::string CelulaDoEstabelecimento(const std::string& tipo,
                                    const std::string& identificador) {
  std::string numero = Apara(identificador);
  // For example, a type-2 "00123456789012" is written as "2:123456789012".
  if (tipo == "2" && numero.size() == 14 && numero.starts_with("00"))
    numero = numero.substr(2);
  return tipo + ":" + numero;
}

std::optional<int> CompetenciaDaCelula(std::string_view celula) {
  std::string texto = Apara(celula);
  std::string mes, ano;
  // A separator at index 4 means the year comes first ("2024-03"); elsewhere the month comes first
  // ("3/2024"). Six characters without a separator read as mmaaaa, and any other form leaves the
  // year empty, which the four-digit check rejects.
  auto barra = texto.find_first_of("/-");
  if (barra == 4) {
    ano = texto.substr(0, 4);
    mes = texto.substr(5);
  } else if (barra != std::string::npos) {
    mes = texto.substr(0, barra);
    ano = texto.substr(barra + 1);
  } else if (texto.size() == 6) {
    mes = texto.substr(0, 2);
    ano = texto.substr(2);
  }
  long long m = NumeroOuMenosUm(mes), a = NumeroOuMenosUm(ano);
  // The month must be 1 to 12 and the year four characters long; 2024 and 3 give 2024 * 100 + 3 =
  // 202403.
  if (m < 1 || m > 12 || ano.size() != 4 || a < 0) return std::nullopt;
  return static_cast<int>(a * 100 + m);
}

}  // namespace quv
