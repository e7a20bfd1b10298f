#pragma once

#include <array>
#include <string>

#include "declaration/consulta/consulta_campos.h"
#include "rules/referencias.h"

// The record in hand of the file viewer: its line decoded into the fields
// of its panel with the descriptions of their codes, the header of the
// file's record A, and the line rebuilt from the fields in the
// 240-character layout. Texts are Windows-1252.

namespace quv {

inline constexpr const char* kErroDescricao = "ERRO";

class FichaConsulta {
 public:
  // The references must outlive the record.
  explicit FichaConsulta(const Referencias& referencias);

  // Decodes `linha` (of the 240-character layout) into its panel; a line
  // that is not of record A, B, C or X shows no panel. Record A also
  // becomes the header.
  void Mostra(const std::string& linha);
  // The header from record A, without showing the record.
  void MostraCabecalho(const std::string& linhaA);
  // The line of the panel's fields; `linha` is the record as read, which
  // gives what the panel does not show.
  std::string Monta(const std::string& linha) const;

  PainelConsulta Painel() const { return painel_; }
  char Registro() const { return registro_; }  // 'A', 'B', 'C', 'X', ...
  bool Acerto() const { return registro_ == 'X'; }
  // The movement type typed is an admission's.
  bool Admissao() const;

  const std::string& Texto(CampoConsulta campo) const;
  std::string& Campo(CampoConsulta campo);
  const std::string& Descricao(CampoConsulta campo) const;
  // The description of a coded field after its code changed: the table's
  // text, or "ERRO" when the code is missing from it.
  void AtualizaDescricao(CampoConsulta campo);
  void MarcaErro(CampoConsulta campo);
  void LimpaDescricao(CampoConsulta campo);
  // The number of the choice a choice field holds, -1 when none.
  int NumeroDe(CampoConsulta campo) const;
  bool CampoVisivel(CampoConsulta campo) const;
  bool CampoHabilitado(CampoConsulta campo) const;

  const std::string& LegendaIdentificador() const { return legendaId_; }
  const std::string& Identificador() const { return identificador_; }
  const std::string& PisPasep() const { return pis_; }
  const std::string& Sequencia() const { return sequencia_; }
  const std::string& TotalEstabelecimentos() const { return totalEstab_; }
  const std::string& TotalMovimentos() const { return totalMov_; }
  // "MM/AAAA", empty when record A has none.
  const std::string& CompetenciaCabecalho() const { return competencia_; }
  // As record A holds it, "mmaaaa".
  const std::string& CompetenciaMesAno() const { return competenciaMesAno_; }

 private:
  void Limpa();
  void MostraA(const std::string& linha);
  void MostraB(const std::string& linha);
  void MostraMovimento(const std::string& linha);
  void MostraIdentificador(const std::string& linha);
  std::string MontaA(const std::string& linha) const;
  std::string MontaB(const std::string& linha) const;
  std::string MontaMov(const std::string& linha) const;

  const Referencias& referencias_;
  PainelConsulta painel_ = PainelConsulta::Nenhum;
  char registro_ = ' ';
  std::array<std::string, kNumCamposConsulta> campos_;
  std::array<std::string, kNumCamposConsulta> descricoes_;
  std::string legendaId_, identificador_, pis_, sequencia_;
  std::string totalEstab_, totalMov_, competencia_, competenciaMesAno_;
};

}  // namespace quv
