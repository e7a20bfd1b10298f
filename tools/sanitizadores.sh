#!/bin/sh
# Builds the unit and window tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, a build folder of their own) and runs
# them through ctest there: a memory fault or undefined behaviour stops the
# test that meets it and fails the script. The programs the tests start
# (quv, quvcli, quvgeraextrato) are built with the same flags. Low
# optimisation and line tables only keep the build cheap; the checks that
# the main build already runs (layers, formatting, installation, the
# package) are left out.
#   QUV_SAN_BUILD  build folder (default build-san)
#   JOBS           parallel compilations and tests (default 2)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${QUV_SAN_BUILD:-$raiz/build-san}
jobs=${JOBS:-2}
sanitizadores="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
sanitizadores="$sanitizadores -fno-omit-frame-pointer"

UBSAN_OPTIONS=print_stacktrace=1
export UBSAN_OPTIONS

cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="$sanitizadores" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizadores" >/dev/null
cmake --build "$pasta" --target quvtests quvguitests -j "$jobs"
cd "$pasta"
ctest --output-on-failure -j "$jobs" -E '^(Camadas|Formatacao|Instalacao|Pacote)$'
