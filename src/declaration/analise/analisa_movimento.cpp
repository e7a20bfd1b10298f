#include <optional>
#include <utility>

#include "base/texto.h"
#include "declaration/analise/analisa_comum.h"
#include "declaration/analise/analisa_registros.h"
#include "declaration/analise/avisos_analise.h"
#include "declaration/analise/gravadores.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "rules/avisos_regras.h"
#include "rules/codigos.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_datas.h"
#include "rules/criticas_email.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/criticas_movimento.h"
#include "rules/digitos.h"

namespace quv {

namespace {

// The record being checked, with what its checks share. The fields are
// views into the line, normalised; a check that replaces a value writes it
// into the line.
struct Checagem {
  EstadoAnalise& estado;
  LinhaArquivo linha;
  VisaoMovimento m;
  ValoresMovimento valores;  // the dates, pay and type group, read once
  std::size_t i;
  const Referencias& refs;
  bool acerto;                    // a record X
  std::string competenciaAcerto;  // AAAAMM of a record X's corrected month,
                                  // empty in a record C
  // The balance key of a record C of digits, worked out at the start to
  // fetch its slot early, while its PIS/PASEP and occupation stay as read.
  std::optional<ListaContaAdmDes::Chave> chaveBalanco;

  void Erro(int codigo, std::string_view conteudo) {
    if (codigo > 0)
      GravaErro(estado, m.tipoRegistro, m.tipoIdentificador, m.identificador, i,
                codigo, conteudo, m.pisPasep);
  }

  // A warning of the category with the values its table entry records.
  LinhaAviso NovoAviso(std::string_view categoria) const {
    LinhaAviso aviso = AvisoDoMovimento(categoria, m);
    const ValoresAviso& registra = CategoriaAvisoDe(categoria).valores;
    if (registra.remuneracao) aviso.remuneracao = FormataReais(m.remuneracao);
    if (registra.horas) aviso.horaTrab = m.horas;
    if (registra.nascimento) aviso.dataNascimento = DataComBarras(m.nascimento);
    return aviso;
  }

  void Aviso(std::string_view categoria) {
    GravaAviso(estado, NovoAviso(categoria));
  }

