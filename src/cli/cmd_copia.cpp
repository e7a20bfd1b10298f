#include <initializer_list>
#include <string>

#include "backup/copia_seguranca.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/saida.h"
#include "rules/cp1252.h"

namespace quv::cli {

namespace {

// The backup window's messages written to the terminal: errors to standard
// error, the rest to standard output; the overwrite question is answered
// by --sim.
class InteracaoCopia : public Interacao {
 public:
  explicit InteracaoCopia(bool sim) : sim_(sim) {}

  void Mensagem(TipoMensagem tipo, const std::string& texto) override {
    if (tipo == TipoMensagem::Erro)
      EscreveErro(texto);
    else
      Escreve(texto);
  }
  bool Pergunta(const std::string& texto) override {
    Escreve(texto);
    Escreve(sim_ ? "Resposta: Sim"
                 : "Resposta: N\xE3o (use --sim para responder Sim)");
    return sim_;
  }
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string& pasta) override {
    pasta.clear();
    return false;
  }
  bool ConsultaCodigoDescricao(const ConsultaCodigo&,
                               std::string& codigo) override {
    codigo.clear();
    return false;
  }
  void ImprimeRelatorio(const Relatorio&) override {}

 private:
  bool sim_;
};

// The usage error of the arguments of a command taking one archive and
// the options in `aceitas`; empty when they are right.
std::string ConfereUso(const Argumentos& argumentos, const std::string& comando,
                       std::initializer_list<const char*> aceitas) {
  if (argumentos.posicionais.size() != 1)
    return "Informe o arquivo: quvcli " + comando + " ARQUIVO.";
  for (const auto& [nome, valor] : argumentos.opcoes) {
    bool conhecida = false;
    for (const char* aceita : aceitas) conhecida |= nome == aceita;
    if (!conhecida) return "Op\xE7\xE3o desconhecida: --" + nome + ".";
  }
  return {};
}

int Saida(ResultadoCopia resultado) {
  return resultado == ResultadoCopia::Concluida ? kSaidaOk : kSaidaNegativa;
}

}  // namespace

int CopiaSeguranca(const Argumentos& argumentos,
                   const std::string& pastaDados) {
  if (auto erro = ConfereUso(argumentos, "copia-seguranca", {"sim"});
      !erro.empty())
    return UsoErrado(erro);
  auto dados = AbreDados(pastaDados);
  if (!dados) return kSaidaUsoErrado;
  InteracaoCopia interacao(argumentos.Tem("sim"));
  ProgressoMudo progresso;
  return Saida(GeraCopiaSeguranca(*dados, argumentos.posicionais[0], interacao,
                                  progresso));
}

int Restaurar(const Argumentos& argumentos, const std::string& pastaDados) {
  if (auto erro = ConfereUso(argumentos, "restaurar", {}); !erro.empty())
    return UsoErrado(erro);
  auto dados = AbreDados(pastaDados);
  if (!dados) return kSaidaUsoErrado;
  InteracaoCopia interacao(false);
  ProgressoMudo progresso;
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  return Saida(RestauraCopiaSeguranca(*dados, argumentos.posicionais[0],
                                      parametros, interacao, progresso));
}

}  // namespace quv::cli
