/*
 * Fills a newly created database of a data folder with a declarant, establishments, their monthly
 * stock and movements. CriaBaseInicio opens the folder through TDataMod, Preenche writes
 * everything, and the connection is closed again before returning. Preenche first reads a sample
 * of usable occupation codes and then completes the declarant. For each establishment it inserts
 * the registration, then its movements, then a stock row whose totals count the admissions and
 * dismissals just inserted. Last it moves each table's numbering past the rows written; an
 * ErroBanco comes back as its message instead of an exception.
 */
#include "bench/base_inicio.h"

#include <algorithm>
#include <vector>

#include "bench/dados_ficticios.h"
#include "data/QuvDataModule.h"
#include "data/banco.h"

namespace quv::bench {

namespace {

// Occupations in force: every 50th code of the CBO 2002 table that is
// neither deactivated nor refused, so converting deactivated codes finds
// nothing to change.
std::vector<std::string> CBOsValidos(Banco& banco) {
  // The subqueries drop codes listed as deactivated or not permitted, and ORDER BY makes the
  // sample the same on every run.
  Comando consulta(banco,
                   "SELECT C_CODI FROM TABCBO2000 WHERE C_CODI NOT IN "
                   "(SELECT CODANTIGO FROM TABCBO2000Desativado) AND C_CODI "
                   "NOT IN (SELECT C_CODI FROM TABCBO2000NAOPERMITIDO) "
                   "ORDER BY C_CODI");
  std::vector<std::string> codigos;
  // i counts every row read, so the codes kept are rows 0, 50, 100 and so on of the ordered list;
  // a table of 120 usable codes gives three.
  for (long i = 0; consulta.Proxima(); ++i)
    if (i % 50 == 0) codigos.push_back(consulta.Texto(0));
  return codigos;
}

void CompletaDeclarante(Banco& banco, std::int64_t competencia) {
  // Has no WHERE, so every row of QuvD00 is updated; the identifier is the CNPJ of root 10000000,
  // the same one Preenche gives the establishment at e = 0.
  banco.Executa(
      "UPDATE QuvD00 SET Salario = ?, Competencia = ?, TpIdent = '1', "
      "Identificador = ?, RazaoSoc = 'COMERCIO DE ALIMENTOS LTDA', "
      "Endereco = 'RUA DAS FLORES 100', Cep = '01001000', Uf = 'SP', "
      "DDD = '0011', Telefone = '32223333', Contato = 'MARIA DE SOUZA', "
      "E_Mail = 'MARIA@EMPRESA.COM.BR'",
      {std::string("545,00"), competencia, CNPJ(10000000)});
}

void InsereEstabelecimento(Banco& banco, long e, const std::string& cnpj) {
  Comando& insere = banco.Preparado(
      "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
      "RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF, CNAE, MICROEMPRESA, NATJUR, "
      "DDD, TELEFONE, EMAIL) VALUES (?, '1', ?, ?, 'RUA DAS FLORES 100', "
      "'CENTRO', '01001000', 'SP', '4711302', '2', '2062', '0011', "
      "'32223333', 'CONTATO@EMPRESA.COM.BR')");
  // Registration numbers are 2, 4, 6 and so on; AcertaNumeracao later sets the counter one past
  // the last, for example 401 after 200 establishments.
  insere.Liga(1, std::int64_t{2 * (e + 1)})
      .Liga(2, cnpj)
      .Liga(3, "COMERCIO DE ALIMENTOS " + cnpj.substr(0, 8) + " LTDA");
  insere.Executa();
}

void InsereEstoque(Banco& banco, long e, const std::string& cnpj,
                   std::int64_t competencia, long admissoes,
                   long desligamentos) {
  Comando& insere = banco.Preparado(
      "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
      "ALTERACAO) VALUES (?, ?, '1', ?, ?, ?, ?, '2', '1')");
  // The initial stock is twice the month's movements, so it never goes negative: 260 admissions
  // and 240 dismissals start it at 1000.
  insere.Liga(1, std::int64_t{2 * (e + 1)})
      .Liga(2, competencia)
      .Liga(3, cnpj)
      .Liga(4, std::int64_t{2 * (admissoes + desligamentos)})
      .Liga(5, std::int64_t{admissoes})
      .Liga(6, std::int64_t{desligamentos});
  insere.Executa();
}

// Inserts the n-th movement in the establishment `cnpj`; true for an
// admission.
bool InsereMovimento(Banco& banco, long n, const std::string& cnpj,
                     std::int64_t competencia, const std::string& cbo) {
  Comando& insere = banco.Preparado(
      "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, PISPASEP, NOME, SEXO, DATANASCIMENTO, GRAUINSTRUCAO, "
      "CBO, REMUNERACAO, HORATRAB, DATAADMISSAO, CTPS, SERIECTPS, UFCTPS, "
      "TIPOMOV, DIADESL, RACACOR, DEFFISICO, Cbo2000, APRENDIZ, TPDEFFISICO, "
      "CPF, CEP) VALUES (?, ?, '1', ?, ?, ?, ?, ?, '07', '', ?, '44', ?, ?, "
      "'0001', 'SP', ?, ?, '2', '2', ?, '2', '0', ?, '01001000')");
  const std::string tipo = TipoMovimento(n);
  const bool admissao = Admissao(tipo);
  const std::string dia = Digitos(1 + n % 28, 2);
  // For competencia 201103 this is "03" followed by "2011".
  const std::string mesAno =
      Digitos(competencia % 100, 2) + Digitos(competencia / 100, 4);
  // Admissions other than type "35" are dated inside the competência, for example n = 5 gives
  // "06032011"; the rest get a day, month 1 + n % 12 and a year from 2000 to 2009.
  const std::string dataAdmissao =
      admissao && tipo != "35"
          ? dia + mesAno
          : dia + Digitos(1 + n % 12, 2) + Digitos(2000 + n % 10, 4);
  insere.Liga(1, std::int64_t{2 * (n + 1)})
      .Liga(2, competencia)
      .Liga(3, cnpj)
      .Liga(4, PIS(n))
      .Liga(5, NomeEmpregado(n))
      .Liga(6, n % 2 ? "2" : "1")
      .Liga(7, dia + Digitos(1 + n % 12, 2) + Digitos(1960 + n % 30, 4))
      .Liga(8, std::to_string(900 + (n % 50) * 20) + ",00")
      .Liga(9, dataAdmissao)
      .Liga(10, Digitos(10000 + n % 90000, 8))
      .Liga(11, tipo)
      .Liga(12, admissao ? std::string("00") : dia)
      .Liga(13, cbo)
      .Liga(14, CPF(n));
  insere.Executa();
  // Preenche adds this bool up to count the establishment's admissions.
  return admissao;
}

void AcertaNumeracao(Banco& banco, const char* tabela, long linhas) {
  // The counter becomes 2 * linhas + 1, one past the last number used by the 2 * (i + 1) scheme.
  banco.Executa("UPDATE TABELAS SET VALOR = ? WHERE TABELA = ?",
                {std::int64_t{2 * linhas + 1}, std::string(tabela)});
}

void Preenche(Banco& banco, const ParametrosBaseInicio& p) {
  const std::vector<std::string> cbos = CBOsValidos(banco);
  // Without codes, cbos[n % cbos.size()] below would divide by zero.
  if (cbos.empty()) throw ErroBanco("TABCBO2000 sem ocupações em vigor");
  // Ceiling division; std::max guards the divisor. 100,000 movements over 200 establishments gives
  // 500 each. With no establishments the loop never runs and no movements are written.
  const long porEstab = (p.movimentos + p.estabelecimentos - 1) /
                        std::max(1L, p.estabelecimentos);
  // The whole fill is one transaction, confirmed only after the numbering is set.
  Transacao transacao(banco);
  CompletaDeclarante(banco, p.competencia);
  long n = 0;
  for (long e = 0; e < p.estabelecimentos; ++e) {
    // Roots step by 7, so each establishment has its own CNPJ.
    const std::string cnpj = CNPJ(10000000 + 7 * e);
    InsereEstabelecimento(banco, e, cnpj);
    const long primeiro = n;
    // The std::min stops the last establishments at movimentos when the ceiling division
    // overshoots.
    const long ate = std::min(p.movimentos, n + porEstab);
    long admissoes = 0;
    for (; n < ate; ++n)
      admissoes +=
          InsereMovimento(banco, n, cnpj, p.competencia, cbos[n % cbos.size()]);
    // The establishment's remaining movements are its dismissals.
    InsereEstoque(banco, e, cnpj, p.competencia, admissoes,
                  n - primeiro - admissoes);
  }
  AcertaNumeracao(banco, "QUVESTABCAD", p.estabelecimentos);
  AcertaNumeracao(banco, "QUVESTABESTQ", p.estabelecimentos);
  // n is now the total number of movements written.
  AcertaNumeracao(banco, "QUVMOVCAD", n);
  transacao.Confirma();
}

}  // namespace

std::string CriaBaseInicio(const std::string& pasta,
                           const ParametrosBaseInicio& parametros) {
  try {
    TDataMod dados(pasta);
    Preenche(dados.banco(), parametros);
    dados.Desconecta();
    return {};
  } catch (const ErroBanco& erro) {
    // Only ErroBanco is turned into text; any other exception propagates to the caller.
    return erro.what();
  }
}

}  // namespace quv::bench
