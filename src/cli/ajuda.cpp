/*
 * Builds the usage texts of quvcli. AjudaGeral covers the whole program, AjudaComando picks one
 * command's text by its exact name, and OpcaoTemValor answers whether an option name takes a
 * value. Each text is one string assembled from adjacent literals, with shared pieces joined in
 * with +: the --primeiro-dia lines, AjudaOpcoesAnalise, the spreadsheet section and the field
 * names of a consulta panel. Lines are broken by hand with "\n" and kept near 80 columns, with
 * option descriptions aligned in one column. Each text ends with the exit codes its command
 * states.
 */
#include "cli/ajuda.h"

#include <set>

#include "base/literal_cp1252.h"
#include "cli/cmd_extrato.h"
#include "cli/opcoes_analise.h"
#include "cli/opcoes_cadastro.h"
#include "declaration/consulta/consulta_campos.h"

namespace quv::cli {

namespace {

// Help of quvcli relatorio.
std::string AjudaRelatorio() {
  // Adjacent literals join before a user-defined suffix applies, so one `_cp` piece makes the
  // whole run a single `_cp` literal, and pieces without it may sit in between. The report names
  // listed for --arquivo and for the register are the names this command documents, and they must
  // change together with it.
  return "Uso: quvcli relatorio NOME --pdf SAIDA.pdf [--arquivo DECLARACAO]\n"
         "       [--ordem alfabetica|numerica] [--estabelecimentos "
         "TIPO:ID,...]\n"
         "\n"
         "Grava em PDF um relatório de movimentação. Com --arquivo, o "_cp
         "relatório do\n"_cp
         "arquivo DOVRA ou ACERTO: estabelecimentos, movimentacao, "
         "movimentacao-tipo,\n"
         "resumo, admitidos, desligados, sem-movimentacao, pis-zerado, "
         "encerramento.\n"
         "Sem --arquivo, o relatório da competência em vigor do "_cp
         "cadastro, pelo\n"
         "arquivo que o gerador monta sem gravá-lo: os mesmos nomes, "_cp
         "menos\n"_cp
         "estabelecimentos, e ainda cadastro-completo, cadastro-reduzido, "
         "acertos e\n"
         "cbo-desativados. Um relatório em duas partes (movimentação e "_cp
         "acertos)\n"
         "grava as duas no mesmo PDF.\n"_cp
         "\n"
         "  --ordem alfabetica|numerica   ordem dos estabelecimentos "_cp
         "(alfabetica)\n"_cp
         "  --estabelecimentos TIPO:ID,...   só estes estabelecimentos "_cp
         "(tipo 1 CNPJ,\n"
         "                  2 CEI) em admitidos, desligados e pis-zerado\n"
         "\n"
         "Saída: 0 PDF gravado, 1 nada a imprimir ou PDF não gravado, 2 o "_cp
         "gerador\n"
         "recusou o mês, 3 uso incorreto ou arquivo que não é uma "_cp
         "declaração,\n"_cp
         "4 pasta de dados indisponível."_cp;
}

// Help of quvcli pendencias.
std::string AjudaPendencias() {
  // The JSON keys, written with escaped quotes, describe the output's shape: an object with
  // competencia, total, impede and grupos, each grupo with tipo, identificador, titulo and itens.
  // If the output's keys change, this text must change with them.
  return "Uso: quvcli pendencias [--json]\n"
         "\n"
         "Lista, por estabelecimento, o que o gerador e o analisador "
         "recusariam ou\n"
         "pediriam para confirmar ao gerar o arquivo DOVRA da competência "_cp
         "em vigor,\n"
         "como a janela Pendências do Mês: movimentos de estabelecimento "_cp
         "não\n"_cp
         "cadastrado ou sem o estoque do primeiro dia, primeiro dia não "_cp
         "informado,\n"_cp
         "movimentos depois do encerramento, CBO e CNAE recusados, "
         "desativados ou a\n"
         "reclassificar, encerramento ou estoque abaixo de zero, erros de "
         "qualquer\n"
         "registro, parâmetros faltando e o arquivo do mês já gerado. Cada "_cp
         "linha diz\n"
         "o que fazer e onde. Nada é gravado: a pasta de dados fica como "_cp
         "estava.\n"
         "\n"
         "  --json   a lista em JSON ({\"competencia\", \"total\", "
         "\"impede\",\n"
         "           \"grupos\": [{\"tipo\", \"identificador\", "
         "\"titulo\", \"itens\": [{\"gravidade\",\n"
         "           \"cadastro\", \"pis\", \"descricao\", \"acao\"}]}]})\n"
         "\n"
         "Saída: 0 nenhuma pendência, 1 há pendências, 3 uso incorreto, "_cp
         "4 pasta de\n"
         "dados indisponível."_cp;
}

// Help of quvcli verificar-base.
std::string AjudaVerificarBase() {
  // Here exit code 1 means a damaged base, not the negative answer of the general list; each
  // command's own text narrows the general meaning of the codes.
  return "Uso: quvcli verificar-base [--json]\n"
         "\n"
         "Verifica a base de dados como o item \"Verificar a Base de "
         "Dados\" do menu\n"
         "Ferramentas: confere cada página e cada linha e, se a base "_cp
         "está íntegra,\n"_cp
         "reconstrói todos os índices. O QUV faz o mesmo ao abrir a "_cp
         "pasta de dados\n"
         "depois de uma atualização de versão ou de uma execução que "_cp
         "não terminou\n"_cp
         "normalmente.\n"
         "\n"
         "  --json   o resultado em JSON ({\"integra\", \"defeito\", "
         "\"mensagem\"})\n"
         "\n"
         "Saída: 0 base íntegra, 1 base danificada, 3 uso incorreto, "_cp
         "4 pasta de dados\n"
         "indisponível."_cp;
}

}  // namespace

// Public, and also the fallback of AjudaComando, so an unknown command name prints this text. The
// first entry puts the description column at 29 characters: two blanks, "verificar-dv TIPO NUMERO"
// (24) and three blanks. Continuation lines are indented to that same column.
std::string AjudaGeral() {
  // Comments between pieces, such as the one before the relatorio entry, do not break the
  // concatenation. Of the general options named here, OpcaoTemValor's set lists dados and
  // recuperar but not confirmar-data. The closing paragraph gives the general meaning of codes 0
  // to 4.
  return "Uso: quvcli [opções gerais] COMANDO [argumentos] [opções]\n"_cp
         "\n"
         "Comandos:\n"
         "  verificar-dv TIPO NUMERO   confere o dígito verificador de um "_cp
         "CNPJ, CEI, CPF,\n"
         "                             PIS/PASEP ou a validade de um CEP\n"
         "  codigo TABELA CODIGO       mostra a descrição de um código de CBO, CNAE ou UF;\n"_cp
         "                             com --descricao TEXTO, busca pela "_cp
         "descrição; com\n"_cp
         "                             --lista ARQUIVO.pdf, grava a "
         "relação da tabela;\n"_cp
         "                             cbo --nao-permitidos lista os CBO "_cp
         "não permitidos\n"_cp
         "  analisar ARQUIVO [opções]  analisa um arquivo DOVRA ou "_cp
         "ACERTO; se correto,\n"
         "                             pode gravá-lo com o registro Z; o "_cp
         "recibo e as\n"
         "                             relações de erros e "_cp
         "ocorrências saem em PDF\n"_cp
         "                             (--responsavel e as demais opções do responsável\n"_cp
         "                             respondem à confirmação do "_cp
         "contato)\n"
         "  gerar dovra|acerto         gera o arquivo DOVRA ou ACERTO da "_cp
         "competência\n"_cp
         "                             em vigor e o analisa como o "_cp
         "comando analisar\n"
         "  unificar ARQ1 ARQ2 [...]   une de 2 a 99 arquivos da competência "_cp
         "em vigor em um\n"_cp
         "                             só e o analisa\n"_cp
         "  converter-acerto ARQUIVO   refaz um arquivo de acerto do layout "
         "antigo (registros X\n"
         "                             sem registro B) a partir do cadastro "
         "e o analisa\n"
         "  consultar ARQUIVO          mostra os registros de um arquivo "
         "decodificados, como\n"
         "                             a janela Consulta Arquivo; busca por "_cp
         "sequência,\n"_cp
         "                             identificador ou PIS/PASEP\n"
         "  corrigir ARQUIVO           corrige campos (--campo "
         "SEQ:CAMPO=VALOR) "
         "como a janela\n"
         "                             Consulta Arquivo e analisa o "_cp
         "arquivo corrigido\n"
         "  parametros [opções]        mostra ou altera a competência, o "_cp
         "salário mínimo\n"_cp
         "                             e os dados do declarante\n"
         "  copia-seguranca ARQUIVO    grava a Cópia de Segurança dos "_cp
         "dados no arquivo\n"
         "  restaurar ARQUIVO          restaura os dados de uma Cópia de "_cp
         "Segurança\n"_cp
         "  estabelecimentos           lista os estabelecimentos da "
         "competência em vigor\n"_cp
         "  estabelecimento AÇÃO       mostra, inclui, altera ou exclui um "_cp
         "estabelecimento\n"
         "  movimento AÇÃO [opções]    lista, inclui, altera, exclui, "_cp
         "importa ou exporta\n"
         "                             as admissões e desligamentos da "_cp
         "competência em\n"_cp
         "                             vigor\n"
         "  acerto AÇÃO [opções]       o mesmo para os acertos de "_cp
         "competências anteriores\n"_cp
         "  extrato ARQUIVO.zip        lê o extrato devolvido pelo registro e "_cp
         "o lista;\n"
         "                             com --pdf, grava suas páginas\n"_cp
         "  pendencias                 lista o que impede gerar o arquivo "
         "do mês\n"_cp
         "  verificar-base             verifica a base de dados e "
         "reconstrói seus índices\n"_cp
         // Movement reports.
         "  relatorio NOME --pdf ARQ   grava em PDF um relatório de "_cp
         "movimentação, de um\n"_cp
         "                             arquivo (--arquivo) ou do cadastro\n"
         "\n"
         "Opções gerais (antes ou depois do comando):\n"_cp
         "  --dados PASTA   pasta dos dados (senão QUV_DADOS; senão, no "_cp
         "programa\n"
         "                  instalado, $XDG_DATA_HOME/quv, ou "
         "~/.local/share/quv, e fora\n"
         "                  da instalação a pasta Tabelas ao lado do "_cp
         "programa); com o\n"
         "                  QUV aberto nela, o comando é recusado (saída 4); "_cp
         "outro\n"
         "                  comando na mesma pasta é esperado até 60 "_cp
         "segundos\n"
         "  --recuperar sim|nao   quando a pasta tem tabelas de uma "
         "versão anterior\n"_cp
         "                  do QUV: sim as importa, nao as apaga (sem a "
         "opção, o\n"_cp
         "                  comando para com saída 3)\n"_cp
         "  --confirmar-data   confirma a data de hoje quando ela é "_cp
         "anterior ao último\n"_cp
         "                  acesso à pasta de dados (sem a opção, o "_cp
         "comando para com\n"_cp
         "                  saída 3); corrija antes a data do computador se "_cp
         "ela estiver\n"
         "                  errada\n"
         "  --help          esta ajuda; \"quvcli COMANDO --help\" explica "
         "um comando\n"
         "\n"
         "Cada comando abre a pasta de dados como o programa: confere a "_cp
         "data de hoje\n"
         "com o último acesso (que passa a ser hoje) e converte os CBO "_cp
         "desativados\n"
         "da competência em vigor, com um aviso na saída de erros.\n"_cp
         "\n"
         "As opções podem vir em qualquer ordem. Uma opção que recebe um "_cp
         "valor é\n"_cp
         "informada uma só vez (repetida, o comando para com saída 3), "_cp
         "menos as que\n"
         "formam uma lista: --campo, --primeiro-dia e --reclassificar.\n"_cp
         "\n"
         "Situação de saída: 0 correto, 1 resposta negativa (ou "_cp
         "erros no arquivo),\n"
         "2 análise interrompida ou erro inesperado, 3 uso incorreto (ou "_cp
         "falta --recuperar\nou --confirmar-data), 4 pasta de dados "_cp
         "indisponível (o QUV aberto nela, base\ndanificada ou de versão "_cp
         "posterior, pasta somente leitura)."_cp;
}

namespace {

// Shared by unificar and converter-acerto, and placed before AjudaOpcoesAnalise so its lines sit
// in the same option list. It ends with "\n", so the next piece starts on a line of its own.
std::string AjudaPrimeiroDia() {
  return "  --primeiro-dia TIPO:IDENTIFICADOR=N\n"
         "                           empregados no primeiro dia de um "_cp
         "estabelecimento\n"
         "                           (TIPO 1 CNPJ, 2 CEI), no lugar do "_cp
         "número mostrado;\n"_cp
         "                           pode repetir-se, uma vez por "_cp
         "estabelecimento\n";
}

// For unificar. The note on "arquivos" at the end of the description is the only place the help
// mentions the per-file counts of the JSON output.
std::string AjudaUnificar() {
  // The opening literal is wrapped in std::string so that every following + joins strings; two
  // bare literals cannot be added. The order is description, --primeiro-dia, analysis options,
  // --json, then exit codes. The limits 2 and 99 also appear in AjudaGeral, and both texts must
  // agree.
  return std::string(
             "Uso: quvcli unificar ARQ1 ARQ2 [... até 99] [opções]\n"_cp
             "\n"
             "Une os arquivos DOVRA ou ACERTO da competência em vigor, na "_cp
             "ordem dada: cada\n"
             "estabelecimento fica com um só registro B (o do primeiro "_cp
             "arquivo, com o número\n"_cp
             "de empregados no primeiro dia dele, se as movimentações o "_cp
             "permitirem) e os\n"_cp
             "registros repetidos entram uma vez. O registro A vem do "_cp
             "declarante. Os\n"
             "estabelecimentos só com acertos tomam o registro B do "_cp
             "cadastro. O arquivo\n"
             "unificado é analisado como no comando analisar, com "_cp
             "\"Origem: unificacao\". O JSON lista em \"arquivos\" as linhas, "_cp
             "os\n"
             "estabelecimentos e os movimentos de cada arquivo lido.\n"
             "\n") +
         AjudaPrimeiroDia() + AjudaOpcoesAnalise() +
         "  --json                   mostra o resultado como um objeto JSON\n"
         "\n"
         "Saída: 0 arquivo correto (e gravado, se pedido), 1 arquivo com "_cp
         "erros ou\n"
         "estabelecimentos a cadastrar (listados), 2 arquivo recusado ou "_cp
         "análise\n"_cp
         "interrompida, 3 uso incorreto (menos de 2 ou mais de 99 "_cp
         "arquivos) ou arquivo\n"
         "ilegível, 4 pasta de dados indisponível."_cp;
}

// For converter-acerto, whose input is an acerto file in the older layout: X records right after
// A, with no B.
std::string AjudaConverterAcerto() {
  // Built like AjudaUnificar, with the same shared pieces in the same order; only the description
  // and the meaning of exit code 2 differ.
  return std::string(
             "Uso: quvcli converter-acerto ARQUIVO [opções]\n"_cp
             "\n"
             "Refaz um arquivo de acerto gravado por versões antigas, com os "_cp
             "registros X\n"
             "logo após o registro A: o registro A vem do declarante, e cada "
             "estabelecimento\n"
             "ganha o seu registro B a partir do Cadastro de Estabelecimentos, "
             "com o número\n"_cp
             "de empregados no primeiro dia da competência em vigor como está "_cp
             "cadastrado.\n"_cp
             "Os registros ficam no layout do próprio arquivo. O arquivo refeito "_cp
             "é analisado\n"_cp
             "como no comando analisar, com \"Origem: conversao\".\n"_cp
             "\n") +
         AjudaPrimeiroDia() + AjudaOpcoesAnalise() +
         "  --json                   mostra o resultado como um objeto JSON\n"
         "\n"
         "Saída: 0 arquivo correto (e gravado, se pedido), 1 arquivo com "_cp
         "erros ou\n"
         "estabelecimentos a cadastrar (listados), 2 conversão recusada ou "_cp
         "análise\n"_cp
         "interrompida, 3 uso incorreto ou arquivo ilegível, 4 pasta de "_cp
         "dados\nindisponível."_cp;
}

// For gerar. dovra or acerto is a word of the usage line, not an option.
std::string AjudaGerar() {
  // Unlike unificar and converter-acerto, it has no --primeiro-dia lines. The PDF options are only
  // named and point to analisar's text. anexar-acertos is in OpcaoTemValor's set, since the text
  // gives it a sim|nao value.
  return std::string(
             "Uso: quvcli gerar dovra|acerto [--anexar-acertos sim|nao] "_cp
             "[opções]\n"
             "\n"
             "Gera, com a competência em vigor e o salário mínimo "_cp
             "cadastrados, o arquivo\n"_cp
             "DOVRA do mês (estabelecimentos com movimentação, primeira "_cp
             "declaração ou\n"_cp
             "alteração) ou o arquivo ACERTO (os acertos declarados na "_cp
             "competência) e o\n"_cp
             "analisa como o comando analisar; com --gravar PASTA, "_cp
             "o arquivo correto é\n"_cp
             "gravado. A saída mostra \"Origem: gerador\" no lugar do "_cp
             "arquivo.\n"
             "\n"
             "  --anexar-acertos sim|nao  no arquivo DOVRA, anexa ou não "_cp
             "os acertos da\n"_cp
             "                           competência; obrigatória quando "_cp
             "existem acertos\n"_cp) +
         AjudaOpcoesAnalise() +
         "  --json                   mostra o resultado como um objeto JSON\n"
         "  --recibo, --relatorio-erros, --relatorio-ocorrencias "
         "ARQUIVO.pdf   como em analisar\n"
         "\n"
         "Saída: 0 arquivo correto (e gravado, se pedido), 1 arquivo com "_cp
         "erros,\n"
         "2 geração recusada (competência, acertos sem "_cp
         "--anexar-acertos, nada a\n"_cp
         "declarar, CBO a atualizar, ...) ou análise interrompida, 3 uso "_cp
         "incorreto,\n"
         "4 pasta de dados indisponível."_cp;
}

// The quvcli names of a panel's fields, wrapped under their record's name.
std::string CamposDe(PainelConsulta painel, const std::string& titulo) {
  // The line opens as "  A:", so coluna starts at 4. Each name costs its length plus one blank. A
  // name that would pass column 78 starts a new line of five blanks, so continuation names begin
  // after a sixth blank.
  std::string texto = "  " + titulo + ":";
  std::size_t coluna = texto.size();
  for (CampoConsulta campo : CamposDoPainel(painel)) {
    // Each name comes from the field's consulta definition, and it is the name corrigir's text
    // asks for after SEQ: in --campo.
    const std::string nome = Definicao(campo).opcao;
    // For example, at coluna 70 a 10-letter name gives 70 + 10 + 1 = 81 > 78, so it wraps. Right
    // after a wrap the name is appended anyway, so a name longer than 72 letters would still run
    // past 78.
    if (coluna + nome.size() + 1 > 78) {
      texto += "\n     ";
      coluna = 5;
    }
    texto += " " + nome;
    // coluna grows by the blank and the name just added, so it tracks the current line's length
    // without rescanning texto.
    coluna += nome.size() + 1;
  }
  // The closing "\n" lets the caller join the next panel or text directly.
  return texto + "\n";
}

// Part of this text is computed: the field lists are read from CamposDoPainel on each call, so a
// field added to a panel appears here without editing the literal.
std::string AjudaCorrigir() {
  // The movement panel serves both C and X records, so the note after the three lists marks the
  // two fields found only in X. The --competencia and --salario lines come before the shared
  // analysis options, as in analisar.
  return "Uso: quvcli corrigir ARQUIVO --campo SEQ:CAMPO=VALOR [...] "_cp
         "[opções]\n"_cp
         "\n"
         "Corrige campos do arquivo como a janela Consulta Arquivo: "
         "SEQ é o número de\n"_cp
         "sequência do registro, CAMPO o nome do campo (abaixo) e VALOR "_cp
         "o que se\n"
         "digitaria nele. --campo pode repetir. Cada valor passa pela "_cp
         "crítica do seu\n"_cp
         "campo, com os demais valores do registro já corrigidos; "_cp
         "o primeiro recusado\n"
         "mostra o número e a mensagem da regra e encerra com "_cp
         "saída 1, sem analisar\n"_cp
         "nada. Corrigidas em memória, as linhas são analisadas em 240 "_cp
         "posições como no\n"_cp
         "comando analisar; com --gravar PASTA, o arquivo correto é "_cp
         "gravado na pasta\n"
         "(o arquivo lido não é alterado).\n"_cp
         "\n"
         "Campos de cada registro:\n" +
         CamposDe(PainelConsulta::A, "A") + CamposDe(PainelConsulta::B, "B") +
         CamposDe(PainelConsulta::Movimento, "C e X") +
         "  (competencia-acerto e atualizacao só no registro X)\n"_cp
         "Os campos de escolha aceitam o texto ou o número da escolha "_cp
         "(sexo 1 ou 2,\n"
         "porte 1 a 4, aprendiz 0 a 2...); datas como DD/MM/AAAA, "_cp
         "salário como 1.500,00.\n"_cp
         "\n"
         "  --competencia MMAAAA     competência em vigor nesta análise "_cp
         "(senão a cadastrada)\n"_cp
         "  --salario VALOR          salário mínimo em reais (senão o "_cp
         "cadastrado)\n"_cp +
         AjudaOpcoesAnalise() +
         "  --json                   mostra o resultado como um objeto JSON\n"
         "  --recibo, --relatorio-erros, --relatorio-ocorrencias "
         "ARQUIVO.pdf   como em analisar\n"
         "\n"
         "Saída: 0 arquivo correto (e gravado, se pedido), 1 valor "_cp
         "recusado ou arquivo\n"
         "com erros, 2 análise interrompida, 3 uso incorreto (campo "_cp
         "ou sequência\n"_cp
         "desconhecidos, valor que o campo não aceita) ou arquivo "_cp
         "ilegível, 4 pasta de\n"_cp
         "dados indisponível."_cp;
}

// analisar's text holds the full descriptions of the PDF options that gerar and corrigir point to
// with "como em analisar".
std::string AjudaAnalisar() {
  // Wrapped in std::string for the same reason as AjudaUnificar. The closing paragraph states that
  // an empty or failed PDF goes to the error output and leaves the exit code to the analysis.
  return std::string(
             "Uso: quvcli analisar ARQUIVO [opções]\n"_cp
             "\n"
             "Analisa o arquivo como o Analisador do programa: confere a "
             "estrutura, "
             "cada\n"
             "registro e cada campo, lista os erros, os avisos a confirmar e "
             "as "
             "ocorrências\n"_cp
             "do Caso 6 e, quando o arquivo está correto, pode gravá-lo com o "_cp
             "registro Z\n"
             "e o código de controle. As opções respondem às "_cp
             "perguntas da análise:\n"_cp
             "\n") +
         "  --competencia MMAAAA     competência em vigor nesta análise "_cp
         "(senão a cadastrada)\n"_cp
         "  --salario VALOR          salário mínimo em reais, como "_cp
         "1.518,00 ou 1518\n"
         "                           (senão o cadastrado)\n"_cp +
         AjudaOpcoesAnalise() +
         "  --json                   mostra o resultado como um objeto JSON\n"
         "  --recibo ARQUIVO.pdf     grava em PDF o Recibo de Geração "_cp
         "do arquivo gravado\n"
         "  --relatorio-erros ARQUIVO.pdf   grava em PDF a relação "_cp
         "dos erros encontrados\n"
         "  --relatorio-ocorrencias ARQUIVO.pdf   grava em PDF as "
         "ocorrências do Caso 6\n"_cp
         "\n"
         "Os PDF são gravados ao fim da análise. Sem conteúdo (arquivo não gravado, sem\n"_cp
         "erros, sem ocorrências), o PDF não é gravado e um "_cp
         "aviso vai para a saída de\n"_cp
         "erros; uma falha ao gravar um PDF também vai para a saída de erros e não\n"_cp
         "muda a situação de saída, que é a da "_cp
         "análise.\n"_cp
         "\n"
         "Saída: 0 arquivo correto (e gravado, se pedido), 1 arquivo com "_cp
         "erros,\n"
         "2 análise interrompida, 3 uso incorreto ou arquivo ilegível, "_cp
         "4 pasta de\n"
         "dados indisponível."_cp;
}

std::string AjudaParametros() {
  // The date forms differ between commands: here --competencia is MM/AAAA, while analisar and
  // corrigir take MMAAAA. Keep each text with its own command.
  return "Uso: quvcli parametros [opções]\n"_cp
         "\n"
         "Sem opções, mostra os parâmetros gravados e o declarante. "_cp
         "Com elas,\n"
         "altera-os como a janela \"Atualizar Parâmetros\": os campos "_cp
         "não informados\n"_cp
         "ficam como estão, cada campo passa pela mesma crítica e o "_cp
         "primeiro recusado\n"
         "mostra a mensagem e encerra com saída 1.\n"_cp
         "\n"
         "  --competencia MM/AAAA   competência em vigor\n"_cp
         "  --salario VALOR         salário mínimo em reais, como 1.518,00 "_cp
         "ou 1518\n"
         "  --tipo 1|2              tipo do identificador: 1 CNPJ, 2 CEI\n"
         "  --identificador N       CNPJ (14 dígitos) ou CEI (12)\n"_cp
         "  --razao-social T        --endereco T\n"
         "  --cep N                 --uf UF\n"
         "  --ddd N                 --telefone N         --ramal N "
         "(opcional)\n"
         "  --cpf N                 CPF do contato (opcional)\n"
         "  --contato T             --email T\n"
         "  --sim                   responde Sim à pergunta sobre a "_cp
         "competência sem\n"_cp
         "                          arquivo gerado (sem ela, Não)\n"_cp
         "\n"
         "Saída: 0 gravado (ou mostrado), 1 campo recusado ou resposta "_cp
         "Não,\n"_cp
         "3 uso incorreto, 4 pasta de dados indisponível."_cp;
}

std::string AjudaCopiaSeguranca() {
  // Here --sim only allows replacing an existing file, and the text says that the old file goes
  // only once the new copy is complete.
  return "Uso: quvcli copia-seguranca ARQUIVO [--sim]\n"
         "\n"
         "Grava no ARQUIVO (um zip, como backup.quv) a Cópia de "_cp
         "Segurança do declarante,\n"_cp
         "dos estabelecimentos, estoques, movimentações, acertos e "_cp
         "da numeração.\n"_cp
         "Um arquivo já existente só é substituído com --sim, e "_cp
         "apenas quando a nova\n"
         "cópia fica completa.\n"_cp
         "\n"
         "Saída: 0 cópia gravada, 1 caminho inválido, arquivo "_cp
         "mantido ou erro,\n"
         "3 uso incorreto, 4 pasta de dados indisponível."_cp;
}

std::string AjudaRestaurar() {
  // States the all-or-nothing restore and the version rule: an older copy is updated, and a newer
  // one is refused.
  return "Uso: quvcli restaurar ARQUIVO\n"
         "\n"
         "Substitui os dados pelos da Cópia de Segurança do ARQUIVO, "_cp
         "numa só transação:\n"_cp
         "uma restauração que falha deixa os dados como estavam. Uma "_cp
         "cópia de versão\n"_cp
         "anterior é atualizada; uma de versão posterior é recusada.\n"_cp
         "\n"
         "Saída: 0 cópia restaurada, 1 caminho inválido ou erro, "_cp
         "3 uso incorreto,\n"
         "4 pasta de dados indisponível."_cp;
}

// For the plural command, which only lists; the singular estabelecimento below edits one
// establishment.
std::string AjudaEstabelecimentos() {
  // The codes 1 to 3 quoted here are the alteration codes the DOVRA file declares for each
  // establishment.
  return "Uso: quvcli estabelecimentos [--json]\n"
         "\n"
         "Lista os estabelecimentos da competência em vigor, por "_cp
         "razão social, com\n"_cp
         "os empregados no primeiro dia, as admissões, os desligamentos, "_cp
         "os empregados\n"
         "no último dia e o código de alteração que o arquivo DOVRA "_cp
         "declara (1 sem\n"
         "alteração, 2 dados alterados, 3 encerra as atividades).\n"_cp
         "\n"
         "  --json   mostra a lista como um objeto JSON\n"
         "\n"
         "Saída: 0 lista mostrada, 1 sem competência em vigor, 3 uso "_cp
         "incorreto,\n4 pasta de dados indisponível."_cp;
}

std::string AjudaEstabelecimento() {
  // The options follow the window's field order, which is also the order in which the text says
  // fields are checked. The first refusal stops the command before anything is written.
  return "Uso: quvcli estabelecimento mostrar|incluir|alterar|excluir "_cp
         "--tipo 1|2\n"
         "            --identificador N [opções] [--sim] [--json]\n"_cp
         "\n"
         "Trabalha como a janela \"Cadastro de Estabelecimento\" na "
         "competência em vigor:\n"_cp
         "cada campo passa pela mesma crítica ao ser deixado, na ordem da "_cp
         "janela, e o\n"
         "primeiro recusado mostra o número e a mensagem da regra e "_cp
         "encerra com saída 1,\n"_cp
         "sem gravar nada. Na alteração, os campos não informados "_cp
         "ficam como estão.\n"_cp
         "\n"
         "  --tipo 1|2              tipo do identificador: 1 CNPJ, 2 CEI\n"
         "  --identificador N       CNPJ (14 dígitos) ou CEI (12)\n"_cp
         "  --razao-social T        --endereco T          --bairro T\n"
         "  --cep N                 --uf UF\n"
         "  --ddd N                 --telefone N          (opcionais, "
         "juntos)\n"
         "  --email T               (opcional)\n"
         "  --cnae N                código CNAE 2.0 de 7 dígitos\n"_cp
         "  --porte 1-4             1 microempresa, 2 empresa de pequeno "
         "porte (sem a\n"
         "                          opção, na inclusão), 3 empresa/órgão "_cp
         "não\n"_cp
         "                          classificados, 4 microempreendedor "
         "individual\n"
         "  --primeiro-dia N        empregados no primeiro dia do mês "_cp
         "(sem a opção, 0)\n"
         "  --encerra sim|nao       o estabelecimento encerra as atividades "
         "nesta\n"
         "                          competência\n"_cp
         "  --primeira-declaracao sim|nao   primeira vez que informa ao "
         "DOVRA\n"
         "  --sim                   responde Sim às perguntas (reativar "_cp
         "um estabelecimento\n"
         "                          encerrado, mudar o primeiro dia, "
         "atividade que não\n"_cp
         "                          corresponde à anterior, confirmar a "_cp
         "exclusão); sem\n"_cp
         "                          ela, Não\n"_cp
         "  --json                  mostra o estabelecimento como um objeto "
         "JSON\n"
         "\n"
         "A exclusão é recusada enquanto o estabelecimento tem "_cp
         "movimentações no mês\n"_cp
         "ou acertos.\n"
         "\n"
         "Saída: 0 gravado, excluído ou mostrado, 1 campo recusado, "_cp
         "resposta Não ou\n"_cp
         "estabelecimento não encontrado, 3 uso incorreto, 4 pasta de "_cp
         "dados\nindisponível."_cp;
}

// The import and export of the register's rows as a spreadsheet.
std::string AjudaPlanilha(const char* comando) {
  // comando appears twice, so "movimento" gives "Uso: quvcli movimento importar ARQ.csv ..." and "
  // quvcli movimento exportar ARQ.csv ...". The text ends with "\n", which AjudaCadastro needs
  // before it appends its exit codes.
  return std::string("Uso: quvcli ") + comando +
         " importar ARQ.csv [--estabelecimento TIPO:NUMERO]\n"
         "       [--somente-corretas] [--simular] "
         "[--relatorio ARQ.pdf|ARQ.csv] [--sim] [--json]\n"
         "     quvcli " +
         comando +
         " exportar ARQ.csv [--estabelecimento TIPO:NUMERO]\n"
         "\n"
         "importar lê uma planilha CSV (\";\" ou \",\"; UTF-8 ou "_cp
         "Windows-1252) cujo\n"
         "cabeçalho nomeia as colunas (nomes aceitos na ajuda do "_cp
         "programa e no README)\n"
         "e passa cada linha pelo cadastro, campo a campo. Sem "_cp
         "--somente-corretas, uma\n"
         "linha recusada e nada é gravado; com ela, as linhas corretas "_cp
         "são gravadas.\n"
         "Linha já cadastrada não entra de novo. --estabelecimento vale "_cp
         "para as linhas\n"
         "sem coluna de estabelecimento; --simular confere sem gravar; "
         "--relatorio grava\n"
         "as recusas (linha, coluna, valor, regra, mensagem); --sim "
         "responde Sim a\n"
         "todas as perguntas (salário, idade, nova movimentação do mesmo "_cp
         "PIS/PASEP).\n"
         "Até 100000 linhas por arquivo. exportar grava as linhas da "_cp
         "competência em\n"_cp
         "vigor nas mesmas colunas.\n";
}

// Usage of movimento and acerto, the register commands whose rows belong to one establishment
// chosen with --estabelecimento TIPO:NUMERO.
std::string AjudaCadastro(const char* comando, const char* oQue,
                          const char* extra) {
  // oQue opens a sentence that " do estabelecimento" finishes, so it has no period. For movimento
  // it reads "Trata as admissões e os desligamentos da competência em vigor do estabelecimento".
  // extra is spliced between the --aprendiz line and the --sim line, so it must be empty or whole
  // lines each ending in "\n". The two "\n" after the --json line leave two blank lines before the
  // spreadsheet section.
  return std::string("Uso: quvcli ") + comando +
         " listar|incluir|alterar|excluir --estabelecimento TIPO:NUMERO\n"
         "       [--numreg N] [opções dos campos] [--sim] [--json]\n"_cp
         "\n" +
         oQue +
         " do estabelecimento\n"
         "(TIPO 1 CNPJ, 2 CEI) como a janela do cadastro: cada campo passa "
         "pela mesma\n"
         "crítica e o primeiro recusado mostra o número e a mensagem da "_cp
         "regra e\n"
         "encerra com saída 1, sem gravar nada. listar mostra as linhas "_cp
         "com seus\n"
         "números (NUMREG) e os totais; alterar e excluir pedem --numreg; "_cp
         "alterar\n"
         "muda só os campos informados.\n"_cp
         "\n"
         "  --pis N  --cpf N (opcional)  --nome T  --cep N (opcional)\n"
         "  --tipo-movimento NN          --dia-desligamento DD "
         "(desligamentos)\n"
         "  --sexo 1|2                   --nascimento DD/MM/AAAA\n"
         "  --cbo N  --instrucao NN      --salario 1.500,00  --horas N\n"_cp
         "  --admissao DD/MM/AAAA        --ctps N  --serie-ctps N  --uf-ctps "
         "UF\n"
         "  --raca-cor N                 --deficiencia sim|nao  "
         "--tipo-deficiencia N\n"_cp
         "  --aprendiz sim|nao\n" +
         extra +
         "  --sim     responde Sim às perguntas (salário, idade, "_cp
         "exclusão); sem ela, Não\n"_cp
         "  --json    mostra o estabelecimento, os totais e as linhas em "
         "JSON\n"
         "\n"
         "\n" +
         AjudaPlanilha(comando) +
         "\n"
         "Saída: 0 gravado, importado ou mostrado, 1 recusado (uma linha "_cp
         "recusada\nna importação) ou resposta Não, 3 uso incorreto, "_cp
         "4 pasta de dados\nindisponível."_cp;
}

}  // namespace

// Called with the command word that comes before --help. Names are compared exactly, so
// "Analisar", "--analisar" or an empty name fall through to AjudaGeral at the end.
std::string AjudaComando(const std::string& comando) {
  if (comando == "verificar-dv")
    return "Uso: quvcli verificar-dv cnpj|cei|cpf|pis|cep NUMERO\n"
           "\n"
           "Confere o número como a ferramenta \"Verificar DV\" do "_cp
           "programa: retira\n"
           "pontos, barras e hífens, completa com zeros à esquerda e "_cp
           "aplica a regra do\n"
           "campo. Uma resposta negativa traz o número e a mensagem "_cp
           "da regra.\n"
           "\n"
           "Saída: 0 quando o dígito está correto (ou o CEP "_cp
           "existe), 1 quando não,\n"_cp
           "4 pasta de dados indisponível."_cp;
  // Four usage forms share one text. The JSON line names only the two top-level keys, tabela and
  // codigos.
  if (comando == "codigo")
    return "Uso: quvcli codigo cbo|cnae|uf CODIGO [--json]\n"
           "     quvcli codigo cbo|cnae|uf [INICIO] --descricao TEXTO "_cp
           "[--json]\n"
           "     quvcli codigo cbo|cnae|uf [INICIO] [--descricao TEXTO] "_cp
           "--lista ARQUIVO.pdf\n"
           "     quvcli codigo cbo --nao-permitidos [--json]\n"
           "\n"
           "Mostra a descrição do código na tabela da CBO 2002, "_cp
           "da CNAE 2.0 ou das\n"
           "unidades da federação. Com --descricao, busca como a "_cp
           "janela de consulta: os\n"_cp
           "códigos cuja descrição contém o TEXTO (sem levar em "_cp
           "conta acentos nem\n"
           "maiúsculas), e que começam por INICIO quando ele é "_cp
           "dado, um por linha com\n"_cp
           "a descrição. Com --lista, grava em PDF essa relação como "_cp
           "a impressão da\n"_cp
           "janela: todos os códigos, ou só os que a busca acha (os "_cp
           "códigos CNAE\n"_cp
           "desativados nunca são listados). --nao-permitidos lista "_cp
           "os códigos da CBO\n"_cp
           "que uma movimentação não pode usar no DOVRA.\n"_cp
           "\n"
           "  --json   mostra os códigos como um objeto JSON "_cp
           "({\"tabela\", \"codigos\"})\n"_cp
           "\n"
           "Saída: 0 quando o código existe (ou a busca achou "_cp
           "códigos, ou a lista foi\n"_cp
           "gravada), 1 quando não (\"não encontrado.\", ou o PDF "_cp
           "não pôde ser gravado),\n"_cp
           "3 uso incorreto, 4 pasta de dados indisponível."_cp;
  // --registro, --identificador and --pis are alternatives, marked by the | in the usage line.
  // --tipo 2 changes --identificador from a CNPJ to a CEI.
  if (comando == "consultar")
    return "Uso: quvcli consultar ARQUIVO [--registro SEQ | --identificador N "
           "[--tipo 1|2] |\n"
           "       --pis N] [--json]\n"
           "\n"
           "Mostra os registros de um arquivo DOVRA ou ACERTO como a "
           "janela Consulta\n"
           "Arquivo os mostra: cada campo com sua legenda, a descrição "_cp
           "dos códigos\n"_cp
           "(\"ERRO\" quando o código não está na tabela) e a razão "_cp
           "social do\n"
           "estabelecimento de cada movimento (\"NÃO INFORMADO\" "_cp
           "sem registro B antes\n"
           "dele). Um arquivo de 150 posições é mostrado em 240; o "_cp
           "registro Z final\n"_cp
           "não é mostrado. O arquivo não é alterado.\n"_cp
           "\n"
           "As buscas são as da janela Localiza Registro, do "_cp
           "início do arquivo:\n"_cp
           "  --registro SEQ   só o registro deste número de sequência"_cp
           "\n"
           "  --identificador N   os registros A, B, C e X do CNPJ (ou, "
           "com --tipo 2,\n"
           "                   do CEI), pontuação permitida\n"_cp
           "  --pis N          os registros C e X deste PIS/PASEP (onze "
           "zeros acham os\n"
           "                   movimentos sem PIS/PASEP)\n"
           "  --json           a saída em JSON\n"_cp
           "\n"
           "Saída: 0 registros mostrados, 1 identificador ou PIS/PASEP "_cp
           "não encontrado,\n"_cp
           "3 uso incorreto (número de sequência, identificador ou "_cp
           "PIS/PASEP inválido)\n"_cp
           "ou arquivo ilegível ou vazio, 4 pasta de dados indisponível."_cp;
  // From here on, each command's text comes from its own function; AjudaExtrato and
  // AjudaOpcoesAnalise are declared in the included headers.
  if (comando == "verificar-base") return AjudaVerificarBase();
  if (comando == "pendencias") return AjudaPendencias();
  if (comando == "extrato") return AjudaExtrato();
  if (comando == "relatorio") return AjudaRelatorio();
  if (comando == "analisar") return AjudaAnalisar();
  if (comando == "corrigir") return AjudaCorrigir();
  if (comando == "gerar") return AjudaGerar();
  if (comando == "converter-acerto") return AjudaConverterAcerto();
  if (comando == "unificar") return AjudaUnificar();
  if (comando == "parametros") return AjudaParametros();
  if (comando == "copia-seguranca") return AjudaCopiaSeguranca();
  if (comando == "restaurar") return AjudaRestaurar();
  if (comando == "estabelecimentos") return AjudaEstabelecimentos();
  if (comando == "estabelecimento") return AjudaEstabelecimento();
  // movimento and acerto share AjudaCadastro, and with it the same spreadsheet section; movimento
  // adds no option lines.
  if (comando == "movimento")
    return AjudaCadastro("movimento",
                         "Trata as admissões e os desligamentos da "_cp
                         "competência em vigor",
                         "");
  // The acerto sentence carries its own "\n", since it is longer than the movimento one before "
  // do estabelecimento" is appended. extra adds the two options that only acertos have.
  if (comando == "acerto")
    return AjudaCadastro(
        "acerto",
        "Trata os acertos de competências anteriores declarados na\n"_cp
        "competência em vigor",
        "  --competencia-acerto MM/AAAA  competência corrigida (desde "_cp
        "01/1993)\n"_cp
        "  --atualizacao inclusao|exclusao\n"_cp);
  return AjudaGeral();
}

// Answers whether an option is followed by a value. The general text says such options may be
// given only once, except campo, primeiro-dia and reclassificar.
bool OpcaoTemValor(const std::string& opcao) {
  // Names are stored without the leading "--", so the lookup matches only names already stripped
  // of it. The function-local static is built once, on the first call, and C++ makes that first
  // build thread-safe.
  static const std::set<std::string> comValor = {
      "dados", "recuperar", "competencia", "salario", "tipo", "identificador",
      "razao-social", "endereco", "cep", "uf", "ddd", "telefone", "ramal",
      "cpf", "email", "recibo", "relatorio-erros", "relatorio-ocorrencias",
      "lista", "descricao", "pis", "bairro", "cnae", "porte", "primeiro-dia",
      "encerra", "primeira-declaracao", "anexar-acertos", "registro", "campo",
      // quvcli relatorio
      "pdf", "arquivo", "ordem", "estabelecimentos"};
  // The analysis, register and extrato groups are asked first, each through its own predicate; a
  // name in any of them or in this set takes a value, and a name in none answers false.
  if (OpcaoDeAnaliseTemValor(opcao)) return true;
  if (OpcaoDeCadastroTemValor(opcao)) return true;
  if (OpcaoDoExtratoTemValor(opcao)) return true;
  // count on a set is 0 or 1. "campo" and "primeiro-dia" are listed although they may repeat,
  // because repetition concerns how many times an option appears, not whether a value follows it.
  return comValor.count(opcao) > 0;
}

}  // namespace quv::cli
