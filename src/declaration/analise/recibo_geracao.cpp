/*
 * Builds the generation receipt from a saved declaration's analysis state: record A from the first
 * line, record Z from the last, the analysis' totals and the given check value. The competência,
 * written MMAAAA, is shown both as MM/AAAA and as month name and year.
 */
#include "declaration/analise/recibo_geracao.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "rules/codigos.h"
#include "rules/criticas_comum.h"
#include "rules/mascaras.h"

namespace quv {

std::string EmailLegivel(const std::string& email) {
  std::string texto = Apara(email);
  // Only the first "$" changes: "a$b$c" becomes "a@b$c".
  SubstituiPrimeira(texto, "$", "@");
  return Minusculas(texto);
}

std::string CompetenciaBarras(const std::string& competenciaMesAno) {
  // "032011" gives "03/2011".
  return Trecho(competenciaMesAno, 0, 2) + "/" +
         Trecho(competenciaMesAno, 2, 4);
}

std::string TextoCompetenciaRecibo(const std::string& competenciaMesAno) {
  static const char* const kMeses[] = {
      "JANEIRO", "FEVEREIRO", "MARÇO"_cp, "ABRIL",   "MAIO",     "JUNHO",
      "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
  // "032011" gives "MARÇO DE 2011"; a month field outside 1 to 12, such as "13", gives an empty
  // text.
  long long mes = NumeroOuMenosUm(Trecho(competenciaMesAno, 0, 2));
  if (mes < 1 || mes > 12) return {};
  return std::string(kMeses[mes - 1]) + " DE " +
         Trecho(competenciaMesAno, 2, 4);
}

DadosRecibo MontaRecibo(const EstadoAnalise& estado, long codigoControle) {
  // front() and back() require at least one line in hand.
  RegistroA a = LeRegistroA(estado.linhas.front(), estado.tamanho);
  RegistroZ z = LeRegistroZ(estado.linhas.back(), estado.tamanho);
  const std::string& competencia = estado.contexto.competenciaMesAno;
  DadosRecibo r;
  r.tipoArquivo = estado.tipo == TipoArquivoDeclaracao::Acerto
                      ? "ARQUIVO ACERTO"
                      : "ARQUIVO DOVRA";
  r.tipoIdentificador = a.tipoIdentificador;
  r.identificador = a.identificador;
  r.autorizado =
      IdentificacaoEstabelecimento(a.tipoIdentificador, a.identificador);
  r.razaoSocial = Apara(a.razaoSocial);
  r.endereco = Apara(a.endereco);
  r.uf = Apara(a.uf);
  r.cep = FormataCEP(Apara(a.cep));
  r.ddd = Apara(a.ddd);
  r.telefone = FormataTelefone(Apara(a.telefone));
  r.ramal = Apara(a.ramal);
  r.contato = Apara(z.contato);
  r.email = EmailLegivel(z.email);
  r.totalEstabelecimentos = estado.estabelecimentos;
  r.totalMovimentos = estado.movimentos;
  r.totalRegistros = static_cast<long>(estado.linhas.size()) - 1;
  r.totalAcertosEmDovra = estado.acertosEmDovra;
  r.totalPisZerados = estado.pisZerados;
  r.codigoControle = codigoControle;
  r.competencia = CompetenciaBarras(competencia);
  r.textoCompetencia = TextoCompetenciaRecibo(competencia);
  r.codigoEtiqueta = CodigoBase36(a.tipoIdentificador, a.identificador);
  return r;
}

}  // namespace quv
