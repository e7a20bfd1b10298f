/*
 * Writes and reads the three report tables QuvEstabRel, QuvMovRel and TabAuxAcerto. GravadorRel
 * numbers each row through its NumeracaoEmLote and binds the texts converted from CP1252 to UTF-8;
 * Conclui stores the numbers drawn once the writes are done. The readers select the same columns
 * in the same order the writers bind them and convert the texts back to CP1252, so a column list
 * and its field list must change together. ExcluiEstabelecimentoRel removes an establishment's
 * movements and then its row within one transaction.
 */
#include "reports/tabelas_rel.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "base/cp1252.h"
#include "base/texto.h"

namespace quv {

namespace {

// Width kept of record X in TabAuxAcerto's Registro: a 200-character record keeps its first 150,
// and a shorter one is kept whole because substr stops at the end.
constexpr std::size_t kLarguraRegistroAux = 150;

Valor TextoBanco(const std::string& texto) { return Cp1252ParaUtf8(texto); }

// Texts of one row bound without copies: ASCII is already UTF-8, other
// text is converted into storage that lives until the row is written.
class LigacaoLinha {
 public:
  explicit LigacaoLinha(Comando& comando) : comando_(comando) {}

  // Must live until the command runs, since texts bound without a copy point into the caller's
  // string or into convertidos_.
  void Texto(int posicao, const std::string& texto) {
    // A text with every byte below 0x80 reads the same in CP1252 and UTF-8, so the caller's string
    // is bound as is and must outlive the execution.
    if (std::all_of(texto.begin(), texto.end(), [](char ch) {
          return static_cast<unsigned char>(ch) < 0x80;
        })) {
      comando_.LigaSemCopia(posicao, texto);
      return;
    }
    // A deque keeps the addresses of the strings already stored when it grows, so the texts bound
    // earlier stay valid.
    convertidos_.push_back(Cp1252ParaUtf8(texto));
    comando_.LigaSemCopia(posicao, convertidos_.back());
  }

