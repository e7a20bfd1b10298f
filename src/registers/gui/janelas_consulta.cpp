/*
 * Opens the check and lookup windows of the code tables. Each one is modal, built on the stack,
 * and linked to the verification help.
 */
#include "registers/gui/janelas_consulta.h"

#include "gui/ajuda.h"
#include "registers/gui/TConsCod.h"
#include "registers/gui/TConsDV.h"

namespace {

struct DialogoDV {
  quv::RotuloDV rotulo;
  const char* titulo;
  const char* mascara;
};

// Each check digit dialog gets a title and an input mask, which are passed to TConsDV as they
// stand.
const DialogoDV kDialogosDV[] = {
    {quv::RotuloDV::CNPJ, "Verificar CNPJ", "99.999.999/9999-99;0;_"},
    {quv::RotuloDV::CEI, "Verificar CEI", "99999.99999-99;0;_"},
    {quv::RotuloDV::PISPASEP, "Verificar PIS/PASEP", "999.99999.99-9;0;_"},
    {quv::RotuloDV::CPF, "Verificar CPF", "999.999.999-99;0;_"},
    {quv::RotuloDV::CEP, "Verificar CEP", "99999-999;0;_"},
};

}  // namespace

void VerificarDV(quv::RotuloDV rotulo, const quv::Referencias& referencias,
                 QWidget* pai) {
  // Opens the dialog of the matching label. A label missing from the table opens nothing.
  for (const DialogoDV& dialogo : kDialogosDV) {
    if (dialogo.rotulo != rotulo) continue;
    TConsDV janela(rotulo, dialogo.titulo, dialogo.mascara, referencias, pai);
    DefineAjuda(&janela, kAjudaVerificacoes);
    janela.exec();
  }
}

void VerificarCodigo(quv::TabelaConsulta tabela, quv::Banco& banco,
                     const quv::Referencias& referencias, QWidget* pai) {
  TConsCod janela(banco, pai);
  DefineAjuda(&janela, kAjudaVerificacoes);
  janela.DefineParametros(quv::ConsultaDeVerificacao(tabela));
  // Only the CBO table also shows the codes that are not allowed.
  if (tabela == quv::TabelaConsulta::Cbo)
    janela.MostraNaoPermitidos(referencias);
  janela.exec();
}

bool ConsultaCodigoDescricaoQt(const quv::ConsultaCodigo& consulta,
                               std::string& codigo, quv::Banco& banco,
                               const quv::Emissao& emissao, QWidget* pai) {
  TConsCodDesc janela(banco, emissao, pai);
  janela.DefineParametros(consulta);
  bool escolhido = janela.exec() == QDialog::Accepted;
  // A cancelled lookup clears the code and returns false.
  codigo = escolhido ? janela.Codigo() : std::string();
  return escolhido;
}
