#!/usr/bin/env bash
# Kills the game with SIGKILL while it drops cats, a few times at different
# moments, and checks after each kill that every cat the game had logged as
# placed is in the store, that the store reads back whole, and that the next
# start puts those cats back.
# Usage: kill_board.sh GAME SAVE_TOOL DATA_DIR SCRIPT
set -euo pipefail
game=$1 save=$2 data=$3 script=$4
rm -rf "$data"
mkdir -p "$data"
"$save" --data-dir "$data" set --int CargasDisponiblesParaSpawn 200 >/dev/null
log="$data/lanternfay.log"
# Placed cats: the slot numbers of the last logged board (logged after it is stored).
placed() { { grep -o 'PosicionGato [0-9]*' || true; } | awk '{print $2}' | sort -n | uniq; }
# Each kill comes a while after the first cat of its run is stored. The second
# run starts from the board the first one left; the third from an empty one.
for delay in 0.3 0.9 0.6; do
  [ "$delay" = 0.6 ] && { "$save" --data-dir "$data" delete GuardarJuego >/dev/null 2>&1 || true; }
  before=$( [ -f "$log" ] && wc -l < "$log" || echo 0)
  "$game" --data-dir "$data" --script "$script" --scene Merge --size 540x960 >/dev/null 2>&1 &
  pid=$!
  # Counted from the first cat stored, so a slow machine still kills mid-play.
  for _ in $(seq 200); do
    tail -n +"$((before + 1))" "$log" 2>/dev/null | grep -q "PosicionGato" && break
    sleep 0.05
  done
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  logged=$(tail -n +"$((before + 1))" "$log" | placed)
  stored=$({ "$save" --data-dir "$data" get GuardarJuego 2>/dev/null || true; } | { grep -o '<PosicionGato>[0-9]*' || true; } |
           { grep -o '[0-9]*' || true; } | sort -n | uniq)
  for slot in $logged; do
    if ! grep -qx "$slot" <<<"$stored"; then
      echo "killed after ${delay}s: the cat logged in slot $slot is not stored (stored: $(echo $stored))" >&2
      exit 1
    fi
  done
  "$save" --data-dir "$data" check >/dev/null
  echo "killed after ${delay}s: $(echo "$logged" | grep -c . || true) cats logged, all stored"
done
# The cats stored at the last kill come back on the next start, each with
# its number (every dropped cat is of level 0 here, so it shows 1).
count=$(echo "$stored" | grep -c . || true)
[ "$count" -gt 0 ] || { echo "no cat was ever stored" >&2; exit 1; }
check="$data/back.script"
{ echo "# scene: Merge"; echo "frames 2"; for slot in $stored; do echo "expect-text NumeroEspacio_$slot 1"; done; } > "$check"
"$game" --data-dir "$data" --headless --script "$check" >/dev/null 2>&1 ||
  { echo "the stored board did not come back (see $check)" >&2; exit 1; }
echo "restart: the $count stored cats are back"
