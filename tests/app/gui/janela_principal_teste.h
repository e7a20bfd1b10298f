#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "data/QuvDataModule.h"
#include "data/banco.h"

namespace quv::teste {

// Runs `resposta` on the modal window that the next event loop shows.
inline void QuandoAbrirModal(std::function<void(QWidget*)> resposta) {
  QTimer::singleShot(
      0, [resposta] { resposta(QApplication::activeModalWidget()); });
}

// Answers the modal windows as they appear, in order: each is recorded (its
// object name, or the caption and text of a message box) and then answered
// by the next action.
class Respostas {
 public:
  explicit Respostas(std::deque<std::function<void(QWidget*)>> acoes)
      : acoes_(std::move(acoes)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Verifica(); });
    timer_.start();
  }
  QStringList vistos;

 private:
  void Verifica() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || acoes_.empty()) return;
    if (auto* caixa = qobject_cast<QMessageBox*>(modal))
      vistos << caixa->windowTitle() + ": " + caixa->text();
    else
      vistos << modal->objectName();
    auto acao = acoes_.front();
    acoes_.pop_front();
    acao(modal);
  }

  std::deque<std::function<void(QWidget*)>> acoes_;
  QTimer timer_;
};

inline std::function<void(QWidget*)> Clica(const char* botao) {
  return [botao](QWidget* janela) {
    janela->findChild<QAbstractButton*>(botao)->click();
  };
}

inline std::function<void(QWidget*)> Aceita() {
  return [](QWidget* janela) { static_cast<QDialog*>(janela)->accept(); };
}

// A new database in a folder of its own, with the declarant filled in or
// left blank.
struct BaseTemporaria {
  explicit BaseTemporaria(bool declaranteCompleto = true)
      : dados(std::make_unique<TDataMod>(pasta.path().toStdString())) {
    if (declaranteCompleto)
      dados->banco().Executa(
          "UPDATE QuvD00 SET Salario = ?, Competencia = ?, TpIdent = '1', "
          "Identificador = '11222333000181', RazaoSoc = 'EMPRESA LTDA', "
          "Endereco = 'RUA A 1', Cep = '70000000', Uf = 'DF', DDD = '61', "
          "Telefone = '33334444', Contato = 'MARIA'",
          {std::string("545,00"), std::int64_t{201103}});
  }

  QTemporaryDir pasta;
  std::unique_ptr<TDataMod> dados;
};

}  // namespace quv::teste