  // Writes a new value of a field into the line; the field's view follows.
  void Troca(std::string_view VisaoMovimento::*campo, Campo posicao,
             std::string_view valor) {
    Faixa faixa = FaixaDe(posicao, estado.tamanho);
    Escreve(linha, faixa, valor);
    m.*campo = TrechoDe(linha, faixa).substr(0, valor.size());
    if (campo == &VisaoMovimento::pisPasep || campo == &VisaoMovimento::cbo)
      chaveBalanco.reset();
  }
};

// The identifier rule. Nearly every movement repeats its establishment's
// identifier, and the rule's answer then depends only on it and on the
// record type: the first such movement's answer serves the others.
int Identificacao(Checagem& c) {
  EstabelecimentoCorrente& e = c.estado.estab;
  const bool propria =
      c.m.tipoIdentificador == e.tipo && c.m.identificador == e.identificador;
  int* guardada = propria ? &e.identificacaoPropria[c.acerto ? 1 : 0] : nullptr;
  if (guardada != nullptr && *guardada >= 0) return *guardada;
  const int codigo =
      CriticaIdentificacao(c.m.identificador, c.m.tipoRegistro,
                           c.m.tipoIdentificador, e.identificador, e.tipo);
  if (guardada != nullptr) *guardada = codigo;
  return codigo;
}

void ChecaPIS(Checagem& c) {
  int codigo = CriticaPISPASEP(c.m.pisPasep, c.m.tipoMovimento,
                               c.m.tipoRegistro, c.estado.pisZerados);
  if (codigo == kPISNaoNumerico || codigo == kPISComSeparador) {
    if (c.m.pisPasep.find_first_of("123456789") == std::string_view::npos) {
      c.Troca(&VisaoMovimento::pisPasep, registro_movimento::kPisPasep,
              "00000000000");
      return;
    }
  }
  if (codigo == kAvisoPISZerado) {
    LinhaAviso aviso = c.NovoAviso("P");
    aviso.pisPasep.clear();
    GravaAviso(c.estado, std::move(aviso));
    return;
  }
  c.Erro(codigo, c.m.pisPasep);
}

void ChecaNascimento(Checagem& c) {
  // The age counts at the admission or, for another type, at the day of
  // dismissal in the month declared.
  std::optional<Data> referencia = c.valores.admissao;
  if (!c.valores.tipoAdmissao) {
    std::string_view competencia =
        c.acerto ? c.m.competenciaAcerto : c.estado.contexto.competenciaMesAno;
    std::string desligamento(c.m.diaDesligamento);
    desligamento.append(competencia);
    referencia = LeDataDDMMAAAA(desligamento);
  }
  int codigo = CriticaNascimento(c.m.nascimento, c.valores, referencia);
  if (codigo == kAvisoMaisDe80Anos)
    c.Aviso("Y");
  else
    c.Erro(codigo, c.m.nascimento);
}

void ChecaOcupacao(Checagem& c) {
  const std::string substituto = ConverteCBO(c.m.cbo, c.refs);
  const Ocupacao* ocupacao =
      c.refs.BuscaCBO(ClassificacaoCBO::Cbo2000, substituto);
  if (int codigo = CriticaCBO(substituto, ocupacao); codigo > 0) {
    c.Erro(codigo, c.m.cbo);
  } else if (substituto != c.m.cbo) {
    LinhaAviso aviso = c.NovoAviso("B");
    aviso.cboDesativado = c.m.cbo;
    aviso.cbo = substituto;
    if (ocupacao != nullptr) aviso.descCbo = ocupacao->descricao;
    GravaAviso(c.estado, std::move(aviso));
    c.Troca(&VisaoMovimento::cbo, registro_movimento::kCbo, substituto);
  }
  // The schooling is judged against the occupation left in the record.
  if (substituto != c.m.cbo)
    ocupacao = c.refs.BuscaCBO(ClassificacaoCBO::Cbo2000, c.m.cbo);
  c.Erro(CriticaInstrucao(c.m.instrucao, ocupacao, c.refs), c.m.instrucao);
}

void ChecaRemuneracao(Checagem& c) {
  int codigo = CriticaRemuneracao(c.valores);
  if (codigo == kAvisoSalarioAbaixoDoProporcional)
    c.Aviso("V");
  else if (codigo == kAvisoSalarioAcimaDaMedia)
    c.Aviso("G");
  else if (codigo == kAvisoSalarioAbaixoDoMinimo)
    c.Aviso("D");
  else
    c.Erro(codigo, c.m.remuneracao);
  codigo = CriticaHorasTrab(c.valores);
  if (codigo == kAvisoSalarioAbaixoDaMetadeDoMinimo) {
    if (c.m.aprendiz != "1") c.Aviso("H");
  } else {
    c.Erro(codigo, c.m.horas);
  }
}

void ChecaAdmissao(Checagem& c) {
  int codigo = CriticaAdmissao(c.m.admissao, c.valores,
                               c.acerto ? c.competenciaAcerto : "",
                               c.m.tipoRegistro, c.estado.competenciaAAAAMM);
  if (codigo == kAvisoMenorDe18) {
    c.Aviso("U");
  } else if (codigo == kAvisoMenorComSalarioAlto) {
    c.Aviso("T");
  } else if (codigo == kAvisoMenorDe16) {
    c.Aviso("M");
  } else {
    c.Erro(codigo, c.m.admissao);
    if (codigo == kAdmissaoAntesDos10Anos)
      c.Erro(kNascimentoDoAdmitidoAntesDos10Anos, c.m.nascimento);
  }
}

void ChecaTipoMovimento(Checagem& c) {
  EstabelecimentoCorrente& e = c.estado.estab;
  const int admissoesAntes = static_cast<int>(e.admissoes);
  int admissoes = admissoesAntes;
  int desligamentos = static_cast<int>(e.desligamentos);
  int codigo = CriticaTipoMov(c.m.tipoMovimento, c.m.pisPasep, admissoes,
                              desligamentos, c.refs);
  e.admissoes = admissoes;
  e.desligamentos = desligamentos;
  if (codigo > 0) {
    c.Erro(codigo, c.m.tipoMovimento);
    return;
  }
  if (c.acerto) return;
  // An accepted type was counted by the rule as one or the other.
  if (admissoes > admissoesAntes)
    ++e.admissoesC;
  else
    ++e.desligamentosC;
}

void ChecaDesligamento(Checagem& c) {
  std::string_view competencia =
      c.acerto ? c.competenciaAcerto : c.estado.competenciaAAAAMM;
  int codigo =
      CriticaDiaDesligamento(c.m.diaDesligamento, c.valores, competencia);
  if (codigo == kAvisoMenorDe12NoDesligamento) {
    c.Aviso("S");
  } else if (codigo > 0) {
    c.Erro(codigo, c.m.diaDesligamento);
  } else if (c.valores.tipoDemissao) {
    std::string data(c.m.diaDesligamento);
    data.append(Recorte(competencia, 4, 2)).append(Recorte(competencia, 0, 4));
    if (!DataValida(data)) c.Erro(145, c.m.diaDesligamento);
  }
}

void ChecaDocumentos(Checagem& c) {
  c.Erro(CriticaNome(c.m.nome), c.m.nome);
  // A CTPS that fills its field already is left as it is.
  const Campo ctps = registro_movimento::kCtps;
  const std::size_t largura = FaixaDe(ctps, c.estado.tamanho).largura;
  if (!Vazio(c.m.ctps) && Aparado(c.m.ctps).size() != largura)
    c.Troca(&VisaoMovimento::ctps, ctps,
            PreencheEsquerda(Aparado(c.m.ctps), '0', largura));
  c.Erro(CriticaCTPS(c.m.ctps), c.m.ctps);
  c.Erro(CriticaSerieCTPS(c.m.serieCtps), c.m.serieCtps);
  c.Erro(CriticaUFCTPS(c.m.ufCtps, c.refs), c.m.ufCtps);
  c.Erro(CriticaRacaCor(c.m.racaCor, c.refs), c.m.racaCor);
  c.Erro(CriticaDeficiencia(c.m.deficiencia), c.m.deficiencia);
  if (c.m.deficiencia == "1")
    c.Erro(CriticaTipoDeficiencia(c.m.tipoDeficiencia, c.refs),
           c.m.tipoDeficiencia);
}

void ChecaAprendiz(Checagem& c) {
  if (c.m.aprendiz == "0") return;
  int codigo = CriticaAprendiz(c.valores, c.m.horas, c.m.instrucao,
                               c.m.aprendiz, c.m.deficiencia);
  switch (codigo) {
    case 208:
    case 209:
      c.Erro(codigo, c.m.aprendiz);
      break;
    case 210:
      c.Erro(codigo, c.m.nascimento);
      break;
    case 211:
      c.Erro(codigo, c.m.horas);
      break;
    case 213: {
      const CodigoDescricao* instrucao = c.refs.Busca(
          TabelaCodigo::Instrucao, PreencheEsquerda(c.m.instrucao, '0', 2));
      c.Erro(codigo, std::string(c.m.instrucao) + " - " +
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

// Counts the movement in the balance under its record number and its
// occupation of six digits, which a normalised occupation nearly always is.
void ContaNoBalanco(Checagem& c) {
  if (c.chaveBalanco) {
    ContaAdmDes(*c.chaveBalanco, c.m.pisPasep, false, c.estado.balanco, c.i,
                c.m.tipoMovimento);
    return;
  }
  constexpr std::size_t kLarguraCbo = 6;
  std::string_view cbo = c.m.cbo;
  std::string preenchido;
  if (cbo.size() != kLarguraCbo || EhBrancoOuControle(cbo.front()) ||
      EhBrancoOuControle(cbo.back())) {
    preenchido = PreencheEsquerda(cbo, '0', kLarguraCbo);
    cbo = preenchido;
  }
  ContaAdmDes(c.m.tipoIdentificador, c.m.identificador, c.m.pisPasep, false,
              c.estado.balanco, c.i, cbo, c.m.tipoMovimento);
}

void ChecaFinais(Checagem& c, std::size_t tamanho) {
  if (tamanho == kTamanhoAtual) {
    c.Erro(CriticaCPF(c.m.cpf), c.m.cpf);
    if (!Vazio(c.m.cep) && !ValorZero(c.m.cep))
      c.Erro(CriticaCEP(c.m.cep, c.refs), c.m.cep);
  }
  EstadoAnalise& estado = c.estado;
  if (!c.acerto) ContaNoBalanco(c);
  if (c.valores.tipoDemissao) {
    std::string admissao(Recorte(c.m.admissao, 4, 4));
    admissao.append(Recorte(c.m.admissao, 2, 2))
        .append(Recorte(c.m.admissao, 0, 2));
    std::string desligamento = estado.competenciaArquivo;
    desligamento += c.m.diaDesligamento;
    if (admissao > desligamento) c.Erro(178, c.m.admissao);
  }
  if (!c.acerto) return;
  bool fora = false;
  c.Erro(CriticaCompetencia(c.competenciaAcerto, "X", c.m.admissao, fora,
                            c.m.diaDesligamento, estado.competenciaAAAAMM,
                            c.m.tipoMovimento),
         c.m.competenciaAcerto);
  c.Erro(CriticaAtualizacao(c.m.atualizacao), c.m.atualizacao);
  if (estado.tipo == TipoArquivoDeclaracao::Dovra) ++estado.acertosEmDovra;
}

}  // namespace

void AnalisaMovimento(EstadoAnalise& estado, std::size_t i) {
  ++estado.movimentos;
  LinhaArquivo linha = estado.linhas[i];
  Checagem c{estado, linha, NormalizaMovimentoNaLinha(linha, estado.tamanho),
             {},     i,     estado.contexto.dados.referencias(),
             false,  {},    {}};
  c.valores = LeValoresMovimento(estado.valoresDoMes, c.m.nascimento,
                                 c.m.admissao, c.m.remuneracao,
                                 c.m.tipoMovimento, c.m.horas, c.m.instrucao);
  c.acerto = c.m.tipoRegistro == "X";
  if (c.acerto) c.competenciaAcerto = AnoMesDe(c.m.competenciaAcerto);
  // The balance's slot of this movement is read at the end of the checks.
  if (!c.acerto) {
    c.chaveBalanco = ListaContaAdmDes::ChaveDe(
        c.m.tipoIdentificador, c.m.identificador, c.m.pisPasep, c.m.cbo);
    if (c.chaveBalanco) estado.balanco.Antecipa(*c.chaveBalanco);
  }
  c.Erro(CriticaTipoIdentificacao(c.m.tipoIdentificador),
         c.m.tipoIdentificador);
  c.Erro(Identificacao(c), c.m.identificador);
  c.Erro(CriticaSequencia(c.m.sequencia, static_cast<long long>(i)),
         c.m.sequencia);
  ChecaPIS(c);
  c.Erro(CriticaSexo(c.m.sexo), c.m.sexo);
  ChecaNascimento(c);
  ChecaOcupacao(c);
  ChecaRemuneracao(c);
  ChecaAdmissao(c);
  ChecaTipoMovimento(c);
  ChecaDesligamento(c);
  ChecaDocumentos(c);
  ChecaAprendiz(c);
  ChecaFinais(c, estado.tamanho);
}

void AnalisaRegistroZ(EstadoAnalise& estado, std::size_t i) {
  estado.temRegistroZ = true;
  RegistroZ z = LeRegistroZ(estado.linhas[i], estado.tamanho);
  std::string email = z.email;
  SubstituiPrimeira(email, "$", "@");
  estado.contato = z.contato;
  estado.email = email;
  int codigo = CriticaEmail(Apara(email));
  if (codigo > 0) {
    GravaErro(estado, "Z", "", "", i, codigo, email);
    return;
  }
  SubstituiPrimeira(estado.email, "$", "@");
  estado.origemLida = z.origem;
  if (estado.tamanho == kTamanhoAtual) estado.cpfResponsavel = z.cpf;
}

}  // namespace quv
