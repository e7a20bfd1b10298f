#include "registers/gui/interacao_janelas.h"

#include "registers/gui/janelas_consulta.h"

bool InteracaoJanelas::ConsultaCodigoDescricao(
    const quv::ConsultaCodigo& consulta, std::string& codigo) {
  return ConsultaCodigoDescricaoQt(
      consulta, codigo, dados_.banco(),
      quv::Emissao{parametros_.DataSistema, parametros_.Versao}, pai_);
}
