/*
 * Builds the code chooser by capturing the data module and parameters by reference. Each lookup
 * opens the code-description window, dated with the system date and version.
 */
#include "registers/gui/interacao_janelas.h"

#include "registers/gui/janelas_consulta.h"

ConsultaCodigoQt ConsultaNasTabelas(quv::TDataMod& dados,
                                    const quv::ParametrosSistema& parametros) {
  return [&dados, &parametros](const quv::ConsultaCodigo& consulta,
                               std::string& codigo, QWidget* pai) {
    return ConsultaCodigoDescricaoQt(
        consulta, codigo, dados.banco(),
        quv::Emissao{parametros.DataSistema, parametros.Versao}, pai);
  };
}
