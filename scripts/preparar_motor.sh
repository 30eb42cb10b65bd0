#!/usr/bin/env bash
# Monta o motor embarcado na pasta do programa: plugins/libEngine12.so (a marca do
# modo embarcado), intl/, firebird.msg e um firebird.conf próprio. Um firebird.conf
# que já exista é mantido: o programa o reescreve a cada início.
set -euo pipefail
raiz="$1"; destino="$2"
mkdir -p "$destino/plugins"
for f in "$raiz"/plugins/*.so; do ln -sfn "$f" "$destino/plugins/$(basename "$f")"; done
ln -sfn "$raiz/intl" "$destino/intl"
ln -sfn "$raiz/firebird.msg" "$destino/firebird.msg"
if [ ! -e "$destino/firebird.conf" ]; then
  {
    echo "# Configuração do motor embarcado do Tramelo"
    echo "#RootDirectory = $destino/"
    echo "Providers = Remote, Engine12"
    echo "ServerMode = SuperClassic"
  } > "$destino/firebird.conf"
fi
[ -e "$destino/plugins.conf" ] || cp "$raiz/plugins.conf" "$destino/plugins.conf"
