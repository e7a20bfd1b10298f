#pragma once

#include <QDialog>
#include <cstddef>
#include <vector>

#include "declaration/analise/dados_autor.h"
#include "declaration/analise/dados_dialogos.h"
#include "declaration/layout/layout.h"

// The choice between the program's data and the file's: the texts on top,
// the two groups of values side by side and the buttons "Aplicativo",
// "Arquivo DOVRA" and "Cancela", each closing with its answer.
class TDadosEscolha : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally and answers the button pressed (Cancela when
  // closed otherwise).
  quv::EscolhaDados Escolhe();

 protected:
  // `itens` fill both groups, one row each (Windows-1252).
  TDadosEscolha(const QString& titulo, const QString& texto,
                const std::vector<quv::ItemComparacao>& itens, QWidget* pai);

 private:
  quv::EscolhaDados escolha_ = quv::EscolhaDados::Cancela;
};

// Record A differs from the declarant.
class TDadosAutor : public TDadosEscolha {
  Q_OBJECT

 public:
  TDadosAutor(const quv::Declarante& aplicativo,
              const quv::RegistroA& registroA, QWidget* pai = nullptr);
};

// Record Z differs from the contact.
class TDadosContato : public TDadosEscolha {
  Q_OBJECT

 public:
  TDadosContato(std::size_t tamanho, const quv::Declarante& aplicativo,
                const quv::RegistroZ& registroZ, QWidget* pai = nullptr);
};
