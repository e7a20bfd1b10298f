/*
 * Checks the computer's date against QuvD00.DataCad and stores today there when allowed. Prossegue
 * reads the stored date and refuses an earlier today unless told to accept it; otherwise it writes
 * today in "aaaa-mm-dd" form. A database error ends with a message and false.
 */
#include "params/quvdatahoje.h"

#include <cstdio>
#include <optional>

#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "base/texto.h"

namespace quv {

namespace {

// DataCad as the database keeps it, "aaaa-mm-dd" (an older "dd/mm/aaaa" is
// read too).
std::optional<Data> LeDataCadastro(const std::string& texto) {
  // Trimmed and cut to ten characters; "2024-03-05" is rearranged to "05032024" for
  // LeDataDDMMAAAA, and any other shape goes to LeDataBarras.
  std::string data = Apara(texto).substr(0, 10);
  if (data.size() == 10 && data[4] == '-' && data[7] == '-')
    return LeDataDDMMAAAA(data.substr(8, 2) + data.substr(5, 2) +
                          data.substr(0, 4));
  return LeDataBarras(data);
}

std::string DataCadastro(const Data& data) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", data.ano, data.mes,
                data.dia);
  return iso;
}

}  // namespace

ModeloDataHoje::ModeloDataHoje(Banco& banco, Interacao& interacao)
    : banco_(banco), interacao_(interacao) {}

std::string ModeloDataHoje::DataHoje(
    const ParametrosSistema& parametros) const {
  return parametros.DataSistema;
}

bool ModeloDataHoje::Prossegue(DataAnterior anterior) {
  Data hoje = Hoje();
  // Reset first, so an accepted date or a failed write never keeps the flag from an earlier
  // refusal.
  recusouData_ = false;
  try {
    Comando consulta(banco_, "SELECT DataCad FROM QuvD00 LIMIT 1");
    std::optional<Data> ultima;
    if (consulta.Proxima()) ultima = LeDataCadastro(consulta.Texto(0));
    // A missing or unreadable stored date never blocks, and DataAnterior::Aceita lets an earlier
    // today through.
    if (ultima && hoje < *ultima && anterior == DataAnterior::Recusa) {
      recusouData_ = true;
      interacao_.Mensagem(TipoMensagem::Erro,
                          "Data não pode ser inferior a última\rdata "_cp
                          "de acesso: " +
                              FormataData(*ultima));
      return false;
    }
    // Written as "aaaa-mm-dd", the form LeDataCadastro checks first.
    banco_.Executa("UPDATE QuvD00 SET DataCad = ?", {DataCadastro(hoje)});
  } catch (const ErroBanco&) {
    interacao_.Mensagem(TipoMensagem::Erro,
                        "Erro na gravação da data de acesso."_cp);
    return false;
  }
  return true;
}

}  // namespace quv
