#!/bin/sh
# Builds the Debian package from the build folder, unpacks it into a
# temporary root and runs the installed programs from there: their usage,
# an analysis whose data folder must land in $XDG_DATA_HOME/quv, a backup
# (through quvcli's zip module) and the settings file looked for in
# $XDG_CONFIG_HOME/quv. lintian, when installed,
# must find no error in the package.
# Usage: pacote_test.sh CPACK BUILD DECLARACAO
set -eu
cpack=$1
build=$2
declaracao=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

falha() {
  echo "Pacote: $*" >&2
  exit 1
}

# Runs an installed program with a fresh home and nothing of the caller's
# data or settings; its outputs go to $tmp/saida and $tmp/erro.
roda() {
  env -u QUV_DADOS -u QUV_CONFIG HOME="$tmp/casa" \
    XDG_DATA_HOME="$tmp/dados" XDG_CONFIG_HOME="$tmp/config" \
    QUV_HOJE=15/04/2011 "$@" >"$tmp/saida" 2>"$tmp/erro"
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/cpack" \
  >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; falha "cpack falhou"; }
set -- "$tmp"/cpack/quv_*_amd64.deb
[ $# -eq 1 ] && [ -f "$1" ] || falha "cpack não escreveu quv_VERSÃO_amd64.deb"
deb=$1

dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 ||
  falha "as dependências não foram declaradas"
raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
for arquivo in bin/quv bin/quvcli share/quv/ref/VERSAO \
  share/quv/ajuda/index.html share/applications/quv.desktop \
  share/icons/hicolor/scalable/apps/quv.svg \
  share/icons/hicolor/256x256/apps/quv.png share/man/man1/quv.1.gz \
  share/man/man1/quvcli.1.gz share/doc/quv/copyright; do
  [ -f "$raiz/usr/$arquivo" ] || falha "faltou /usr/$arquivo"
done

roda "$raiz/usr/bin/quvcli" --help || falha "quvcli --help falhou"
grep -q "^Uso: quvcli" "$tmp/saida" || falha "quvcli --help sem o uso"
roda "$raiz/usr/bin/quv" --help || falha "quv --help falhou"
roda "$raiz/usr/bin/quvcli" analisar "$declaracao" --competencia 032011 \
  --salario 545,00 || { cat "$tmp/saida" "$tmp/erro" >&2; falha "a análise falhou"; }
[ -f "$tmp/dados/quv/quv.sqlite3" ] ||
  falha "a pasta de dados não ficou em \$XDG_DATA_HOME/quv"
[ ! -e "$raiz/usr/bin/Tabelas" ] || falha "dados gravados ao lado do programa"
roda "$raiz/usr/bin/quvcli" copia-seguranca "$tmp/copia.quv" ||
  { cat "$tmp/saida" "$tmp/erro" >&2; falha "a cópia de segurança falhou"; }
[ -f "$tmp/copia.quv" ] || falha "a cópia de segurança não foi gravada"
roda "$raiz/usr/bin/quvcli" extrato "$tmp/nenhum.zip" || true
grep -q "$tmp/config/quv/quv.ini" "$tmp/erro" ||
  falha "a configuração não foi procurada em \$XDG_CONFIG_HOME/quv"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || falha "lintian achou erros"
fi
