#!/usr/bin/env bash
# Requests per second and 99th-percentile latency of "read table" and "write result"
# against pelko-service (temporary SQLite file, or PostgreSQL with --db), 64 concurrent
# connections, next to nginx serving a static file as large as the read-table reply:
# the ceiling of this machine for a small HTTP reply.
#
#   bench/service/run.sh PATH/TO/pelko-service [seconds] [--db postgresql://... | --sqlite-sync normal]
#
# Needs wrk and nginx (Debian: apt-get install wrk nginx-light); they are only for
# measuring and not part of the build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
service=${1:?usage: run.sh PATH/TO/pelko-service [seconds] [--db ADDRESS]}
seconds=${2:-10}
db_args=()
[ -n "${3:-}" ] && db_args=("$3" "$4")
for tool in wrk nginx curl; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (apt-get install wrk nginx-light curl)"; exit 2; }
done

work=$(mktemp -d /tmp/pelko-bench-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid")" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$service" --listen 127.0.0.1:0 --data "$work/data" "${db_args[@]}" >"$work/service.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q 'listening on' "$work/service.out" 2>/dev/null && break; sleep 0.1; done
base=$(sed -n 's/.*listening on //p' "$work/service.out")
[ -n "$base" ] || { cat "$work/service.out"; exit 1; }

# A full table: 200 results, so every read returns ten records.
for i in $(seq 200); do
  curl -s -o /dev/null --data-binary "gid=2&nick=Seed$i&city=Omsk&country=1-001&score=$((i * 37 % 1000))&R7=M&R8=5.7f&R9=#&R10=#*" \
    "$base/pelko/top10.php"
done
curl -s -H 'Content-Type: application/x-www-form-urlencoded; charset=UTF-8' --data gid=2 "$base/pelko/top10.php" \
  >"$work/reply.html"
size=$(stat -c %s "$work/reply.html")

# nginx with the same-sized static file, on a free port.
mkdir -p "$work/www"
cp "$work/reply.html" "$work/www/table.html"
chmod 755 "$work" "$work/www" && chmod 644 "$work/www/table.html"  # nginx workers run as www-data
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
mkdir -p "$work/tmp"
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
}

echo "pelko-service ${db_args[*]:-(SQLite, WAL)}; reply of read table: $size bytes; 64 connections, ${seconds}s each"
measure "nginx static ($size B)" "http://127.0.0.1:$nginx_port/table.html"
measure "read table" "$base/pelko/top10.php" "$here/read_table.lua"
measure "write result" "$base/pelko/top10.php" "$here/write_result.lua"
ceiling=$(cat "$work/nginx static ($size B).rps")
for name in "read table" "write result"; do
  awk -v a="$(cat "$work/$name.rps")" -v b="$ceiling" -v n="$name" 'BEGIN { printf "%-28s %.1f%% of the nginx ceiling\n", n, 100 * a / b }'
done
