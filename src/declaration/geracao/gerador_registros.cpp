/*
 * Builds the fixed-width records of the declaration file (the header record A, one record B per
 * establishment, and records C and X for movements and corrections) from the rows of SELECTs whose
 * column order is fixed by the exported column lists. Each builder takes its values from a
 * register or query row, converts column text to Windows-1252 and passes every checked field
 * through a Campos instance bound to the owner's description. It returns the assembled line
 * together with the first width refusal, if any. EscreveTotais later rewrites record A once the
 * totals are known.
 */
#include "declaration/geracao/gerador_registros.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "rules/mascaras.h"
#include "rules/salario.h"

namespace quv {

namespace {

// Fills the fields of one record and remembers the first value that does
// not fit its field.
class Campos {
 public:
  // `dono_` is the subject phrase that opens any refusal message, such as "O estabelecimento CNPJ:
  // ...", so the message names which record failed.
  explicit Campos(std::string dono) : dono_(std::move(dono)) {}

  // Right-aligned, zeros in front.
  std::string Zeros(std::string_view valor, std::size_t largura,
                    const char* campo) {
    return Confere(PreencheEsquerda(valor, '0', largura), largura, campo);
  }
  // Left-aligned, blanks after.
  std::string Brancos(std::string_view valor, std::size_t largura,
                      const char* campo) {
    return Confere(PreencheDireita(valor, ' ', largura), largura, campo);
  }
  // Left-aligned, zeros after (the CEPs of records A and B).
  std::string ZerosDepois(std::string_view valor, std::size_t largura,
                          const char* campo) {
    return Confere(PreencheDireita(valor, '0', largura), largura, campo);
  }
  // Right-aligned, blanks in front (CPF and CEP of a movement).
  std::string BrancosAntes(std::string_view valor, std::size_t largura,
                           const char* campo) {
    return Confere(PreencheEsquerda(valor, ' ', largura), largura, campo);
  }

  const std::string& Recusa() const { return recusa_; }

 private:
  // Padding never shortens a value, so a value longer than `largura` comes back at its full
  // length. Only the first overflow is recorded; later overflows of the same record leave
  // `recusa_` unchanged. The caller must check Recusa() before trusting the line.
  std::string Confere(std::string valor, std::size_t largura,
                      const char* campo) {
    if (valor.size() > largura && recusa_.empty())
      recusa_ = dono_ + " possui o campo "_cp + campo + " com mais de " +
                std::to_string(largura) +
                " caracteres.\rCorrija o cadastro e gere o arquivo "
                "novamente.\rA geração do arquivo será CANCELADA."_cp;
    return valor;
  }

