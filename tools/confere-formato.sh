#!/bin/sh
# Fails when a C++ file of the project differs from what clang-format makes
# of it with the project's .clang-format; lists the files to format.
set -eu
cd "$(dirname "$0")/.."
formatador=$(command -v clang-format-14 || command -v clang-format)
fora=""
for arquivo in $(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                   'bench/*.cpp' 'bench/*.h'); do
  if ! "$formatador" --dry-run --Werror "$arquivo" >/dev/null 2>&1; then
    fora="$fora $arquivo"
  fi
done
if [ -n "$fora" ]; then
  echo "Arquivos fora da formatação (rode clang-format -i):$fora"
  exit 1
fi
