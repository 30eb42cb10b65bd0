#!/usr/bin/env bash
# Cria a base entregue em ARQUIVO.FDB a partir de db/*.sql. Nunca sobrescreve nem altera
# um arquivo que já exista: a base é criada ao lado e só então movida para o lugar.
set -euo pipefail
destino="$1"
if [ -e "$destino" ]; then
  echo "Base existente mantida: $destino"
  exit 0
fi
aqui="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$(dirname "$destino")"
temp="$(dirname "$destino")/.criando.$$.fdb"
trap 'rm -f "$temp"' EXIT
{
  echo "SET NAMES UTF8;"
  echo "SET SQL DIALECT 3;"
  echo "CREATE DATABASE '$temp' USER 'SYSDBA' PASSWORD 'masterkey' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;"
  cat "$aqui/db/schema.sql" "$aqui/db/dados_iniciais.sql"
} | isql-fb -q -bail -ch UTF8 >/dev/null
chmod 600 "$temp"
# mv -n não substitui um arquivo que tenha aparecido entretanto.
mv -n "$temp" "$destino"
[ -e "$temp" ] && { echo "Base existente mantida: $destino"; exit 0; }
echo "Base criada: $destino"
