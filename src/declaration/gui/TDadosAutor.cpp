#include "declaration/gui/TDadosAutor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/texto_qt.h"
#include "rules/mascaras.h"
#include "rules/texto.h"

namespace {

// Characters `inicio` to `fim` (from 1) of a record, blank-filled.
std::string Trecho(const std::string& registro, std::size_t inicio,
                   std::size_t fim) {
  std::string trecho = registro.size() >= inicio
                           ? registro.substr(inicio - 1, fim - inicio + 1)
                           : std::string();
  trecho.resize(fim - inicio + 1, ' ');
  return trecho;
}

// "CNPJ: " or "CEI: " with the identifier formatted by its type.
std::string Identificacao(const std::string& tipo, const std::string& id14) {
  if (tipo == "1") return "CNPJ: " + quv::FormataCNPJ(id14);
  return "CEI: " + quv::FormataCEI(id14.size() >= 14 ? id14.substr(2, 12) : id14);
}

// A titled group whose items are laid out as a form.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, const char* nome) {
  auto* grupo = new QGroupBox(titulo, pai);
  grupo->setObjectName(nome);
  new QFormLayout(grupo);
  return grupo;
}

// A read-only value the user can select.
QLabel* Valor(QWidget* pai, const std::string& texto) {
  auto* rotulo = new QLabel(DoCp1252(texto), pai);
  rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return rotulo;
}

// ASCII letters in lower case; other bytes kept.
std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return texto;
}

}  // namespace

TDadosEscolha::TDadosEscolha(const QString& titulo, const QString& texto,
                             const std::vector<Item>& itens, QWidget* pai)
    : QDialog(pai) {
  setWindowTitle(titulo);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* aplicativo =
      Grupo(this, QString::fromUtf8(" Dados no Aplicativo "), "grpAplicativo");
  auto* arquivo =
      Grupo(this, QString::fromUtf8(" Dados no Arquivo DOVRA "), "grpArquivo");
  for (const auto& [legenda, valores] : itens) {
    static_cast<QFormLayout*>(aplicativo->layout())
        ->addRow(DoCp1252(legenda), Valor(this, valores.first));
    static_cast<QFormLayout*>(arquivo->layout())
        ->addRow(DoCp1252(legenda), Valor(this, valores.second));
  }
  auto* grupos = new QHBoxLayout;
  grupos->addWidget(aplicativo);
  grupos->addWidget(arquivo);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  const std::pair<const char*, quv::EscolhaDados> escolhas[] = {
      {"Aplicativo", quv::EscolhaDados::Aplicativo},
      {"Arquivo DOVRA", quv::EscolhaDados::Arquivo},
      {"Cancela", quv::EscolhaDados::Cancela}};
  const char* nomes[] = {"btnAplicativo", "btnArquivo", "btnCancela"};
  for (int i = 0; i < 3; ++i) {
    auto* botao = new QPushButton(QString::fromUtf8(escolhas[i].first), this);
    botao->setObjectName(nomes[i]);
    botao->setAutoDefault(false);
    quv::EscolhaDados escolha = escolhas[i].second;
    connect(botao, &QPushButton::clicked, this, [this, escolha] {
      escolha_ = escolha;
      accept();
    });
    botoes->addWidget(botao);
  }
  auto* msg = new QLabel(texto, this);
  msg->setObjectName("lblMsg");
  msg->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(msg);
  layout->addWidget(
      new QLabel(QString::fromUtf8("Selecione os dados a serem informados:"), this));
  layout->addLayout(grupos);
  layout->addLayout(botoes);
}

quv::EscolhaDados TDadosEscolha::Escolhe() {
  escolha_ = quv::EscolhaDados::Cancela;
  exec();
  return escolha_;
}

TDadosAutor::TDadosAutor(const quv::Declarante& d, const std::string& a,
                         QWidget* pai)
    : TDadosEscolha(
          QString::fromUtf8("Dados do Estabelecimento Autorizado"),
          QString::fromUtf8("Os dados cadastrais do Autorizado, informados no "
                            "arquivo DOVRA, estão diferentes dos informados no "
                            "Aplicativo."),
          {{"Identificador: ",
            {Identificacao(d.tpIdent, d.identificador),
             Identificacao(Trecho(a, 22, 22), Trecho(a, 23, 36))}},
           {"Raz\xE3o Social: ", {d.razaoSoc, Trecho(a, 37, 71)}},
           {"Endere\xE7o: ", {d.endereco, Trecho(a, 72, 111)}},
           {"CEP: ",
            {quv::FormataCEP(d.cep), quv::FormataCEP(Trecho(a, 112, 119))}},
           {"UF:", {d.uf, Trecho(a, 120, 121)}},
           {"DDD:", {"(" + d.ddd + ")", "(" + Trecho(a, 122, 125) + ")"}},
           {"Telefone:",
            {quv::FormataTelefone(d.telefone),
             quv::FormataTelefone(Trecho(a, 126, 133))}}},
          pai) {
  setObjectName("DadosAutor");
}

namespace {

// The e-mail of record Z: its first "$" back to "@", in lower case.
std::string EmailDoRegistro(std::string email) {
  if (auto posicao = email.find('$'); posicao != std::string::npos)
    email[posicao] = '@';
  return Minusculas(email);
}

// Contact, e-mail and, for records of 240 characters, the CPF.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>>
ItensContato(std::size_t tamanho, const quv::Declarante& d,
             const std::string& z) {
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> itens =
      {{"Contato: ", {d.contato, Trecho(z, 2, 41)}},
       {"E_mail: ", {d.email, EmailDoRegistro(Trecho(z, 42, 91))}}};
  if (tamanho == 240) {
    std::string cpf = Trecho(z, 99, 109);
    bool mostra = !quv::Vazio(cpf) && !quv::ValorZero(cpf);
    itens.push_back({"CPF:",
                     {quv::Vazio(d.cpfResponsavel) ? "" : d.cpfResponsavel,
                      mostra ? quv::FormataCPF(cpf) : ""}});
  }
  return itens;
}

}  // namespace

TDadosContato::TDadosContato(std::size_t tamanho, const quv::Declarante& d,
                             const std::string& z, QWidget* pai)
    : TDadosEscolha(
          QString::fromUtf8("Confirmação de Responsável"),
          QString::fromUtf8("Os dados referentes ao CONTATO,  informados no "
                            "arquivo DOVRA, estão diferentes dos informados no "
                            "Aplicativo."),
          ItensContato(tamanho, d, z), pai) {
  setObjectName("DadosContato");
}
