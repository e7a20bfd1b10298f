/*
 * Builds the main window's menu bar. Every entry goes through Item or Liga, which connect the
 * action to a command or, when the command factory answers an empty function, leave it disabled.
 * Ordens adds a submenu with an alphabetical and a numeric entry for one report. The Gerador
 * menu's reports are built with kDoCadastro and the top-level Relatórios menu's with kDoArquivo,
 * so the same RelatorioMov values appear in both with a different last argument to
 * ComandoRelatorio.
 */
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "app/TTelaApresentacao.h"

namespace {

using quv::OrdemRel;
using quv::RelatorioMov;
// Names for ComandoRelatorio's last argument: true for the "Relatórios" menu, false for the
// Gerador, Acerto and Ferramentas report entries.
constexpr bool kDoArquivo = true;
constexpr bool kDoCadastro = false;

}  // namespace

// The two labels are passed in because their wording and accelerators vary between menus
// ("Alfabética" or "&Alfabético"); the first always means OrdemRel::Alfabetica, the second
// OrdemRel::Numerica.
void TTelaApresentacao::Ordens(QMenu* menu, const QString& titulo,
                               const QString& primeira, const QString& segunda,
                               RelatorioMov relatorio, bool doArquivo) {
  QMenu* ordens = menu->addMenu(titulo);
  Item(ordens, primeira,
       ComandoRelatorio(relatorio, OrdemRel::Alfabetica, doArquivo));
  Item(ordens, segunda,
       ComandoRelatorio(relatorio, OrdemRel::Numerica, doArquivo));
}

QAction* TTelaApresentacao::Liga(QAction* acao, std::function<void()> comando) {
  // An empty command disables the action rather than connecting it. The command is moved into the
  // lambda, which the connection keeps; `this` as context ends the connection with the window.
  if (comando)
    connect(acao, &QAction::triggered, this,
            [comando = std::move(comando)] { comando(); });
  else
    acao->setEnabled(false);
  return acao;
}

QAction* TTelaApresentacao::Item(QMenu* menu, const QString& texto,
                                 std::function<void()> comando) {
  return Liga(menu->addAction(texto), std::move(comando));
}

// The call order is the bar's order: Analisador, Gerador, Acerto, Consulta, Ferramentas,
// Relatórios, Ajuda, Sobre, Sair. Actions added straight to the bar work as items without a
// submenu.
void TTelaApresentacao::MontaMenu() {
  QMenuBar* barra = menuBar();
  barra->setObjectName("MainMenu1");
  Liga(barra->addAction("&Analisador"), ComandoAnalisador());
  MontaMenuGerador();
  MontaMenuAcerto();
  Liga(barra->addAction("C&onsulta"), ComandoConsulta());
  MontaMenuFerramentas();
  MontaRelatoriosArquivo(barra->addMenu("&Relatórios"));
  Liga(barra->addAction("Aju&da"), [this] { Ajuda(); });
  Liga(barra->addAction("So&bre"), [this] { Sobre(); });
  Liga(barra->addAction("&Sair"), [this] { close(); });
}

void TTelaApresentacao::MontaMenuGerador() {
  QMenu* gerador = menuBar()->addMenu("&Gerador");
  gerador->setObjectName("Gerador1");
  // AbreGerador runs every time the Gerador menu is about to open, before its entries are seen.
  connect(gerador, &QMenu::aboutToShow, this, [this] { AbreGerador(); });
  Item(gerador, "Cadastro de &Estabelecimentos", ComandoEstabelecimentos());
  Item(gerador, "Cadastro de &Admissões/Desligamentos",
       ComandoCadastro(quv::TipoCadastro::Movimento));
  Item(gerador, "&Gerar Arquivo DOVRA",
       ComandoGeraArquivo(quv::TipoGeracao::Dovra));
  MontaRelatoriosGerador(gerador->addMenu("Re&latórios"));
}

void TTelaApresentacao::MontaMenuAcerto() {
  QMenu* acerto = menuBar()->addMenu("A&certo");
  Item(acerto, "Cadastro de Acertos",
       ComandoCadastro(quv::TipoCadastro::Acerto));
  Item(acerto, "Gerar Arquivo Acerto",
       ComandoGeraArquivo(quv::TipoGeracao::Acerto));
  // The corrections list has a single numeric order and is built from the registers.
  Item(
      acerto, "Relação de Acertos Cadastrados",
      ComandoRelatorio(RelatorioMov::Acertos, OrdemRel::Numerica, kDoCadastro));
}

