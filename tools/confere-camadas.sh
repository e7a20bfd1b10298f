#!/bin/sh
# Lists every include that points from a lower layer of the program up to a
# higher one, and fails when there is any. Layers, lowest first:
#   base < rules < data < registers < params < reclass < declaration
#   < reports < backup < reports/gui (the renderer) < gui (shared window
#   helpers) < the windows of a subsystem (*/gui) < app, cli
# A subsystem's windows may use the core, the renderer and gui/, never the
# windows of another subsystem; app and cli never use each other.
set -eu
cd "$(dirname "$0")/.."
git ls-files 'src/*.cpp' 'src/*.h' | while read -r arquivo; do
  grep -o '^#include "[a-z]*/[a-z]*/\{0,1\}' "$arquivo" |
    sed 's/^#include "//; s#/$##' | while read -r alvo; do
      echo "$arquivo $alvo"
    done
done | awk '
function camada(pasta, gui) {
  if (gui == "gui" && pasta == "reports") return 9
  if (gui == "gui" && pasta == "gui") return 10
  if (gui == "gui") return 11
  n = split("base rules data registers params reclass declaration reports backup", ordem, " ")
  for (i = 1; i <= n; i++) if (ordem[i] == pasta) return i - 1
  if (pasta == "gui") return 10
  if (pasta == "app" || pasta == "cli") return 12
  return -1
}
{
  split($1, p, "/"); origem = p[2]; origemGui = (p[3] == "gui") ? "gui" : ""
  n = split($2, a, "/"); alvo = a[1]; alvoGui = (n > 1 && a[2] == "gui") ? "gui" : ""
  if (origem == alvo && origemGui == alvoGui) next
  if (origem == alvo && origemGui == "gui") next
  de = camada(origem, origemGui); para = camada(alvo, alvoGui)
  ruim = para > de
  if (de == 11 && para == 11) ruim = 1
  if (de == 12 && para == 12) ruim = 1
  if (ruim) { print $1 " -> " $2; falhas++ }
}
END { exit falhas > 0 }'
