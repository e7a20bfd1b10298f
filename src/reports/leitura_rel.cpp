/*
 * Turns fixed-width declaration lines into report rows. TipoDoRegistro classifies a line by its
 * first character, ConfereNumeros checks the fields a report converts to numbers and builds the
 * structure message, and EstabelecimentoRel and MovimentoDoRegistro bring a B, C or X line to the
 * layout's width before copying and trimming its fields. ConfereNumeros has to run before
 * conversion, because Numerico turns a field it cannot read into an empty string without any
 * message.
 */
#include "reports/leitura_rel.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "reports/QuvMontaRel.h"

namespace quv {

namespace {

constexpr std::size_t kLarguraInstrucao = 2;
constexpr char kCboAntigo[] = "00000";

bool Numero(std::string_view texto) {
  std::string_view t = Aparado(texto);
  // Trimming first means a field of only blanks counts as not a number.
  return !t.empty() && SoDigitos(t);
}

std::string Numerico(std::string_view texto) {
  // A negative result becomes an empty string; otherwise to_string writes the value without
  // leading zeros, so 0042 gives 42.
  long long valor = NumeroOuMenosUm(texto);
  return valor < 0 ? std::string() : std::to_string(valor);
}

}  // namespace

char TipoDoRegistro(std::string_view linha) {
  if (linha.empty()) return ' ';
  char c = linha.front();
  // Only ASCII a to z are raised; any other byte, accented letters included, is returned
  // unchanged.
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view IdentificadorDoRegistro(std::string_view linha) {
  return TrechoDe(linha, registro_movimento::kIdentificador.atual);
}

std::string MensagemEstrutura(std::size_t numeroLinha, const char* campo) {
  return std::string(kForaDoPadrao) + "\r\rLinha " +
         std::to_string(numeroLinha) + ": " + campo + " não é um número."_cp;
}

std::string ConfereNumeros(std::string_view linha, std::size_t tamanho,
                           std::size_t n) {
  namespace m = registro_movimento;
  switch (TipoDoRegistro(linha)) {
    case 'B':
      if (!Numero(Le(linha, FaixaDe(registro_b::kEstoqueInicial, tamanho))))
        return MensagemEstrutura(n, "o total de empregados no primeiro dia");
      return {};
    case 'X': {
      std::string competencia = Le(linha, m::kCompetenciaAcerto.atual);
      // A blank corrected month is accepted; only a filled one must be all digits.
      if (!Vazio(competencia) && !Numero(competencia))
        return MensagemEstrutura(n, "a competência do acerto"_cp);
      // An X record then also gets the pay check of a C record.
      [[fallthrough]];
    }
    case 'C':
      // Punctuation is removed before the digit check, so a pay written with separators still
      // passes.
      if (!Numero(RemovePontuacao(Le(linha, m::kRemuneracao.atual))))
        return MensagemEstrutura(n, "o salário mensal"_cp);
      return {};
    default:
      return {};
  }
}

EstabRel EstabelecimentoRel(std::string_view linha, std::size_t tamanho,
                            const Referencias& referencias) {
  RegistroB b = LeRegistroB(
      NormalizaRegistroB(AjustaTamanho(linha, tamanho), tamanho), tamanho);
  EstabRel e;
  e.tipo = Apara(b.tipoIdentificador);
  e.identificador = Apara(b.identificador);
  e.razaoSocial = Apara(b.razaoSocial);
  e.endereco = Apara(b.endereco);
  e.bairro = Apara(b.bairro);
  e.cep = Apara(b.cep);
  e.uf = Apara(b.uf);
  e.microEmp = Apara(b.porte);
  e.emprPriDia = Numerico(b.estoqueInicial);
  std::string classe = Apara(b.classeAntiga);
  // The key is the former class followed by the CNAE; when the class is empty the key is just the
  // CNAE and is used even if TABCNAE20 lacks it.
  std::string chave = classe + Apara(b.cnae);
  if (referencias.Busca(TabelaCodigo::Cnae20, chave) != nullptr ||
      classe.empty())
    e.cnae = chave;
  else
    e.cnae = classe;
  return e;
}

MovimentoRel MovimentoDoRegistro(std::string_view linha, std::size_t tamanho) {
  std::string normalizada = AjustaTamanho(linha, tamanho);
  VisaoMovimento v = NormalizaMovimentoNaLinha(normalizada, tamanho);
  MovimentoRel m;
  m.tipo = v.tipoIdentificador;
  m.identificador = v.identificador;
  m.pisPasep = v.pisPasep;
  m.sexo = v.sexo;
  m.nascimento = v.nascimento;
  // Schooling is padded on the left to two digits, so 5 becomes 05.
  m.instrucao = PreencheEsquerda(v.instrucao, '0', kLarguraInstrucao);
  m.cbo = kCboAntigo;
  m.remuneracao = v.remuneracao;
  m.horas = v.horas;
  m.admissao = v.admissao;
  m.tipoMov = v.tipoMovimento;
  // A blank or zero dismissal day leaves diaDeslig empty.
  if (!Vazio(v.diaDesligamento) && !ValorZero(v.diaDesligamento))
    m.diaDeslig = v.diaDesligamento;
  m.nome = v.nome;
  m.ctps = Apara(v.ctps);
  m.serieCtps = Apara(v.serieCtps);
  m.ufCtps = Apara(v.ufCtps);
  m.racaCor = Apara(v.racaCor);
  m.defFisico = v.deficiencia;
  m.cbo2000 = v.cbo;
  m.aprendiz = v.aprendiz;
  m.tpDefFisico = Apara(v.tipoDeficiencia);
  // Only X lines fill the update code and corrected month; C lines leave both empty.
  if (TipoDoRegistro(linha) == 'X') {
    m.atualizacao = v.atualizacao;
    m.competencia = v.competenciaAcerto;
  }
  return m;
}

}  // namespace quv
