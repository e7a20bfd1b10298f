#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/QuvDataModule.h"
#include "declaration/analise/interacao_analise.h"
#include "declaration/geracao/textos_geracao.h"

// Older versions of the program wrote correction files with their records X
// right after record A, without records B, which the analyser refuses. The
// conversion rebuilds such a file from the register: record A from the
// declarant, then for each establishment its record B, after the user
// confirms its first day, followed by its records X. Records are written in
// the file's own layout, so nothing a current-layout record holds is lost.

namespace quv {

inline constexpr const char* kLeituraFalhou =
    "Erro de leitura no disco. Conversão de arquivo cancelada."_cp;
inline constexpr const char* kArquivoInvalido =
    "Arquivo inválido. Conversão de arquivo cancelada."_cp;
inline constexpr const char* kTituloConvertido = "ACERTO DE MOVIMENTAÇÃO"_cp;

struct ConversaoLayout {
  enum class Situacao {
    Convertido,
    Ilegivel,        // the file could not be read; `mensagem` was shown
    Recusado,        // `mensagem` was shown
    Cancelado,       // the user cancelled a first-day confirmation
    NaoCadastrados,  // `naoCadastrados` was shown; register them first
  };
  Situacao situacao = Situacao::Recusado;
  std::string mensagem;
  std::vector<LinhaErro> naoCadastrados;
  std::vector<std::string> linhas;  // the rebuilt file when Convertido
  std::size_t tamanho = 0;          // its record length
};

// Rebuilds the file of `linhas` (as read, blank lines dropped) for the
// competência in force `competenciaMesAno` (MMAAAA). Messages and the
// first-day confirmations go through `interacao`; nothing is written to the
// database.
ConversaoLayout ConverteLayoutAcerto(TDataMod& dados,
                                     const std::vector<std::string>& linhas,
                                     const std::string& competenciaMesAno,
                                     InteracaoAnalise& interacao);

// The same for the file at `caminho`, read with the bound of a declaration
// file; a file that cannot be read is Ilegivel, one past the bound is
// refused with the structure message.
ConversaoLayout ConverteArquivoLayoutAcerto(
    TDataMod& dados, const std::string& caminho,
    const std::string& competenciaMesAno, InteracaoAnalise& interacao);

}  // namespace quv
