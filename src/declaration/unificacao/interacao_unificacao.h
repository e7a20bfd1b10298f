#pragma once

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "declaration/unificacao/dados_reg_a.h"
#include "declaration/unificacao/mostra_reg_b.h"

// What the unification of declaration files asks or shows besides the
// messages and dialogs it shares with the analyser: the declarant dialog,
// the choice of each file, the panel of the file being read, the
// confirmation of an establishment declared in more than one file and the
// question that sends the unified lines to the analysis. The desktop
// program answers with its windows, quvcli with its arguments.

namespace quv {

// The question that ends a unification before its analysis, as the
// desktop program asks it.
inline constexpr const char* kPerguntaAnalisaUnificado =
    "Os arquivos foram UNIFICADOS.\rO Arquivo UNIFICADO necessita ser "
    "Analisado.\rSe não for feita a Análise, o Arquivo UNIFICADO "_cp
    "será perdido.\rAnalisa Arquivo? "_cp;

// What the unification window shows of the file in hand.
struct PainelUnificacao {
  std::string sequencia;              // "ii/NN"
  std::string nomeArquivo;            // empty until the file is chosen
  std::string totalEstabelecimentos;  // positions 139 to 143 of record A
  std::string totalMovimentos;        // positions 144 to 148 of record A
  std::string totalRegistros;         // lines of the file
};

class InteracaoUnificacao {
 public:
  virtual ~InteracaoUnificacao() = default;

  // The declarant dialog: true for OK, with the block as confirmed and its
  // altered mark.
  virtual bool ConfirmaDadosRegA(const std::string& titulo,
                                 const std::string& mensagem,
                                 BlocoDeclarante& bloco) = 0;

  // The choice of the next file, after the notice `aviso` ("Selecione o
  // 2º arquivo ..."): true with its path, false when none is chosen.
  virtual bool SelecionaArquivoUnificacao(const std::string& aviso,
                                          std::string& caminho) = 0;

  // The paths the next choices will answer, in order, when they are known
  // before they are asked for; none when each is chosen in turn.
  virtual std::vector<std::string> ArquivosSabidos() const { return {}; }

  // The unification window's panel changed.
  virtual void AtualizaPainelUnificacao(const PainelUnificacao& painel) = 0;

  // The confirmation of an establishment (type and identifier of 14
  // digits) declared in more than one file: true for "Confirmar", with the
  // confirmed first-day number zero-filled to 5 in `numero`.
  virtual bool ConfirmaRegB(const std::string& tipo,
                            const std::string& identificador,
                            const DadosRegB& dados, std::string& numero) = 0;

  // The question that ends a unification: true to analyse the unified
  // lines, false to lose them.
  virtual bool AnalisaUnificado() = 0;
};

}  // namespace quv
