/*
 * Loads the report tables from the register kept in the database instead of a file.
 * MontaAdmDesCadastro copies into QuvMovRel the movements of one competência whose type matches
 * admissions or dismissals, remembers each establishment key it wrote, and then writes only those
 * establishments into QuvEstabRel. MontaSemMovimentoCadastro writes the establishments with a
 * stock row for the competência but no movement and no correction in it. Each function empties its
 * tables and writes inside one transaction and moves the progress bar as it reads rows.
 */
#include <set>
#include <utility>

#include "base/cp1252.h"
#include "base/texto.h"
#include "data/sequencia.h"
#include "reports/QuvMontaRel.h"
#include "reports/tabelas_rel.h"

namespace quv {

namespace {

std::string Texto(const Comando& c, int coluna) {
  // Columns come from the database as UTF-8 and are converted to Windows-1252 and trimmed, the
  // encoding of every report field.
  return Apara(Utf8ParaCp1252(c.Texto(coluna)));
}

// The competência AAAAMM of the register as MMAAAA.
std::string MesAno(int competencia) {
  // Example: 202403 gives 202403 as text and then 03 followed by 2024, that is 032024.
  std::string aaaamm = NumeroComZeros(competencia, 6);
  return aaaamm.substr(4) + aaaamm.substr(0, 4);
}

bool DoTipo(const Referencias& referencias, const std::string& codigo,
            TipoRel tipo) {
  const TipoMovimento* t = referencias.BuscaTipoMov(codigo);
  // Desligados looks for movement type 2 and every other report type for type 1; a code missing
  // from the movement table matches neither.
  return t != nullptr && t->tipo == (tipo == TipoRel::Desligados ? "2" : "1");
}

MovimentoRel MovimentoDoCadastro(const Comando& c) {
  MovimentoRel m;
  int i = 0;
  // The order of these fields must follow the columns of the movement query, so ufCtps and
  // tpDefFisico come before aprendiz and the company name last.
  for (std::string* campo :
       {&m.tipo,       &m.identificador, &m.pisPasep,  &m.sexo,
        &m.nascimento, &m.instrucao,     &m.cbo,       &m.remuneracao,
        &m.horas,      &m.admissao,      &m.tipoMov,   &m.diaDeslig,
        &m.nome,       &m.ctps,          &m.serieCtps, &m.racaCor,
        &m.defFisico,  &m.cbo2000,       &m.ufCtps,    &m.tpDefFisico,
        &m.aprendiz,   &m.razaoSocial})
    *campo = Texto(c, i++);
  // The decimal separator is removed so the pay is stored as digits only, as the report rows
  // expect.
  m.remuneracao = RemoveSeparadorDecimal(m.remuneracao);
  return m;
}

}  // namespace

CargaRel MontaAdmDesCadastro(ContextoRel& contexto, TipoRel tipo,
                             int competencia) {
  Banco& banco = contexto.banco;
  Transacao transacao(banco);
  LimpaTabela(banco, "QuvEstabRel");
  LimpaTabela(banco, "QuvMovRel");
  GravadorRel gravador(banco);
  CargaRel resultado;
  // The count of the competência's movements only scales the progress bar; a missing result counts
  // as zero.
  const long total = static_cast<long>(
      banco
          .Escalar("SELECT COUNT(*) FROM QUVMOVCAD WHERE COMPETENCIA = ?",
                   {static_cast<std::int64_t>(competencia)})
          .value_or(0));
  Comando movimentos(
      banco,
      "SELECT M.TIPOIDENTIFICADOR, M.IDENTIFICADOR, M.PISPASEP, M.SEXO, "
      "M.DATANASCIMENTO, M.GRAUINSTRUCAO, M.CBO, M.REMUNERACAO, M.HORATRAB, "
      "M.DATAADMISSAO, M.TIPOMOV, M.DIADESL, M.NOME, M.CTPS, M.SERIECTPS, "
      "M.RACACOR, M.DEFFISICO, M.Cbo2000, M.UFCTPS, M.TPDEFFISICO, "
      "M.APRENDIZ, (SELECT E.RAZAOSOCIAL FROM QUVESTABCAD E WHERE "
      "E.TIPOIDENTIFICADOR = M.TIPOIDENTIFICADOR AND E.IDENTIFICADOR = "
      "M.IDENTIFICADOR ORDER BY E.NUMREG LIMIT 1) FROM QUVMOVCAD M WHERE "
      "M.COMPETENCIA = ? ORDER BY M.NUMREG");
  movimentos.Liga(1, competencia);
  std::set<std::pair<std::string, std::string>> comMovimento;
  long lidos = 0;
  while (movimentos.Proxima()) {
    contexto.progresso.Barra(++lidos, total);
    MovimentoRel m = MovimentoDoCadastro(movimentos);
    // Movements of the other kind still count as read and move the progress bar.
    if (!DoTipo(contexto.referencias, m.tipoMov, tipo)) continue;
    // The competência is set only once a movement matches, so an empty one afterwards means none
    // matched.
    resultado.competencia = MesAno(competencia);
    comMovimento.emplace(m.tipo, m.identificador);
    gravador.GravaMovRel(m);
  }
  Comando estabelecimentos(
      banco,
      "SELECT TIPOIDENTIFICADOR, IDENTIFICADOR, RAZAOSOCIAL, ENDERECO, "
      "BAIRRO, CEP, UF, CNAE, MICROEMPRESA, NATJUR FROM QUVESTABCAD ORDER BY "
      "TIPOIDENTIFICADOR, IDENTIFICADOR");
  while (estabelecimentos.Proxima()) {
    EstabRel e;
    int i = 0;
    for (std::string* campo :
         {&e.tipo, &e.identificador, &e.razaoSocial, &e.endereco, &e.bairro,
          &e.cep, &e.uf, &e.cnae, &e.microEmp, &e.natJur})
      *campo = Texto(estabelecimentos, i++);
    // Removing the key as it is written means each establishment is written once, even when the
    // register has several rows for it.
    if (comMovimento.erase({e.tipo, e.identificador}) > 0)
      gravador.GravaEstabRel(e);
  }
  gravador.Conclui();
  transacao.Confirma();
  // The tables are committed first, so with no matching movement they stay empty and only the
  // message tells so.
  if (lidos == 0 || resultado.competencia.empty())
    resultado.mensagem = kNenhumRegistro;
  return resultado;
}

CargaRel MontaSemMovimentoCadastro(ContextoRel& contexto, int competencia) {
  Banco& banco = contexto.banco;
  Transacao transacao(banco);
  LimpaTabela(banco, "QuvEstabRel");
  GravadorRel gravador(banco);
  CargaRel resultado;
  resultado.competencia = MesAno(competencia);
  const long total = static_cast<long>(
      banco.Escalar("SELECT COUNT(*) FROM QUVESTABCAD").value_or(0));
  // The last-day count is the competência's stock plus admissions less dismissals, with missing
  // values as zero; GROUP BY keeps one row per establishment, and ?1 binds the same competência in
  // all three places.
  Comando c(banco,
            "SELECT C.TIPOIDENTIFICADOR, C.IDENTIFICADOR, C.RAZAOSOCIAL, "
            "COALESCE(E.ESTOQUEINICIAL, 0) + COALESCE(E.TOTALADM, 0) - "
            "COALESCE(E.TOTALDESL, 0) FROM QUVESTABCAD C JOIN QUVESTABESTQ E "
            "ON E.COMPETENCIA = ?1 AND E.TIPOIDENTIFICADOR = "
            "C.TIPOIDENTIFICADOR AND E.IDENTIFICADOR = C.IDENTIFICADOR "
            "WHERE NOT EXISTS (SELECT 1 FROM QUVMOVCAD M WHERE M.COMPETENCIA "
            "= ?1 AND M.TIPOIDENTIFICADOR = C.TIPOIDENTIFICADOR AND "
            "M.IDENTIFICADOR = C.IDENTIFICADOR) AND NOT EXISTS (SELECT 1 FROM "
            "QUVCADACERTO A WHERE A.COMPTDECL = ?1 AND A.TIPOIDENTIFICADOR "
            "= C.TIPOIDENTIFICADOR AND A.IDENTIFICADOR = C.IDENTIFICADOR) "
            "GROUP BY C.TIPOIDENTIFICADOR, C.IDENTIFICADOR ORDER BY "
            "C.TIPOIDENTIFICADOR, C.IDENTIFICADOR");
  // One binding serves every ?1 in the query.
  c.Liga(1, competencia);
  long escritos = 0;
  while (c.Proxima()) {
    EstabRel e;
    e.tipo = Texto(c, 0);
    e.identificador = Texto(c, 1);
    e.razaoSocial = Texto(c, 2);
    e.totUltDia = std::to_string(c.Inteiro(3));
    gravador.GravaEstabRel(e);
    // Progress is measured against all register establishments, while only those written advance
    // it.
    contexto.progresso.Barra(++escritos, total);
  }
  gravador.Conclui();
  transacao.Confirma();
  // An empty register gets its own message; the other one applies when the register has
  // establishments but the query returned none.
  if (total == 0)
    resultado.mensagem = kSemEstabCadastrados;
  else if (escritos == 0)
    resultado.mensagem = kTodosComMovimento;
  return resultado;
}

}  // namespace quv
