#pragma once

#include <QIcon>

// The pictures of the main window's tool buttons, drawn by the program in
// one style: a dark outline with one accent colour per group of commands.
enum class Icone {
  Analisador,
  CadEstab,
  Gerador,
  ImportaMov,
  GerarArq,
  Acerto,
  ArqAcerto,
  Consulta,
  Parametros,
  Unifica,
  GeraBkp,
  RestauraBkp,
  Transmitir,
  ImpExtrato,
  ConfigImp,
  Ajuda,
  Sair,
};

// The icon of a tool button, drawn at each usual size so that it stays sharp
// on the 32x32 buttons and on high-density screens.
QIcon IconeFerramenta(Icone icone);
