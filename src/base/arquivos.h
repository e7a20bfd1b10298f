#pragma once

#include <string>
#include <vector>

// Files and folders: listing and deleting by a mask, drive presence and the
// choice of a destination folder. Paths are the system's own bytes and go
// to the file system unchanged; a mask is a path whose last part may hold
// the wildcards "*" and "?", matched without regard to ASCII case.

namespace quv {

class Interacao;

// Names (without folder) of the entries of the mask's folder that match it
// and are not folders, hidden ones included, in name order. A mask without
// a folder means the current folder; a missing folder gives an empty list.
std::vector<std::string> ListaArquivos(const std::string& mascara);

// Deletes every entry of the mask's folder matching it, except folders and
// names beginning with "."; stops at the first failing deletion. False when
// nothing matched or a deletion failed.
bool ApagaArquivos(const std::string& mascara);

// Whether the lettered drive holds a readable medium. Drives have no
// letters on this system, so the answer is always false.
bool DiscoPresente(char letra);

// The folder of the running program, ending with "/"; empty when the system
// does not tell it.
std::string PastaDoPrograma();

// The folder the file dialogs open in when nothing else is chosen, ending
// with "/": the program's folder, or the user's home folder for an
// installed program, whose own folder the user does not write in.
std::string PastaInicial();

// Asks for a folder (an empty title or initial folder takes the default
// title or PastaInicial); when `arquivo` already exists there, asks
// whether to replace it and, on No, asks for the folder again. False, with
// an empty `pasta`, only when the folder choice is cancelled.
bool SelecionaDestino(const std::string& titulo, const std::string& inicial,
                      const std::string& arquivo, std::string& pasta,
                      Interacao& interacao);

}  // namespace quv
