/*
 * Judges one record C or X line on its own. JulgaMovimento resets the reused JulgamentoMovimento,
 * normalises the line into views, and reads the shared values once. It then runs the checks in a
 * fixed order through a Checagem. Errors go into `ocorrencias`. Each warning goes into `avisos`
 * together with a code-0 entry in `ocorrencias`, so the analysis can replay both lists in step. A
 * check that replaces a value (PIS/PASEP, occupation, CTPS) writes it into the line and re-points
 * its view, so later checks read the corrected field.
 */
#include "declaration/analise/julgamento_movimento.h"

#include <utility>

#include "base/texto.h"
#include "declaration/analise/analisa_comum.h"
#include "declaration/analise/analisa_registros.h"
#include "declaration/analise/avisos_analise.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/layout/linhas_arquivo.h"
#include "rules/avisos_regras.h"
#include "rules/codigos.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_datas.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/criticas_movimento.h"
#include "rules/digitos.h"

namespace quv {

namespace {

// The movement being judged, with what its checks share. A check that
// replaces a value writes it into the line.
struct Checagem {
  const BaseJulgamento& base;
  LinhaArquivo linha;
  JulgamentoMovimento& j;
  // Read before any replacement. Values taken from these fields do not see later corrections.
  ValoresMovimento valores;       // the dates, pay and type group, read once
  std::string competenciaAcerto;  // AAAAMM of a record X's corrected month,
                                  // empty in a record C

  // Nearly every check finds nothing: only the finding is out of line.
  void Erro(int codigo, std::string_view conteudo) {
    // Codes of zero or below record nothing.
    if (codigo > 0) [[unlikely]]
      AnotaErro(codigo, conteudo);
  }

  // Kept out of line so the common no-error path of Erro stays small.
  [[gnu::noinline]] void AnotaErro(int codigo, std::string_view conteudo) {
    j.ocorrencias.push_back({codigo, std::string(conteudo)});
  }

  // A warning of the category with the values its table entry records.
  LinhaAviso NovoAviso(std::string_view categoria) const {
    LinhaAviso aviso = AvisoDoMovimento(categoria, j.m);
    // The category's table entry decides which values are added to the warning: pay (formatted as
    // reais), hours, and birth date with slashes.
    const ValoresAviso& registra = CategoriaAvisoDe(categoria).valores;
    if (registra.remuneracao) aviso.remuneracao = FormataReais(j.m.remuneracao);
    if (registra.horas) aviso.horaTrab = j.m.horas;
    if (registra.nascimento)
      aviso.dataNascimento = DataComBarras(j.m.nascimento);
    return aviso;
  }

  void Aviso(LinhaAviso aviso) {
    // The code-0 entry marks where this warning falls among the errors.
    j.ocorrencias.push_back({0, {}});
    j.avisos.push_back(std::move(aviso));
  }

  void Aviso(std::string_view categoria) { Aviso(NovoAviso(categoria)); }

