/*
 * Wires the main window's menu bar and tool panel to the commands of the cadastro_, arquivo_,
 * impressao_ and programa_ objects. Every entry is created through Item or Liga, so a command that
 * comes back empty yields a disabled entry instead of a dead one. Reports appear twice: once under
 * Gerador, reading from OrigemRel::Cadastro, and once under Relatórios, reading from
 * OrigemRel::Arquivo. Ordens adds a submenu with an alphabetical and a numerical variant. The tool
 * panel repeats the most used commands, each with its own freshly built function.
 */
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "app/PainelFerramentas.h"
#include "app/TTelaApresentacao.h"
#include "gui/ajuda.h"

namespace {

using quv::OrdemRel;
using quv::RelatorioMov;

}  // namespace

// The command is moved into the lambda, which then owns it for as long as the connection lives.
// The QAction is returned so callers can keep it or attach help to it.
QAction* TTelaApresentacao::Liga(QAction* acao, std::function<void()> comando) {
  if (comando)
    connect(acao, &QAction::triggered, this,
            [comando = std::move(comando)] { comando(); });
  else
    acao->setEnabled(false);
  return acao;
}

QAction* TTelaApresentacao::Item(QMenu* menu, const QString& texto,
                                 std::function<void()> comando) {
  // The item is added to the menu before it is wired, so menu order follows the order of the
  // calls.
  return Liga(menu->addAction(texto), std::move(comando));
}

void TTelaApresentacao::Ordens(QMenu* menu, const QString& titulo,
                               const QString& primeira, const QString& segunda,
                               RelatorioMov relatorio, OrigemRel origem) {
  // The first item always asks for OrdemRel::Alfabetica and the second for OrdemRel::Numerica,
  // whatever labels the caller passes.
  QMenu* ordens = menu->addMenu(titulo);
  Item(ordens, primeira,
       impressao_.ComandoRelatorio(relatorio, OrdemRel::Alfabetica, origem));
  Item(ordens, segunda,
       impressao_.ComandoRelatorio(relatorio, OrdemRel::Numerica, origem));
}

void TTelaApresentacao::MontaMenu() {
  QMenuBar* barra = menuBar();
  barra->setObjectName("MainMenu1");
  // Analisador, Consulta, Ajuda, Sobre and Sair are plain actions on the bar itself, run on click
  // without opening a menu. The remaining entries are drop-down menus.
  Liga(barra->addAction("&Analisador"), arquivo_.ComandoAnalisador());
  MontaMenuGerador();
  MontaMenuAcerto();
  Liga(barra->addAction("C&onsulta"), arquivo_.ComandoConsulta());
  MontaMenuFerramentas();
  // Under this top-level Relatórios menu, every report reads from OrigemRel::Arquivo.
  MontaRelatoriosArquivo(barra->addMenu("&Relatórios"));
  Liga(barra->addAction("Aju&da"), programa_.ComandoAjuda());
  Liga(barra->addAction("So&bre"), programa_.ComandoSobre());
  // Sair only closes the window; closing the database is left to closeEvent.
  Liga(barra->addAction("&Sair"), [this] { close(); });
}

void TTelaApresentacao::MontaMenuGerador() {
  QMenu* gerador = menuBar()->addMenu("&Gerador");
  gerador->setObjectName("Gerador1");
  // ComandoAbreGerador runs each time the Gerador menu is about to open, before any of its items
  // can be chosen.
  connect(gerador, &QMenu::aboutToShow, this, cadastro_.ComandoAbreGerador());
  Item(gerador, "Cadastro de &Estabelecimentos",
       cadastro_.ComandoEstabelecimentos());
  Item(gerador, "Cadastro de &Admissões/Desligamentos",
       cadastro_.ComandoCadastro(quv::TipoCadastro::Movimento));
  Item(gerador, "&Importar Movimentações",
       cadastro_.ComandoImportacao(quv::TipoCadastro::Movimento));
  Item(gerador, "&Gerar Arquivo DOVRA",
       arquivo_.ComandoGeraArquivo(quv::TipoGeracao::Dovra));
  Item(gerador, "Pendências do &Mês", arquivo_.ComandoPendencias());
  MontaRelatoriosGerador(gerador->addMenu("Re&latórios"));
}

