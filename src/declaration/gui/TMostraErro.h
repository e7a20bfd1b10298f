#pragma once

#include "declaration/gui/TfrmMostra.h"
#include "reports/relatorio_cabecalho.h"

class QLabel;

// The error list of an analysis: its caption names the file kind and the
// competência, the total of errors, the analysis' errors and "&Imprimir",
// which previews the printed list.
class TMostraErro : public TfrmMostra {
  Q_OBJECT

 public:
  TMostraErro(const quv::CabecalhoErros& cabecalho,
              const std::vector<quv::LinhaErro>& erros,
              const quv::Emissao& emissao, QWidget* pai = nullptr);

 private:
  quv::CabecalhoErros cabecalho_;
  std::vector<quv::LinhaErro> erros_;
  quv::Emissao emissao_;
};

// The establishments a unification or conversion needs registered first:
// the text above and their identifications, printable with "&Imprimir".
class TMostraEstabNCad : public TfrmMostra {
  Q_OBJECT

 public:
  TMostraEstabNCad(const std::string& texto,
                   const std::vector<quv::LinhaErro>& erros,
                   const quv::Emissao& emissao, QWidget* pai = nullptr);

 private:
  std::vector<std::string> identificacoes_;
  quv::Emissao emissao_;
};

// The stock occurrences ("CASO 6") to confirm, with "&Imprime" previewing
// their printed list under the declarant of record A.
class TMostraCaso6 : public TfrmMostra {
  Q_OBJECT

 public:
  TMostraCaso6(const quv::CabecalhoErros& declarante,
               const std::vector<quv::LinhaOcorrencia>& ocorrencias,
               const quv::Emissao& emissao, QWidget* pai = nullptr);

 private:
  quv::CabecalhoErros declarante_;
  std::vector<quv::LinhaOcorrencia> ocorrencias_;
  quv::Emissao emissao_;
};
