#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "data/banco.h"
#include "registers/tabela_consulta.h"
#include "reports/relatorio_cabecalho.h"
#include "rules/referencias.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Verificar Código": a code field (meCodigo) and a description field
// (EdDescricao) searching a reference table, the rows in the grid
// dbgConsulta, sorted by a click on a column title. "&Consultar", Enter in
// either field and showing the window run the search.
class TConsCod : public QDialog {
  Q_OBJECT

 public:
  // The table's rows are read from `banco`, which must outlive the window.
  explicit TConsCod(quv::Banco& banco, QWidget* pai = nullptr);

  // Table, columns, code mask, caption and the word of the "not found"
  // message; the title lines and starting code are used by TConsCodDesc.
  void DefineParametros(const quv::ConsultaCodigo& consulta);

  // Shows the button "Códigos não &permitidos no DOVRA", which opens the
  // list of CBO codes not allowed in the declaration from `referencias`
  // (which must outlive the window).
  void MostraNaoPermitidos(const quv::Referencias& referencias);

  // Runs the search over the fields; false, after the "não encontrado."
  // message, when no row matches.
  bool Consulta();

  // The rows the grid shows, in its order.
  const std::vector<quv::CodigoDescricao>& Linhas() const { return linhas_; }

 protected:
  void showEvent(QShowEvent* evento) override;

  // Runs after the search of showing the window.
  virtual void AoMostrar() {}

  // Makes a button of the button row; `antes` puts it first.
  QPushButton* Botao(const QString& texto, const QString& nome, bool antes);

  quv::ConsultaCodigo consulta_;
  QTableWidget* grade_ = nullptr;

 private:
  void Preenche();
  void ClicaTitulo(int coluna);

  quv::Banco& banco_;
  QLineEdit* meCodigo_ = nullptr;
  QLineEdit* edDescricao_ = nullptr;
  QHBoxLayout* botoes_ = nullptr;
  QPushButton* btnNaoPermitidos_ = nullptr;
  const quv::Referencias* referencias_ = nullptr;
  std::vector<quv::CodigoDescricao> tabela_;  // whole table, read once
  bool lida_ = false;
  std::vector<quv::CodigoDescricao> linhas_;
  quv::OrdemConsulta ordem_{""};
};

// The code chooser of F8 and the lookup buttons: TConsCod with
// "&Selecionar" (first in tab order; also a double click or Enter in the
// grid) answering the current row's code, and "&Imprimir" previewing the
// listed rows.
class TConsCodDesc : public TConsCod {
  Q_OBJECT

 public:
  // `emissao` dates the printed list.
  TConsCodDesc(quv::Banco& banco, quv::Emissao emissao, QWidget* pai = nullptr);

  // The chosen code after OK; empty when the grid was empty.
  const std::string& Codigo() const { return codigo_; }

 protected:
  void AoMostrar() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Seleciona();
  void Imprime();

  quv::Emissao emissao_;
  std::string codigo_;
};
