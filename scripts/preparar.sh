#!/usr/bin/env bash
# Preparação comum a run.sh e test.sh: pacotes que faltam, compilação em build/ e a
# base entregue (criada só quando ainda não existe).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

pacotes=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6sql6-ibase
  libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  libcurl4-openssl-dev libpcre2-dev libgsf-1-dev
  python3 python3-aiosmtpd python3-xlrd openssl xvfb xauth fonts-dejavu-core)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando pacotes: ${faltam[*]}"
  sudo_=""; [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  $sudo_ apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y "${faltam[@]}"
fi

cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$raiz/build" -j2
