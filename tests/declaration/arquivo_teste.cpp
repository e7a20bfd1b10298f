/*
 * Builds the lines of a test DOVRA file from record structs and gives helpers to alter them:
 * overwriting text at a 1-based position, completing a PIS with its check digit, and preparing the
 * declarant row and today's date. ArquivoTeste starts with one establishment holding an admission
 * and a dismissal. Linhas fills blank sequence numbers and header totals before each struct is
 * laid out at the file's size, so a test may set any of them beforehand.
 */
#include "declaration/arquivo_teste.h"

#include <algorithm>
#include <cstdio>

#include "base/relogio.h"

namespace quv::teste {

namespace {

// Zero-pads to five digits, e.g. 2 gives "00002"; the eight-byte buffer holds seven digits and the
// terminator, so snprintf cuts anything longer.
std::string Cinco(std::size_t numero) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%05zu", numero);
  return texto;
}

RegistroA DeclaranteTeste() {
  RegistroA a;
  a.competencia = "032011";
  a.indicador = "1";
  a.tipoIdentificador = "1";
  a.identificador = "11222333000181";
  a.razaoSocial = "EMPRESA MODELO LTDA";
  a.endereco = "RUA DAS FLORES 10";
  a.cep = "01001000";
  a.uf = "SP";
  a.ddd = "0011";
  a.telefone = "33334444";
  a.ramal = "00000";
  return a;
}

RegistroB EstabelecimentoTeste() {
  RegistroB b;
  b.tipoIdentificador = "1";
  b.identificador = "11222333000181";
  b.primeiraDeclaracao = "2";
  b.alteracao = "1";
  b.cep = "01001000";
  b.razaoSocial = "EMPRESA MODELO LTDA";
  b.endereco = "RUA DAS FLORES 10";
  b.bairro = "CENTRO";
  b.uf = "SP";
  b.estoqueInicial = "00010";
  b.porte = "1";
  b.cnae = "4711302";
  b.ddd = "0011";
  b.telefone = "33334444";
  b.email = "CONTATO@EMPRESA.COM.BR";
  return b;
}

}  // namespace

std::string Trocado(std::string linha, const TrocaNaLinha& troca) {
  const std::size_t inicio = troca.posicao - 1;
  // A posicao of 0 wraps inicio to the largest size_t and, like a position past the end, returns
  // the line unchanged.
  if (inicio >= linha.size()) return linha;
  // Replaces as many characters as the text has, clipped at the line's end, so the length never
  // changes: "ABCDE" with posicao 4 and "XYZ" gives "ABCXY".
  linha.replace(inicio, std::min(troca.texto.size(), linha.size() - inicio),
                troca.texto.substr(0, linha.size() - inicio));
  return linha;
}

std::string PisComDigito(const std::string& dez) {
  static const int kPesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  // Expects at least ten digit characters and checks none. For "1200000001": 3·1 + 2·2 + 2·1 = 9,
  // then 90 % 11 = 2, giving "12000000012"; the final % 10 turns a remainder of 10 into 0.
  for (int i = 0; i < 10; ++i) soma += kPesos[i] * (dez[i] - '0');
  return dez + std::to_string((10 * soma) % 11 % 10);
}

RegistroMovimento AdmissaoTeste() {
  RegistroMovimento m;
  m.tipoRegistro = "C";
  m.tipoIdentificador = "1";
  m.identificador = "11222333000181";
  m.pisPasep = PisComDigito("1200000001");
  m.sexo = "1";
  m.nascimento = "01011990";
  m.instrucao = "07";
  m.enchimento = "0000";
  m.remuneracao = "00250000";
  m.horas = "44";
  m.admissao = "01032011";
  m.tipoMovimento = "20";
  m.diaDesligamento = "00";
  m.nome = "JOSE DA SILVA";
  m.ctps = "00012345";
  m.serieCtps = "0001";
  m.atualizacao = "0";
  m.competenciaAcerto = "000000";
  m.racaCor = "2";
  m.deficiencia = "2";
  m.cbo = "411005";
  m.aprendiz = "2";
  m.ufCtps = "SP";
  m.tipoDeficiencia = "0";
  m.cpf = "00000000000";
  m.cep = "01001000";
  return m;
}

RegistroMovimento DesligamentoTeste() {
  RegistroMovimento m = AdmissaoTeste();
  m.pisPasep = PisComDigito("1200000002");
  m.nome = "MARIA SOUZA";
  m.sexo = "2";
  m.admissao = "01012010";
  m.tipoMovimento = "31";
  m.diaDesligamento = "10";
  return m;
}

ArquivoTeste::ArquivoTeste()
    : a(DeclaranteTeste()),
      estabelecimentos{EstabelecimentoTeste()},
      movimentos{{AdmissaoTeste(), DesligamentoTeste()}} {}

std::vector<std::string> ArquivoTeste::Linhas() const {
  RegistroA cabecalho = a;
  std::size_t total = 0;
  for (const auto& lista : movimentos) total += lista.size();
  // Totals are filled only when blank, so a test can plant a wrong one; the default file counts 1
  // establishment and 2 movements.
  if (cabecalho.totalEstabelecimentos.empty())
    cabecalho.totalEstabelecimentos = Cinco(estabelecimentos.size());
  if (cabecalho.totalMovimentos.empty())
    cabecalho.totalMovimentos = Cinco(total);
  if (cabecalho.sequencia.empty()) cabecalho.sequencia = "00001";
  std::vector<std::string> linhas = {MontaRegistroA(cabecalho, tamanho)};
  for (std::size_t e = 0; e < estabelecimentos.size(); ++e) {
    RegistroB b = estabelecimentos[e];
    // A blank sequence becomes the record's 1-based place in the file: by default A is 00001, B
    // 00002, the admission 00003 and the dismissal 00004.
    if (b.sequencia.empty()) b.sequencia = Cinco(linhas.size() + 1);
    linhas.push_back(MontaRegistroB(b, tamanho));
    // movimentos[e] must exist for every establishment; iterating by copy lets the sequence be
    // filled without changing the stored record.
    for (RegistroMovimento m : movimentos[e]) {
      if (m.sequencia.empty()) m.sequencia = Cinco(linhas.size() + 1);
      linhas.push_back(MontaMovimento(m, tamanho));
    }
  }
  return linhas;
}

void PreparaDeclarante(Banco& banco) {
  // The UPDATE has no WHERE clause, so it rewrites every row of QuvD00.
  banco.Executa(
      "UPDATE QuvD00 SET TpIdent = '1', Identificador = '11222333000181', "
      "RazaoSoc = 'EMPRESA MODELO LTDA', Endereco = 'RUA DAS FLORES 10', "
      "Cep = '01001000', Uf = 'SP', DDD = '0011', Telefone = '33334444', "
      "Ramal = '00000', Contato = 'JOAO PEREIRA', "
      "E_Mail = 'joao@empresa.com.br', CpfResponsavel = '', "
      "Competencia = 201103, Salario = '545,00'");
  DefineHoje(Data{15, 3, 2011});
}

}  // namespace quv::teste
