#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "declaration/consulta_campos.h"
#include "rules/referencias.h"

// The file viewer and editor without its widgets: the lines of a
// declaration file in the 240-character layout, the record in hand decoded
// into the fields of its panel with the descriptions of its codes, the
// establishment of a movement, the check of each field when it is left, the
// rebuilding of the record's line from its fields, navigation and the close
// question. Corrections change the lines in memory only. Texts are
// Windows-1252.

namespace quv {

// What the viewer takes of the system's parameters: the competência in
// force ("aaaamm") and the minimum wage as stored ("545,00").
struct ParametrosConsulta {
  std::string Competencia;
  std::string SalarioMinimo;
};

// Names of the controls that are not data fields.
namespace consarq {
inline constexpr const char* kBtnProximo = "btnProximo";
inline constexpr const char* kBtnAnterior = "btnAnterior";
inline constexpr const char* kBtnGravar = "btnGravar";
inline constexpr const char* kBtnLocalizar = "btnLocalizar";
inline constexpr const char* kBtnFechar = "btnFechar";
inline constexpr const char* kBtnAjuda = "btnAjuda";
}  // namespace consarq

inline constexpr const char* kNaoInformado = "NÃO INFORMADO"_cp;
inline constexpr const char* kErroDescricao = "ERRO";

class ModeloConsultaArquivo {
 public:
  // The references must outlive the model.
  ModeloConsultaArquivo(const Referencias& referencias,
                        ParametrosConsulta parametros, Interacao& interacao);

  // --- Opening. Both show the failure's message and answer false when
  // there is nothing to show.
  bool CarregaConsulta(const std::string& caminho);
  // The same over lines already read (blank ones are dropped here).
  bool CarregaLinhas(std::vector<std::string> linhas, const std::string& nome);

  const std::vector<std::string>& Linhas() const { return linhas_; }
  const std::string& NomeArquivo() const { return nome_; }
  // "DOVRA" or "ACERTO".
  std::string TipoDoArquivo() const;
  int Atual() const { return atual_; }
  int Ultimo() const { return ultimo_; }

  // --- Navigation: each writes back a pending correction first.
  void Proximo();
  void Anterior();
  // Shows the line at `indice` (kept between 0 and the last index).
  void VaiPara(int indice);
  // "&Gravar": writes back and shows the current line again.
  void Gravar();
  // "&Fechar": writes back; when some line changed asks whether to analyse
  // the corrected lines. True when the answer is Yes.
  bool Fechar();

  // --- What the record in hand shows.
  PainelConsulta Painel() const { return painel_; }
  // The record is not of type A, B, C or X: nothing can be changed.
  bool SomenteLeitura() const { return painel_ == PainelConsulta::Nenhum; }
  char Registro() const;  // 'A', 'B', 'C', 'X' or the line's first byte
  // The panel's title ("Registro A - Autorizado", ...); empty when none.
  std::string TituloPainel() const;
  const std::string& Texto(CampoConsulta campo) const;
  const std::string& Descricao(CampoConsulta campo) const;
  // Caption of the identifier ("CNPJ:" or "CEI:") and its masked value.
  const std::string& LegendaIdentificador() const { return legendaId_; }
  const std::string& Identificador() const { return identificador_; }
  const std::string& PisPasep() const { return pis_; }
  // The razão social of the movement's establishment, or "NÃO INFORMADO".
  const std::string& RazaoSocialEstabelecimento() const { return razaoEstab_; }
  // Header: totals, competência "MM/AAAA" (empty when hidden), sequence.
  const std::string& TotalEstabelecimentos() const { return totalEstab_; }
  const std::string& TotalMovimentos() const { return totalMov_; }
  const std::string& CompetenciaCabecalho() const { return competencia_; }
  const std::string& Sequencia() const { return sequencia_; }

