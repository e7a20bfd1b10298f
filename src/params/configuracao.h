#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/relogio.h"
#include "params/chave_extrato.h"

// Settings that are not built into the program: the web addresses of the
// register's operator, the dates that end this version's life (none by
// default) and room for the extract's key material. They are read from the
// file named by QUV_CONFIG, else from an optional "quv.ini" in the user's
// settings folder of an installed program, or beside the program.

namespace quv {

struct Configuracao {
  // From this day on the program announces a newer version; nothing (the
  // default) announces none.
  std::optional<Data> dataNovaVersao;
  // The last competência ("aaaamm") this version accepts once the newer
  // version has been announced; empty (the default) accepts every one.
  std::string ultimaCompetencia;

  // Web pages of the register's operator (Windows-1252 text).
  std::string paginaTransmissao = "https://www.dovra.example/transmissao";
  std::string paginaDownload = "https://www.dovra.example/download";
  // The two information pages shown by the presentation window and by the
  // about box.
  std::string paginaInformacao1 = "https://www.dovra.example";
  std::string paginaInformacao2 = "https://www.dovra.example/orientacoes";

  // Key material of the register's extract; nothing when the file gives
  // none or gives one that is not "SENHA,MULTKEY,ADDKEY".
  std::optional<ChaveExtrato> chaveExtrato;

  // One line for each line of the file that was not understood or whose
  // value was refused (the default stays in force); empty when all was read.
  std::vector<std::string> avisos;
};

// The settings file of this run: QUV_CONFIG when set, otherwise "quv.ini"
// in the user's settings folder (PastaConfiguracaoUsuario) of an installed
// program, or in the program's folder.
std::string ArquivoConfiguracao();

// Reads "chave=valor" lines of a settings text (UTF-8). Blank lines, lines
// starting with "#" or ";" and "[seção]" headings are skipped; sections only
// group keys, whose names are unique. Keys are case-insensitive; blanks
// around keys and values are dropped. The first ten lines not used are
// warned of one by one (control characters written as "\xNN"), the rest
// counted in one more warning.
Configuracao InterpretaConfiguracao(const std::string& texto);

// The settings of a file; a missing file gives the defaults, with a warning
// only when `obrigatorio` (the file was named explicitly). A file larger
// than 1 MiB is not read: one warning, and the defaults.
Configuracao LeConfiguracao(const std::string& arquivo, bool obrigatorio);

// The settings of this run, from ArquivoConfiguracao().
Configuracao CarregaConfiguracao();

}  // namespace quv
