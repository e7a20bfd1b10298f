/*
 * Holds a declaration file as lines and shows one line at a time as the fields of its record's
 * panel. Loading drops blank lines, sets the last navigable index before a trailing Z line,
 * rewrites older-layout lines into the 240-character layout and takes the header from the first
 * record A. Showing a record clears the panel state and decodes the line by its first letter into
 * field texts and code descriptions. For movements it also finds the establishment's razão social
 * in an earlier record B. Navigation and closing call GravaRegistro before atual_ changes.
 */
#include "declaration/consulta_arquivo.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout.h"
#include "declaration/layout_campos.h"
#include "declaration/leitura_arquivo.h"
#include "rules/codigos.h"
#include "rules/criticas_comum.h"
#include "rules/mascaras.h"
#include "rules/salario.h"

namespace quv {

namespace {

using C = CampoConsulta;

// A field of the line at its 1-based position, trimmed.
std::string Pos(const std::string& linha, std::size_t posicao,
                std::size_t largura) {
  return Apara(Le(linha, {posicao, largura}));
}

char Letra(const std::string& linha) {
  if (linha.empty()) return ' ';
  return static_cast<char>(
      std::toupper(static_cast<unsigned char>(linha.front())));
}

// A numeric text as a number, unchanged when it is not one, "0" when
// blank.
std::string ComoNumero(const std::string& texto) {
  if (Vazio(texto)) return "0";
  long long numero = NumeroOuMenosUm(texto);
  // A negative result marks a non-number, so text like "ab" is kept as stored, while a parsed 12
  // replaces "00012" with "12".
  return numero < 0 ? texto : std::to_string(numero);
}

std::string ConverteLinha(const std::string& linha) {
  // The pieces of each case add to 240 characters when the label has the five characters the L2009
  // check reads: A is 1+5+3+141+90, B is 31+5+108+5+2+89, and C and X are 41+2+107+90.
  const std::string brancos90(90, ' ');
  switch (Letra(linha)) {
    case 'A':
      return "A" + std::string(registro_a::kEtiquetaLayout) + "   " +
             Le(linha, {10, 141}) + brancos90;
    case 'B':
      // Columns 32 to 36 move behind the 108 characters from column 37, five blanks take their
      // place, and the two characters at 145 are zero-filled.
      return Le(linha, {1, 31}) + std::string(5, ' ') + Le(linha, {37, 108}) +
             Le(linha, {32, 5}) +
             PreencheEsquerda(Le(linha, {145, 2}), '0', 2) +
             std::string(89, ' ');
    case 'C':
    case 'X':
      // The one-character field at 42 widens to two with a leading zero, and column 43 is dropped
      // so the text from 44 follows it.
      return Le(linha, {1, 41}) + PreencheEsquerda(Le(linha, {42, 1}), '0', 2) +
             Le(linha, {44, 107}) + brancos90;
    default:
      return linha;
  }
}

}  // namespace

void ConverteParaL2009(std::vector<std::string>& linhas) {
  for (std::string& linha : linhas) {
    // The test runs before rewriting, so the first record A already labelled stops the loop. That
    // line and every later line stay as read, while lines before it are still converted.
    if (Letra(linha) == 'A' &&
        Maiusculas(Le(linha, {2, 5})) == registro_a::kEtiquetaLayout)
      return;
    linha = ConverteLinha(linha);
  }
}

ModeloConsultaArquivo::ModeloConsultaArquivo(const Referencias& referencias,
                                             ParametrosConsulta parametros,
                                             Interacao& interacao)
    : referencias_(referencias),
      parametros_(std::move(parametros)),
      interacao_(interacao) {}

// --- Opening.

bool ModeloConsultaArquivo::CarregaConsulta(const std::string& caminho) {
  LeituraDeclaracao leitura = LeArquivoDeclaracao(caminho);
  if (!leitura.Lida()) {
    interacao_.Mensagem(TipoMensagem::Erro, leitura.mensagem);
    return false;
  }
  return CarregaLinhas(std::move(leitura.linhas), caminho);
}

bool ModeloConsultaArquivo::CarregaLinhas(std::vector<std::string> linhas,
                                          const std::string& nome) {
  std::erase_if(linhas, [](const std::string& linha) { return Vazio(linha); });
  // A single non-blank line is reported as out of pattern; no lines at all is reported as an empty
  // file.
  if (linhas.size() < 2) {
    interacao_.Mensagem(TipoMensagem::Erro,
                        linhas.empty() ? kArquivoVazio : kForaDoPadrao);
    return false;
  }
  linhas_ = std::move(linhas);
  nome_ = nome;
  int contagem = static_cast<int>(linhas_.size());
  // For example, ten lines ending in a Z record give ultimo_ = 8, which keeps that last line out
  // of navigation. The test reads only the first byte, which conversion leaves as it is.
  ultimo_ = Letra(linhas_.back()) == 'Z' ? contagem - 2 : contagem - 1;
  ConverteParaL2009(linhas_);
  atual_ = 0;
  registroAlterado_ = false;
  arquivoAlterado_ = false;
  // The remembered establishment belongs to the previous file and must not match keys in this one.
  chaveEstab_.clear();
  razaoChave_.clear();
  // The header starts from the file's first record A, so a record shown
  // out of order still has the file's competência.
  for (const std::string& linha : linhas_)
    if (Letra(linha) == 'A') {
      MostraA(linha);
      break;
    }
  // MostraRegistro clears only the panel's state, so the totals and competência set by MostraA
  // above remain.
  MostraRegistro();
  return true;
}

std::string ModeloConsultaArquivo::TipoDoArquivo() const {
  return TipoArquivo(linhas_) == "X" ? "ACERTO" : "DOVRA";
}

// --- Navigation.

void ModeloConsultaArquivo::Proximo() { VaiPara(atual_ + 1); }

void ModeloConsultaArquivo::Anterior() { VaiPara(atual_ - 1); }

void ModeloConsultaArquivo::VaiPara(int indice) {
  if (linhas_.empty()) return;
  GravaRegistro();
  // Proximo on the last record clamps back to ultimo_ and shows it again.
  atual_ = std::clamp(indice, 0, std::max(ultimo_, 0));
  MostraRegistro();
}

// Going to the same index runs the write-back and then MostraRegistro, which clears the Gravar and
// alteration flags.
void ModeloConsultaArquivo::Gravar() { VaiPara(atual_); }

bool ModeloConsultaArquivo::Fechar() {
  GravaRegistro();
  if (!arquivoAlterado_) return false;
  bool analisa = interacao_.Pergunta(
      "O Arquivo foi ALTERADO e necessita ser Analisado.\rSe não for feita "_cp
      "a Análise, a ALTERAÇÃO realizada não será concluída.\rAnalisa "_cp
      "Arquivo? ");
  // Answering No keeps arquivoAlterado_ set, so a later Fechar asks again.
  if (analisa) arquivoAlterado_ = false;
  return analisa;
}

// --- Showing a record.

char ModeloConsultaArquivo::Registro() const {
  if (linhas_.empty()) return ' ';
  return Letra(linhas_[static_cast<std::size_t>(atual_)]);
}

std::string ModeloConsultaArquivo::TituloPainel() const {
  switch (painel_) {
    case PainelConsulta::A:
      return "Registro A - Autorizado";
    case PainelConsulta::B:
      return "Registro B - Estabelecimento";
    case PainelConsulta::Movimento:
      // C and X share the movement panel; the title follows the current line's letter.
      return Acerto() ? "Registro X - Acerto Empregado"
                      : "Registro C - Empregado";
    default:
      return {};
  }
}

const std::string& ModeloConsultaArquivo::Texto(CampoConsulta campo) const {
  return campos_[static_cast<std::size_t>(campo)];
}

std::string& ModeloConsultaArquivo::Campo(CampoConsulta campo) {
  return campos_[static_cast<std::size_t>(campo)];
}

const std::string& ModeloConsultaArquivo::Descricao(CampoConsulta campo) const {
  return descricoes_[static_cast<std::size_t>(campo)];
}

void ModeloConsultaArquivo::LimpaCampos() {
  // Totals, competência, sequence and the remembered establishment are kept because they outlive a
  // single record.
  for (auto& texto : campos_) texto.clear();
  for (auto& texto : descricoes_) texto.clear();
  legendaId_.clear();
  identificador_.clear();
  pis_.clear();
  razaoEstab_.clear();
}

void ModeloConsultaArquivo::MostraRegistro() {
  LimpaCampos();
  const std::string& linha = linhas_[static_cast<std::size_t>(atual_)];
  switch (Letra(linha)) {
    case 'A':
      MostraA(linha);
      painel_ = PainelConsulta::A;
      break;
    case 'B':
      MostraB(linha);
      painel_ = PainelConsulta::B;
      break;
    case 'C':
    case 'X':
      MostraMovimento(linha);
      painel_ = PainelConsulta::Movimento;
      break;
    default:
      painel_ = PainelConsulta::Nenhum;
      break;
  }
  // The sequence is read from columns 17 to 21 of every line, including lines that have no panel.
  sequencia_ = Le(linha, {17, 5});
  gravarHabilitado_ = false;
  registroAlterado_ = false;
}

void ModeloConsultaArquivo::MostraA(const std::string& linha) {
  std::string identificador = Le(linha, {23, 14});
  // Type "1" is a CNPJ that uses all 14 characters from column 23. Any other type is a CEI that
  // takes the last 12 of them.
  if (Le(linha, {22, 1}) == "1") {
    legendaId_ = "CNPJ:";
    identificador_ = FormataCNPJ(identificador);
  } else {
    legendaId_ = "CEI";
    identificador_ = FormataCEI(identificador.substr(2, 12));
  }
  Campo(C::edtRazaoSocialA) = RemoveTabulacao(Le(linha, {37, 35}));
  Campo(C::edtEnderecoA) = Pos(linha, 72, 40);
  Campo(C::medCEPA) = Pos(linha, 112, 8);
  Campo(C::edtUFA) = Pos(linha, 120, 2);
  Campo(C::medDDDA) = Pos(linha, 122, 4);
  Campo(C::medTelefoneA) = Pos(linha, 126, 8);
  std::string ramal = Pos(linha, 134, 5);
  Campo(C::edtRamalA) = ramal == "00000" ? "" : ramal;
  totalEstab_ = ComoNumero(Le(linha, {139, 5}));
  totalMov_ = ComoNumero(Le(linha, {144, 5}));
  std::string mes = Le(linha, {10, 2});
  std::string ano = Le(linha, {12, 4});
  // The competência shows as "mm/aaaa" only when month and year are both filled and non-zero.
  // competenciaMesAno_ keeps the raw six characters either way.
  bool oculta = Vazio(mes) || mes == "00" || Vazio(ano) || ValorZero(ano);
  competencia_ = oculta ? "" : mes + "/" + ano;
  competenciaMesAno_ = Le(linha, {10, 6});
}

// The identifier of records B, C and X (positions 2 to 16).
void ModeloConsultaArquivo::MostraIdentificador(const std::string& linha) {
  // Unlike record A, a CEI here starts at column 5 and skips columns 3 and 4.
  if (Le(linha, {2, 1}) == "1") {
    legendaId_ = "CNPJ:";
    identificador_ = FormataCNPJ(Le(linha, {3, 14}));
  } else {
    legendaId_ = "CEI:";
    identificador_ = FormataCEI(Le(linha, {5, 12}));
  }
}

void ModeloConsultaArquivo::MostraB(const std::string& linha) {
  MostraIdentificador(linha);
  Campo(C::edtRazaoSocialB) = Pos(linha, 37, 40);
  Campo(C::edtEnderecoB) = Pos(linha, 77, 40);
  Campo(C::edtBairroB) = Pos(linha, 117, 20);
  long long primeira = NumeroOuMenosUm(Le(linha, {22, 1}));
  Campo(C::cbPrimeiraDeclaracao) =
      TextoEscolha(C::cbPrimeiraDeclaracao, static_cast<int>(primeira));
  Campo(C::cbEncerraAtividade) =
      TextoEscolha(C::cbEncerraAtividade, Le(linha, {23, 1}) == "3" ? 1 : 2);
  Campo(C::medCEPB) = Pos(linha, 24, 8);
  Campo(C::edtUFB) = Pos(linha, 137, 2);
  std::string estoque = Pos(linha, 139, 5);
  long long numero = NumeroOuMenosUm(estoque);
  // A numeric stock is shown without leading zeros; other text is kept as stored.
  Campo(C::edtEstoque) = numero < 0 ? estoque : std::to_string(numero);
  Campo(C::medCNAE) = Pos(linha, 145, 7);
  AtualizaDescricao(C::medCNAE);
  // The size code sits at column 144, just before the seven CNAE characters at 145.
  Campo(C::cbPorte) = TextoEscolha(
      C::cbPorte, static_cast<int>(NumeroOuMenosUm(Le(linha, {144, 1}))));
  Campo(C::medDDDB) = Pos(linha, 152, 4);
  Campo(C::medTelefoneB) = Pos(linha, 156, 8);
  // The e-mail field holds lower case, as its typing does.
  Campo(C::edtEmail) = Minusculas(Pos(linha, 164, 50));
}

void ModeloConsultaArquivo::MostraMovimento(const std::string& linha) {
  MostraIdentificador(linha);
  pis_ = Le(linha, {22, 11});
  Campo(C::edtNome) = Pos(linha, 70, 40);
  // Reads the one-character code at posicao and shows the text of the matching choice.
  auto escolha = [&](C campo, std::size_t posicao) {
    int numero = static_cast<int>(NumeroOuMenosUm(Le(linha, {posicao, 1})));
    Campo(campo) = TextoEscolha(campo, numero);
  };
  escolha(C::cbSexo, 33);
  Campo(C::medNascimento) = Pos(linha, 34, 8);
  Campo(C::edtCTPS) = Pos(linha, 110, 8);
  Campo(C::edtSerieCTPS) = Pos(linha, 118, 4);
  Campo(C::edtUFCTPS) = Pos(linha, 138, 2);
  Campo(C::edtInstrucao) = PreencheEsquerda(Le(linha, {42, 2}), '0', 2);
  Campo(C::medAdmissao) = Pos(linha, 58, 8);
  // A CBO missing from the table keeps its own code beside "ERRO", so it
  // is written back as it was read.
  Campo(C::edtCBO) = Pos(linha, 131, 6);
  Campo(C::edtRacaCor) = Pos(linha, 129, 1);
  escolha(C::cbDeficiencia, 130);
  // NumeroDe reads back the choice just set, so the kind of disability is filled only for choice
  // 1.
  if (NumeroDe(C::cbDeficiencia) == 1)
    Campo(C::edtTipoDeficiencia) = Pos(linha, 140, 1);
  std::string salario = Pos(linha, 48, 8);
  long long centavos = NumeroOuMenosUm(salario);
  // The stored value is in centavos and FormataSalario turns it into the shown amount; non-numeric
  // text is kept.
  Campo(C::edtSalario) = centavos < 0 ? salario : FormataSalario(centavos);
  Campo(C::edtHoras) = Pos(linha, 56, 2);
  Campo(C::edtTipoMovimento) = Pos(linha, 66, 2);
  std::string dia = Pos(linha, 68, 2);
  Campo(C::edtDiaDesligamento) = dia == "00" ? "" : dia;
  escolha(C::cbAprendiz, 137);
  Campo(C::medCPF) = Pos(linha, 141, 11);
  Campo(C::medCEPMov) = Pos(linha, 152, 8);
  if (Letra(linha) == 'X') {
    // Only record X carries the correction's competência and update choice; for C they stay
    // cleared.
    Campo(C::medCompetenciaAcerto) = Pos(linha, 123, 6);
    escolha(C::cbAtualizacao, 122);
  }
  for (C campo : {C::edtInstrucao, C::edtCBO, C::edtRacaCor,
                  C::edtTipoDeficiencia, C::edtTipoMovimento})
    AtualizaDescricao(campo);
  // The movement type is set above, so an admission can clear whatever dismissal day the line
  // holds.
  if (Admissao()) Campo(C::edtDiaDesligamento).clear();
  MostraEstabelecimento(linha);
}

// The razão social of the movement's establishment: the one remembered
// when the key is the same, else the nearest record B before the line.
void ModeloConsultaArquivo::MostraEstabelecimento(const std::string& linha) {
  std::string tipo = Le(linha, {2, 1});
  // Type "2" gives "200" followed by the 12 CEI characters, and type "1" gives "1" followed by the
  // 14 CNPJ characters. Both keys are 15 characters long, compared with columns 2 to 16 of a
  // record B.
  std::string chave =
      tipo == "2" ? "200" + Le(linha, {5, 12}) : tipo + Le(linha, {3, 14});
  // Consecutive movements of the same establishment reuse the remembered name without scanning.
  if (!chaveEstab_.empty() && chave == chaveEstab_) {
    razaoEstab_ = razaoChave_;
    return;
  }
  for (int i = atual_ - 1; i >= 1; --i) {
    const std::string& anterior = linhas_[static_cast<std::size_t>(i)];
    if (Letra(anterior) == 'B' && Le(anterior, {2, 15}) == chave) {
      chaveEstab_ = chave;
      razaoChave_ = Pos(anterior, 37, 40);
      razaoEstab_ = razaoChave_;
      return;
    }
  }
  razaoEstab_ = kNaoInformado;
}

void ModeloConsultaArquivo::AtualizaDescricao(CampoConsulta campo) {
  const std::string& codigo = Texto(campo);
  std::string& descricao = descricoes_[static_cast<std::size_t>(campo)];
  const std::string* achada = nullptr;
  switch (campo) {
    case C::medCNAE:
      if (auto* linha = referencias_.Busca(TabelaCodigo::Cnae20, codigo))
        achada = &linha->descricao;
      break;
    case C::edtInstrucao:
      if (auto* linha = referencias_.Busca(TabelaCodigo::Instrucao, codigo))
        achada = &linha->descricao;
      break;
    case C::edtRacaCor:
      if (auto* linha = referencias_.Busca(TabelaCodigo::RacaCor, codigo))
        achada = &linha->descricao;
      break;
    case C::edtTipoDeficiencia:
      // A disabled kind of disability has nothing to describe, so its description is cleared
      // rather than set to "ERRO".
      if (!CampoHabilitado(campo)) {
        descricao.clear();
        return;
      }
      if (auto* linha = referencias_.Busca(TabelaCodigo::DefFisico, codigo))
        achada = &linha->descricao;
      break;
    case C::edtCBO:
      if (auto* linha =
              referencias_.BuscaCBO(ClassificacaoCBO::Cbo2000, codigo))
        achada = &linha->descricao;
      break;
    case C::edtTipoMovimento:
      if (auto* linha = referencias_.BuscaTipoMov(codigo))
        achada = &linha->descricao;
      break;
    default:
      return;
  }
  // A code missing from its table shows "ERRO"; fields outside the switch keep their description.
  descricao = achada ? *achada : kErroDescricao;
}

// --- State of the fields.

int ModeloConsultaArquivo::NumeroDe(CampoConsulta campo) const {
  // NumeroEscolha maps the shown choice text back to its number; the checks treat a negative
  // result as unknown text.
  return NumeroEscolha(campo, Texto(campo));
}

bool ModeloConsultaArquivo::Acerto() const { return Registro() == 'X'; }

bool ModeloConsultaArquivo::Admissao() const {
  const std::string& tipo = Texto(C::edtTipoMovimento);
  // A blank type is never an admission, even if the list could match it.
  return !Vazio(tipo) && NaLista(tipo, kTiposAdmissao);
}

bool ModeloConsultaArquivo::CampoVisivel(CampoConsulta campo) const {
  if (Definicao(campo).painel != painel_) return false;
  if (campo == C::medCompetenciaAcerto || campo == C::cbAtualizacao)
    return Acerto();
  return true;
}

bool ModeloConsultaArquivo::CampoHabilitado(CampoConsulta campo) const {
  if (!CampoVisivel(campo)) return false;
  // The dismissal day is disabled for an admission, and the kind of disability is disabled unless
  // choice 1 is shown.
  if (campo == C::edtDiaDesligamento) return !Admissao();
  if (campo == C::edtTipoDeficiencia) return NumeroDe(C::cbDeficiencia) == 1;
  return true;
}

}  // namespace quv
