/*
 * Opens the establishment register for the main window, but only after the month guard releases
 * the competência in force. The window gets a picker callback: given a type, it lists that month's
 * establishments in a modal lookup and writes the chosen identifier back, returning false when the
 * lookup is closed without a choice.
 */
#include "registers/gui/janelas_estabelecimento.h"

#include "params/competencia.h"
#include "registers/gui/TQuvCadEstab.h"
#include "registers/gui/TQuvConEstab.h"
#include "registers/gui/interacao_janelas.h"

void MostraCadastroEstab(quv::TDataMod& dados,
                         const quv::ParametrosSistema& parametros, QWidget* pai,
                         const quv::PosicaoCadastro& posicao) {
  InteracaoJanelas interacao(pai, dados, parametros);
  // A competência that is not six characters long, or that the guard refuses, leaves without
  // opening anything, so the std::stoi calls below only ever read a six-character competência.
  if (parametros.Competencia.size() != 6 ||
      !quv::LiberaCompetencia(dados.banco(), parametros, parametros.Competencia,
                              quv::TipoCadastro::Movimento, interacao))
    return;
  auto escolhe = [&dados, &parametros](const std::string& tipo,
                                       std::string& identificador,
                                       QWidget* janela) {
    quv::ModeloConEstab lista(dados.banco(), std::stoi(parametros.Competencia),
                              tipo);
    TQuvConEstab consulta(lista, janela);
    if (consulta.exec() != QDialog::Accepted) return false;
    identificador = consulta.Escolhido();
    return true;
  };
  TQuvCadEstab janela(dados, std::stoi(parametros.Competencia),
                      ConsultaNasTabelas(dados, parametros), escolhe, pai);
  if (!posicao.Vazia()) janela.VaiPara(posicao);
  janela.exec();
}
