/*
 * Opens the registers and their imports only after PodeAbrir allows it. The month guard comes
 * first, then at least one establishment in the competência. Each call builds the window on the
 * stack and runs it modally, so the window is destroyed when exec returns.
 */
#include "registers/gui/janelas_cadastro.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/consultas.h"
#include "params/competencia.h"
#include "registers/gui/TImportaMovimentos.h"
#include "registers/gui/TfrmCadAcerto.h"
#include "registers/gui/TfrmCadMov.h"

using quv::operator""_cp;

namespace {

// The month guard and an establishment in the competência; false when the
// register cannot open (told to the user).
bool PodeAbrir(quv::TipoCadastro tipo, quv::TDataMod& dados,
               const quv::ParametrosSistema& parametros,
               quv::Interacao& interacao) {
  // The guard reports its own refusals through interacao.
  if (!quv::LiberaCompetencia(dados.banco(), parametros, parametros.Competencia,
                              tipo, interacao))
    return false;
  // The competência is turned into a number, or -1 when it is not one, for the establishment
  // query.
  int competencia =
      static_cast<int>(quv::NumeroOuMenosUm(parametros.Competencia));
  if (quv::EstabelecimentosDaCompetencia(dados.banco(), competencia).empty()) {
    interacao.Mensagem(quv::TipoMensagem::Erro,
                       "Não existe nenhum Estabelecimento Cadastrado."_cp);
    return false;
  }
  return true;
}

// Copies from the parameters the month data that the register windows need.
quv::MesDoCadastro Mes(const quv::ParametrosSistema& parametros) {
  return {parametros.Competencia, parametros.CompetenciaMesAno,
          parametros.SalarioMinimo, parametros.DataSistema};
}

}  // namespace

void AbreCadastroMesDet(quv::TipoCadastro tipo, quv::TDataMod& dados,
                        const quv::ParametrosSistema& parametros,
                        ConsultaCodigoQt consulta, quv::Interacao& interacao,
                        QWidget* pai, const quv::PosicaoCadastro& posicao) {
  // The window is never built when PodeAbrir refuses.
  if (!PodeAbrir(tipo, dados, parametros, interacao)) return;
  quv::MesDoCadastro mes = Mes(parametros);
  // Acerto opens the correction register, and every other type opens the movement register.
  if (tipo == quv::TipoCadastro::Acerto) {
    TfrmCadAcerto janela(dados, mes, std::move(consulta), pai);
    // The position is applied before exec, so the window opens already on it.
    if (!posicao.Vazia()) janela.VaiPara(posicao);
    janela.exec();
  } else {
    TfrmCadMov janela(dados, mes, std::move(consulta), pai);
    if (!posicao.Vazia()) janela.VaiPara(posicao);
    janela.exec();
  }
}

void AbreImportacao(quv::TipoCadastro tipo, quv::TDataMod& dados,
                    const quv::ParametrosSistema& parametros,
                    quv::Interacao& interacao, QWidget* pai) {
  if (!PodeAbrir(tipo, dados, parametros, interacao)) return;
  // The import window takes the type and works on the same month data as the register.
  TImportaMovimentos janela(tipo, dados, Mes(parametros), pai);
  janela.exec();
}
