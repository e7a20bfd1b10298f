#pragma once

#include <QString>

class QAbstractButton;
class QAction;
class QWidget;

// The program's help: HTML pages carried inside the program, written out to
// the user's cache folder (an installed program opens its installed copy)
// and opened in the desktop's browser. A window's help button opens its
// topic, "Ajuda" opens the contents.

// Topics, one page each ("<tópico>.html").
inline constexpr const char* kAjudaConteudo = "index";
inline constexpr const char* kAjudaPrincipal = "principal";
inline constexpr const char* kAjudaAnalisador = "analisador";
inline constexpr const char* kAjudaResultados = "resultados";
inline constexpr const char* kAjudaDeclarante = "declarante";
inline constexpr const char* kAjudaParametros = "parametros";
inline constexpr const char* kAjudaDataHoje = "datahoje";
inline constexpr const char* kAjudaApresentacao = "apresentacao";
inline constexpr const char* kAjudaCopiaSeguranca = "copiaseguranca";
inline constexpr const char* kAjudaReclassificacao = "reclassificacao";
inline constexpr const char* kAjudaVerificacoes = "verificacoes";
inline constexpr const char* kAjudaNovidades = "novidades";
inline constexpr const char* kAjudaSobre = "sobre";
inline constexpr const char* kAjudaLocalizar = "localizar";
inline constexpr const char* kAjudaConsulta = "consulta";
inline constexpr const char* kAjudaEstabelecimento = "estabelecimento";
inline constexpr const char* kAjudaMovimentos = "movimentos";
inline constexpr const char* kAjudaAcertos = "acertos";
inline constexpr const char* kAjudaUnificacao = "unificacao";
inline constexpr const char* kAjudaVerificacaoBase = "verificacaobase";
inline constexpr const char* kAjudaImportarMovimentacoes =
    "importarmovimentacoes";

// The folder of the pages: the installed pages of an installed program,
// else the folder they are written to, written when they are not there yet
// in this run. Empty when the folder cannot be written.
QString PastaAjuda();

// Opens the topic's page (the contents for an unknown topic) in the
// desktop's browser; false when the page could not be written or opened.
bool AbreAjuda(const QString& topico = kAjudaConteudo);

// Opens the topic's page; when it cannot be opened, says so in an error
// message box over `janela`.
void MostraAjuda(const QString& topico, QWidget* janela);

// Makes a window's help button open its topic through MostraAjuda; F1 in
// the window opens the same topic.
void LigaAjuda(QAbstractButton* botao, const char* topico);

// Gives a control, a group or a whole window its own help topic: F1 there
// opens it.
void DefineAjuda(QWidget* controle, const char* topico);

// Gives a menu item its own help topic: F1 while it is highlighted opens it.
void DefineAjuda(QAction* item, const char* topico);

// The topic F1 opens over `controle`: the highlighted item's of a menu, else
// the first topic found on it and its
// containers up to its window, else the window's help button's, else those
// of the window that owns it; the contents when none has one.
QString TopicoAjuda(const QWidget* controle);
