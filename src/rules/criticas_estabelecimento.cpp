/*
 * Checks the fields of the declarant and establishment records: identification, name, address,
 * CEP, UF, DDD, phone, contact, CNAE class, stock, totals and sequence. Each rule answers 0 or the
 * message number of the first test that fails. Reference data such as CEP bitmaps, UF ranges and
 * DDDs, CNAE tables and reserved words comes from the Referencias passed in. The CEP rules have a
 * fast path for eight digits that goes through a per-prefix bitmap. Record type "B" makes DDD and
 * phone optional, and Apuracao decides whether totals are checked as declared or compared with
 * counts at the end. CriticaCNAE also reports which table matched through its output parameter.
 */
#include "rules/criticas_estabelecimento.h"

#include <cstdint>
#include <optional>

#include "base/digitos_palavra.h"
#include "base/texto.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

// The identifier of the single declarant whose name and declared totals get the extra 144 tests.
constexpr const char* kCNPJEspecial = "00000000000191";

// Words that stand for a house number in a rural or unnumbered address.
constexpr const char* kEnderecosSemNumero[] = {
    "FAZENDA", "FAZENDOLA", "FAZENDINHA", "CHACARA", "SITIO",
    "GRANJA",  "USINA",     "RANCHO",     "S/N",     "SN"};

// Whether the bitmap of a CEP prefix marks the suffix `n` (-1 for none).
bool MarcadoNoMapa(const std::string* mapa, long long n) {
  // With no map, no number or a suffix beyond the map's bytes, the answer is "not marked", so
  // every suffix under an unknown prefix is refused.
  if (mapa == nullptr || n < 0 ||
      static_cast<std::size_t>(n / 8) >= mapa->size())
    return false;
  // Bit n % 8 of byte n / 8, lowest bit first: suffix 123 is bit 3 of byte 15.
  const auto byte = static_cast<unsigned char>((*mapa)[n / 8]);
  return ((byte >> (n % 8)) & 1) != 0;
}

// The number of a CEP of eight digits, nearly every one, read as one word;
// none for any other text.
std::optional<long> NumeroDoCEP(std::string_view cep) {
  // Only texts of exactly eight characters are read through PalavraDe as one 64-bit word, and only
  // when OitoDigitos accepts that word is it turned into a number by NumeroDeOito.
  if (cep.size() != sizeof(std::uint64_t)) return std::nullopt;
  const std::uint64_t palavra = PalavraDe(cep.data());
  if (!OitoDigitos(palavra)) return std::nullopt;
  return static_cast<long>(NumeroDeOito(palavra));
}

// A CEP of eight digits other than zero, by its number: its prefix's bitmap
// marks its suffix or not.
int CriticaCEPDeDigitos(long numero, const Referencias& referencias) {
  // The first five digits pick the prefix and the last three are the suffix: 01310100 gives prefix
  // 1310 and suffix 100.
  const std::string* mapa =
      referencias.BitmapDoPrefixo(static_cast<int>(numero / 1000));
  return MarcadoNoMapa(mapa, numero % 1000) ? 0 : 36;
}

bool TemDigito(std::string_view texto) {
  return texto.find_first_of("0123456789") != std::string_view::npos;
}

// The codes a condominium, a city hall and a declarant whose CNPJ root is
// 00000000 must declare, in one classification.
struct CodigosObrigatorios {
  const char* condominio;
  const char* prefeitura;
  const char* raizZero;
};

constexpr CodigosObrigatorios kCNAE20{"8112500", "8411600", "6422100"};
constexpr CodigosObrigatorios kCNAE1{"70408", "75116", "65226"};

