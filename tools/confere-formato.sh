#!/bin/sh
# Fails when a C++ source of the program, its tests or its benchmarks is not
# laid out as .clang-format says; "clang-format -i arquivo" fixes one.
set -eu
cd "$(dirname "$0")/.."
git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' | xargs clang-format --dry-run --Werror
