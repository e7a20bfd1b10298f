#pragma once

#include <string>
#include <vector>

#include "data/banco.h"
#include "registers/importacao_movimentos.h"

// The "Importar Movimentações" window without its widgets: the file read,
// its columns matched to the register's fields (and changed by hand), the
// establishment for the whole file, the choices for the register's
// questions and the mode, the check that writes nothing and the import the
// user confirmed. Texts are Windows-1252.

namespace quv {

// The rows the window shows before importing.
inline constexpr std::size_t kLinhasPrevia = 10;

class ModeloImportacao {
 public:
  // The references must outlive the model.
  ModeloImportacao(TipoCadastro tipo, Banco& banco,
                   const Referencias& referencias, MesDoCadastro mes);

  TipoCadastro Tipo() const { return pedido_.tipo; }

  // Reads the file and matches its header; "" when read, else the message
  // (the earlier file stays).
  std::string Abre(const std::string& caminho);
  bool Aberto() const { return !tabela_.cabecalho.empty(); }
  const std::string& Caminho() const { return caminho_; }
  const TabelaCSV& Tabela() const { return tabela_; }
  // "Separador ";", UTF-8, 200 linhas".
  std::string Descricao() const;

  const std::vector<ColunaMapeada>& Colunas() const { return pedido_.colunas; }
  // A column assigned by hand; the field leaves any other column that had
  // it.
  void DefineColuna(std::size_t indice, const ColunaMapeada& coluna);

  // The establishment of the rows without one; empty digits for none.
  void DefineEstabelecimento(const std::string& tipo,
                             const std::string& identificador);
  EscolhasImportacao& Escolhas() { return pedido_.escolhas; }
  void DefineModo(ModoImportacao modo) { pedido_.modo = modo; }
  ModoImportacao Modo() const { return pedido_.modo; }

  // Runs every row and writes nothing.
  const ResultadoImportacao& Confere();
  // Runs every row and writes as the mode allows.
  const ResultadoImportacao& Importa();
  const ResultadoImportacao& Resultado() const { return resultado_; }
  // Why a confirmed import would write nothing after the check passed:
  // "" when it would write new rows.
  std::string MotivoSemImportacao() const;

 private:
  const ResultadoImportacao& Executa(GravacaoImportacao gravacao);

  Banco& banco_;
  const Referencias& referencias_;
  const MesDoCadastro mes_;
  std::string caminho_;
  TabelaCSV tabela_;
  PedidoImportacao pedido_;
  ResultadoImportacao resultado_;
};

}  // namespace quv
