#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/leitor_csv.h"
#include "data/banco.h"
#include "params/tipo_cadastro.h"
#include "registers/colunas_planilha.h"
#include "registers/regras_cadastro.h"
#include "registers/respostas_importacao.h"
#include "rules/referencias.h"

// The import of a spreadsheet of movements or corrections: every row goes
// through the register's form model as if typed field by field in tab
// order (field checks, stock control, the checks of "&Gravar"), its
// questions answered by choices made once. All rows run in one
// transaction with the establishments' totals recounted once at the end;
// it is committed only when asked and as the mode allows. A row whose key
// (establishment, PIS/PASEP, movement type, admission date, dismissal day
// and, for a correction, its kind and corrected month) is already in the
// register is not imported again; the same key twice in the file refuses
// the second row. Texts are Windows-1252.

namespace quv {

// The most data rows a file may have; more is refused before any check.
inline constexpr std::size_t kMaximoLinhasImportacao = 100000;

// What a refused row does to the others.
enum class ModoImportacao {
  SomenteSeTodasCorretas,  // one refusal and nothing is written
  LinhasCorretas,          // the correct rows are written
};

// Whether the run writes or only checks.
enum class GravacaoImportacao { Simula, Grava };

struct PedidoImportacao {
  TipoCadastro tipo = TipoCadastro::Movimento;
  const TabelaCSV* tabela = nullptr;
  std::vector<ColunaMapeada> colunas;  // one for each header title
  // The establishment of the rows with no establishment column (or a
  // blank cell in it): type "1"/"2" and digits; empty when not chosen.
  std::string tipoEstabelecimento;
  std::string identificadorEstabelecimento;
  EscolhasImportacao escolhas;
  ModoImportacao modo = ModoImportacao::SomenteSeTodasCorretas;
};

// A refusal or a warning of one row.
struct OcorrenciaImportacao {
  std::size_t linha = 0;  // the line of the file
  std::string coluna;     // the header title, "" for the whole row
  std::string valor;      // the cell as read
  int regra = 0;          // the message's number, 0 when it has none
  std::string mensagem;
  bool aviso = false;  // the row was imported all the same
};

struct ResultadoImportacao {
  std::string erro;  // why nothing ran (bad columns, database); else ""
  std::size_t importadas = 0;
  std::size_t jaCadastradas = 0;  // rows already in the register
  std::size_t recusadas = 0;
  std::vector<OcorrenciaImportacao> ocorrencias;  // by line
  bool gravado = false;
};

// Runs the import over the register of the competência in force in `mes`.
ResultadoImportacao ImportaMovimentos(Banco& banco,
                                      const Referencias& referencias,
                                      const MesDoCadastro& mes,
                                      const PedidoImportacao& pedido,
                                      GravacaoImportacao gravacao);

// Reads a file the user chose into `tabela` (at most
// kMaximoLinhasImportacao rows); "" when read, else the message.
std::string LeArquivoImportacao(const std::string& caminho, TabelaCSV& tabela);

}  // namespace quv