int CriticaCodigoCNAE(std::string_view codigo, std::string_view razaoSocial,
                      std::string_view tipo, std::string_view identificador,
                      const CodigosObrigatorios& obrigatorios) {
  // The name is uppercased so the words below match whatever case the name was written in.
  std::string nome = Maiusculas(razaoSocial);
  auto contem = [&nome](const char* palavra) {
    return nome.find(palavra) != std::string::npos;
  };
  // The tests run in order and the first failure wins: a condominium or building must declare the
  // condominium code, a city hall the city-hall code.
  if ((contem("CONDOMINIO") || contem("EDIFICIO")) &&
      codigo != obrigatorios.condominio)
    return 407;
  if (contem("PREFEITURA") && codigo != obrigatorios.prefeitura) return 407;
  // Checks identification type "1" whose first eight characters are zeros.
  if (tipo == "1" && Recorte(identificador, 0, 8) == "00000000" &&
      codigo != obrigatorios.raizZero)
    return 147;
  return 0;
}

// The declared total at the A record, after its own blank and digit tests:
// the special declarant must declare at least 500.
int CriticaTotalDeclarante(std::string_view declarado, std::string_view tipo,
                           std::string_view identificador) {
  if (tipo == "1" && identificador == kCNPJEspecial &&
      NumeroOuMenosUm(declarado) < 500)
    return 144;
  return 0;
}

// At the end of the file a numeric declared total must equal the count.
int CriticaTotalFinal(std::string_view declarado, long contado, int erro) {
  // A declared total that is not digits is not compared here.
  if (SoDigitos(declarado) && NumeroOuMenosUm(declarado) != contado)
    return erro;
  return 0;
}

}  // namespace

int CriticaTipoIdentificacao(std::string_view tipo) {
  // Blank or "0" gives 20, a character that is not a digit gives 21, and a digit other than 1 or 2
  // gives 19.
  return CriticaListaCurta(tipo, "12", 20, 21, 19);
}

int CriticaRazaoSocial(std::string_view razaoSocial, std::string_view tipo,
                       std::string_view identificador,
                       const Referencias& referencias) {
  if (Vazio(razaoSocial)) return 31;
  // Reserved words are tested before the special declarant, so such a name gets 152 and not 144.
  if (referencias.PalavraReservada(razaoSocial)) return 152;
  if (tipo == "1" && identificador == kCNPJEspecial &&
      Maiusculas(razaoSocial).find("BANCO DO BRASIL") == std::string::npos)
    return 144;
  return 0;
}

int CriticaEndereco(std::string_view endereco) {
  if (Vazio(endereco)) return 32;
  // Any digit counts as a house number. Without one, a listed word must appear anywhere in the
  // text: "SITIO BOA VISTA" gives 0, "RUA DAS FLORES" gives 123.
  if (TemDigito(endereco)) return 0;
  std::string maiusculo = Maiusculas(endereco);
  for (const char* palavra : kEnderecosSemNumero)
    if (maiusculo.find(palavra) != std::string::npos) return 0;
  return 123;
}

int CriticaBairro(std::string_view bairro) { return Vazio(bairro) ? 33 : 0; }

int CriticaCEP(std::string_view cep, const Referencias& referencias) {
  if (const std::optional<long> numero = NumeroDoCEP(cep))
    return *numero == 0 ? 34 : CriticaCEPDeDigitos(*numero, referencias);
  const FormaNumero forma = FormaDe(cep);
  if (forma == FormaNumero::Vazio) return 34;
  // Characters 5 to 7 are the suffix; when they are blank the answer is 35.
  if (Vazio(Recorte(cep, 5, 3))) return 35;
  // A separator gives 38, other characters that are not digits give 37, and zero gives 34.
  if (int codigo = CodigoDaForma(forma, 34, 37, 38)) return codigo;
  if (!CEPExiste(Recorte(cep, 0, 8), referencias)) return 36;
  return 0;
}

int CriticaCEPOpcional(std::string_view cep, const Referencias& referencias) {
  if (const std::optional<long> numero = NumeroDoCEP(cep))
    return *numero == 0 ? 0 : CriticaCEPDeDigitos(*numero, referencias);
  // Blank or zero is accepted; any other text goes through the full CEP rule.
  return Vazio(cep) || ValorZero(cep) ? 0 : CriticaCEP(cep, referencias);
}

