#!/bin/sh
# Builds the fuzz targets with clang in a build folder of their own and runs
# each for its share of a bounded time on a copy of its seed corpus, so the
# corpora in the repository stay as they are. A crash leaves its input in
# the build folder and makes the script fail; the targets' scratch folders
# (databases, table files) live in one folder removed however the run ends.
#   QUV_FUZZ_BUILD  build folder (default build-fuzz)
#   QUV_FUZZ_TEMPO  seconds of fuzzing, shared by the targets (default 60)
#   JOBS            parallel compilations (default 2)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${QUV_FUZZ_BUILD:-$raiz/build-fuzz}
tempo=${QUV_FUZZ_TEMPO:-60}

cmake -S "$raiz" -B "$pasta" -G Ninja -DQUV_GUI=OFF -DQUV_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" >/dev/null
cmake --build "$pasta" --target analisa_fuzz converte_fuzz paradox_fuzz \
  copia_fuzz extrato_fuzz configuracao_fuzz -j "${JOBS:-2}"

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
trap 'exit 1' INT TERM
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  QUV_FUZZ_PASTA=$(mktemp -d /dev/shm/quvfuzz.XXXXXX)
else
  QUV_FUZZ_PASTA=$trabalho/pastas
  mkdir "$QUV_FUZZ_PASTA"
fi
trap 'rm -rf "$trabalho" "$QUV_FUZZ_PASTA"' EXIT
export QUV_FUZZ_PASTA

# roda ALVO CORPUS SEGUNDOS (temporary files also go to the scratch folder)
roda() {
  corpus=$trabalho/$2
  mkdir -p "$corpus"
  cp "$raiz"/tests/fuzz/"$2"/* "$corpus"/
  TMPDIR=$QUV_FUZZ_PASTA "$pasta"/tests/fuzz/"$1" -max_total_time="$3" \
    -timeout=30 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$pasta"/"$1"- "$corpus"
}

roda analisa_fuzz corpus $((tempo / 3))
roda converte_fuzz corpus_conversao $((tempo / 6))
roda paradox_fuzz corpus_paradox $((tempo / 6))
roda copia_fuzz corpus_copia $((tempo / 6))
roda extrato_fuzz corpus_extrato $((tempo / 12))
roda configuracao_fuzz corpus_configuracao $((tempo / 12))
