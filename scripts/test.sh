#!/usr/bin/env bash
# Prepara a máquina, sobe os servidores dos testes em 127.0.0.1, roda o CTest,
# derruba os servidores e sai com o resultado do CTest.
#   scripts/test.sh                  compilação normal, em build/
#   scripts/test.sh --sanitizadores  compilação Debug com AddressSanitizer e
#                                    UndefinedBehaviorSanitizer, em build-sanitizadores/
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--sanitizadores" ]; then
  pasta_build="build-sanitizadores"
  "$raiz/scripts/preparar.sh" "$pasta_build" -DCMAKE_BUILD_TYPE=Debug -DTRAMELO_SANITIZADORES=ON
  supressoes="$raiz/tests/sanitizadores"
  # Para no primeiro relato: um relato é uma falha do teste, não um aviso.
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supressoes/ubsan.supp"
  export LSAN_OPTIONS="suppressions=$supressoes/lsan.supp:print_suppressions=0"
else
  pasta_build="build"
  "$raiz/scripts/preparar.sh" "$pasta_build"
fi

# shellcheck source=servidor_firebird_teste.sh
source "$raiz/scripts/servidor_firebird_teste.sh"
iniciar_firebird_teste
trap parar_firebird_teste EXIT

set +e
ctest --test-dir "$raiz/$pasta_build" --output-on-failure -j2
status=$?
parar_firebird_teste
trap - EXIT
exit $status
