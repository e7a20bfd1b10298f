#pragma once

#include <QString>
#include <string>
#include <string_view>

// The boundary between the core's Windows-1252 text and Qt's QString.
QString DoCp1252(std::string_view cp1252);
std::string ParaCp1252(const QString& texto);