bool CEPExiste(std::string_view cep, const Referencias& referencias) {
  // The bitmap is looked up by the five-character prefix text; a suffix shorter than three
  // characters becomes -1 and is never marked.
  const std::string* bitmap = referencias.BitmapCEP(Recorte(cep, 0, 5));
  std::string_view sufixo = Recorte(cep, 5, 3);
  return MarcadoNoMapa(bitmap,
                       sufixo.size() == 3 ? NumeroOuMenosUm(sufixo) : -1);
}

int CriticaUF(std::string_view uf, std::string_view cep,
              const Referencias& referencias) {
  if (Vazio(uf)) return 43;
  const UnidadeFederacao* unidade = referencias.BuscaUF(uf);
  if (unidade == nullptr) return 44;
  if (Vazio(cep)) return 0;
  // A prefix that is not a number cannot lie in the range.
  long long prefixo = NumeroOuMenosUm(Recorte(cep, 0, 5));
  // The numeric prefix must lie within the unit's cepInicial and cepFinal, compared as numbers.
  if (prefixo < 0 || prefixo < NumeroOuMenosUm(unidade->cepInicial) ||
      prefixo > NumeroOuMenosUm(unidade->cepFinal))
    return kUFForaDaFaixaDoCEP;
  return 0;
}

int CriticaDDD(std::string_view tipoRegistro, std::string_view ddd,
               std::string_view uf, const Referencias& referencias) {
  // In a "B" record a blank or zero DDD is accepted.
  bool estabelecimento = tipoRegistro == "B";
  if (Vazio(ddd) && !estabelecimento) return 46;
  if (TemSeparador(ddd)) return 47;
  std::string aparado = Apara(ddd);
  if (!SoDigitos(aparado)) return 48;
  long long valor = aparado.empty() ? 0 : NumeroOuMenosUm(aparado);
  if (valor == 0) return estabelecimento ? 0 : 46;
  // A DDD of "07" becomes "7" and gets 191; "011" becomes "11" and is then looked up in the UF's
  // DDD text.
  std::string codigo = std::to_string(valor);  // without leading zeros
  if (codigo.size() == 1) return 191;
  const UnidadeFederacao* unidade = referencias.BuscaUF(uf);
  // An unknown UF skips the DDD list.
  if (unidade == nullptr) return 0;
  if (unidade->ddds.find(codigo) == std::string::npos) return 191;
  return 0;
}

int CriticaTelefone(std::string_view tipoRegistro, std::string_view telefone) {
  bool estabelecimento = tipoRegistro == "B";
  // The phone is normalized first, so every test below sees the normalized text.
  std::string numero = NormalizaTelefone(telefone);
  if (Vazio(numero) && !estabelecimento) return 49;
  if (TemSeparador(numero)) return 51;
  std::string aparado = Apara(numero);
  if (!SoDigitos(aparado)) return 50;
  if (ValorZero(numero) && !estabelecimento) return 49;
  long long valor = aparado.empty() ? 0 : NumeroOuMenosUm(aparado);
  // Only a number from 1 to 9999999 (at most seven digits) gives 163; eight digits or more pass.
  if (valor <= 0 || valor > 9999999) return 0;
  return 163;
}

int CriticaEspaco(std::string_view email) {
  if (Vazio(email)) return 0;
  // Any space in a text that is not blank, even a trailing one, gives 201.
  return email.find(' ') != std::string_view::npos ? 201 : 0;
}

int CriticaContato(std::string_view contato) {
  if (Vazio(contato)) return 133;
  std::string_view primeiro, resto;
  // A contact needs at least two words split at a space (197 otherwise), and the first word must
  // pass NomeValido (199 otherwise).
  if (!DivideTexto(contato, " ", primeiro, resto)) return 197;
  if (!NomeValido(primeiro)) return 199;
  return 0;
}

bool NomeValido(std::string_view palavra) {
  auto letra = [](char c) { return c >= 'A' && c <= 'Z'; };
  // The first two characters must be uppercase A–Z; a two-letter word must have two different
  // letters: "AA" fails, while "AB" and "ANA" pass.
  if (palavra.size() <= 1) return false;
  if (!letra(palavra[0]) || !letra(palavra[1])) return false;
  if (palavra.size() > 2) return true;
  return palavra[0] != palavra[1];
}

