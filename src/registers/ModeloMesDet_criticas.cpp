#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "registers/ModeloMesDet.h"
#include "rules/criticas_comum.h"

// The checks of the fields of the row in hand, with what leaving the
// PIS/PASEP of a new row adds: the employee's earlier rows of the month,
// whose personal data are copied and locked.

namespace quv {

namespace {

using C = CampoMov;

// The personal data "&Novo Registro" copies from an earlier row of the
// same employee (the CEP only where the rules say so).
constexpr C kPessoais[] = {C::medCEP, C::medCPF,        C::edNome,
                           C::rgSexo, C::medNascimento, C::medRacaCor};

}  // namespace

bool ModeloMesDet::EstoqueInsuficiente() const {
  const auto& estab = mestre_.Estabelecimento();
  if (!regras_.controlaEstoque || !estab || criticas_.ClasseDoTipo() != "2")
    return false;
  if (estado_ == EstadoMesDet::Inclusao) return estab->estoqueFinal < 1;
  if (estado_ == EstadoMesDet::Alteracao && classeAoAlterar_ == "1")
    return estab->estoqueFinal < 2;
  return false;
}

void ModeloMesDet::DestravaPessoais() {
  for (C campo : kPessoais)
    if (campo != C::medCEP || regras_.copiaCEP) Campo(campo).clear();
  Campo(C::medTipoDeficiencia).clear();
  travados_.reset();
}

void ModeloMesDet::CopiaPessoais(const LinhaMovimento& origem) {
  for (C campo : kPessoais) {
    if (campo == C::medCEP && !regras_.copiaCEP) continue;
    Campo(campo) = origem[campo];
    travados_.set(static_cast<std::size_t>(campo));
  }
}

bool ModeloMesDet::ConfirmaPIS(const std::vector<LinhaMovimento>& movimentos) {
  if (consultaPIS_) return consultaPIS_(movimentos);
  return interacao_.Pergunta(
      "Já existem movimentação(ões) cadastrada(s) para este PIS/PASEP "_cp
      "nesta competência.\rPara incluir nova movimentação para este "_cp
      "PIS/PASEP, responda Sim (Novo Registro); para modificar as já "_cp
      "cadastradas, utilize a opção Alterar do Cadastro."_cp);
}

Aceite ModeloMesDet::Critica(CampoMov campo) {
  if (campo == C::medPISPASEP) return CriticaPIS();
  return criticas_.Critica(campo, EstoqueInsuficiente());
}

Aceite ModeloMesDet::CriticaPIS() {
  if (Aceite aceite = criticas_.CriticaPIS(); !aceite) return aceite;
  if (estado_ != EstadoMesDet::Inclusao) return {};
  if (travados_.any()) DestravaPessoais();
  const std::string& pis = Texto(C::medPISPASEP);
  std::vector<LinhaMovimento> anteriores;
  try {
    anteriores = ListaMovimentos(banco_, regras_.tipo,
                                 {mestre_.Tipo(), mestre_.IdentificadorEmMaos(),
                                  pis, mestre_.Competencia()});
  } catch (const ErroBanco&) {
    return Recusa{NomeCampo(C::medPISPASEP), 0, kErroBancoMesDet};
  }
  bool zero = ValorZero(pis);
  if (!anteriores.empty()) {
    if (!ConfirmaPIS(anteriores)) {
      if (!regras_.copiaCEP) DestravaPessoais();
      return Recusa{NomeCampo(C::medPISPASEP)};
    }
    if (!zero) CopiaPessoais(anteriores.front());
  }
  if (zero && regras_.aceitaPISZerado) {
    DestravaPessoais();
    Campo(C::medTipoMov) = "10";
    Campo(C::medDiaDesl).clear();
    tipoMovHabilitado_ = false;
  }
  pisHabilitado_ = false;
  return {};
}

}  // namespace quv
