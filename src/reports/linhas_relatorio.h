#pragma once

#include <string>
#include <vector>

// Rows of the report tables as the loaders write them and the layouts read
// them. Every field is Windows-1252 text as stored; counts are decimal text
// without leading zeros.

namespace quv {

// A row of QuvEstabRel: one establishment to report.
struct EstabRel {
  std::string tipo;
  std::string identificador;
  std::string razaoSocial;
  std::string endereco;
  std::string bairro;
  std::string cep;
  std::string uf;
  std::string cnae;
  std::string emprPriDia;
  std::string microEmp;
  std::string natJur;
  std::string totPriEmpr;
  std::string totReempr;
  std::string totTransfEntr;
  std::string totReint;
  std::string totAdm;
  std::string totSemJC;
  std::string totPorJC;
  std::string totAPed;
  std::string totAposen;
  std::string totMorte;
  std::string totTransfSai;
  std::string totTermContr;
  std::string totIniPrDeter;
  std::string totFimPrDeter;
  std::string totDes;
  std::string totUltDia;
};

// A row of QuvMovRel (a movement) or of TabAuxAcerto (a correction, with
// its update code and corrected month).
struct MovimentoRel {
  std::string tipo;
  std::string identificador;
  std::string razaoSocial;
  std::string pisPasep;
  std::string sexo;
  std::string nascimento;  // DDMMAAAA
  std::string instrucao;
  std::string cbo;          // former five-digit code
  std::string remuneracao;  // centavos, digits only
  std::string horas;
  std::string admissao;  // DDMMAAAA
  std::string tipoMov;
  std::string diaDeslig;
  std::string nome;
  std::string ctps;
  std::string serieCtps;
  std::string ufCtps;
  std::string racaCor;
  std::string defFisico;
  std::string cbo2000;
  std::string aprendiz;
  std::string tpDefFisico;
  std::string atualizacao;  // corrections only: "1", "2" or "3"
  std::string competencia;  // corrections only: MMAAAA as stored
};

// The report tables as a layout reads them.
struct DadosRel {
  std::vector<EstabRel> estabelecimentos;  // in type + identifier order
  std::vector<MovimentoRel> movimentos;
  std::vector<MovimentoRel> acertos;
};

}  // namespace quv
