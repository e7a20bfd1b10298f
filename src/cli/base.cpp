#include "cli/base.h"

#include <optional>

#include "cli/saida.h"
#include "data/abertura.h"
#include "rules/cp1252.h"

namespace quv::cli {

namespace {

// The answer of --recuperar for this run; none when it was not given.
std::optional<bool> respostaRecuperacao;

// The dialogs of the database's opening, answered by the options and
// written to standard error, which keeps standard output for the commands.
class InteracaoAbertura : public Interacao {
 public:
  void Mensagem(TipoMensagem tipo, const std::string& texto) override {
    if (tipo == TipoMensagem::Erro) mostrouErro_ = true;
    EscreveErro(texto);
  }
  bool Pergunta(const std::string& texto) override {
    bool sim = respostaRecuperacao.value_or(false);
    EscreveErro(texto + (sim ? " Sim" : " N\xE3o"));
    return sim;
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

  bool MostrouErro() const { return mostrouErro_; }

 private:
  bool mostrouErro_ = false;
};

}  // namespace

std::string TomaOpcaoRecuperar(Argumentos& argumentos) {
  auto opcao = argumentos.opcoes.find("recuperar");
  if (opcao == argumentos.opcoes.end()) return {};
  std::string valor = opcao->second;
  argumentos.opcoes.erase("recuperar");
  if (valor != "sim" && valor != "nao")
    return "A op\xE7\xE3o --recuperar aceita sim ou nao.";
  respostaRecuperacao = valor == "sim";
  return {};
}

std::unique_ptr<TDataMod> AbreDados(const std::string& pasta) {
  std::string local = Utf8ParaCp1252(pasta);
  std::unique_ptr<TDataMod> dados;
  try {
    dados = std::make_unique<TDataMod>(pasta);
  } catch (const ErroBanco& erro) {
    EscreveErro("Erro na abertura da base de dados em " + local + ": " +
                Utf8ParaCp1252(erro.what()));
    return nullptr;
  }
  InteracaoAbertura interacao;
  std::string motivo;
  if (!AbreBase(*dados, interacao, motivo)) {
    if (!interacao.MostrouErro())
      EscreveErro("Erro na abertura da base de dados em " + local +
                  (motivo.empty() ? "." : ": " + motivo));
    return nullptr;
  }
  if (ExisteBaseAnterior(pasta) && !respostaRecuperacao) {
    EscreveErro(
        "Foi encontrada uma base de dados de uma vers\xE3o anterior em " +
        local +
        ".\rUse --recuperar sim para recuperar esses dados ou "
        "--recuperar nao para apag\xE1-los.");
    return nullptr;
  }
  if (!RecuperaBaseAnterior(*dados, interacao)) {
    EscreveErro("Erro na convers\xE3o de dados.");
    return nullptr;
  }
  return dados;
}

}  // namespace quv::cli
