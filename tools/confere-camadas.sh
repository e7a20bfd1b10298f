#!/bin/sh
# Lists every include that points from a lower layer of the program up to a
# higher one, and every two files that include each other; fails when there
# is any. Layers, lowest first:
#   base < rules < data < params < backup < reclass < registers
#   < declaration < reports < extrato < reports/gui (the renderer)
#   < gui (shared window helpers) < the windows of a subsystem (*/gui)
#   < app, cli
# A subsystem's windows may use the core, the renderer and gui/, never the
# windows of another subsystem; app and cli never use each other.
set -eu
cd "$(dirname "$0")/.."
inclusoes=$(git ls-files 'src/*.cpp' 'src/*.h' | while read -r arquivo; do
  sed -n 's/^#include "\([^"]*\)".*/\1/p' "$arquivo" | while read -r alvo; do
    echo "${arquivo#src/} $alvo"
  done
done)
echo "$inclusoes" | awk '
function camada(pasta, gui) {
  if (gui == "gui" && pasta == "reports") return 10
  if (gui == "gui" && pasta == "gui") return 11
  if (gui == "gui") return 12
  n = split("base rules data params backup reclass registers declaration reports extrato", ordem, " ")
  for (i = 1; i <= n; i++) if (ordem[i] == pasta) return i - 1
  if (pasta == "gui") return 11
  if (pasta == "app" || pasta == "cli") return 13
  return -1
}
# The folder of a path and whether it lies in a gui/ folder.
function pasta(caminho, partes) { split(caminho, partes, "/"); return partes[1] }
function emGui(caminho, n, partes) {
  n = split(caminho, partes, "/")
  return n > 2 && partes[n - 1] == "gui" ? "gui" : ""
}
$2 ~ /\// {
  par[$1 " " $2] = 1
  origem = pasta($1); origemGui = emGui($1)
  alvo = pasta($2); alvoGui = emGui($2)
  if (origem == alvo && (origemGui == alvoGui || origemGui == "gui")) next
  de = camada(origem, origemGui); para = camada(alvo, alvoGui)
  ruim = para > de || de < 0 || para < 0
  if (de == 12 && para == 12) ruim = 1
  if (de == 13 && para == 13) ruim = 1
  if (ruim) { print "src/" $1 " -> " $2; falhas++ }
}
END {
  for (k in par) {
    split(k, a, " ")
    if ((a[2] " " a[1]) in par && a[1] < a[2]) {
      print "src/" a[1] " <-> " a[2]; falhas++
    }
  }
  exit falhas > 0
}'
