#pragma once

#include <optional>
#include <string>

#include "base/interacao.h"
#include "rules/referencias.h"

// The code tables a user looks codes up in by name (CBO 2002, CNAE 2.0 and
// UF): one table of their facts, shared by the main window's code check
// ("Verificar Códigos"), the code choosers, their printed lists and quvcli.

namespace quv {

enum class TabelaConsulta { Cbo, Cnae, Uf };

// A row of a lookup list and of its printed list, holding its own texts
// (Windows-1252).
struct LinhaConsulta {
  std::string codigo;
  std::string descricao;
  std::string flag;  // A_FLAG of the CNAE table; empty elsewhere
};

// What a lookup of the table shows: the reference table and its columns,
// the code field's mask, the second title line of its printed list, and
// the caption and code label of the main window's check and of the chooser
// (the label also names the code in the "não encontrado." message).
struct FatosConsulta {
  TabelaConsulta tabela;
  const char* nome;  // quvcli's name: "cbo", "cnae", "uf"
  const char* tabelaBanco;
  const char* colunaCodigo;
  const char* colunaDescricao;
  const char* mascara;
  const char* tituloLista;
  const char* tituloVerificacao;
  const char* legendaVerificacao;
  const char* tituloEscolha;
  const char* legendaEscolha;
};

const FatosConsulta& Fatos(TabelaConsulta tabela);

// "cbo", "cnae" or "uf" (any case) to its table.
std::optional<TabelaConsulta> TabelaDeConsulta(const std::string& nome);

// The word of the check's "not found" message: "CBO2000", "CNAE" or "UF".
std::string LegendaCodigo(TabelaConsulta tabela);

// A typed code as the table's code field takes it: trimmed, the CNAE
// without its punctuation, the UF in capitals.
std::string CodigoDigitado(TabelaConsulta tabela, const std::string& codigo);

// The description of an exact code, or nullopt when the table has no such
// code. CNAE codes flagged "1" are never listed, so they are not found.
std::optional<std::string> DescricaoDoCodigo(TabelaConsulta tabela,
                                             const std::string& codigo,
                                             const Referencias& referencias);

// The main window's code check of the table.
ConsultaCodigo ConsultaDeVerificacao(TabelaConsulta tabela);

// The code chooser of the table (F8 and the lookup buttons), with its
// printed title, starting at `inicio`.
ConsultaCodigo ConsultaDeEscolha(TabelaConsulta tabela,
                                 const std::string& inicio);

// The UF chooser of the dialogs' UF fields.
ConsultaCodigo ConsultaDeUF(const std::string& inicio);

}  // namespace quv
