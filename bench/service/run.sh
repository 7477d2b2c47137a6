#!/usr/bin/env bash
# Requests per second and 99th-percentile latency of "read table" and "write result"
# against pelko-service, 64 concurrent connections, a world table already holding
# RESULTS results (100,000 by default), next to nginx serving a static file as large
# as the read-table reply in the same run: the ceiling of this machine for a small
# HTTP reply. Prints each figure as a share of nginx, and checks that every write
# the service acknowledged is in the table afterwards.
#
#   bench/service/run.sh PATH/TO/pelko-service [seconds] [options]
#     --postgres              a private PostgreSQL cluster (initdb in a temporary folder)
#     --db ADDRESS            an existing database (sqlite:PATH or postgresql://...)
#     --sqlite-sync normal    SQLite syncing at checkpoints instead of every commit
#     --results N             results in the table before measuring (default 100000)
#     --workers N             the service's worker threads
#
# Needs wrk, nginx and curl (scripts/setup installs them); they are only for measuring.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
service=${1:?usage: run.sh PATH/TO/pelko-service [seconds] [options]}
shift
seconds=10
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
service_args=()
results=100000
postgres=0
while [ $# -gt 0 ]; do
  case "$1" in
    --postgres) postgres=1; shift ;;
    --db|--sqlite-sync|--workers) service_args+=("$1" "$2"); shift 2 ;;
    --results) results=$2; shift 2 ;;
    *) echo "run.sh: unknown option $1"; exit 2 ;;
  esac
done
for tool in wrk nginx curl python3; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (apt-get install wrk nginx-light curl)"; exit 2; }
done

work=$(mktemp -d /tmp/pelko-bench-XXXXXX)
chmod 755 "$work"
pids=()
pg_bin=/usr/lib/postgresql/15/bin
as_postgres=()
[ "$(id -u)" -eq 0 ] && as_postgres=(runuser -u postgres --)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid")" 2>/dev/null || true
  [ -d "$work/pg" ] && "${as_postgres[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$postgres" = 1 ]; then
  mkdir -p "$work/pg"
  [ "$(id -u)" -eq 0 ] && chown postgres "$work/pg"
  pg_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  "${as_postgres[@]}" "$pg_bin/initdb" -D "$work/pg/data" -A trust -U postgres -E UTF8 >/dev/null
  "${as_postgres[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/log" -w \
    -o "-k $work/pg -p $pg_port -c listen_addresses= -c max_connections=200" start >/dev/null
  "${as_postgres[@]}" "$pg_bin/createdb" -h "$work/pg" -p "$pg_port" -U postgres pelko
  service_args+=(--db "postgresql://postgres@localhost:$pg_port/pelko?host=$work/pg")
fi

# (an older service without a connection cap is measured as it is)
"$service" --help | grep -q -- --max-connections && service_args+=(--max-connections 4096)
"$service" --listen 127.0.0.1:0 --data "$work/data" "${service_args[@]}" \
  >"$work/service.out" 2>"$work/service.err" &
pids+=($!)
for _ in $(seq 100); do grep -q 'listening on' "$work/service.out" 2>/dev/null && break; sleep 0.1; done
base=$(sed -n 's/.*listening on //p' "$work/service.out")
[ -n "$base" ] || { cat "$work/service.out" "$work/service.err"; exit 1; }

start=$(date +%s)
python3 "$here/seed.py" "$base" "$results"
echo "seeded $results results in $(( $(date +%s) - start )) s"
curl -s -H 'Content-Type: application/x-www-form-urlencoded; charset=UTF-8' --data gid=2 "$base/pelko/top10.php" \
  >"$work/reply.html"
size=$(stat -c %s "$work/reply.html")

# nginx with the same-sized static file, on a free port.
mkdir -p "$work/www" "$work/tmp"
cp "$work/reply.html" "$work/www/table.html"
chmod 755 "$work/www" && chmod 644 "$work/www/table.html"  # nginx workers run as www-data
nginx_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
cat >"$work/nginx.conf" <<CONF
worker_processes 1;
pid $work/nginx.pid;
error_log $work/nginx.err;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/tmp; proxy_temp_path $work/tmp; fastcgi_temp_path $work/tmp;
  uwsgi_temp_path $work/tmp; scgi_temp_path $work/tmp;
  server { listen 127.0.0.1:$nginx_port; root $work/www; }
}
CONF
nginx -c "$work/nginx.conf" -p "$work"

measure() {  # name, url, [lua]
  local out
  if [ -n "${3:-}" ]; then
    out=$(wrk -t2 -c64 -d"${seconds}s" --latency -s "$3" "$2")
  else
    out=$(wrk -t2 -c64 -d"${seconds}s" --latency "$2")
  fi
  local rps p99 errors
  rps=$(echo "$out" | awk '/Requests\/sec/ {print $2}')
  p99=$(echo "$out" | awk '$1 == "99%" {print $2}')
  errors=$(echo "$out" | awk '/Non-2xx|Socket errors/ {print}' | tr '\n' ' ')
  printf '%-28s %10s req/s   p99 %8s   %s\n' "$1" "$rps" "$p99" "$errors"
  echo "$rps" >"$work/$1.rps"
  echo "$out" | awk '/^acknowledged/ {print $2}' >"$work/$1.ack"
}

echo "pelko-service ${service_args[*]:-(SQLite, WAL)}; reply of read table: $size bytes; 64 connections, ${seconds}s each"
measure "nginx static ($size B)" "http://127.0.0.1:$nginx_port/table.html"
measure "read table" "$base/pelko/top10.php" "$here/read_table.lua"
measure "write result" "$base/pelko/top10.php" "$here/write_result.lua"
ceiling=$(cat "$work/nginx static ($size B).rps")
for name in "read table" "write result"; do
  awk -v a="$(cat "$work/$name.rps")" -v b="$ceiling" -v n="$name" 'BEGIN { printf "%-28s %.1f%% of nginx\n", n, 100 * a / b }'
done

# Nothing lost: the table holds the seed and every acknowledged write (and at most
# the 64 writes still in flight when wrk stopped counting).
acknowledged=$(cat "$work/write result.ack")
stored=$(curl -s --data rgid=2 "$base/pelko/top10.php" | tr -d '$')
expected=$((results + acknowledged))
if [ "$stored" -ge "$expected" ] && [ "$stored" -le $((expected + 64)) ]; then
  echo "acknowledged writes: $acknowledged, all stored (table: $stored)"
else
  echo "LOST WRITES: table holds $stored, expected $results + $acknowledged"
  exit 1
fi