void TTelaApresentacao::MontaMenuAcerto() {
  QMenu* acerto = menuBar()->addMenu("A&certo");
  Item(acerto, "Cadastro de Acertos",
       cadastro_.ComandoCadastro(quv::TipoCadastro::Acerto));
  Item(acerto, "Importar Acertos",
       cadastro_.ComandoImportacao(quv::TipoCadastro::Acerto));
  Item(acerto, "Gerar Arquivo Acerto",
       arquivo_.ComandoGeraArquivo(quv::TipoGeracao::Acerto));
  // This report has a single entry, with no order submenu; it is fixed to numerical order over the
  // cadastro.
  Item(acerto, "Relação de Acertos Cadastrados",
       impressao_.ComandoRelatorio(RelatorioMov::Acertos, OrdemRel::Numerica,
                                   OrigemRel::Cadastro));
}

void TTelaApresentacao::MontaMenuFerramentas() {
  QMenu* menu = menuBar()->addMenu("&Ferramentas");
  Item(menu, "&Atualizar Parâmetros", cadastro_.ComandoParametros());
  Item(menu, "&Unificar Arquivos", arquivo_.ComandoUnifica());
  // Each DV item passes its own RotuloDV to the same ComandoDV.
  QMenu* dv = menu->addMenu("&Verificar DV");
  Item(dv, "&CNPJ", cadastro_.ComandoDV(quv::RotuloDV::CNPJ));
  Item(dv, "C&EI", cadastro_.ComandoDV(quv::RotuloDV::CEI));
  Item(dv, "&PIS/PASEP", cadastro_.ComandoDV(quv::RotuloDV::PISPASEP));
  Item(dv, "CP&F", cadastro_.ComandoDV(quv::RotuloDV::CPF));
  QMenu* codigos = menu->addMenu("Verificar &Códigos");
  Item(codigos, "&CBO", cadastro_.ComandoCodigo(quv::TabelaConsulta::Cbo));
  Item(codigos, "C&NAE", cadastro_.ComandoCodigo(quv::TabelaConsulta::Cnae));
  Item(codigos, "&UF", cadastro_.ComandoCodigo(quv::TabelaConsulta::Uf));
  // CEP sits in the codes submenu but is wired to ComandoDV with RotuloDV::CEP, not to
  // ComandoCodigo.
  Item(codigos, "C&EP", cadastro_.ComandoDV(quv::RotuloDV::CEP));
  menu->addSeparator();
  // DefineAjuda receives the QAction that Item returns, attaching the base-check help topic to
  // that menu item.
  DefineAjuda(
      Item(menu, "Verificar a Base de &Dados", programa_.ComandoVerificaBase()),
      kAjudaVerificacaoBase);
  Item(menu, "&Gerar Cópia de Segurança",
       cadastro_.ComandoCopia(ModoCopia::Gerar));
  Item(menu, "&Restaurar Cópia de Segurança",
       cadastro_.ComandoCopia(ModoCopia::Restaurar));
  menu->addSeparator();
  Item(menu, "Converter &Layout do Arquivo de Acerto",
       arquivo_.ComandoConverteLayout());
  menu->addSeparator();
  Item(menu, "&Transmitir Arquivo", programa_.ComandoTransmitir());
  menu->addSeparator();
  Item(menu, "&Imprimir Extrato", impressao_.ComandoExtrato());
  menu->addSeparator();
  // The action is kept in downloadNovaVersao_ so that AvisaNovaVersao can hide it or show it once
  // the window appears.
  downloadNovaVersao_ =
      Item(menu, "Download - Nova Versão do QUV", programa_.ComandoDownload());
  downloadNovaVersao_->setObjectName("DownloadNovaVersodoQUV1");
  menu->addSeparator();
  Item(menu, "Relação de C&BO's Desativados",
       impressao_.ComandoRelatorio(RelatorioMov::CboDesativados,
                                   OrdemRel::Numerica, OrigemRel::Cadastro));
  menu->addSeparator();
  Item(menu, "Configurar Im&pressão", impressao_.ComandoConfiguraImpressao());
}

