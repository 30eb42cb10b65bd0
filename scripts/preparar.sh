#!/usr/bin/env bash
# Preparação comum a run.sh e test.sh: pacotes que faltam, compilação e a base
# entregue (criada só quando ainda não existe).
# Uso: preparar.sh [PASTA_BUILD [ARGUMENTOS_CMAKE...]]   (padrão: build/, RelWithDebInfo)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

pacotes=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6sql6-ibase
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-server
  libcurl4-openssl-dev libpcre2-dev libgsf-1-dev
  python3 python3-aiosmtpd python3-xlrd openssl xvfb xauth fonts-dejavu-core
  qt6-charts-dev poppler-utils)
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

pasta_build="$raiz/${1:-build}"
shift || true
[ $# -gt 0 ] || set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake -S "$raiz" -B "$pasta_build" "$@" >/dev/null
cmake --build "$pasta_build" -j2
