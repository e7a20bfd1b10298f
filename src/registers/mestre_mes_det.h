#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "base/recusa.h"
#include "data/banco.h"
#include "data/consultas.h"
#include "registers/estabelecimento_mes.h"
#include "registers/regras_cadastro.h"
#include "registers/tabela_movimentos.h"
#include "rules/contagem_admdes.h"
#include "rules/referencias.h"

// The master half of the movement and correction registers: the
// establishment typed, the one in hand with its totals, and the list of its
// rows of the month in the order chosen, with the admissions and dismissals
// they count per PIS/PASEP. The row in the data panel is ModeloMesDet's.
// Texts are Windows-1252.

namespace quv {

// Shown when a read or write of the registers' rows fails: nothing was
// saved and the user may try again.
inline constexpr const char* kErroBancoMesDet =
    "Erro de Banco de Dados\rNada foi gravado; tente de novo."_cp;

// Shown when a row was saved but the establishment's totals could not be
// read back, so the totals on screen may be out of date.
inline constexpr const char* kErroReleituraTotais =
    "Erro de Banco de Dados\rO registro foi gravado, mas os totais do "_cp
    "estabelecimento não puderam ser lidos. Feche o cadastro e abra-o de "_cp
    "novo para conferi-los."_cp;

class MestreMesDet {
 public:
  // Every reference must outlive it; `competencia` is the competência in
  // force ("aaaamm").
  MestreMesDet(const RegrasCadastro& regras, Banco& banco,
               const Referencias& referencias, Interacao& interacao,
               int competencia);

  // --- What is typed.
  // "1" CNPJ or "2" CEI; choosing one clears the identifier.
  const std::string& Tipo() const { return tipo_; }
  void EscolheTipo(const std::string& tipo);
  const std::string& Identificador() const { return identificadorCampo_; }
  // Puts typed digits in the identifier (separators dropped); false when
  // it holds other characters or too many.
  bool DefineIdentificador(const std::string& texto);
  std::string MascaraIdentificador() const;
  // A choice of the picker becomes the type and identifier typed.
  void Escolhe(const EstabelecimentoLista& estabelecimento);
  // The establishments the picker lists for the type chosen.
  std::vector<EstabelecimentoLista> Estabelecimentos() const;

  // --- The establishment in hand.
  // No establishment in hand, an empty list.
  void Esquece();
  // The identifier typed is checked and read: the register row and, for
  // movements, the stock row in force. Answers the identifier's refusal
  // (empty when the database failed, whose message was shown).
  Aceite Identifica();
  // The establishment in hand, with its totals as last read.
  const std::optional<EstabelecimentoMes>& Estabelecimento() const {
    return estab_;
  }
  // Its 14-character identifier and the competência in force.
  const std::string& IdentificadorEmMaos() const { return identificador_; }
  int Competencia() const { return competencia_; }
  // Reads its totals again; false when the database failed.
  bool ReleTotais();
  // Counts a row just included in the totals in hand, by the class of its
  // movement type ("1" admission, "2" dismissal), where the stored totals
  // are recounted later.
  void ContaIncluido(const std::string& classe);

  // --- The list.
  // Reads the totals and the rows again (a failure is told and empties
  // the list) and counts the admissions and dismissals of the rows.
  void Atualiza();
  const std::vector<LinhaMovimento>& Lista() const { return lista_; }
  std::size_t Atual() const { return atual_; }
  void Seleciona(std::size_t linha);
  // The row selected, or null when the list is empty.
  const LinhaMovimento* Corrente() const;
  const OrdemLista& Ordem() const { return ordem_; }
  // A click on a column title changes the order of the next Atualiza.
  void Clica(ColunaLista coluna) { ordem_.Clica(coluna); }
  // What the rows count per PIS/PASEP, for the alternation of a new row.
  ListaContaAdmDes& Alternancia() { return alternancia_; }

 private:
  const RegrasCadastro& regras_;
  Banco& banco_;
  const Referencias& referencias_;
  Interacao& interacao_;
  const int competencia_;

  std::string tipo_ = "1";
  std::string identificadorCampo_;
  std::string identificador_;  // 14 characters of the establishment in hand
  std::optional<EstabelecimentoMes> estab_;
  std::vector<LinhaMovimento> lista_;
  std::size_t atual_ = 0;
  OrdemLista ordem_;
  ListaContaAdmDes alternancia_;
};

}  // namespace quv
