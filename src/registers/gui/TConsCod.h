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
// either field and showing the window run the search; the window opens
// with the focus in the code field, and Tab goes from the fields to the
// grid and on to the buttons.
class TConsCod : public QDialog {
  Q_OBJECT

 public:
  // The table's rows are read from `banco`, which must outlive the window.
  explicit TConsCod(quv::Banco& banco, QWidget* pai = nullptr);

  // Table, columns, code mask, caption and the word of the "not found"
  // message, and the starting code the grid opens on; the title lines are
  // used by TConsCodDesc.
  void DefineParametros(const quv::ConsultaCodigo& consulta);

  // Shows the button "Códigos não &permitidos no DOVRA", which opens the
  // list of CBO codes not allowed in the declaration from `referencias`
  // (which must outlive the window).
  void MostraNaoPermitidos(const quv::Referencias& referencias);

  // Runs the search over the fields and puts the focus in the grid; false,
  // after the "não encontrado." message, when no row matches.
  bool Consulta();

  // The rows the grid shows, in its order.
  const std::vector<quv::LinhaConsulta>& Linhas() const { return linhas_; }

 protected:
  void showEvent(QShowEvent* evento) override;

  // Makes a button of the button row; `antes` puts it first.
  QPushButton* Botao(const QString& texto, const QString& nome, bool antes);

  // The code of the grid's current row; empty when the grid is empty.
  std::string CodigoCorrente() const;

  quv::ConsultaCodigo consulta_;
  QTableWidget* grade_ = nullptr;

 private:
  // The search without moving the focus; the row of `codigoCorrente`, when
  // listed, stays current.
  bool Busca(const std::string& codigoCorrente);
  // Shows the rows, the row of `codigoCorrente` (else the first) current.
  void Preenche(const std::string& codigoCorrente);
  void ClicaTitulo(int coluna);
  // Tab order: code, description, grid, then the buttons as they stand.
  void OrdenaTab();

  quv::Banco& banco_;
  QLineEdit* meCodigo_ = nullptr;
  QLineEdit* edDescricao_ = nullptr;
  QHBoxLayout* botoes_ = nullptr;
  QPushButton* btnNaoPermitidos_ = nullptr;
  const quv::Referencias* referencias_ = nullptr;
  std::vector<quv::LinhaConsulta> tabela_;  // whole table, read once
  bool lida_ = false;
  std::vector<quv::LinhaConsulta> linhas_;
  quv::OrdemConsulta ordem_{""};
};

// The code chooser of F8 and the lookup buttons: TConsCod opening on the
// row of the starting code, with "&Selecionar" (first of the buttons; also
// a double click or Enter in the grid) answering the current row's code,
// and "&Imprimir" previewing the listed rows.
class TConsCodDesc : public TConsCod {
  Q_OBJECT

 public:
  // `emissao` dates the printed list.
  TConsCodDesc(quv::Banco& banco, quv::Emissao emissao, QWidget* pai = nullptr);

  // The chosen code after OK; empty when the grid was empty.
  const std::string& Codigo() const { return codigo_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Seleciona();
  void Imprime();

  quv::Emissao emissao_;
  std::string codigo_;
};
