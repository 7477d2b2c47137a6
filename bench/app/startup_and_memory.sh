#!/usr/bin/env bash
# Start-up time of the game to the title screen and to the main menu, and the memory
# of the running game at the table, measured under Xvfb on a fresh program folder.
#   bench/app/startup_and_memory.sh [BUILD_DIR] [RUNS] [WINDOW_SIZE]
# Needs xvfb-run, xdotool and a built pelko (and pelko-tool for the window size).
# Prints one line per run and the medians.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
size=${3:-1}
pelko=$build/src/app/pelko
tool=$build/tools/pelko-tool/pelko-tool
for need in xvfb-run xdotool; do
  command -v "$need" >/dev/null || { echo "needs $need" >&2; exit 2; }
done
[ -x "$pelko" ] || { echo "build pelko first: $pelko" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/family/Pelko"
cp "$root/data/Pelko.clb" "$root/data/Pelko.net" "$work/family/Pelko/"
cp "$pelko" "$work/family/Pelko/"
cp "$build"/sample-packages/*.dll "$work/family/" 2>/dev/null || true

cat > "$work/one_run.sh" <<'RUN'
#!/usr/bin/env bash
# Inside Xvfb: launch, wait for the title, press a key, wait for the menu, start a
# game as a new player, read the resident memory at the table.
set -u
home=$1; out=$2
rm -f "$home/Pelko.ini.run"
start=$(date +%s%3N)
PELKO_STARTUP_TRACE=1 "$home/pelko" --home "$home" 2>"$out.err" &
pid=$!
for _ in $(seq 1 200); do grep -q "pelko-trace title" "$out.err" && break; sleep 0.05; done
title=$(awk '/pelko-trace title/ {print $3}' "$out.err")
win=$(xdotool search --sync --name '^Pelko$' | head -1)
xdotool windowfocus "$win" 2>/dev/null || true
xdotool key --window "$win" space
for _ in $(seq 1 200); do grep -q "pelko-trace menu" "$out.err" && break; sleep 0.05; done
menu=$(awk '/pelko-trace menu/ {print $3}' "$out.err")
menu_rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
eval "$(xdotool getwindowgeometry --shell "$win")"
# "New Player" sits at (380, 440) of the 760 x 500 base table.
xdotool mousemove $((X + 380 * WIDTH / 760)) $((Y + 440 * HEIGHT / 500)) click 1
sleep 1.5
xdotool key Return
sleep 1.5
for _ in 1 2 3 4 5 6; do xdotool key space; sleep 0.4; done
table_rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
echo "$((title - start)) $((menu - start)) $menu_rss $table_rss" > "$out"
RUN
chmod +x "$work/one_run.sh"

if [ "$size" != 1 ]; then
  [ -x "$tool" ] || { echo "window size $size needs pelko-tool: $tool" >&2; exit 2; }
  echo "{\"WindowSize\": $size, \"SoundOn\": false, \"MusicOn\": false}" | "$tool" settings write "$work/family/Pelko/Pelko.ini"
fi
cp "$work/family/Pelko/Pelko.ini" "$work/Pelko.ini.keep" 2>/dev/null || true

printf "%-4s %10s %10s %12s %12s\n" run title_ms menu_ms menu_rss_kb table_rss_kb
for i in $(seq 1 "$runs"); do
  [ -f "$work/Pelko.ini.keep" ] && cp "$work/Pelko.ini.keep" "$work/family/Pelko/Pelko.ini"
  xvfb-run -a -s '-screen 0 1600x1000x24' "$work/one_run.sh" "$work/family/Pelko" "$work/r$i" >/dev/null 2>&1
  read -r t m mr tr < "$work/r$i"
  printf "%-4s %10s %10s %12s %12s\n" "$i" "$t" "$m" "$mr" "$tr"
  echo "$t $m $mr $tr" >> "$work/all"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
printf "%-4s %10s %10s %12s %12s\n" median \
  "$(cut -d' ' -f1 "$work/all" | median)" "$(cut -d' ' -f2 "$work/all" | median)" \
  "$(cut -d' ' -f3 "$work/all" | median)" "$(cut -d' ' -f4 "$work/all" | median)"
