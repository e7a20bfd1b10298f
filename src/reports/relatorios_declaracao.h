#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reports/QuvMontaRel.h"
#include "reports/documento.h"
#include "reports/fluxo_paginas.h"
#include "reports/relatorio_cabecalho.h"
#include "reports/tabelas_rel.h"

// The movement reports of a declaration file, by name: each reads the
// file as its menu command does, loads the report tables and builds its
// layouts (two where a report has two parts).

namespace quv {

enum class RelatorioMov {
  Estabelecimentos,
  Movimentacao,
  MovimentacaoTipo,
  Resumo,
  Admitidos,
  Desligados,
  SemMovimentacao,
  PisZerado,
  Encerramento,
  // Of the register only.
  CadastroCompleto,
  CadastroReduzido,
  Acertos,
  CboDesativados,
};

// An establishment kept by the selection: type and identifier (14 digits).
using ChaveEstab = std::pair<std::string, std::string>;

struct PedidoRel {
  RelatorioMov relatorio = RelatorioMov::Movimentacao;
  OrdemRel ordem = OrdemRel::Alfabetica;
  // The establishments marked in the selection of the admitted, dismissed
  // and zero PIS/PASEP lists; all when absent.
  std::optional<std::vector<ChaveEstab>> selecao;
  // Asked instead, once the tables are loaded, with their establishments
  // in numeric order: the ones to print, or nullopt when the user closed
  // the selection.
  std::function<std::optional<std::vector<ChaveEstab>>(
      const std::vector<EstabRel>&)>
      seleciona;
};

enum class SituacaoRel {
  Impresso,
  NadaAImprimir,   // the loaders found nothing to list
  NaoDeclaracao,   // the file cannot be read or is not a declaration
  GeradorRecusou,  // the generator refused the month's declaration
  Cancelado,       // the user closed the selection
};

struct SaidaRel {
  SituacaoRel situacao = SituacaoRel::Impresso;
  std::string mensagem;  // when nothing is printed, with its caption
  std::string legenda;
  // In the order they are previewed, each with pages. Their producers keep
  // the data they print; the lookups of the descriptions stay the
  // context's, which must outlive them.
  std::vector<RelatorioAMontar> relatorios;
};

// The report's name in quvcli ("movimentacao-tipo"), and back.
std::optional<RelatorioMov> RelatorioDoNome(const std::string& nome);

// Whether a declaration file has the report; the others are of the
// register only.
bool RelatorioDeArquivo(RelatorioMov relatorio);

// Whether the report lists the establishments a selection chooses.
bool RelatorioDeSelecao(RelatorioMov relatorio);

// The report of the declaration file at `caminho`.
SaidaRel RelatorioDeArquivo(ContextoRel& contexto, const std::string& caminho,
                            const PedidoRel& pedido, const Emissao& emissao);

// The same report of lines already read (`plana`: without the structure
// tests and filters, as the generated declaration is reported).
SaidaRel RelatorioDeLinhas(ContextoRel& contexto,
                           std::vector<std::string> linhas, bool plana,
                           const PedidoRel& pedido, const Emissao& emissao);

// Deletes from the report tables the establishments that the selection
// does not keep, each by its type and identifier.
void AplicaSelecao(Banco& banco, const std::vector<ChaveEstab>& selecao);

// The selection of the request applied to the loaded tables: false when
// the user closed it.
bool Seleciona(Banco& banco, const PedidoRel& pedido);

}  // namespace quv
