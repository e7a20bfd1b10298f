/*
 * Converts Windows-1252 text to and from QString, passing through UTF-8 both ways.
 */
#include "gui/texto_qt.h"

#include "base/cp1252.h"

QString DoCp1252(std::string_view cp1252) {
  return QString::fromStdString(quv::Cp1252ParaUtf8(cp1252));
}

std::string ParaCp1252(const QString& texto) {
  return quv::Utf8ParaCp1252(texto.toStdString());
}
