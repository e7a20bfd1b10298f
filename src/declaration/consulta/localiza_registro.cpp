/*
 * Finds the line for the viewer's record search in one of three modes. A sequence number becomes a
 * 0-based index and is checked only against the last record line. An identifier or PIS/PASEP is
 * zero-padded and validated, then matched against the key field read from each line between the
 * start and that last line. The invalido flag of the result tells a refused value apart from one
 * that was not found.
 */
#include "declaration/consulta/localiza_registro.h"

#include <algorithm>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "rules/avisos_regras.h"
#include "rules/digitos.h"

namespace quv {

namespace {

// A search that found nothing.
Localizacao Falha(const std::string& mensagem) { return {false, 0, mensagem}; }

// A typed value the search refuses.
Localizacao Invalido(const std::string& mensagem) {
  return {false, 0, mensagem, true};
}

// The first line from `inicio` to `fim` whose key, read by `chave`, is
// `procurada`.
template <typename Chave>
int Procura(const std::vector<std::string>& linhas, int inicio, int fim,
            const std::string& procurada, Chave chave) {
  // A negative start is raised to 0. When inicio is past fim, as in a search from the last line,
  // the loop does not run and -1 comes back.
  for (int i = std::max(inicio, 0); i <= fim; ++i)
    if (chave(linhas[static_cast<std::size_t>(i)]) == procurada) return i;
  return -1;
}

// The characters of a field as the line holds them, none beyond its end.
std::string LeCampo(const std::string& linha, Campo campo) {
  return std::string(TrechoDe(linha, campo.atual));
}

char Letra(const std::string& linha) {
  return linha.empty() ? '\0' : Maiusculas(linha.substr(0, 1))[0];
}

Localizacao PorSequencia(const std::string& texto, int ultimo) {
  long long n = NumeroOuMenosUm(Apara(texto));
  // This test catches blank, non-numeric and zero input alike.
  if (n < 1) return Invalido("Número de Seqüência inválido."_cp);
  // Sequence numbers are 1-based. "00007" gives n = 7 and index 6, which is accepted only while 6
  // does not exceed ultimo.
  if (n - 1 > ultimo)
    return Invalido("Seqüência informada maior que o tamanho do arquivo."_cp);
  return {true, static_cast<int>(n - 1), {}};
}

Localizacao PorIdentificador(const std::vector<std::string>& linhas, int inicio,
                             int fim, const std::string& tipo,
                             const std::string& texto) {
  // Padding to the layout width lets a short typed identifier match the stored, zero-filled field.
  std::string identificador = PreencheEsquerda(
      Apara(texto), '0', registro_b::kIdentificador.atual.largura);
  if (CriticaIdentificacao(identificador, "", tipo, "", "") != 0)
    return Invalido("Identificador inválido."_cp);
  // The target joins the type digit and the padded identifier, so a CNPJ and a CEI with the same
  // digits stay apart. Lines of other letters yield an empty key and match only an empty target.
  int achada = Procura(
      linhas, inicio, fim, tipo + identificador, [](const std::string& linha) {
        char letra = Letra(linha);
        if (letra == 'A') return LeCampo(linha, registro_a::kChaveDeclarante);
        if (letra == 'B' || letra == 'C' || letra == 'X')
          return LeCampo(linha, registro::kChaveEstabelecimento);
        return std::string();
      });
  if (achada < 0) return Falha("Identificador não encontrado."_cp);
  return {true, achada, {}};
}

Localizacao PorPIS(const std::vector<std::string>& linhas, int inicio, int fim,
                   const std::string& texto) {
  std::string pis = PreencheEsquerda(
      Apara(texto), '0', registro_movimento::kPisPasep.atual.largura);
  int zerados = 0;
  // The all-zero PIS/PASEP of a first job is a valid search key.
  if (!ValorZero(pis)) {
    int codigo = CriticaPISPASEP(pis, "", "C", zerados);
    // kAvisoPISZerado is accepted as well as 0, so only other codes refuse the value.
    if (codigo != 0 && codigo != kAvisoPISZerado)
      return Invalido("PIS/PASEP inválido."_cp);
  }
  int achada = Procura(linhas, inicio, fim, pis, [](const std::string& linha) {
    char letra = Letra(linha);
    return letra == 'C' || letra == 'X'
               ? LeCampo(linha, registro_movimento::kPisPasep)
               : std::string();
  });
  if (achada < 0) return Falha("PIS/PASEP não encontrado."_cp);
  return {true, achada, {}};
}

}  // namespace

std::string CompletaBusca(ModoBusca modo, const std::string& tipo,
                          const std::string& texto) {
  if (Vazio(texto)) return {};
  // For example, type "2" with "123" in identifier mode gives "000000000123", while PIS/PASEP mode
  // keeps the default of 11.
  std::size_t tamanho = 11;
  if (modo == ModoBusca::Sequencia) tamanho = 5;
  if (modo == ModoBusca::Identificador) tamanho = tipo == "2" ? 12 : 14;
  return PreencheEsquerda(Apara(texto), '0', tamanho);
}

Localizacao LocalizaRegistro(const std::vector<std::string>& linhas, int atual,
                             int ultimo, ModoBusca modo,
                             const std::string& tipo, const std::string& texto,
                             bool doInicio) {
  // Sequence mode ignores atual and doInicio because it jumps to an absolute position.
  if (modo == ModoBusca::Sequencia) return PorSequencia(texto, ultimo);
  int inicio = doInicio ? 0 : atual + 1;
  // fim is capped at the last index, so an ultimo beyond the vector cannot read past its end.
  int fim = std::min(ultimo, static_cast<int>(linhas.size()) - 1);
  if (modo == ModoBusca::Identificador)
    return PorIdentificador(linhas, inicio, fim, tipo, texto);
  return PorPIS(linhas, inicio, fim, texto);
}

}  // namespace quv
