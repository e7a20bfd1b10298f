#pragma once

#include <functional>

class QDialog;
class QHBoxLayout;

// The button row of the start-up notices: "&Prosseguir" (the default
// button) runs `prosseguir`, "&Fechar" closes the dialog with Cancel.
QHBoxLayout* BotoesProsseguirFechar(QDialog* janela,
                                    std::function<void()> prosseguir);
