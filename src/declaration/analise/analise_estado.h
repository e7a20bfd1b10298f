#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/QuvDataModule.h"
#include "data/declarante.h"
#include "data/sequencia.h"
#include "declaration/analise/interacao_analise.h"
#include "declaration/analise/tabelas_analise.h"
#include "declaration/layout/linhas_arquivo.h"
#include "rules/contagem_admdes.h"
#include "rules/crc16.h"
#include "rules/valores_movimento.h"

// The state of one analysis of a declaration file, shared by the record
// checks, the outcome and the saving.

namespace quv {

enum class TipoArquivoDeclaracao { Dovra, Acerto };

enum class SituacaoAnalise { Correto, ComErros, Interrompido };

// What the run of the program gives the analyser.
struct ContextoAnalise {
  TDataMod& dados;
  InteracaoAnalise& interacao;
  std::string competenciaMesAno;  // competência in force, MMAAAA
  std::string salarioMinimo;      // as stored, e.g. "545,00"
};

// Where the lines of an analysis came from. The generator and unification
// mark their lines with the origin flag "2" of record Z.
enum class OrigemLinhas { Arquivo, Gerador, Unificacao, Conversao };

// How the lines of one analysis are shown and marked.
struct PedidoAnalise {
  std::string titulo;  // in place of the file name: "MOVIMENTAÇÃO MENSAL", ...
  OrigemLinhas origem = OrigemLinhas::Arquivo;
  bool mostraTotalEstabelecimentos = true;
  // Unified lines carry the generator's flag only when every file did.
  bool unificadosDoGerador = false;

  // The saved record Z carries the origin marker "2".
  bool OrigemGerador() const {
    return origem == OrigemLinhas::Gerador ||
           (origem == OrigemLinhas::Unificacao && unificadosDoGerador);
  }
};

// Everything the generation receipt prints.
struct DadosRecibo {
  std::string tipoArquivo;  // "ARQUIVO DOVRA" or "ARQUIVO ACERTO"
  std::string autorizado;   // "CNPJ: ..." or "CEI: ..."
  std::string tipoIdentificador;
  std::string identificador;
  std::string razaoSocial;
  std::string endereco;
  std::string uf;
  std::string cep;  // formatted "#####-###"
  std::string ddd;
  std::string telefone;  // formatted "####-####"
  std::string ramal;
  std::string contato;
  std::string email;  // "@" restored, lower case
  long totalEstabelecimentos = 0;
  long totalMovimentos = 0;
  long totalRegistros = 0;  // lines - 1
  long totalAcertosEmDovra = 0;
  long totalPisZerados = 0;
  long codigoControle = 0;
  std::string competencia;       // MM/AAAA of the competência in force
  std::string textoCompetencia;  // "MARÇO DE 2011"
  std::string codigoEtiqueta;    // CodigoBase36 of the declarant
};

// The outcome of an analysis.
struct ResultadoAnalise {
  SituacaoAnalise situacao = SituacaoAnalise::Interrompido;
  std::string mensagem;  // the message that stopped the analysis, if any
  TipoArquivoDeclaracao tipo = TipoArquivoDeclaracao::Dovra;
  std::size_t tamanhoRegistro = 0;
  std::string competencia;  // MM/AAAA shown in the error window
  long linhas = 0;
  long estabelecimentos = 0;
  long movimentos = 0;
  long acertosEmDovra = 0;
  long pisZerados = 0;
  std::string gravado;  // path of the saved file, empty when not saved
  std::optional<long> codigoControle;
  std::optional<DadosRecibo> recibo;  // filled when the file was saved
  bool reciboPedido = false;          // the user asked to print the receipt
  // The confirmation lists of every warning written, shown or not, as
  // LeListasConfirmacao reads them from QuvPisZerado.
  std::vector<ListaConfirmacao> avisos;
};

// The establishment whose records are being read.
struct EstabelecimentoCorrente {
  bool existe = false;
  std::string tipo;
  std::string identificador;
  std::string razaoSocial;
  std::string estoqueInicial;  // as in the record
  std::string alteracao;
  std::size_t linhaB = 0;
  long admissoes = 0;  // records C and X
  long desligamentos = 0;
  long admissoesC = 0;  // records C only
  long desligamentosC = 0;
  // The identifier rule's answer for a record C ([0]) or X ([1]) that
  // repeats the establishment's own identifier, once one did; -1 before.
  std::array<int, 2> identificacaoPropria{-1, -1};
};

// The row numbers of the result tables, drawn in memory during an analysis
// and stored in TABELAS at its end (GuardaNumeracao).
struct NumeracaoAnalise {
  NumeracaoEmLote erros;        // QuvErro
  NumeracaoEmLote avisos;       // QuvPisZerado
  NumeracaoEmLote ocorrencias;  // QuvCaso6

  explicit NumeracaoAnalise(Banco& banco)
      : erros(banco, "QUVERRO"),
        avisos(banco, "QUVPISZERADO"),
        ocorrencias(banco, "QUVCASO6") {}
};

// The control code of the lines between record A and the file's own record
// Z, taken as each line is analysed, while it is at hand: the saving
// completes record A and writes record Z, then joins the three.
struct ControleDoMeio {
  // Joins the code of a line of the record length, once that is known.
  std::optional<JuncaoCRC16> juncao;
  std::uint16_t crc = 0;
  std::size_t bytes = 0;
  std::size_t linhas = 0;
};

struct EstadoAnalise {
  ContextoAnalise& contexto;
  LinhasArquivo& linhas;
  std::size_t tamanho;
  TipoArquivoDeclaracao tipo = TipoArquivoDeclaracao::Dovra;
  Declarante declarante{};           // QuvD00 at the start
  std::string competenciaAAAAMM{};   // the competência in force
  std::string competenciaArquivo{};  // AAAAMM of record A
  ValoresDoMes valoresDoMes{};       // the minimum wage and today's date
  long estabelecimentos = 0;
  long movimentos = 0;
  long acertosEmDovra = 0;
  int pisZerados = 0;
  EstabelecimentoCorrente estab{};
  std::set<std::string> estabelecimentosVistos{};
  ListaContaAdmDes balanco{};
  CabecalhoErros cabecalho{};  // declarant of the file, for the error list
  std::string contato{};       // contact name, e-mail and CPF in hand
  std::string email{};
  std::string cpfResponsavel{};
  bool temRegistroZ = false;
  std::string origemLida{};  // origin flag of the file's record Z
  bool avisoReclassificacaoMostrado = false;
  bool origemGerador = false;      // the saved record Z is marked "2"
  long contadorErros = 0;          // the errors written so far
  std::vector<LinhaErro> erros{};  // as written to QuvErro, in that order
  // In the order found, as EscreveAvisos writes them to QuvPisZerado: the
  // confirmation lists are made from them without reading the table back.
  std::vector<LinhaAviso> avisos{};
  PainelAnalise painel{};
  bool interrompida = false;
  bool paradaComErros = false;  // stopped at the error list
  std::string mensagemParada{};
  NumeracaoAnalise numeracao{contexto.dados.banco()};
  // The run's stock figures as this analysis leaves them; they replace the
  // run's when the analysis' rows are committed.
  HistoricoEstoque estoque{contexto.dados.historicoEstoque()};
  ControleDoMeio controleDoMeio{};
};

}  // namespace quv
