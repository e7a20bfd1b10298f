/*
 * Checks record B, the line that opens an establishment. Before reading it, the previous
 * establishment's closing is confirmed. The line is normalised and read, the current-establishment
 * state is reset, and then the identification, CNAE, address, size and, in the current layout,
 * contact rules run. The CNAE step may renumber an old class with a warning, or get a CNAE 2.0
 * code remembered in the database or asked of the user. The record is rebuilt into its line either
 * way. FechaMovimentosEstabelecimento, run after the establishment's movements, checks the final
 * stock and the stock history.
 */
#include <algorithm>
#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/analisa_comum.h"
#include "declaration/analise/analisa_registros.h"
#include "declaration/analise/avalia_estoque.h"
#include "declaration/analise/gravadores.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "reclass/QuvReclassificacao.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_email.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/digitos.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// A CNAE 2.0 code is the five-digit class of the old layout's class field
// followed by the two digits of its CNAE field; the current layout holds
// all seven in its CNAE field.
constexpr std::size_t kLarguraClasse = registro_b::kClasseAntiga.antiga.largura;
constexpr std::size_t kLarguraCnae20 = registro_b::kCnae.atual.largura;

// The activity code of a record B split as the checks take it.
struct CnaeRegistro {
  std::string classe;     // five digits
  std::string subclasse;  // two digits
};

// In the current layout "1234567" splits into "12345" and "67"; the size check keeps substr from
// failing on a CNAE of five characters or fewer.
CnaeRegistro SeparaCnae(const RegistroB& b, std::size_t tamanho) {
  if (tamanho == kTamanhoAtual)
    return {
        b.cnae.substr(0, kLarguraClasse),
        b.cnae.size() > kLarguraClasse ? b.cnae.substr(kLarguraClasse) : ""};
  return {b.classeAntiga, b.cnae};
}

// Writes a seven-digit CNAE 2.0 code into the record's fields.
void GravaCnae(RegistroB& b, const std::string& cnae20, std::size_t tamanho) {
  // The current layout blanks the old class field and keeps all seven digits in the CNAE field.
  // The old layout splits five into the class and cuts the rest to its CNAE width.
  if (tamanho == kTamanhoAtual) {
    b.classeAntiga = std::string(kLarguraClasse, ' ');
    b.cnae = cnae20;
  } else {
    b.classeAntiga = cnae20.substr(0, kLarguraClasse);
    b.cnae = cnae20.substr(kLarguraClasse,
                           FaixaDe(registro_b::kCnae, tamanho).largura);
  }
}

LinhaAviso AvisoDoEstabelecimento(const std::string& categoria,
                                  const RegistroB& b) {
  LinhaAviso aviso;
  aviso.categoria = categoria;
  aviso.tipoRegistro = "B";
  aviso.sequencia = b.sequencia;
  aviso.identificacao =
      IdentificacaoEstabelecimento(b.tipoIdentificador, b.identificador);
  aviso.razaoSocial = Apara(b.razaoSocial);
  return aviso;
}

// Classes of the old classification that were renumbered.
void TrocaClasseAntiga(EstadoAnalise& estado, RegistroB& b,
                       CnaeRegistro& cnae) {
  // At most one renumbering applies, since the loop returns on the first match. It records a
  // warning of category "N" with the old and new class.
  static const struct {
    const char* antiga;
    const char* nova;
  } kTrocas[] = {{"17216", "17213"}, {"23205", "23213"}, {"33935", "33936"}};
  for (const auto& troca : kTrocas) {
    if (cnae.classe != troca.antiga) continue;
    cnae.classe = troca.nova;
    // In the current layout only the split copy of the class changes, not the record's field.
    if (estado.tamanho == kTamanhoAntigo) b.classeAntiga = troca.nova;
    LinhaAviso aviso = AvisoDoEstabelecimento("N", b);
    aviso.cnaeDesativado = troca.antiga;
    aviso.cnae = troca.nova;
    if (auto* desc = estado.contexto.dados.referencias().Busca(
            TabelaCodigo::Cnae, troca.nova))
      aviso.descCnae = desc->descricao;
    GravaAviso(estado, std::move(aviso));
    return;
  }
}

