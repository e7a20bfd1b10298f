/*
 * Holds the record being shown. It decodes one 240-character line into per-field texts and
 * descriptions, which sit in two arrays indexed by CampoConsulta. Mostra clears the fields, fixes
 * the record letter and panel, then calls the panel's decoder, and Monta rebuilds a line from the
 * same fields. Header values (totals and competência) are set only by MostraCabecalho, so Limpa
 * keeps them from one record to the next. Visibility and enabling depend on the panel, on whether
 * the record is a correction, on the movement type and on the disability choice.
 */
#include "declaration/consulta/FichaConsulta.h"

#include <cctype>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "rules/codigos.h"
#include "rules/criticas_comum.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

using C = CampoConsulta;

// An empty line gives a blank letter, which maps to no panel. Upper-casing lets a lower-case
// record letter show like an upper-case one.
char Letra(const std::string& linha) {
  if (linha.empty()) return ' ';
  return static_cast<char>(
      std::toupper(static_cast<unsigned char>(linha.front())));
}

PainelConsulta PainelDe(char registro) {
  switch (registro) {
    case 'A':
      return PainelConsulta::A;
    case 'B':
      return PainelConsulta::B;
    case 'C':
    // Corrections share the movement panel. Acerto() tells them apart afterwards.
    case 'X':
      return PainelConsulta::Movimento;
    default:
      return PainelConsulta::Nenhum;
  }
}

}  // namespace

FichaConsulta::FichaConsulta(const Referencias& referencias)
    : referencias_(referencias) {}

void FichaConsulta::Mostra(const std::string& linha) {
  Limpa();
  registro_ = Letra(linha);
  // The panel is known before the fields are read, as the description of
  // the kind of disability depends on it.
  painel_ = PainelDe(registro_);
  switch (painel_) {
    case PainelConsulta::A:
      MostraA(linha);
      break;
    case PainelConsulta::B:
      MostraB(linha);
      break;
    case PainelConsulta::Movimento:
      MostraMovimento(linha);
      break;
    case PainelConsulta::Nenhum:
      break;
  }
  // The sequence is read for every line, even one that shows no panel, and MontaB and MontaMov
  // write it back.
  sequencia_ = Le(linha, {17, 5});
}

// The identifier of records B, C and X (positions 2 to 16).
void FichaConsulta::MostraIdentificador(const std::string& linha) {
  // Type "1" is a 14-digit CNPJ from position 3. Any other type is a 12-digit CEI from position 5,
  // skipping the two positions before it.
  if (Le(linha, {2, 1}) == "1") {
    legendaId_ = "CNPJ:";
    identificador_ = FormataCNPJ(Le(linha, {3, 14}));
  } else {
    legendaId_ = "CEI:";
    identificador_ = FormataCEI(Le(linha, {5, 12}));
  }
}

std::string FichaConsulta::Monta(const std::string& linha) const {
  switch (painel_) {
    case PainelConsulta::A:
      return MontaA(linha);
    case PainelConsulta::B:
      return MontaB(linha);
    default:
      return MontaMov(linha);
  }
}

void FichaConsulta::Limpa() {
  for (auto& texto : campos_) texto.clear();
  for (auto& texto : descricoes_) texto.clear();
  legendaId_.clear();
  identificador_.clear();
  // Header totals and competências are left as they are, so they hold for every record of the
  // file.
  pis_.clear();
}

const std::string& FichaConsulta::Texto(CampoConsulta campo) const {
  return campos_[static_cast<std::size_t>(campo)];
}

std::string& FichaConsulta::Campo(CampoConsulta campo) {
  return campos_[static_cast<std::size_t>(campo)];
}

const std::string& FichaConsulta::Descricao(CampoConsulta campo) const {
  return descricoes_[static_cast<std::size_t>(campo)];
}

void FichaConsulta::MarcaErro(CampoConsulta campo) {
  descricoes_[static_cast<std::size_t>(campo)] = kErroDescricao;
}

void FichaConsulta::LimpaDescricao(CampoConsulta campo) {
  descricoes_[static_cast<std::size_t>(campo)].clear();
}

void FichaConsulta::AtualizaDescricao(CampoConsulta campo) {
  const std::string& codigo = Texto(campo);
  std::string& descricao = descricoes_[static_cast<std::size_t>(campo)];
  const std::string_view* achada = nullptr;
  switch (campo) {
    case C::medCNAE:
      if (auto* linha = referencias_.Busca(TabelaCodigo::Cnae20, codigo))
        achada = &linha->descricao;
      break;
    case C::edtInstrucao:
      if (auto* linha = referencias_.Busca(TabelaCodigo::Instrucao, codigo))
        achada = &linha->descricao;
      break;
    case C::edtRacaCor:
      if (auto* linha = referencias_.Busca(TabelaCodigo::RacaCor, codigo))
        achada = &linha->descricao;
      break;
    case C::edtTipoDeficiencia:
      // A disabled kind of disability has no description, not "ERRO". That happens when the
      // disability choice is not 1 or the record is not a movement.
      if (!CampoHabilitado(campo)) {
        descricao.clear();
        return;
      }
      if (auto* linha = referencias_.Busca(TabelaCodigo::DefFisico, codigo))
        achada = &linha->descricao;
      break;
    case C::edtCBO:
      if (auto* linha =
              referencias_.BuscaCBO(ClassificacaoCBO::Cbo2000, codigo))
        achada = &linha->descricao;
      break;
    case C::edtTipoMovimento:
      if (auto* linha = referencias_.BuscaTipoMov(codigo))
        achada = &linha->descricao;
      break;
    // Fields without a code table keep whatever description they had.
    default:
      return;
  }
  // A code the table does not hold, including a blank one, is shown as "ERRO".
  descricao = achada ? *achada : kErroDescricao;
}

int FichaConsulta::NumeroDe(CampoConsulta campo) const {
  return NumeroEscolha(campo, Texto(campo));
}

bool FichaConsulta::Admissao() const {
  const std::string& tipo = Texto(C::edtTipoMovimento);
  // A blank type is never an admission, whatever the list holds.
  return !Vazio(tipo) && NaLista(tipo, kTiposAdmissao);
}

bool FichaConsulta::CampoVisivel(CampoConsulta campo) const {
  if (Definicao(campo).painel != painel_) return false;
  // These two fields exist only on corrections, even within the movement panel.
  if (campo == C::medCompetenciaAcerto || campo == C::cbAtualizacao)
    return Acerto();
  return true;
}

bool FichaConsulta::CampoHabilitado(CampoConsulta campo) const {
  if (!CampoVisivel(campo)) return false;
  if (campo == C::edtDiaDesligamento) return !Admissao();
  if (campo == C::edtTipoDeficiencia) return NumeroDe(C::cbDeficiencia) == 1;
  return true;
}

}  // namespace quv
