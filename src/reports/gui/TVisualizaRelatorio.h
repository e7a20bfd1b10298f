#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "reports/documento.h"
#include "reports/fluxo_paginas.h"
#include "reports/paginas_em_montagem.h"

class QLabel;
class QAbstractButton;
class QBoxLayout;
class QTimer;
class VistaPagina;

// The print preview of a report: its pages with zoom and page navigation,
// and the buttons "Imprimir", "Salvar PDF" and "Fechar". The window's title
// is the report's title. The report is laid out on a thread of its own
// while the window shows the pages laid out so far; closing the window
// stops the layout.
class TVisualizaRelatorio : public QDialog {
  Q_OBJECT

 public:
  // A report laid out already: all its pages are there when the window
  // opens. The report must outlive the window.
  explicit TVisualizaRelatorio(const quv::Relatorio& relatorio,
                               QWidget* pai = nullptr);

  // A report laid out as it is shown: the first page appears as soon as it
  // is laid out.
  explicit TVisualizaRelatorio(quv::RelatorioAMontar relatorio,
                               QWidget* pai = nullptr);
  ~TVisualizaRelatorio() override;

  // "Salvar PDF" once a file is chosen: writes the report to the file, says
  // where, and answers whether it did; a failure is shown as an error
  // message. The next "Salvar PDF" of the run opens on the same folder.
  bool SalvaPdf(const QString& caminho);

 private:
  // The bar of navigation, zoom and command buttons above the pages.
  QWidget* MontaBarra();
  // Adds to the bar a small button with a symbol and a tip.
  void Ferramenta(QBoxLayout* linha, const QString& texto, const QString& dica,
                  const QString& nome, const std::function<void()>& acao);
  // Adds to the bar a command button.
  void Comando(QBoxLayout* linha, const QString& texto, const QString& nome,
               const std::function<void()>& acao);
  // Names the button, makes a click run `acao` and puts it on the bar.
  void Liga(QBoxLayout* linha, QAbstractButton* botao, const QString& nome,
            const std::function<void()>& acao);
  // "Imprimir": without a printer installed, only says so; otherwise the
  // print dialog, then the chosen pages on the chosen printer.
  void Imprime();
  // "Salvar PDF": a save dialog for PDF files offering the report's title
  // as the file name, then SalvaPdf.
  void EscolheArquivoPdf();
  // Shows the page (from 1), kept within the report; a page not laid out
  // yet is waited for with a busy cursor.
  void MostraPagina(int pagina);
  // "Última página": waits for the whole layout, then shows its last page.
  void MostraUltima();
  // While the layout goes on: shows the first page once it exists and
  // updates the count.
  void Acompanha();
  // Writes "Página n de m" for the page in view, with "(calculando…)"
  // while the layout goes on and "(relatório incompleto)" when it failed.
  void AtualizaPagina();
  // Waits, with a busy cursor, until the whole report is laid out.
  void EsperaConclusao();
  // The pages laid out, handed over again for printing or a PDF.
  std::function<void(quv::DestinoPaginas&)> Reproducao() const;
  const std::string& Titulo() const;

  std::unique_ptr<quv::MontagemEmSegundoPlano> montagem_;
  VistaPagina* previa_ = nullptr;
  QLabel* lblPagina_ = nullptr;
  QTimer* acompanhamento_ = nullptr;
  int atual_ = 1;  // the page in view, from 1
};

namespace quv {

// Shows the report's preview modally, whether or not a printer is
// installed; printing and saving as PDF start from there. A report without
// pages shows nothing.
void ImprimeRelatorioQt(const Relatorio& relatorio, QWidget* pai);

// The same for a report laid out as it is shown; the caller knows it has
// pages.
void ImprimeRelatorioQt(RelatorioAMontar relatorio, QWidget* pai);

}  // namespace quv
