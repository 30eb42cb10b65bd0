#!/usr/bin/env bash
# Servidor Firebird próprio dos testes: raiz, base de segurança e porta só dele,
# escutando em 127.0.0.1, rodando como o usuário firebird, com a senha do SYSDBA
# igual à do programa. A instalação do sistema não é tocada.
FB_RAIZ_SISTEMA=/usr/lib/x86_64-linux-gnu/firebird/3.0
FB_PORTA_TESTE=${FB_PORTA_TESTE:-3051}

# Raiz própria de um servidor de teste em DIR (vazia), escutando em 127.0.0.1:PORTA, com o
# SYSDBA na senha do programa, tudo do usuário firebird. Também usada pelos testes que
# param e sobem um servidor só deles.
montar_raiz_firebird_teste() {
  local dir="$1" porta="$2"
  chmod 755 "$dir"
  ln -s "$FB_RAIZ_SISTEMA/plugins" "$dir/plugins"
  ln -s "$FB_RAIZ_SISTEMA/intl" "$dir/intl"
  ln -s "$FB_RAIZ_SISTEMA/firebird.msg" "$dir/firebird.msg"
  cp "$FB_RAIZ_SISTEMA/plugins.conf" "$dir/"
  mkdir -p "$dir/lock" "$dir/bases"
  cat > "$dir/firebird.conf" <<CONF
RootDirectory = $dir/
RemoteServicePort = $porta
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
ServerMode = Super
IpcName = tramelo_teste_$porta
CONF
  cp /var/lib/firebird/3.0/system/security3.fdb "$dir/security3.fdb"
  echo "create or alter user SYSDBA password 'masterkey' using plugin Srp; commit;" |
    FIREBIRD="$dir" FIREBIRD_LOCK="$dir/lock" isql-fb -q -user SYSDBA "$dir/security3.fdb"
  chown -R firebird:firebird "$dir"
}

iniciar_firebird_teste() {
  FB_TESTE_DIR="$(mktemp -d /tmp/tramelo-fb.XXXXXX)"
  montar_raiz_firebird_teste "$FB_TESTE_DIR" "$FB_PORTA_TESTE"
  runuser -u firebird -- env FIREBIRD="$FB_TESTE_DIR" FIREBIRD_LOCK="$FB_TESTE_DIR/lock" \
    /usr/sbin/firebird >"$FB_TESTE_DIR/servidor.log" 2>&1 &
  FB_TESTE_PID=$!
  for _ in $(seq 50); do
    (echo > "/dev/tcp/127.0.0.1/$FB_PORTA_TESTE") 2>/dev/null && break
    sleep 0.2
  done
  export TRAMELO_TESTE_FB_PORTA="$FB_PORTA_TESTE"
  export TRAMELO_TESTE_FB_PASTA="$FB_TESTE_DIR/bases"
  echo "Servidor Firebird de teste em 127.0.0.1:$FB_PORTA_TESTE (pid $FB_TESTE_PID)"
}

# Chamada na saída do test.sh: não pode trocar o resultado do CTest (o servidor morto
# por sinal faz o wait devolver 143).
parar_firebird_teste() {
  if [ -n "${FB_TESTE_PID:-}" ]; then
    kill "$FB_TESTE_PID" 2>/dev/null || true
    wait "$FB_TESTE_PID" 2>/dev/null || true
  fi
  if [ -n "${FB_TESTE_DIR:-}" ]; then
    rm -rf "$FB_TESTE_DIR" || true
  fi
  return 0
}
