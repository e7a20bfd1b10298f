/*
 * Keeps the pages of a report as one thread lays them out, so other threads can read them while
 * the layout goes on. The layout thread calls Recebe for each page and Conclui at the end, and
 * both wake any thread waiting in Espera or EsperaConclusao on the condition variable. Cancela
 * only sets a flag, and the next Recebe throws on it. MontagemEmSegundoPlano starts the layout
 * thread in its constructor, and its destructor cancels the layout and joins the thread.
 */
#include "reports/paginas_em_montagem.h"

#include <exception>
#include <utility>

namespace quv {

void PaginasEmMontagem::Recebe(Pagina pagina) {
  {
    std::lock_guard<std::mutex> trava(trava_);
    if (cancelada_) throw MontagemInterrompida{};
    // A deque keeps references to its elements valid on push_back, so pointers already returned by
    // Espera and Pronta stay valid.
    paginas_.push_back(std::move(pagina));
  }
  // The notification comes after the lock is released, so woken readers do not block on a lock
  // that is still held.
  mudou_.notify_all();
}

void PaginasEmMontagem::Conclui(std::string erro) {
  {
    std::lock_guard<std::mutex> trava(trava_);
    concluida_ = true;
    erro_ = std::move(erro);
  }
  mudou_.notify_all();
}

void PaginasEmMontagem::Cancela() {
  std::lock_guard<std::mutex> trava(trava_);
  // No waiter is woken here. The flag only takes effect at the layout's next Recebe.
  cancelada_ = true;
}

int PaginasEmMontagem::Quantas() const {
  std::lock_guard<std::mutex> trava(trava_);
  return static_cast<int>(paginas_.size());
}

bool PaginasEmMontagem::Concluida() const {
  std::lock_guard<std::mutex> trava(trava_);
  return concluida_;
}

std::string PaginasEmMontagem::Erro() const {
  std::lock_guard<std::mutex> trava(trava_);
  return erro_;
}

const Pagina* PaginasEmMontagem::Espera(int numero) const {
  std::unique_lock<std::mutex> trava(trava_);
  mudou_.wait(trava, [&] {
    // A `numero` below 1 satisfies the wait at once and gets nullptr. Asking for page 3 of a
    // report that ends with 2 pages waits for Conclui and then answers nullptr.
    return concluida_ || static_cast<int>(paginas_.size()) >= numero;
  });
  if (numero < 1 || numero > static_cast<int>(paginas_.size())) return nullptr;
  return &paginas_[numero - 1];
}

const Pagina* PaginasEmMontagem::Pronta(int numero) const {
  std::lock_guard<std::mutex> trava(trava_);
  if (numero < 1 || numero > static_cast<int>(paginas_.size())) return nullptr;
  return &paginas_[numero - 1];
}

int PaginasEmMontagem::EsperaConclusao() const {
  std::unique_lock<std::mutex> trava(trava_);
  mudou_.wait(trava, [&] { return concluida_; });
  return static_cast<int>(paginas_.size());
}

MontagemEmSegundoPlano::MontagemEmSegundoPlano(RelatorioAMontar relatorio)
    : relatorio_(std::move(relatorio)), linha_([this] {
        std::string erro;
        try {
          Monta(relatorio_, paginas_);
        } catch (const std::exception& e) {
          erro = e.what();
        }
        // Conclui is reached whether Monta returns or throws a std::exception, so waiters are
        // always released in those cases, with the exception's message as the error.
        paginas_.Conclui(std::move(erro));
      }) {}

MontagemEmSegundoPlano::~MontagemEmSegundoPlano() {
  paginas_.Cancela();
  linha_.join();
}

}  // namespace quv