  // --- Editing.
  // Puts typed text in a field of the panel in front as the field holds
  // it; false when the record is read-only or the field refuses it.
  bool Define(CampoConsulta campo, const std::string& texto);
  // The field loses the focus to the control named `destino`; the check
  // runs unless the focus goes to "&Fechar" or "&Ajuda". False when
  // refused: the message was shown and the focus sent back. Accepted on
  // the way to another field, "1 - Sim" for the disability sends the
  // focus to its kind, and the movement type to the field after it (the
  // dismissal day when the type has one).
  bool Sai(CampoConsulta campo, const std::string& destino);
  // Runs the field's check now.
  bool Critica(CampoConsulta campo);
  // F8 or the lookup button: a chosen code replaces the field's text.
  bool Consulta(CampoConsulta campo);
  bool TemConsulta(CampoConsulta campo) const;
  // The field can take the focus (dismissal day of an admission, the kind
  // of disability without one and the correction's fields of record C
  // cannot).
  bool CampoHabilitado(CampoConsulta campo) const;
  // The field is shown on the panel (the correction's fields only for X).
  bool CampoVisivel(CampoConsulta campo) const;

  bool GravarHabilitado() const { return gravarHabilitado_; }
  bool RegistroAlterado() const { return registroAlterado_; }
  bool ArquivoAlterado() const { return arquivoAlterado_; }
  bool ProximoHabilitado() const { return atual_ < ultimo_; }
  bool AnteriorHabilitado() const { return atual_ > 0; }

 private:
  void MostraRegistro();
  void LimpaCampos();
  void MostraA(const std::string& linha);
  void MostraB(const std::string& linha);
  void MostraMovimento(const std::string& linha);
  void MostraIdentificador(const std::string& linha);
  void MostraEstabelecimento(const std::string& linha);
  void AtualizaDescricao(CampoConsulta campo);
  void GravaRegistro();
  std::string MontaA() const;
  std::string MontaB() const;
  std::string MontaMov() const;

  std::string& Campo(CampoConsulta campo);
  bool Aceita();
  bool Recusa(CampoConsulta campo, int codigo);
  bool RecusaTexto(CampoConsulta campo, const std::string& mensagem);
  bool CriticaA(CampoConsulta campo);
  bool CriticaB(CampoConsulta campo);
  bool CriticaMov(CampoConsulta campo);
  bool CriticaCodigo(CampoConsulta campo);
  bool CriticaEscolhaB(CampoConsulta campo);
  bool CriticaEscolhaMov(CampoConsulta campo);
  bool CriticaCNAECampo();
  bool CriticaEmailCampo();
  bool CriticaNascimentoCampo();
  bool CriticaSalarioCampo();
  bool CriticaTipoMovCampo();
  bool CriticaCompetenciaAcerto();
  void SegueFoco(CampoConsulta campo);
  int NumeroDe(CampoConsulta campo) const;
  bool Acerto() const;
  bool Admissao() const;
  std::string CompetenciaDoAcerto() const;    // aaaamm typed
  std::string CompetenciaDoRegistro() const;  // the correction's or header's
  std::string CentavosDoSalario() const;

  const Referencias& referencias_;
  const ParametrosConsulta parametros_;
  Interacao& interacao_;

  std::vector<std::string> linhas_;
  std::string nome_;
  int atual_ = 0;
  int ultimo_ = 0;
  bool registroAlterado_ = false;
  bool arquivoAlterado_ = false;
  bool gravarHabilitado_ = false;

  PainelConsulta painel_ = PainelConsulta::Nenhum;
  std::array<std::string, kNumCamposConsulta> campos_;
  std::array<std::string, kNumCamposConsulta> descricoes_;
  std::string legendaId_, identificador_, pis_, razaoEstab_;
  std::string totalEstab_, totalMov_, competencia_, sequencia_;
  std::string competenciaMesAno_;        // of the header's record A, "mmaaaa"
  std::string chaveEstab_, razaoChave_;  // the establishment remembered
};

// The lines of a file of the older 150-character layout rewritten in the
// 240-character one, unless its first record A already carries "L2009".
void ConverteParaL2009(std::vector<std::string>& linhas);

}  // namespace quv
