#pragma once

#include <QString>
#include <string>

// The boundary between the core's Windows-1252 text and Qt's QString.
QString DoCp1252(const std::string& cp1252);
std::string ParaCp1252(const QString& texto);
