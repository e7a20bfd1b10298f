#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/icones.h"
#include "params/parametros_sistema.h"

class QHBoxLayout;
class QLabel;

// One tool button: its picture, object name, hint and the command it runs
// (none disables the button).
struct BotaoFerramenta {
  Icone icone;
  const char* nome;
  QString dica;
  std::function<void()> comando;
};

// The main window's tool panel "Panel1": a row of 32x32 tool buttons and,
// at its right, the competência in force, the minimum wage and the date of
// the system, each title over its value.
class PainelFerramentas : public QWidget {
  Q_OBJECT

 public:
  // The buttons in the order given; each is held down while its command
  // runs.
  explicit PainelFerramentas(const std::vector<BotaoFerramenta>& botoes,
                             QWidget* parent = nullptr);

  // Writes the three values.
  void MostraRotulos(const quv::RotulosPrincipais& rotulos);

 private:
  void Botao(QHBoxLayout* linha, const BotaoFerramenta& descricao);
  // One title over its value label, named `nome`.
  QWidget* MontaPar(const QString& titulo, QLabel*& valor, const QString& nome);

  QLabel* lblCompetencia_ = nullptr;
  QLabel* lblSalMin_ = nullptr;
  QLabel* lblDataSistema_ = nullptr;
};
