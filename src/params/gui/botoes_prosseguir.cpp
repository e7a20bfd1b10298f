/*
 * Builds the Prosseguir/Fechar row shared by the start-up notices. The caller adds the returned
 * layout to its own, which then takes the buttons as children.
 */
#include "params/gui/botoes_prosseguir.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "gui/campos_qt.h"

QHBoxLayout* BotoesProsseguirFechar(QDialog* janela,
                                    std::function<void()> prosseguir) {
  auto* botaoProsseguir = new QPushButton("&Prosseguir");
  botaoProsseguir->setObjectName("btnProsseguir");
  botaoProsseguir->setDefault(true);
  auto* fechar = BotaoComando("&Fechar", "btnFechar");
  // Passing janela as the context ends the connection when the dialog is destroyed.
  QObject::connect(botaoProsseguir, &QPushButton::clicked, janela,
                   std::move(prosseguir));
  QObject::connect(fechar, &QPushButton::clicked, janela, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(botaoProsseguir);
  botoes->addWidget(fechar);
  return botoes;
}