 private:
  Comando& comando_;
  std::deque<std::string> convertidos_;
};

// A blank day of dismissal is stored as NULL.
Valor DiaOuNulo(const std::string& dia) {
  // An empty day binds NULL rather than an empty text.
  if (Vazio(dia)) return nullptr;
  return TextoBanco(dia);
}

Valor CompetenciaOuNulo(const std::string& competencia) {
  // The value is trimmed first; an empty value or one with any non-digit is stored as NULL, while
  // " 000123 " becomes 123, which AcertosRel reads back through NumeroComZeros with width 6.
  std::string_view c = Aparado(competencia);
  if (c.empty() || !SoDigitos(c)) return nullptr;
  return static_cast<std::int64_t>(NumeroOuMenosUm(c));
}

// Binds the texts in order from position `inicio`; answers the next one.
int LigaTextos(LigacaoLinha& ligacao, int inicio,
               std::initializer_list<const std::string*> textos) {
  // Positions advance one per text: starting at 2 with eleven texts binds 2 to 12 and answers 13.
  for (const std::string* texto : textos) ligacao.Texto(inicio++, *texto);
  return inicio;
}

// The employee fields shared by QuvMovRel and TabAuxAcerto, in the order
// of the column lists below.
int LigaEmpregado(Comando& c, LigacaoLinha& l, int inicio,
                  const MovimentoRel& m) {
  // From 2, the eleven texts take 2 to 12, DiaDeslig takes 13 and may be NULL, and the nine texts
  // take 14 to 22, so 23 is answered to the caller.
  int p = LigaTextos(l, inicio,
                     {&m.tipo, &m.identificador, &m.pisPasep, &m.sexo,
                      &m.nascimento, &m.instrucao, &m.cbo, &m.remuneracao,
                      &m.horas, &m.admissao, &m.tipoMov});
  c.Liga(p++, DiaOuNulo(m.diaDeslig));
  return LigaTextos(l, p,
                    {&m.nome, &m.ctps, &m.serieCtps, &m.ufCtps, &m.racaCor,
                     &m.defFisico, &m.cbo2000, &m.aprendiz, &m.tpDefFisico});
}

// Twenty-seven columns shared by the INSERT and the SELECT; GravaEstabRel and EstabDaLinha list
// the fields in this same order.
constexpr const char* kColunasEstab =
    "TIPO, IDENTIFICADOR, RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF, CNAE, "
    "EmprPriDia, MicroEmp, NatJur, TotPriEmpr, TotReempr, TotTransfEntr, "
    "TotReint, TotAdm, TotSemJC, TotPorJC, TotAPed, TotAposen, TotMorte, "
    "TotTransfSai, TotTermContr, TotIniPrDeter, TotFimPrDeter, TotDes, "
    "TotUltDia";

std::string Texto(const Comando& c, int coluna) {
  return Utf8ParaCp1252(c.Texto(coluna));
}

// Column i of the result fills field i, counting from 0, so the list must follow kColunasEstab.
EstabRel EstabDaLinha(const Comando& c) {
  EstabRel e;
  int i = 0;
  for (std::string* campo :
       {&e.tipo,          &e.identificador, &e.razaoSocial,  &e.endereco,
        &e.bairro,        &e.cep,           &e.uf,           &e.cnae,
        &e.emprPriDia,    &e.microEmp,      &e.natJur,       &e.totPriEmpr,
        &e.totReempr,     &e.totTransfEntr, &e.totReint,     &e.totAdm,
        &e.totSemJC,      &e.totPorJC,      &e.totAPed,      &e.totAposen,
        &e.totMorte,      &e.totTransfSai,  &e.totTermContr, &e.totIniPrDeter,
        &e.totFimPrDeter, &e.totDes,        &e.totUltDia})
    *campo = Texto(c, i++);
  return e;
}

// Reads the employee fields in the order of LigaEmpregado.
MovimentoRel EmpregadoDaLinha(const Comando& c) {
  MovimentoRel m;
  int i = 0;
  for (std::string* campo :
       {&m.tipo,       &m.identificador, &m.pisPasep,  &m.sexo,
        &m.nascimento, &m.instrucao,     &m.cbo,       &m.remuneracao,
        &m.horas,      &m.admissao,      &m.tipoMov,   &m.diaDeslig,
        &m.nome,       &m.ctps,          &m.serieCtps, &m.ufCtps,
        &m.racaCor,    &m.defFisico,     &m.cbo2000,   &m.aprendiz,
        &m.tpDefFisico})
    *campo = Texto(c, i++);
  return m;
}

}  // namespace

GravadorRel::GravadorRel(Banco& banco)
    : banco_(banco),
      estab_(banco, "QUVESTABREL"),
      movimentos_(banco, "QUVMOVREL"),
      acertos_(banco, "TABAUXACERTO") {}

void GravadorRel::GravaEstabRel(const EstabRel& e) {
  Comando& c = banco_.Preparado(
      std::string("INSERT INTO QuvEstabRel (NUMREG, ") + kColunasEstab +
      ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?)");
  // NUMREG takes position 1, so the 27 texts take 2 to 28.
  c.Liga(1, estab_.Proximo());
  LigacaoLinha l(c);
  LigaTextos(
      l, 2,
      {&e.tipo,          &e.identificador, &e.razaoSocial,  &e.endereco,
       &e.bairro,        &e.cep,           &e.uf,           &e.cnae,
       &e.emprPriDia,    &e.microEmp,      &e.natJur,       &e.totPriEmpr,
       &e.totReempr,     &e.totTransfEntr, &e.totReint,     &e.totAdm,
       &e.totSemJC,      &e.totPorJC,      &e.totAPed,      &e.totAposen,
       &e.totMorte,      &e.totTransfSai,  &e.totTermContr, &e.totIniPrDeter,
       &e.totFimPrDeter, &e.totDes,        &e.totUltDia});
  c.Executa();
}

void GravadorRel::GravaMovRel(const MovimentoRel& m) {
  Comando& c = banco_.Preparado(
      "INSERT INTO QuvMovRel (NUMREG, Tipo, Identificador, PisPasep, Sexo, "
      "Nascimento, Instrucao, Cbo, Remuneracao, HrsTrab, Admissao, TipoMov, "
      "DiaDeslig, Nome, CTPS, SERIECTPS, UFCTPS, RacaCor, DefFisico, Cbo2000, "
      "Aprendiz, TPDEFFISICO, RazaoSocial) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  c.Liga(1, movimentos_.Proximo());
  LigacaoLinha l(c);
  int p = LigaEmpregado(c, l, 2, m);
  // RazaoSocial takes the position after the employee fields, 23.
  l.Texto(p, m.razaoSocial);
  c.Executa();
}

void GravadorRel::GravaAuxAcerto(const MovimentoRel& m,
                                 const std::string& registro) {
  Comando& c = banco_.Preparado(
      "INSERT INTO TabAuxAcerto (NUMREG, Tipo, Identificador, PisPasep, Sexo, "
      "Nascimento, Instrucao, Cbo, Remuneracao, HsTrab, Admissao, TipoMov, "
      "DiaDeslig, Nome, Ctps, SERIECTPS, UFCTPS, RacaCor, DefFisico, Cbo2000, "
      "Aprendiz, TPDEFFISICO, Atualizacao, Competencia, Registro) VALUES (?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?)");
  c.Liga(1, acertos_.Proximo());
  LigacaoLinha l(c);
  int p = LigaEmpregado(c, l, 2, m);
  // Atualizacao takes 23, Competencia 24 and Registro 25.
  l.Texto(p++, m.atualizacao);
  c.Liga(p++, CompetenciaOuNulo(m.competencia));
  // The cut record is kept in a named local because an ASCII text is bound without a copy and must
  // still exist when Executa runs.
  const std::string texto = registro.substr(0, kLarguraRegistroAux);
  l.Texto(p, texto);
  c.Executa();
}

void GravadorRel::Conclui() {
  // Stores the row numbers drawn; the header asks for this before the commit.
  estab_.Guarda();
  movimentos_.Guarda();
  acertos_.Guarda();
}

std::vector<EstabRel> EstabelecimentosRel(Banco& banco, OrdemRel ordem) {
  // NUMREG is the last key, so rows that tie on the other keys come out in the order they were
  // written.
  Comando c(banco, std::string("SELECT ") + kColunasEstab +
                       " FROM QuvEstabRel ORDER BY " +
                       (ordem == OrdemRel::Alfabetica
                            ? "RAZAOSOCIAL, TIPO, IDENTIFICADOR, NUMREG"
                            : "TIPO, IDENTIFICADOR, NUMREG"));
  std::vector<EstabRel> linhas;
  while (c.Proxima()) linhas.push_back(EstabDaLinha(c));
  return linhas;
}

std::vector<MovimentoRel> MovimentosRel(Banco& banco) {
  Comando c(banco,
            "SELECT Tipo, Identificador, PisPasep, Sexo, Nascimento, "
            "Instrucao, Cbo, Remuneracao, HrsTrab, Admissao, TipoMov, "
            "DiaDeslig, Nome, CTPS, SERIECTPS, UFCTPS, RacaCor, DefFisico, "
            "Cbo2000, Aprendiz, TPDEFFISICO, RazaoSocial FROM QuvMovRel "
            "ORDER BY NUMREG");
  std::vector<MovimentoRel> linhas;
  while (c.Proxima()) {
    linhas.push_back(EmpregadoDaLinha(c));
    // The 21 employee columns are 0 to 20, so RazaoSocial is column 21.
    linhas.back().razaoSocial = Texto(c, 21);
  }
  return linhas;
}

std::vector<MovimentoRel> AcertosRel(Banco& banco) {
  Comando c(banco,
            "SELECT Tipo, Identificador, PisPasep, Sexo, Nascimento, "
            "Instrucao, Cbo, Remuneracao, HsTrab, Admissao, TipoMov, "
            "DiaDeslig, Nome, Ctps, SERIECTPS, UFCTPS, RacaCor, DefFisico, "
            "Cbo2000, Aprendiz, TPDEFFISICO, Atualizacao, Competencia "
            "FROM TabAuxAcerto ORDER BY NUMREG");
  std::vector<MovimentoRel> linhas;
  while (c.Proxima()) {
    MovimentoRel m = EmpregadoDaLinha(c);
    m.atualizacao = Texto(c, 21);
    // A NULL competence leaves the field empty.
    if (!c.Nulo(22)) m.competencia = NumeroComZeros(c.Inteiro(22), 6);
    linhas.push_back(std::move(m));
  }
  return linhas;
}

DadosRel LeDadosRel(Banco& banco) {
  // The establishments come in type and identifier order.
  return {EstabelecimentosRel(banco, OrdemRel::Numerica), MovimentosRel(banco),
          AcertosRel(banco)};
}

void ExcluiEstabelecimentoRel(Banco& banco, const std::string& tipo,
                              const std::string& identificador) {
  // The movements are deleted before the establishment row, and both deletes are confirmed
  // together only once the second has run.
  Transacao transacao(banco);
  const std::vector<Valor> chave{TextoBanco(tipo), TextoBanco(identificador)};
  banco.Executa("DELETE FROM QuvMovRel WHERE Tipo = ? AND Identificador = ?",
                chave);
  banco.Executa("DELETE FROM QuvEstabRel WHERE TIPO = ? AND IDENTIFICADOR = ?",
                chave);
  transacao.Confirma();
}

}  // namespace quv
