/*
 * Rebuilds the viewer's current line from the panel when the record was changed and the viewer is
 * not read-only. Panels A and B and the movement panel each have a Monta method. Each one reads
 * the identity fields from the stored line and takes the rest from the panel fields, zero-filled
 * or trimmed. It then lays the record out at kTamanhoAtual. GravaRegistro stores the result at
 * atual_, marks the file as changed, and clears the record-changed and save-enabled flags. The
 * same file decides which fields offer a code lookup and writes the chosen code back into the
 * field.
 */
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/consulta_arquivo.h"
#include "declaration/layout.h"
#include "registers/consulta_codigo.h"

// The file viewer's record rebuilt from its panel in the 240-character
// layout, and the code lookups of its fields.

namespace quv {

namespace {

using C = CampoConsulta;

// A numeric field zero-filled to its width.
std::string Zeros(const std::string& texto, std::size_t largura) {
  // Example: "123" with width 5 becomes "00123".
  return PreencheEsquerda(texto, '0', largura);
}

// The number of a choice, "0" when none is chosen.
std::string NumeroOuZero(CampoConsulta campo, const std::string& texto) {
  int numero = NumeroEscolha(campo, texto);
  // With no choice matched the value is "0", never "-1".
  return numero < 0 ? "0" : std::to_string(numero);
}

// A code lookup of a table the shared code choosers do not cover.
ConsultaCodigo Pesquisa(const char* tabela, const char* titulo,
                        const char* mascara, const char* janela,
                        const char* legenda, const std::string& inicio) {
  // Only the table, titles, mask and initial code vary; the columns are always CODIGO and
  // DESCRICAO. The window title comes from `janela`, and `titulo` is the middle one of the
  // report's three titles.
  ConsultaCodigo consulta;
  consulta.tabela = tabela;
  consulta.colunaCodigo = "CODIGO";
  consulta.colunaDescricao = "DESCRICAO";
  consulta.mascara = mascara;
  consulta.titulo = janela;
  consulta.legendaCodigo = legenda;
  consulta.titulosRelatorio = {"", titulo, ""};
  consulta.codigoInicial = inicio;
  return consulta;
}

}  // namespace

void ModeloConsultaArquivo::GravaRegistro() {
  // Unchanged records and read-only viewers never write.
  if (!registroAlterado_ || SomenteLeitura()) return;
  std::string linha;
  switch (painel_) {
    case PainelConsulta::A:
      linha = MontaA();
      break;
    case PainelConsulta::B:
      linha = MontaB();
      break;
    // Any panel other than A or B is built as a movement.
    default:
      linha = MontaMov();
      break;
  }
  // Each Monta method reads the old line at atual_ before it is replaced here.
  linhas_[static_cast<std::size_t>(atual_)] = linha;
  arquivoAlterado_ = true;
  registroAlterado_ = false;
  gravarHabilitado_ = false;
}

std::string ModeloConsultaArquivo::MontaA() const {
  const std::string& linha = linhas_[static_cast<std::size_t>(atual_)];
  RegistroA a;
  // Competência, indicator, sequence and identifier are copied from the stored line, not from the
  // panel.
  a.competencia = Le(linha, {10, 6});
  a.indicador = Le(linha, {16, 1});
  a.sequencia = Le(linha, {17, 5});
  // The legend decides the identifier type: "CNPJ:" gives "1" and any other legend gives "2".
  a.tipoIdentificador = legendaId_ == "CNPJ:" ? "1" : "2";
  a.identificador = Le(linha, {23, 14});
  a.razaoSocial = Apara(Texto(C::edtRazaoSocialA));
  a.endereco = Apara(Texto(C::edtEnderecoA));
  a.cep = Zeros(Texto(C::medCEPA), 8);
  a.uf = PreencheEsquerda(Texto(C::edtUFA), ' ', 2);
  a.ddd = Zeros(Texto(C::medDDDA), 4);
  a.telefone = Zeros(Texto(C::medTelefoneA), 8);
  a.ramal = Zeros(Texto(C::edtRamalA), 5);
  a.totalEstabelecimentos = Zeros(totalEstab_, 5);
  a.totalMovimentos = Zeros(totalMov_, 5);
  return MontaRegistroA(a, kTamanhoAtual);
}

std::string ModeloConsultaArquivo::MontaB() const {
  const std::string& linha = linhas_[static_cast<std::size_t>(atual_)];
  RegistroB b;
  b.tipoIdentificador = Le(linha, {2, 1});
  // For type "2" the identifier is 12 characters from position 5 with "00" in front, making 14.
  // Any other type takes 14 characters from position 3.
  b.identificador = b.tipoIdentificador == "2" ? "00" + Le(linha, {5, 12})
                                               : Le(linha, {3, 14});
  b.sequencia = sequencia_;
  b.primeiraDeclaracao =
      NumeroOuZero(C::cbPrimeiraDeclaracao, Texto(C::cbPrimeiraDeclaracao));
  // Whatever the line held, an establishment that goes on is "2".
  b.alteracao =
      NumeroEscolha(C::cbEncerraAtividade, Texto(C::cbEncerraAtividade)) == 1
          ? "3"
          : "2";
  b.cep = Zeros(Texto(C::medCEPB), 8);
  b.razaoSocial = Apara(Texto(C::edtRazaoSocialB));
  b.endereco = Apara(Texto(C::edtEnderecoB));
  b.bairro = Apara(Texto(C::edtBairroB));
  b.uf = Apara(Texto(C::edtUFB));
  b.estoqueInicial = Zeros(Texto(C::edtEstoque), 5);
  b.porte = NumeroOuZero(C::cbPorte, Texto(C::cbPorte));
  b.cnae = Zeros(Texto(C::medCNAE), 7);
  b.ddd = Zeros(Texto(C::medDDDB), 4);
  b.telefone = Zeros(Texto(C::medTelefoneB), 8);
  b.email = Apara(Texto(C::edtEmail));
  return MontaRegistroB(b, kTamanhoAtual);
}

std::string ModeloConsultaArquivo::MontaMov() const {
  const std::string& linha = linhas_[static_cast<std::size_t>(atual_)];
  RegistroMovimento m;
  m.tipoRegistro = std::string(1, Registro());
  m.tipoIdentificador = Le(linha, {2, 1});
  m.identificador = m.tipoIdentificador == "2" ? "00" + Le(linha, {5, 12})
                                               : Le(linha, {3, 14});
  m.sequencia = sequencia_;
  m.pisPasep = pis_;
  m.sexo = NumeroOuZero(C::cbSexo, Texto(C::cbSexo));
  m.nascimento = Zeros(Texto(C::medNascimento), 8);
  m.instrucao = Zeros(Texto(C::edtInstrucao), 2);
  m.enchimento = "    ";
  // The salary as displayed is stripped of punctuation, then zero-filled to eight.
  m.remuneracao = Zeros(RemovePontuacao(Texto(C::edtSalario)), 8);
  m.horas = Zeros(Texto(C::edtHoras), 2);
  m.admissao = Zeros(Texto(C::medAdmissao), 8);
  m.tipoMovimento = Zeros(Texto(C::edtTipoMovimento), 2);
  m.diaDesligamento = Zeros(Texto(C::edtDiaDesligamento), 2);
  m.nome = Apara(Texto(C::edtNome));
  m.ctps = Zeros(Texto(C::edtCTPS), 8);
  m.serieCtps = Apara(Texto(C::edtSerieCTPS));
  // Update code and correction competência are set only for a correction record; other records
  // keep RegistroMovimento's defaults.
  if (Acerto()) {
    // An update code the choices do not know (such as "3") becomes "0".
    m.atualizacao = NumeroOuZero(C::cbAtualizacao, Texto(C::cbAtualizacao));
    // The competência is filled on the right, unlike the zero-filled numbers around it.
    m.competenciaAcerto =
        PreencheDireita(Texto(C::medCompetenciaAcerto), '0', 6);
  }
  m.racaCor = Zeros(Texto(C::edtRacaCor), 1);
  m.deficiencia = NumeroOuZero(C::cbDeficiencia, Texto(C::cbDeficiencia));
  m.cbo = Zeros(Texto(C::edtCBO), 6);
  m.aprendiz = NumeroOuZero(C::cbAprendiz, Texto(C::cbAprendiz));
  m.ufCtps = Apara(Texto(C::edtUFCTPS));
  m.tipoDeficiencia = Zeros(Texto(C::edtTipoDeficiencia), 1);
  m.cpf = Zeros(Texto(C::medCPF), 11);
  m.cep = Zeros(Texto(C::medCEPMov), 8);
  return MontaMovimento(m, kTamanhoAtual);
}

// --- Lookups.

bool ModeloConsultaArquivo::TemConsulta(CampoConsulta campo) const {
  // The fields listed here are the only ones whose lookup Consulta opens.
  switch (campo) {
    case C::edtUFA:
    case C::edtUFB:
    case C::edtUFCTPS:
    case C::medCNAE:
    case C::edtTipoMovimento:
    case C::edtInstrucao:
    case C::edtCBO:
    case C::edtRacaCor:
    case C::edtTipoDeficiencia:
      return true;
    default:
      return false;
  }
}

bool ModeloConsultaArquivo::Consulta(CampoConsulta campo) {
  // Returns false without opening anything for a field with no lookup, a disabled field or a
  // read-only viewer.
  if (!TemConsulta(campo) || !CampoHabilitado(campo) || SomenteLeitura())
    return false;
  const std::string& inicio = Texto(campo);
  ConsultaCodigo consulta;
  switch (campo) {
    case C::medCNAE:
      consulta = ConsultaDeEscolha(TabelaConsulta::Cnae, inicio);
      break;
    case C::edtCBO:
      consulta = ConsultaDeEscolha(TabelaConsulta::Cbo, inicio);
      break;
    case C::edtTipoMovimento:
      consulta =
          Pesquisa("TABTIPOMOV", "RELAÇÃO DE TIPOS DE MOVIMENTO"_cp, "99;0;_",
                   "Consulta Tipo de Movimento", "Tipo de Movimento", inicio);
      break;
    case C::edtInstrucao:
      consulta = Pesquisa("TABINSTRUCAO", "RELAÇÃO DE GRAU DE INSTRUÇÃO"_cp,
                          "9;0;_", "Consulta Grau de Instrução"_cp,
                          "Grau de Instrução"_cp, inicio);
      break;
    case C::edtRacaCor:
      consulta =
          Pesquisa("TABRACACOR", "RELAÇÃO DA TABELA RAÇA/COR"_cp, "#;0;_",
                   "Consulta Raça/Cor"_cp, "Raça/Cor"_cp, inicio);
      break;
    case C::edtTipoDeficiencia:
      consulta = Pesquisa("TABDEFFISICO",
                          "RELAÇÃO DA TABELA DE TIPO DE DEFICIÊNCIA"_cp,
                          "#;0;_", "Consulta Tipo de Deficiência"_cp,
                          "Tipo de Deficiência"_cp, inicio);
      break;
    default:
      // Only the three UF fields reach this default, since TemConsulta admits no other field.
      consulta = ConsultaDeUF(inicio);
      break;
  }
  std::string codigo;
  // A cancelled lookup returns false and leaves the field as it was.
  if (!interacao_.ConsultaCodigoDescricao(consulta, codigo)) return false;
  Campo(campo) = codigo;
  return true;
}

}  // namespace quv