  // Writes a new value of a field into the line; the field's view follows.
  void Troca(std::string_view VisaoMovimento::*campo, Campo posicao,
             std::string_view valor) {
    // The value is written into the line, and the view is taken again from the line, limited to
    // the value's size. Once the PIS/PASEP or occupation changes, the balance key built from the
    // fields as read is dropped, and the analysis counts the record by its final fields.
    Faixa faixa = FaixaDe(posicao, base.tamanho);
    Escreve(linha, faixa, valor);
    j.m.*campo = TrechoDe(linha, faixa).substr(0, valor.size());
    if (campo == &VisaoMovimento::pisPasep || campo == &VisaoMovimento::cbo)
      j.chaveBalanco.reset();
  }
};

void ChecaPIS(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  int codigo = CriticaPISPASEP(m.pisPasep, m.tipoMovimento, m.tipoRegistro,
                               c.j.pisZerados);
  if (codigo == kPISNaoNumerico || codigo == kPISComSeparador) {
    // A PIS/PASEP with no digit 1–9, such as blanks or zeros with separators, is replaced by
    // eleven zeros and raises no error here. The read value and the number of occurrences found so
    // far are kept, so PisDoErro shows the read value for the earlier errors.
    if (m.pisPasep.find_first_of("123456789") == std::string_view::npos) {
      c.j.pisTrocado = true;
      c.j.pisLido = m.pisPasep;
      c.j.ocorrenciasComPisLido = c.j.ocorrencias.size();
      c.Troca(&VisaoMovimento::pisPasep, registro_movimento::kPisPasep,
              "00000000000");
      return;
    }
  }
  if (codigo == kAvisoPISZerado) {
    LinhaAviso aviso = c.NovoAviso("P");
    // The zeroed-PIS warning carries an empty PIS/PASEP.
    aviso.pisPasep.clear();
    c.Aviso(std::move(aviso));
    return;
  }
  c.Erro(codigo, m.pisPasep);
}

void ChecaNascimento(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  // The age counts at the admission or, for another type, at the day of
  // dismissal in the month declared.
  std::optional<Data> referencia = c.valores.admissao;
  // For a type that is not an admission, the reference date is DDMMAAAA: the dismissal day
  // followed by the record X's month or the month in force, in MMAAAA.
  if (!c.valores.tipoAdmissao) {
    std::string_view competencia =
        c.j.acerto ? m.competenciaAcerto : c.base.competenciaMesAno;
    std::string desligamento(m.diaDesligamento);
    desligamento.append(competencia);
    referencia = LeDataDDMMAAAA(desligamento);
  }
  int codigo = CriticaNascimento(m.nascimento, c.valores, referencia);
  if (codigo == kAvisoMaisDe80Anos)
    c.Aviso("Y");
  else
    c.Erro(codigo, m.nascimento);
}

void ChecaOcupacao(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  const Referencias& refs = c.base.refs;
  const std::string substituto = ConverteCBO(m.cbo, refs);
  const Ocupacao* ocupacao =
      refs.BuscaCBO(ClassificacaoCBO::Cbo2000, substituto);
  // Errors are reported on the field as read. When a valid substitute differs from it, a "B"
  // warning records both codes, and the line takes the substitute.
  if (int codigo = CriticaCBO(substituto, ocupacao); codigo > 0) {
    c.Erro(codigo, m.cbo);
  } else if (substituto != m.cbo) {
    LinhaAviso aviso = c.NovoAviso("B");
    aviso.cboDesativado = m.cbo;
    aviso.cbo = substituto;
    if (ocupacao != nullptr) aviso.descCbo = ocupacao->descricao;
    c.Aviso(std::move(aviso));
    c.Troca(&VisaoMovimento::cbo, registro_movimento::kCbo, substituto);
  }
  // The schooling is judged against the occupation left in the record.
  if (substituto != m.cbo)
    ocupacao = refs.BuscaCBO(ClassificacaoCBO::Cbo2000, m.cbo);
  c.Erro(CriticaInstrucao(m.instrucao, ocupacao, refs), m.instrucao);
}

void ChecaRemuneracao(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  int codigo = CriticaRemuneracao(c.valores);
  if (codigo == kAvisoSalarioAbaixoDoProporcional)
    c.Aviso("V");
  else if (codigo == kAvisoSalarioAcimaDaMedia)
    c.Aviso("G");
  else if (codigo == kAvisoSalarioAbaixoDoMinimo)
    c.Aviso("D");
  else
    c.Erro(codigo, m.remuneracao);
  codigo = CriticaHorasTrab(c.valores);
  // The half-minimum hours warning is skipped for apprentices ("1"). Any other code goes through
  // Erro.
  if (codigo == kAvisoSalarioAbaixoDaMetadeDoMinimo) {
    if (m.aprendiz != "1") c.Aviso("H");
  } else {
    c.Erro(codigo, m.horas);
  }
}

void ChecaAdmissao(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  int codigo = CriticaAdmissao(m.admissao, c.valores,
                               c.j.acerto ? c.competenciaAcerto : "",
                               m.tipoRegistro, c.base.competenciaAAAAMM);
  if (codigo == kAvisoMenorDe18) {
    c.Aviso("U");
  } else if (codigo == kAvisoMenorComSalarioAlto) {
    c.Aviso("T");
  } else if (codigo == kAvisoMenorDe16) {
    c.Aviso("M");
  } else {
    c.Erro(codigo, m.admissao);
    // An admission before age 10 adds a second error, shown against the birth date.
    if (codigo == kAdmissaoAntesDos10Anos)
      c.Erro(kNascimentoDoAdmitidoAntesDos10Anos, m.nascimento);
  }
}

// The type rule counts an accepted type as an admission or a dismissal; the
// analysis adds it to the establishment's counts.
void ChecaTipoMovimento(Checagem& c) {
  int admissoes = 0;
  int desligamentos = 0;
  int codigo = CriticaTipoMov(c.j.m.tipoMovimento, c.j.m.pisPasep, admissoes,
                              desligamentos, c.base.refs);
  if (codigo > 0) {
    c.Erro(codigo, c.j.m.tipoMovimento);
    return;
  }
  // Reached only when the type was accepted. If the rule counted no admission, the movement counts
  // as a dismissal.
  c.j.contagem =
      admissoes > 0 ? ContagemTipo::Admissao : ContagemTipo::Desligamento;
}

void ChecaDesligamento(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  std::string_view competencia =
      c.j.acerto ? c.competenciaAcerto : c.base.competenciaAAAAMM;
  int codigo =
      CriticaDiaDesligamento(m.diaDesligamento, c.valores, competencia);
  if (codigo == kAvisoMenorDe12NoDesligamento) {
    c.Aviso("S");
  } else if (codigo > 0) {
    c.Erro(codigo, m.diaDesligamento);
  } else if (c.valores.tipoDemissao) {
    // A dismissal type builds DDMMAAAA from the day and the AAAAMM month. For example, day "31" in
    // a 30-day month is not a valid date and gives error 145.
    std::string data(m.diaDesligamento);
    data.append(Recorte(competencia, 4, 2)).append(Recorte(competencia, 0, 4));
    if (!DataValida(data)) c.Erro(145, m.diaDesligamento);
  }
}

void ChecaDocumentos(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  const Referencias& refs = c.base.refs;
  c.Erro(CriticaNome(m.nome), m.nome);
  // A CTPS that fills its field already is left as it is.
  const Campo ctps = registro_movimento::kCtps;
  const std::size_t largura = FaixaDe(ctps, c.base.tamanho).largura;
  // A non-blank CTPS whose trimmed length differs from the field is left-padded with zeros. In a
  // 7-wide field, "123" becomes "0000123".
  if (!Vazio(m.ctps) && Aparado(m.ctps).size() != largura)
    c.Troca(&VisaoMovimento::ctps, ctps,
            PreencheEsquerda(Aparado(m.ctps), '0', largura));
  c.Erro(CriticaCTPS(m.ctps), m.ctps);
  c.Erro(CriticaSerieCTPS(m.serieCtps), m.serieCtps);
  c.Erro(CriticaUFCTPS(m.ufCtps, refs), m.ufCtps);
  c.Erro(CriticaRacaCor(m.racaCor, refs), m.racaCor);
  c.Erro(CriticaDeficiencia(m.deficiencia), m.deficiencia);
  // The deficiency type is checked only when a deficiency is declared.
  if (m.deficiencia == "1")
    c.Erro(CriticaTipoDeficiencia(m.tipoDeficiencia, refs), m.tipoDeficiencia);
}

void ChecaAprendiz(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  // A non-apprentice ("0") skips every apprentice rule. Each code is reported against the field it
  // concerns.
  if (m.aprendiz == "0") return;
  int codigo = CriticaAprendiz(c.valores, m.horas, m.instrucao, m.aprendiz,
                               m.deficiencia);
  switch (codigo) {
    case 208:
    case 209:
      c.Erro(codigo, m.aprendiz);
      break;
    case 210:
      c.Erro(codigo, m.nascimento);
      break;
    case 211:
      c.Erro(codigo, m.horas);
      break;
    case 213: {
      const CodigoDescricao* instrucao = c.base.refs.Busca(
          TabelaCodigo::Instrucao, PreencheEsquerda(m.instrucao, '0', 2));
      // Error 213 shows the schooling code with its description, or with an empty description when
      // the table has none.
      c.Erro(codigo, std::string(m.instrucao) + " - " +
                         (instrucao ? std::string(instrucao->descricao)
                                    : std::string()));
      break;
    }
    case kAvisoAprendizJornadaLonga:
      c.Aviso("O");
      break;
    case kAvisoAprendizSalarioBaixo:
      c.Aviso("Q");
      break;
    default:
      break;
  }
}

void ChecaFinais(Checagem& c) {
  const VisaoMovimento& m = c.j.m;
  // CPF and CEP exist only in the current record length.
  if (c.base.tamanho == kTamanhoAtual) {
    c.Erro(CriticaCPF(m.cpf), m.cpf);
    c.Erro(CriticaCEPOpcional(m.cep, c.base.refs), m.cep);
  }
  if (c.valores.tipoDemissao) {
    // Admission DDMMAAAA is reordered to AAAAMMDD and compared as text with the file's AAAAMM plus
    // the dismissal day. Both have eight digits, so text order is date order.
    std::string admissao(Recorte(m.admissao, 4, 4));
    admissao.append(Recorte(m.admissao, 2, 2))
        .append(Recorte(m.admissao, 0, 2));
    std::string desligamento(c.base.competenciaArquivo);
    desligamento += m.diaDesligamento;
    if (admissao > desligamento) c.Erro(178, m.admissao);
  }
  // Only a record X checks its corrected month and update code.
  if (!c.j.acerto) return;
  bool fora = false;
  c.Erro(CriticaCompetencia(c.competenciaAcerto, "X", m.admissao, fora,
                            m.diaDesligamento, c.base.competenciaAAAAMM,
                            m.tipoMovimento),
         m.competenciaAcerto);
  c.Erro(CriticaAtualizacao(m.atualizacao), m.atualizacao);
}

void Reinicia(JulgamentoMovimento& j) {
  // Each field a check may set is cleared here. `m` and `acerto` are overwritten by
  // JulgaMovimento.
  j.ocorrencias.clear();
  j.avisos.clear();
  j.pisTrocado = false;
  j.ocorrenciasComPisLido = 0;
  j.pisZerados = 0;
  j.contagem = ContagemTipo::Nenhuma;
  j.chaveBalanco.reset();
}

}  // namespace

void JulgaMovimento(std::span<char> linha, std::size_t i,
                    const BaseJulgamento& base,
                    JulgamentoMovimento& julgamento) {
  Reinicia(julgamento);
  julgamento.m = NormalizaMovimentoNaLinha(linha, base.tamanho);
  const VisaoMovimento& m = julgamento.m;
  Checagem c{
      base,
      LinhaArquivo(linha.data(), linha.size()),
      julgamento,
      LeValoresMovimento(base.valoresDoMes, m.nascimento, m.admissao,
                         m.remuneracao, m.tipoMovimento, m.horas, m.instrucao),
      {}};
  // A record X gets its month as AAAAMM. A record C instead gets its balance key from its fields
  // as read, before any check can replace them.
  julgamento.acerto = m.tipoRegistro == "X";
  if (julgamento.acerto)
    c.competenciaAcerto = AnoMesDe(m.competenciaAcerto);
  else
    julgamento.chaveBalanco = ListaContaAdmDes::ChaveDe(
        m.tipoIdentificador, m.identificador, m.pisPasep, m.cbo);
  // Kept apart from `ocorrencias`, because it comes before the identifier rule that the analysis
  // applies.
  julgamento.codigoTipoIdentificacao =
      CriticaTipoIdentificacao(m.tipoIdentificador);
  c.Erro(CriticaSequencia(m.sequencia, static_cast<long long>(i)), m.sequencia);
  // The PIS/PASEP check runs right after the sequence check, so only a sequence error can show the
  // PIS as read. Later checks see the zero-filled value.
  ChecaPIS(c);
  c.Erro(CriticaSexo(m.sexo), m.sexo);
  ChecaNascimento(c);
  ChecaOcupacao(c);
  ChecaRemuneracao(c);
  ChecaAdmissao(c);
  ChecaTipoMovimento(c);
  ChecaDesligamento(c);
  ChecaDocumentos(c);
  ChecaAprendiz(c);
  ChecaFinais(c);
}

}  // namespace quv
