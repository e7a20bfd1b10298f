#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "data/banco.h"
#include "registers/consulta_dv.h"
#include "reports/relatorio_cabecalho.h"
#include "rules/consulta_codigo.h"
#include "rules/referencias.h"

// Entry points of the lookup and check-digit windows for the main window,
// the data-entry windows and the file viewer. Each creates its window,
// shows it modally and releases it.

// "Verificar CNPJ", "Verificar CEI", "Verificar PIS/PASEP", "Verificar CPF"
// or "Verificar CEP": the check-digit tool with the label's mask.
void VerificarDV(quv::RotuloDV rotulo, const quv::Referencias& referencias,
                 QWidget* pai);

// "Verificar CBO", "Verificar CNAE" or "Verificar UF": the code search of
// the table; the CBO one offers the list of codes not allowed.
void VerificarCodigo(quv::TabelaConsulta tabela, quv::Banco& banco,
                     const quv::Referencias& referencias, QWidget* pai);

// The code chooser of F8 and the lookup buttons: true with the chosen code
// ("&Selecionar"; empty when the grid was empty), false with an empty code
// when closed. `emissao` dates its printed list.
bool ConsultaCodigoDescricaoQt(const quv::ConsultaCodigo& consulta,
                               std::string& codigo, quv::Banco& banco,
                               const quv::Emissao& emissao, QWidget* pai);