void TTelaApresentacao::MontaRelatoriosGerador(QMenu* menu) {
  const OrigemRel c = OrigemRel::Cadastro;
  // This helper adds a report that has a single numerical entry. It captures `c` and `this` by
  // reference, which holds because it is used only inside this method.
  auto item = [&](QMenu* m, const QString& texto, RelatorioMov relatorio) {
    Item(m, texto,
         impressao_.ComandoRelatorio(relatorio, OrdemRel::Numerica, c));
  };
  QMenu* cadastro = menu->addMenu("Cadastro de &Estabelecimento");
  // Both cadastro listings offer alphabetical and numerical order through Ordens.
  Ordens(cadastro, "Relação Completa do Cadastro", "Alfabética", "Numérica",
         RelatorioMov::CadastroCompleto, c);
  Ordens(cadastro, "Relação Reduzida do Cadastro", "Alfabética", "Numérica",
         RelatorioMov::CadastroReduzido, c);
  QMenu* movimentacao = menu->addMenu("&Relação da Movimentação Mensal");
  Ordens(movimentacao, "Relação Completa da Movimentação", "Alfabética",
         "Numérica", RelatorioMov::Movimentacao, c);
  // The movement-by-type report has no alphabetical variant, so it uses the single-entry helper.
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
  Ordens(menu, "Esta&belecimentos Encerrando Atividade", "&Alfabética",
         "&Numérica", RelatorioMov::Encerramento, c);
}

void TTelaApresentacao::MontaRelatoriosArquivo(QMenu* menu) {
  // This mirrors MontaRelatoriosGerador but reads from OrigemRel::Arquivo. The first entry lists
  // the establishments found in the file instead of a cadastro submenu, and several order labels
  // are masculine.
  const OrigemRel a = OrigemRel::Arquivo;
  auto item = [&](QMenu* m, const QString& texto, RelatorioMov relatorio) {
    Item(m, texto,
         impressao_.ComandoRelatorio(relatorio, OrdemRel::Numerica, a));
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

PainelFerramentas* TTelaApresentacao::MontaPainel() {
  // The seventeen buttons appear left to right in this order. Each one requests its command again,
  // so a button and the matching menu item hold separate functions. Sair closes the window, which
  // goes through closeEvent.
  return new PainelFerramentas({
      {Icone::Analisador, "spbtnAnalisador", "Analisador",
       arquivo_.ComandoAnalisador()},
      {Icone::CadEstab, "spbtnCadEstab", "Cadastro de Estabelecimentos",
       cadastro_.ComandoEstabelecimentos()},
      {Icone::Gerador, "spbtnGerador", "Cadastro de Admissões/Desligamentos",
       cadastro_.ComandoCadastro(quv::TipoCadastro::Movimento)},
      {Icone::ImportaMov, "spbtnImportaMov", "Importar Movimentações",
       cadastro_.ComandoImportacao(quv::TipoCadastro::Movimento)},
      {Icone::GerarArq, "spbtnGerarArq", "Gerar Arquivo DOVRA",
       arquivo_.ComandoGeraArquivo(quv::TipoGeracao::Dovra)},
      {Icone::Acerto, "spbtnAcerto", "Cadastro de Acertos",
       cadastro_.ComandoCadastro(quv::TipoCadastro::Acerto)},
      {Icone::ArqAcerto, "spbtnArqAcerto", "Gerar Arquivo Acerto",
       arquivo_.ComandoGeraArquivo(quv::TipoGeracao::Acerto)},
      {Icone::Consulta, "spbtnConsulta", "Consulta",
       arquivo_.ComandoConsulta()},
      {Icone::Parametros, "spbtnParametros", "Atualizar Parâmetros",
       cadastro_.ComandoParametros()},
      {Icone::Unifica, "spbtnUnifica", "Unificar arquivos",
       arquivo_.ComandoUnifica()},
      {Icone::GeraBkp, "spbtnGeraBkp", "Gerar Cópia de Segurança",
       cadastro_.ComandoCopia(ModoCopia::Gerar)},
      {Icone::RestauraBkp, "spbtnRestauraBkp", "Restaurar Cópia de Segurança",
       cadastro_.ComandoCopia(ModoCopia::Restaurar)},
      {Icone::Transmitir, "spbtnTransmitir", "Transmitir Arquivo",
       programa_.ComandoTransmitir()},
      {Icone::ImpExtrato, "spbtnImpExtrato", "Imprimir Extrato",
       impressao_.ComandoExtrato()},
      {Icone::ConfigImp, "spbtnConfigImp", "Configurar Impressão",
       impressao_.ComandoConfiguraImpressao()},
      {Icone::Ajuda, "spbtnAjuda", "Ajuda", programa_.ComandoAjuda()},
      {Icone::Sair, "spbtnSair", "Sair do Aplicativo", [this] { close(); }},
  });
}
