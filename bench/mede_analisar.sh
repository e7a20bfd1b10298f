#!/bin/sh
# mede_analisar.sh [BUILD] [VEZES]: "quvcli analisar" as a whole process
# against its floor, a bare read and memchr split of the same file
# (quvseparalinhas), in processor time (perf stat's task-clock), also
# above the run of a file of three records (what every run costs before
# the file counts: the data folder opened, the tables loaded); and the
# peak memory of analysing the file of 99,000 records above that of a tiny
# file, against the file's size. Each figure is printed once a run.
set -eu
build=${1:-build}
vezes=${2:-3}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
export QUV_HOJE=15/04/2011

"$build"/bench/quvgeradovra 9801 "$pasta/DVRA10K.M03" --sem-erros
"$build"/bench/quvgeradovra 97056 "$pasta/DVRA99K.M03" --sem-erros
head -n 3 "$pasta/DVRA10K.M03" >"$pasta/MINIMO.M03"

analisa() {
  "$build"/quvcli analisar "$1" --dados "$pasta/dados" --competencia 032011 \
    --salario 545,00 --aceitar-avisos >/dev/null 2>&1 || true
}

# task-clock of a command in milliseconds, the mean of five runs.
processador() {
  perf stat -x, -e task-clock -r 5 "$@" 2>&1 >/dev/null |
    awk -F, '/task-clock/ { print $1 }'
}

# The maximum resident set of the analysis, in kB.
pico() {
  /usr/bin/time -f %M "$build"/quvcli analisar "$1" --dados "$pasta/dados" \
    --competencia 032011 --salario 545,00 --aceitar-avisos 2>&1 >/dev/null |
    tail -n 1
}

analisa "$pasta/MINIMO.M03"  # creates the data folder
for vez in $(seq "$vezes"); do
  piso=$(processador "$build"/bench/quvseparalinhas "$pasta/DVRA10K.M03")
  cli=$(processador "$build"/quvcli analisar "$pasta/DVRA10K.M03" \
    --dados "$pasta/dados" --competencia 032011 --salario 545,00 \
    --aceitar-avisos)
  partida=$(processador "$build"/quvcli analisar "$pasta/MINIMO.M03" \
    --dados "$pasta/dados" --competencia 032011 --salario 545,00 \
    --aceitar-avisos)
  base=$(pico "$pasta/MINIMO.M03")
  grande=$(pico "$pasta/DVRA99K.M03")
  arquivo=$(($(wc -c <"$pasta/DVRA99K.M03") / 1024))
  awk -v v="$vez" -v p="$piso" -v c="$cli" -v i="$partida" -v b="$base" \
    -v g="$grande" -v a="$arquivo" 'BEGIN {
      printf "%d: analisar 10k %.1f ms, piso %.1f ms, razao %.1f ", v, c, p, c / p
      printf "(arquivo minimo %.1f ms; 10k acima dele %.1f ms, razao %.1f); ",
        i, c - i, (c - i) / p
      printf "pico 99k %d kB - base %d kB = %d kB, arquivo %d kB, razao %.2f\n",
        g, b, g - b, a, (g - b) / a }'
done
