#!/usr/bin/env bash
# Prepara a máquina e inicia o Tramelo na base embarcada.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Sem tela gráfica (DISPLAY não definido): o Tramelo precisa de uma sessão gráfica." >&2
  exit 1
fi
"$raiz/scripts/preparar.sh"
exec "$raiz/build/tramelo"
