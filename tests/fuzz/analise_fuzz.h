#pragma once

#include <string>

// What the analyser's fuzz targets share: a database made once for the
// process in its scratch folder, and the whole analysis of a file's
// contents with every question answered (the conversion into an ACERTO
// file included).

// Reads the contents as the analyser reads a file and analyses them with
// the competência 03/2011.
void AnalisaConteudo(const std::string& conteudo);
