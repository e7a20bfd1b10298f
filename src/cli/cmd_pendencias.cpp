/*
 * Implements the pendencias command, which lists the month's pending items. It builds them with
 * ListaPendencias from the data folder and the system parameters. It then prints them as indented
 * text through EscreveTexto, or as one JSON document through JsonPendencias when --json is given.
 * JSON strings are converted from CP1252 to UTF-8, and empty keys become null. The exit code is ok
 * only when the list is empty, even if every item is only a warning.
 */
#include <iostream>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/json.h"
#include "cli/saida.h"
#include "declaration/pendencias/pendencias.h"
#include "params/parametros_sistema.h"

// quvcli pendencias: the window "Pendências do Mês" as text or JSON.

namespace quv::cli {

namespace {

// A CP1252 literal, so the message matches the rest of the output; the option name is appended
// after it.
constexpr const char* kOpcaoDesconhecida = "Opção desconhecida: --"_cp;

// Nenhum, and any value not listed, ends in "nenhum".
const char* NomeDestino(DestinoPendencia destino) {
  switch (destino) {
    case DestinoPendencia::Parametros:
      return "parametros";
    case DestinoPendencia::Estabelecimento:
      return "estabelecimento";
    case DestinoPendencia::Movimento:
      return "movimento";
    case DestinoPendencia::Acerto:
      return "acerto";
    case DestinoPendencia::Nenhum:
      break;
  }
  return "nenhum";
}

void JsonItem(EscritorJson& escritor, const Pendencia& p) {
  escritor.AbreObjeto();
  escritor.Chave("gravidade");
  // Any gravity other than Impede is written as "aviso".
  escritor.Texto(p.gravidade == GravidadePendencia::Impede ? "impede"
                                                           : "aviso");
  escritor.Chave("cadastro");
  escritor.Texto(NomeDestino(p.destino));
  escritor.Chave("pis");
  // An item with no PIS gets a null key instead of an empty string.
  if (p.pis.empty())
    escritor.Nulo();
  else
    escritor.Texto(Cp1252ParaUtf8(p.pis));
  escritor.Chave("descricao");
  escritor.Texto(Cp1252ParaUtf8(p.descricao));
  escritor.Chave("acao");
  escritor.Texto(Cp1252ParaUtf8(p.acao));
  escritor.FechaObjeto();
}

// {"competencia", "total", "impede", "grupos": [{"tipo", "identificador",
// "titulo", "itens": [...]}]}; the declarant's group has null keys.
std::string JsonPendencias(const Pendencias& pendencias) {
  EscritorJson escritor;
  escritor.AbreObjeto();
  escritor.Chave("competencia");
  escritor.Texto(pendencias.competencia);
  escritor.Chave("total");
  // The total is cast to long long because that is the type Numero takes.
  escritor.Numero(static_cast<long long>(pendencias.Total()));
  escritor.Chave("impede");
  escritor.Logico(pendencias.Impede());
  escritor.Chave("grupos");
  escritor.AbreLista();
  for (const GrupoPendencias& grupo : pendencias.grupos) {
    escritor.AbreObjeto();
    // Both keys get null when empty, which is how the declarant's group has null tipo and
    // identificador.
    for (const auto& [chave, valor] :
         {std::pair{"tipo", grupo.tipo},
          std::pair{"identificador", grupo.identificador}}) {
      escritor.Chave(chave);
      if (valor.empty())
        escritor.Nulo();
      else
        escritor.Texto(Cp1252ParaUtf8(valor));
    }
    escritor.Chave("titulo");
    escritor.Texto(Cp1252ParaUtf8(grupo.titulo));
    escritor.Chave("itens");
    escritor.AbreLista();
    for (const Pendencia& p : grupo.itens) JsonItem(escritor, p);
    escritor.FechaLista();
    escritor.FechaObjeto();
  }
  escritor.FechaLista();
  escritor.FechaObjeto();
  return escritor.Resultado();
}

void EscreveTexto(const Pendencias& pendencias) {
  Escreve(pendencias.Resumo());
  // An empty list prints only the summary line.
  if (pendencias.Vazia()) return;
  for (const GrupoPendencias& grupo : pendencias.grupos) {
    Escreve("");
    Escreve(grupo.titulo);
    for (const Pendencia& p : grupo.itens) {
      // Both tags are nine characters wide, so descriptions align. Two spaces plus a tag make
      // eleven, which is why the action line is indented by eleven spaces.
      Escreve(std::string("  ") +
              (p.gravidade == GravidadePendencia::Impede ? "[impede] "
                                                         : "[aviso]  ") +
              p.descricao);
      Escreve("           " + p.acao);
    }
  }
}

}  // namespace

int PendenciasDoMes(const Argumentos& argumentos,
                    const PastaDoComando& pastaDados) {
  if (!argumentos.posicionais.empty())
    return UsoErrado("O comando pendencias não recebe argumentos."_cp);
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "json") return UsoErrado(kOpcaoDesconhecida + nome + ".");
  auto dados = AbreDados(pastaDados);
  const Pendencias pendencias =
      ListaPendencias(*dados, CarregaParametros(dados->banco()));
  if (argumentos.Tem("json"))
    std::cout << JsonPendencias(pendencias) << '\n';
  else
    EscreveTexto(pendencias);
  return pendencias.Vazia() ? kSaidaOk : kSaidaNegativa;
}

}  // namespace quv::cli