int CriticaAlteracaoEstab(std::string_view alteracao) {
  return CriticaListaCurta(alteracao, "123", 14, 15, 13);
}

int CriticaPrimeiraDeclaracao(std::string_view primeiraDeclaracao) {
  return CriticaListaCurta(primeiraDeclaracao, "12", 28, 30, 29);
}

int CriticaPorte(std::string_view porte) {
  // naoDigitos is 0, so the digit test is skipped: "A" gives 135.
  return CriticaListaCurta(porte, "1234", 134, 0, 135);
}

int CriticaCNAE(std::string_view classe, std::string_view razaoSocial,
                std::string_view tipo, CNAEAnterior cnaeAnterior,
                std::string_view complemento, std::string_view identificador,
                const Referencias& referencias, std::string& classificacao) {
  // Set first, so any failure leaves the classification at "0".
  classificacao = "0";
  if (Vazio(classe)) return 39;
  if (TemSeparador(classe)) return 40;
  if (!SoDigitos(classe)) return 42;
  if (ValorZero(classe)) return 39;
  // A seven-character subclass is built from the class's first five characters and the
  // complement's two, and is tried against CNAE 2.0 first ("7"). Only with CNAEAnterior::Aceita is
  // the five-character class tried against the older table ("5"); otherwise the answer is 41.
  std::string subclasse = Trecho(classe, 0, 5) + Trecho(complemento, 0, 2);
  if (referencias.Busca(TabelaCodigo::Cnae20, subclasse) != nullptr) {
    classificacao = "7";
    return CriticaCodigoCNAE(subclasse, razaoSocial, tipo, identificador,
                             kCNAE20);
  }
  std::string classe1 = Trecho(classe, 0, 5);
  if (cnaeAnterior == CNAEAnterior::Aceita &&
      referencias.Busca(TabelaCodigo::Cnae, classe1) != nullptr) {
    classificacao = "5";
    return CriticaCodigoCNAE(classe1, razaoSocial, tipo, identificador, kCNAE1);
  }
  return 41;
}

int CriticaEstoque(std::string_view estoque, Apuracao apuracao, int admissoes,
                   int demissoes) {
  if (!SoDigitos(estoque)) return kEstoqueNaoNumerico;
  // At the Registro stage only the digits are checked.
  if (apuracao == Apuracao::Registro) return 0;
  long long inicial = Vazio(estoque) ? 0 : NumeroOuMenosUm(estoque);
  // For example, an opening stock of 3, with 1 admission and 5 dismissals, ends at -1 and gives
  // kEstoqueFinalNegativo.
  return inicial + admissoes - demissoes < 0 ? kEstoqueFinalNegativo : 0;
}

int CriticaTotalEstab(std::string_view declarado, std::string_view tipo,
                      std::string_view identificador, long contado,
                      Apuracao apuracao) {
  // At the Final stage the declared total is compared with the count, and the blank and zero tests
  // are not repeated.
  if (apuracao == Apuracao::Final)
    return CriticaTotalFinal(declarado, contado, 52);
  if (Vazio(declarado)) return 54;
  if (!SoDigitos(declarado)) return 53;
  if (ValorZero(declarado)) return 54;
  return CriticaTotalDeclarante(declarado, tipo, identificador);
}

int CriticaTotalMov(std::string_view declarado, std::string_view tipo,
                    std::string_view identificador, long contado,
                    Apuracao apuracao, bool arquivoAceito) {
  if (apuracao == Apuracao::Final)
    return CriticaTotalFinal(declarado, contado, 55);
  if (!SoDigitos(declarado)) return 56;
  // Once the file is accepted, the special declarant's minimum is not tested.
  if (arquivoAceito) return 0;
  return CriticaTotalDeclarante(declarado, tipo, identificador);
}

int CriticaSequencia(std::string_view sequencia, long long posicao) {
  if (int codigo = CriticaNumero(sequencia, 17, 18)) return codigo;
  // Position 0 expects sequence "1", position 1 expects "2", and so on.
  return ValorDosDigitos(sequencia) != posicao + 1 ? 16 : 0;
}

}  // namespace quv
