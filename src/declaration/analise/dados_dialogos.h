#pragma once

#include <string>
#include <vector>

#include "declaration/analise/tabelas_analise.h"
#include "reclass/pedido_reclassificacao.h"

// What the analyser's windows show and what its dialogs give back: plain
// records shared by the analyser, the dialog models, the reports and the
// callers that answer the dialogs.

namespace quv {

// What the analysis window shows.
struct PainelAnalise {
  std::string nomeArquivo;     // the path, or the caller's title
  std::string status;          // "AGUARDE - Analisando arquivo", ...
  std::string totalRegistros;  // lines of the file
  std::string totalEstabelecimentos;
  std::string totalMovimentos;
  std::string declarante;  // "CNPJ: ... => razão social"
  long analisados = 0;     // records processed (also the progress)
  long maximo = 0;         // progress maximum
  bool mostraTotalEstabelecimentos = true;  // hidden for an ACERTO file
};

// Answer of the dialogs that compare the program's data with the file's.
enum class EscolhaDados { Aplicativo = 1, Arquivo = 2, Cancela = 3 };

// Contact block of the contact confirmation dialog.
struct BlocoContato {
  std::string contato;
  std::string cep;
  std::string uf;
  std::string ddd;
  std::string telefone;
  std::string ramal;
  std::string email;
  std::string cpf;
};

// The first-day confirmation of an establishment.
struct DadosPrimeiroDia {
  std::string tipoTexto;             // "CNPJ" or "CEI"
  std::string identificadorExibido;  // formatted
  std::string legendaNumero;         // "Primeiro dia em MM/AAAA:"
  std::string numero;                // employees on the first day
  std::string razaoSocial;
  std::string endereco;
  std::string bairro;
  std::string cep;
  std::string uf;
  std::string chave = {};  // type and identifier zero-filled to 14
};

// One confirmation list: its category, title, visible columns (column names
// of QuvPisZerado, in order) and rows.
struct ListaConfirmacao {
  std::string categoria;
  std::string titulo;
  std::vector<std::string> colunas;
  std::vector<LinhaAviso> linhas;
};

// The declarant of record A as the error window and its report show it.
struct CabecalhoErros {
  std::string
      titulo;  // "ERRO(S) ENCONTRADO(S) NO ARQUIVO ... - COMPETÊNCIA: MM/AAAA"
  std::string identificacao;
  std::string razaoSocial;
  std::string endereco;
  std::string uf;
  std::string cep;
  std::string ddd;
  std::string telefone;
  std::string ramal;
  std::string totalEstabelecimentos;
  std::string totalMovimentos;
  std::string contato;
  std::string email;
};

}  // namespace quv
