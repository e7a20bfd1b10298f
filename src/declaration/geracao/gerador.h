#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/banco.h"

// The generator: the lines of the declaration file of the competência in
// force, built from the registers (declarant, establishments and their
// stock rows, movements and corrections). It asks nothing: the command that
// calls it asks the corrections question and shows the refusal message.

namespace quv {

enum class TipoGeracao { Dovra, Acerto };

// An establishment by its identifier type and identifier (Windows-1252).
using ChaveEstabelecimento = std::pair<std::string, std::string>;

// What a DOVRA file does with the corrections declared in the competência.
enum class AcertosDovra {
  Anexa,            // appended whenever there are any (the reports)
  AnexaConfirmado,  // the user said Yes: refused when there is no movement
  NaoAnexa,
};

struct OpcoesGeracao {
  TipoGeracao tipo = TipoGeracao::Dovra;
  AcertosDovra acertos = AcertosDovra::Anexa;
  // Refuse an establishment that closes while its final stock is not zero.
  bool verificaEncerramento = true;
  // Refuse a movement or correction without CBO ("000000" always is).
  bool exigeCBO = true;
  // Establishments left out of the file, with their movements and
  // corrections, as if they had nothing to declare.
  std::set<ChaveEstabelecimento> deixados{};
};

// The options of the reports: no check, corrections appended.
OpcoesGeracao OpcoesRelatorio(TipoGeracao tipo);

struct ResultadoGeracao {
  bool gerado = false;
  bool vazio = false;    // nothing to declare: only record A was built
  std::string mensagem;  // the refusal, Windows-1252
  long estabelecimentos = 0;
  long movimentos = 0;  // records C and X
  // The establishment whose record was refused; empty when the refusal
  // concerns the whole file.
  std::optional<ChaveEstabelecimento> recusado{};
  std::string pisRecusado{};  // of the movement or correction refused
};

// Whether QUVCADACERTO holds corrections declared in the competência
// (AAAAMM): the DOVRA command asks about appending them.
bool ExistemAcertos(Banco& banco, const std::string& competencia);

// Fills `linhas` (emptied first) with record A and, ordered and numbered,
// the records B, C and X of the competência `competenciaMesAno` (MMAAAA).
// On refusal `linhas` holds what was built so far. Never changes the
// database.
ResultadoGeracao GeraArquivo(Banco& banco, const std::string& competenciaMesAno,
                             const OpcoesGeracao& opcoes,
                             std::vector<std::string>& linhas);

// Marks in QuvD00 that the DOVRA file of the month was generated (the month
// change no longer warns about it). Only the generate command calls it.
void MarcaArquivoGerado(Banco& banco);

}  // namespace quv
