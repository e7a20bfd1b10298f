/*
 * Implements the verificar-base command. It runs VerificaBase on the opened data folder and builds
 * a message that includes the folder. It prints the result as text or, with --json, as one JSON
 * object. The exit code is ok only when the database is intact.
 */
#include <iostream>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/json.h"
#include "cli/saida.h"
#include "data/verificacao_base.h"

// quvcli verificar-base: the check of the database and the rebuild of its
// indexes that the Ferramentas menu runs.

namespace quv::cli {

namespace {

constexpr const char* kOpcaoDesconhecida = "Opção desconhecida: --"_cp;

// {"integra", "defeito" (SQLite's complaint, or null), "mensagem"}.
std::string JsonVerificacao(const ResultadoVerificacao& resultado,
                            const std::string& mensagem) {
  EscritorJson escritor;
  escritor.AbreObjeto();
  escritor.Chave("integra");
  escritor.Logico(resultado.integra);
  escritor.Chave("defeito");
  // The defect is null when the database is intact. Otherwise it is written as given, without the
  // CP1252 conversion applied to the message.
  if (resultado.integra)
    escritor.Nulo();
  else
    escritor.Texto(resultado.defeito);
  escritor.Chave("mensagem");
  escritor.Texto(Cp1252ParaUtf8(mensagem));
  escritor.FechaObjeto();
  return escritor.Resultado();
}

}  // namespace

int VerificarBase(const Argumentos& argumentos,
                  const PastaDoComando& pastaDados) {
  if (!argumentos.posicionais.empty())
    return UsoErrado("O comando verificar-base não recebe argumentos.");
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "json") return UsoErrado(kOpcaoDesconhecida + nome + ".");
  auto dados = AbreDados(pastaDados);
  const ResultadoVerificacao resultado = VerificaBase(*dados);
  const std::string mensagem = MensagemVerificacao(resultado, dados->pasta());
  // In text mode an intact database is reported on normal output and a defect on error output.
  if (argumentos.Tem("json"))
    std::cout << JsonVerificacao(resultado, mensagem) << '\n';
  else if (resultado.integra)
    Escreve(mensagem);
  else
    EscreveErro(mensagem);
  return resultado.integra ? kSaidaOk : kSaidaNegativa;
}

}  // namespace quv::cli
