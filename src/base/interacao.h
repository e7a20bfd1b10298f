#pragma once

#include <string>
#include <vector>

#include "base/literal_cp1252.h"

// Whatever the core must ask or tell the user in the middle of an algorithm
// goes through this interface: the desktop program answers with windows,
// quvcli with its options and the tests with scripted answers. Every text
// passed here is Windows-1252, as the rest of the core; folder and file
// paths are in the file system's own encoding.

namespace quv {

// What the program and quvcli show when an error nothing expected (a fault
// of the program or of its database) stops a command.
inline constexpr const char* kMensagemErroInesperado =
    "Erro inesperado: a operação foi cancelada.\rConfira o arquivo ou os "_cp
    "dados informados e tente de novo."_cp;

// Kind of a message box; the caption and icon follow from it.
enum class TipoMensagem { Erro, Atencao, Informacao };

// What a code-and-description lookup window needs to show its table.
struct ConsultaCodigo {
  std::string tabela;
  std::string colunaCodigo;
  std::string colunaDescricao;
  std::string mascara;
  std::string titulo;
  std::string legendaCodigo;
  std::vector<std::string> titulosRelatorio;  // three lines of the printed list
  std::string codigoInicial;
};

class Interacao {
 public:
  virtual ~Interacao() = default;

  // Shows one message box and waits until it is closed.
  virtual void Mensagem(TipoMensagem tipo, const std::string& texto) = 0;

  // Asks a Yes/No question (caption "Confirmação"); true means Yes.
  virtual bool Pergunta(const std::string& texto) = 0;

  // The same question under the caption given first (e.g. "Atenção");
  // where no caption is shown it is asked as Pergunta.
  virtual bool PerguntaComTitulo(const std::string& /*titulo*/,
                                 const std::string& texto) {
    return Pergunta(texto);
  }

  // Moves the keyboard focus to the named field of the window in front.
  virtual void Foca(const std::string& campo) = 0;

  // Folder chooser: true with the chosen folder (ending in the path
  // separator), false with an empty folder when the user cancels.
  virtual bool SelecionaDiretorio(const std::string& titulo,
                                  const std::string& inicial,
                                  std::string& pasta) = 0;

  // Code lookup: true with the chosen code, false with an empty code.
  virtual bool ConsultaCodigoDescricao(const ConsultaCodigo& consulta,
                                       std::string& codigo) = 0;
};

}  // namespace quv
