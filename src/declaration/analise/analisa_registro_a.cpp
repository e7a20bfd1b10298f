#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/analisa_registros.h"
#include "declaration/analise/gravadores.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/conversao/conversao_acerto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "rules/criticas_datas.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/digitos.h"
#include "rules/mascaras.h"
#include "rules/mensagens.h"

namespace quv {

namespace {

// DDD, telephone and extension match when equal trimmed or zero-filled.
bool NumerosIguais(const std::string& a, const std::string& b,
                   std::size_t largura) {
  // Either form may match: with width 3, "12" and " 012" differ trimmed but both zero-fill to
  // "012".
  return Apara(a) == Apara(b) || PreencheEsquerda(Apara(a), '0', largura) ==
                                     PreencheEsquerda(Apara(b), '0', largura);
}

// The width of a field of record A, the same in both layouts.
constexpr std::size_t Largura(Campo campo) { return campo.atual.largura; }

// The program's company name as record A holds it.
std::string RazaoSocialDoRegistro(const Declarante& d) {
  // Cut to the record's width, so a longer name in the program still equals the stored, already
  // cut one.
  return d.razaoSoc.substr(0, Largura(registro_a::kRazaoSocial));
}

bool MesmoDeclarante(const RegistroA& a, const Declarante& d) {
  namespace ra = registro_a;
  // Every field is trimmed first, so padding alone never makes the declarant count as different.
  return Apara(a.tipoIdentificador) == Apara(d.tpIdent) &&
         Apara(a.identificador) == Apara(d.identificador) &&
         Apara(a.razaoSocial) == Apara(RazaoSocialDoRegistro(d)) &&
         Apara(a.endereco) == Apara(d.endereco) &&
         Apara(a.cep) == Apara(d.cep) && Apara(a.uf) == Apara(d.uf) &&
         NumerosIguais(a.ddd, d.ddd, Largura(ra::kDdd)) &&
         NumerosIguais(a.telefone, d.telefone, Largura(ra::kTelefone)) &&
         NumerosIguais(a.ramal, d.ramal, Largura(ra::kRamal));
}

// The declarant of the program written over its fields, from the identifier
// type to the extension.
void UsaDeclaranteDoAplicativo(RegistroA& a, const Declarante& d) {
  namespace ra = registro_a;
  a.tipoIdentificador = d.tpIdent;
  a.identificador = d.identificador;
  // Text fields are right-padded with spaces and numbers left-padded, so MontaRegistroA gets
  // fields of their full width.
  a.razaoSocial =
      PreencheDireita(RazaoSocialDoRegistro(d), ' ', Largura(ra::kRazaoSocial));
  a.endereco = PreencheDireita(d.endereco, ' ', Largura(ra::kEndereco));
  a.cep = d.cep;
  a.uf = d.uf;
  a.ddd = PreencheEsquerda(Apara(d.ddd), ' ', Largura(ra::kDdd));
  a.telefone = PreencheEsquerda(Apara(d.telefone), ' ', Largura(ra::kTelefone));
  a.ramal = PreencheEsquerda(Apara(d.ramal), ' ', Largura(ra::kRamal));
}

// Step 2: the declarant of the file against the program's; false when the
// user closed the dialog without a choice.
bool ComparaDeclarante(EstadoAnalise& estado, std::size_t i) {
  // The text is copied: the dialog receives it, and the line at i may be replaced below.
  const std::string linha(estado.linhas[i].Texto());
  RegistroA a = LeRegistroA(linha, estado.tamanho);
  if (MesmoDeclarante(a, estado.declarante)) return true;
  // The program's data rewrites the line, the file's keeps it, and a cancel falls out of the
  // switch to the stop.
  switch (estado.contexto.interacao.DadosAutor(estado.declarante, linha)) {
    case EscolhaDados::Aplicativo:
      UsaDeclaranteDoAplicativo(a, estado.declarante);
      estado.linhas.Troca(i, MontaRegistroA(a, estado.tamanho));
      return true;
    case EscolhaDados::Arquivo:
      return true;
    case EscolhaDados::Cancela:
      break;
  }
  // Interrompida shows nothing; this message is only kept as the stop's reason.
  return Interrompida(estado,
                      "Dados do Autorizado não confirmados. Análise "_cp
                      "cancelada.");
}

void PreencheCabecalho(EstadoAnalise& estado, const RegistroA& a) {
  CabecalhoErros& c = estado.cabecalho;
  c.identificacao =
      IdentificacaoEstabelecimento(a.tipoIdentificador, a.identificador);
  c.razaoSocial = Apara(a.razaoSocial);
  c.endereco = Apara(a.endereco);
  c.uf = a.uf;
  c.cep = FormataCEP(a.cep);
  c.ddd = a.ddd;
  c.telefone = a.telefone;
  c.ramal = a.ramal;
  c.totalEstabelecimentos = a.totalEstabelecimentos;
  c.totalMovimentos = a.totalMovimentos;
  // Contact and e-mail are what record Z left in the state, empty if it has not been read yet.
  c.contato = estado.contato;
  c.email = estado.email;
}

// Step 3: the fields of record A; answers the competência rule's result and
// whether the competência is earlier than the one in force.
int ChecaCampos(EstadoAnalise& estado, const RegistroA& a, std::size_t i,
                bool& anterior) {
  const Referencias& refs = estado.contexto.dados.referencias();
  const std::string& tipo = a.tipoIdentificador;
  const std::string& ident = a.identificador;
  auto erro = [&](int codigo, const std::string& conteudo) {
    if (codigo > 0) GravaErro(estado, "A", tipo, ident, i, codigo, conteudo);
  };
  erro(CriticaTipoIdentificacao(tipo), tipo);
  // Record A belongs to no establishment, so the identifier rule gets empty establishment fields.
  erro(CriticaIdentificacao(ident, "A", tipo, "", ""), ident);
  // The panel shows the declarant before the remaining rules run.
  estado.painel.declarante =
      IdentificacaoEstabelecimento(tipo, ident) + " => " + a.razaoSocial;
  AtualizaPainel(estado);
  erro(CriticaRazaoSocial(a.razaoSocial, tipo, ident, refs), a.razaoSocial);
  erro(CriticaEndereco(a.endereco), a.endereco);
  erro(CriticaCEP(a.cep, refs), a.cep);
  erro(CriticaUF(a.uf, a.cep, refs), a.uf);
  erro(CriticaDDD("A", a.ddd, a.uf, refs), a.ddd);
  erro(CriticaTelefone("A", a.telefone), a.telefone);
  // The rule reports an earlier competência through this flag.
  anterior = false;
  // The record's MMAAAA becomes AAAAMM to compare with the competência in force.
  int codigo = CriticaCompetencia(AnoMesDe(a.competencia), "A", "", anterior,
                                  "", estado.competenciaAAAAMM, "");
  erro(codigo, a.competencia);
  return codigo;
}

bool ParaComMensagem(EstadoAnalise& estado, int codigo) {
  const Referencias& refs = estado.contexto.dados.referencias();
  MostraErro(codigo, refs, estado.contexto.interacao);
  return Interrompida(estado, TextoMensagem(codigo, refs));
}

// Step 4: a file of an earlier competência; true when the analysis goes on.
bool CompetenciaAnterior(EstadoAnalise& estado, const RegistroA& a) {
  // Only a DOVRA file is converted; an ACERTO file of an earlier competência stops with message 9.
  if (estado.tipo == TipoArquivoDeclaracao::Acerto)
    return ParaComMensagem(estado, 9);
  // Errors already found stop the analysis at the error list instead of converting, with an empty
  // message.
  if (!estado.erros.empty()) {
    MostraErros(estado);
    estado.paradaComErros = true;
    return Interrompida(estado, "");
  }
  // The type is set before the question, so it stays Acerto even when the user refuses.
  estado.tipo = TipoArquivoDeclaracao::Acerto;
  if (!PerguntaConversao(estado.contexto.interacao, a.competencia,
                         estado.contexto.competenciaMesAno))
    return Interrompida(estado,
                        "Conversão do arquivo DOVRA para ACERTO recusada. "_cp
                        "Análise cancelada."_cp);
  if (!ConverteDovraParaAcerto(estado, AnoMesDe(a.competencia))) return false;
  RegistroA convertido = LeRegistroA(estado.linhas[0], estado.tamanho);
  // The line count changed, so the panel's totals and maximum are reset; the establishments' total
  // starts at "0" until ChecaTotais accepts the declared one.
  estado.painel.totalRegistros = std::to_string(estado.linhas.size());
  estado.painel.maximo = static_cast<long>(estado.linhas.size());
  estado.painel.totalMovimentos = convertido.totalMovimentos;
  estado.painel.totalEstabelecimentos = std::to_string(0);
  AtualizaPainel(estado);
  return true;
}

// Step 5: sequence and the declared totals in their format.
void ChecaTotais(EstadoAnalise& estado, std::size_t i) {
  RegistroA a = LeRegistroA(estado.linhas[i], estado.tamanho);
  const std::string& tipo = a.tipoIdentificador;
  const std::string& ident = a.identificador;
  // The sequence field must agree with the line's index i.
  int codigo = CriticaSequencia(a.sequencia, static_cast<long long>(i));
  if (codigo > 0) GravaErro(estado, "A", tipo, ident, i, codigo, a.sequencia);
  // With Apuracao::Registro and a count of 0, only the declared value's format is judged.
  codigo = CriticaTotalEstab(a.totalEstabelecimentos, tipo, ident, 0,
                             Apuracao::Registro);
  if (codigo > 0)
    GravaErro(estado, "A", tipo, ident, i, codigo, a.totalEstabelecimentos);
  else
    estado.painel.totalEstabelecimentos = a.totalEstabelecimentos;
  codigo =
      CriticaTotalMov(a.totalMovimentos, tipo, ident, 0, Apuracao::Registro,
                      estado.tipo == TipoArquivoDeclaracao::Acerto);
  if (codigo > 0)
    GravaErro(estado, "A", tipo, ident, i, codigo, a.totalMovimentos);
  else
    estado.painel.totalMovimentos = a.totalMovimentos;
  AtualizaPainel(estado);
}

}  // namespace

bool AnalisaRegistroA(EstadoAnalise& estado, std::size_t i) {
  // Normalising first means every later read of line i sees the normalised record.
  estado.linhas.Troca(i, NormalizaRegistroA(estado.linhas[i], estado.tamanho,
                                            estado.contexto.competenciaMesAno));
  if (!ComparaDeclarante(estado, i)) return false;
  RegistroA a = LeRegistroA(estado.linhas[i], estado.tamanho);
  // Set before the checks and again after them, since a conversion may have rewritten record A's
  // competência.
  estado.competenciaArquivo = AnoMesDe(a.competencia);
  PreencheCabecalho(estado, a);
  bool anterior = false;
  int codigo = ChecaCampos(estado, a, i, anterior);
  // Code 9 from the competência rule stops at once with its message, before any conversion.
  if (codigo == 9) return ParaComMensagem(estado, 9);
  // The conversion step runs only for an earlier competência; its false answer ends the check.
  if (anterior && !CompetenciaAnterior(estado, a)) return false;
  estado.competenciaArquivo =
      AnoMesDe(LeRegistroA(estado.linhas[i], estado.tamanho).competencia);
  ChecaTotais(estado, i);
  return true;
}

}  // namespace quv
