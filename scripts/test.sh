#!/usr/bin/env bash
# Prepara a máquina, sobe os servidores dos testes em 127.0.0.1, roda o CTest,
# derruba os servidores e sai com o resultado do CTest.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/preparar.sh"

# shellcheck source=servidor_firebird_teste.sh
source "$raiz/scripts/servidor_firebird_teste.sh"
iniciar_firebird_teste
trap parar_firebird_teste EXIT

set +e
ctest --test-dir "$raiz/build" --output-on-failure -j2
status=$?
parar_firebird_teste
trap - EXIT
exit $status
