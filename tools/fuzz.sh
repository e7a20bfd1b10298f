#!/bin/sh
# Builds the analyser's fuzz target with clang in a build folder of its own
# and runs it for a bounded time on a copy of the seed corpus, so the
# corpus in the repository stays as it is. A crash leaves its input in the
# build folder and makes the script fail.
#   QUV_FUZZ_BUILD  build folder (default build-fuzz)
#   QUV_FUZZ_TEMPO  seconds of fuzzing (default 60)
#   JOBS            parallel compilations (default 2)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${QUV_FUZZ_BUILD:-$raiz/build-fuzz}
tempo=${QUV_FUZZ_TEMPO:-60}

cmake -S "$raiz" -B "$pasta" -G Ninja -DQUV_GUI=OFF -DQUV_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" >/dev/null
cmake --build "$pasta" --target analisa_fuzz -j "${JOBS:-2}"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$raiz"/tests/fuzz/corpus/* "$corpus"/
"$pasta"/tests/fuzz/analisa_fuzz -max_total_time="$tempo" -timeout=30 \
  -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$pasta"/ "$corpus"