  std::string dono_;
  std::string recusa_;
};

// Column text arrives as UTF-8 and is converted to Windows-1252 here, so field widths are counted
// in single bytes. For example, "Razão" is 5 characters wide, not 6.
std::string Texto(const Comando& consulta, int coluna) {
  return Utf8ParaCp1252(consulta.Texto(coluna));
}

// The salary as stored ("1.500,00") in centavos, digits only.
std::string Centavos(const std::string& remuneracao) {
  Salario salario = LeSalario(remuneracao);
  if (salario.leitura == LeituraSalario::Valida)
    return std::to_string(salario.centavos);
  return RemovePontuacao(Apara(remuneracao));
}

const char* const kRecusaCBO =
    "O arquivo possui movimentação(ões) que necessita(m) de "_cp
    "\ratualização do campo CBO.\rPara gerar o arquivo, é "_cp
    "necessário fazer a atualização\rpara todas as movimentações "_cp
    "declaradas no Cadastro de\rAdmissões/Desligamentos e no Cadastro "_cp
    "de Acerto.\rA geração do arquivo será CANCELADA."_cp;

}  // namespace

const char* const kColunasEstabelecimento =
    "C.TIPOIDENTIFICADOR, C.IDENTIFICADOR, C.RAZAOSOCIAL, C.ENDERECO, "
    "C.BAIRRO, C.CEP, C.UF, C.CNAE, C.MICROEMPRESA, C.DDD, C.TELEFONE, "
    "C.EMAIL, E.ESTOQUEINICIAL, E.TOTALADM, E.TOTALDESL, E.estoquefinal, "
    "E.PRIMEIRADECLA, E.ALTERACAO";

const char* const kColunasMovimento =
    "TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, SEXO, DATANASCIMENTO, "
    "GRAUINSTRUCAO, REMUNERACAO, HORATRAB, DATAADMISSAO, TIPOMOV, DIADESL, "
    "NOME, CTPS, SERIECTPS, RACACOR, DEFFISICO, Cbo2000, APRENDIZ, UFCTPS, "
    "TPDEFFISICO, CPF, CEP";

const char* const kColunasAcerto =
    "TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, SEXO, DATANASCIMENTO, "
    "GRAUINSTRUCAO, REMUNERACAO, HORATRAB, DATAADMISSAO, TIPOMOV, DIADESL, "
    "NOME, CTPS, SERIECTPS, RACACOR, DEFFISICO, Cbo2000, APRENDIZ, UFCTPS, "
    "TPDEFFISICO, CPF, CEP, ATUALIZACAO, COMPETENCIA";

// The reads follow kColunasEstabelecimento position by position: twelve text columns, from
// TIPOIDENTIFICADOR to EMAIL (MICROEMPRESA lands in `porte`), then the four stock integers, then
// PRIMEIRADECLA and ALTERACAO. Reordering that list without changing this code shifts every field.
EstabelecimentoGerado EstabelecimentoDaConsulta(const Comando& consulta) {
  EstabelecimentoGerado e;
  std::string* textos[] = {&e.tipo,     &e.identificador, &e.razaoSocial,
                           &e.endereco, &e.bairro,        &e.cep,
                           &e.uf,       &e.cnae,          &e.porte,
                           &e.ddd,      &e.telefone,      &e.email};
  int coluna = 0;
  for (std::string* texto : textos) *texto = Texto(consulta, coluna++);
  e.estoqueInicial = consulta.Inteiro(coluna++);
  e.totalAdmissoes = consulta.Inteiro(coluna++);
  e.totalDesligamentos = consulta.Inteiro(coluna++);
  e.estoqueFinal = consulta.Inteiro(coluna++);
  e.primeiraDeclaracao = Texto(consulta, coluna++);
  e.alteracao = Texto(consulta, coluna);
  return e;
}

std::string NomeEstabelecimento(const std::string& tipo,
                                const std::string& identificador) {
  // The identifier is zero-padded to 14 before display, so "123" is shown as "00000000000123". The
  // type is trimmed first.
  return IdentificacaoEstabelecimento(Apara(tipo),
                                      PreencheEsquerda(identificador, '0', 14));
}

RegistroGerado MontaRegistroAGerado(const Declarante& d,
                                    const std::string& competenciaMesAno) {
  Campos c("O declarante "_cp +
           NomeEstabelecimento(d.tpIdent, d.identificador));
  RegistroA a;
  a.competencia = competenciaMesAno;
  a.indicador = "1";
  a.sequencia = "00001";
  a.tipoIdentificador = c.Zeros(d.tpIdent, 1, "Tipo de Identificador");
  a.identificador = c.Zeros(d.identificador, 14, "Identificador");
  // The razão social is cut to its field, as the file has always held it.
  a.razaoSocial = PreencheDireita(Apara(d.razaoSoc).substr(0, 35), ' ', 35);
  a.endereco = c.Brancos(d.endereco, 40, "Endereço"_cp);
  a.cep = c.ZerosDepois(d.cep, 8, "CEP");
  a.uf = c.Brancos(d.uf, 2, "UF");
  a.ddd = c.Zeros(d.ddd, 4, "DDD");
  a.telefone = c.Zeros(d.telefone, 8, "Telefone");
  a.ramal = c.Zeros(d.ramal, 5, "Ramal");
  return {MontaRegistroA(a, kTamanhoAtual), c.Recusa()};
}

RegistroGerado MontaRegistroBGerado(const EstabelecimentoGerado& e) {
  // The description and refusal of a record B come only from the establishment's type and
  // identifier. Stock and totals of admissions or dismissals are not checked here.
  Campos c("O estabelecimento " + NomeEstabelecimento(e.tipo, e.identificador));
  RegistroB b;
  b.tipoIdentificador = c.Zeros(e.tipo, 1, "Tipo de Identificador");
  b.identificador = c.Zeros(e.identificador, 14, "Identificador");
  b.sequencia = "00000";
  b.primeiraDeclaracao =
      c.Zeros(e.primeiraDeclaracao, 1, "Primeira Declaração"_cp);
  b.alteracao = c.Zeros(e.alteracao, 1, "Alteração"_cp);
  b.cep = c.ZerosDepois(e.cep, 8, "CEP");
  b.razaoSocial = c.Brancos(e.razaoSocial, 40, "Razão Social"_cp);
  b.endereco = c.Brancos(e.endereco, 40, "Endereço"_cp);
  b.bairro = c.Brancos(e.bairro, 20, "Bairro");
  b.uf = c.Brancos(e.uf, 2, "UF");
  // The initial stock is an integer, so it is zero-padded. A value of 100000 or more gives six
  // digits and refuses the record.
  b.estoqueInicial = c.Zeros(std::to_string(e.estoqueInicial), 5,
                             "Total de Empregados no 1º Dia"_cp);
  b.porte = c.Zeros(e.porte, 1, "Porte do Estabelecimento");
  b.cnae = c.Zeros(e.cnae, 7, "CNAE");
  b.ddd = c.Zeros(e.ddd, 4, "DDD");
  b.telefone = c.Zeros(e.telefone, 8, "Telefone");
  b.email = c.Brancos(e.email, 50, "E-mail");
  return {MontaRegistroB(b, kTamanhoAtual), c.Recusa()};
}

RegistroGerado MontaMovimentoGerado(const Comando& consulta, bool acerto,
                                    bool exigeCBO) {
  // Column 16 is Cbo2000 in both column lists. The guard runs before any field is built, so a
  // refused CBO returns an empty line with the shared CBO message and no establishment or PIS in
  // the text.
  std::string cbo = Apara(Texto(consulta, 16));
  if (cbo == "000000" || (cbo.empty() && exigeCBO)) return {{}, kRecusaCBO};
  std::string pis = Texto(consulta, 2);
  Campos c("O estabelecimento " +
           NomeEstabelecimento(Texto(consulta, 0), Texto(consulta, 1)) +
           ", no PIS/PASEP " + Apara(pis) + ",");
  RegistroMovimento m;
  // "X" marks a correction and "C" a movement. The columns up to 21 (CEP) are the same for both
  // lists, and only corrections read columns 22 and 23.
  m.tipoRegistro = acerto ? "X" : "C";
  m.tipoIdentificador = c.Zeros(Texto(consulta, 0), 1, "Tipo de Identificador");
  m.identificador = c.Zeros(Texto(consulta, 1), 14, "Identificador");
  m.sequencia = "00000";
  m.pisPasep = c.Zeros(pis, 11, "PIS/PASEP");
  m.sexo = c.Zeros(Texto(consulta, 3), 1, "Sexo");
  m.nascimento = c.Zeros(Texto(consulta, 4), 8, "Data de Nascimento");
  m.instrucao = c.Zeros(Texto(consulta, 5), 2, "Grau de Instrução"_cp);
  m.remuneracao = c.Zeros(Centavos(Texto(consulta, 6)), 8, "Salário"_cp);
  m.horas = c.Zeros(Texto(consulta, 7), 2, "Horas Trabalhadas");
  m.admissao = c.Zeros(Texto(consulta, 8), 8, "Data de Admissão"_cp);
  m.tipoMovimento = c.Zeros(Texto(consulta, 9), 2, "Tipo de Movimento");
  m.diaDesligamento = c.Zeros(Texto(consulta, 10), 2, "Dia de Desligamento");
  m.nome = c.Brancos(Texto(consulta, 11), 40, "Nome");
  m.ctps = c.Zeros(Texto(consulta, 12), 8, "CTPS");
  m.serieCtps = c.Brancos(Texto(consulta, 13), 4, "Série da CTPS"_cp);
  m.racaCor = c.Brancos(Texto(consulta, 14), 1, "Raça/Cor"_cp);
  m.deficiencia = c.Zeros(Texto(consulta, 15), 1, "Deficiente Físico"_cp);
  m.cbo = c.Zeros(cbo, 6, "CBO");
  m.aprendiz = c.Zeros(Texto(consulta, 17), 1, "Aprendiz");
  m.ufCtps = c.Brancos(Texto(consulta, 18), 2, "UF da CTPS");
  m.tipoDeficiencia = c.Zeros(Texto(consulta, 19), 1, "Tipo de Deficiência"_cp);
  m.cpf = c.BrancosAntes(Texto(consulta, 20), 11, "CPF");
  m.cep = c.BrancosAntes(Texto(consulta, 21), 8, "CEP");
  if (acerto) {
    m.atualizacao = c.ZerosDepois(Texto(consulta, 22), 1, "Atualização"_cp);
    // COMPETENCIA is stored as AAAAMM and reordered to MMAAAA. For example, "202403" becomes "03"
    // + "2024" = "032024". A shorter value is zero-padded first, so "2403" becomes "002403" and
    // then "030024".
    std::string anoMes = PreencheEsquerda(Texto(consulta, 23), '0', 6);
    m.competenciaAcerto =
        c.Zeros(anoMes.substr(4) + anoMes.substr(0, 4), 6, "Competência"_cp);
  }
  return {MontaMovimento(m, kTamanhoAtual), c.Recusa()};
}

void EscreveTotais(std::string& registroA, long estabelecimentos,
                   long movimentos) {
  // Record A keeps its first 138 characters, then gets the establishment count and the movement
  // count, five zero-padded digits each (positions 139 to 148), then 92 blanks. That gives 138 + 5
  // + 5 + 92 = 240 characters.
  registroA = registroA.substr(0, 138) + NumeroComZeros(estabelecimentos, 5) +
              NumeroComZeros(movimentos, 5) + std::string(92, ' ');
}

}  // namespace quv
