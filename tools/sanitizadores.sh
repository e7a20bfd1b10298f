#!/bin/sh
# Builds the tests with the compiler's sanitizers (clang, a build folder of
# their own) and runs them through ctest there; a fault stops the test that
# meets it and fails the script. The programs the tests start (quv,
# quvcli, quvgeraextrato) are built with the same flags. Low optimisation
# and line tables only keep the build cheap.
#   sanitizadores.sh          AddressSanitizer and UndefinedBehaviorSanitizer
#                             over the unit and window tests (build-san),
#                             but the checks the main build already runs
#                             (layers, formatting, installation, package)
#   sanitizadores.sh linhas   ThreadSanitizer over the tests of the work
#                             done on two threads at once (build-tsan): the
#                             analyser's movements judged ahead, a large
#                             file read in halves, a report laid out while
#                             its first pages are shown
#   QUV_SAN_BUILD  build folder (default build-san or build-tsan)
#   JOBS           parallel compilations and tests (default 2)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-2}
if [ "${1:-}" = linhas ]; then
  pasta=${QUV_SAN_BUILD:-$raiz/build-tsan}
  sanitizadores="-fsanitize=thread"
  alvos="quvtests quvcli"
  set -- -R 'JulgamentosAntecipados|Analisador|LeituraArquivo|Paginas|LeiturasAntecipadas|Unificacao'
else
  pasta=${QUV_SAN_BUILD:-$raiz/build-san}
  sanitizadores="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  alvos="quvtests quvguitests"
  set -- -E '^(Camadas|Formatacao|Instalacao|Pacote)$'
fi
sanitizadores="$sanitizadores -fno-omit-frame-pointer"

UBSAN_OPTIONS=print_stacktrace=1
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
export UBSAN_OPTIONS TSAN_OPTIONS

cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="$sanitizadores" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizadores" >/dev/null
# shellcheck disable=SC2086
cmake --build "$pasta" --target $alvos -j "$jobs"
cd "$pasta"
ctest --output-on-failure -j "$jobs" "$@"
