#!/usr/bin/env bash
# Refaz as figuras do manual (docs/manual/telas/*.png) tirando-as do programa de
# verdade, numa tela virtual (Xvfb) e numa base gerada descartável.
# Uso: capturar_telas.sh [NÚMERO_DA_TELA]   (padrão 82: a tela :82 do Xvfb)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
tela="${1:-82}"
"$raiz/scripts/preparar.sh"
# Fonte e tamanho fixos: as figuras não mudam com a máquina de quem as refaz.
exec xvfb-run -n "$tela" -s "-screen 0 1280x900x24" \
  env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$raiz/build/tools/capturar_telas" "$raiz/docs/manual/telas"