// An establishment declared with an old CNAE 1.x class gets its CNAE 2.0
// code, remembered or asked; false when the user cancels.
bool Reclassifica(EstadoAnalise& estado, RegistroB& b,
                  const std::string& classe) {
  Banco& banco = estado.contexto.dados.banco();
  const std::string& tipo = b.tipoIdentificador;
  const std::string& ident = b.identificador;
  // A code remembered for this establishment and class is zero-filled to seven digits and written
  // without asking.
  if (auto lembrado = BuscaReclassificacao(banco, tipo, ident, classe)) {
    GravaCnae(b, PreencheEsquerda(*lembrado, '0', kLarguraCnae20),
              estado.tamanho);
    return true;
  }
  ApagaPrimeiraReclassificacao(banco, tipo, ident);
  InteracaoAnalise& interacao = estado.contexto.interacao;
  // The CNAE 1.1 notice is shown once per analysis, however many establishments need
  // reclassifying.
  if (!estado.avisoReclassificacaoMostrado) {
    interacao.Mensagem(
        TipoMensagem::Atencao,
        "O arquivo que está sendo analisado possui código CNAE "_cp
        "1.1.\rPara esta versão do QUV só é permitida a "_cp
        "declaração com o código CNAE 2.0.\rÉ necessário "_cp
        "fazer a reclassificação para continuar analisando o arquivo."_cp);
    estado.avisoReclassificacaoMostrado = true;
  }
  // The label is "CNPJ" for type "1" and "CEI" otherwise. The formatted identification is taken
  // from position 6 or 5 accordingly.
  PedidoReclassificacao pedido{
      tipo == "1" ? "CNPJ" : "CEI",
      IdentificacaoEstabelecimento(tipo, ident).substr(tipo == "1" ? 6 : 5),
      Apara(b.razaoSocial),
      tipo,
      ident,
      classe};
  std::string cnae20;
  // The dialog fills cnae20; a false answer cancels and stops the analysis.
  if (!interacao.Reclassifica(pedido, cnae20))
    return Interrompida(estado, "Análise do arquivo cancelada."_cp);
  // Trimmed and zero-filled, e.g. "123456" becomes "0123456". It is then remembered for later
  // analyses and written into the record.
  cnae20 = PreencheEsquerda(Apara(cnae20), '0', kLarguraCnae20);
  GravaReclassificacao(banco, tipo, ident, classe, cnae20);
  GravaCnae(b, cnae20, estado.tamanho);
  return true;
}

// Step 5: the CNAE, its warning and the reclassification; false on a stop.
bool ChecaCnae(EstadoAnalise& estado, RegistroB& b, const CnaeRegistro& cnae,
               std::size_t i) {
  const Referencias& refs = estado.contexto.dados.referencias();
  std::string classificacao;
  int codigo = CriticaCNAE(cnae.classe, b.razaoSocial, b.tipoIdentificador,
                           CNAEAnterior::Aceita, cnae.subclasse,
                           b.identificador, refs, classificacao);
  // Any other nonzero code is recorded as an error and the analysis goes on, without the warning
  // or a reclassification.
  if (codigo != 0 && codigo != kAvisoRazaoSocialECNAE) {
    GravaErro(estado, "B", b.tipoIdentificador, b.identificador, i, codigo,
              cnae.classe + cnae.subclasse);
    return true;
  }
  // With classification "7", the warning shows all seven digits and looks up the Cnae20 table;
  // otherwise it shows the class alone and looks up Cnae.
  bool cnae20 = classificacao == "7";
  if (codigo == kAvisoRazaoSocialECNAE) {
    LinhaAviso aviso = AvisoDoEstabelecimento("C", b);
    aviso.cnae = cnae20 ? cnae.classe + cnae.subclasse : cnae.classe;
    if (auto* desc = refs.Busca(
            cnae20 ? TabelaCodigo::Cnae20 : TabelaCodigo::Cnae, aviso.cnae))
      aviso.descCnae = desc->descricao;
    GravaAviso(estado, std::move(aviso));
  }
  // Classification "5" leads to the reclassification, whose false answer stops the analysis.
  if (classificacao == "5") return Reclassifica(estado, b, cnae.classe);
  return true;
}

