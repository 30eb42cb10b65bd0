#!/usr/bin/env bash
# Mede, numa mesma rodada, a cópia de segurança do Tramelo (tramelo --copia-de-seguranca)
# e a do gbak -b, as duas pelo motor embarcado da mesma pasta de programa.
#   tools/medir_copia.sh PASTA_DO_PROGRAMA PASTA_DAS_COPIAS
# PASTA_DO_PROGRAMA tem o tramelo, o motor montado e DataBase/DB.FDB (por exemplo a base
# de tools/gerar_base com 50 000 contatos). Nenhum arquivo existente é sobrescrito.
set -euo pipefail
programa="$(cd "$1" && pwd)"; saida="$(cd "$2" && pwd)"
base="$programa/DataBase/DB.FDB"
marca="$(date +%s)"
medir() { local inicio fim; inicio=$(date +%s.%N); "$@"; fim=$(date +%s.%N); echo "$fim - $inicio" | bc; }
t_gbak=$(medir env FIREBIRD="$programa" gbak -b -user SYSDBA "$base" "$saida/gbak-$marca.fbk")
t_tramelo=$(medir "$programa/tramelo" --copia-de-seguranca "$saida/tramelo-$marca.fbk")
echo "base: $(du -h "$base" | cut -f1)"
echo "gbak -b:                 ${t_gbak} s  ($(du -h "$saida/gbak-$marca.fbk" | cut -f1))"
echo "tramelo --copia-de-seguranca: ${t_tramelo} s  ($(du -h "$saida/tramelo-$marca.fbk" | cut -f1))"
echo "razão: $(echo "scale=2; $t_tramelo / $t_gbak" | bc)"
