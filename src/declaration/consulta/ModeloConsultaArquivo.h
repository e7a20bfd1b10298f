#pragma once

#include <string>
#include <vector>

#include "base/interacao.h"
#include "declaration/consulta/CriticaConsulta.h"
#include "declaration/consulta/FichaConsulta.h"
#include "declaration/consulta/consulta_campos.h"
#include "rules/referencias.h"

// The file viewer and editor without its widgets: the lines of a
// declaration file in the 240-character layout, navigation, the record in
// hand (FichaConsulta), the establishment of a movement, typing in a field
// and its check when it is left (CriticaConsulta), and the close question.
// Corrections change the lines in memory only. Texts are Windows-1252.

namespace quv {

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
  PainelConsulta Painel() const { return ficha_.Painel(); }
  // The record is not of type A, B, C or X: nothing can be changed.
  bool SomenteLeitura() const { return Painel() == PainelConsulta::Nenhum; }
  char Registro() const;  // 'A', 'B', 'C', 'X' or the line's first byte
  // The panel's title ("Registro A - Autorizado", ...); empty when none.
  std::string TituloPainel() const;
  const std::string& Texto(CampoConsulta campo) const {
    return ficha_.Texto(campo);
  }
  const std::string& Descricao(CampoConsulta campo) const {
    return ficha_.Descricao(campo);
  }
  // Caption of the identifier ("CNPJ:" or "CEI:") and its masked value.
  const std::string& LegendaIdentificador() const {
    return ficha_.LegendaIdentificador();
  }
  const std::string& Identificador() const { return ficha_.Identificador(); }
  const std::string& PisPasep() const { return ficha_.PisPasep(); }
  // The razão social of the movement's establishment, or "NÃO INFORMADO".
  const std::string& RazaoSocialEstabelecimento() const { return razaoEstab_; }
  // Header: totals, competência "MM/AAAA" (empty when hidden), sequence.
  const std::string& TotalEstabelecimentos() const {
    return ficha_.TotalEstabelecimentos();
  }
  const std::string& TotalMovimentos() const {
    return ficha_.TotalMovimentos();
  }
  const std::string& CompetenciaCabecalho() const {
    return ficha_.CompetenciaCabecalho();
  }
  const std::string& Sequencia() const { return ficha_.Sequencia(); }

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
  bool CampoHabilitado(CampoConsulta campo) const {
    return ficha_.CampoHabilitado(campo);
  }
  // The field is shown on the panel (the correction's fields only for X).
  bool CampoVisivel(CampoConsulta campo) const {
    return ficha_.CampoVisivel(campo);
  }

  bool GravarHabilitado() const { return gravarHabilitado_; }
  bool RegistroAlterado() const { return registroAlterado_; }
  bool ArquivoAlterado() const { return arquivoAlterado_; }
  bool ProximoHabilitado() const { return atual_ < ultimo_; }
  bool AnteriorHabilitado() const { return atual_ > 0; }

 private:
  void MostraRegistro();
  void MostraEstabelecimento(const std::string& linha);
  void GravaRegistro();

  std::string& Campo(CampoConsulta campo) { return ficha_.Campo(campo); }
  bool Aceita();
  bool Recusa(CampoConsulta campo, int codigo);
  bool RecusaTexto(CampoConsulta campo, const std::string& mensagem);
  void SegueFoco(CampoConsulta campo);
  int NumeroDe(CampoConsulta campo) const { return ficha_.NumeroDe(campo); }
  bool Acerto() const { return ficha_.Acerto(); }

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

  FichaConsulta ficha_;
  std::string razaoEstab_;
  std::string chaveEstab_, razaoChave_;  // the establishment remembered
};

// The lines of a file of the older 150-character layout rewritten in the
// 240-character one, unless its first record A already carries "L2009".
void ConverteParaL2009(std::vector<std::string>& linhas);

}  // namespace quv
