/*
 * Binds the six code-table fields of a movement row to their pickers and descriptions. kConsultas
 * holds each field's table, columns, captions and next field, and FatosDe finds the entry.
 * Consulta fills a ConsultaCodigo from that entry, opens the picker through interacao_, writes the
 * chosen code with Define and moves the focus on. Descricao looks the current code up in
 * referencias_ and answers "" when it is not found.
 */
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "registers/ModeloMesDet.h"

// The code lookups of the master-detail registers' fields (F8 and the
// lookup buttons) and the descriptions shown beside the codes.

namespace quv {

namespace {

using C = CampoMov;

// The six fields with a code table, their lookup and the field that takes
// the focus after a choice.
struct FatosConsultaCampo {
  C campo;
  const char* tabela;
  const char* colunaCodigo;
  const char* colunaDescricao;
  // Becomes the middle title of the picker's report.
  const char* titulo;
  const char* mascara;
  // Becomes the picker's window title.
  const char* legenda;
  // Becomes the caption of the code.
  const char* codigo;
  // The field that gets the focus after a choice.
  C seguinte;
};

const FatosConsultaCampo kConsultas[] = {
    {C::medTipoMov, "TABTIPOMOV", "CODIGO", "DESCRICAO",
     "RELAÇÃO DE TIPOS DE MOVIMENTO"_cp, "99;0;_", "Consulta Tipo de Movimento",
     "Tipo de Movimento", C::rgSexo},
    {C::medCBO, "TABCBO2000", "C_CODI", "C_DESC", "RELAÇÃO DE CBO"_cp,
     "999999;0;_", "Consulta CBO", "CBO", C::medInstrucao},
    {C::medInstrucao, "TABINSTRUCAO", "CODIGO", "DESCRICAO",
     "RELAÇÃO DE GRAU DE INSTRUÇÃO"_cp, "99;0;_",
     "Consulta Grau de Instrução"_cp, "Grau de Instrução"_cp, C::edSalario},
    {C::medRacaCor, "TABRACACOR", "CODIGO", "DESCRICAO",
     "RELAÇÃO DA TABELA RAÇA/COR"_cp, "9;0;_", "Consulta Raça/Cor"_cp,
     "Raça/Cor"_cp, C::rgDeficiencia},
    {C::medUFCTPS, "TABUF", "U_CODI", "U_DESC",
     "RELAÇÃO DA TABELA DE UNIDADES DE FEDERAÇÃO"_cp, ">ll;0;_", "Consulta UF",
     "UF", C::medRacaCor},
    {C::medTipoDeficiencia, "TABDEFFISICO", "CODIGO", "DESCRICAO",
     "RELAÇÃO DA TABELA DE TIPO DE DEFICIÊNCIA"_cp, "9;0;_",
     "Consulta Tipo de Deficiência"_cp, "Tipo de Deficiência"_cp,
     C::rgAprendiz},
};

// A linear search; null for fields without a code table.
const FatosConsultaCampo* FatosDe(C campo) {
  for (const auto& fatos : kConsultas)
    if (fatos.campo == campo) return &fatos;
  return nullptr;
}

}  // namespace

bool ModeloMesDet::TemConsulta(CampoMov campo) const {
  return FatosDe(campo) != nullptr;
}

bool ModeloMesDet::Consulta(CampoMov campo) {
  const FatosConsultaCampo* fatos = FatosDe(campo);
  // A disabled or locked field opens no picker.
  if (fatos == nullptr || !CampoHabilitado(campo)) return false;
  ConsultaCodigo consulta;
  consulta.tabela = fatos->tabela;
  consulta.colunaCodigo = fatos->colunaCodigo;
  consulta.colunaDescricao = fatos->colunaDescricao;
  consulta.mascara = fatos->mascara;
  consulta.titulo = fatos->legenda;
  consulta.legendaCodigo = fatos->codigo;
  consulta.titulosRelatorio = {"", fatos->titulo, ""};
  // The picker starts on the code already in the field.
  consulta.codigoInicial = Texto(campo);
  std::string codigo;
  if (!interacao_.ConsultaCodigoDescricao(consulta, codigo)) return false;
  // A code the field refuses leaves the focus unset and answers false.
  if (!Define(campo, Apara(codigo))) return false;
  C seguinte = fatos->seguinte;
  // Admission() already sees the new code, so a non-admission type sends the focus to the
  // dismissal day instead of rgSexo.
  if (campo == C::medTipoMov && !criticas_.Admissao()) seguinte = C::medDiaDesl;
  foco_ = NomeCampo(seguinte);
  return true;
}

std::string ModeloMesDet::Descricao(CampoMov campo) const {
  const std::string& codigo = Texto(campo);
  // An empty field has no description.
  if (Vazio(codigo)) return {};
  switch (campo) {
    case C::medTipoMov:
      if (auto* tipo = referencias_.BuscaTipoMov(codigo))
        return std::string(tipo->descricao);
      break;
    case C::medCBO:
      if (auto* cbo = referencias_.BuscaCBO(ClassificacaoCBO::Cbo2000, codigo))
        return std::string(cbo->descricao);
      break;
    case C::medInstrucao:
      // The instruction code is zero-padded to two digits before the lookup, e.g. "5" becomes
      // "05".
      if (auto* linha = referencias_.Busca(TabelaCodigo::Instrucao,
                                           PreencheEsquerda(codigo, '0', 2)))
        return std::string(linha->descricao);
      break;
    case C::medRacaCor:
      if (auto* linha = referencias_.Busca(TabelaCodigo::RacaCor, codigo))
        return std::string(linha->descricao);
      break;
    case C::medUFCTPS:
      if (auto* uf = referencias_.BuscaUF(codigo))
        return std::string(uf->descricao);
      break;
    case C::medTipoDeficiencia:
      if (auto* linha = referencias_.Busca(TabelaCodigo::DefFisico, codigo))
        return std::string(linha->descricao);
      break;
    default:
      break;
  }
  // Unknown codes and fields without a table answer "".
  return {};
}

}  // namespace quv
