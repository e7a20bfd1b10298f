#!/bin/sh
# Builds the fuzz targets with clang in a build folder of their own and runs
# each for a bounded time on a copy of its seed corpus, so the corpora in
# the repository stay as they are. A crash leaves its input in the build
# folder and makes the script fail.
#   QUV_FUZZ_BUILD        build folder (default build-fuzz)
#   QUV_FUZZ_TEMPO        seconds of fuzzing the analyser (default 40)
#   QUV_FUZZ_TEMPO_COPIA  seconds of fuzzing the backup restore (default 20)
#   JOBS                  parallel compilations (default 2)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${QUV_FUZZ_BUILD:-$raiz/build-fuzz}
tempo=${QUV_FUZZ_TEMPO:-40}
tempo_copia=${QUV_FUZZ_TEMPO_COPIA:-20}

cmake -S "$raiz" -B "$pasta" -G Ninja -DQUV_GUI=OFF -DQUV_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" >/dev/null
cmake --build "$pasta" --target analisa_fuzz -j "${JOBS:-2}"
cmake --build "$pasta" --target copia_fuzz -j "${JOBS:-2}"

corpus=$(mktemp -d)
corpus_copia=$(mktemp -d)
# The restore's scratch database lives here, in memory when the system has
# a folder for it, and goes with the folder even when a crash ends the run.
rascunho=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$corpus" "$corpus_copia" "$rascunho"' EXIT
cp "$raiz"/tests/fuzz/corpus/* "$corpus"/
"$pasta"/tests/fuzz/analisa_fuzz -max_total_time="$tempo" -timeout=30 \
  -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$pasta"/ "$corpus"

cp "$raiz"/tests/fuzz/corpus_copia/* "$corpus_copia"/
TMPDIR="$rascunho" "$pasta"/tests/fuzz/copia_fuzz \
  -max_total_time="$tempo_copia" -timeout=30 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$pasta"/copia- \
  "$corpus_copia"
