#include "registers/gui/janelas_cadastro.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/consultas.h"
#include "params/competencia.h"
#include "registers/gui/TfrmCadAcerto.h"
#include "registers/gui/TfrmCadMov.h"

using quv::operator""_cp;

void AbreCadastroMesDet(quv::TipoCadastro tipo, quv::TDataMod& dados,
                        const quv::ParametrosSistema& parametros,
                        ConsultaCodigoQt consulta, quv::Interacao& interacao,
                        QWidget* pai, const quv::PosicaoCadastro& posicao) {
  if (!quv::LiberaCompetencia(dados.banco(), parametros, parametros.Competencia,
                              tipo, interacao))
    return;
  int competencia =
      static_cast<int>(quv::NumeroOuMenosUm(parametros.Competencia));
  if (quv::EstabelecimentosDaCompetencia(dados.banco(), competencia).empty()) {
    interacao.Mensagem(quv::TipoMensagem::Erro,
                       "Não existe nenhum Estabelecimento Cadastrado."_cp);
    return;
  }
  quv::MesDoCadastro mes{parametros.Competencia, parametros.CompetenciaMesAno,
                         parametros.SalarioMinimo, parametros.DataSistema};
  if (tipo == quv::TipoCadastro::Acerto) {
    TfrmCadAcerto janela(dados, mes, std::move(consulta), pai);
    if (!posicao.Vazia()) janela.VaiPara(posicao);
    janela.exec();
  } else {
    TfrmCadMov janela(dados, mes, std::move(consulta), pai);
    if (!posicao.Vazia()) janela.VaiPara(posicao);
    janela.exec();
  }
}
