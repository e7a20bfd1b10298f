/*
 * Keeps a declaration file as a list of lines and shows one record at a time through
 * FichaConsulta. Loading drops blank lines, finds the last record before a trailing Z, converts
 * older lines to the current layout and reads the header from the first record A. Moving to
 * another record first writes back the current record if it was edited. Closing reports whether
 * the file changed and must be analysed. razaoEstab_ shows the owning establishment of a movement,
 * and the last key found is cached to avoid scanning back again.
 */
#include "declaration/consulta/ModeloConsultaArquivo.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/layout/leitura_arquivo.h"
#include "rules/codigos.h"

namespace quv {

namespace {

char Letra(const std::string& linha) {
  if (linha.empty()) return ' ';
  return static_cast<char>(
      std::toupper(static_cast<unsigned char>(linha.front())));
}

// Rebuilds a line into the 240-character layout. For B, the five characters at 32 move after
// position 144 and the two at 145 are zero-filled: 31+5+108+5+2+89 = 240. For C and X, the one
// character at 42 widens to two and position 43 is dropped: 41+2+107+90 = 240. Other letters are
// left as they are.
std::string ConverteLinha(const std::string& linha) {
  const std::string brancos90(90, ' ');
  switch (Letra(linha)) {
    case 'A':
      return "A" + std::string(registro_a::kEtiquetaLayout) + "   " +
             Le(linha, {10, 141}) + brancos90;
    case 'B':
      return Le(linha, {1, 31}) + std::string(5, ' ') + Le(linha, {37, 108}) +
             Le(linha, {32, 5}) +
             PreencheEsquerda(Le(linha, {145, 2}), '0', 2) +
             std::string(89, ' ');
    case 'C':
    case 'X':
      return Le(linha, {1, 41}) + PreencheEsquerda(Le(linha, {42, 1}), '0', 2) +
             Le(linha, {44, 107}) + brancos90;
    default:
      return linha;
  }
}

}  // namespace

void ConverteParaL2009(std::vector<std::string>& linhas) {
  for (std::string& linha : linhas) {
    // A record A already carrying the layout label means the file is in the current layout, so
    // conversion stops there.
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
      interacao_(interacao),
      ficha_(referencias) {}

// --- Opening.

bool ModeloConsultaArquivo::CarregaConsulta(const std::string& caminho) {
  LeituraDeclaracao leitura = LeArquivoDeclaracao(caminho);
  if (!leitura.Lida()) {
    interacao_.Mensagem(TipoMensagem::Erro, leitura.mensagem);
    return false;
  }
  return CarregaLinhas(TextosDasLinhas(leitura), caminho);
}

bool ModeloConsultaArquivo::CarregaLinhas(std::vector<std::string> linhas,
                                          const std::string& nome) {
  // Blank lines are removed before counting, so a file of blank lines reads as empty.
  std::erase_if(linhas, [](const std::string& linha) { return Vazio(linha); });
  if (linhas.size() < 2) {
    interacao_.Mensagem(TipoMensagem::Erro,
                        linhas.empty() ? kArquivoVazio : kForaDoPadrao);
    return false;
  }
  linhas_ = std::move(linhas);
  nome_ = nome;
  int contagem = static_cast<int>(linhas_.size());
  // The last index that can be shown excludes a trailing Z record. With three lines ending in Z,
  // ultimo_ is 1.
  ultimo_ = Letra(linhas_.back()) == 'Z' ? contagem - 2 : contagem - 1;
  // Conversion comes after ultimo_ is computed, and a Z line is returned unchanged.
  ConverteParaL2009(linhas_);
  atual_ = 0;
  registroAlterado_ = false;
  arquivoAlterado_ = false;
  chaveEstab_.clear();
  razaoChave_.clear();
  // The header starts from the file's first record A, so a record shown
  // out of order still has the file's competência.
  for (const std::string& linha : linhas_)
    if (Letra(linha) == 'A') {
      ficha_.MostraCabecalho(linha);
      break;
    }
  MostraRegistro();
  return true;
}

std::string ModeloConsultaArquivo::TipoDoArquivo() const {
  // TipoArquivo's "X" marks a corrections file. Anything else is shown as the other kind.
  return TipoArquivo(linhas_) == "X" ? "ACERTO" : "DOVRA";
}

// --- Navigation.

void ModeloConsultaArquivo::Proximo() { VaiPara(atual_ + 1); }

void ModeloConsultaArquivo::Anterior() { VaiPara(atual_ - 1); }

void ModeloConsultaArquivo::VaiPara(int indice) {
  // GravaRegistro runs before the index changes, so edits go into the line that was shown. The
  // clamp keeps the index from leaving the showable range, and max guards a file whose only record
  // besides Z is index 0.
  if (linhas_.empty()) return;
  GravaRegistro();
  atual_ = std::clamp(indice, 0, std::max(ultimo_, 0));
  MostraRegistro();
}

// Staying on the same index writes the edits and then shows the record again from the rebuilt
// line.
void ModeloConsultaArquivo::Gravar() { VaiPara(atual_); }

bool ModeloConsultaArquivo::Fechar() {
  GravaRegistro();
  // Only an altered file asks anything. Returning true means the user chose the analysis, and the
  // altered flag is then cleared.
  if (!arquivoAlterado_) return false;
  bool analisa = interacao_.Pergunta(
      "O Arquivo foi ALTERADO e necessita ser Analisado.\rSe não for feita "_cp
      "a Análise, a ALTERAÇÃO realizada não será concluída.\rAnalisa "_cp
      "Arquivo? ");
  if (analisa) arquivoAlterado_ = false;
  return analisa;
}

// --- Showing a record.

char ModeloConsultaArquivo::Registro() const {
  if (linhas_.empty()) return ' ';
  // Read from the line rather than from the record, so it works before anything is shown.
  return Letra(linhas_[static_cast<std::size_t>(atual_)]);
}

std::string ModeloConsultaArquivo::TituloPainel() const {
  switch (Painel()) {
    case PainelConsulta::A:
      return "Registro A - Autorizado";
    case PainelConsulta::B:
      return "Registro B - Estabelecimento";
    case PainelConsulta::Movimento:
      return Acerto() ? "Registro X - Acerto Empregado"
                      : "Registro C - Empregado";
    default:
      return {};
  }
}

void ModeloConsultaArquivo::MostraRegistro() {
  const std::string& linha = linhas_[static_cast<std::size_t>(atual_)];
  ficha_.Mostra(linha);
  razaoEstab_.clear();
  // Only movements and corrections name their establishment. Other panels leave razaoEstab_ empty.
  if (Painel() == PainelConsulta::Movimento) MostraEstabelecimento(linha);
  gravarHabilitado_ = false;
  registroAlterado_ = false;
}

void ModeloConsultaArquivo::GravaRegistro() {
  // Nothing is rebuilt when the record is unchanged or the file is read-only, so the line keeps
  // its original text.
  if (!registroAlterado_ || SomenteLeitura()) return;
  std::string& linha = linhas_[static_cast<std::size_t>(atual_)];
  linha = ficha_.Monta(linha);
  arquivoAlterado_ = true;
  registroAlterado_ = false;
  gravarHabilitado_ = false;
}

// The razão social of the movement's establishment: the one remembered
// when the key is the same, else the nearest record B before the line.
void ModeloConsultaArquivo::MostraEstabelecimento(const std::string& linha) {
  std::string tipo = Le(linha, {2, 1});
  // The key is built in the shape of positions 2 to 16 of record B. A CEI gets "2" plus "00" plus
  // its 12 digits, and a CNPJ gets "1" plus its 14 digits.
  std::string chave =
      tipo == "2" ? "200" + Le(linha, {5, 12}) : tipo + Le(linha, {3, 14});
  if (!chaveEstab_.empty() && chave == chaveEstab_) {
    razaoEstab_ = razaoChave_;
    return;
  }
  // The scan runs back from the line before the current one and stops at index 1, so index 0
  // (record A) is never searched.
  for (int i = atual_ - 1; i >= 1; --i) {
    const std::string& anterior = linhas_[static_cast<std::size_t>(i)];
    if (Letra(anterior) == 'B' && Le(anterior, {2, 15}) == chave) {
      chaveEstab_ = chave;
      razaoChave_ = Apara(Le(anterior, {37, 40}));
      razaoEstab_ = razaoChave_;
      return;
    }
  }
  // No record B with the key before the line gives the "not informed" text, and the cached key is
  // left as it was.
  razaoEstab_ = kNaoInformado;
}

}  // namespace quv
