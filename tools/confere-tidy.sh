#!/bin/sh
# Runs clang-tidy, with the checks of .clang-tidy, over the tracked C++
# sources of the program, its tests and its benchmarks, using the compile
# commands of the main build (which must be built, for the generated
# sources). Any finding fails the script and is printed; a clean run prints
# nothing. The fuzz targets are left out: they only build in build-fuzz.
#   QUV_BUILD  main build folder (default build)
#   JOBS       parallel clang-tidy processes (default 2)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${QUV_BUILD:-$raiz/build}
saida=$(mktemp)
trap 'rm -f "$saida"' EXIT

cd "$raiz"
# The compile commands are GCC's: clang's front end does not know some of
# its warning options. A clang-tidy that crashes counts as a failure of its
# files, and the other files are still checked.
if ! git ls-files -z 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' \
  ':!tests/fuzz/*' | xargs -0 -n 4 -P "${JOBS:-2}" sh -c \
  'clang-tidy -p "$0" --quiet --extra-arg=-Wno-unknown-warning-option "$@" ||
   exit 1' "$pasta" >"$saida" 2>&1; then
  grep -v '^[0-9]* warnings\{0,1\} generated\.$' "$saida"
  exit 1
fi
