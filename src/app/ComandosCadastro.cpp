/*
 * Builds the register commands as closures capturing `this`, each passing parts of the stored
 * context (data module, parameters, interaction, main window) to the window function it opens. Two
 * reload the main window afterwards through contexto_.recarrega: the parameters command when
 * MostraParametros returns true, and the backup command when the database is still connected.
 */
#include "app/ComandosCadastro.h"

#include <QWidget>
#include <utility>

#include "backup/gui/janelas_copia.h"
#include "params/competencia.h"
#include "params/gui/janelas_parametros.h"
#include "registers/gui/janelas_cadastro.h"
#include "registers/gui/janelas_consulta.h"
#include "registers/gui/janelas_estabelecimento.h"

ComandosCadastro::ComandosCadastro(ContextoComandos contexto)
    : contexto_(std::move(contexto)) {}

std::function<void()> ComandosCadastro::ComandoEstabelecimentos() {
  return [this] {
    MostraCadastroEstab(contexto_.dados, contexto_.parametros,
                        contexto_.janela);
  };
}

std::function<void()> ComandosCadastro::ComandoCadastro(
    quv::TipoCadastro tipo) {
  return [this, tipo] {
    // A fresh code chooser is built for each opening, over the context's data and parameters.
    AbreCadastroMesDet(
        tipo, contexto_.dados, contexto_.parametros,
        ConsultaNasTabelas(contexto_.dados, contexto_.parametros),
        contexto_.interacao, contexto_.janela);
  };
}

std::function<void()> ComandosCadastro::ComandoImportacao(
    quv::TipoCadastro tipo) {
  return [this, tipo] {
    AbreImportacao(tipo, contexto_.dados, contexto_.parametros,
                   contexto_.interacao, contexto_.janela);
  };
}

std::function<void()> ComandosCadastro::ComandoAbreGerador() {
  return [this] {
    // Only the month change matters here; the answer itself is not used.
    quv::LiberaCompetencia(contexto_.dados.banco(), contexto_.parametros,
                           contexto_.parametros.Competencia,
                           quv::TipoCadastro::Movimento, contexto_.interacao);
  };
}

std::function<void()> ComandosCadastro::ComandoParametros() {
  return [this] {
    // Only a true result reloads, so a dialog closed without that result leaves the main window as
    // it was.
    if (MostraParametros(
            contexto_.dados, contexto_.configuracao, contexto_.parametros,
            ConsultaNasTabelas(contexto_.dados, contexto_.parametros),
            contexto_.janela))
      contexto_.recarrega();
  };
}

std::function<void()> ComandosCadastro::ComandoDV(quv::RotuloDV rotulo) {
  return [this, rotulo] {
    VerificarDV(rotulo, contexto_.dados.referencias(), contexto_.janela);
  };
}

std::function<void()> ComandosCadastro::ComandoCodigo(
    quv::TabelaConsulta tabela) {
  return [this, tabela] {
    // The code check gets the database and the references, while the check digit command above
    // gets the references only.
    VerificarCodigo(tabela, contexto_.dados.banco(),
                    contexto_.dados.referencias(), contexto_.janela);
  };
}

std::function<void()> ComandosCadastro::ComandoCopia(ModoCopia modo) {
  return [this, modo] {
    // Any result other than Finaliza reloads the main window only while the data module is still
    // connected; a disconnected module is not reloaded.
    const quv::ResultadoCopia resultado = MostraCopiaSeguranca(
        modo, contexto_.dados, contexto_.parametros, contexto_.janela);
    // After a failed restore the database cannot be used: the program ends.
    if (resultado == quv::ResultadoCopia::Finaliza)
      contexto_.janela->close();
    else if (contexto_.dados.Conectada())
      contexto_.recarrega();
  };
}