void Erro(EstadoAnalise& estado, const RegistroB& b, std::size_t i, int codigo,
          const std::string& conteudo) {
  if (codigo > 0)
    GravaErro(estado, "B", b.tipoIdentificador, b.identificador, i, codigo,
              conteudo);
}

void ChecaIdentificacao(EstadoAnalise& estado, const RegistroB& b,
                        std::size_t i) {
  const Referencias& refs = estado.contexto.dados.referencias();
  const std::string& tipo = b.tipoIdentificador;
  Erro(estado, b, i, CriticaTipoIdentificacao(tipo), tipo);
  Erro(estado, b, i, CriticaIdentificacao(b.identificador, "B", tipo, "", ""),
       b.identificador);
  // The set keys on type plus identifier, so a repeated establishment fails the insert and gets
  // error 26.
  if (!estado.estabelecimentosVistos.insert(tipo + b.identificador).second)
    Erro(estado, b, i, 26, b.identificador);
  Erro(estado, b, i, CriticaSequencia(b.sequencia, static_cast<long long>(i)),
       b.sequencia);
  Erro(estado, b, i, CriticaPrimeiraDeclaracao(b.primeiraDeclaracao),
       b.primeiraDeclaracao);
  Erro(estado, b, i, CriticaAlteracaoEstab(b.alteracao), b.alteracao);
  Erro(estado, b, i,
       CriticaRazaoSocial(b.razaoSocial, tipo, b.identificador, refs),
       b.razaoSocial);
  Erro(estado, b, i, CriticaEndereco(b.endereco), b.endereco);
}

void ChecaEndereco(EstadoAnalise& estado, const RegistroB& b, std::size_t i) {
  const Referencias& refs = estado.contexto.dados.referencias();
  Erro(estado, b, i, CriticaCEP(b.cep, refs), b.cep);
  int codigo = CriticaUF(b.uf, b.cep, refs);
  Erro(
      estado, b, i, codigo,
      codigo == kUFForaDaFaixaDoCEP ? "UF: " + b.uf + "  CEP: " + b.cep : b.uf);
  // The initial stock is checked in format only, with zero counts.
  Erro(estado, b, i, CriticaEstoque(b.estoqueInicial, Apuracao::Registro, 0, 0),
       b.estoqueInicial);
}

void ChecaContato(EstadoAnalise& estado, const RegistroB& b, std::size_t i) {
  const Referencias& refs = estado.contexto.dados.referencias();
  Erro(estado, b, i, CriticaDDD("B", b.ddd, b.uf, refs), b.ddd);
  Erro(estado, b, i, CriticaTelefone("B", b.telefone), b.telefone);
  std::string email = Apara(b.email);
  // Accents are removed before the checks. The e-mail rule runs only when no space error was
  // found.
  RemoveAcentos(email);
  int codigo = CriticaEspaco(email);
  if (codigo == 0) codigo = CriticaEmail(email);
  Erro(estado, b, i, codigo, email);
}

void IniciaEstabelecimento(EstadoAnalise& estado, const RegistroB& b,
                           std::size_t i) {
  EstabelecimentoCorrente& e = estado.estab;
  e.existe = true;
  e.tipo = b.tipoIdentificador;
  e.identificador = b.identificador;
  e.razaoSocial = b.razaoSocial;
  e.estoqueInicial = b.estoqueInicial;
  e.alteracao = b.alteracao;
  e.linhaB = i;
  e.admissoesC = 0;
  e.desligamentosC = 0;
  e.admissoes = 0;
  e.desligamentos = 0;
  // The identifier rule's stored answers go back to -1, so the new establishment's first movements
  // compute them again.
  e.identificacaoPropria = {-1, -1};
}

}  // namespace

