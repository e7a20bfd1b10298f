#pragma once

#include <string>
#include <vector>

#include "data/banco.h"

// Rows of the analyser's result tables as the windows, the reports and
// quvcli show them. Texts are Windows-1252.

namespace quv {

// A row of QuvErro.
struct LinhaErro {
  std::string registro;
  std::string sequencia;  // Sequenci
  std::string recNo;
  std::string identificacao;  // Identifi
  std::string conteudo;       // CampoErr
  std::string mensagem;
};

// A row of QuvPisZerado (a warning entry of one category).
struct LinhaAviso {
  std::string categoria;     // TIPOARQUIVO
  std::string tipoRegistro;  // TIPOREG
  std::string sequencia;
  std::string pisPasep;
  std::string nome;
  std::string remuneracao;
  std::string horaTrab;
  std::string dataNascimento;
  std::string cboDesativado;
  std::string cbo;
  std::string descCbo;
  std::string instrucao;
  std::string descInstrucao;
  std::string identificacao;
  std::string razaoSocial;
  std::string cnaeDesativado;
  std::string cnae;
  std::string descCnae;
};

// A row of QuvCaso6.
struct LinhaOcorrencia {
  std::string tipo;
  std::string identificador;
  std::string razaoSocial;
  std::string ocorrencia;
};

// QuvErro in the order of the error window (Sequenci, RecNo).
std::vector<LinhaErro> LeErros(Banco& banco);

// The errors of an analysis, given in the order they were written, in the
// order LeErros reads them back.
std::vector<LinhaErro> ErrosEmOrdem(std::vector<LinhaErro> erros);

// The warning entries of one category, by record type and PIS/PASEP.
std::vector<LinhaAviso> LeAvisos(Banco& banco, const std::string& categoria);

// Every warning entry, by category, then as LeAvisos orders them.
std::vector<LinhaAviso> LeTodosAvisos(Banco& banco);

// QuvCaso6 in NUMREG order.
std::vector<LinhaOcorrencia> LeOcorrencias(Banco& banco);

}  // namespace quv
