# Writes the manual page of a program from its own --help: the usage text
# kept as the program prints it, then where the installed program keeps its
# files. Run with -DPROGRAMA=caminho -DNOME=quvcli -DRESUMO=texto
# -DVERSAO=x.y -DOUTRO=quv -DSAIDA=arquivo.1
execute_process(COMMAND ${PROGRAMA} --help OUTPUT_VARIABLE ajuda
                RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} --help terminou com ${resultado}")
endif()

# The text as roff reads it literally: backslashes as "\e", hyphens as minus
# signs, and a line that begins with "." or "'" kept from being a request.
string(REPLACE "\\" "\\e" ajuda "${ajuda}")
string(REPLACE "-" "\\-" ajuda "${ajuda}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" ajuda "${ajuda}")
string(TOUPPER "${NOME}" titulo)

file(WRITE ${SAIDA} ".TH ${titulo} 1 \"\" \"QUV ${VERSAO}\" \"Manual do QUV\"
.nh
.ad l
.SH NOME
${NOME} \\- ${RESUMO}
.SH DESCRIÇÃO
.nf
${ajuda}.fi
.SH ARQUIVOS
O programa instalado guarda seus dados e lê sua configuração nas pastas do
usuário, a menos que \\fB\\-\\-dados\\fR, \\fBQUV_DADOS\\fR ou \\fBQUV_CONFIG\\fR
indiquem outras.
.TP
.I $XDG_DATA_HOME/quv
pasta de dados (\\fI~/.local/share/quv\\fR quando \\fBXDG_DATA_HOME\\fR não é
dada), com a base de dados \\fIquv.sqlite3\\fR
.TP
.I $XDG_CONFIG_HOME/quv/quv.ini
arquivo de configuração (\\fI~/.config/quv/quv.ini\\fR quando
\\fBXDG_CONFIG_HOME\\fR não é dada); o modelo comentado é
\\fI/usr/share/quv/quv.ini.exemplo\\fR
.TP
.I /usr/share/quv
tabelas de referência e páginas de ajuda
.SH VEJA TAMBÉM
.BR ${OUTRO} (1)
")