void TTelaApresentacao::MontaMenuFerramentas() {
  QMenu* menu = menuBar()->addMenu("&Ferramentas");
  Item(menu, "&Atualizar Parâmetros", ComandoParametros());
  Item(menu, "&Unificar Arquivos", ComandoUnifica());
  QMenu* dv = menu->addMenu("&Verificar DV");
  Item(dv, "&CNPJ", ComandoDV(quv::RotuloDV::CNPJ));
  Item(dv, "C&EI", ComandoDV(quv::RotuloDV::CEI));
  Item(dv, "&PIS/PASEP", ComandoDV(quv::RotuloDV::PISPASEP));
  Item(dv, "CP&F", ComandoDV(quv::RotuloDV::CPF));
  QMenu* codigos = menu->addMenu("Verificar &Códigos");
  // CBO, CNAE and UF are looked up in their tables through ComandoCodigo.
  Item(codigos, "&CBO", ComandoCodigo(quv::TabelaConsulta::Cbo));
  Item(codigos, "C&NAE", ComandoCodigo(quv::TabelaConsulta::Cnae));
  Item(codigos, "&UF", ComandoCodigo(quv::TabelaConsulta::Uf));
  // The CEP entry sits among the codes but is built with ComandoDV, like the check-digit entries.
  Item(codigos, "C&EP", ComandoDV(quv::RotuloDV::CEP));
  menu->addSeparator();
  Item(menu, "&Gerar Cópia de Segurança", ComandoCopia(ModoCopia::Gerar));
  Item(menu, "&Restaurar Cópia de Segurança",
       ComandoCopia(ModoCopia::Restaurar));
  menu->addSeparator();
  Item(menu, "Converter &Layout do Arquivo de Acerto", ComandoConverteLayout());
  menu->addSeparator();
  Item(menu, "&Transmitir Arquivo", [this] { Transmitir(); });
  menu->addSeparator();
  Item(menu, "&Imprimir Extrato", ComandoExtrato());
  menu->addSeparator();
  // The only entry whose action is kept, in downloadNovaVersao_, and given an object name.
  downloadNovaVersao_ =
      Item(menu, "Download - Nova Versão do QUV", [this] { Download(); });
  downloadNovaVersao_->setObjectName("DownloadNovaVersodoQUV1");
  menu->addSeparator();
  Item(menu, "Relação de C&BO's Desativados",
       ComandoRelatorio(RelatorioMov::CboDesativados, OrdemRel::Numerica,
                        kDoCadastro));
  menu->addSeparator();
  Item(menu, "Configurar Im&pressão", [this] { ConfiguraImpressao(); });
}

void TTelaApresentacao::MontaRelatoriosGerador(QMenu* menu) {
  // `c` is captured by reference in `item`, which builds the reports that have only the numeric
  // order.
  const bool c = kDoCadastro;
  auto item = [&](QMenu* m, const QString& texto, RelatorioMov relatorio) {
    Item(m, texto, ComandoRelatorio(relatorio, OrdemRel::Numerica, c));
  };
  QMenu* cadastro = menu->addMenu("Cadastro de &Estabelecimento");
  Ordens(cadastro, "Relação Completa do Cadastro", "Alfabética", "Numérica",
         RelatorioMov::CadastroCompleto, c);
  Ordens(cadastro, "Relação Reduzida do Cadastro", "Alfabética", "Numérica",
         RelatorioMov::CadastroReduzido, c);
  QMenu* movimentacao = menu->addMenu("&Relação da Movimentação Mensal");
  Ordens(movimentacao, "Relação Completa da Movimentação", "Alfabética",
         "Numérica", RelatorioMov::Movimentacao, c);
  item(movimentacao, "Relação por Tipo de Movimento",
       RelatorioMov::MovimentacaoTipo);
  Ordens(movimentacao, "Resumo das Movimentações", "Alfabética", "Numérica",
         RelatorioMov::Resumo, c);
  item(menu, "&Admitidos por Estabelecimento", RelatorioMov::Admitidos);
  item(menu, "&Desligados por Estabelecimento", RelatorioMov::Desligados);
  item(menu, "Es&tabelecimentos sem Movimentação",
       RelatorioMov::SemMovimentacao);
  item(menu, "Empregados com PIS/PASEP Zerado - Primeiro Emprego",
       RelatorioMov::PisZerado);
  // Only here do the two order entries carry accelerators in the Gerador's reports.
  Ordens(menu, "Esta&belecimentos Encerrando Atividade", "&Alfabética",
         "&Numérica", RelatorioMov::Encerramento, c);
}

void TTelaApresentacao::MontaRelatoriosArquivo(QMenu* menu) {
  // Mirrors MontaRelatoriosGerador with kDoArquivo, but opens with "Estabelecimentos Informados"
  // where the Gerador has the establishment register's lists.
  const bool a = kDoArquivo;
  auto item = [&](QMenu* m, const QString& texto, RelatorioMov relatorio) {
    Item(m, texto, ComandoRelatorio(relatorio, OrdemRel::Numerica, a));
  };
  Ordens(menu, "Estabelecimentos &Informados", "&Alfabético", "&Numérico",
         RelatorioMov::Estabelecimentos, a);
  QMenu* movimentacao = menu->addMenu("Relação da &Movimentação Mensal");
  Ordens(movimentacao, "&Relação Completa da Movimentação", "&Alfabética",
         "&Numérica", RelatorioMov::Movimentacao, a);
  item(movimentacao, "R&elação por Tipo de Movimento",
       RelatorioMov::MovimentacaoTipo);
  Ordens(movimentacao, "Re&sumo das Movimentações", "&Alfabética", "&Numérica",
         RelatorioMov::Resumo, a);
  item(menu, "&Admitidos por Estabelecimento", RelatorioMov::Admitidos);
  item(menu, "&Desligados por Estabelecimento", RelatorioMov::Desligados);
  item(menu, "E&stabelecimentos sem Movimentação",
       RelatorioMov::SemMovimentacao);
  item(menu, "Empregados com PIS/PASEP Zerado - Primeiro Emprego",
       RelatorioMov::PisZerado);
  Ordens(menu, "&Estabelecimentos Encerrando Atividade", "&Alfabético",
         "&Numérico", RelatorioMov::Encerramento, a);
}
