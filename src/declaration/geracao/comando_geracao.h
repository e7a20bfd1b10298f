#pragma once

#include <string>
#include <vector>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "data/banco.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/geracao/gerador.h"
#include "declaration/geracao/textos_geracao.h"
#include "params/parametros_sistema.h"

// The commands "Gerar Arquivo DOVRA" and "Gerar Arquivo Acerto" up to the
// analysis, shared by the main window and quvcli: the month guard, the
// question about appending corrections, the generation and, for a DOVRA
// file, the mark that the month's file was generated.

namespace quv {

inline constexpr const char* kPerguntaAnexaAcertos =
    "Existem registros de Acertos, quer anexar ao Arquivo DOVRA ?\rSe já "_cp
    "foram informados, não há a necessidade de se anexar tais\rregistros. "_cp
    "Se informá-los novamente poderá receber os extratos\rdos Acertos em "_cp
    "duplicidade."_cp;

// How the preparation of a file ended.
enum class DesfechoPreparo {
  Pronto,       // the lines are ready to be analysed
  MesRecusado,  // the month guard refused the competência
  Recusado,     // the generator refused the file, with its message shown
};

// Fills `linhas` with the file of the competência in force; every question
// and refusal goes through `interacao`.
DesfechoPreparo PreparaGeracao(Banco& banco,
                               const ParametrosSistema& parametros,
                               TipoGeracao tipo, Interacao& interacao,
                               std::vector<std::string>& linhas);

// How the analysis of the generated lines is shown: "MOVIMENTAÇÃO MENSAL"
// with the establishment total, or "ACERTO DE MOVIMENTAÇÃO" without it.
PedidoAnalise PedidoDaGeracao(TipoGeracao tipo);

}  // namespace quv
