/*
 * Describes the columns of the movement and correction lists and fills a read-only QTableWidget
 * from movement rows, one row per line and one cell per column, each cell's Windows-1252 text
 * converted for Qt by DoCp1252. Corrections get a leading competência column and a reworded last
 * title. The PIS/PASEP lookup reuses the correction layout.
 */
#include "registers/gui/lista_mes_det.h"

#include <QHeaderView>
#include <QTableWidget>

#include "base/texto.h"
#include "gui/texto_qt.h"
#include "rules/mascaras.h"

namespace {

using quv::CampoMov;
using quv::ColunaLista;

// An eight-character value is split as two, two and four characters, so "12345678" becomes
// "12/34/5678". Any other length is only trimmed, never split.
std::string DataBarras(const std::string& ddmmaaaa) {
  if (ddmmaaaa.size() != 8) return quv::Apara(ddmmaaaa);
  return ddmmaaaa.substr(0, 2) + "/" + ddmmaaaa.substr(2, 2) + "/" +
         ddmmaaaa.substr(4);
}

// The PIS/PASEP goes through FormataPIS, the name and movement description are trimmed, and the
// CBO and dismissal day are shown exactly as stored.
std::string Texto(const quv::LinhaMovimento& linha, ColunaLista coluna) {
  switch (coluna) {
    case ColunaLista::Competencia:
      return linha.CompetenciaMesAno();
    case ColunaLista::PISPASEP:
      return quv::FormataPIS(linha[CampoMov::medPISPASEP]);
    case ColunaLista::Nome:
      return quv::Apara(linha[CampoMov::edNome]);
    case ColunaLista::TipoMovimentacao:
      return quv::Apara(linha.descricao);
    case ColunaLista::CBO:
      return linha[CampoMov::medCBO];
    case ColunaLista::DataAdmissao:
      return DataBarras(linha[CampoMov::medAdmissao]);
    case ColunaLista::DiaDesligamento:
      return linha[CampoMov::medDiaDesl];
  }
  return {};
}

}  // namespace

std::vector<ColunaMesDet> ColunasMesDet(quv::TipoCadastro tipo) {
  std::vector<ColunaMesDet> colunas = {
      {"PIS/PASEP", ColunaLista::PISPASEP},
      {"Nome do Empregado", ColunaLista::Nome},
      {"Tipo de Movimentação", ColunaLista::TipoMovimentacao},
      {"CBO", ColunaLista::CBO},
      {"Data de Admissão", ColunaLista::DataAdmissao},
      {"Dia de Desligamento", ColunaLista::DiaDesligamento},
  };
  // Corrections end with seven columns: the competência is inserted first, and back() is still the
  // dismissal-day column, whose title is changed.
  if (tipo == quv::TipoCadastro::Acerto) {
    colunas.insert(colunas.begin(), {"Competência", ColunaLista::Competencia});
    colunas.back().titulo = "Dia do Desligamento";
  }
  return colunas;
}

std::vector<ColunaMesDet> ColunasConsultaPIS() {
  return ColunasMesDet(quv::TipoCadastro::Acerto);
}

void PreencheLista(QTableWidget* grade,
                   const std::vector<ColunaMesDet>& colunas,
                   const std::vector<quv::LinhaMovimento>& linhas) {
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->verticalHeader()->hide();
  grade->setColumnCount(static_cast<int>(colunas.size()));
  QStringList titulos;
  for (const auto& coluna : colunas)
    titulos << QString::fromUtf8(coluna.titulo);
  grade->setHorizontalHeaderLabels(titulos);
  grade->setRowCount(static_cast<int>(linhas.size()));
  // Each new item is handed to the table by setItem; the table's size is set just above, so every
  // index written here exists.
  for (std::size_t i = 0; i < linhas.size(); ++i)
    for (std::size_t c = 0; c < colunas.size(); ++c)
      grade->setItem(
          static_cast<int>(i), static_cast<int>(c),
          new QTableWidgetItem(DoCp1252(Texto(linhas[i], colunas[c].coluna))));
  // Widths are fitted only after every cell is filled, and the last column then stretches to take
  // the remaining width.
  grade->resizeColumnsToContents();
  grade->horizontalHeader()->setStretchLastSection(true);
}
