/*
 * Builds one Referencias with a few entries in each table that the field rule tests look codes up
 * in: CBO codes under both classifications, CNAE codes, two UFs, one CEP prefix, movement types,
 * and the instruction, race and disability code lists. The function returns a new value on every
 * call, so rows one test adds do not reach another.
 */
#pragma once

#include <string>

#include "rules/referencias.h"

// A small set of reference tables for the field rule tests.

namespace quv {

inline Referencias ReferenciasDeTeste() {
  Referencias r;
  r.AcrescentaCBO(ClassificacaoCBO::Cbo2000, {"252105", "ECONOMISTA", "3"});
  r.AcrescentaCBO(ClassificacaoCBO::Cbo2000, {"411005", "ESCRITURARIO", "2"});
  r.AcrescentaCBO(ClassificacaoCBO::Cbo2000, {"717020", "SERVENTE", "1"});
  r.AcrescentaCBO(ClassificacaoCBO::Cbo2000, {"111105", "SENADOR", "3"});
  r.AcrescentaCBO(ClassificacaoCBO::Cbo, {"39310", "AUXILIAR", "3"});
  for (const char* codigo : {"8112500", "8411600", "6422100", "4120400"})
    r.Acrescenta(TabelaCodigo::Cnae20, {codigo, "", ""});
  for (const char* codigo : {"70408", "75116", "65226", "45217"})
    r.Acrescenta(TabelaCodigo::Cnae, {codigo, "", ""});
  r.AcrescentaUF(
      {"SP", "SAO PAULO", "01000", "19999", "11,12,13,14,15,16,17,18,19"});
  r.AcrescentaUF({"RJ", "RIO DE JANEIRO", "20000", "28999", "21,22,24"});
  // Prefix 01001 holds suffixes 000, 011 and 999.
  std::string bitmap(125, '\0');
  // One bit per suffix, lowest bit first: 125 bytes hold 1000 bits, so suffix 011 is byte 1, bit 3
  // (0x08) and 999 is byte 124, bit 7 (0x80).
  bitmap[0] = '\x01';
  bitmap[1] = '\x08';
  bitmap[124] = '\x80';
  r.AcrescentaCEP("01001", bitmap);
  for (const char* codigo : {"10", "20", "25", "35", "70"})
    r.AcrescentaTipoMov({codigo, "", "1"});
  for (const char* codigo : {"31", "32", "40", "43", "45", "50", "60", "80"})
    r.AcrescentaTipoMov({codigo, "", "2"});
  for (const char* codigo :
       {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"})
    r.Acrescenta(TabelaCodigo::Instrucao, {codigo, "", ""});
  for (const char* codigo : {"1", "2", "4", "6", "8", "9"})
    r.Acrescenta(TabelaCodigo::RacaCor, {codigo, "", ""});
  for (const char* codigo : {"1", "2", "3", "4", "5", "6"})
    r.Acrescenta(TabelaCodigo::DefFisico, {codigo, "", ""});
  r.AcrescentaPalavra("EMPRESA");
  return r;
}

}  // namespace quv
