#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>

#include "reports/documento.h"

class QLabel;
class QPrintPreviewWidget;
class QAbstractButton;
class QBoxLayout;

// The print preview of a report: its pages with zoom and page navigation,
// and the buttons "Imprimir", "Salvar PDF" and "Fechar". The window's title
// is the report's title.
class TVisualizaRelatorio : public QDialog {
  Q_OBJECT

 public:
  // The report must outlive the window.
  explicit TVisualizaRelatorio(const quv::Relatorio& relatorio,
                               QWidget* pai = nullptr);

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
  // Shows the page (from 1), kept within the report.
  void MostraPagina(int pagina);
  // Writes "Página n de m" for the page in view.
  void AtualizaPagina();

  const quv::Relatorio& relatorio_;
  QPrinter impressoraPrevia_;  // only lays out the preview's pages
  QPrintPreviewWidget* previa_ = nullptr;
  QLabel* lblPagina_ = nullptr;
};

namespace quv {

// Shows the report's preview modally, whether or not a printer is
// installed; printing and saving as PDF start from there. A report without
// pages shows nothing.
void ImprimeRelatorioQt(const Relatorio& relatorio, QWidget* pai);

}  // namespace quv
