#pragma once

#include <string>

#include "backup/copia_seguranca.h"
#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "data/QuvDataModule.h"

// What the backup and the restore share.

namespace quv {

// The message box that tells how the operation went.
struct ResultadoMensagem {
  TipoMensagem tipo;
  std::string texto;
};

inline constexpr const char* kCaminhoInvalido = "Caminho inválido."_cp;

// Shown when the database does not open again after the operation.
inline constexpr const char* kErroAbertura =
    "Erro na abertura da base de dados.\rO aplicativo será finalizado."_cp;

// The database file of the data module's folder.
std::string ArquivoBancoDe(const TDataMod& dados);

// The ending of an operation whose result was shown with the database open.
ResultadoCopia ResultadoDe(const ResultadoMensagem& resultado);

}  // namespace quv
