#pragma once

#include <filesystem>

// Where the program's own files and the user's files lie. A program counts
// as installed when its executable sits in "<prefix>/bin" with the folder
// "<prefix>/share/quv" beside it, as the package and "cmake --install" lay
// it out; run from the build folder it is not installed, and keeps its data
// and settings beside the executable.

namespace quv {

// The folder of the running executable; the current folder when the system
// does not tell it.
std::filesystem::path PastaDoExecutavel();

// "<prefix>/share/quv" when `executavel` lies in "<prefix>/bin" and that
// folder exists; empty otherwise.
std::filesystem::path PastaCompartilhada(
    const std::filesystem::path& executavel);

// PastaCompartilhada of the running program: empty when it is not installed.
std::filesystem::path PastaInstalada();

// The user's home folder: $HOME, else the account's, else the current
// folder.
std::filesystem::path PastaPessoal();

// The user's data folder of an installed program: $XDG_DATA_HOME/quv, or
// ~/.local/share/quv when XDG_DATA_HOME is unset or not an absolute path.
std::filesystem::path PastaDadosUsuario();

// The user's settings folder of an installed program: $XDG_CONFIG_HOME/quv,
// or ~/.config/quv when XDG_CONFIG_HOME is unset or not an absolute path.
std::filesystem::path PastaConfiguracaoUsuario();

}  // namespace quv
