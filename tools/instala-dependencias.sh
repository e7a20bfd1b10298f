#!/bin/sh
# Installs the Debian packages that build and test QUV, when any is missing.
set -e

PACOTES="cmake ninja-build g++ pkg-config googletest libgtest-dev libgmock-dev
libbenchmark-dev libpodofo-dev libfreetype-dev qt6-base-dev qt6-translations-l10n libsqlite3-dev libzip-dev zlib1g-dev libsodium-dev zipcmp
zipmerge ziptool pxlib-dev xvfb xauth poppler-utils fonts-liberation clang
libclang-rt-14-dev clang-format clang-tidy dpkg-dev file librsvg2-bin
lintian"

faltando=""
for pacote in $PACOTES; do
  if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q "ok installed"; then
    faltando="$faltando $pacote"
  fi
done

[ -z "$faltando" ] && exit 0

echo "Instalando:$faltando"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $faltando
