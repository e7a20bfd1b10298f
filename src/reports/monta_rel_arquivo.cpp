/*
 * Loads the report tables from the lines of a declaration file. PreparaLinhasRel checks record
 * order and numbers and filters the lines; each Monta function then builds a Carga, which empties
 * its tables inside one transaction, writes rows through its GravadorRel and commits in Confirma.
 * Percorre walks each record B together with the run of C records right after it that share its
 * identifier, counts their movement codes in Contadores, and Totaliza turns those counts into the
 * establishment's totals before the row is written. A structure error returns before Confirma, so
 * nothing of that load is committed.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "base/texto.h"
#include "data/catalogo.h"
#include "data/sequencia.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "reports/QuvMontaRel.h"
#include "reports/leitura_rel.h"
#include "reports/tabelas_rel.h"

namespace quv {

namespace {

constexpr Faixa kCompetenciaA{10, 6};
constexpr Faixa kVersaoLayout{2, 5};
constexpr Faixa kTipoMovimento{66, 2};
constexpr Faixa kPisPasep{22, 11};
constexpr char kEncerramento = '3';

// What a walk over establishments writes.
enum class Modo {
  Completo,          // movements, full totals, corrections
  Estabelecimentos,  // every record B, admissions and dismissals only
  Selecionados,      // movements of establishments that have them
};

// Counters of the movement type codes and the totals each feeds.
struct Contadores {
  // Each slot counts the code at the same index of kCodigosContados, so the two arrays must keep
  // the same order and size.
  std::array<int, 13> porCodigo{};
  int admissoes = 0;
  int desligamentos = 0;
};

constexpr std::array<const char*, 13> kCodigosContados = {
    "10", "20", "25", "31", "32", "35", "40",
    "43", "45", "50", "60", "70", "80"};

void Conta(Contadores& contadores, std::string_view codigo,
           const Referencias& referencias) {
  // A code outside the list adds to no slot, but can still count as an admission or a dismissal
  // below.
  for (std::size_t i = 0; i < kCodigosContados.size(); ++i)
    if (codigo == kCodigosContados[i]) ++contadores.porCodigo[i];
  // A code missing from TABTIPOMOV is neither an admission nor a dismissal.
  const TipoMovimento* tipo = referencias.BuscaTipoMov(codigo);
  if (tipo == nullptr) return;
  // Type 1 of the movement table counts as an admission and type 2 as a dismissal; any other type
  // counts as neither.
  if (tipo->tipo == "1") ++contadores.admissoes;
  if (tipo->tipo == "2") ++contadores.desligamentos;
}

// Writes the totals into the establishment; with `soAdmDes` the per-code
// totals are zero.
void Totaliza(EstabRel& e, const Contadores& c, bool soAdmDes) {
  auto total = [&](const char* codigo) {
    if (soAdmDes) return std::string("0");
    // Every code passed to total below is in kCodigosContados, so the found position is always a
    // valid index.
    auto posicao = std::find_if(
        kCodigosContados.begin(), kCodigosContados.end(),
        [&](const char* c2) { return std::string_view(c2) == codigo; });
    return std::to_string(c.porCodigo[posicao - kCodigosContados.begin()]);
  };
  e.totPriEmpr = total("10");
  e.totReempr = total("20");
  e.totIniPrDeter = total("25");
  e.totSemJC = total("31");
  e.totPorJC = total("32");
  e.totReint = total("35");
  e.totAPed = total("40");
  e.totFimPrDeter = total("43");
  e.totTermContr = total("45");
  e.totAposen = total("50");
  e.totMorte = total("60");
  e.totTransfEntr = total("70");
  e.totTransfSai = total("80");
  e.totAdm = std::to_string(c.admissoes);
  e.totDes = std::to_string(c.desligamentos);
  // Example: a first-day count of 40 with 3 admissions and 1 dismissal gives 42 on the last day;
  // an unreadable count is taken as 0.
  long long primeiroDia = NumeroOuMenosUm(e.emprPriDia);
  e.totUltDia = std::to_string(std::max(primeiroDia, 0LL) + c.admissoes -
                               c.desligamentos);
}

// One load: the tables emptied and written in one transaction, which a
// structure message rolls back.
class Carga {
 public:
  // Members start in declaration order, so the transaction is open before the writer is built and
  // before the tables are emptied.
  Carga(ContextoRel& contexto, std::initializer_list<const char*> tabelas)
      : contexto_(contexto),
        transacao_(contexto.banco),
        gravador_(contexto.banco) {
    // Emptying the tables inside the transaction makes the clearing part of the same commit as the
    // new rows.
    for (const char* tabela : tabelas) LimpaTabela(contexto.banco, tabela);
  }

  GravadorRel& gravador() { return gravador_; }
  const Referencias& referencias() const { return contexto_.referencias; }

  void Avanca(std::size_t linha, std::size_t total) {
    contexto_.progresso.Barra(static_cast<long>(linha),
                              static_cast<long>(total));
  }

  CargaRel Confirma(CargaRel resultado) {
    // The writer is concluded before the transaction is confirmed, in that order.
    gravador_.Conclui();
    for (const TabelaCatalogo* tabela : tabelas_)
      contexto_.banco.ExecutaScript(DDLTabela(*tabela));
    transacao_.Confirma();
    return resultado;
  }

 private:
  ContextoRel& contexto_;
  Transacao transacao_;
  GravadorRel gravador_;
  std::vector<const TabelaCatalogo*> tabelas_;
};

// A failure carries only its message and caption, with no competência; the caption defaults to
// Erro.
CargaRel Falha(std::string mensagem, std::string legenda = "Erro") {
  CargaRel carga;
  carga.mensagem = std::move(mensagem);
  carga.legenda = std::move(legenda);
  return carga;
}

// Record A first and record B second.
std::optional<CargaRel> TestaEstrutura(const std::vector<std::string>& linhas) {
  // An empty file and a one-line file fail before the record types are looked at, since records A
  // and B are both required.
  if (linhas.empty()) return Falha(kArquivoVazio);
  if (linhas.size() == 1) return Falha(kForaDoPadrao);
  if (TipoDoRegistro(linhas[0]) != 'A')
    return Falha(std::string(kForaDoPadrao) +
                 "\r\rRegistro \"A\" não é o primeiro no arquivo."_cp);
  if (TipoDoRegistro(linhas[1]) != 'B')
    return Falha(std::string(kForaDoPadrao) +
                 "\r\rRegistro \"B\" não é o segundo no arquivo."_cp);
  return std::nullopt;
}

bool Mantem(std::string_view linha, FiltroRel filtro,
            const Referencias& referencias) {
  // Blank lines are always dropped, whatever the filter.
  if (Vazio(linha)) return false;
  const char tipo = TipoDoRegistro(linha);
  // This filter drops only Z records; every other filter keeps all records that are not C and
  // decides on C records below.
  if (filtro == FiltroRel::SemRegistroZ) return tipo != 'Z';
  if (tipo != 'C') return true;
  if (filtro == FiltroRel::PisZerado) {
    std::string pis = Le(linha, kPisPasep);
    // Keeps a C record whose PIS is blank or all zeros.
    return Vazio(pis) || ValorZero(pis);
  }
  if (filtro != FiltroRel::Admissoes && filtro != FiltroRel::Desligamentos)
    return true;
  const TipoMovimento* tipoMov =
      referencias.BuscaTipoMov(Le(linha, kTipoMovimento));
  // Admissions keep C records whose movement type is 1, dismissals those of type 2; a code missing
  // from the movement table drops the record.
  return tipoMov != nullptr &&
         tipoMov->tipo == (filtro == FiltroRel::Admissoes ? "1" : "2");
}

// The walk of MontaMovimentacao, MontaEstabelecimentos and
// MontaMovimentosSelecionados.
CargaRel Percorre(ContextoRel& contexto, const std::vector<std::string>& linhas,
                  Modo modo) {
  // All three tables are emptied, whatever the mode.
  Carga carga(contexto, {"QuvEstabRel", "QuvMovRel", "TabAuxAcerto"});
  CargaRel resultado;
  std::size_t tamanho = TamanhoRel(linhas);
  const std::size_t total = linhas.size();
  bool algumEstab = false, algumAcerto = false;
  for (std::size_t i = 0; i < total; ++i) {
    // Progress counts lines from 1; the inner loop below advances it for the C lines it consumes.
    carga.Avanca(i + 1, total);
    const std::string& linha = linhas[i];
    const char tipo = TipoDoRegistro(linha);
    if (tipo == 'A') {
      resultado.competencia = Le(linha, kCompetenciaA);
      continue;
    }
    // A correction is kept only in the complete mode, with a corrected month filled in and an
    // update code of 1, 2 or 3; in the other modes X lines fall to the skip below.
    if (tipo == 'X' && modo == Modo::Completo) {
      std::string_view atualizacao =
          TrechoDe(linha, registro_movimento::kAtualizacao.atual);
      if (Vazio(Le(linha, registro_movimento::kCompetenciaAcerto.atual)) ||
          (atualizacao != "1" && atualizacao != "2" && atualizacao != "3"))
        continue;
      if (auto erro = ConfereNumeros(linha, tamanho, i + 1); !erro.empty())
        return Falha(erro);
      carga.gravador().GravaAuxAcerto(MovimentoDoRegistro(linha, tamanho),
                                      linha);
      algumAcerto = true;
      continue;
    }
    // Any other record is skipped, including a C line that does not follow a B with its
    // identifier.
    if (tipo != 'B') continue;
    if (auto erro = ConfereNumeros(linha, tamanho, i + 1); !erro.empty())
      return Falha(erro);
    EstabRel estab = EstabelecimentoRel(linha, tamanho, carga.referencias());
    const std::string_view identificador = IdentificadorDoRegistro(linha);
    Contadores contadores;
    std::size_t j = i + 1;
    // Example: B 123 followed by C 123, C 123 and C 456 takes two movements and stops at C 456,
    // which the outer loop then skips.
    for (; j < total && TipoDoRegistro(linhas[j]) == 'C' &&
           IdentificadorDoRegistro(linhas[j]) == identificador;
         ++j) {
      carga.Avanca(j + 1, total);
      MovimentoRel movimento = MovimentoDoRegistro(linhas[j], tamanho);
      // Listing establishments only counts the movements: they are neither checked nor written.
      if (modo != Modo::Estabelecimentos) {
        if (auto erro = ConfereNumeros(linhas[j], tamanho, j + 1);
            !erro.empty())
          return Falha(erro);
        // The movement row carries the establishment's company name, which the C line lacks.
        movimento.razaoSocial = estab.razaoSocial;
        carga.gravador().GravaMovRel(movimento);
      }
      Conta(contadores, movimento.tipoMov, carga.referencias());
    }
    const bool comMovimentos = j > i + 1;
    const bool seguidoDeAcerto = j < total && TipoDoRegistro(linhas[j]) == 'X';
    // The outer increment then lands on the first line after the run of C records.
    i = j - 1;
    // An establishment is written in the establishments mode, when it had movements, or in the
    // complete mode when a correction follows it; outside the complete mode its per-code totals
    // are zero.
    if (modo == Modo::Estabelecimentos || comMovimentos ||
        (modo == Modo::Completo && seguidoDeAcerto)) {
      Totaliza(estab, contadores, modo != Modo::Completo);
      carga.gravador().GravaEstabRel(estab);
      algumEstab = true;
    }
  }
  // The message is set but the load is still committed, leaving the emptied tables empty.
  if (!algumEstab && !algumAcerto) resultado.mensagem = kNenhumRegistro;
  return carga.Confirma(resultado);
}

}  // namespace

std::size_t TamanhoRel(const std::vector<std::string>& linhas) {
  if (linhas.empty()) return kTamanhoAntigo;
  // A layout version of L2009, in any case, selects the current record width; anything else, or no
  // lines, selects the former width.
  return Maiusculas(Le(linhas.front(), kVersaoLayout)) == "L2009"
             ? kTamanhoAtual
             : kTamanhoAntigo;
}

CargaRel PreparaLinhasRel(std::vector<std::string>& linhas, FiltroRel filtro,
                          const Referencias& referencias) {
  if (auto falha = TestaEstrutura(linhas)) return *falha;
  const std::size_t tamanho = TamanhoRel(linhas);
  // Every line is checked before filtering, so a bad number on a line the filter would drop still
  // fails, and the message names its line in the unfiltered file, counted from 1.
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (auto erro = ConfereNumeros(linhas[i], tamanho, i + 1); !erro.empty())
      return Falha(erro);
  std::erase_if(linhas, [&](const std::string& linha) {
    return !Mantem(linha, filtro, referencias);
  });
  // The filter can leave too few lines, so the size checks are repeated.
  if (linhas.empty()) return Falha(kArquivoVazio);
  if (linhas.size() == 1) return Falha(kForaDoPadrao);
  // When every check passes the result is a default CargaRel.
  return {};
}

CargaRel MontaMovimentacao(ContextoRel& contexto,
                           const std::vector<std::string>& linhas) {
  return Percorre(contexto, linhas, Modo::Completo);
}

CargaRel MontaEstabelecimentos(ContextoRel& contexto,
                               const std::vector<std::string>& linhas) {
  return Percorre(contexto, linhas, Modo::Estabelecimentos);
}

CargaRel MontaMovimentosSelecionados(ContextoRel& contexto,
                                     const std::vector<std::string>& linhas) {
  return Percorre(contexto, linhas, Modo::Selecionados);
}

CargaRel MontaEncerramentos(ContextoRel& contexto,
                            const std::vector<std::string>& linhas) {
  Carga carga(contexto, {"QuvEstabRel"});
  CargaRel resultado;
  const std::size_t tamanho = TamanhoRel(linhas);
  // The competência is read only when the first line is record A.
  if (!linhas.empty() && TipoDoRegistro(linhas.front()) == 'A')
    resultado.competencia = Le(linhas.front(), kCompetenciaA);
  bool algum = false;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    carga.Avanca(i + 1, linhas.size());
    const std::string& linha = linhas[i];
    // Only B records whose alteration field begins with kEncerramento are loaded.
    if (TipoDoRegistro(linha) != 'B' ||
        Le(linha, registro_b::kAlteracao.atual).front() != kEncerramento)
      continue;
    RegistroB b = LeRegistroB(linha, tamanho);
    EstabRel e;
    e.tipo = Apara(b.tipoIdentificador);
    e.identificador = Apara(b.identificador);
    e.razaoSocial = Apara(b.razaoSocial);
    e.uf = Apara(b.uf);
    e.microEmp = Apara(b.porte);
    // The fields a closing does not report are written as 0, and Totaliza with empty counters
    // makes every total 0.
    e.endereco = e.bairro = e.cep = e.cnae = e.emprPriDia = "0";
    Totaliza(e, {}, true);
    e.totUltDia = "0";
    carga.gravador().GravaEstabRel(e);
    algum = true;
  }
  if (!algum) resultado.mensagem = kNenhumRegistro;
  return carga.Confirma(resultado);
}

CargaRel MontaSemMovimento(ContextoRel& contexto,
                           const std::vector<std::string>& linhas) {
  // The structure check guarantees a first line of record A, from which the competência is read.
  if (auto falha = TestaEstrutura(linhas)) return *falha;
  Carga carga(contexto, {"QuvEstabRel"});
  CargaRel resultado;
  resultado.competencia = Le(linhas.front(), kCompetenciaA);
  bool algum = false;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    carga.Avanca(i + 1, linhas.size());
    if (TipoDoRegistro(linhas[i]) != 'B') continue;
    // The end of the file counts as a following Z record.
    const char seguinte =
        i + 1 < linhas.size() ? TipoDoRegistro(linhas[i + 1]) : 'Z';
    // A B record counts as without movement when the next line is another B, an X, a Z or the end
    // of the file.
    if (seguinte != 'B' && seguinte != 'X' && seguinte != 'Z') continue;
    EstabRel e;
    e.tipo = Le(linhas[i], registro_b::kTipoIdentificador.atual);
    e.identificador = Le(linhas[i], registro_b::kIdentificador.atual);
    e.razaoSocial = Apara(Le(linhas[i], registro_b::kRazaoSocial.atual));
    // The last-day count is the first-day count as written on the line.
    e.totUltDia = Le(linhas[i], registro_b::kEstoqueInicial.atual);
    carga.gravador().GravaEstabRel(e);
    algum = true;
  }
  if (!algum) resultado.mensagem = kSemEstabSemMovimento;
  return carga.Confirma(resultado);
}

CargaRel MontaAcertosGerados(ContextoRel& contexto,
                             const std::vector<std::string>& linhas) {
  Carga carga(contexto, {"TabAuxAcerto"});
  CargaRel resultado;
  const std::size_t tamanho = TamanhoRel(linhas);
  // The competência is read from the first line without checking that it is record A.
  if (!linhas.empty())
    resultado.competencia = Le(linhas.front(), kCompetenciaA);
  bool algum = false;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    carga.Avanca(i + 1, linhas.size());
    // Every X line is written as a correction, with no check of its update code or numbers.
    if (TipoDoRegistro(linhas[i]) != 'X') continue;
    carga.gravador().GravaAuxAcerto(MovimentoDoRegistro(linhas[i], tamanho),
                                    linhas[i]);
    algum = true;
  }
  if (!algum) resultado.mensagem = kNadaAImprimir;
  return carga.Confirma(resultado);
}

}  // namespace quv
