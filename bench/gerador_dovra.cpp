/*
 * Builds the lines of a DOVRA file from ParametrosGerador. GeraDovra splits the movements into
 * groups of movimentosPorEstabelecimento and emits record A, then a record B with its records C
 * for each group, then record Z. It then writes sequence numbers into every line except the last.
 * Movimento derives each field from the index n alone, so the same parameters always give the same
 * text, and residues of n pick the warning and error cases.
 */
#include "bench/gerador_dovra.h"

#include "bench/dados_ficticios.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv::bench {

namespace {

// Ocupations with a level that fits schooling "07".
const char* const kCbos[] = {"521110", "411005", "514320", "784205"};

struct Competencia {
  std::string mes;
  std::string ano;
};

RegistroMovimento Movimento(const std::string& cnpj, long n,
                            const Competencia& competencia,
                            const ParametrosGerador& p) {
  RegistroMovimento m;
  const std::string tipo = TipoMovimento(n);
  m.tipoRegistro = "C";
  m.tipoIdentificador = "1";
  m.identificador = cnpj;
  m.pisPasep = PIS(n);
  m.sexo = n % 2 ? "2" : "1";
  // Day 1–28 and month 1–12 keep every date valid. For n = 30 the parts are 03, 07 and 1960.
  m.nascimento = Digitos(1 + n % 28, 2) + Digitos(1 + n % 12, 2) +
                 Digitos(1960 + n % 30, 4);
  m.instrucao = "07";
  m.enchimento = "0000";
  m.remuneracao = Digitos(90000 + (n % 50) * 2000, 8);
  m.horas = "44";
  m.tipoMovimento = tipo;
  const std::string dia = Digitos(1 + n % 28, 2);
  // Admissions other than type "35" are dated inside the competência. The rest get an admission
  // date from 2000 to 2009, and only the movements that are not admissions carry a dismissal day.
  if (Admissao(tipo) && tipo != "35") {
    m.admissao = dia + competencia.mes + competencia.ano;
    m.diaDesligamento = "00";
  } else {
    m.admissao = Digitos(1 + n % 28, 2) + Digitos(1 + n % 12, 2) +
                 Digitos(2000 + n % 10, 4);
    m.diaDesligamento = Admissao(tipo) ? "00" : dia;
  }
  m.nome = NomeEmpregado(n);
  m.ctps = Digitos(10000 + n % 90000, 8);
  m.serieCtps = "0001";
  m.atualizacao = "0";
  m.competenciaAcerto = "000000";
  m.racaCor = "2";
  m.deficiencia = "2";
  m.cbo = kCbos[n % 4];
  m.aprendiz = "2";
  m.ufCtps = "SP";
  m.tipoDeficiencia = "0";
  m.cpf = CPF(n);
  m.cep = "01001000";
  // About one record in a hundred each gets a low pay value or the replaced CBO with schooling
  // "09". Some type "10" movements get a zero PIS.
  if (p.comAvisos && tipo == "10" && n % 7 == 5) m.pisPasep = "00000000000";
  if (p.comAvisos && n % 97 == 13) m.remuneracao = "00050000";
  if (p.comAvisos && n % 101 == 17) {
    m.cbo = "214275";  // deactivated, replaced by 214005 (level 3)
    m.instrucao = "09";
  }
  // Adding one modulo 10 to the last PIS digit spoils its check digit in about one record in a
  // thousand.
  if (p.comErros && n % 997 == 500)
    m.pisPasep[10] = char('0' + (m.pisPasep[10] - '0' + 1) % 10);
  return m;
}

RegistroB Estabelecimento(const std::string& cnpj, long movimentos) {
  RegistroB b;
  b.tipoIdentificador = "1";
  b.identificador = cnpj;
  b.primeiraDeclaracao = "2";
  b.alteracao = "1";
  b.cep = "01001000";
  b.razaoSocial = "COMERCIO DE ALIMENTOS " + cnpj.substr(0, 8) + " LTDA";
  b.endereco = "RUA DAS FLORES 100";
  b.bairro = "CENTRO";
  b.uf = "SP";
  b.estoqueInicial = Digitos(2 * movimentos, 5);
  b.porte = "3";
  b.cnae = "4711302";
  b.ddd = "0011";
  b.telefone = "32223333";
  b.email = "CONTATO@EMPRESA.COM.BR";
  return b;
}

RegistroA Declarante(const std::string& cnpj, const ParametrosGerador& p,
                     long estabelecimentos) {
  RegistroA a;
  a.competencia = p.competenciaMesAno;
  a.indicador = "1";
  a.tipoIdentificador = "1";
  a.identificador = cnpj;
  a.razaoSocial = "COMERCIO DE ALIMENTOS " + cnpj.substr(0, 8) + " LTDA";
  a.endereco = "RUA DAS FLORES 100";
  a.cep = "01001000";
  a.uf = "SP";
  a.ddd = "0011";
  a.telefone = "32223333";
  a.ramal = "00000";
  a.totalEstabelecimentos = Digitos(estabelecimentos, 5);
  a.totalMovimentos = Digitos(p.movimentos, 5);
  return a;
}

RegistroZ Contato() {
  RegistroZ z;
  z.contato = "MARIA DE SOUZA";
  z.email = "MARIA$EMPRESA.COM.BR";
  z.cpf = "98765432100";
  z.origem = "1";
  z.versao = "406";
  return z;
}

}  // namespace

