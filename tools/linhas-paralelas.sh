#!/bin/sh
# Builds the unit tests with ThreadSanitizer (clang, a build folder of its
# own) and runs the tests of the work done on two threads at once: the
# analyser's movements judged ahead, a large file read and split in halves,
# and a report laid out while its first pages are shown. A data race stops
# the test that meets it and fails the script.
#   QUV_TSAN_BUILD  build folder (default build-tsan)
#   JOBS            parallel compilations and tests (default 2)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${QUV_TSAN_BUILD:-$raiz/build-tsan}
jobs=${JOBS:-2}
sanitizador="-fsanitize=thread -fno-omit-frame-pointer"

TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
export TSAN_OPTIONS

cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="$sanitizador" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizador" >/dev/null
cmake --build "$pasta" --target quvtests quvcli -j "$jobs"
cd "$pasta"
ctest --output-on-failure -j "$jobs" \
  -R 'JulgamentosAntecipados|EmParalelo|Analisador|LeituraArquivo|Paginas'