bool ConfereEncerramento(EstadoAnalise& estado) {
  const EstabelecimentoCorrente& e = estado.estab;
  // The check applies only to an establishment already read that closes ("3") with an all-digit
  // initial stock; anything else passes.
  if (!e.existe || e.alteracao != "3" || e.estoqueInicial.empty() ||
      !SoDigitos(e.estoqueInicial))
    return true;
  // Only records C count here. E.g. stock 5, 2 admissions and 7 dismissals gives 5 + 2 == 7, so it
  // passes; any other sum stops with a shown message.
  if (NumeroOuMenosUm(e.estoqueInicial) + e.admissoesC == e.desligamentosC)
    return true;
  return Interrompe(
      estado, "O estabelecimento\r" + Apara(e.razaoSocial) + "\r" +
                  IdentificacaoEstabelecimento(e.tipo, e.identificador) +
                  "\rpossui o último dia diferente de zero.\rEncerramento "_cp
                  "de Atividades não permitido.\rA geração do arquivo "_cp
                  "será CANCELADA."_cp);
}

bool AnalisaRegistroB(EstadoAnalise& estado, std::size_t i) {
  // Runs before IniciaEstabelecimento replaces the state, so it judges the establishment whose
  // records just ended.
  if (!ConfereEncerramento(estado)) return false;
  NormalizaRegistroBNaLinha(estado.linhas[i], estado.tamanho);
  RegistroB b = LeRegistroB(estado.linhas[i], estado.tamanho);
  CnaeRegistro cnae = SeparaCnae(b, estado.tamanho);
  IniciaEstabelecimento(estado, b, i);
  ChecaIdentificacao(estado, b, i);
  TrocaClasseAntiga(estado, b, cnae);
  bool segue = ChecaCnae(estado, b, cnae, i);
  // The line is rebuilt even when the CNAE step stopped, so a renumbered or reclassified code is
  // kept in it.
  estado.linhas.Troca(i, MontaRegistroB(b, estado.tamanho));
  if (!segue) return false;
  ChecaEndereco(estado, b, i);
  // The establishment counts only when the CNAE step did not stop the analysis.
  ++estado.estabelecimentos;
  Erro(estado, b, i, CriticaPorte(b.porte), b.porte);
  // Only the current layout has contact fields.
  if (estado.tamanho == kTamanhoAtual) ChecaContato(estado, b, i);
  return true;
}

void FechaMovimentosEstabelecimento(EstadoAnalise& estado) {
  const EstabelecimentoCorrente& e = estado.estab;
  if (!e.existe) return;
  // The final stock uses the counts of records C and X together.
  int codigo = CriticaEstoque(e.estoqueInicial, Apuracao::Final,
                              static_cast<int>(e.admissoes),
                              static_cast<int>(e.desligamentos));
  if (codigo == kEstoqueFinalNegativo)
    GravaErro(estado, "B", e.tipo, e.identificador, e.linhaB, codigo,
              std::to_string(NumeroOuMenosUm(e.estoqueInicial) + e.admissoes -
                             e.desligamentos));
  // A non-numeric or unreadable initial stock ends here, without the stock bookkeeping.
  if (codigo == kEstoqueNaoNumerico) return;
  long long inicial = NumeroOuMenosUm(e.estoqueInicial);
  if (inicial < 0) return;
  // The competência in force goes to AvaliaEstoque as a number; each occurrence it answers is
  // written with the establishment's identification.
  for (int ocorrencia : AvaliaEstoque(
           estado.estoque,
           static_cast<int>(NumeroOuMenosUm(estado.competenciaAAAAMM)), inicial,
           e.tipo, e.identificador, e.desligamentos, e.admissoes))
    GravaOcorrencia(estado, e.tipo, e.identificador, e.razaoSocial, ocorrencia);
}

}  // namespace quv