// Counts record A, one record B per group (rounded up) and one record C per movement. Record Z is
// left out, which matches GeraDovra numbering every line but the last. A group size below 1 counts
// as 1. Example: 120 movements at 50 per group give 1 + 3 + 120 = 124.
long RegistrosNumerados(const ParametrosGerador& p) {
  const long porEstab = std::max(1L, p.movimentosPorEstabelecimento);
  return 1 + (p.movimentos + porEstab - 1) / porEstab + p.movimentos;
}

std::vector<std::string> GeraDovra(const ParametrosGerador& p) {
  const Competencia competencia{p.competenciaMesAno.substr(0, 2),
                                p.competenciaMesAno.substr(2, 4)};
  const long porEstab = std::max(1L, p.movimentosPorEstabelecimento);
  // Ceiling division: 120 movements in groups of 50 make three establishments, and the last one
  // holds 20.
  const long estabelecimentos = (p.movimentos + porEstab - 1) / porEstab;
  std::vector<std::string> linhas;
  linhas.reserve(p.movimentos + estabelecimentos + 2);
  linhas.push_back(MontaRegistroA(
      Declarante(CNPJ(10000000), p, estabelecimentos), kTamanhoAtual));
  for (long e = 0; e < estabelecimentos; ++e) {
    // CNPJs step by 7 from the declarant's base number, so establishment 0 has the declarant's own
    // CNPJ.
    const std::string cnpj = CNPJ(10000000 + 7 * e);
    const long primeiro = e * porEstab;
    const long ultimo = std::min(p.movimentos, primeiro + porEstab);
    linhas.push_back(MontaRegistroB(Estabelecimento(cnpj, ultimo - primeiro),
                                    kTamanhoAtual));
    for (long n = primeiro; n < ultimo; ++n)
      linhas.push_back(
          MontaMovimento(Movimento(cnpj, n, competencia, p), kTamanhoAtual));
  }
  linhas.push_back(MontaRegistroZ(Contato(), kTamanhoAtual));
  // The condition i + 1 < size leaves record Z unnumbered; numbering starts at 1 on record A.
  for (std::size_t i = 0; i + 1 < linhas.size(); ++i)
    Escreve(linhas[i], registro::kSequencia.atual,
            Digitos(static_cast<long long>(i) + 1,
                    static_cast<int>(registro::kSequencia.atual.largura)));
  return linhas;
}

std::string TextoArquivo(const std::vector<std::string>& linhas) {
  std::string texto;
  texto.reserve(linhas.size() * (kTamanhoAtual + 2));
  for (const auto& linha : linhas) texto += linha + "\r\n";
  return texto;
}

}  // namespace quv::bench
