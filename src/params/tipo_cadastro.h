#pragma once

namespace quv {

// Which register: the movements of the month or the corrections of
// earlier months. The month guard also tells them apart by it.
enum class TipoCadastro { Movimento, Acerto };

}  // namespace quv
