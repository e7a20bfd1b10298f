#include "gui/campos_qt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

#include "gui/texto_qt.h"

namespace {

constexpr const char* kPropriedadeMascara = "mascaraQuv";

// Places of a Qt mask that take input, as opposed to its separators.
bool EhEntrada(QChar c) { return QString("AaNnXx90Dd#HhBb").contains(c); }

// The mask's places in order: the character of each, and whether it is a
// place for input.
std::vector<std::pair<QChar, bool>> Posicoes(const QString& mascara) {
  std::vector<std::pair<QChar, bool>> posicoes;
  for (qsizetype i = 0; i < mascara.size(); ++i) {
    QChar c = mascara[i];
    if (c == '>' || c == '<' || c == '!') continue;
    if (c == '\\' && i + 1 < mascara.size()) {
      posicoes.emplace_back(mascara[++i], false);
      continue;
    }
    posicoes.emplace_back(c, EhEntrada(c));
  }
  return posicoes;
}

// Moves the focus on at Enter and runs the F8 action of a field.
class Teclas : public QObject {
 public:
  Teclas(QObject* pai, std::function<void()> f8)
      : QObject(pai), f8_(std::move(f8)) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* campo = qobject_cast<QWidget*>(objeto);
    if (!f8_ &&
        (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
      QWidget* proximo = campo->nextInFocusChain();
      while (proximo != campo &&
             (!proximo->isEnabled() || !proximo->isVisible() ||
              !(proximo->focusPolicy() & Qt::TabFocus)))
        proximo = proximo->nextInFocusChain();
      proximo->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (f8_ && tecla->key() == Qt::Key_F8) {
      f8_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> f8_;
};

// Index of the first input place of a masked field still blank, or -1 when
// every place is filled.
qsizetype PrimeiraVaga(const QLineEdit* campo, const QString& mascara) {
  const QString mostrado = campo->displayText();
  const auto posicoes = Posicoes(mascara);
  for (std::size_t i = 0; i < posicoes.size(); ++i) {
    const auto indice = static_cast<qsizetype>(i);
    if (posicoes[i].second && indice < mostrado.size() &&
        mostrado[indice] == '_')
      return indice;
  }
  return -1;
}

// Whether the selection of a masked field holds nothing typed: only blank
// places and separators, as a double click on an empty group selects.
bool SelecaoSoDeVagas(const QLineEdit* campo, const QString& mascara) {
  const auto posicoes = Posicoes(mascara);
  const QString mostrado = campo->displayText();
  const qsizetype fim = campo->selectionEnd();
  for (qsizetype i = campo->selectionStart(); i < fim; ++i) {
    const auto indice = static_cast<std::size_t>(i);
    if (indice < posicoes.size() && posicoes[indice].second &&
        i < mostrado.size() && mostrado[i] != '_')
      return false;
  }
  return true;
}

// Where the next typed character lands: the start of the selection, if
// any, else the cursor.
int OndeDigitar(const QLineEdit* campo) {
  return campo->hasSelectedText() ? campo->selectionStart()
                                  : campo->cursorPosition();
}

// Keeps the cursor of a masked field where typing lands: focus by Tab,
// Enter or the program puts it on the first blank place (a full field
// reached by Tab is selected whole, so typing replaces it), and a click (or
// a double click on blank places) to the right of the blanks moves it back
// to the first of them. A click inside the typed text keeps the cursor
// where the user clicked.
class CursorMascara : public QObject {
 public:
  explicit CursorMascara(QLineEdit* campo) : QObject(campo) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const bool foco = evento->type() == QEvent::FocusIn;
    const bool clique = evento->type() == QEvent::MouseButtonRelease;
    if (!foco && !clique) return false;
    auto* campo = static_cast<QLineEdit*>(objeto);
    // The field handles the event first, then the cursor is corrected.
    static_cast<QObject*>(campo)->event(evento);
    const QString mascara = campo->property(kPropriedadeMascara).toString();
    if (mascara.isEmpty()) return true;
    if (campo->hasSelectedText() && (foco || !SelecaoSoDeVagas(campo, mascara)))
      return true;
    const Qt::FocusReason razao =
        foco ? static_cast<QFocusEvent*>(evento)->reason()
             : Qt::MouseFocusReason;
    if (foco && razao == Qt::MouseFocusReason) return true;
    const qsizetype vaga = PrimeiraVaga(campo, mascara);
    if (vaga < 0) {
      if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
          razao == Qt::ShortcutFocusReason)
        campo->selectAll();
    } else if (OndeDigitar(campo) > vaga) {
      campo->setCursorPosition(static_cast<int>(vaga));
    }
    return true;
  }
};

// Makes a masked field wide enough to show all its places: a digit (or a
// wide capital, for other places) in each, the separators, and the frame
// and margins that the field's own size hint allows around its text.
void LarguraDaMascara(QLineEdit* campo, const QString& mascara) {
  QString exemplo;
  for (const auto& [c, entrada] : Posicoes(mascara))
    exemplo += !entrada                           ? c
               : QString("09Dd#HhBb").contains(c) ? QChar('0')
                                                  : QChar('M');
  const QFontMetrics metricas(campo->font());
  const int moldura =
      campo->sizeHint().width() - 17 * metricas.horizontalAdvance(QChar('x'));
  // One pixel more for the cursor after the last place.
  const int largura = metricas.horizontalAdvance(exemplo) + moldura + 1;
  campo->setMinimumWidth(std::max(campo->minimumWidth(), largura));
}

}  // namespace

void DefineMascara(QLineEdit* campo, const std::string& mascara) {
  QString origem = QString::fromStdString(mascara.substr(0, mascara.find(';')));
  QString qt;
  for (QChar c : origem) {
    switch (c.unicode()) {
      case '9':
        qt += '0';
        break;
      case '0':
        qt += '9';
        break;
      case 'l':
        qt += 'a';
        break;
      case 'L':
        qt += 'A';
        break;
      case 'a':
        qt += 'n';
        break;
      case 'A':
        qt += 'N';
        break;
      case '#':
      case '>':
      case '<':
        qt += c;
        break;
      default:
        if (QString("AaNnXx90Dd#HhBb![]{}\\").contains(c)) qt += '\\';
        qt += c;
    }
  }
  if (campo->property(kPropriedadeMascara).isNull())
    campo->installEventFilter(new CursorMascara(campo));
  campo->setProperty(kPropriedadeMascara, qt);
  campo->setInputMask(qt + ";_");
  LarguraDaMascara(campo, qt);
}

std::string ValorCampo(const QLineEdit* campo) {
  QString mascara = campo->property(kPropriedadeMascara).toString();
  if (mascara.isEmpty()) return ParaCp1252(campo->text());
  QString mostrado = campo->displayText();
  QString valor;
  auto posicoes = Posicoes(mascara);
  for (std::size_t i = 0;
       i < posicoes.size() && i < std::size_t(mostrado.size()); ++i) {
    if (!posicoes[i].second) continue;
    QChar c = mostrado[qsizetype(i)];
    valor += c == '_' ? QChar(' ') : c;
  }
  while (valor.endsWith(' ')) valor.chop(1);
  return ParaCp1252(valor);
}

void DefineValor(QLineEdit* campo, const std::string& valor) {
  QString texto = DoCp1252(valor);
  QString mascara = campo->property(kPropriedadeMascara).toString();
  if (mascara.isEmpty()) {
    if (texto != campo->text()) campo->setText(texto);
    return;
  }
  QString mostrado;
  qsizetype proximo = 0;
  for (const auto& [c, entrada] : Posicoes(mascara)) {
    if (!entrada) {
      mostrado += c;
      continue;
    }
    QChar v = proximo < texto.size() ? texto[proximo++] : QChar(' ');
    mostrado += v == ' ' ? QChar('_') : v;
  }
  // The same value again keeps the cursor and selection where they are.
  if (mostrado == campo->displayText()) return;
  campo->setText(mostrado);
  // A value put in while the user is in the field (a date that comes with
  // its month) leaves the cursor where typing goes on, not after the year.
  if (campo->hasFocus()) {
    const qsizetype vaga = PrimeiraVaga(campo, mascara);
    if (vaga >= 0) campo->setCursorPosition(static_cast<int>(vaga));
  }
}

void MantemCaixa(QLineEdit* campo, bool maiusculas) {
  QObject::connect(
      campo, &QLineEdit::textEdited, campo,
      [campo, maiusculas](const QString& texto) {
        int cursor = campo->cursorPosition();
        campo->setText(maiusculas ? texto.toUpper() : texto.toLower());
        campo->setCursorPosition(cursor);
      });
}

void MostraSomenteLeitura(QLineEdit* campo) {
  campo->setReadOnly(true);
  QPalette paleta = campo->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
  campo->setPalette(paleta);
}

void LarguraParaCaracteres(QLineEdit* campo, int caracteres) {
  const QFontMetrics metricas(campo->font());
  // 'N' is about as wide as an average capital; the rest is the frame.
  campo->setMinimumWidth(metricas.horizontalAdvance(QString(caracteres, 'N')) +
                         metricas.horizontalAdvance("NN"));
}

QPushButton* BotaoComando(const QString& texto, const char* nome) {
  auto* botao = new QPushButton(texto);
  botao->setObjectName(nome);
  botao->setAutoDefault(false);
  return botao;
}

void EnterAvanca(QWidget* campo) {
  campo->installEventFilter(new Teclas(campo, nullptr));
}

void TeclaF8(QWidget* campo, std::function<void()> acao) {
  campo->installEventFilter(new Teclas(campo, std::move(acao)));
}

ConferenciaSaida::ConferenciaSaida(QWidget* janela)
    : QObject(janela), janela_(janela) {
  connect(qApp, &QApplication::focusChanged, this,
          &ConferenciaSaida::FocoMudou);
}

void ConferenciaSaida::Numera(QWidget* controle, int numero) {
  numeros_[controle] = numero;
}

void ConferenciaSaida::Confere(QWidget* campo, int numero,
                               std::function<bool()> regra) {
  numeros_[campo] = numero;
  regras_[campo] = std::move(regra);
}

void ConferenciaSaida::Exclui(QWidget* controle) {
  excluidos_[controle] = true;
}

void ConferenciaSaida::AoAceitar(QWidget* campo, std::function<void()> acao) {
  aceites_[campo] = std::move(acao);
}

void ConferenciaSaida::FocoMudou(QWidget* anterior, QWidget* atual) {
  if (conferindo_ || anterior == nullptr || atual == nullptr) return;
  auto regra = regras_.find(anterior);
  auto destino = numeros_.find(atual);
  if (regra == regras_.end() || destino == numeros_.end()) return;
  if (excluidos_.count(atual) || destino->second <= numeros_[anterior]) return;
  conferindo_ = true;
  bool aceito = regra->second();
  conferindo_ = false;
  if (!aceito) {
    anterior->setFocus();
    return;
  }
  if (auto aceite = aceites_.find(anterior); aceite != aceites_.end())
    aceite->second();
}
